/*
 * Turns a message code into its Dutch text. The low 16 bits pick the message, and the high 16 bits
 * carry a position that only the two "already present" messages show. Fixed texts come from
 * VasteTekst, and an unknown number falls back to "Fout nr.: " followed by the whole code.
 */
#include "core/file/meldingen.h"

namespace kzo {

namespace {

const char* VasteTekst(std::uint32_t nr) {
  switch (nr) {
    case meld::VersieOnjuist:
      return "Versie incorrect of bestand is beschadigd!";
    case meld::NietTeOpenen:
      return "Kan bestand niet openen!";
    case meld::StartnrTeLang:
      return "Ongeldig(e) startnummer(s) (meer dan 5 karakters)!";
    case meld::GeenStartnrs:
      return "Geen startnummers opgeven!";
    case meld::DubbeleStartnrs:
      return "Er komen dubbele startnummers voor!";
    case meld::GeenNummers:
      return "Ongeldige startnummers (geen nummers opgegeven)!";
    case meld::OngeldigUitslagnr:
      return "Ongeldige uitslagnummer opgegeven!";
    case meld::PuntenBuitenBereik:
      return "De waarde van een uitslag moet tussen de 0 en 500 liggen!";
    case meld::OngeldigeWaarde:
      return "Geen geldige uitslag waarde!";
    case meld::LagerMeerPunten:
      return "Een lagere uitslag moet minder punten\nkrijgen als een hogere uitslag!";
    case meld::HogerMinderPunten:
      return "Een hogere uitslag moet meer punten\nkrijgen als een lagere uitslag!";
    case meld::MaxUitslagen:
      return "Het maximum aantal uitslagen is bereikt.";
    case meld::GeenTellende:
      return "Er zijn geen tellende uitslagen voor berekeningen.";
    case meld::GeenBestand:
      return "Gegevensbestanden niet gevonden !";
    case meld::GeenFinishvolgorde:
      return "Opslag methode uitslagen niet als \"Finish volgorde\" ingesteld!";
    case meld::GeenFouten:
      return "Geen fouten gevonden.";
    case meld::TeWeinigStartnrs:
      return "Minder dan een derde van de rijders heeft een startnummer.\n"
             "Voor deze functie zijn startnummers nodig!";
    default:
      // A null result tells MeldingTekst to fall back to the numbered text.
      return nullptr;
  }
}

}  // namespace

std::string MeldingTekst(std::uint32_t code) {
  std::uint32_t nr = code & 0xFFFF;
  // Example: (3 << 16) | meld::NaamBestaat gives "Deze naam komt al voor op positie: 3".
  std::string positie = std::to_string(code >> 16);
  if (nr == meld::NaamBestaat) return "Deze naam komt al voor op positie: " + positie;
  if (nr == meld::StartnrBestaat) return "Dit startnummer komt al voor op positie: " + positie;
  if (const char* tekst = VasteTekst(nr)) return tekst;
  // The whole code, position bits included, is shown in decimal, so an unknown code carrying a
  // position prints a large combined number.
  return "Fout nr.: " + std::to_string(code);
}

// Only the low 16 bits decide: message numbers up to 500 are warnings, whatever position the high
// bits carry.
bool IsWaarschuwing(std::uint32_t code) { return (code & 0xFFFF) <= 500; }

}  // namespace kzo
