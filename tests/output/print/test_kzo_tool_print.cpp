// kzo-tool print run as a program: pages, standings and exit statuses.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "bouwer.h"
#include "core/file/bestand.h"
#include "core/records/datum.h"
#include "output/print/lijstkolommen.h"
#include "pdflezen.h"

namespace kzo {
namespace {

using test::HeeftPoppler;
using test::PaginaTekst;
using test::PdfPaginas;

struct TUit {
  int status = -1;
  QString uit, fout;
};

// Writes a competition file into a fresh temporary folder before each test, so that every kzo-tool
// call reads the same input and writes its PDFs beside it.
class KzoToolPrintTest : public ::testing::Test {
 protected:
  QTemporaryDir map;
  // Set through Pad, so it relies on map being declared and built before this member; moving map
  // below bestand would build the path from an unmade folder.
  QString bestand = Pad("comp.kzo");

  void SetUp() override {
    TCompetitie comp;
    comp.StandaardInstellingen(0);
    comp.Club.Clubnaam.Set("MC Zandhoek");
    // Clearing the default tabs makes MX1 tab 1 and Quad tab 2, which is what "--classes 2" and
    // "current" count on below.
    comp.Tabs.clear();
    test::VoegKlasse(comp, "MX1", 70, 4);
    test::VoegKlasse(comp, "Quad", 3, 2);
    // A fixed font at a fixed size, with the automatic size turned off, so the page count depends
    // only on the rows and the test's page arithmetic stays stable.
    comp.Instellingen.LetterNaam.Set("DejaVu Sans");
    comp.Instellingen.OptieB &= ~PrBAutoLetter;
    comp.Instellingen.LetterGrootte = 10;
    // Each class starts a new page, so Quad fills a page of its own and the first class alone
    // prints one page less than all classes together.
    comp.Instellingen.OptieA |= PrANieuwePagina;
    // A fixed clock keeps the written bytes the same on every run.
    const TVasteKlok klok({2024, 5, 6, 12, 0, 0});
    const auto bytes = BestandBytes(comp, comp.Club.Lettertype, klok);
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }

  QString Pad(const char* naam) const { return map.filePath(QString::fromUtf8(naam)); }

  // Without a display and without a platform chosen.
  TUit Tool(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* weg : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(QString::fromLatin1(weg));
    // Fixes the child's locale, so its output does not depend on the user's settings.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KZO_TOOL), QStringList{QStringLiteral("print")} + args);
    p.waitForFinished(60000);
    // A crashed child gives -1, the same value TUit starts with, so a crash can never pass for
    // exit status 0; both streams are decoded as UTF-8.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
  }
};

TEST_F(KzoToolPrintTest, WritesThePdfAndPrintsThePageCount) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext not installed";
  const TUit alle = Tool({bestand, Pad("alle.pdf")});
  ASSERT_EQ(0, alle.status) << (alle.fout).toStdString();
  const int n = PdfPaginas(Pad("alle.pdf"));
  EXPECT_GE(n, 3);  // MX1 over two pages, Quad on a page of its own
  // Standard output is exactly the page count and one newline, with no other text.
  EXPECT_EQ(QString::number(n) + u'\n', alle.uit);
  EXPECT_TRUE(PaginaTekst(Pad("alle.pdf"), n).contains(QStringLiteral("Quad")));

  // One class by its tab number; "current" is the first tab.
  const TUit quad =
      Tool({bestand, Pad("quad.pdf"), QStringLiteral("--classes"), QStringLiteral("2")});
  ASSERT_EQ(0, quad.status) << (quad.fout).toStdString();
  EXPECT_EQ(QStringLiteral("1\n"), quad.uit);
  const TUit eerste =
      Tool({QStringLiteral("--classes"), QStringLiteral("current"), bestand, Pad("mx1.pdf")});
  // Options may come before the file arguments; with n pages in all and Quad on one of them, MX1
  // alone must give n - 1.
  EXPECT_EQ(QString::number(n - 1) + u'\n', eerste.uit);

  // A computed standing brings its total column, as in the dialog after "Eindstanden".
  const TUit netto = Tool({bestand, Pad("netto.pdf"), QStringLiteral("--classes"),
                           QStringLiteral("2"), QStringLiteral("--standing"), QStringLiteral("net"),
                           QStringLiteral("--bm"), QStringLiteral("2")});
  ASSERT_EQ(0, netto.status) << (netto.fout).toStdString();
  // The net standing must add the Netto caption, while the plain Quad print made above has no such
  // column.
  EXPECT_TRUE(PaginaTekst(Pad("netto.pdf"), 1).contains(QStringLiteral("Netto")));
  EXPECT_FALSE(PaginaTekst(Pad("quad.pdf"), 1).contains(QStringLiteral("Netto")));
}

// Each bad call must fail with its exit status, print nothing on standard output and write an
// error that starts with "kzo-tool: ": 1 for a missing input file, 2 for bad or missing arguments
// (no target, an unknown flag, tab 7 of two, an unknown standing, --bm 4), and 3 for a target that
// cannot be written.
TEST_F(KzoToolPrintTest, ExitStatusesAsForExport) {
  struct TGeval {
    QStringList args;
    int status;
  };
  const TGeval gevallen[] = {
      {{Pad("ontbreekt.kzo"), Pad("x.pdf")}, 1},
      {{bestand}, 2},
      {{bestand, Pad("x.pdf"), QStringLiteral("--html")}, 2},
      {{bestand, Pad("x.pdf"), QStringLiteral("--classes"), QStringLiteral("7")}, 2},
      {{bestand, Pad("x.pdf"), QStringLiteral("--standing"), QStringLiteral("best")}, 2},
      {{bestand, Pad("x.pdf"), QStringLiteral("--bm"), QStringLiteral("4")}, 2},
      {{bestand, Pad("geen/map/x.pdf")}, 3},
  };
  for (const TGeval& g : gevallen) {
    const TUit u = Tool(g.args);
    EXPECT_EQ(g.status, u.status) << (g.args.join(u' ').toStdString()) << "\n"
                                  << (u.fout).toStdString();
    EXPECT_TRUE(u.uit.isEmpty()) << (g.args.join(u' ').toStdString());
    EXPECT_TRUE(u.fout.startsWith(QStringLiteral("kzo-tool: "))) << (u.fout).toStdString();
  }
  // None of the calls may leave x.pdf behind, even those whose input file was valid.
  EXPECT_FALSE(QFile::exists(Pad("x.pdf")));
  // A target whose folder is missing is refused before anything is laid out.
  const TUit kapot = Tool({bestand, Pad("geen/map/x.pdf")});
  // The message names the target file and then the folder that is missing.
  EXPECT_TRUE(kapot.fout.contains(QStringLiteral("x.pdf: kan niet schrijven: de map ")))
      << (kapot.fout).toStdString();
}

}  // namespace
}  // namespace kzo
