#include "core/scoring/verloop.h"

#include <algorithm>
#include <string>

#include "core/scoring/sorteren.h"

namespace kzo {

std::vector<TRaceDag> RaceDagen(const TKlasse& k) {
  std::vector<TRaceDag> dagen;
  const int n = std::min(k.NR_Uit(), MaxUitslagen);
  for (int u = 1; u <= n;) {
    TRaceDag d;
    d.Van = d.Tot = u;
    const int begin = ReeksBegin(k, k.UitslKolom(u));
    if (begin == k.UitslKolom(u)) {
      const TColData* cd = k.SG.Kolom(begin);
      d.Info = cd->info.get();
      // A damaged series may end before it begins or beyond the results.
      d.Tot = std::clamp(d.Info->Uitsl[1], u, n);
    }
    for (int r = 1; r < k.SG.RowCount() && !d.Gereden; ++r)
      if (const TRijder* rd = k.Rijder(r))
        for (int v = d.Van; v <= d.Tot && !d.Gereden; ++v)
          d.Gereden = Onbemerkt(rd->Uitslag(v)) != UitGeen;
    dagen.push_back(d);
    u = d.Tot + 1;
  }
  return dagen;
}

namespace {

// Puts the riders back in the rows in this order: every standing starts from the order
// the class had, as the standings dialog would start from it (the order of riders with
// equal keys depends on it).
void ZetVolgorde(TTabel& sg, const std::vector<TRijder*>& volgorde) {
  std::unordered_map<TRijder*, std::unique_ptr<TRijder>> los;
  for (int r = 1; r < sg.RowCount(); ++r)
    if (TRijder* rd = sg.Rijder(r)) los[rd] = std::move(sg.Rij(r).rijder);
  for (std::size_t i = 0; i < volgorde.size(); ++i)
    if (volgorde[i]) sg.Rij(static_cast<int>(i) + 1).rijder = std::move(los[volgorde[i]]);
}

}  // namespace

const std::vector<int>& TVerloop::Van(const TRijder* r) const {
  static const std::vector<int> geen;
  const auto p = Posities.find(r);
  return p == Posities.end() ? geen : p->second;
}

TVerloop BerekenVerloop(TKlasse& k, int i, const TRekenContext& ctx, const TEindKeuze& keuze,
                        int netUn) {
  TVerloop v;
  k.VerwijderBN();  // the results as stored, before the days are counted
  v.Dagen = RaceDagen(k);
  TTellend tellend;
  VulTellend(k, tellend);
  // The day standings report no ties: only the final one does.
  TStandRegels eigen;
  const TStandRegels* regels = ctx.Regels;
  if (!regels && ctx.MynData) {
    eigen = LeesStandRegels(*ctx.MynData);
    regels = &eigen;
  }
  const TRekenContext dag{ctx.club,    tellend, ctx.EindOptie, ctx.decimaal,
                          ctx.MynData, nullptr, regels};
  const std::size_t dagen = v.Dagen.size();
  std::vector<TRijder*> volgorde;
  for (int r = 1; r < k.SG.RowCount(); ++r) volgorde.push_back(k.Rijder(r));
  for (int r = 1; r < k.SG.RowCount(); ++r)
    if (const TRijder* rd = k.Rijder(r)) v.Posities[rd].assign(dagen, 0);
  int tellend_tot = 0, vorige = 0;
  for (std::size_t d = 0; d < dagen; ++d) {
    for (int u = vorige + 1; u <= v.Dagen[d].Tot; ++u)
      tellend_tot += tellend[static_cast<std::size_t>(u)];
    vorige = v.Dagen[d].Tot;
    if (tellend_tot == 0) continue;
    ZetVolgorde(k.SG, volgorde);
    BerekenEindstand(k, i, dag, keuze, NettoAantalVan(tellend_tot, ctx.club), tellend_tot);
    for (int r = 1; r < k.SG.RowCount(); ++r) {
      const TRijder* rd = k.Rijder(r);
      const std::string& pos = k.SG.Rij(r).positie;
      if (!rd || rd->Bruto < 0 || pos.empty() || pos[0] < '0' || pos[0] > '9') continue;
      v.Posities[rd][d] = std::stoi(pos);
    }
  }
  k.VerwijderBN();
  ZetVolgorde(k.SG, volgorde);
  TRekenContext eind = ctx;
  eind.Regels = regels;
  BerekenEindstand(k, i, eind, keuze, netUn);
  return v;
}

}  // namespace kzo
