// The day classification on paper: read back from a PDF with poppler.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "bouwer.h"
#include "core/records/opties.h"
#include "output/print/dagafdruk.h"
#include "pdflezen.h"

namespace kzo {
namespace {

using test::HeeftPoppler;
using test::PaginaTekst;
using test::PdfPaginas;
using test::Uitvoer;

// Points storage; rider "Dr<r>" scores differently per heat, so the day order is not the
// class order. Results 3..5 are one series with a date and a remark.
struct TDagOpzet {
  TCompetitie comp;

  explicit TDagOpzet(int rijders, int zonderPunten = 0) {
    comp.StandaardInstellingen(0);
    comp.Tabs.clear();
    comp.Club.AlgOptie &= ~(AlgPlaatsenOpslag | AlgPuntenWeergave);
    comp.Club.Clubnaam.Set("MC Zandhoek");
    comp.Instellingen.LetterNaam.Set("DejaVu Sans");
    TKlasse& k = test::VoegKlasse(comp, "MX1", 6);
    for (int r = 1; r <= rijders; ++r) {
      TRijder& rd =
          test::VoegRijder(comp, k, "Dr" + std::to_string(r), {}, std::to_string(100 + r));
      rd.Rijder.Extra[0].Set("Oss");
      if (r > rijders - zonderPunten) continue;
      for (int u = 1; u <= 6; ++u) rd.Uitslag(u) = static_cast<std::int16_t>((r * 7 + u) % 10 + 1);
    }
    k.SetAantalUitslagen();
    TUitslagInfo info = test::Reeks(3, 5);
    info.Datum.Set("20260412");
    info.Opmerking.Set("Zandbak achter de molen, oude spoorlijn, ingang via het bos");
    k.SG.Kolom(k.UitslKolom(3))->SetInfo(info);
    comp.ActieveTab = 0;
  }
};

// The riders named in a text, in order.
std::vector<QString> Rijders(const QString& tekst) {
  static const QRegularExpression re(R"(\b(Dr\d+)\b)");
  std::vector<QString> uit;
  for (auto it = re.globalMatch(tekst); it.hasNext();) uit.push_back(it.next().captured(1));
  return uit;
}

// The day grid's riders top to bottom.
std::vector<QString> DagVolgorde(const TDagKlassement& d, int aantal) {
  std::vector<QString> uit;
  for (int r = 1; r < d.RowCount() && static_cast<int>(uit.size()) < aantal; ++r)
    if (const TRijder* rd = d.Rijder(r))
      uit.push_back(QString::fromStdString(rd->Rijder.Naam.Get()));
  return uit;
}

class DagAfdrukTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HeeftPoppler()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) not installed";
    ASSERT_TRUE(map_.isValid());
    pdf_ = map_.filePath("dag.pdf");
  }

  // Counts, then prints to PDF; the text of every page.
  std::vector<QString> Print(TDagOpzet& o, const TDagKlassement& d, const TDagAfdrukKeuze& k,
                             int* geteld = nullptr) {
    auto printer = MaakPdfPrinter(pdf_);
    {
      TPrintObject tel;
      tel.StartTellen(*printer);
      const TLijstUitkomst u = PrintDagklassement(tel, o.comp, d, k, ',');
      tel.Quit();
      if (geteld) *geteld = u.Paginas;
    }
    TPrintObject po;
    EXPECT_TRUE(po.Start(*printer));
    const TLijstUitkomst u = PrintDagklassement(po, o.comp, d, k, ',');
    EXPECT_FALSE(u.Gestopt);
    EXPECT_TRUE(po.Quit());
    const int n = PdfPaginas(pdf_);
    EXPECT_EQ(u.Paginas, n);
    std::vector<QString> paginas;
    for (int p = 1; p <= n; ++p) paginas.push_back(PaginaTekst(pdf_, p));
    return paginas;
  }

  QTemporaryDir map_;
  QString pdf_;
};

TEST_F(DagAfdrukTest, CaptionsTitleInformationAndRowsInDayOrder) {
  TDagOpzet o(6);
  TDagKlassement d(o.comp, 3, 5, false);
  TDagAfdrukKeuze k;
  k.Opties.Vervang = true;
  k.Opties.Informatie = true;
  k.Opties.Extra = true;
  o.comp.Club.DisplayInfo |= ToonExtraVeld1;
  o.comp.Club.Veldnaam[0].Set("Plaats");
  k.FontAuto = true;  // writes a size and a field space into the settings during the run
  k.LetterNaam = QStringLiteral("DejaVu Serif");
  const TInstellingen vooraf = o.comp.Instellingen;
  const auto gewijzigd = o.comp.Gewijzigd();

  const std::vector<QString> p = Print(o, d, k);
  ASSERT_EQ(1u, p.size());
  const QString& t = p[0];
  EXPECT_TRUE(t.contains(QStringLiteral("Dagklassement MC Zandhoek - MX1"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QRegularExpression(R"(Info uitslag, 3\+5: \S.*Zandbak)")))
      << t.toStdString();
  // The large automatic font makes the information line wider than the paper: it is broken,
  // and nothing passes the right margin.
  EXPECT_TRUE(t.contains(QStringLiteral("bos")));
  const double rechts = 210 * test::kPuntPerMM - 20 * test::kPuntPerMM + 1;
  for (const test::TWoord& w : test::Woorden(pdf_, 1))
    EXPECT_LE(w.xMax, rechts) << w.tekst.toStdString();
  // The captions of the run, not the settings' "Netto"/"Bruto" or the day grid's "Totaa"; the
  // shown extra field before the results.
  const QRegularExpression kop(
      R"(\n\s*PL\s+Naam\s+Nr\.\s+Plaats\s+3\s+4\s+5\s+Totaal\s+Vervang\s*\n)");
  EXPECT_TRUE(t.contains(kop)) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("Totaa ")));
  // Day order, numbered from 1 in the first column, day total and replacement points after.
  const std::vector<QString> volgorde = DagVolgorde(d, 6);
  ASSERT_NE(volgorde[0], QStringLiteral("Dr1"));  // not the class order
  EXPECT_EQ(Rijders(t), volgorde);
  for (int r = 1; r <= 6; ++r) {
    const TRijder& rd = *d.Rijder(r);
    const QString regel =
        QStringLiteral(R"(\n\s*%1\s+%2\s+%3\s+Oss\s+\d+\s+\d+\s+\d+\s+%4\s+%5\s*\n)")
            .arg(r)
            .arg(volgorde[static_cast<std::size_t>(r - 1)])
            .arg(QString::fromStdString(rd.Rijder.RijNr.Get()))
            .arg(rd.Netto)
            .arg(rd.Bruto);
    EXPECT_TRUE(t.contains(QRegularExpression(regel))) << "row " << r << "\n" << t.toStdString();
  }
  // The chosen font is the one on paper.
  EXPECT_TRUE(Uitvoer("pdffonts", {pdf_}).contains(QStringLiteral("DejaVuSerif")));
  // Nothing of the run stays behind in the settings.
  EXPECT_EQ(0, std::memcmp(&vooraf, &o.comp.Instellingen, sizeof(TInstellingen)));
  EXPECT_EQ(gewijzigd, o.comp.Gewijzigd());
}

TEST_F(DagAfdrukTest, RowsWithoutPointsByTheChoice) {
  struct TGeval {
    const char* naam;
    int rijders, zonderPunten;
    bool metZonder;
    int verwacht;  // rows printed
  };
  const TGeval gevallen[] = {
      {"nobody has points", 4, 4, false, 0},
      {"nobody has points, riders without points asked for", 4, 4, true, 4},
      {"the riders without points at the bottom are left out", 5, 2, false, 3},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TDagOpzet o(g.rijders, g.zonderPunten);
    TDagKlassement d(o.comp, 1, 2, false);
    TDagAfdrukKeuze k;
    k.Opties.ZonderPunten = g.metZonder;
    const std::vector<QString> p = Print(o, d, k);
    ASSERT_EQ(1u, p.size());
    EXPECT_TRUE(p[0].contains(QStringLiteral("Dagklassement MC Zandhoek - MX1")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("Totaal")));
    EXPECT_FALSE(p[0].contains(QStringLiteral("Vervang")));  // not chosen
    EXPECT_EQ(Rijders(p[0]), DagVolgorde(d, g.verwacht));
  }
}

TEST_F(DagAfdrukTest, LongListCountsItsPagesBeforeTheFirst) {
  TDagOpzet o(150);
  TDagKlassement d(o.comp, 1, 6, false);
  TDagAfdrukKeuze k;
  k.LetterGrootte = 14;
  int geteld = 0;
  const std::vector<QString> p = Print(o, d, k, &geteld);
  ASSERT_GE(p.size(), 3u);
  EXPECT_EQ(geteld, static_cast<int>(p.size()));
  QString alles;
  for (const QString& t : p) alles += t;
  EXPECT_EQ(Rijders(alles), DagVolgorde(d, 150));
  // The running number goes on over the pages; the caption line repeats on each.
  EXPECT_TRUE(p.back().contains(QRegularExpression(R"(\n\s*150\s+Dr\d+\s)")));
  for (const QString& t : p) EXPECT_TRUE(t.contains(QStringLiteral("Totaal")));

  // The preview hears every page with the whole total: "k/N" never passes N.
  auto printer = MaakPdfPrinter(pdf_);
  TPrintObject po;
  std::vector<int> totalen;
  ASSERT_TRUE(po.StartVoorbeeld(*printer, 50, [&](const QImage&, int totaal) {
    totalen.push_back(totaal);
    return true;
  }));
  EXPECT_FALSE(PrintDagklassement(po, o.comp, d, k, ',').Gestopt);
  po.Quit();
  EXPECT_EQ(totalen, std::vector<int>(p.size(), geteld));
}

}  // namespace
}  // namespace kzo
