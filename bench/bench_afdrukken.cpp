// Printing the largest competition (20 classes x 500 riders x 99 results, standings
// computed) to PDF through the run the print dialog and kzo-tool share (one layout for
// the count and the pages), and counting its pages alone. Target: at most 2.5 s of
// processor time for the PDF of all classes.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/scoring/eindstand.h"
#include "core/scoring/meldlijst.h"
#include "grootste.h"
#include "output/print/afdrukrun.h"

namespace kzo {
namespace {

TCompetitie GrootsteCompetitie() {
  TCompetitie comp;
  comp.StandaardInstellingen(0);
  comp.Club.Clubnaam.Set("MC De Grootste");
  comp.Club.AlgOptie = 0;
  comp.Club.DisplayInfo = 0x90;
  TGrootsteOpzet o;
  o.Uitslag = [](int k, int r, int u) {
    return static_cast<std::int16_t>(Toeval(k, r, u) % 56 - 5);
  };
  VulGrootste(comp, o);
  TRekenStaat staat;
  TMeldLijst lijst;
  BerekenEindstanden(comp, staat, TEindKeuze{}, 0, '.', &lijst);
  // As a club prints it: lines, colours, result information, the automatic font size.
  comp.Instellingen.OptieA |= PrAInformatie | PrAKleuren | PrAPaginaNummers;
  return comp;
}

TLijstKeuze Alle(const TCompetitie& comp) {
  TLijstKeuze k = LijstKeuzeBijOpenen(comp);
  k.Klassen.clear();
  for (int t = 0; t < static_cast<int>(comp.Tabs.size()); ++t) k.Klassen.push_back(t);
  k.Rijders = TLijstKeuze::TRijders::Alle;
  return k;
}

void BM_AfdrukkenPdf(benchmark::State& state) {
  TCompetitie comp = GrootsteCompetitie();
  // 0: the settings above; 1: without the colours and the result information.
  if (state.range(0) == 1) comp.Instellingen.OptieA &= ~(PrAInformatie | PrAKleuren);
  const TLijstKeuze keuze = Alle(comp);
  QTemporaryDir map;
  int paginas = 0;
  for (auto _ : state) {
    auto pdf = MaakPdfPrinter(map.filePath(QStringLiteral("grootste.pdf")));
    TInstellingen inst = comp.Instellingen;
    const TAfdrukUitkomst u = AfdrukRun(*pdf, comp, inst, keuze);
    if (!u.Klaar()) state.SkipWithError("the run failed");
    paginas = u.Paginas;
  }
  state.counters["paginas"] = paginas;
}
BENCHMARK(BM_AfdrukkenPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PaginasTellen(benchmark::State& state) {
  TCompetitie comp = GrootsteCompetitie();
  const TLijstKeuze keuze = Alle(comp);
  auto printer = MaakPdfPrinter(QString());
  int paginas = 0;
  for (auto _ : state) {
    TInstellingen inst = comp.Instellingen;
    TPrintObject po;
    po.StartTellen(*printer);
    paginas = PrintLijsten(po, comp, inst, keuze).Paginas;
    po.Abort();
  }
  state.counters["paginas"] = paginas;
}
BENCHMARK(BM_PaginasTellen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kzo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
