/*
 * Tests printing the standing lists: TOpzet builds a competition whose riders are named by class
 * letter and row, with its own print settings and list choices. LijstTest::Run makes a counting
 * pass and then a print pass to PDF through the same printer, each on a fresh copy of the
 * settings, and Klopt checks that the count, the print pass and pdfinfo agree on the pages, that
 * every page shows its "k/N" number, and that the riders appear once each and in order. Other
 * tests call TLijstPaginas directly for the layout arithmetic: column widths, the page break at
 * the bottom, line breaking and clamped settings. Others again check the progress callback and
 * stopping, the preview, AfdrukRun's handling of the settings, colours in preview images and the
 * columns a computed standing adds. Tests that read PDF text are skipped, or check less, when
 * poppler's tools are missing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "bouwer.h"
#include "core/records/datum.h"
#include "core/records/kleur.h"
#include "core/scoring/eindstand.h"
#include "core/scoring/regels.h"
#include "output/print/afdrukrun.h"
#include "output/print/lijstpaginas.h"
#include "pdflezen.h"

namespace kzo {
namespace {

using test::HeeftPoppler;
using test::kPuntPerMM;
using test::PaginaTekst;
using test::PdfPaginas;
using test::Woorden;
using test::Zoek;

// A fixed "today", so the printed date is always 13-12-2026.
const std::int32_t kVandaag = NaarStempel({2026, 12, 13, 10, 30, 0});

// A competition, its print settings and the run's choices; riders are named by class letter
// and row ("Ar7"), so a page's text shows which rows it holds.
struct TOpzet {
  // The competition being printed; its own Instellingen are not what the run uses.
  TCompetitie comp;
  // The settings that are passed to the print; Run copies them for each pass.
  TInstellingen inst;
  TLijstKeuze keuze;
  std::vector<QString> verwacht;  // the riders in print order

  // Copies the competition's defaults into inst and sets a fixed font with no automatic size, so
  // the layout is stable. Page numbers are turned on for Klopt's "k/N" check, and the date is
  // turned on too.
  TOpzet() {
    comp.StandaardInstellingen(kVandaag);
    comp.Club.Clubnaam.Set("MC Zandhoek");
    inst = comp.Instellingen;
    inst.LetterNaam.Set("DejaVu Sans");
    inst.OptieB &= ~PrBAutoLetter;
    inst.OptieA |= PrAPaginaNummers | PrADatum;
    keuze.Vandaag = kVandaag;
  }

  // Adds a class and selects it for printing. Riders are named letter + "r" + row and get start
  // number 100 + row; result u of row r is (r + u) % 9 + 1, always from 1 to 9, so for row 1
  // result 1 is 3 and for row 8 result 1 is 1. Each name is also added to verwacht in row order.
  TKlasse& Klasse(char letter, int rijders, int uitslagen = 6) {
    TKlasse& k = test::VoegKlasse(comp, std::string("Klasse ") + letter, uitslagen);
    for (int r = 1; r <= rijders; ++r) {
      const std::string naam = std::string(1, letter) + "r" + std::to_string(r);
      TRijder& rd = test::VoegRijder(comp, k, naam, {}, std::to_string(100 + r));
      for (int u = 1; u <= uitslagen; ++u)
        rd.Uitslag(u) = static_cast<std::int16_t>((r + u) % 9 + 1);
      verwacht.push_back(QString::fromStdString(naam));
    }
    // Called after all results are set.
    k.SetAantalUitslagen();
    // The new class is the last tab, so its index is the tab count minus one.
    keuze.Klassen.push_back(static_cast<int>(comp.Tabs.size()) - 1);
    return k;
  }
};

// The riders named in a text, in order.
std::vector<QString> Rijders(const QString& tekst) {
  // Only the letters A to C are matched, so classes made with other letters are not checked. The
  // word boundaries keep "Ar1" from matching inside "Ar12".
  static const QRegularExpression re(R"(\b([A-C]r\d+)\b)");
  std::vector<QString> uit;
  for (auto it = re.globalMatch(tekst); it.hasNext();) uit.push_back(it.next().captured(1));
  return uit;
}

struct TRun {
  // telling comes from the counting pass and print from the PDF pass.
  TLijstUitkomst telling, print;
  int pdf = 0;                   // pages pdfinfo reads
  std::vector<QString> paginas;  // the text of each page
  int lettergrootte = 0;         // the settings' font size after the print run
};

class LijstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(map_.isValid());
    pdf_ = map_.filePath("lijst.pdf");
  }

  // A counting run, then a print run to PDF, both on a copy of the settings.
  TRun Run(TOpzet& o) {
    TRun r;
    // One printer serves both passes; the counting object quits at the end of its block, before
    // the print pass starts on the same printer.
    auto printer = MaakPdfPrinter(pdf_);
    {
      TPrintObject tel;
      tel.StartTellen(*printer);
      // Each pass starts from the same settings, so a change one pass makes, such as an automatic
      // font size, cannot reach the other.
      TInstellingen inst = o.inst;
      r.telling = PrintLijsten(tel, o.comp, inst, o.keuze);
      tel.Quit();
    }
    TPrintObject po;
    EXPECT_TRUE(po.Start(*printer));
    TInstellingen inst = o.inst;
    r.print = PrintLijsten(po, o.comp, inst, o.keuze);
    EXPECT_TRUE(po.Quit());
    // Taken from the print pass's copy, where the run may have changed the font size.
    r.lettergrootte = inst.LetterGrootte;
    // Without poppler, pdf stays 0 and paginas stays empty, so callers that go on to Klopt must
    // first check HeeftPoppler.
    if (!HeeftPoppler()) return r;
    r.pdf = PdfPaginas(pdf_);
    for (int p = 1; p <= r.pdf; ++p) r.paginas.push_back(PaginaTekst(pdf_, p));
    return r;
  }

  // Count, pages and "k/N" agree; every rider once and in order.
  static void Klopt(const TOpzet& o, const TRun& r) {
    EXPECT_GT(r.telling.Paginas, 0);
    EXPECT_EQ(r.print.Paginas, r.telling.Paginas);
    EXPECT_FALSE(r.print.Gestopt);
    EXPECT_EQ(r.pdf, r.telling.Paginas);
    const int n = static_cast<int>(r.paginas.size());
    QString alles;
    for (int p = 1; p <= n; ++p) {
      const QString& t = r.paginas[static_cast<std::size_t>(p - 1)];
      // "k/N" must stand as a word, e.g. "2/3" on page 2 of 3; the boundaries keep "12/3" from
      // counting as "2/3".
      EXPECT_TRUE(t.contains(QRegularExpression(QString(R"(\b%1/%2\b)").arg(p).arg(n))))
          << "page " << p << ":\n"
          << t.toStdString();
      alles += t;
    }
    // Comparing the whole sequence with verwacht catches a row that is dropped, printed twice or
    // moved to the wrong place.
    EXPECT_EQ(Rijders(alles), o.verwacht);
  }

  QTemporaryDir map_;
  QString pdf_;
};

// Rows on a full first page of the plain layout.
int RijenPerPagina(const std::function<TRun(TOpzet&)>& run,
                   const std::function<void(TOpzet&)>& zet = {}) {
  // 200 riders fill the first page with room to spare, so its row count is the page's capacity;
  // without poppler the result is 0.
  TOpzet o;
  o.Klasse('A', 200);
  if (zet) zet(o);
  const TRun r = run(o);
  if (r.paginas.empty()) return 0;
  return static_cast<int>(Rijders(r.paginas[0]).size());
}

TEST_F(LijstTest, CountPagesAndPageNumbersAgreeOverLayouts) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) not installed";
  auto run = [this](TOpzet& o) { return Run(o); };
  // p is the capacity of the plain layout; the cases below are built around it.
  const int p = RijenPerPagina(run);
  ASSERT_GT(p, 10);
  // Returns a setting step that clears the given OptieA bits.
  auto zonder = [](std::uint16_t bits) {
    return [bits](TOpzet& o) { o.inst.OptieA &= static_cast<std::uint16_t>(~bits); };
  };
  const int pKaal =
      RijenPerPagina(run, zonder(PrAKoptekstRegel | PrAVerticaleLijnen | PrAHorizontaleLijn));
  // Without the caption line and the ruling there must be room for more rows on a page.
  ASSERT_GT(pKaal, p);

  struct TGeval {
    const char* naam;
    std::function<void(TOpzet&)> zet;
    int paginas = 0;  // 0: whatever the count says
  };
  // Around the boundary, p - 1 and p rows still fit on one page while p + 1 rows need two.
  const std::vector<TGeval> gevallen = {
      {"one rider", [](TOpzet& o) { o.Klasse('A', 1); }, 1},
      {"one row short of a page", [p](TOpzet& o) { o.Klasse('A', p - 1); }, 1},
      {"a full page", [p](TOpzet& o) { o.Klasse('A', p); }, 1},
      {"one row over", [p](TOpzet& o) { o.Klasse('A', p + 1); }, 2},
      {"two pages and a bit", [p](TOpzet& o) { o.Klasse('A', 2 * p + 3); }},
      {"no caption line and no lines, around the boundary",
       [pKaal](TOpzet& o) {
         // pKaal + 1 rows go just over the bare layout's capacity.
         o.Klasse('A', pKaal + 1);
         o.inst.OptieA &= ~(PrAKoptekstRegel | PrAVerticaleLijnen | PrAHorizontaleLijn);
       }},
      {"caption line without lines",
       [p](TOpzet& o) {
         o.Klasse('A', p + 2);
         o.inst.OptieA &= ~(PrAVerticaleLijnen | PrAHorizontaleLijn);
       }},
      {"lines without caption line",
       [p](TOpzet& o) {
         o.Klasse('A', p);
         o.inst.OptieA &= ~PrAKoptekstRegel;
       }},
      {"end text after every class over three classes",
       [p](TOpzet& o) {
         // p/2 + (p - 3) + 4 rows, plus three end texts, cross the first page without new pages
         // per class.
         o.Klasse('A', p / 2);
         o.Klasse('B', p - 3);
         o.Klasse('C', 4);
         o.inst.OptieB |= PrBEindtekst;
         o.inst.OptieB &= ~PrBEindNaLaatste;
         o.inst.OptieA &= ~PrANieuwePagina;
         o.inst.Eindtekst.Set("Einde van de stand.\r\nDe jury beslist.");
       }},
      {"end text after the last class, each class on a new page",
       [p](TOpzet& o) {
         o.Klasse('A', p);
         o.Klasse('B', 3);
         o.Klasse('C', p - 1);
         o.inst.OptieB |= PrBEindtekst | PrBEindNaLaatste;
         o.inst.OptieA |= PrANieuwePagina;
         o.inst.Eindtekst.Set("Einde van de stand.");
       },
       3},
      {"centred narrow list",
       [p](TOpzet& o) {
         o.Klasse('A', p + 5, 0);
         o.keuze.Startnummer = false;
         o.inst.OptieA |= PrACentreren;
       }},
      {"result information at the boundary",
       [p](TOpzet& o) {
         TKlasse& k = o.Klasse('A', p - 1, 8);
         for (int u : {1, 4, 7}) {
           TUitslagInfo i = test::Reeks(u, std::min(u + 2, 8));
           // Builds e.g. "20260315" for u = 1, "20260615" for u = 4 and "20260915" for u = 7.
           i.Datum.Set("20260" + std::to_string(u + 2) + "15");
           i.Opmerking.Set("Circuit van Zandhoek na de regen");
           k.SG.Kolom(k.UitslKolom(u))->SetInfo(i);
         }
         o.inst.OptieA |= PrAInformatie;
       },
       2},
      {"first rows beyond the riders",
       [](TOpzet& o) {
         o.Klasse('A', 30);
         o.keuze.Rijders = TLijstKeuze::TRijders::Eerste;
         // Asking for more first rows than the class has prints all 30, so verwacht stays as it
         // is.
         o.keuze.Eerste = 200;
       },
       1},
      {"first five rows",
       [](TOpzet& o) {
         o.Klasse('A', 30);
         o.keuze.Rijders = TLijstKeuze::TRijders::Eerste;
         o.keuze.Eerste = 5;
         // Only Ar1 to Ar5 are expected.
         o.verwacht.resize(5);
       },
       1},
      {"rows without a rider",
       [p](TOpzet& o) {
         TKlasse& k = o.Klasse('A', p + 1);
         // Empty rows inside the list and one at its end take space on the page but name no rider,
         // so Klopt checks that they do not upset the order or the page count.
         k.SG.InsertRow(3);
         k.SG.InsertRow(p);
         k.SG.SetRowCount(k.SG.RowCount() + 1);
       }},
      {"header text and all results in one column",
       [p](TOpzet& o) {
         o.Klasse('A', p, 12);
         o.inst.OptieB |= PrBKoptekst;
         o.inst.OptieB &= ~PrBStandaardKoptekst;
         o.inst.Koptekst.Set(
             "Stand na twaalf wedstrijden van het seizoen; de twee slechtste "
             "uitslagen zijn geschrapt en tellen niet mee voor het totaal.");
         o.inst.OptieA |= PrATussenTekst | PrALeegTekst;
       }},
      {"riders with results only",
       [](TOpzet& o) {
         TKlasse& k = o.Klasse('A', 8);
         // Rider 4 has no results; with NulOfMeer he is left out, and index 3 of verwacht is
         // "Ar4".
         for (int u = 1; u <= 6; ++u) k.Rijder(4)->Uitslag(u) = UitGeen;
         o.keuze.Rijders = TLijstKeuze::TRijders::NulOfMeer;
         o.verwacht.erase(o.verwacht.begin() + 3);
       }},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TOpzet o;
    g.zet(o);
    const TRun r = Run(o);
    Klopt(o, r);
    // Only some cases fix a page count; for the rest, the agreement checked by Klopt is the test.
    if (g.paginas > 0) {
      EXPECT_EQ(r.telling.Paginas, g.paginas);
    }
  }
}

TEST_F(LijstTest, TextsOfThePageAppear) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) not installed";
  TOpzet o;
  TKlasse& a = o.Klasse('A', 3, 20);
  o.Klasse('B', 2, 20);
  o.inst.OptieA &= ~PrACentreren;
  a.SG.Kolom(a.UitslKolom(1))->SetInfo([] {
    TUitslagInfo i = test::Reeks(1, 2);
    i.Datum.Set("20260315");
    i.Opmerking.Set("Paasrace");
    return i;
  }());
  o.inst.OptieA |= PrAInformatie | PrAEigenTekst | PrANieuwePagina;
  // "#K" is replaced by the class name on each page, giving "Seizoen Klasse A" and "Seizoen Klasse
  // B".
  o.inst.EigenTekst.Set("Seizoen #K");
  o.inst.OptieB |= PrBKoptekst | PrBEindtekst | PrBEindNaLaatste;
  o.inst.OptieB &= ~PrBStandaardKoptekst;
  o.inst.Koptekst.Set("Voorlopige stand");
  o.inst.Eindtekst.Set("Uitslagen onder voorbehoud");
  const TRun r = Run(o);
  Klopt(o, r);
  // New page per class, so each class has a page of its own.
  ASSERT_EQ(r.paginas.size(), 2u);
  const QString p1 = r.paginas[0].simplified();
  const QString p2 = r.paginas[1].simplified();
  for (const char* t :
       {"13-12-2026", "1/2", "MC Zandhoek", "Seizoen Klasse A", "Klasse A", "Voorlopige stand",
        "PL", "Naam", "Nr.", "Uitslagen: 1/2 = 15 mrt Paasrace"})
    EXPECT_TRUE(p1.contains(t)) << t << "\n" << p1.toStdString();
  // With PrBEindNaLaatste the end text follows only the last class, so it is on page 2 and not on
  // page 1.
  EXPECT_FALSE(p1.contains("Uitslagen onder voorbehoud"));
  for (const char* t : {"2/2", "Seizoen Klasse B", "Klasse B", "Uitslagen onder voorbehoud"})
    EXPECT_TRUE(p2.contains(t)) << t << "\n" << p2.toStdString();
  // Own text and club name together: the club name at the list's left edge.
  const auto w = Woorden(pdf_, 1);
  const auto* club = Zoek(w, "MC");
  ASSERT_NE(club, nullptr);
  // With centring off, the club name starts at 15 mm, converted to PDF points.
  EXPECT_NEAR(club->xMin, 15 * kPuntPerMM, 1.5);
}

TEST_F(LijstTest, EndTextAfterEveryClassFollowsEachList) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) not installed";
  TOpzet o;
  o.Klasse('A', 2);
  o.Klasse('B', 2);
  o.Klasse('C', 2);
  o.inst.OptieA &= ~PrANieuwePagina;
  o.inst.OptieB |= PrBEindtekst;
  o.inst.OptieB &= ~PrBEindNaLaatste;
  o.inst.Eindtekst.Set("Slotwoord");
  const TRun r = Run(o);
  Klopt(o, r);
  ASSERT_EQ(r.paginas.size(), 1u);
  const QString& t = r.paginas[0];
  // Three classes fit on one page, and each has its own end text.
  EXPECT_EQ(t.count("Slotwoord"), 3);
  // Each list, then its end text.
  qsizetype vanaf = 0;
  // Each search starts just past the previous end text, so the last rider of each class must come
  // before the next end text.
  for (const char* laatste : {"Ar2", "Br2", "Cr2"}) {
    const qsizetype rij = t.indexOf(laatste, vanaf);
    const qsizetype eind = t.indexOf("Slotwoord", vanaf);
    EXPECT_LT(rij, eind) << laatste;
    vanaf = eind + 1;
  }
}

TEST_F(LijstTest, NarrowListIsCentredOnTheSheet) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) not installed";
  TOpzet o;
  o.Klasse('A', 3, 0);
  o.keuze.Startnummer = false;
  o.inst.OptieA |= PrACentreren;
  o.inst.OptieA &= ~PrADatum;
  const TRun r = Run(o);
  Klopt(o, r);
  const auto w = Woorden(pdf_, 1);
  const auto* klasse = Zoek(w, "Klasse");
  const auto* pagina = Zoek(w, "1/1");
  const auto* pl = Zoek(w, "PL");
  ASSERT_TRUE(klasse && pagina && pl);
  // The test takes the middle of the sheet as 105 mm.
  const double midden = 105 * kPuntPerMM;
  // The class name is centred over the list, the page number ends at its right edge.
  EXPECT_NEAR((klasse->xMin + Zoek(w, "A")->xMax) / 2, midden, 2.0);
  EXPECT_NEAR((pl->xMin + pagina->xMax) / 2, midden, 4.0);
  // The list starts well past the left margin, which shows it was moved towards the middle.
  EXPECT_GT(pl->xMin, 60 * kPuntPerMM);
}

// Rows that exactly reach the bottom limit: the next row starts a page, after the page's
// vertical lines, with the page header line and the caption line again.
TEST_F(LijstTest, RowsExactlyReachingTheBottomBreakBeforeTheNext) {
  // With speling 0, the next row after the m rows would end exactly at page height minus the
  // bottom margin; with 1, it would end one pixel above it.
  for (int speling : {0, 1}) {
    SCOPED_TRACE(speling);
    TOpzet o;
    o.Klasse('A', 12);
    auto printer = MaakPdfPrinter(pdf_);
    TPrintObject po;
    po.StartTellen(*printer);
    // Built directly on o.inst, with an empty last argument; the header and caption are printed
    // once to measure their height.
    TLijstPaginas l(po, o.comp, o.inst, o.keuze, {});
    l.SetColumns(0, l.DeclareerKolommen(0));
    po.SetTopOfPage();
    l.PrintExtraInfo();
    l.PrintKolomnamen(false);
    const int kop = po.GetYPosition() - po.TopMargin();  // header line and caption line
    const int m = 10;
    const int cel = l.Maat().CelHoogte;
    // The list starts where m rows end exactly at the bottom, or a pixel above it.
    po.SetYPosition(po.TotalPageHeightPixels() - po.BottomMargin() - cel - m * cel - speling);
    for (int r = 1; r <= m; ++r) l.LijstRegel(0, r);
    EXPECT_EQ(l.Maat().PagNum, 1);
    EXPECT_EQ(po.GetYPosition(), po.TotalPageHeightPixels() - po.BottomMargin() - cel - speling);
    // With speling 0 the row would end exactly at height − bottom, and it must go to page 2; with
    // speling 1 it ends a pixel above and stays on page 1.
    l.LijstRegel(0, m + 1);
    if (speling == 0) {
      EXPECT_EQ(l.Maat().PagNum, 2);
      EXPECT_EQ(po.Paginas(), 2);
      // The new page holds the header and caption (kop) and then the one row just printed.
      EXPECT_EQ(po.GetYPosition(), po.TopMargin() + kop + cel);
    } else {
      EXPECT_EQ(l.Maat().PagNum, 1);
      EXPECT_EQ(po.Paginas(), 1);
    }
    po.Quit();
  }
}

TEST_F(LijstTest, AutomaticFontSizeGrowsForNarrowListsAndStopsAtFive) {
  // Narrow: a few results.
  {
    TOpzet o;
    o.Klasse('A', 4, 4);
    o.inst.OptieB |= PrBAutoLetter;
    const TRun r = Run(o);
    // Four results leave room, so the size grows past 12.
    EXPECT_GT(r.lettergrootte, 12);
    EXPECT_TRUE(r.telling.Waarschuwing.isEmpty());
    EXPECT_TRUE(r.print.Waarschuwing.isEmpty());
    if (HeeftPoppler()) Klopt(o, r);
  }
  // Very narrow, position and name only: the letters grow until the list fills the width.
  {
    TOpzet o;
    o.Klasse('A', 4, 0);
    o.keuze.Startnummer = false;
    o.inst.OptieB |= PrBAutoLetter;
    const TRun r = Run(o);
    // With only position and name columns the size goes beyond 50, and both passes still agree on
    // the pages.
    EXPECT_GT(r.lettergrootte, 50);
    EXPECT_TRUE(r.print.Waarschuwing.isEmpty());
    if (HeeftPoppler()) {
      EXPECT_EQ(r.pdf, r.telling.Paginas);
    }
  }
  // Too wide: 99 results with long names.
  {
    TOpzet o;
    TKlasse& k = o.Klasse('A', 3, MaxUitslagen);
    k.Rijder(1)->Rijder.Naam.Set("Ar1 Bartholomeus van Zandvoort-Oosterhuis");
    o.inst.OptieB |= PrBAutoLetter;
    o.inst.OptieA |= PrALeegTekst;
    o.inst.LeegTekst.Set("----");
    const TRun r = Run(o);
    // 99 results cannot fit, so the size stops at the smallest allowed and both passes give the
    // same warning, which starts with "\n\r".
    EXPECT_EQ(r.lettergrootte, kKleinsteLetter);
    EXPECT_EQ(r.telling.Waarschuwing, QString("\n\rLijst is te breed met gekozen lettergrootte."));
    EXPECT_EQ(r.print.Waarschuwing, r.telling.Waarschuwing);
    if (HeeftPoppler()) Klopt(o, r);
  }
  // Several classes: the smallest size that fits each is kept.
  {
    TOpzet o;
    o.Klasse('A', 4, 0);
    o.Klasse('B', 4, 30);
    o.inst.OptieB |= PrBAutoLetter;
    const TRun r = Run(o);
    // The 30-result class holds the size down to 12 or less for both classes.
    EXPECT_GE(r.lettergrootte, kKleinsteLetter);
    EXPECT_LE(r.lettergrootte, 12);
    EXPECT_TRUE(r.print.Waarschuwing.isEmpty());
  }
}

// A fixed size that is too wide is kept at 14 and warns, but every rider is still printed.
TEST_F(LijstTest, FixedFontTooWideWarnsAndStillPrints) {
  TOpzet o;
  o.Klasse('A', 3, 60);
  o.inst.LetterGrootte = 14;
  const TRun r = Run(o);
  EXPECT_EQ(r.print.Waarschuwing, QString::fromLatin1(kLijstTeBreed));
  EXPECT_EQ(r.lettergrootte, 14);
  if (HeeftPoppler()) Klopt(o, r);
}

TEST_F(LijstTest, ResultCellsHoldThreeDigitsWhenTheWinnerScoresAHundred) {
  struct TGeval {
    int winnaar;
    bool leeg;
    const char* cel;
  };
  for (const TGeval& g : std::vector<TGeval>{
           {50, false, "88"}, {100, false, "888"}, {255, false, "888"}, {50, true, "-----"}}) {
    SCOPED_TRACE(g.winnaar);
    TOpzet o;
    // The test sets the winner's score through punttel[1].
    o.comp.Club.punttel[1] = static_cast<std::uint8_t>(g.winnaar);
    o.Klasse('A', 3, 5);
    if (g.leeg) {
      o.inst.OptieA |= PrALeegTekst;
      o.inst.LeegTekst.Set("----");
    }
    auto printer = MaakPdfPrinter(pdf_);
    TPrintObject po;
    po.StartTellen(*printer);
    TLijstPaginas l(po, o.comp, o.inst, o.keuze, {});
    const int n = l.DeclareerKolommen(0);
    l.SetColumns(0, n);
    const int cel = g.leeg ? po.GetTextWidth("----") : po.GetTextWidth(QString::fromLatin1(g.cel));
    EXPECT_EQ(l.UitslagCel(), cel);
    int resultaten = 0;
    for (int i = 1; i <= n; ++i) {
      const TColumnRecord& c = l.Maat().ColumnInformation[static_cast<std::size_t>(i)];
      if (c.M != VeldUitslag) continue;
      ++resultaten;
      EXPECT_EQ(c.width, cel) << i;
      // A result column's caption is its number D.
      EXPECT_EQ(l.Kolomnaam(i), QString::number(c.D));
    }
    EXPECT_EQ(resultaten, 5);
    // All results in one column: five cells and four separators.
    o.inst.OptieA |= PrATussenTekst;
    const int een = l.DeclareerKolommen(0);
    l.SetColumns(0, een);
    // The five result columns merge into one, so there are four columns fewer.
    EXPECT_EQ(een, n - 4);
    EXPECT_EQ(l.SPuitslagLengte(), 5 * cel + 4 * po.GetTextWidth("-"));
    po.Quit();
  }
}

TEST_F(LijstTest, NameColumnAsWideAsItsCaptionWhenNamesAreShorter) {
  TOpzet o;
  o.Klasse('A', 3);
  o.inst.Kolomkop[1].Set("Naam van de rijder");
  auto printer = MaakPdfPrinter(pdf_);
  TPrintObject po;
  po.StartTellen(*printer);
  TLijstPaginas l(po, o.comp, o.inst, o.keuze, {});
  const int n = l.DeclareerKolommen(0);
  l.SetColumns(0, n);
  ASSERT_EQ(l.Maat().ColumnInformation[2].M, VeldNaam);
  EXPECT_EQ(l.Maat().ColumnInformation[2].width, po.GetTextWidth("Naam van de rijder"));
  // The caption is wider than any name, and the test expects widest to be -1 then.
  EXPECT_EQ(l.Maat().ColumnInformation[2].widest, -1);
  po.Quit();
}

TEST_F(LijstTest, ProgressSeesEveryPageAndCanStop) {
  TOpzet o;
  o.Klasse('A', 300);
  auto printer = MaakPdfPrinter(pdf_);
  std::vector<std::pair<int, int>> gezien;
  TPrintObject po;
  ASSERT_TRUE(po.Start(*printer));
  TInstellingen inst = o.inst;
  // Records each (page, total) pair and never stops.
  const TVoortgang voortgang = [&](int k, int n) {
    gezien.emplace_back(k, n);
    return true;
  };
  const TLijstUitkomst u = PrintLijsten(po, o.comp, inst, o.keuze, voortgang);
  EXPECT_TRUE(po.Quit(voortgang));
  ASSERT_GT(u.Paginas, 2);
  // Laid out first (total unknown), then every printed page of the total.
  ASSERT_EQ(gezien.size(), 2u * static_cast<std::size_t>(u.Paginas));
  for (int k = 1; k <= u.Paginas; ++k) {
    EXPECT_EQ(gezien[static_cast<std::size_t>(k - 1)], std::make_pair(k, 0));
    EXPECT_EQ(gezien[static_cast<std::size_t>(u.Paginas + k - 1)], std::make_pair(k, u.Paginas));
  }

  // Stopped while laid out, or while printed: no PDF.
  QFile::remove(pdf_);
  for (bool drukkend : {false, true}) {
    TPrintObject afgebroken;
    ASSERT_TRUE(afgebroken.Start(*printer));
    // For drukkend false: in layout (n == 0) it returns k < 2, so it stops at page 2; in printing
    // it returns true. For drukkend true it is the other way round, and printing stops at page 2.
    const TVoortgang stop = [drukkend](int k, int n) { return (n == 0) == drukkend || k < 2; };
    const TLijstUitkomst l = PrintLijsten(afgebroken, o.comp, inst, o.keuze, stop);
    // Gestopt is set only when layout was stopped; in both cases Quit fails and no PDF is left.
    EXPECT_EQ(l.Gestopt, !drukkend);
    EXPECT_FALSE(afgebroken.Quit(stop));
    EXPECT_FALSE(QFile::exists(pdf_));
  }
}

TEST_F(LijstTest, PreviewShowsEveryPageWithTheTotal) {
  TOpzet o;
  o.Klasse('A', 150);
  auto printer = MaakPdfPrinter(pdf_);
  TPrintObject tel;
  tel.StartTellen(*printer);
  TInstellingen inst = o.inst;
  const int paginas = PrintLijsten(tel, o.comp, inst, o.keuze).Paginas;
  tel.Quit();

  std::vector<int> totalen;
  TPrintObject voorbeeld;
  // The callback gets each page image and the total.
  ASSERT_TRUE(voorbeeld.StartVoorbeeld(*printer, 40, [&](const QImage&, int totaal) {
    totalen.push_back(totaal);
    return true;
  }));
  EXPECT_EQ(PrintLijsten(voorbeeld, o.comp, inst, o.keuze).Paginas, paginas);
  voorbeeld.Quit();
  // One call per page, each with the full total the counting pass found.
  EXPECT_EQ(totalen, std::vector<int>(static_cast<std::size_t>(paginas), paginas));
}

TEST_F(LijstTest, NoClassStartsNothingAndKeepsTheSettings) {
  TOpzet o;
  o.Klasse('A', 3);
  o.keuze.Klassen.clear();
  o.inst.OptieB |= PrBAutoLetter | PrBAutoRuimte;
  auto printer = MaakPdfPrinter(pdf_);
  TPrintObject po;
  po.StartTellen(*printer);
  TInstellingen inst = o.inst;
  const TLijstUitkomst u = PrintLijsten(po, o.comp, inst, o.keuze);
  EXPECT_EQ(u.Paginas, 0);
  EXPECT_TRUE(u.Waarschuwing.isEmpty());
  // With no class chosen, even the automatic size and space options leave the settings the same
  // down to the byte.
  EXPECT_EQ(std::memcmp(&inst, &o.inst, sizeof inst), 0);
  po.Quit();
}

// The run works on its own copy of the settings: whatever happens the competition stays as
// it was, and the outcome carries the settings to commit (with the automatic font size).
TEST_F(LijstTest, RunLeavesTheCompetitionAndHandsBackItsSettings) {
  using TStaat = TAfdrukUitkomst::TStaat;
  TOpzet o;
  o.Klasse('A', 150);
  o.comp.Instellingen = o.inst;
  o.comp.Instellingen.OptieB |= PrBAutoLetter | PrBAutoRuimte;
  // Clears the changed flag, so that any change made to the competition by the run shows up.
  o.comp.WisGewijzigd();
  const TInstellingen vooraf = o.comp.Instellingen;
  struct TGeval {
    const char* wat;
    QString pdf;
    TVoortgang voortgang;
    bool ja;
    TStaat staat;
  };
  const TGeval gevallen[] = {
      {"cannot begin", map_.filePath("bestaat/niet/lijst.pdf"), {}, true, TStaat::Mislukt},
      {"stopped on the second printed page", pdf_, [](int k, int n) { return n == 0 || k < 2; },
       true, TStaat::Gestopt},
      {"stopped while laid out", pdf_, [](int, int n) { return n != 0; }, true, TStaat::Gestopt},
      {"declined", pdf_, {}, false, TStaat::Geweigerd},
      {"printed", pdf_, {}, true, TStaat::Afgedrukt},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    QFile::remove(pdf_);
    auto printer = MaakPdfPrinter(g.pdf);
    int gevraagd = 0;
    // The last callback answers the question the run asks; its answer g.ja decides between
    // printing and declining.
    const TAfdrukUitkomst u = AfdrukRun(*printer, o.comp, o.comp.Instellingen, o.keuze, g.voortgang,
                                        [&](int, const QString&) {
                                          ++gevraagd;
                                          return g.ja;
                                        });
    EXPECT_EQ(u.Staat, g.staat);
    EXPECT_EQ(std::memcmp(&vooraf, &o.comp.Instellingen, sizeof vooraf), 0);
    EXPECT_FALSE(o.comp.IsGewijzigd());
    // Only a finished print leaves a PDF.
    EXPECT_EQ(QFile::exists(pdf_), g.staat == TStaat::Afgedrukt);
    // Settings are to be committed after a print, and also after a decline, but not after a
    // failure or a stop.
    EXPECT_EQ(u.Vastleggen(), g.staat == TStaat::Afgedrukt || g.staat == TStaat::Geweigerd);
    if (!u.Vastleggen()) continue;
    EXPECT_EQ(gevraagd, 1);
    // The automatic font size and field space of the run, the rest as it came.
    EXPECT_GE(u.Instellingen.LetterGrootte, kKleinsteLetter);
    TInstellingen rest = u.Instellingen;
    rest.LetterGrootte = vooraf.LetterGrootte;
    rest.Marge[5] = vooraf.Marge[5];
    EXPECT_EQ(std::memcmp(&vooraf, &rest, sizeof vooraf), 0);
    TCompetitie& comp = o.comp;
    // ZetAfdrukInstellingen reports whether anything differs, and marks the competition changed
    // only then; giving the same settings a second time changes nothing.
    EXPECT_EQ(ZetAfdrukInstellingen(comp, u.Instellingen),
              std::memcmp(&vooraf, &u.Instellingen, sizeof vooraf) != 0);
    EXPECT_EQ(comp.IsGewijzigd(), std::memcmp(&vooraf, &u.Instellingen, sizeof vooraf) != 0);
    EXPECT_FALSE(ZetAfdrukInstellingen(comp, u.Instellingen));  // the same choices again
    // Restored, so that the next case starts from the same state.
    comp.Instellingen = vooraf;
    comp.WisGewijzigd();
  }
}

// Values from a damaged file are kept within bounds where they are used.
TEST_F(LijstTest, DamagedSettingsAreClampedWhereUsed) {
  // A zero, a negative and an outsized font size, each with an outsized grey and Marge[4].
  for (std::int32_t maat : {0, -7, 100000}) {
    SCOPED_TRACE(maat);
    TOpzet o;
    o.Klasse('A', 5);
    o.inst.LetterGrootte = maat;
    o.inst.Grijs = 60000;
    o.inst.Marge[4] = 65535;
    auto printer = MaakPdfPrinter(pdf_);
    TPrintObject po;
    po.StartTellen(*printer);
    TLijstPaginas l(po, o.comp, o.inst, o.keuze, {});
    l.SetLijstOpties(0);
    EXPECT_GE(po.CurrentFontSize(), 1);
    EXPECT_LE(po.CurrentFontSize(), kGrootsteLetter);
    EXPECT_EQ(l.Maat().GraySet, 0);  // full shading
    // Even with these values the line space stays at most 999.
    EXPECT_LE(l.Maat().LineSpace, 999);
    EXPECT_EQ(l.HelftLineWidthV(), 1);  // at least 1, also without vertical lines
    po.Quit();
    TPrintObject tel;
    tel.StartTellen(*printer);
    // Counting still gives pages with the damaged values.
    EXPECT_GT(PrintLijsten(tel, o.comp, o.inst, o.keuze).Paginas, 0);
    tel.Quit();
  }
}

TEST_F(LijstTest, LineBreakKeepsMarksAndCutsLongWords) {
  TOpzet o;
  o.Klasse('A', 1, 0);
  auto printer = MaakPdfPrinter(pdf_);
  TPrintObject po;
  po.StartTellen(*printer);
  TLijstPaginas l(po, o.comp, o.inst, o.keuze, {});
  l.SetColumns(0, l.DeclareerKolommen(0));
  // Two words on two lines.
  QString t = "Eerste\nTweede";
  // LineBreak takes one line off the front of its argument and returns it; when the text is used
  // up it returns "".
  EXPECT_EQ(l.LineBreak(t), "Eerste");
  EXPECT_EQ(l.LineBreak(t), "Tweede");
  EXPECT_EQ(l.LineBreak(t), "");
  QString crlf = "  \r\nEen\r\nTwee";
  // Leading spaces and CRLF line ends are skipped, so the first line is "Een".
  EXPECT_EQ(l.LineBreak(crlf), "Een");
  EXPECT_EQ(l.LineBreak(crlf), "Twee");
  // A word longer than the limit is cut inside the word; a mark stays on its line.
  const int limiet = po.TotalPageWidthPixels() - po.LeftMargin() - po.RightMargin();
  QString lang(400, u'x');
  const QString eerste = l.LineBreak(lang);
  EXPECT_GT(eerste.size(), 10);
  EXPECT_LT(po.GetTextWidth(eerste), limiet);
  // The cut is as long as possible: one more character would reach the limit.
  EXPECT_GE(po.GetTextWidth(eerste + "x"), limiet);
  QString zin;
  while (po.GetTextWidth(zin) < limiet) zin += "ab-cd ";
  const QString regel = l.LineBreak(zin);
  EXPECT_TRUE(regel.endsWith("-") || regel.endsWith("cd")) << regel.toStdString();
  EXPECT_FALSE(regel.endsWith(" "));
  po.Quit();
}

// The edit screen's colours: a DQ in red, a discarded result on its colour; without the
// option neither.
TEST_F(LijstTest, EditScreenColoursOnlyWhenChosen) {
  // Counts pixels whose summed channel distance from the colour is below 60.
  auto pixels = [](const QImage& beeld, const QColor& kleur) {
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
      for (int x = 0; x < beeld.width(); ++x) {
        const QColor c = beeld.pixelColor(x, y);
        if (std::abs(c.red() - kleur.red()) + std::abs(c.green() - kleur.green()) +
                std::abs(c.blue() - kleur.blue()) <
            60)
          ++n;
      }
    return n;
  };
  for (bool kleuren : {false, true}) {
    SCOPED_TRACE(kleuren);
    TOpzet o;
    TKlasse& k = o.Klasse('A', 4);
    k.Rijder(2)->Uitslag(3) = UitDQ;
    // The test's own comment gives rider 3 a discarded result here; with ToonGeschrapt it is shown
    // in the discard colour.
    k.Rijder(3)->Uitslag(2) = static_cast<std::int16_t>(k.Rijder(3)->Uitslag(2) + 1000);
    o.comp.Club.DisplayInfo = ToonGeschrapt;
    o.inst.LetterGrootte = 20;
    if (kleuren) o.inst.OptieA |= PrAKleuren;
    auto printer = MaakPdfPrinter(pdf_);
    QImage pagina;
    TPrintObject po;
    ASSERT_TRUE(po.StartVoorbeeld(*printer, 100, [&](const QImage& p, int) {
      pagina = p;
      return true;
    }));
    PrintLijsten(po, o.comp, o.inst, o.keuze);
    po.Quit();
    ASSERT_FALSE(pagina.isNull());
    const int rood = pixels(pagina, QColor(255, 0, 0));
    const int schrap = pixels(pagina, AfdrukKleur(o.comp.Club.SchrKleur));
    EXPECT_EQ(rood > 0, kleuren) << rood;
    // Red must appear only with the option; the discard colour must cover more than 20 pixels with
    // the option, and 20 or fewer without it.
    EXPECT_EQ(schrap > 20, kleuren) << schrap;
  }
}

// "dns" in the screen's grey (#BFCDDB on paper) keeps 3:1 against the white sheet.
TEST_F(LijstTest, DnsPrintsReadableOnPaper) {
  TOpzet o;
  TKlasse& k = o.Klasse('A', 2);
  k.Rijder(1)->Uitslag(2) = UitDns;
  o.inst.LetterGrootte = 20;
  o.inst.OptieA |= PrAKleuren;
  auto printer = MaakPdfPrinter(pdf_);
  QImage pagina;
  TPrintObject po;
  ASSERT_TRUE(po.StartVoorbeeld(*printer, 100, [&](const QImage& p, int) {
    pagina = p;
    return true;
  }));
  PrintLijsten(po, o.comp, o.inst, o.keuze);
  po.Quit();
  ASSERT_FALSE(pagina.isNull());
  // Only the grey-blue of "dns" (and its edges) has more blue than red on the page.
  double beste = 0;
  int gezien = 0;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x) {
      const QColor c = pagina.pixelColor(x, y);
      // Only pixels with at least 8 more blue than red are measured.
      if (c.blue() - c.red() < 8) continue;
      ++gezien;
      // Alpha is masked off; the best contrast against white of any such pixel must reach 3:1.
      beste = std::max(beste, Contrast(c.rgb() & 0xFFFFFFu, 0xFFFFFFu));
    }
  EXPECT_GT(gezien, 0);
  EXPECT_GE(beste, 3.0);
}

TEST(LijstKeuzeBijOpenen, TotalsAndRidersFollowTheStandings) {
  TCompetitie comp;
  comp.StandaardInstellingen(kVandaag);
  test::VoegKlasse(comp, "Junioren", 3, 4);
  TKlasse& b = test::VoegKlasse(comp, "Senioren", 3, 4);
  comp.ActieveTab = 1;
  TLijstKeuze k = LijstKeuzeBijOpenen(comp);
  // Only the active tab, 1, is chosen; with no standing computed, no totals are chosen.
  EXPECT_EQ(k.Klassen, std::vector<int>{1});
  EXPECT_FALSE(k.Netto || k.Bruto || k.Totaal || k.AantalUitslagen || k.Gemiddelde);
  EXPECT_EQ(k.Rijders, TLijstKeuze::TRijders::Alle);
  EXPECT_TRUE(k.Uitslagen && k.Startnummer);
  EXPECT_EQ(k.WisselNaam, !NaamAlsGetypt(comp.Club));

  b.BN = 2;  // net and gross
  // With AlgNulLeeg, riders with zero or more results are chosen, and empty zeros are taken over;
  // with AlgNaamAlsGetypt, names are not swapped.
  comp.Club.AlgOptie |= AlgNaamAlsGetypt | AlgNulLeeg;
  k = LijstKeuzeBijOpenen(comp);
  EXPECT_TRUE(k.Netto && k.Bruto);
  EXPECT_FALSE(k.Gemiddelde);
  EXPECT_EQ(k.Rijders, TLijstKeuze::TRijders::NulOfMeer);
  EXPECT_FALSE(k.WisselNaam);
  EXPECT_TRUE(k.NulLeeg);
}

// The columns a standing adds are printed as chosen, under the captions of their kind.
TEST_F(LijstTest, StandingColumnsFollowTheChoicesAndCaptions) {
  struct TGeval {
    bool brutoNetto;
    bool netto, bruto, gemiddelde;                      // of the run
    std::vector<std::pair<int, const char*>> verwacht;  // kind and caption of the totals
    bool straf = false;                                 // a rider has a penalty
  };
  const std::vector<TGeval> gevallen = {
      {true, true, true, false, {{VeldBruto, "Bruto"}, {VeldNetto, "Netto"}}},
      {true, false, true, false, {{VeldBruto, "Bruto"}}},
      // The penalty column goes with the totals, under the grid's caption.
      {true,
       true,
       true,
       false,
       {{VeldStrafBonus, "Straf/bonus"}, {VeldBruto, "Bruto"}, {VeldNetto, "Netto"}},
       true},
      {true, false, true, false, {{VeldStrafBonus, "Straf/bonus"}, {VeldBruto, "Bruto"}}, true},
      {true, false, false, false, {}, true},
      // An average standing: the total and the number of results under their own captions.
      {false,
       true,
       true,
       true,
       {{VeldBruto, "Totaal"}, {VeldNetto, "Aant. uitsl."}, {VeldGemiddelde, "Gemiddelde"}}},
      {false, false, false, true, {{VeldGemiddelde, "Gemiddelde"}}},
  };

  for (const TGeval& g : gevallen) {
    TOpzet o;
    TKlasse& k = o.Klasse('A', 4, 3);
    if (g.straf)
      BewaarStrafBonus(o.comp.MynData, k.Rijder(2)->Rijder.IDnum, TStrafBonus{-3, "jury"});
    TEindKeuze eind;
    eind.BrutoNetto = g.brutoNetto;
    TRekenStaat staat;
    // The standings are computed first, because the columns below depend on them.
    BerekenEindstanden(o.comp, staat, eind, NettoAantal(o.comp.Tabs[0].get(), o.comp.Club), ',',
                       nullptr);
    o.keuze.Netto = o.keuze.AantalUitslagen = g.netto;
    o.keuze.Bruto = o.keuze.Totaal = g.bruto;
    o.keuze.Gemiddelde = g.gemiddelde;
    auto printer = MaakPdfPrinter(pdf_);
    TPrintObject po;
    po.StartTellen(*printer);
    TLijstPaginas l(po, o.comp, o.inst, o.keuze, {});
    const int n = l.DeclareerKolommen(0);
    l.SetColumns(0, n);
    std::vector<std::pair<int, QString>> na;
    for (int i = 1; i <= n; ++i) {
      const TColumnRecord& c = l.Maat().ColumnInformation[static_cast<std::size_t>(i)];
      // Keeps the columns of kind VeldNetto and up, which the cases expect to hold the penalty,
      // gross, net and average columns.
      if (c.M >= VeldNetto) na.emplace_back(c.M, l.Kolomnaam(i));
    }
    std::vector<std::pair<int, QString>> verwacht;
    for (auto [m, kop] : g.verwacht) verwacht.emplace_back(m, QString::fromLatin1(kop));
    EXPECT_EQ(na, verwacht) << g.brutoNetto << g.netto << g.bruto << g.gemiddelde << g.straf;
    po.Quit();
  }
}

// The rules line in the class head, "NK" for a rider below the minimum, the penalty in its
// column; a file without rules prints no such line.
TEST_F(LijstTest, ChampionshipRulesInTheClassHead) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) not installed";
  for (bool metRegels : {false, true}) {
    TOpzet o;
    TKlasse& k = o.Klasse('A', 3, 4);
    // Rider 3 keeps only his first result.
    k.Rijder(3)->Uitslag(2) = k.Rijder(3)->Uitslag(3) = k.Rijder(3)->Uitslag(4) = UitGeen;
    o.verwacht = {"Ar1", "Ar2", "Ar3"};
    if (metRegels) {
      // The rules call for at least 2 results, so Ar3 is NK; the printed line gives the dnf score
      // of 5.
      BewaarRegels(o.comp.MynData, {2, 0, 5, {}, {}});
      BewaarStrafBonus(o.comp.MynData, k.Rijder(1)->Rijder.IDnum, TStrafBonus{-7, "jury"});
      o.verwacht = {"Ar2", "Ar1", "Ar3"};  // 29 - 7 after 25; Ar3 below the minimum
    }
    TRekenStaat staat;
    BerekenEindstanden(o.comp, staat, TEindKeuze{}, NettoAantal(&k, o.comp.Club), ',', nullptr);
    o.inst.OptieA |= PrAKlasseNaam;
    const TRun r = Run(o);
    Klopt(o, r);
    ASSERT_EQ(r.paginas.size(), 1u);
    const QString p = r.paginas[0].simplified();
    EXPECT_EQ(p.contains("Klassering: minimaal 2 uitslagen; dnf 5 punten"), metRegels)
        << p.toStdString();
    EXPECT_EQ(p.contains("NK Ar3"), metRegels) << p.toStdString();
    EXPECT_EQ(p.contains("Straf/bonus"), metRegels) << p.toStdString();
    // The penalty stands as a word of its own, with a space on each side.
    EXPECT_EQ(p.contains(" -7 "), metRegels) << p.toStdString();
  }
}

}  // namespace
}  // namespace kzo
