// Publishing the largest competition as a site: 20 classes of 500 riders with 99 results,
// a race day of three results per series. Target: the whole site under 2 s; the positions
// after each race day are also measured on their own.

#include <benchmark/benchmark.h>

#include "core/scoring/eindstand.h"
#include "core/scoring/verloop.h"
#include "grootste.h"
#include "output/publiceer/publiceer.h"

namespace kzo {
namespace {

TCompetitie GrootsteCompetitie() {
  TCompetitie comp;
  comp.StandaardInstellingen(0);
  comp.Club.Clubnaam.Set("MC De Grootste");
  comp.Club.AlgOptie = 0x20;  // places, names swapped
  comp.Club.RekOptie = RekSchrappen;
  comp.Club.Schrap = 3;
  TGrootsteOpzet o;
  // Places 1..60 and now and then a special value.
  o.Uitslag = [](int k, int r, int u) {
    const int t = Toeval(k, r, u);
    return static_cast<std::int16_t>(t % 20 == 0 ? -(t % 5) - 1 : t % 60 + 1);
  };
  VulGrootste(comp, o);
  return comp;
}

void Publiceren(benchmark::State& state) {
  TCompetitie comp = GrootsteCompetitie();
  std::size_t bytes = 0, bestanden = 0;
  for (auto _ : state) {
    const std::vector<TSiteBestand> site = Publiceer(comp, TPubliceerKeuze{}, ',');
    bytes = 0;
    for (const TSiteBestand& b : site) bytes += b.Inhoud.size();
    bestanden = site.size();
    benchmark::DoNotOptimize(site.data());
  }
  state.counters["bestanden"] = static_cast<double>(bestanden);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Publiceren)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The positions after each of the 33 race days of every class, and the final standing.
void PositiesNaElkeDag(benchmark::State& state) {
  TCompetitie comp = GrootsteCompetitie();
  TRekenStaat staat;
  const TRekenContext ctx{comp.Club, staat.Tellend, staat.EindOptie, ',', &comp.MynData, nullptr};
  for (auto _ : state) {
    for (int t = 0; t < static_cast<int>(comp.Tabs.size()); ++t) {
      TKlasse& k = *comp.Tabs[static_cast<std::size_t>(t)];
      const TVerloop v = BerekenVerloop(k, t, ctx, TEindKeuze{}, NettoAantal(&k, comp.Club));
      benchmark::DoNotOptimize(v.Posities.size());
    }
  }
}
BENCHMARK(PositiesNaElkeDag)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace kzo

BENCHMARK_MAIN();
