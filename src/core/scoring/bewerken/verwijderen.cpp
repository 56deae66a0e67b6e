#include "core/scoring/bewerken/verwijderen.h"

#include "core/model/dqrecord.h"
#include "core/scoring/netto.h"

namespace kzo {

namespace {

// The places that the others' DQ, dnf and dns replaced move up with the places, so that
// withdrawing them later gives back a place in the closed-up order.
void DQPlaatsenAanpassen(TKlasse& k, TMynData& md, const TClubInfo& club, int rij) {
  const TRijder* weg = k.Rijder(rij);
  const int laatste = HoogsteUitslag(k.SG);
  for (int r = 1; r < k.SG.RowCount(); ++r) {
    const TRijder* ander = k.Rijder(r);
    if (r == rij || !ander || !ander->GeldigeRijder()) continue;
    for (int u = 1; u <= laatste; ++u) {
      if (weg->Uitslag(u) <= 0 || ander->Uitslag(u) >= UitX) continue;
      auto rec = LeesDQRecord(md, *ander, u);
      if (!rec) continue;
      const int p = EenPlaatsOmhoog(rec->Plaats, weg->Uitslag(u), club);
      if (p == rec->Plaats) continue;
      rec->Plaats = p;
      SchrijfDQRecord(md, *ander, u, *rec);
    }
  }
}

void MaakLeeg(TRijder& r) {
  r.Rijder.Naam.Set("");
  r.Rijder.RijNr.Set("");
  r.Rijder.Optie = 0;
  for (auto& u : r.Rijder.uitslag) u = UitGeen;
  for (auto& e : r.Rijder.Extra) e.Set("");
}

}  // namespace

bool VerwijderRijderRij(TKlasse& k, TMynData& md, const TClubInfo& club, int rij, bool aanpassen) {
  TRijder* r = k.Rijder(rij);
  if (!r) return false;
  // Every number: remarks, DQ records and whatever else the rider's key holds.
  md.DelData(r->Sleutel(), -1);
  TTabel& sg = k.SG;
  if (sg.RowCount() < 3) {
    MaakLeeg(*r);
    sg.SetColCount(k.UitslPos);
    k.SetAantalUitslagen();
    return true;
  }
  if (aanpassen) {
    DQPlaatsenAanpassen(k, md, club, rij);
    BMPlaatsenAanpassen(sg, rij, club, 0);
  }
  sg.DeleteRow(rij);
  for (int i = rij; i < sg.RowCount(); ++i) sg.Rij(i).positie = std::to_string(i);
  k.SetAantalUitslagen();
  return true;
}

int VerwijderBMRijders(TKlasse& k, TMynData& md, const TClubInfo& club, bool aanpassen) {
  int n = 0;
  for (int rij = 1; rij < k.SG.RowCount();) {
    const TRijder* r = k.Rijder(rij);
    // The next rider moves into this row: it is looked at again.
    if (r && r->BM() && VerwijderRijderRij(k, md, club, rij, aanpassen))
      ++n;
    else
      ++rij;
  }
  return n;
}

bool VerwijderRijder(TCompetitie& comp, int index, int rij, bool aanpassen) {
  TKlasse* k = comp.Klasse(index);
  if (!k || !VerwijderRijderRij(*k, comp.MynData, comp.Club, rij, aanpassen)) return false;
  comp.MarkeerGewijzigd();
  return true;
}

int VerwijderBMRijders(TCompetitie& comp, bool alleKlassen, bool aanpassen) {
  int n = 0;
  for (int i = 0; i < static_cast<int>(comp.Tabs.size()); ++i) {
    TKlasse* k = comp.Tabs[static_cast<std::size_t>(i)].get();
    if (!k || (!alleKlassen && i != comp.ActieveTab)) continue;
    n += VerwijderBMRijders(*k, comp.MynData, comp.Club, aanpassen);
  }
  if (n > 0) comp.MarkeerGewijzigd();
  return n;
}

std::string BMVerwijderdTekst(int aantal) {
  return aantal == 0 ? "Geen rijders verwijderd." : std::to_string(aantal) + " rijders verwijderd!";
}

}  // namespace kzo
