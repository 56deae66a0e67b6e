#include "core/scoring/uitslagen/controle.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/records/opties.h"
#include "core/records/punten.h"

namespace kzo {

namespace {

constexpr int MaxPlaats = 100;  // places beyond this are not checked

// Did not start and "x" are no ride; a DQ or dnf is.
bool Reed(int v) { return v >= 0 || v == UitDnf || v == UitDQ; }

// The series of two or more results that holds result c: first and last, or none.
std::optional<std::pair<int, int>> Reeks(const TKlasse& k, int c) {
  for (int kol = 1; kol < k.SG.ColCount(); ++kol) {
    const TColData* cd = k.SG.Kolom(kol);
    if (!cd || cd->mode != VeldUitslag || !cd->info) continue;
    const int van = std::max(cd->info->Uitsl[0], 1), tot = std::min(cd->info->Uitsl[1], k.NR_Uit());
    if (van <= c && c <= tot && tot > van) return std::pair(van, tot);
  }
  return std::nullopt;
}

// Riders without result c who rode another heat of its series: left out by mistake?
void Ontbrekend(const TKlasse& k, int c, const std::string& kolom, TMeldLijst& lijst) {
  const auto reeks = Reeks(k, c);
  if (!reeks) return;
  for (int r = 1; r < k.SG.RowCount(); ++r) {
    const TRijder* rd = k.Rijder(r);
    if (!rd || GecontroleerdeWaarde(*rd, c) != UitGeen) continue;
    for (int u = reeks->first; u <= reeks->second; ++u)
      if (u != c && Reed(GecontroleerdeWaarde(*rd, u))) {
        const std::string nr = rd->Rijder.RijNr.Get();
        lijst.Toevoegen(kolom + "Rijder " + (nr.empty() ? "" : nr + " ") + rd->Rijder.Naam.Get() +
                            " ontbreekt (reed uitslag " + std::to_string(u) + ").",
                        c);
        break;
      }
  }
}

// Result c holds the same values as result u for every rider: one order entered twice.
bool Gelijk(const TKlasse& k, int c, int u) {
  bool iets = false;
  for (int r = 1; r < k.SG.RowCount(); ++r)
    if (const TRijder* rd = k.Rijder(r)) {
      const int v = GecontroleerdeWaarde(*rd, c);
      if (v != GecontroleerdeWaarde(*rd, u)) return false;
      iets = iets || v != UitGeen;
    }
  return iets;
}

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

    Ontbrekend(k, c, kolom, lijst);
    // Each pair once: against an earlier result, or a later one the range leaves out.
    for (int u = 1; u <= k.NR_Uit(); ++u)
      if (u != c && (u < c || u < eerste || u > laatste) && Gelijk(k, c, u)) {
        lijst.Toevoegen(kolom + "Gelijk aan uitslag " + std::to_string(u) + ".", c);
        break;
      }
  }
}

}  // namespace kzo
