#include "core/scoring/uitslagen/diskwalificatie.h"

#include "core/model/dqrecord.h"

namespace kzo {

namespace {

bool GeldigeKolom(int kol) { return kol >= 1 && kol <= MaxUitslagen; }

// A replaced place must be something the result can return to; anything else (a damaged
// record) reads as no result.
int Plaats(int p) { return p >= UitX && p <= 500 ? p : UitGeen; }

// The other riders' places of result kol moved up (stap -1, places behind fp) or back down
// (stap +1, places from fp on). The places that the other DQs, dnfs and dnss replaced move
// with them, so that withdrawing them later, in any order, gives every place once.
void Verschuif(TKlasse& k, TMynData& md, int rij, int kol, int fp, int stap) {
  for (int r = 1; r < k.SG.RowCount(); ++r) {
    TRijder* rd = k.Rijder(r);
    if (!rd || r == rij) continue;
    const int v = rd->Uwaarde(kol);
    if (stap < 0 ? v > fp : v >= fp) {
      rd->Uitslag(kol) = static_cast<std::int16_t>(v + stap);
    } else if (v < UitX) {
      auto rec = LeesDQRecord(md, *rd, kol);
      if (rec && (stap < 0 ? rec->Plaats > fp : rec->Plaats >= fp)) {
        rec->Plaats += stap;
        SchrijfDQRecord(md, *rd, kol, *rec);
      }
    }
  }
}

}  // namespace

int DQWaarde(int keuze) { return keuze >= DQDiskwalificatie && keuze <= DQDns ? keuze - 6 : 0; }

int DQKeuzeVan(int waarde) { return waarde >= UitDQ && waarde <= UitDns ? waarde + 6 : DQGeen; }

TDQStaat DQLaden(const TKlasse& k, TMynData& md, int rij, int kol) {
  TDQStaat s;
  const TRijder* r = k.Rijder(rij);
  if (!r || !GeldigeKolom(kol)) return s;
  s.Huidig = r->Uwaarde(kol);
  const auto rec = LeesDQRecord(md, *r, kol, UitGeen);
  if (rec) {
    s.Tag = rec->Verschoven ? 2 : 1;
    s.Verschoven = rec->Verschoven;
    s.Opmerking = rec->Opmerking;
  }
  if (s.Huidig >= UitX)
    s.FPmem = s.Huidig;
  else
    s.FPmem = rec ? Plaats(rec->Plaats) : UitGeen;
  return s;
}

std::string DQPlaatsTekst(int fpmem, const TClubInfo& club) {
  if (fpmem >= 0) return std::to_string(fpmem);
  std::string t = GetalNaarStr(fpmem, club);
  return t.empty() ? "-" : t;
}

TDQVinkje DQVinkjeRegel(int huidig, int tag, int keuze) {
  const bool speciaal = DQWaarde(keuze) != 0;
  TDQVinkje v;
  v.Aan = (huidig >= 0 && speciaal) || tag == 2;
  v.Gevinkt = tag == 2 || (tag == 0 && keuze == DQDiskwalificatie && v.Aan) ||
              (tag == 0 && (keuze == DQDnf || keuze == DQDns) && huidig > 0);
  return v;
}

bool DQToepassen(TKlasse& k, TMynData& md, int rij, int kol, const TDQInvoer& invoer) {
  TRijder* r = k.Rijder(rij);
  if (!r || !GeldigeKolom(kol)) return false;
  const TDQStaat s = DQLaden(k, md, rij, kol);
  const int code = DQWaarde(invoer.Keuze);
  bool gewijzigd = false;
  TDQRecord rec{s.FPmem, invoer.Verschuiven, invoer.Opmerking};

  if (code != 0) {
    if (s.Huidig < UitX) {
      // Already special: the others stay where they are, so the record keeps saying what
      // was replaced and whether they moved; only the remark changes.
      if (s.Tag != 0) rec.Verschoven = s.Verschoven;
    } else {
      const int fp = s.FPmem == UitGeen ? s.Huidig : s.FPmem;
      r->Uitslag(kol) = static_cast<std::int16_t>(code);
      if (invoer.Verschuiven && fp > 0) Verschuif(k, md, rij, kol, fp, -1);
      rec.Plaats = fp;
      gewijzigd = true;
    }
  } else if (s.Huidig < UitX) {
    // A record without a usable place gives the result back empty: a 0 would be a finish.
    const int fp = s.FPmem;
    r->Uitslag(kol) = static_cast<std::int16_t>(fp);
    if (invoer.Verschuiven && fp > 0) Verschuif(k, md, rij, kol, fp, +1);
    rec.Plaats = fp;
    gewijzigd = true;
  }

  if (!invoer.Opmerking.empty() || code != 0)
    SchrijfDQRecord(md, *r, kol, rec);
  else
    WisDQRecord(md, *r, kol);
  return gewijzigd || invoer.OpmerkingGewijzigd;
}

bool DQToepassen(TCompetitie& comp, int index, int rij, int kol, const TDQInvoer& invoer) {
  if (index < 0 || index >= static_cast<int>(comp.Tabs.size())) return false;
  TKlasse* k = comp.Tabs[static_cast<std::size_t>(index)].get();
  if (!k || !DQToepassen(*k, comp.MynData, rij, kol, invoer)) return false;
  comp.MarkeerGewijzigd();
  return true;
}

}  // namespace kzo
