/*
 * Converts between a rider's stored record and the text of the grid's columns, and keeps the marks
 * a standing puts on results. Results are read and written 1-based through Uitslag. Codes -1 to -5
 * map to the words in kSpeciaal. A result raised by 1000 counts as unused until ResetUitslagen.
 * SaveUitslagen copies the results into SaveUitslag and sets SaveUitOptie, RestoreUitslagen copies
 * them back and clears it, and the invalid flag is only set while such a copy exists.
 */
#include "core/model/rijder.h"

#include <cstdio>

#include "core/records/cp1252.h"
#include "core/records/getal.h"
#include "core/records/punten.h"

namespace kzo {

namespace {

// Entry i is the text of code -1 - i; StrNaarUitslag compares it in upper case, so "dq" reads as
// -5.
const char* const kSpeciaal[5] = {"", "x", "dns", "dnf", "DQ"};  // -1 .. -5

}  // namespace

// Both the live results and the saved copy start as UitGeen, so a new rider shows no result.
TRijder::TRijder() : Rijder(NulRecord<TRijderInfo>()) {
  for (auto& u : Rijder.uitslag) u = UitGeen;
  for (auto& u : SaveUitslag) u = UitGeen;
}

void TRijder::SetOnGeldigeRijder(bool g, int eindOptie) {
  // With the adjusted-places choice the live results are blanked while the saved copy keeps them
  // for RestoreUitslagen.
  if (g && SavedUitslagen()) {
    SaveUitOptie |= Ongeldig;
    if (BMKeuze(eindOptie) == BMMetAangepastePlaatsen)
      for (auto& u : Rijder.uitslag) u = UitGeen;
  } else {
    SaveUitOptie &= ~Ongeldig;
  }
}

void TRijder::SaveUitslagen() {
  // A second save would overwrite the first copy with results already marked or blanked, so
  // restoring returns to the state before the first save.
  if (SavedUitslagen()) return;
  for (int r = 0; r < MaxUitslagen; ++r) SaveUitslag[r] = Rijder.uitslag[r];
  SaveUitOptie = 1;
}

void TRijder::RestoreUitslagen() {
  if (SavedUitslagen())
    for (int r = 0; r < MaxUitslagen; ++r) Rijder.uitslag[r] = SaveUitslag[r];
  SaveUitOptie = 0;
}

void TRijder::ResetUitslagen() {
  // Undoes SetUnused: 1003 becomes 3 again.
  for (auto& u : Rijder.uitslag)
    if (u > 900) u = static_cast<std::int16_t>(u - 1000);
}

void TRijder::SetUnused(std::int16_t u, const TTellend& tellend) {
  // Only the first counting result equal to u is marked, so dropping two equal results takes two
  // calls.
  for (int r = 1; r <= MaxUitslagen; ++r) {
    if (tellend[r] == 1 && Uitslag(r) == u) {
      Uitslag(r) = static_cast<std::int16_t>(u + 1000);
      return;
    }
  }
}

// Marked values lie above 1000 and ordinary places stay at or below 500.
bool TRijder::Unused(int u) const { return u >= 1 && u <= MaxUitslagen && Uitslag(u) > 500; }

int TRijder::Uwaarde(int u) const {
  if (u < 1 || u > MaxUitslagen) return UitGeen;
  return Onbemerkt(Uitslag(u));
}

bool TRijder::IsLeeg() const {
  if (!Rijder.Naam.Leeg() || !Rijder.RijNr.Leeg()) return false;
  for (const auto& e : Rijder.Extra)
    if (!e.Leeg()) return false;
  for (auto u : Rijder.uitslag)
    if (Onbemerkt(u) != UitGeen) return false;
  return true;
}

std::string TRijder::VeldStr(int nr, int un, const TClubInfo& club, char decimaal) const {
  switch (nr) {
    case VeldNaam: {
      std::string naam = Rijder.Naam.Get();
      return NaamAlsGetypt(club) ? naam : WisselNaam(naam);
    }
    case VeldStartnr:
      return Rijder.RijNr.Get();
    case VeldUitslag: {
      if (un < 1 || un > MaxUitslagen) return {};
      int v = Uwaarde(un);
      // Only real places become points; special codes keep their words.
      if (ToontPunten(club) && v > 0) v = PlaatsNaarPunten(club, v);
      return GetalNaarStr(v, club);
    }
    case VeldExtra1:
    case VeldExtra2:
    case VeldExtra3:
      return Rijder.Extra[nr - VeldExtra1].Get();
    case VeldNetto:
      return GetalNaarStr(Netto, club);
    case VeldBruto:
    case VeldDag:
      return GetalNaarStr(Bruto, club);
    case VeldGemiddelde:
      return GemiddeldeTekst1(Bruto, Netto, decimaal);
    case VeldStrafBonus:
      if (StrafBonus == 0) return {};
      return StrafBonus > 0 ? "+" + std::to_string(StrafBonus) : std::to_string(StrafBonus);
    default:
      return {};
  }
}

void TRijder::SetVeld(std::string_view s, int nr, int un, const TClubInfo& club) {
  switch (nr) {
    case VeldNaam:
      Rijder.Naam.Set(s);
      break;
    case VeldStartnr:
      Rijder.RijNr.Set(s);
      break;
    case VeldUitslag: {
      if (un < 1 || un > MaxUitslagen) return;
      int v = StrNaarUitslag(s);
      if (ToontPunten(club) && v > 0) v = PuntenNaarPlaats(club, v);
      // A typed number beyond what a result can hold would wrap in 16 bits.
      if (v > 32767) v = 32767;
      if (v < -32768) v = -32768;
      Uitslag(un) = static_cast<std::int16_t>(v);
      break;
    }
    case VeldExtra1:
    case VeldExtra2:
    case VeldExtra3:
      Rijder.Extra[nr - VeldExtra1].Set(s);
      break;
    default:
      break;
  }
}

std::string TRijder::Sleutel() const { return RijderSleutel(Rijder.IDnum); }

int StrNaarUitslag(std::string_view s) {
  std::string h = HoofdLetters(s);
  for (int i = 0; i < 5; ++i)
    if (h == HoofdLetters(kSpeciaal[i])) return -1 - i;
  return StrNaarGetal(s);
}

std::string GetalNaarStr(int i, const TClubInfo& club) {
  // Negatives outside -1 to -5 show as plain numbers.
  if (i < 0) return i >= -5 ? kSpeciaal[-1 - i] : std::to_string(i);
  if (i == 0 && NulLeeg(club)) return {};
  return std::to_string(i);
}

// "Smith, ;John" becomes "John Smith"; text without a comma is kept as typed.
std::string WisselNaam(std::string_view s) {
  std::size_t komma = s.find(',');
  if (komma == std::string_view::npos) return std::string(s);
  std::string_view voor = s.substr(0, komma), rest = s.substr(komma + 1);
  while (!rest.empty() && (rest[0] == ' ' || rest[0] == ',' || rest[0] == ':' || rest[0] == ';'))
    rest.remove_prefix(1);
  return std::string(rest) + " " + std::string(voor);
}

bool HeeftUitslag(const TRijderInfo& r) {
  for (auto u : r.uitslag)
    if (Onbemerkt(u) >= 0) return true;
  return false;
}

std::string RijderSleutel(std::uint32_t idnum) {
  char buf[12];
  // "R" plus 8 upper-case hex digits: 42 gives "R0000002A".
  std::snprintf(buf, sizeof buf, "R%08X", idnum);
  return buf;
}

std::string GemiddeldeTekst1(int bruto, int netto, char decimaal) {
  if (bruto < 0) return {};
  long long tien = 0;
  // Tenths are rounded half to even. Bruto 3 and netto 4 give teller 30, tien 7 and rest2 4, which
  // equals netto with tien odd, so "0.8". Bruto 1 and netto 4 give "0.2". A netto of 0 or less
  // gives "0" + decimaal + "0".
  if (netto > 0) {
    long long teller = static_cast<long long>(bruto) * 10;
    tien = teller / netto;
    long long rest2 = (teller % netto) * 2;
    if (rest2 > netto || (rest2 == netto && (tien % 2) != 0)) ++tien;
  }
  return std::to_string(tien / 10) + decimaal + std::to_string(tien % 10);
}

}  // namespace kzo
