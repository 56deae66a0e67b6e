/*
 * Drives the print preview TPrnPreview against a PDF printer that writes into a temporary
 * directory. The layout DriePaginas draws three pages whose black bar length encodes the page
 * number, and PaginaNummer reads that number back from a rendered image. Before calling Open, each
 * test queues scripted handlers on TScriptGebruiker, one for each page the dialog shows, in order.
 * Open builds the dialog with a wrapper that counts the layout runs in runs_ and then calls run_,
 * so a test can replace run_ first. The tests cover paging, window placement, zoom, smoothing,
 * fit-to-window, scrolling, the clipboard, printing checked with poppler tools, failures and F1
 * help.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "omgeving.h"
#include "output/print/printobject.h"
#include "scriptgebruiker.h"
#include "ui/dialogs/afdruk/prnpreview.h"

namespace kzo {
namespace {

// Three pages, each with a black bar of 30 mm per page number and its number in text.
bool DriePaginas(TPrintObject& po) {
  po.SetFontInformation(QStringLiteral("DejaVu Sans"), 24, 1);
  for (int k = 1; k <= 3; ++k) {
    // A failed NewPage stops the layout with false, and the preview treats that as a stopped run.
    if (k > 1 && !po.NewPage()) return false;
    // The bar runs from 20 mm to 20+30k mm across, between 30 and 40 mm down. Page 1 gets a 30 mm
    // bar and page 3 a 90 mm bar.
    po.FillArea(po.MMtoPixelsHor(20), po.MMtoPixelsVer(30), po.MMtoPixelsHor(20 + 30 * k),
                po.MMtoPixelsVer(40), Qt::black);
    po.WriteLine(po.MMtoPixelsHor(10), po.MMtoPixelsVer(60), QStringLiteral("Pagina %1").arg(k));
  }
  return true;
}

// The page number an A4 page image carries, read from the length of its bar.
int PaginaNummer(const QImage& pagina) {
  // Reads the row 35 mm down an A4 page of 297 mm, which is the middle of the bar and above the
  // text at 60 mm.
  const int y = pagina.height() * 35 / 297;
  int eerste = -1, laatste = -1;
  for (int x = 0; x < pagina.width(); ++x) {
    // Pixels with a gray value below 128 count as bar; the first and last such pixel give its
    // extent.
    if (qGray(pagina.pixel(x, y)) >= 128) continue;
    if (eerste < 0) eerste = x;
    laatste = x;
  }
  if (eerste < 0) return 0;
  // Pixels are turned into millimetres by 210 mm / image width, then divided by 30 mm per page. On
  // a 210-px-wide image, a 60-px bar gives 60*210/210/30 = 2. With no dark pixel the result is 0.
  return static_cast<int>(std::lround((laatste - eerste + 1) * 210.0 / pagina.width() / 30));
}

// Waits up to 20 seconds for the program to finish and returns only its standard output, decoded
// as UTF-8.
QString Uitvoer(const QString& programma, const QStringList& argumenten) {
  QProcess p;
  p.start(programma, argumenten);
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF is checked with both tools, so the test is skipped unless both are on the path.
bool HeeftPoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

void Muis(QWidget* w, QEvent::Type soort, QPoint punt) {
  // A release carries no held buttons, while a press or a move carries the left button held. This
  // makes a move between them count as a drag.
  const Qt::MouseButtons knoppen =
      soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent e(soort, QPointF(punt), QPointF(w->mapToGlobal(punt)), Qt::LeftButton, knoppen,
                Qt::NoModifier);
  // The event is delivered synchronously, so the scroll bars can be checked right after the call.
  QCoreApplication::sendEvent(w, &e);
}

class PrnPreviewTest : public ::testing::Test {
 protected:
  // The next page shown: wat works the window as the user would.
  void Pagina(std::function<void(TPrnPreview&)> wat) {
    g_.Bij<TPrnPreview>([wat](TPrnPreview& d) {
      wat(d);
      // The dialog's result is returned, so whatever wat did (a click, a key or reject) decides
      // how the page ends.
      return d.result();
    });
  }
  // The next page shown in a window of this size, so the view has a known size.
  void ZichtbarePagina(QSize maat, std::function<void(TPrnPreview&)> wat) {
    Pagina([maat, wat](TPrnPreview& d) {
      // The window is shown and events are processed before wat runs, so the scroll area already
      // has the requested size when it is measured.
      d.resize(maat);
      d.show();
      QCoreApplication::processEvents();
      wat(d);
      d.hide();
    });
  }
  TPrnPreview::TUitkomst Open() {
    // The dialog lives on the stack for this call. The lambda reads run_ when it runs, so a test
    // may set run_ any time before Open.
    TPrnPreview d(*printer_, [this](TPrintObject& po) {
      ++runs_;
      return run_(po);
    });
    return d.Open(g_);
  }

  // Declaration order matters: pdf_ is built from map_, and printer_ from pdf_.
  QTemporaryDir map_;
  QString pdf_ = map_.filePath(QStringLiteral("lijst.pdf"));
  std::unique_ptr<QPrinter> printer_ = MaakPdfPrinter(pdf_);
  std::function<bool(TPrintObject&)> run_ = DriePaginas;
  int runs_ = 0;
  TScriptGebruiker g_;
};

TEST_F(PrnPreviewTest, PagesOneByOneWithNextRestartAndCancel) {
  struct Verwacht {
    int pagina;
    std::function<void(TPrnPreview&)> dan;
  };
  // Each step gives the page number expected when the dialog shows, then the user action that ends
  // that showing.
  const std::vector<Verwacht> stappen = {
      {1, [](TPrnPreview& d) { QTest::keyClick(&d, Qt::Key_PageDown); }},
      {2, [](TPrnPreview& d) { d.SBnext->click(); }},
      // Past the last page the run starts again at the first.
      {3, [](TPrnPreview& d) { QTest::mouseClick(d.Label1, Qt::LeftButton); }},
      {1, [](TPrnPreview& d) { QTest::keyClick(&d, Qt::Key_PageDown); }},
      {2, [](TPrnPreview& d) { QTest::keyClick(&d, Qt::Key_Home); }},
      {1, [](TPrnPreview& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  // One handler is queued for each showing before Open runs, and they are used in this order.
  for (const Verwacht& s : stappen)
    Pagina([s](TPrnPreview& d) {
      EXPECT_EQ(QStringLiteral("Afdrukvoorbeeld - lijst.pdf"), d.windowTitle());
      EXPECT_EQ(QStringLiteral("%1/3").arg(s.pagina), d.Label1->text());
      EXPECT_EQ(QStringLiteral("Pagina %1 van 3 pagina's").arg(s.pagina), d.Label1->toolTip());
      EXPECT_EQ(s.pagina, d.PgCount());
      EXPECT_EQ(s.pagina, PaginaNummer(d.Image1->Org));
      EXPECT_EQ(100, d.TrackPos());
      s.dan(d);
    });
  // Escape cancels the dialog, so no PDF is written and nothing is asked.
  EXPECT_EQ(TPrnPreview::TUitkomst::Geannuleerd, Open());
  EXPECT_EQ(6u, g_.getoond.size());
  EXPECT_EQ(3, runs_);  // the first pass, after the last page, after Home
  EXPECT_TRUE(g_.vragen.empty());
  EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PrnPreviewTest, OpensAtTheMainWindowsHeightAndStaysWhereTheUserMovedIt) {
  QWidget hoofd;
  hoofd.resize(700, 520);
  QDialog eigenaar(&hoofd);  // as the day classification's "&Printer"
  eigenaar.resize(300, 200);
  QPoint verplaatst;
  Pagina([&](TPrnPreview& d) {
    // The height follows the 520-pixel main window, not the 200-pixel owner dialog, but it never
    // goes above the screen's available height.
    EXPECT_EQ(std::min(520, d.screen()->availableGeometry().height()), d.height());
    d.show();
    QCoreApplication::processEvents();
    // The user drags the window: the window system moves it, not the program.
    d.windowHandle()->setPosition(d.windowHandle()->position() + QPoint(41, 17));
    QCoreApplication::processEvents();
    verplaatst = d.pos();
    d.SBnext->click();
  });
  Pagina([&](TPrnPreview& d) {
    d.show();
    QCoreApplication::processEvents();
    // The next page opens at the position the user moved the window to.
    EXPECT_EQ(verplaatst, d.pos());
    d.Annuleer->click();
  });
  TPrnPreview d(*printer_, DriePaginas, &eigenaar);
  EXPECT_EQ(TPrnPreview::TUitkomst::Geannuleerd, d.Open(g_));
}

TEST_F(PrnPreviewTest, ZoomStepsAndLimits) {
  struct Geval {
    int van, toets;
    Qt::KeyboardModifiers mods;
    int naar;
  } gevallen[] = {
      {100, Qt::Key_Plus, Qt::KeypadModifier, 110},
      {495, Qt::Key_Plus, Qt::KeypadModifier, 500},
      {500, Qt::Key_Plus, Qt::KeypadModifier, 500},
      {200, Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, 210},
      {100, Qt::Key_Minus, Qt::KeypadModifier, 90},
      {55, Qt::Key_Minus, Qt::KeypadModifier, 45},
      {50, Qt::Key_Minus, Qt::KeypadModifier, 50},
      {300, Qt::Key_1, Qt::NoModifier, 100},
      {300, Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier, 100},
      {100, Qt::Key_Plus, Qt::AltModifier, 100},  // not a key of the window
  };
  Pagina([&gevallen](TPrnPreview& d) {
    const QSize p = d.PaginaMaat();
    for (const Geval& c : gevallen) {
      d.Zoomen(c.van);
      QTest::keyClick(&d, static_cast<Qt::Key>(c.toets), c.mods);
      EXPECT_EQ(c.naar, d.TrackPos()) << c.van << " key " << c.toets;
      // The image is the page size times the zoom percentage, with integer division. For example,
      // at 110% a 600-pixel-wide page is 660 pixels wide.
      EXPECT_EQ(QSize(c.naar * p.width() / 100, c.naar * p.height() / 100), d.Image1->size())
          << c.van << " key " << c.toets;
    }
    // Zoomen itself keeps the value between 5 and 500.
    d.Zoomen(1);
    EXPECT_EQ(5, d.TrackPos());
    d.Zoomen(900);
    EXPECT_EQ(500, d.TrackPos());
    d.reject();
  });
  EXPECT_EQ(TPrnPreview::TUitkomst::Geannuleerd, Open());
}

TEST_F(PrnPreviewTest, BelowTwoHundredPercentSmoothedFromThenOnPlainPixels) {
  Pagina([](TPrnPreview& d) {
    const QImage& org = d.Image1->Org;
    // A step shows the plain enlargement at once and smooths when the timer ends.
    d.Zoomen(150);
    EXPECT_TRUE(d.EndZoom->isActive());
    EXPECT_TRUE(d.Image1->Glad.isNull());
    // The smoothed image appears only after the EndZoom timer has run, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.Image1->Glad.isNull(); }, 2000));
    const QImage glad = d.Image1->grab().toImage();
    EXPECT_EQ(org.scaled(d.Image1->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(glad.format()),
              glad);
    // The smoothed image differs from a plain enlargement, which shows that smoothing really took
    // place.
    EXPECT_NE(org.scaled(d.Image1->size()).convertToFormat(glad.format()), glad);

    d.Zoomen(300);
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.EndZoom->isActive(); }, 2000));
    EXPECT_TRUE(d.Image1->Glad.isNull());
    const QImage groot = d.Image1->grab().toImage();
    int verschil = 0;
    for (int y = 0; y < org.height(); y += 7)
      for (int x = 0; x < org.width(); x += 5)
        verschil += groot.pixel(3 * x + 1, 3 * y + 1) != org.pixel(x, y);
    EXPECT_EQ(0, verschil);
    d.reject();
  });
  EXPECT_EQ(TPrnPreview::TUitkomst::Geannuleerd, Open());
}

TEST_F(PrnPreviewTest, FitToWindowHoldsForTheNextPageOnly) {
  const QSize venster(420, 360);
  int gepast = 0;
  ZichtbarePagina(venster, [&gepast](TPrnPreview& d) {
    QTest::keyClick(&d, Qt::Key_0);
    const QSize view = d.ScrollBox1->maximumViewportSize();
    const QSize p = d.PaginaMaat();
    // The fit zoom is the smaller of the two ratios. For example, a view 400 wide on a page 800
    // wide gives 50, and it is used if the height ratio is not smaller.
    gepast = std::min(view.width() * 100 / p.width(), view.height() * 100 / p.height());
    EXPECT_EQ(gepast, d.TrackPos());
    EXPECT_TRUE(d.Clipped());
    // The whole page in view: nothing to scroll.
    EXPECT_EQ(0, d.ScrollBox1->horizontalScrollBar()->maximum());
    EXPECT_EQ(0, d.ScrollBox1->verticalScrollBar()->maximum());
    d.Zoomen(100);
    QTest::keyClick(&d, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
    // Ctrl+keypad 0 also fits the page to the window, starting from 100%.
    EXPECT_EQ(gepast, d.TrackPos());
    QTest::keyClick(&d, Qt::Key_PageDown);
  });
  ZichtbarePagina(venster, [&gepast](TPrnPreview& d) {
    EXPECT_TRUE(d.Clipped());
    EXPECT_EQ(gepast, d.TrackPos());
    QTest::keyClick(&d, Qt::Key_Plus, Qt::KeypadModifier);
    // A zoom step ends the fit mode. On the next page the zoom is back at 100, as the third page
    // checks.
    EXPECT_FALSE(d.Clipped());
    QTest::keyClick(&d, Qt::Key_PageDown);
  });
  ZichtbarePagina(venster, [](TPrnPreview& d) {
    EXPECT_FALSE(d.Clipped());
    EXPECT_EQ(100, d.TrackPos());
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  EXPECT_EQ(TPrnPreview::TUitkomst::Geannuleerd, Open());
}

TEST_F(PrnPreviewTest, ArrowKeysAndDraggingScroll) {
  ZichtbarePagina(QSize(420, 360), [](TPrnPreview& d) {
    QScrollBar* h = d.ScrollBox1->horizontalScrollBar();
    QScrollBar* v = d.ScrollBox1->verticalScrollBar();
    d.Zoomen(200);
    h->setValue(0);
    v->setValue(0);
    QTest::keyClick(&d, Qt::Key_Right);
    QTest::keyClick(&d, Qt::Key_Down);
    QTest::keyClick(&d, Qt::Key_Down);
    // Each arrow key scrolls 10 pixels.
    EXPECT_EQ(10, h->value());
    EXPECT_EQ(20, v->value());
    QTest::keyClick(&d, Qt::Key_Left);
    QTest::keyClick(&d, Qt::Key_Left);  // not beyond the end
    EXPECT_EQ(0, h->value());
    h->setValue(h->maximum());
    QTest::keyClick(&d, Qt::Key_Right);
    EXPECT_EQ(h->maximum(), h->value());

    // The page follows the pointer.
    h->setValue(100);
    v->setValue(100);
    // The press grabs the page. The drag to (280,270) moves the pointer by (-20,-30), and the view
    // scrolls by (+20,+30) to 120 and 130.
    Muis(d.Image1, QEvent::MouseButtonPress, QPoint(300, 300));
    EXPECT_EQ(Qt::ClosedHandCursor, d.Image1->cursor().shape());
    Muis(d.Image1, QEvent::MouseMove, QPoint(280, 270));
    Muis(d.Image1, QEvent::MouseButtonRelease, QPoint(280, 270));
    EXPECT_EQ(120, h->value());
    EXPECT_EQ(130, v->value());
    Muis(d.Image1, QEvent::MouseMove, QPoint(200, 200));  // released: no longer grabbed
    EXPECT_EQ(120, h->value());
    QTest::keyClick(&d, Qt::Key_PageDown);
  });
  // Wide enough for the page: only the vertical direction scrolls.
  ZichtbarePagina(QSize(1100, 360), [](TPrnPreview& d) {
    QScrollBar* h = d.ScrollBox1->horizontalScrollBar();
    QScrollBar* v = d.ScrollBox1->verticalScrollBar();
    d.Zoomen(100);
    ASSERT_EQ(0, h->maximum());
    ASSERT_GT(v->maximum(), 0);
    Muis(d.Image1, QEvent::MouseButtonPress, QPoint(300, 300));
    // Only the vertical bar can move. A drag of (-30,-40) gives h 0 and v 40.
    Muis(d.Image1, QEvent::MouseMove, QPoint(270, 260));
    Muis(d.Image1, QEvent::MouseButtonRelease, QPoint(270, 260));
    EXPECT_EQ(0, h->value());
    EXPECT_EQ(40, v->value());
    // A page that fits the view is not grabbed.
    d.Zoomen(20);
    Muis(d.Image1, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_NE(Qt::ClosedHandCursor, d.Image1->cursor().shape());
    Muis(d.Image1, QEvent::MouseButtonRelease, QPoint(10, 10));
    d.reject();
  });
  EXPECT_EQ(TPrnPreview::TUitkomst::Geannuleerd, Open());
  // Two pages were shown, one for each handler.
  EXPECT_EQ(2u, g_.getoond.size());
}

TEST_F(PrnPreviewTest, F11PutsThePageAtHundredPercentOnTheClipboard) {
  QGuiApplication::clipboard()->clear();
  QSize pagina;
  Pagina([&pagina](TPrnPreview& d) {
    d.Zoomen(300);
    // F11 copies Org, the page at 100%, even while the view is zoomed to 300%. The copy's size and
    // bar read back as page 1.
    QTest::keyClick(&d, Qt::Key_F11);
    pagina = d.Image1->Org.size();
    d.reject();
  });
  Open();
  const QImage kopie = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(kopie.isNull());
  EXPECT_EQ(pagina, kopie.size());
  EXPECT_EQ(1, PaginaNummer(kopie));
}

TEST_F(PrnPreviewTest, AfdrukkenPrintsTheWholeRunWithoutAsking) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) not installed";
  // Printing from page 2 runs the whole layout again, so runs_ is 2 and the PDF has all three
  // pages in order.
  Pagina([](TPrnPreview& d) { QTest::keyClick(&d, Qt::Key_PageDown); });
  Pagina([](TPrnPreview& d) { d.Afdrukken->click(); });
  EXPECT_EQ(TPrnPreview::TUitkomst::Afgedrukt, Open());
  EXPECT_TRUE(g_.vragen.empty());
  EXPECT_TRUE(g_.fouten.empty());
  EXPECT_EQ(2, runs_);
  const QString info = Uitvoer(QStringLiteral("pdfinfo"), {pdf_});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+3\b)"))))
      << info.toStdString();
  const QString tekst = Uitvoer(QStringLiteral("pdftotext"), {pdf_, QStringLiteral("-")});
  const qsizetype p1 = tekst.indexOf(QStringLiteral("Pagina 1"));
  const qsizetype p2 = tekst.indexOf(QStringLiteral("Pagina 2"));
  const qsizetype p3 = tekst.indexOf(QStringLiteral("Pagina 3"));
  EXPECT_TRUE(p1 >= 0 && p1 < p2 && p2 < p3) << tekst.toStdString();
}

TEST_F(PrnPreviewTest, PrinterThatCannotBeginIsReported) {
  // The PDF goes into a directory that does not exist, so the printer cannot begin. The result is
  // Mislukt, with one error that names the problem and the file.
  pdf_ = map_.filePath(QStringLiteral("bestaat-niet/lijst.pdf"));
  printer_ = MaakPdfPrinter(pdf_);
  Pagina([](TPrnPreview& d) { d.Afdrukken->click(); });
  EXPECT_EQ(TPrnPreview::TUitkomst::Mislukt, Open());
  ASSERT_EQ(1u, g_.fouten.size());
  EXPECT_TRUE(g_.fouten[0].contains(QStringLiteral("kan niet beginnen")))
      << g_.fouten[0].toStdString();
  EXPECT_TRUE(g_.fouten[0].contains(QStringLiteral("lijst.pdf")));
  EXPECT_TRUE(g_.vragen.empty());
  EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PrnPreviewTest, RunStoppedOnThePrinterLeavesNoFile) {
  // The layout stops while printing (as when its progress is cancelled): no file, no report.
  run_ = [this](TPrintObject& po) { return DriePaginas(po) && runs_ == 1; };
  Pagina([](TPrnPreview& d) { d.Afdrukken->click(); });
  EXPECT_EQ(TPrnPreview::TUitkomst::Geannuleerd, Open());
  EXPECT_TRUE(g_.fouten.empty());
  EXPECT_FALSE(QFile::exists(pdf_));
}

TEST(PrnPreviewHulp, F1AsksTheContextForTheWindowsHelp) {
  test::TOmgeving o;
  QTemporaryDir map;
  const auto printer = MaakPdfPrinter(map.filePath(QStringLiteral("lijst.pdf")));
  std::vector<int> hulp;
  QObject::connect(&o.ctx, &TContext::HulpGevraagd, [&hulp](int c) { hulp.push_back(c); });
  o.g.Bij<TPrnPreview>([](TPrnPreview& d) {
    d.show();
    // The window is made active first, so the F1 key press reaches it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(&d, Qt::Key_F1);
    d.reject();
    return d.result();
  });
  TPrnPreview d(*printer, DriePaginas);
  EXPECT_EQ(TPrnPreview::TUitkomst::Geannuleerd, d.Open(o.ctx));
  // F1 emits one help request, carrying the dialog's Help context.
  EXPECT_EQ(std::vector<int>{TPrnPreview::Help}, hulp);
}

}  // namespace
}  // namespace kzo
