/*
 * Fills the club record and the print record with their defaults. Each starts from an all-zero
 * record, so every field not named here is 0. The club's tie-break steps come from a preset
 * through MethodeVoorkeur, which also serves on its own to switch a club to another preset.
 * StandaardInstellingen runs both fills.
 */
#include "core/records/instellingen.h"

#include <cstring>

#include "core/records/opties.h"

namespace kzo {

void StandaardClubInfo(TClubInfo& club, std::int32_t nu) {
  club = NulRecord<TClubInfo>();
  club.RekPercentage = 50;
  club.RekPlus1 = 1;
  club.Schrap = 2;
  club.IDnummer = nu;
  club.Created = nu;
  club.Veldnaam[0].Set("Woonplaats :");
  club.Veldnaam[1].Set("Merk/sponsor :");
  club.Veldnaam[2].Set("Opmerking :");
  // By the bits of opties.h, 0x61 means results stored as places, shown as points, with status
  // field 1.
  club.AlgOptie = 0x61;
  // The first byte is the number of places that follow, the way ZetPuntTabel writes it: five
  // places, worth 50, 47, 45, 43 and 41.
  static constexpr std::uint8_t kPunten[6] = {5, 50, 47, 45, 43, 41};
  std::memcpy(club.punttel, kPunten, sizeof kPunten);
  club.KolKleur1 = SysteemKleur(24);
  club.KolKleur2 = SysteemKleur(22);
  club.SchrKleur = 0x00808000;
  club.GemidOptie = 1;
  club.PuntAftrek = 1;
  // Runs after the zeroing, so MethRek ends up holding the steps of preset 0, and RekWarn becomes
  // 2.
  MethodeVoorkeur(club, 0);
}

void StandaardPrintInstellingen(TInstellingen& inst) {
  inst = NulRecord<TInstellingen>();
  inst.OptieA = 0x413C;
  inst.OptieB = 0x00F9;
  inst.LeegTekst.Set("--");
  inst.TussenTekst.Set("-");
  static constexpr std::uint16_t kMarge[6] = {15, 15, 15, 15, 2, 10};
  for (int i = 0; i < 6; ++i) inst.Marge[i] = kMarge[i];
  inst.LetterNaam.Set("Arial");
  inst.LetterGrootte = 10;
  static const char* const kKop[8] = {"PL",    "Naam",         "Nr.",    "Netto",
                                      "Bruto", "Aant. uitsl.", "Totaal", "Gemiddelde"};
  for (int i = 0; i < 8; ++i) inst.Kolomkop[i].Set(kKop[i]);
  inst.Grijs = 5;
}

void StandaardInstellingen(TClubInfo& club, TInstellingen& inst, std::int32_t nu) {
  StandaardClubInfo(club, nu);
  StandaardPrintInstellingen(inst);
}

void MethodeVoorkeur(TClubInfo& club, int preset) {
  // Only the three presets have a step list. RekMethodeEigen, or any other value, leaves MethRek
  // and RekWarn as they were.
  if (preset < RekMethodeBeste || preset > RekMethodePlaatsen) return;
  std::memset(club.MethRek, 0, sizeof club.MethRek);
  constexpr auto b = [](TBandSoort s) { return static_cast<std::uint8_t>(s); };
  using enum TBandSoort;
  // Rows left unwritten stay zero, which is TBandSoort::Niets and ends the sequence. The second
  // byte is the step's parameter; here it is the last place counted (3).
  static constexpr std::uint8_t kStappen[3][5][2] = {
      {{b(BesteUitslagen), 0}, {b(LaatstBehaald), 0}},
      {{b(GeschrapteUitslagen), 0}, {b(BesteUitslagen), 0}, {b(LaatstBehaald), 0}},
      {{b(AantalPlaatsen), 3},
       {b(LaatsteUitslag), 0},
       {b(BesteUitslagen), 0},
       {b(LaatstBehaald), 0}},
  };
  std::memcpy(club.MethRek, kStappen[preset], sizeof club.MethRek);
  club.RekWarn = preset == RekMethodeBeste ? 2 : 3;
}

std::string GemiddeldeTekst(int gemidOptie) {
  switch (gemidOptie) {
    case 0:
      return "Gemid. van uitslagen met > 0 punten";
    case 1:
      return "Gemid. van uitslagen met >= 0 punten";
    case 2:
      return "Gemid. van Netto uitslagen";
    case 3:
      return "Gemid. van alle uitslagen";
    default:
      return {};
  }
}

}  // namespace kzo
