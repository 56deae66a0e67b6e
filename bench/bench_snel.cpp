// The quick results entry on the largest class: a finishing order of 500 start numbers
// into a class of 500 riders with 98 results, as the core function and as
// "kzo-tool results" run as a whole process (load, enter, safe save).

#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/file/bestand.h"
#include "core/scoring/uitslagen/sneluit.h"
#include "core/scoring/uitslagen/wisuitslagen.h"
#include "grootste.h"

namespace kzo {
namespace {

namespace fs = std::filesystem;

// Places stored; every class at 98 results with a DQ record for every tenth one.
TCompetitie Grootste() {
  TCompetitie c;
  c.StandaardInstellingen(0);
  c.Club.AlgOptie |= AlgPlaatsenOpslag;
  TGrootsteOpzet o;
  o.Uitslag = [](int, int r, int u) { return static_cast<std::int16_t>((r + u) % 500 + 1); };
  o.Rijder = [](TCompetitie& comp, TRijder& rd, int r) {
    for (int u = 1; u <= MaxUitslagen; u += 10)
      comp.MynData.SetData(rd.Sleutel(), u,
                           std::to_string(r) +
                               "\x04"
                               "1\x04");
  };
  VulGrootste(c, o);
  for (int k = 0; k < MaxKlassen; ++k) WisUitslagen(c, k, MaxUitslagen, MaxUitslagen, false, true);
  return c;
}

// 500 start numbers in a shuffled order with name and place, every 25th a dnf, as a
// timing program would give them.
std::vector<std::string> Volgorde() {
  std::vector<std::string> v;
  for (int i = 0; i < MaxRijders; ++i) {
    const int nr = (i * 211) % MaxRijders + 1;  // 211 and 500 share no factor
    std::string regel = std::to_string(nr);
    if (i % 25 == 24) regel += "dnf";
    v.push_back(regel + "\tAchternaam " + std::to_string(nr) + ", Voornaam\tWoonplaats");
  }
  return v;
}

void BM_SnelUitslagen(benchmark::State& state) {
  TCompetitie c = Grootste();
  TKlasse& k = *c.Tabs[0];
  const std::vector<std::string> volgorde = Volgorde();
  for (auto _ : state) {
    std::vector<std::string> regels = volgorde;
    const TSnelUitkomst u = SnelUitslagen(c, k, regels, {});
    if (u.Melding != 0 || u.Uitslag != MaxUitslagen) state.SkipWithError("order refused");
    state.PauseTiming();
    WisUitslagen(c, 0, MaxUitslagen, MaxUitslagen, false, true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SnelUitslagen)->Unit(benchmark::kMillisecond);

// "Haal uitslag" on the entered column: the sort on finishing places and the lines.
void BM_HaalUitslag(benchmark::State& state) {
  TCompetitie c = Grootste();
  TKlasse& k = *c.Tabs[0];
  std::vector<std::string> regels = Volgorde();
  SnelUitslagen(c, k, regels, {});
  for (auto _ : state) {
    auto terug = HaalUitslag(c, k, MaxUitslagen);
    benchmark::DoNotOptimize(terug.data());
  }
}
BENCHMARK(BM_HaalUitslag)->Unit(benchmark::kMillisecond);

void BM_KzoToolResults(benchmark::State& state) {
  const fs::path map = fs::temp_directory_path() / "bench_snel";
  fs::remove_all(map);
  fs::create_directories(map);
  TCompetitie c = Grootste();
  const auto bytes = BestandBytes(c, c.Club.Lettertype, TVasteKlok({2024, 9, 22, 21, 15, 0}));
  std::ofstream(map / "bron.kzo", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  {
    std::ofstream o(map / "volgorde.txt", std::ios::binary);
    for (const std::string& r : Volgorde()) o << r << "\r\n";
  }
  const std::string cmd = "\"" KZO_TOOL "\" results \"" + (map / "werk.kzo").string() +
                          "\" --class 1 \"" + (map / "volgorde.txt").string() + "\"";
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(map / "bron.kzo", map / "werk.kzo", fs::copy_options::overwrite_existing);
    state.ResumeTiming();
    const int s = std::system(cmd.c_str());
    if (!WIFEXITED(s) || WEXITSTATUS(s) != 0) state.SkipWithError("kzo-tool results failed");
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  fs::remove_all(map);
}
BENCHMARK(BM_KzoToolResults)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kzo

BENCHMARK_MAIN();
