#include "core/scoring/bewerken/weergave.h"

#include "core/records/opties.h"
#include "core/scoring/sorteren.h"

namespace kzo {

namespace {

// The bits of DisplayInfo the dialog has a control for; the word is built from these.
constexpr std::int32_t WeergaveBits = 0x1FF;
// What "&Ok" keeps of AlgOptie: bits 0-3, 5 and 9-15. The options of the dialog are set
// anew and anything above bit 15 goes, as it always has.
constexpr std::int32_t AlgOptieBlijft = 0xFE2F;

}  // namespace

TNaamVergelijking::TNaamVergelijking(TClubInfo& club, bool wisselNaam)
    : club_(club), oud_(club.AlgOptie) {
  if (wisselNaam)
    club_.AlgOptie &= ~AlgNaamAlsGetypt;
  else
    club_.AlgOptie |= AlgNaamAlsGetypt;
}

TNaamVergelijking::~TNaamVergelijking() { club_.AlgOptie = oud_; }

void SorteerKlasse(TCompetitie& comp, TKlasse& k, TRekenStaat& staat, char decimaal,
                   const TSorteerKeuze& keuze) {
  const TNaamVergelijking namen(comp.Club, keuze.wisselNaam);
  const TRekenContext ctx{comp.Club, staat.Tellend, staat.EindOptie,
                          decimaal,  &comp.MynData, nullptr};
  Sorteren(k, ctx, keuze.mode, keuze.uitslag, 0, keuze.aflopend ? 1 : 0);
}

TWeergaveKeuze WeergaveVan(const TClubInfo& club) {
  TWeergaveKeuze w;
  // With points storage the results can only be shown as points.
  w.alsPunten = !SlaatPlaatsenOp(club) || ToontPunten(club);
  w.wisselNaam = !NaamAlsGetypt(club);
  w.nulLeeg = NulLeeg(club);
  w.vasteKolommen = VasteKolommen(club);
  w.statusVeld = StatusVeld(club);
  w.displayInfo = club.DisplayInfo & WeergaveBits;
  w.kolKleur1 = club.KolKleur1;
  w.kolKleur2 = club.KolKleur2;
  w.schrKleur = club.SchrKleur;
  return w;
}

bool ZetVasteKolommen(TCompetitie& comp, int n) {
  bool breed = false;
  for (auto& k : comp.Tabs) {
    if (!k || k->SG.ColCount() <= n) continue;
    k->SG.FixedCols = n;
    breed = true;
  }
  return breed;
}

bool ZetWeergave(TCompetitie& comp, const TWeergaveKeuze& keuze) {
  TClubInfo& club = comp.Club;
  bool herteken = false;
  std::int32_t alg = club.AlgOptie & AlgOptieBlijft;
  if (!keuze.wisselNaam) alg |= AlgNaamAlsGetypt;
  if (keuze.nulLeeg) alg |= AlgNulLeeg;

  // The fixed columns only where a grid is wide enough; with none the option stays off.
  if (keuze.vasteKolommen) {
    if (ZetVasteKolommen(comp, 4)) {
      alg |= AlgVasteKolommen;
      herteken = true;
    }
  } else if (ZetVasteKolommen(comp, 2)) {
    herteken = true;
  }

  if (keuze.alsPunten && Heeft(alg, AlgPlaatsenOpslag)) alg |= AlgPuntenWeergave;
  alg = (alg & ~AlgStatusVeld) | (keuze.statusVeld & AlgStatusVeld);
  club.AlgOptie = alg;
  club.KolKleur1 = keuze.kolKleur1;
  club.KolKleur2 = keuze.kolKleur2;
  club.SchrKleur = keuze.schrKleur;

  const std::int32_t info = keuze.displayInfo & WeergaveBits;
  if (info != club.DisplayInfo) {
    club.DisplayInfo = info;
    for (auto& k : comp.Tabs) {
      if (!k) continue;
      // Computed columns would be cut off by the new layout.
      if (k->BN > 0) VerwijderEindstand(*k);
      k->SetAantalUitslagen();
      k->SetupSG(club);
    }
    herteken = true;
  }
  comp.MarkeerGewijzigd();
  return herteken;
}

void ZetLettertype(TCompetitie& comp, const Tletter& letter) {
  for (auto& k : comp.Tabs)
    if (k) k->SG.Font = letter;
}

}  // namespace kzo
