// The print preview on the offscreen platform, with pages as dense as a class list: from
// opening the preview to its first page painted, and one zoom step until repainted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPrinter>
#include <QScrollArea>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "output/print/printobject.h"
#include "stil.h"
#include "ui/dialogs/afdruk/prnpreview.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {
namespace {

// Pages of a wide class list: position, start number, name, club, ten results,
// net and gross, every other row shaded, lines between rows and columns.
bool DichteLijst(TPrintObject& po, int paginas, int punten) {
  po.SetFontInformation(QStringLiteral("DejaVu Sans"), punten, 0);
  po.SetMargins(15, 15, 15, 15);
  static constexpr int breedteMM[] = {8, 12, 45, 25, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 10, 10};
  const int links = po.LeftMargin();
  int x = 0;
  std::vector<int> kolom;
  for (int b : breedteMM) {
    kolom.push_back(x);
    x += po.MMtoPixelsHor(b);
  }
  const int rechts = links + x;
  const int regel = po.GetLineHeightPixels() + 2 * po.MMtoPixelsVer(0.5);
  const int bodem = po.TotalPageHeightPixels() - po.BottomMargin();
  int rij = 0;
  for (int p = 1; p <= paginas; ++p) {
    if (p > 1 && !po.NewPage()) return false;
    const int boven = po.TopMargin();
    int y = boven;
    for (; y + regel <= bodem; y += regel) {
      ++rij;
      if (rij % 2 == 0) po.FillArea(links, y, rechts, y + regel, QColor(225, 235, 245));
      const int t = y + po.MMtoPixelsVer(0.5);
      po.WriteLine(kolom[0], t, QString::number(rij));
      po.WriteLine(kolom[1], t, QString::number(100 + rij % 400));
      po.WriteLine(kolom[2], t, QStringLiteral("Janssen, Pieter %1").arg(rij % 97));
      po.WriteLine(kolom[3], t, QStringLiteral("MC Zandhazen"));
      for (int u = 0; u < 10; ++u) po.WriteLine(kolom[4 + u], t, QString::number((rij + u) % 26));
      po.WriteLine(kolom[14], t, QString::number(250 - rij % 200));
      po.WriteLine(kolom[15], t, QString::number(260 - rij % 200));
      po.DrawLine(links, y + regel, rechts, y + regel, 2);
    }
    for (int k : kolom) po.DrawLine(links + k, boven, links + k, y, 2);
    po.DrawLine(rechts, boven, rechts, y, 2);
  }
  return true;
}

std::unique_ptr<QPrinter> Printer() {
  // A preview begins no job: the file is never written.
  return MaakPdfPrinter(QDir::temp().filePath(QStringLiteral("kzo-bench-voorbeeld.pdf")));
}

void Teken(TPrnPreview& d) {
  const QPixmap beeld = d.ScrollBox1->viewport()->grab();
  benchmark::DoNotOptimize(beeld.cacheKey());
}

void BM_VoorbeeldEerstePagina(benchmark::State& state) {
  const auto printer = Printer();
  const int punten = static_cast<int>(state.range(0));
  TStil g;
  for (auto _ : state) {
    QElapsedTimer klok;
    klok.start();
    g.toon = [&](QDialog& d) {
      d.show();
      Teken(dynamic_cast<TPrnPreview&>(d));
      state.SetIterationTime(static_cast<double>(klok.nsecsElapsed()) * 1e-9);
      d.hide();
      return static_cast<int>(QDialog::Rejected);
    };
    TPrnPreview d(*printer, [punten](TPrintObject& po) { return DichteLijst(po, 20, punten); });
    d.Open(g);
  }
}
// 9 points as a list is usually printed, 6 points as the automatic size makes a wide list.
BENCHMARK(BM_VoorbeeldEerstePagina)
    ->Arg(9)
    ->Arg(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// One "+"/"-" step at the given zoom until the view is repainted; with smooth, also the
// smoothed rendering that follows it once the timer ends.
void ZoomStap(benchmark::State& state, bool glad) {
  const auto printer = Printer();
  const int begin = static_cast<int>(state.range(0));
  TStil g;
  g.toon = [&](QDialog& dialoog) {
    auto& d = dynamic_cast<TPrnPreview&>(dialoog);
    d.resize(900, 1000);
    d.show();
    QCoreApplication::processEvents();
    d.Zoomen(begin);
    d.Renderen();
    Teken(d);
    int n = 0;
    for (auto _ : state) {
      QElapsedTimer klok;
      klok.start();
      d.Toets(n++ % 2 == 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier);
      if (glad) d.Renderen();
      Teken(d);
      state.SetIterationTime(static_cast<double>(klok.nsecsElapsed()) * 1e-9);
    }
    d.EndZoom->stop();
    d.hide();
    return static_cast<int>(QDialog::Rejected);
  };
  TPrnPreview d(*printer, [](TPrintObject& po) { return DichteLijst(po, 1, 9); });
  d.Open(g);
}

void BM_ZoomStap(benchmark::State& state) { ZoomStap(state, false); }
void BM_ZoomStapGlad(benchmark::State& state) { ZoomStap(state, true); }
BENCHMARK(BM_ZoomStap)
    ->Arg(110)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(BM_ZoomStapGlad)
    ->Arg(110)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

}  // namespace
}  // namespace kzo
