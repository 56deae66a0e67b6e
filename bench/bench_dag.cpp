// The day window on the largest class (500 riders, a range of 10 heats) on the offscreen
// platform: from the day totals to the painted grid, and one row drag until repainted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <memory>

#include "core/records/opties.h"
#include "core/scoring/dagklassement.h"
#include "grootste.h"
#include "stil.h"
#include "ui/dialogs/dag/dagkl2.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {
namespace {

// Finishing places 1..40 with now and then a "dns", and a remark on every seventh heat.
TCompetitie& Grootste() {
  static const std::unique_ptr<TCompetitie> c = [] {
    auto comp = std::make_unique<TCompetitie>();
    comp->StandaardInstellingen(0);
    comp->Club.AlgOptie |= AlgPlaatsenOpslag;
    TGrootsteOpzet o;
    o.Uitslag = [](int k, int r, int u) {
      const int t = Toeval(k, r, u);
      return static_cast<std::int16_t>(t % 23 == 0 ? UitDns : t % 40 + 1);
    };
    o.Rijder = [](TCompetitie& cc, TRijder& rd, int r) {
      if (r % 7 == 0)
        cc.MynData.SetData(rd.Sleutel(), 5,
                           "3\x04"
                           "0\x04"
                           "gevallen");
    };
    VulGrootste(*comp, o);
    comp->ActieveTab = 0;
    return comp;
  }();
  return *c;
}

// Paints the visible part of the day grid, as a repaint of the window would.
void Teken(TDagKL2& d) {
  const QPixmap beeld = d.StringGrid1->viewport()->grab();
  benchmark::DoNotOptimize(beeld.cacheKey());
}

void BM_DagVensterOpenen(benchmark::State& state) {
  TCompetitie& comp = Grootste();
  TStil g;
  TDagUitKeuze keuze;
  for (auto _ : state) {
    QElapsedTimer klok;
    klok.start();
    TDagKlassement dag(comp, 1, 10, true);
    TDagKL2 d(comp, dag, g, keuze, QString(), ',');
    d.Laden();
    d.show();
    Teken(d);
    state.SetIterationTime(static_cast<double>(klok.nsecsElapsed()) * 1e-9);
    d.hide();
  }
}
BENCHMARK(BM_DagVensterOpenen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DagRijSlepen(benchmark::State& state) {
  TCompetitie& comp = Grootste();
  TStil g;
  TDagUitKeuze keuze;
  TDagKlassement dag(comp, 1, 10, true);
  TDagKL2 d(comp, dag, g, keuze, QString(), ',');
  d.Laden();
  d.show();
  Teken(d);
  int n = 0;
  for (auto _ : state) {
    QElapsedTimer klok;
    klok.start();
    // As the grid reports a drag: the top row down to row 20 and back.
    if (n++ % 2 == 0)
      d.RijVerplaatst(1, 20);
    else
      d.RijVerplaatst(20, 1);
    Teken(d);
    state.SetIterationTime(static_cast<double>(klok.nsecsElapsed()) * 1e-9);
  }
  d.hide();
}
BENCHMARK(BM_DagRijSlepen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace kzo
