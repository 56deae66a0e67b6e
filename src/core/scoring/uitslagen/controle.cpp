#include "core/scoring/uitslagen/controle.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/records/opties.h"
#include "core/records/punten.h"

namespace kzo {

namespace {

constexpr int MaxPlaats = 100;  // places beyond this are not checked

}  // namespace

int GecontroleerdeWaarde(const TRijder& rd, int u) {
  if (u < 1 || u > MaxUitslagen) return UitGeen;
  if (rd.SavedUitslagen()) return Onbemerkt(rd.SaveUitslag[u - 1]);
  return rd.Uwaarde(u);
}

void ControleUitslagen(const TKlasse& k, const TClubInfo& club, int eerste, int laatste,
                       TMeldLijst& lijst) {
  if (eerste < 1 || laatste > k.NR_Uit() || laatste < eerste) return;
  const bool puntenOpslag = !SlaatPlaatsenOp(club);
  const bool puntenWeergave = puntenOpslag || ToontPunten(club);
  const std::string label = puntenWeergave ? "Uitslag waarde " : "Plaats ";
  const int minimum = Minimaal1Punt(club) ? 2 : 1;
  // A place as the user reads it: its points when results show as points.
  const auto getoond = [&](int plaats) {
    return puntenWeergave ? PlaatsNaarPunten(club, plaats) : plaats;
  };

  for (int c = eerste; c <= laatste; ++c) {
    const std::string kolom = "Kolom: " + std::to_string(c) + "\t";
    std::array<int, MaxPlaats + 1> cnt{};
    int n = 0;
    for (int r = 1; r < k.SG.RowCount(); ++r) {
      const TRijder* rd = k.Rijder(r);
      if (!rd) continue;
      int v = GecontroleerdeWaarde(*rd, c);
      // dnf, dns and DQ are stored below 1 and are no points to test.
      if (puntenOpslag && v >= 1) {
        const int p = PuntenNaarPlaats(club, v);
        if (PlaatsNaarPunten(club, p) == v) {
          v = p;
        } else {
          lijst.Toevoegen(kolom + "Ongeldige uitslag waarde " + std::to_string(v) + " !", c);
          v = 0;
        }
      }
      // Places that earn no more than the minimum share their points: not duplicates.
      if (puntenWeergave && PlaatsNaarPunten(club, v) < minimum) v = 0;
      if (v >= 1 && v <= MaxPlaats) {
        ++cnt[static_cast<std::size_t>(v)];
        ++n;
      }
    }

    int e = 0;  // the end of the last gap reported
    for (int p = 1; p <= std::min(n, MaxPlaats); ++p) {
      const int aantal = cnt[static_cast<std::size_t>(p)];
      if (aantal > 1) {
        const int kk = getoond(p);
        if (kk >= 1)
          lijst.Toevoegen(kolom + label + std::to_string(kk) + " komt " + std::to_string(aantal) +
                              " maal voor.",
                          c);
      } else if (aantal == 0 && e < p) {
        int volgende = p + 1;
        while (volgende < MaxPlaats && cnt[static_cast<std::size_t>(volgende)] == 0) ++volgende;
        e = volgende < MaxPlaats ? volgende - 1 : MaxPlaats;
        const bool reeks = volgende < MaxPlaats && e > p;
        const int kk = getoond(p);
        if (kk < 1) continue;
        // The gap's end comes first: a click reads the first number and seeks the place after.
        if (reeks)
          lijst.Toevoegen(kolom + label + std::to_string(getoond(e)) + " t/m " +
                              std::to_string(kk) + " komen niet voor.",
                          c);
        else
          lijst.Toevoegen(kolom + label + std::to_string(kk) + " komt niet voor.", c);
      }
    }
  }
}

}  // namespace kzo
