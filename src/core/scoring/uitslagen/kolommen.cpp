#include "core/scoring/uitslagen/kolommen.h"

#include <algorithm>

namespace kzo {

// The club is part of the signature for callers that add to a class still to be laid out;
// appending to a laid-out class needs nothing of it.
int VoegUitslagKolommenToe(TKlasse& k, const TClubInfo& /*club*/, TMynData& md, int aantal,
                           int voor) {
  // Computed columns sit at the right end; new result columns must not land behind them.
  if (k.BN > 0) VerwijderEindstand(k);
  k.SetAantalUitslagen();
  const int c0 = k.InfoKlasse.aantaluitslagen;
  const int n = std::min(aantal, MaxUitslagen - c0);
  if (n <= 0) return 0;

  TTabel& sg = k.SG;
  const int eind = k.UitslKolom(c0 + 1);
  sg.SetColCount(eind + n);
  k.MakeColData(eind, eind + n - 1, VeldUitslag, 0);
  k.SetAantalUitslagen();
  const int R = c0 + n;

  // A new column starts empty for every rider, whatever a deleted column left there.
  for (int r = 1; r < sg.RowCount(); ++r) {
    TRijder* rd = sg.Rijder(r);
    if (!rd) continue;
    const std::string key = rd->Sleutel();
    for (int u = c0 + 1; u <= R; ++u) {
      rd->Uitslag(u) = UitGeen;
      md.DelData(key, u);
    }
  }
  if (voor < 1 || voor > c0) return n;

  const int c = voor;
  for (int r = 1; r < sg.RowCount(); ++r) {
    TRijder* rd = sg.Rijder(r);
    if (!rd) continue;
    const std::string key = rd->Sleutel();
    // Top down, so every value and remark moves before its place is taken.
    for (int u = R; u >= c + n; --u) {
      rd->Uitslag(u) = rd->Uitslag(u - n);
      VerplaatsData(md, key, u - n, u);
    }
    for (int u = c; u < c + n; ++u) {
      rd->Uitslag(u) = UitGeen;
      md.DelData(key, u);
    }
  }

  const int X = k.UitslKolom(c);
  for (int col = sg.ColCount() - 1; col >= X + n; --col)
    sg.Kolom(col)->info = std::move(sg.Kolom(col - n)->info);
  for (int col = X; col < X + n; ++col) sg.Kolom(col)->DelInfo();
  for (int u = 1; u <= R; ++u) {
    TColData* cd = sg.Kolom(k.UitslKolom(u));
    cd->Data = u;
    cd->InfoAanpassen(u);
    // A series that the new columns split keeps its own results after them.
    if (u < c && cd->info && cd->info->Uitsl[0] < c && cd->info->Uitsl[1] >= c)
      cd->info->Uitsl[1] = std::min(cd->info->Uitsl[1] + n, MaxUitslagen);
  }
  return n;
}

int VoegUitslagKolommenToe(TCompetitie& comp, int index, int aantal, int voor) {
  TKlasse* k = comp.Klasse(index);
  if (!k) return 0;
  const int n = VoegUitslagKolommenToe(*k, comp.Club, comp.MynData, aantal, voor);
  if (n > 0) comp.MarkeerGewijzigd();
  return n;
}

}  // namespace kzo
