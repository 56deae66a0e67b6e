// A timing file of the largest class: 500 riders read from CSV, checked against a class of
// 500 riders with 99 results and entered over a result, as kzo-tool results --from does.
// Target: under 50 ms for the whole import.

#include <benchmark/benchmark.h>

#include <string>

#include "core/scoring/uitslagen/import/import.h"
#include "core/scoring/uitslagen/volgordecontrole.h"
#include "grootste.h"

namespace kzo {
namespace {

// Semicolons, a header, a shuffled order with places, every 25th a DNF, two classes.
std::string Csv() {
  std::string s = "Pos;Nr;Naam;Klasse;Status\r\n";
  for (int i = 0; i < MaxRijders; ++i) {
    const int nr = (i * 211) % MaxRijders + 1;  // 211 and 500 share no factor
    const bool dnf = i % 25 == 24;
    s += (dnf ? std::string() : std::to_string(i + 1)) + ";" + std::to_string(nr) + ";Achternaam " +
         std::to_string(nr) + ", Voornaam;Klasse 1;" + (dnf ? "DNF" : "") + "\r\n";
    s += std::to_string(i + 1) + ";" + std::to_string(nr) + ";Ander;Klasse 2;\r\n";
  }
  return s;
}

void BM_ImportCsv(benchmark::State& state) {
  TCompetitie c;
  c.StandaardInstellingen(0);
  c.Club.AlgOptie |= AlgPlaatsenOpslag;
  TGrootsteOpzet o;
  o.Uitslag = [](int, int r, int u) { return static_cast<std::int16_t>((r + u) % 500 + 1); };
  VulGrootste(c, o);
  TKlasse& k = *c.Tabs[0];
  const std::string bytes = Csv();
  for (auto _ : state) {
    std::string fout;
    TVolgordeInvoer in{ImportRegels(ImporteerCsv(bytes), k.Naam(), fout), {1, true}, {}};
    const TVolgordeControle check = ControleerVolgorde(c, k, in);
    const TSnelUitkomst u = VoerVolgordeIn(c, k, in);
    if (check.Melding || u.Melding || u.Uitslag != 1) state.SkipWithError("import refused");
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kzo

BENCHMARK_MAIN();
