// "&Dagklassement …": the range dialog, the day window with row dragging, applying,
// cancelling and the export, through scripted answers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "output/print/printobject.h"
#include "test_main_opzet.h"
#include "ui/dialogs/afdruk/prnpreview.h"
#include "ui/dialogs/dag/dagkl1.h"
#include "ui/dialogs/dag/dagkl2.h"
#include "ui/dialogs/dag/daguit.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

// MX1 with finishing-place storage and 8 results, a series over 3..5. Rider r finishes on
// place r, except that riders 1 and 2 share the day total over 3..5 (places 1 2 2 and
// 2 2 1) and rider 2 wins the last heat; rider 4 has "dns" everywhere, with a DQ record
// and a remark on heat 3.
class DagTest : public HoofdvensterTest {
 protected:
  // Builds the fixture described above. StandaardInstellingen(0) comes first, so the later OR on
  // AlgOptie and the cleared tab list are not overwritten by the defaults.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    TCompetitie& comp = Comp();
    comp.StandaardInstellingen(0);
    comp.Club.AlgOptie |= AlgPlaatsenOpslag;
    comp.Tabs.clear();
    // The lambda maps rider r and result u to a stored place. Over results 3..5 rider 1 gets 1 2 2
    // and rider 2 gets 2 2 1, so both sum to 5. Rider 3 keeps place 3 in every result.
    VoegKlasse(comp, "MX1", 4, 8, [](int r, int u) {
      if (r == 4) return static_cast<int>(UitDns);
      if (r == 1) return u == 4 || u == 5 ? 2 : 1;
      if (r == 2) return u == 5 ? 1 : 2;
      return r;
    });
    // Marks result columns 3..5 as one series. A cursor anywhere inside 3..5 presets the range
    // dialog to that series.
    K().SG.Kolom(K().UitslKolom(3))->SetInfo(Reeks(3, 5));
    // Stores a record for rider 4 on result 3 with its fields separated by \x04. The cancel test
    // compares this exact string afterwards to prove the record survived.
    comp.MynData.SetData(Sleutel(4), 3,
                         "4\x04"
                         "1\x04"
                         "motor stuk");
    Meld(Ctx());
  }

  // The class under test is always the first and only tab.
  TKlasse& K() { return *Comp().Tabs[0]; }
  std::string Sleutel(int r) { return K().Rijder(r)->Sleutel(); }
  // Puts the grid cursor on result column u of row 1; the range dialog takes its preset from this
  // cursor.
  void NaarUitslag(int u) { f->Grid().Grid()->SetCurrentCell(K().UitslKolom(u), 1); }
  // Counts the MynData lines that start with "TmP". They appear while the day window is open and
  // must all be gone once it closes, whether by apply or cancel.
  int TmPRegels() {
    int n = 0;
    for (const auto& r : Comp().MynData.Regels()) n += r.starts_with("TmP") ? 1 : 0;
    return n;
  }
  // Sends one synthetic mouse event straight to the viewport. The local point is also mapped to
  // global coordinates so both positions in the event agree.
  static void Stuur(QWidget* vp, QEvent::Type type, QPoint p, Qt::MouseButton knop,
                    Qt::MouseButtons knoppen) {
    QMouseEvent e(type, p, vp->mapToGlobal(p), knop, knoppen, Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
  }
  // Drags a row by its column-0 cell. It sends a press at the centre of row van, a move with the
  // left button still held to row naar, and a release there.
  static void Sleep(TStringGrid& grid, int van, int naar) {
    const QPoint a = grid.CellRect(0, van).center(), b = grid.CellRect(0, naar).center();
    Stuur(grid.viewport(), QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    Stuur(grid.viewport(), QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    Stuur(grid.viewport(), QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
  }
  // The names down the day grid and its "Vervang" column.
  static std::string Volgorde(TDagKL2& d) {
    std::string s;
    // Starts at row 1 to skip the header row. The last column is the "Vervang" column.
    for (int r = 1; r < d.Dag().RowCount(); ++r)
      s += d.Dag().CelTekst(1, r, ',') + "=" + d.Dag().CelTekst(d.Dag().ColCount() - 1, r, ',') +
           " ";
    return s;
  }
};

// The cursor on result 4 lies inside the 3..5 series, so the dialog opens at 3..5. The day window
// is then cancelled after a drag.
TEST_F(DagTest, SeriesPreselectedDragThenCancelLeavesNothing) {
  NaarUitslag(4);
  std::string voor, na;
  g.Bij<TDagKL1>([](TDagKL1& d) {
    EXPECT_EQ(QStringLiteral("Dagklassement berekenen"), d.windowTitle());
    EXPECT_EQ(320, d.HelpContext());
    // The maximum equals the 8 results of the class.
    EXPECT_EQ(8, d.SpinEdit1->maximum());
    EXPECT_EQ(3, d.SpinEdit1->value());
    EXPECT_EQ(5, d.SpinEdit2->value());
    // The range stays in order.
    d.SpinEdit1->setValue(7);
    EXPECT_EQ(7, d.SpinEdit2->value());
    d.SpinEdit2->setValue(4);
    EXPECT_EQ(4, d.SpinEdit1->value());
    // Restores 3..5 before the checkbox check, so the day window below sees the series range.
    d.SpinEdit1->setValue(3);
    d.SpinEdit2->setValue(5);
    // The label after the box toggles it.
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    // Only a release event is sent to the label, and that alone toggles the box.
    QCoreApplication::sendEvent(d.Label3, &los);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    d.CheckBox1->setChecked(false);
    return TScriptGebruiker::Ok(d);
  });
  g.Bij<TDagKL2>([&](TDagKL2& d) {
    EXPECT_EQ(QStringLiteral("Dagklassement"), d.windowTitle());
    EXPECT_EQ(330, d.HelpContext());
    EXPECT_EQ(QStringLiteral("&Toepassen"), d.OkKnop->text());
    // The 8 columns are PL, Naam, Startnr, the three results 3, 4 and 5, the total and Vervang,
    // with the first three fixed.
    EXPECT_EQ(3 + 5, d.StringGrid1->ColCount());
    // One header row plus the four riders.
    EXPECT_EQ(5, d.StringGrid1->RowCount());
    EXPECT_EQ(3, d.StringGrid1->FixedCols());
    EXPECT_TRUE(d.StringGrid1->RowMoving());
    EXPECT_EQ(1, TmPRegels());  // rider 4's remark waits for the replacement result
    voor = Volgorde(d);
    // Dragging rider 3 by its position cell to the top: the replacement points follow.
    d.show();
    // Drags row 3 (rider 3) to row 1.
    Sleep(*d.StringGrid1, 3, 1);
    na = Volgorde(d);
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::Dagklassement);
  // Riders 1 and 2 tie on 5; rider 2 is ahead through its win in the last heat. Places 1, 2 and 3
  // carry 50, 47 and 45 in Vervang.
  EXPECT_EQ(voor, "Rijder 2=50 Rijder 1=47 Rijder 3=45 Rijder 4=dns ");
  // After the drag the names move but the Vervang values keep their row positions, so rider 3 now
  // gets 50.
  EXPECT_EQ(na, "Rijder 3=50 Rijder 2=47 Rijder 1=45 Rijder 4=dns ");
  // Cancelling asks no question and must undo everything. The results, rider 4's record, the
  // changed flag and the sort strings are all as before.
  EXPECT_TRUE(g.vragen.empty());
  EXPECT_EQ(0, TmPRegels());
  EXPECT_EQ(8, K().NR_Uit());
  EXPECT_EQ(UitDns, K().Rijder(4)->Uitslag(3));
  EXPECT_EQ(Comp().MynData.GetData(Sleutel(4), 3),
            "4\x04"
            "1\x04"
            "motor stuk");
  EXPECT_EQ(0, Comp().Gewijzigd());
  EXPECT_TRUE(K().Rijder(1)->SortStr.empty());
}

// Two Ok answers accept the preset range and then the day window's "&Toepassen". The queued Ja
// answers the replace question.
TEST_F(DagTest, ApplyReplacesTheSeriesByOneResult) {
  NaarUitslag(4);
  g.BijOk();
  g.BijOk();
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  Trigger(actie::Dagklassement);
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_EQ(QStringLiteral("Uitslagen van de kolommen 3 t/m 5 vervangen met Dagklassement ?"),
            g.vragen[0]);
  // The three results 3..5 collapse into one, so 8 becomes 6.
  EXPECT_EQ(6, K().NR_Uit());
  EXPECT_EQ(1, K().Rijder(2)->Uitslag(3));
  EXPECT_EQ(2, K().Rijder(1)->Uitslag(3));
  EXPECT_EQ(UitDns, K().Rijder(4)->Uitslag(3));
  // Results after the series shift down by two: the former result 8 becomes result 6.
  EXPECT_EQ(3, K().Rijder(3)->Uitslag(6));  // the former result 8
  // Rider 4 keeps the remark on a clean record, not heat 3's DQ record.
  EXPECT_EQ(Comp().MynData.GetData(Sleutel(4), 3), DagOpmerking("motor stuk"));
  EXPECT_EQ(0, TmPRegels());
  // Only bit 0 of Gewijzigd is checked here.
  EXPECT_EQ(1, Comp().Gewijzigd() & 1);
  // The main grid is rebuilt to the new result count.
  EXPECT_EQ(K().UitslPos + 6, f->Grid().Grid()->ColCount());
}

// Result 7 lies outside the 3..5 series, so the range becomes 7..7 and the question uses the
// singular wording. Answering Nee keeps all 8 results and leaves the competition unchanged.
TEST_F(DagTest, NoToTheQuestionAndOneResult) {
  NaarUitslag(7);  // outside the series: that result alone
  g.Bij<TDagKL1>([](TDagKL1& d) {
    EXPECT_EQ(7, d.SpinEdit1->value());
    EXPECT_EQ(7, d.SpinEdit2->value());
    return TScriptGebruiker::Ok(d);
  });
  g.BijOk();
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  Trigger(actie::Dagklassement);
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_EQ(QStringLiteral("De uitslagen van kolom 7 vervangen met Dagklassement ?"), g.vragen[0]);
  EXPECT_EQ(8, K().NR_Uit());
  EXPECT_EQ(2, K().Rijder(2)->Uitslag(7));
  EXPECT_EQ(0, Comp().Gewijzigd());
  EXPECT_EQ(0, TmPRegels());
}

// Each Exporteren call inside the day window's script queues its own export-dialog answer and file
// name. Four exports run before the window is cancelled.
TEST_F(DagTest, ExportToClipboardAndFiles) {
  NaarUitslag(4);
  g.BijOk();
  g.Bij<TDagKL2>([&](TDagKL2& d) {
    g.Bij<TDagUit>([](TDagUit& u) {
      EXPECT_EQ(QStringLiteral("Dagklassement exporteren"), u.windowTitle());
      EXPECT_EQ(340, u.HelpContext());
      EXPECT_TRUE(u.Printer->isChecked());
      EXPECT_TRUE(u.Lettertype->isEnabled());
      EXPECT_TRUE(u.Startnummer->isChecked());
      EXPECT_FALSE(u.Extra->isEnabled());  // no extra field shows
      // Choosing the clipboard disables the font, auto-font and printer controls, since none of
      // them applies to it.
      u.Klembord->setChecked(true);
      EXPECT_FALSE(u.Lettertype->isEnabled());
      EXPECT_FALSE(u.FontAuto->isEnabled());
      EXPECT_FALSE(u.PrinterKnop->isEnabled());
      // Includes the Vervang column, which the checked header line ends with.
      u.Vervang->setChecked(true);
      return TScriptGebruiker::Ok(u);
    });
    d.Exporteren();
    // The choices are remembered; now an HTML file.
    g.Bij<TDagUit>([](TDagUit& u) {
      EXPECT_TRUE(u.Vervang->isChecked());
      EXPECT_TRUE(u.Klembord->isChecked());
      u.HtmlBestand->setChecked(true);
      return TScriptGebruiker::Ok(u);
    });
    // The name answered is dag.htm, yet dag.html is read back below. The written file therefore
    // ends in .html whatever extension is given.
    g.bestanden.push_back(Pad(QStringLiteral("dag.htm")));
    d.Exporteren();
    g.Bij<TDagUit>([](TDagUit& u) {
      u.Tekstbestand->setChecked(true);
      return TScriptGebruiker::Ok(u);
    });
    // Given without an extension, the text export is found as dag.txt.
    g.bestanden.push_back(Pad(QStringLiteral("dag")));
    d.Exporteren();
    g.Bij<TDagUit>([](TDagUit& u) { return TScriptGebruiker::Ok(u); });
    // A cancelled save dialog must write nothing and report no error, as the empty fouten check
    // shows.
    g.bestanden.push_back(std::nullopt);  // save dialog cancelled
    d.Exporteren();
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::Dagklassement);
  const QString klembord = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(
      klembord.startsWith(QStringLiteral(" - MX1\r\nPL\tNaam\tStartnr\t3\t4\t5\tTotaa\tVervang\r\n"
                                         "1\tRijder 2\t102\t")))
      << klembord.toStdString();
  const QByteArray html = LeesBytes(Pad(QStringLiteral("dag.html")));
  EXPECT_TRUE(html.contains("<title> - MX1 dagklassement</title>"));
  // Rider 4's dns shows as a right-aligned HTML cell.
  EXPECT_TRUE(html.contains("<td align=right>dns</td>")) << html.toStdString();
  const QByteArray tekst = LeesBytes(Pad(QStringLiteral("dag.txt")));
  EXPECT_TRUE(tekst.startsWith(" - MX1\r\nPL\tNaam\tStartnr\t3\t4\t5\tTotaa\tVervang\r\n"));
  EXPECT_TRUE(g.fouten.empty());
  EXPECT_EQ(0, TmPRegels());
}

// Print to a PDF file through the preview. The raw bytes of Instellingen are snapshotted first so
// the run can be shown to restore them.
TEST_F(DagTest, PrinterThroughThePreview) {
  const QString pdf = Pad(QStringLiteral("dag.pdf"));
  const QByteArray vooraf(reinterpret_cast<const char*>(&Comp().Instellingen),
                          sizeof(TInstellingen));
  NaarUitslag(4);
  g.BijOk();
  int paginas = 0;
  g.Bij<TDagKL2>([&](TDagKL2& d) {
    g.Bij<TDagUit>([&](TDagUit& u) {
      EXPECT_TRUE(u.Printer->isChecked());
      EXPECT_TRUE(u.FontAuto->isEnabled());
      EXPECT_TRUE(u.PrinterKnop->isEnabled());
      // The printer button opens the print dialog; rejecting it leaves the printer choice to
      // ZetPrinter below.
      g.Bij<QPrintDialog>([](QPrintDialog& p) {
        EXPECT_EQ(QStringLiteral("Printer instelling"), p.windowTitle());
        return static_cast<int>(QDialog::Rejected);
      });
      u.PrinterKnop->click();
      // Queued answer for the font chooser opened by the Lettertype click.
      g.lettertypen.push_back(QFont(QStringLiteral("DejaVu Serif"), 13));
      u.Lettertype->click();
      u.Vervang->setChecked(true);
      // Redirects the output to the PDF file, so Ok goes on to the preview.
      u.ZetPrinter(MaakPdfPrinter(pdf));
      g.Bij<TPrnPreview>([&](TPrnPreview& v) {
        ++paginas;
        // One page: the four riders fit on it, and paginas counts the preview opening once.
        EXPECT_EQ(QStringLiteral("1/1"), v.Label1->text());
        v.Afdrukken->click();
        // Afdrukken has already closed the preview, so its own result is handed back.
        return v.result();
      });
      return TScriptGebruiker::Ok(u);
    });
    d.Exporteren();
    // The printer, the font and the destination are remembered for the next time.
    g.Bij<TDagUit>([](TDagUit& u) {
      EXPECT_TRUE(u.Printer->isChecked());
      EXPECT_TRUE(u.Vervang->isChecked());
      EXPECT_EQ(QStringLiteral("DejaVu Serif"), u.Letter().family());
      EXPECT_EQ(13, u.Letter().pointSize());
      EXPECT_EQ(QPrinter::PdfFormat, u.AfdrukPrinter().outputFormat());
      return static_cast<int>(QDialog::Rejected);
    });
    d.Exporteren();
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::Dagklassement);
  EXPECT_EQ(1, paginas);
  EXPECT_TRUE(g.fouten.empty());
  EXPECT_TRUE(LeesBytes(pdf).startsWith("%PDF"));
  QProcess tekst;
  // The text check needs the external pdftotext. If it fails to start or runs past 30 seconds, the
  // content checks are skipped and only the %PDF header is verified.
  tekst.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  if (tekst.waitForFinished(30000)) {
    const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral(R"(Dagklassement\s+- MX1)"))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Vervang")));
  }
  // The print settings of the run are gone again; nothing changed.
  EXPECT_EQ(vooraf,
            QByteArray(reinterpret_cast<const char*>(&Comp().Instellingen), sizeof(TInstellingen)));
  EXPECT_EQ(0, Comp().Gewijzigd());
  EXPECT_EQ(0, TmPRegels());
}

}  // namespace
}  // namespace kzo::test
