/*
 * Tests TPrintObject against a PDF QPrinter that writes into a temporary folder. The tests cover
 * page measures in 600-dpi printer pixels, margins held at the printer's unprintable border,
 * colour conversion, and where text lands, read back from the PDF. They also cover counting pages
 * without output, pages recorded before the job starts, aborted jobs and preview images. Every
 * test starts its TPrintObject with StartTellen, Start, StartOpname or StartVoorbeeld before it
 * reads measures or draws. Tests that read the PDF are skipped when poppler-utils are not
 * installed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "core/records/instellingen.h"
#include "output/print/printobject.h"
#include "pdflezen.h"

namespace kzo {
namespace {

using test::kPuntPerMM;
using test::TWoord;
using test::Uitvoer;
using test::Woorden;
using test::Zoek;

class PrintObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed temporary folder stops the test here, before any printer is built on a path that
    // does not exist.
    ASSERT_TRUE(map_.isValid());
    pdf_ = map_.filePath("lijst.pdf");
    // Every test gets a new printer aimed at the same file name; QTemporaryDir deletes the folder
    // and the PDF when the fixture is destroyed.
    printer_ = MaakPdfPrinter(pdf_);
  }
  bool HeeftPoppler() const { return test::HeeftPoppler(); }

  QTemporaryDir map_;
  QString pdf_;
  std::unique_ptr<QPrinter> printer_;
  // This object is not started; each test picks the start mode it checks.
  TPrintObject po_;
};

TEST_F(PrintObjectTest, PdfPrinterIsA4At600DpiWithoutBorder) {
  po_.StartTellen(*printer_);
  EXPECT_EQ(po_.PixelsPerInchHorizontal(), 600);
  EXPECT_EQ(po_.PixelsPerInchVertical(), 600);
  EXPECT_EQ(po_.PixelsPrinter(), 600);
  // A4 is 210 mm wide, so 210 / 25.4 * 600 gives about 4960.6 pixels; the tolerance of 1 allows
  // for rounding to whole pixels.
  EXPECT_NEAR(po_.TotalPageWidthPixels(), 210 / 25.4 * 600, 1);
  EXPECT_NEAR(po_.TotalPageHeightPixels(), 297 / 25.4 * 600, 1);
  // The PDF's default 10 mm page margins are no unprintable border.
  EXPECT_EQ(po_.GutterLeft() + po_.GutterRight() + po_.GutterTop() + po_.GutterBottom(), 0);
  int h = 0, b = 0;
  // The sizes come back in millimetres through the references, height first, then width.
  po_.PageSize(h, b);
  EXPECT_EQ(h, 297);
  EXPECT_EQ(b, 210);
  // 25.4 mm is exactly one inch, so the result is 600 pixels at 600 dpi.
  EXPECT_EQ(po_.MMtoPixelsHor(25.4), 600);
  // 10 / 25.4 * 600 is 236.2, so the conversion returns a whole number of pixels.
  EXPECT_EQ(po_.MMtoPixelsVer(10), 236);
  EXPECT_EQ(po_.MMtoPixelsHor(0), 0);

  printer_->setPageOrientation(QPageLayout::Landscape);
  // The measures are read again when counting restarts, so the turned page swaps width and height.
  po_.StartTellen(*printer_);
  EXPECT_NEAR(po_.TotalPageWidthPixels(), 297 / 25.4 * 600, 1);
  EXPECT_NEAR(po_.TotalPageHeightPixels(), 210 / 25.4 * 600, 1);
}

TEST_F(PrintObjectTest, MarginsFallBackToTheBorder) {
  po_.StartTellen(*printer_);
  // The order is top, bottom, left, right in millimetres, as the four checks below show.
  po_.SetMargins(10, 20, 30, 40);
  EXPECT_EQ(po_.TopMargin(), po_.MMtoPixelsVer(10));
  EXPECT_EQ(po_.BottomMargin(), po_.MMtoPixelsVer(20));
  EXPECT_EQ(po_.LeftMargin(), po_.MMtoPixelsHor(30));
  EXPECT_EQ(po_.RightMargin(), po_.MMtoPixelsHor(40));
  // Left and right together as wide as the sheet: both become the border, top and bottom stay.
  po_.SetMargins(10, 20, 105, 106);
  EXPECT_EQ(po_.LeftMargin(), po_.GutterLeft());
  EXPECT_EQ(po_.RightMargin(), po_.GutterRight());
  EXPECT_EQ(po_.TopMargin(), po_.MMtoPixelsVer(10));
  // 200 + 100 mm is more than the 297 mm height, so top and bottom both fall back to the border.
  // Left stays at 30 mm, and a right margin of 0 also becomes the border.
  po_.SetMargins(200, 100, 30, 0);
  EXPECT_EQ(po_.TopMargin(), po_.GutterTop());
  EXPECT_EQ(po_.BottomMargin(), po_.GutterBottom());
  EXPECT_EQ(po_.LeftMargin(), po_.MMtoPixelsHor(30));
  EXPECT_EQ(po_.RightMargin(), po_.GutterRight());
}

// A printer with an unprintable border: margins never go inside it, text never left of it.
TEST_F(PrintObjectTest, BorderOfThePrinterBoundsMarginsAndText) {
  // QMarginsF takes left, top, right, bottom, so the border is 4, 6, 5 and 7 mm.
  printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter, QMarginsF(4, 6, 5, 7)));
  printer_->setFullPage(true);
  po_.StartTellen(*printer_);
  EXPECT_EQ(po_.GutterLeft(), 94);  // 4 mm at 600 dpi
  // 6 mm is 141.7 pixels and comes out as 142, so the border is rounded to the nearest pixel; 5 mm
  // (118.1) and 7 mm (165.4) follow the same rule.
  EXPECT_EQ(po_.GutterTop(), 142);
  EXPECT_EQ(po_.GutterRight(), 118);
  EXPECT_EQ(po_.GutterBottom(), 165);
  // The usable width is the sheet minus both side borders.
  EXPECT_EQ(po_.PageWidth(), po_.TotalPageWidthPixels() - 94 - 118);
  po_.SetMargins(0, 0, 0, 0);
  EXPECT_EQ(po_.TopMargin(), po_.GutterTop());
  EXPECT_EQ(po_.BottomMargin(), po_.GutterBottom());
  EXPECT_EQ(po_.LeftMargin(), po_.GutterLeft());
  EXPECT_EQ(po_.RightMargin(), po_.GutterRight());
  po_.SetMargins(2, 2, 2, 2);  // inside the border
  EXPECT_EQ(po_.LeftMargin(), po_.GutterLeft());
  EXPECT_EQ(po_.BottomMargin(), po_.GutterBottom());
  po_.WriteLine(0, 3, "x");  // above the border: on its edge
  EXPECT_EQ(po_.GetYPosition(), po_.GutterTop());
  po_.WriteLine(0, 100000, "x");  // below the sheet: on the bottom border
  EXPECT_EQ(po_.GetYPosition(), po_.TotalPageHeightPixels() - po_.GutterBottom());
}

TEST(AfdrukKleur, StoredAndSystemColours) {
  // The lowest byte is red, the next is green and the third is blue.
  EXPECT_EQ(AfdrukKleur(0x000000FF), QColor(255, 0, 0));
  EXPECT_EQ(AfdrukKleur(0x00FF0000), QColor(0, 0, 255));
  // 0x123456 splits into red 0x56, green 0x34 and blue 0x12.
  EXPECT_EQ(AfdrukKleur(0x00123456), QColor(0x56, 0x34, 0x12));
  // System colours from the fixed table, not the screen's palette.
  EXPECT_EQ(AfdrukKleur(clWindow), QColor(255, 255, 255));
  EXPECT_EQ(AfdrukKleur(SysteemKleur(13)), QColor(0x00, 0x78, 0xD7));
  EXPECT_EQ(AfdrukKleur(SysteemKleur(99)), QColor(0, 0, 0));
}

TEST_F(PrintObjectTest, TextLandsAtItsMillimetresAndPagesBreak) {
  // The positions are checked by reading the finished PDF with these tools.
  if (!HeeftPoppler()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) not installed";
  // Unlike StartTellen, Start opens the real job that writes the file.
  ASSERT_TRUE(po_.Start(*printer_));
  po_.SetFontInformation("DejaVu Sans", 12, 0);
  // Top 15, bottom 15, left 20 and right 25 mm; the right margin differs from the left so that
  // centring can be told apart.
  po_.SetMargins(15, 15, 20, 25);
  // The x position counts from the left margin, so ALFA should begin 30 mm from the sheet's edge,
  // as checked below.
  po_.WriteLine(po_.MMtoPixelsHor(10), po_.MMtoPixelsVer(50), "ALFA");
  EXPECT_EQ(po_.GetYPosition(), po_.MMtoPixelsVer(50));
  po_.NextLine();
  // After NextLine the current line is one line height below ALFA; the check on VOLGEND below
  // measures that gap.
  po_.WriteLine(0, -2, "VOLGEND");  // the current line
  // The text should end at the right margin, 210 - 25 = 185 mm from the left edge.
  po_.WriteLineRight(po_.MMtoPixelsVer(80), "RECHTS");
  // The check below expects the middle of the sheet (105 mm), not the middle between the unequal
  // margins.
  po_.WriteLineCenter(po_.MMtoPixelsVer(90), "MIDDEN");
  po_.WriteLine(-100000, po_.MMtoPixelsVer(100), "LINKS");  // left of the sheet: at the border
  po_.DrawLine(po_.MMtoPixelsHor(20), po_.MMtoPixelsVer(120), po_.MMtoPixelsHor(180),
               po_.MMtoPixelsVer(120), 2);
  po_.DrawBoxShaded(po_.MMtoPixelsHor(20), po_.MMtoPixelsVer(130), po_.MMtoPixelsHor(100),
                    po_.MMtoPixelsVer(140), 3, 200);
  // NewPage reports success, and the next text starts at the top margin again.
  EXPECT_TRUE(po_.NewPage());
  EXPECT_EQ(po_.GetYPosition(), po_.TopMargin());
  po_.WriteLine(0, -2, "BETA");
  ASSERT_TRUE(po_.Quit());

  const QString info = Uitvoer("pdfinfo", {pdf_});
  EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+2\b)"))) << info.toStdString();
  EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

  const auto p1 = Woorden(pdf_, 1), p2 = Woorden(pdf_, 2);
  const double breedte = 210 * kPuntPerMM;
  const TWoord* alfa = Zoek(p1, "ALFA");
  ASSERT_NE(alfa, nullptr);
  EXPECT_NEAR(alfa->xMin, 30 * kPuntPerMM, 1.5);  // 10 mm from a 20 mm margin
  EXPECT_NEAR(alfa->yMin, 50 * kPuntPerMM, 3.0);  // the text's top at the line
  const TWoord* volgend = Zoek(p1, "VOLGEND");
  ASSERT_NE(volgend, nullptr);
  // Pixels become PDF points by multiplying by 72 / 600.
  EXPECT_NEAR(volgend->yMin - alfa->yMin, po_.GetLineHeightPixels() * 72.0 / 600, 0.5);
  const TWoord* rechts = Zoek(p1, "RECHTS");
  ASSERT_NE(rechts, nullptr);
  EXPECT_NEAR(rechts->xMax, breedte - 25 * kPuntPerMM, 1.5);
  const TWoord* midden = Zoek(p1, "MIDDEN");
  ASSERT_NE(midden, nullptr);
  EXPECT_NEAR((midden->xMin + midden->xMax) / 2, breedte / 2, 1.5);
  const TWoord* links = Zoek(p1, "LINKS");
  ASSERT_NE(links, nullptr);
  EXPECT_NEAR(links->xMin, 0, 1.5);
  // BETA is missing from page 1, which proves the page break happened.
  EXPECT_EQ(Zoek(p1, "BETA"), nullptr);
  const TWoord* beta = Zoek(p2, "BETA");
  ASSERT_NE(beta, nullptr);
  // On the new page the current line is the 15 mm top margin.
  EXPECT_NEAR(beta->yMin, 15 * kPuntPerMM, 3.0);
}

TEST_F(PrintObjectTest, CountingDrawsNothingAndCountsPages) {
  po_.StartTellen(*printer_);
  // Counting mode does not draw, so DoPrint is false.
  EXPECT_FALSE(po_.DoPrint());
  po_.WriteLine(0, 100, "niets");
  // The count starts at 1 before any NewPage, so two more calls give 3.
  EXPECT_EQ(po_.Paginas(), 1);
  po_.NewPage();
  po_.NewPage();
  EXPECT_EQ(po_.Paginas(), 3);
  EXPECT_EQ(po_.GetYPosition(), po_.TopMargin());
  po_.Quit();
  // Even Quit in counting mode creates no file.
  EXPECT_FALSE(QFile::exists(pdf_));
}

// The pages are kept until the run ends: a job begun after the layout prints them all,
// a stopped one leaves no file.
TEST_F(PrintObjectTest, PagesLaidOutFirstArePrintedAtTheEnd) {
  // The pages are recorded without opening the printer, so no file exists until BeginOpdracht.
  po_.StartOpname(*printer_);
  po_.WriteLine(0, 100, "een");
  po_.NewPage();
  po_.WriteLine(0, 100, "twee");
  EXPECT_EQ(po_.Paginas(), 2);
  EXPECT_FALSE(QFile::exists(pdf_));
  ASSERT_TRUE(po_.BeginOpdracht());
  std::vector<std::pair<int, int>> gezien;
  // Quit plays the stored pages and calls back with the page number and the total; returning true
  // goes on to the next page.
  EXPECT_TRUE(po_.Quit([&](int k, int n) {
    gezien.emplace_back(k, n);
    return true;
  }));
  // The callback runs once per page, counting from 1, with the total known from the first call.
  EXPECT_EQ(gezien, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  EXPECT_TRUE(QFile::exists(pdf_));
  if (HeeftPoppler()) {
    EXPECT_NE(Zoek(Woorden(pdf_, 2), "twee"), nullptr);
  }

  // The old file is removed so that the next check sees only what the second run leaves.
  QFile::remove(pdf_);
  ASSERT_TRUE(po_.Start(*printer_));
  po_.WriteLine(0, 100, "weg");
  po_.NewPage();
  // The callback returns false at page 2, so Quit reports false. Mislukt stays false, which
  // separates a stop from a failure, and no file is left behind.
  EXPECT_FALSE(po_.Quit([](int k, int) { return k < 2; }));
  EXPECT_FALSE(po_.Mislukt());
  EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PrintObjectTest, AbortedPdfLeavesNoFile) {
  ASSERT_TRUE(po_.Start(*printer_));
  po_.WriteLine(0, 100, "weg");
  po_.NewPage();
  // Abort throws away a job that has already started and written a page, including its file.
  po_.Abort();
  EXPECT_FALSE(QFile::exists(pdf_));
}

// The preview image is the printed page scaled: same measures in printer pixels, the same
// marks at the same millimetres.
TEST_F(PrintObjectTest, PreviewImageIsThePageScaled) {
  po_.StartTellen(*printer_);
  po_.SetFontInformation("DejaVu Sans", 11, 1);
  // These are measured on paper, in printer pixels.
  const int breedteOpPapier = po_.GetTextWidth("Kzobaan 2026");
  const int regelOpPapier = po_.GetLineHeightPixels();

  std::vector<QImage> paginas;
  TPrintObject voorbeeld;
  // The second argument is the image resolution: at 100 dpi an A4 page is about 827 by 1169
  // pixels. The callback gets each page image and returns whether to go on.
  ASSERT_TRUE(voorbeeld.StartVoorbeeld(*printer_, 100, [&](const QImage& p, int) {
    paginas.push_back(p);
    return true;
  }));
  voorbeeld.SetFontInformation("DejaVu Sans", 11, 1);
  // Text measures equal those on paper even though the image is 100 dpi, so page layout works in
  // 600-dpi units in both modes.
  EXPECT_EQ(voorbeeld.GetTextWidth("Kzobaan 2026"), breedteOpPapier);
  EXPECT_EQ(voorbeeld.GetLineHeightPixels(), regelOpPapier);
  EXPECT_EQ(voorbeeld.PixelsPerInchVertical(), 600);
  voorbeeld.FillArea(voorbeeld.MMtoPixelsHor(20), voorbeeld.MMtoPixelsVer(20),
                     voorbeeld.MMtoPixelsHor(60), voorbeeld.MMtoPixelsVer(40),
                     AfdrukKleur(0x000000FF));
  // 24 pixels at 600 dpi is about 1 mm, or four image pixels at 100 dpi, centred on the 100 mm
  // line.
  voorbeeld.DrawLine(0, voorbeeld.MMtoPixelsVer(100), voorbeeld.TotalPageWidthPixels(),
                     voorbeeld.MMtoPixelsVer(100), 24);
  voorbeeld.NewPage();
  voorbeeld.DrawBox(voorbeeld.MMtoPixelsHor(50), voorbeeld.MMtoPixelsVer(50),
                    voorbeeld.MMtoPixelsHor(150), voorbeeld.MMtoPixelsVer(150), 24);
  voorbeeld.Quit();

  ASSERT_EQ(paginas.size(), 2u);
  const QImage& p1 = paginas[0];
  EXPECT_NEAR(p1.width(), 210 / 25.4 * 100, 1);
  EXPECT_NEAR(p1.height(), 297 / 25.4 * 100, 1);
  // This converts millimetres to 100-dpi image pixels and cuts off the fraction; px(40) is 157.
  auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 100); };
  // The filled area covers 20 to 60 mm across and 20 to 40 mm down, so (40, 30) lies inside it and
  // (70, 30) outside.
  EXPECT_EQ(p1.pixelColor(px(40), px(30)), QColor(255, 0, 0));
  EXPECT_EQ(p1.pixelColor(px(70), px(30)), QColor(255, 255, 255));
  EXPECT_EQ(p1.pixelColor(px(100), px(100)), QColor(0, 0, 0));
  EXPECT_EQ(p1.pixelColor(px(100), px(110)), QColor(255, 255, 255));
  // The second page starts clean.
  const QImage& p2 = paginas[1];
  EXPECT_EQ(p2.pixelColor(px(40), px(30)), QColor(255, 255, 255));
  // 50 mm is the box's left edge; the white point at (100, 100) inside it shows that DrawBox draws
  // only the outline.
  EXPECT_EQ(p2.pixelColor(px(50), px(100)), QColor(0, 0, 0));
  EXPECT_EQ(p2.pixelColor(px(100), px(100)), QColor(255, 255, 255));
}

TEST_F(PrintObjectTest, CancelledPreviewShowsNoFurtherPage) {
  TPrintObject voorbeeld;
  std::vector<int> totalen;
  // The callback returns true after the first image and false after the second, which ends the
  // preview.
  ASSERT_TRUE(voorbeeld.StartVoorbeeld(*printer_, 50, [&](const QImage&, int totaal) {
    totalen.push_back(totaal);
    return totalen.size() < 2;
  }));
  EXPECT_TRUE(voorbeeld.NewPage());
  EXPECT_TRUE(voorbeeld.NewPage());
  voorbeeld.Quit();
  // Every page knows the total; the third is never shown.
  EXPECT_EQ(totalen, (std::vector<int>{3, 3}));
}

}  // namespace
}  // namespace kzo
