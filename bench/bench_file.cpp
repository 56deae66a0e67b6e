// Saving and opening the largest competition (20 classes x 500 riders x 99 results, with
// keyed text), in memory: serializing and parsing, without the disk; and a step of the
// undo history on it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/file/bestand.h"
#include "core/file/ongedaan.h"
#include "grootste.h"

namespace kzo {
namespace {

TCompetitie Grootste() {
  TCompetitie c;
  c.StandaardInstellingen(0);
  TGrootsteOpzet o;
  o.Uitslag = [](int, int r, int u) { return static_cast<std::int16_t>((r + u) % 40 + 1); };
  o.ReeksLengte = 2;
  // A DQ, dnf or dns record for every tenth result.
  o.Rijder = [](TCompetitie& comp, TRijder& rd, int r) {
    for (int u = 1; u <= MaxUitslagen; u += 10)
      comp.MynData.SetData(rd.Sleutel(), u,
                           std::to_string(r) +
                               "\x04"
                               "1\x04"
                               "Valse start");
  };
  VulGrootste(c, o);
  return c;
}

const TVasteKlok kKlok({2024, 9, 22, 21, 15, 0});

void BM_Bewaren(benchmark::State& state) {
  TCompetitie c = Grootste();
  std::size_t grootte = 0;
  for (auto _ : state) {
    auto bytes = BestandBytes(c, c.Club.Lettertype, kKlok);
    grootte = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * grootte));
  state.counters["bytes"] = static_cast<double>(grootte);
}
BENCHMARK(BM_Bewaren)->Unit(benchmark::kMillisecond);

void BM_Laden(benchmark::State& state) {
  TCompetitie c = Grootste();
  const auto bytes = BestandBytes(c, c.Club.Lettertype, kKlok);
  for (auto _ : state) {
    TCompetitie terug;
    TLaadUitslag u = BestandLaden(terug, bytes);
    if (!u.ok) state.SkipWithError("file does not read back");
    benchmark::DoNotOptimize(terug.Tabs.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);

// One step of the undo history: the snapshot after a cell edit, compared and kept as a
// difference. The counters say what a hundred such steps hold.
void BM_OngedaanNoteer(benchmark::State& state) {
  TCompetitie c = Grootste();
  TOngedaan o;
  o.Begin(c, {});
  TRijder& rd = *c.Tabs[10]->Rijder(250);
  std::int16_t v = 1;
  for (auto _ : state) {
    rd.Uitslag(50) = v = static_cast<std::int16_t>(v % 40 + 1);
    benchmark::DoNotOptimize(o.Noteer(c, {}));
  }
  state.counters["stappen"] = static_cast<double>(o.AantalOngedaan());
  state.counters["geheugen"] = static_cast<double>(o.Geheugen());
  state.counters["bytes"] = static_cast<double>(o.Huidig().size());
}
BENCHMARK(BM_OngedaanNoteer)->Unit(benchmark::kMillisecond);

// Undo and redo of that step: the competition read back from the snapshot.
void BM_OngedaanTerug(benchmark::State& state) {
  TCompetitie c = Grootste();
  TOngedaan o;
  o.Begin(c, {});
  c.Tabs[10]->Rijder(250)->Uitslag(50) = 7;
  o.Noteer(c, {});
  bool terug = true;
  for (auto _ : state) {
    if (!(terug ? o.Ongedaan(c) : o.Opnieuw(c))) state.SkipWithError("no step");
    terug = !terug;
  }
}
BENCHMARK(BM_OngedaanTerug)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kzo

BENCHMARK_MAIN();
