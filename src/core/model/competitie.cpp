/*
 * Holds the tab bookkeeping of a competition and the operations that act on the whole competition.
 * Tabs owns one class per tab, and an empty entry stands for the "?" tab. ZorgVoorTab keeps Tabs
 * from being empty, and VoegKlasseToe fills that placeholder before it appends. The free functions
 * walk every tab, skip the empty ones, and then remove final standings, start a new season from
 * the current settings, or convert stored results between places and points.
 */
#include "core/model/competitie.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "core/records/punten.h"

namespace kzo {

TCompetitie::TCompetitie()
    : Club(NulRecord<TClubInfo>()), Instellingen(NulRecord<TInstellingen>()) {
  // Tabs starts with the "?" tab, so a new competition has one entry and no classes.
  ZorgVoorTab();
}

void TCompetitie::StandaardInstellingen(std::int32_t nu) {
  kzo::StandaardInstellingen(Club, Instellingen, nu);
  // Filling in defaults is not a user change, so the modified flag is cleared afterwards.
  WisGewijzigd();
}

TKlasse* TCompetitie::Actief() { return Klasse(ActieveTab); }

TKlasse* TCompetitie::Klasse(int tab) {
  return tab >= 0 && tab < static_cast<int>(Tabs.size()) ? Tabs[static_cast<std::size_t>(tab)].get()
                                                         : nullptr;
}

const TKlasse* TCompetitie::Klasse(int tab) const {
  // The non-const version only reads the tab list, so one body serves both.
  return const_cast<TCompetitie*>(this)->Klasse(tab);
}

int TCompetitie::AantalKlassen() const {
  int n = 0;
  for (const auto& k : Tabs)
    if (k) ++n;
  return n;
}

std::string TCompetitie::TabTekst(int tab) const {
  const TKlasse* k = Klasse(tab);
  return k ? k->Naam() : "?";
}

bool TCompetitie::AlleenPlaatshouder() const { return Tabs.size() == 1 && !Tabs.front(); }

void TCompetitie::ZorgVoorTab() {
  if (Tabs.empty()) Tabs.emplace_back();
}

TKlasse& TCompetitie::VoegKlasseToe(std::unique_ptr<TKlasse> k) {
  // The reference is taken before the move, because k is empty afterwards.
  TKlasse& ref = *k;
  if (AlleenPlaatshouder())
    Tabs.front() = std::move(k);
  else
    Tabs.push_back(std::move(k));
  return ref;
}

void TCompetitie::Sluiten() {
  Bestandsnaam.clear();
  Tabs.clear();
  ZorgVoorTab();
  ActieveTab = 0;
  MynData.Wissen();
}

bool VerwijderEindstanden(TCompetitie& comp) {
  bool weg = false;
  for (auto& k : comp.Tabs) {
    if (!k) continue;
    // BN is read before VerwijderEindstand resets it; once weg is true the test is skipped, but
    // the removal still runs for every class.
    weg = weg || k->BN != 0;
    try {
      VerwijderEindstand(*k);
    } catch (const std::exception&) {
      // A class that cannot be put back stays as it is; the others still are.
    }
  }
  return weg;
}

bool HeeftEindstanden(const TCompetitie& comp) {
  for (const auto& k : comp.Tabs)
    if (k && k->BN != 0) return true;
  return false;
}

void NieuwMetInstellingen(TCompetitie& comp, bool namenHouden, std::int32_t nu) {
  TClubInfo& club = comp.Club;
  // Without names the counter restarts at 0: the first class's single rider gets 0, the next
  // class's 1, and so on.
  if (!namenHouden) club.IDCounter = 0;
  for (auto& k : comp.Tabs) {
    if (!k) continue;
    TTabel& sg = k->SG;
    VerwijderEindstand(*k);
    if (namenHouden) {
      // Row 0 is the header, so riders start at row 1; every rider keeps its name and loses all
      // results.
      for (int r = 1; r < sg.RowCount(); ++r)
        if (TRijder* rd = sg.Rijder(r))
          std::fill(std::begin(rd->Rijder.uitslag), std::end(rd->Rijder.uitslag), UitGeen);
    } else {
      // One header row and one row, which gets a fresh rider.
      sg.SetRowCount(2);
      sg.Rij(1) = TRij{};
      sg.Rij(1).marker = " ";
      sg.Rij(1).positie = "1";
      auto rd = std::make_unique<TRijder>();
      rd->Rijder.IDnum = comp.NieuwID();
      sg.Rij(1).rijder = std::move(rd);
    }
    sg.FixedCols = 1;
    k->InfoKlasse.aantalUitslInfo = 0;
    k->InfoKlasse.aantaluitslagen = 0;
    // Cutting back to UitslPos drops every result column but keeps the fixed and extra-field
    // columns.
    sg.SetColCount(k->UitslPos);
    sg.Row = 1;
    sg.Col = std::min(sg.Col, sg.ColCount() - 1);
  }
  club.AlgOptie &= ~AlgVasteKolommen;
  // The championship rules and the remembered choices are settings and go along; the
  // riders' and the days' lines are the old season's.
  std::vector<std::string> blijft;
  for (const auto& regel : comp.MynData.Regels())
    if (IsClubRegel(regel)) blijft.push_back(regel);
  comp.MynData.Wissen();
  for (auto& regel : blijft) comp.MynData.VoegRegelToe(std::move(regel));
  club.IDnummer = nu;
  club.Created = nu;
  club.UpDate = 0;
  // Cleared first, so the flag ends as exactly GewijzigdData whatever bits it held.
  comp.WisGewijzigd();
  comp.MarkeerGewijzigd(GewijzigdData);
  comp.Bestandsnaam.clear();
  comp.ActieveTab = 0;
}

void ZetOpslagMethode(TCompetitie& comp, bool naarPlaatsen) {
  TClubInfo& club = comp.Club;
  for (auto& k : comp.Tabs) {
    if (!k) continue;
    for (int r = 1; r < k->SG.RowCount(); ++r) {
      TRijder* rd = k->Rijder(r);
      if (!rd) continue;
      for (auto& v : rd->Rijder.uitslag) {
        // Only positive values are converted; zero and negative values stay as stored.
        if (v <= 0) continue;
        v = static_cast<std::int16_t>(naarPlaatsen ? PuntenNaarPlaats(club, v)
                                                   : PlaatsNaarPunten(club, v));
      }
    }
  }
  // Places entered as points keep showing as points.
  if (naarPlaatsen)
    club.AlgOptie |= AlgPlaatsenOpslag | AlgPuntenWeergave;
  else
    club.AlgOptie &= ~(AlgPlaatsenOpslag | AlgPuntenWeergave);
}

}  // namespace kzo
