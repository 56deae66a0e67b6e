#include "core/scoring/uitslagen/diskwalificatie.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

#include "core/model/dqrecord.h"
#include "core/records/opties.h"
#include "core/records/punten.h"

namespace kzo {

namespace {

bool GeldigeKolom(int kol) { return kol >= 1 && kol <= MaxUitslagen; }

// A replaced place must be something the result can return to; anything else (a damaged
// record) reads as no result.
int Plaats(int p) { return p >= UitX && p <= 500 ? p : UitGeen; }

// The place in the finishing order that a stored value stands for, 0 for none: no result,
// a zero, or points that no place scores exactly. Only such places shift.
int Rang(int v, const TClubInfo& club) {
  if (v < 1 || v > 500) return 0;
  if (SlaatPlaatsenOp(club)) return v;
  const int p = PuntenNaarPlaats(club, v);
  return p >= 1 && PlaatsNaarPunten(club, p) == v ? p : 0;
}

int Waarde(int rang, const TClubInfo& club) {
  return SlaatPlaatsenOp(club) ? rang : PlaatsNaarPunten(club, rang);
}

// One rider of the finishing order of a result: a finisher, or a special result whose
// record holds the place it replaced.
struct TDeelnemer {
  int rij = 0;
  int rang = 0;  // the current place; of a special result the place it would get back
  bool verschoven = false;
  int origineel = 0;  // from the record; 0 when not known
  std::optional<TDQRecord> rec;
  int plaatsWas = 0;  // the record's place as read
  int volg = 0;       // place in the original order
};

// The order of the race as it finished, rebuilt from what the class holds now. A shifted
// special result comes before the rider now on the place it would get back, which does
// not tell two of them with the same place apart: the original place does. Records of
// older versions have none and keep the row order among themselves.
std::vector<TDeelnemer> Volgorde(const TKlasse& k, TMynData& md, const TClubInfo& club, int kol) {
  std::vector<TDeelnemer> v;
  v.reserve(static_cast<std::size_t>(k.SG.RowCount()));
  for (int r = 1; r < k.SG.RowCount(); ++r) {
    const TRijder* rd = k.Rijder(r);
    if (!rd) continue;
    const int w = rd->Uwaarde(kol);
    TDeelnemer d;
    d.rij = r;
    if (w >= UitX) {
      d.rang = Rang(w, club);
    } else if ((d.rec = LeesDQRecord(md, *rd, kol))) {
      d.rang = Rang(d.rec->Plaats, club);
      d.plaatsWas = d.rec->Plaats;
      d.verschoven = d.rec->Verschoven;
      d.origineel = d.rec->Origineel;
    }
    if (d.rang > 0) v.push_back(std::move(d));
  }
  auto sleutel = [](const TDeelnemer& d) {
    return std::tuple(d.rang, !d.verschoven,
                      d.origineel > 0 ? d.origineel : std::numeric_limits<int>::max(), d.rij);
  };
  // Only the numbers are needed: the riders stay in row order.
  std::vector<std::size_t> orde(v.size());
  std::iota(orde.begin(), orde.end(), std::size_t{0});
  std::sort(orde.begin(), orde.end(),
            [&](std::size_t a, std::size_t b) { return sleutel(v[a]) < sleutel(v[b]); });
  for (std::size_t i = 0; i < orde.size(); ++i) v[orde[i]].volg = static_cast<int>(i) + 1;
  return v;
}

// The other riders behind rider rij move up one place (stap -1) or back down (stap +1),
// and the places that the others' special results would get back move with them. Going
// back down, a shifted special result that finished ahead of rij stays where it is even
// on the same place: that is the tie the original order settles.
void Verschuif(TKlasse& k, const TClubInfo& club, std::vector<TDeelnemer>& orde, int rij, int kol,
               int rang, int stap) {
  int volg = 0;
  for (const TDeelnemer& d : orde)
    if (d.rij == rij) volg = d.volg;
  for (TDeelnemer& d : orde) {
    if (d.rij == rij) continue;
    const bool voor = d.verschoven && volg > 0 && d.volg < volg;
    if (stap < 0 ? d.rang <= rang : d.rang < rang || (d.rang == rang && voor)) continue;
    d.rang += stap;
    if (d.rec)
      d.rec->Plaats = Waarde(d.rang, club);
    else
      k.Rijder(d.rij)->Uitslag(kol) = static_cast<std::int16_t>(Waarde(d.rang, club));
  }
}

// The other riders' records with their new places, and with their original places so that
// records of older versions get one too.
void BewaarOrde(const TKlasse& k, TMynData& md, const std::vector<TDeelnemer>& orde, int rij,
                int kol) {
  for (const TDeelnemer& d : orde) {
    if (d.rij == rij || !d.rec) continue;
    if (d.rec->Plaats == d.plaatsWas && d.origineel == d.volg) continue;
    TDQRecord rec = *d.rec;
    rec.Origineel = d.volg;
    SchrijfDQRecord(md, *k.Rijder(d.rij), kol, rec);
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

bool DQToepassen(TKlasse& k, TMynData& md, const TClubInfo& club, int rij, int kol,
                 const TDQInvoer& invoer) {
  TRijder* r = k.Rijder(rij);
  if (!r || !GeldigeKolom(kol)) return false;
  const TDQStaat s = DQLaden(k, md, rij, kol);
  const int code = DQWaarde(invoer.Keuze);
  bool gewijzigd = false;
  std::vector<TDeelnemer> orde = Volgorde(k, md, club, kol);
  int volg = 0;
  for (const TDeelnemer& d : orde)
    if (d.rij == rij) volg = d.volg;
  TDQRecord rec{s.FPmem, invoer.Verschuiven, invoer.Opmerking, 0};

  if (code != 0) {
    if (s.Huidig < UitX) {
      // Already special: the others stay where they are, so the record keeps saying what
      // was replaced and whether they moved; only the remark changes.
      if (s.Tag != 0) rec.Verschoven = s.Verschoven;
    } else {
      const int fp = s.FPmem == UitGeen ? s.Huidig : s.FPmem;
      r->Uitslag(kol) = static_cast<std::int16_t>(code);
      if (invoer.Verschuiven && Rang(fp, club) > 0)
        Verschuif(k, club, orde, rij, kol, Rang(fp, club), -1);
      rec.Plaats = fp;
      gewijzigd = true;
    }
    rec.Origineel = volg;
  } else if (s.Huidig < UitX) {
    // A record without a usable place gives the result back empty: a 0 would be a finish.
    const int fp = s.FPmem;
    r->Uitslag(kol) = static_cast<std::int16_t>(fp);
    if (invoer.Verschuiven && Rang(fp, club) > 0)
      Verschuif(k, club, orde, rij, kol, Rang(fp, club), +1);
    rec.Plaats = fp;
    gewijzigd = true;
  }
  BewaarOrde(k, md, orde, rij, kol);

  if (!invoer.Opmerking.empty() || code != 0)
    SchrijfDQRecord(md, *r, kol, rec);
  else
    WisDQRecord(md, *r, kol);
  return gewijzigd || invoer.OpmerkingGewijzigd;
}

bool DQToepassen(TCompetitie& comp, int index, int rij, int kol, const TDQInvoer& invoer) {
  TKlasse* k = comp.Klasse(index);
  if (!k || !DQToepassen(*k, comp.MynData, comp.Club, rij, kol, invoer)) return false;
  comp.MarkeerGewijzigd();
  return true;
}

}  // namespace kzo
