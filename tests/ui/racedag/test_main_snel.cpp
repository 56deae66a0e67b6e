/*
 * Drives the quick-results command on the first class, MX1, of an opened competition and checks
 * what it writes back. That covers a result column filled from a typed or pasted finishing order,
 * new riders for unknown start numbers, refusals, and the findings shown under the memo while
 * typing. Each test queues a script for the TSnelUit dialog that works its widgets and returns its
 * result, then triggers the action; the dialog opens and closes inside that trigger. Riders are
 * looked up by start number rather than by row, so the checks still hold after the command adds
 * rows or re-sorts the grid.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include "core/file/meldingen.h"
#include "core/scoring/uitslagen/kolommen.h"
#include "test_main_opzet.h"
#include "ui/dialogs/snel/sneluitdialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

// MX1: riders 101..105 with three results, stored as finishing places.
class SnelUitTest : public HoofdvensterTest {
 protected:
  // The club option set here makes the command store places: each rider's position in the typed
  // order becomes his result, as the later checks of 1, 2 and 3 show.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    Open(MaakBestand(QStringLiteral("club.kzo")));
    Comp().Club.AlgOptie |= AlgPlaatsenOpslag;
  }
  // No range check: i must name an existing class.
  TKlasse& K(int i) { return *Comp().Tabs[static_cast<std::size_t>(i)]; }
  TRijder& Nr(const char* nr) {
    TKlasse& k = K(0);
    // Scans from row 1 and skips rows without a rider; the first match wins, and an unknown number
    // throws so the test fails instead of going on with a bad reference.
    for (int r = 1; r < k.SG.RowCount(); ++r)
      if (k.Rijder(r) && k.Rijder(r)->Rijder.RijNr.Get() == nr) return *k.Rijder(r);
    throw std::logic_error(std::string("no rider ") + nr);
  }
  // Runs the command; wat works the dialog.
  void Snel(std::function<int(TSnelUit&)> wat) {
    // The script must be queued before the trigger, because the dialog runs and is closed within
    // Trigger; the check after it expects no queued script to be left unused.
    g.Bij<TSnelUit>(std::move(wat));
    Trigger(actie::SnelUitslagen);
    EXPECT_TRUE(g.dialogen.empty());
  }
};

TEST_F(SnelUitTest, TooFewStartNumbersRefuseTheCommand) {
  TKlasse& k = K(0);
  VoegRijder(Comp(), k, "Zes");
  // Clears every start number except row 1's, so one of the six riders is numbered and the command
  // is refused even though the action itself is enabled.
  for (int r = 2; r < k.SG.RowCount(); ++r) k.Rijder(r)->Rijder.RijNr.Set("");
  ASSERT_TRUE(Aan(actie::SnelUitslagen));
  Trigger(actie::SnelUitslagen);
  EXPECT_EQ(g.meldingen, std::vector<std::uint32_t>{525});
  EXPECT_TRUE(g.getoond.empty());

  k.Rijder(2)->Rijder.RijNr.Set("7");  // 2 of 6 is a third
  // Queues a cancelling script for the dialog that now opens, so the second trigger only proves
  // that the dialog is shown.
  g.BijAnnuleer();
  Trigger(actie::SnelUitslagen);
  EXPECT_EQ(g.getoond, std::vector<QString>{QStringLiteral("Snel uitslagen toevoegen")});
}

TEST_F(SnelUitTest, OrderBecomesANewColumn) {
  TKlasse& k = K(0);
  // With the cursor in result 2's column, the replace choice proposes result 2; the spin box's
  // maximum is the three existing results.
  f->Grid().Grid()->SetCurrentCell(k.UitslKolom(2), 1);
  const int rijen = k.SG.RowCount();
  Snel([&](TSnelUit& d) {
    EXPECT_EQ(d.SpinEdit1->maximum(), 3);
    EXPECT_EQ(d.SpinEdit1->value(), 2);  // the grid's current result
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_FALSE(d.SpinEdit1->isEnabled());
    EXPECT_FALSE(d.Button4->isEnabled());
    // Choosing replace enables the result number and Button4; choosing new result disables them
    // again.
    d.RadioButton2->setChecked(true);
    EXPECT_TRUE(d.SpinEdit1->isEnabled());
    EXPECT_TRUE(d.Button4->isEnabled());
    d.RadioButton1->setChecked(true);
    EXPECT_TRUE(d.NieuweRijderKnop->isChecked());
    EXPECT_EQ(d.HelpContext(), 240);
    // The blank line is skipped and a dnf suffix takes no place, so places run 103 = 1, 999 = 2,
    // 102 = 3; 999 is unknown and is added as a new rider from its semicolon-separated fields.
    d.Memo1->setPlainText(QStringLiteral("103\n101dnf\n\n999;Nieuw;Zand\n102\n"));
    return TScriptGebruiker::Ok(d);
  });
  EXPECT_TRUE(g.meldingen.empty());
  // A new result is appended after the three existing ones and becomes result 4.
  ASSERT_EQ(k.NR_Uit(), 4);
  EXPECT_EQ(f->Grid().Grid()->ColCount(), k.SG.ColCount());  // the class shown anew
  EXPECT_EQ(Nr("103").Uitslag(4), 1);
  EXPECT_EQ(Nr("101").Uitslag(4), UitDnf);
  EXPECT_EQ(Nr("102").Uitslag(4), 3);
  // Riders left out of the order get no result in the new column.
  EXPECT_EQ(Nr("104").Uitslag(4), UitGeen);
  ASSERT_EQ(k.SG.RowCount(), rijen + 1);
  EXPECT_EQ(Nr("999").Rijder.Naam.Get(), "Nieuw");
  EXPECT_EQ(Nr("999").Uitslag(4), 2);
  // Place 2 to return to, shifted, no remark, second in the order as typed.
  EXPECT_EQ(Comp().MynData.GetData(Nr("101").Sleutel(), 4),
            "2\x04"
            "1\x04\x04"
            "2");
  EXPECT_TRUE(Comp().IsGewijzigd());
}

// An order pasted from a spreadsheet or a timing program: CR LF line ends, tabs between
// the fields of a new rider.
TEST_F(SnelUitTest, APastedOrderWithTabsAndCrLf) {
  TKlasse& k = K(0);
  const int rijen = k.SG.RowCount();
  Snel([&](TSnelUit& d) {
    // Tabs separate the new rider's fields here, so the comma in "Nieuw, Piet" stays part of the
    // name, and each CR LF must count as one line break.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("103\r\n101dnf\r\n999\tNieuw, Piet\tZand\r\n102\r\n"));
    // Pasting through the focused memo, rather than setting its text, feeds the order in as a
    // user's paste would arrive.
    d.Memo1->setFocus();
    d.Memo1->paste();
    return TScriptGebruiker::Ok(d);
  });
  EXPECT_TRUE(g.meldingen.empty());
  ASSERT_EQ(k.NR_Uit(), 4);
  EXPECT_EQ(Nr("103").Uitslag(4), 1);
  EXPECT_EQ(Nr("101").Uitslag(4), UitDnf);
  EXPECT_EQ(Nr("999").Uitslag(4), 2);
  EXPECT_EQ(Nr("102").Uitslag(4), 3);
  ASSERT_EQ(k.SG.RowCount(), rijen + 1);
  EXPECT_EQ(Nr("999").Rijder.Naam.Get(), "Nieuw, Piet");
}

TEST_F(SnelUitTest, TakenBackAndEnteredAgainGivesTheSameColumn) {
  TKlasse& k = K(0);
  Snel([](TSnelUit& d) {
    // Five riders entered in one order, with DQ and dns suffixes in mixed case.
    d.Memo1->setPlainText(QStringLiteral("105\n103DQ\n101\n104dns\n102*0"));
    return TScriptGebruiker::Ok(d);
  });
  ASSERT_EQ(k.NR_Uit(), 4);
  // Records each rider's result and stored data for column 4, to compare after the round trip.
  std::vector<std::pair<int, std::string>> voor;
  for (const char* nr : {"101", "102", "103", "104", "105"})
    voor.emplace_back(Nr(nr).Uitslag(4), Comp().MynData.GetData(Nr(nr).Sleutel(), 4));

  // With the cursor on result 4's column, the replace choice proposes 4.
  f->Grid().Grid()->SetCurrentCell(k.UitslKolom(4), 1);
  Snel([&](TSnelUit& d) {
    d.RadioButton2->setChecked(true);
    EXPECT_EQ(d.SpinEdit1->value(), 4);
    // Button4 reads result 4 back into the memo as an order; it must give the text typed before,
    // suffixes included.
    d.Button4->click();
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("105\n103DQ\n101\n104dns\n102*0"));
    // The grid behind shows the finishing order.
    EXPECT_EQ(k.Rijder(1)->Rijder.RijNr.Get(), "105");
    return TScriptGebruiker::Ok(d);
  });
  // Entering the read-back order over result 4 adds no column and leaves every value as recorded.
  EXPECT_EQ(k.NR_Uit(), 4);
  std::size_t i = 0;
  for (const char* nr : {"101", "102", "103", "104", "105"}) {
    EXPECT_EQ(Nr(nr).Uitslag(4), voor[i].first) << nr;
    EXPECT_EQ(Comp().MynData.GetData(Nr(nr).Sleutel(), 4), voor[i].second) << nr;
    ++i;
  }
}

TEST_F(SnelUitTest, RefusedOrdersKeepTheDialogOpenOrCloseIt) {
  TKlasse& k = K(0);
  Snel([&](TSnelUit& d) {
    // 101 appears twice, which the command refuses with message 22; Ok then returns Rejected and
    // the dialog stays open, with the empty and blank-only lines taken out of the memo.
    d.Memo1->setPlainText(QStringLiteral("101\n\n \n101dnf"));
    EXPECT_EQ(TScriptGebruiker::Ok(d), QDialog::Rejected);
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("101\n101dnf"));  // corrected
    // An order of empty lines only brings message 21.
    d.Memo1->setPlainText(QStringLiteral("\n\n"));
    return TScriptGebruiker::Ok(d);  // 21 closes it
  });
  EXPECT_EQ(g.meldingen, (std::vector<std::uint32_t>{22, 21}));
  // Neither refusal wrote anything: still three results and no change flag.
  EXPECT_EQ(k.NR_Uit(), 3);
  EXPECT_FALSE(Comp().IsGewijzigd());
}

TEST_F(SnelUitTest, MemoChecksEveryEnter) {
  Snel([&](TSnelUit& d) {
    // The dialog is shown so that the key clicks reach the memo as typed input.
    d.show();
    QTest::keyClicks(d.Memo1, QStringLiteral("7"));
    QTest::keyClick(d.Memo1, Qt::Key_Return);
    QTest::keyClicks(d.Memo1, QStringLiteral("3 Jansen"));
    QTest::keyClick(d.Memo1, Qt::Key_Return);
    EXPECT_EQ(d.Label2->text(), QStringLiteral("3"));
    QTest::keyClicks(d.Memo1, QStringLiteral("3dnf"));
    QTest::keyClick(d.Memo1, Qt::Key_Enter);  // 3 is on line 2: swallowed
    EXPECT_EQ(g.meldingen, std::vector<std::uint32_t>{PakPositie(251, 2)});
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("7\n3 Jansen\n3dnf"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("3"));

    // One empty line may end the memo, not two.
    d.Memo1->setPlainText(QStringLiteral("7"));
    d.Memo1->moveCursor(QTextCursor::End);
    for (int i = 0; i < 4; ++i) QTest::keyClick(d.Memo1, Qt::Key_Return);
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("7\n\n"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("3"));
    // In the middle a line can still be opened.
    d.Memo1->setPlainText(QStringLiteral("7\n9\n"));
    d.Memo1->moveCursor(QTextCursor::Start);
    d.Memo1->moveCursor(QTextCursor::EndOfLine);
    QTest::keyClick(d.Memo1, Qt::Key_Return);
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("7\n\n9\n"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("2"));
    // Rejecting the dialog clears the memo.
    d.reject();
    EXPECT_TRUE(d.Memo1->toPlainText().isEmpty());
    return static_cast<int>(QDialog::Rejected);
  });
  // Only the one refusal of the duplicate 3 was reported during the whole script.
  EXPECT_EQ(g.meldingen.size(), 1u);
}

// Under the memo, as it is typed: a typo with the number meant and the choice to add or
// ignore it, an order entered before, a refusal naming its start numbers.
TEST_F(SnelUitTest, TheFindingsShowAsTheOrderIsTyped) {
  TKlasse& k = K(0);
  const int rijen = k.SG.RowCount();
  Snel([&](TSnelUit& d) {
    d.show();
    EXPECT_TRUE(d.Bevindingen->text().isEmpty());
    EXPECT_TRUE(d.Onbekend->isHidden());
    QTest::keyClicks(d.Memo1, QStringLiteral("103"));
    QTest::keyClick(d.Memo1, Qt::Key_Return);
    QTest::keyClicks(d.Memo1, QStringLiteral("110"));
    EXPECT_TRUE(d.Bevindingen->text().contains(
        QStringLiteral("Regel 2: 110 \u2014 bedoelt u 101? Wordt een nieuwe rijder.")))
        << d.Bevindingen->text().toStdString();
    EXPECT_TRUE(d.Bevindingen->text().startsWith(
        QStringLiteral("Klasse MX1, uitslag 4: 2 rijders, nieuw 110")));
    EXPECT_FALSE(d.Onbekend->isHidden());
    EXPECT_EQ(d.Onbekend->count(), 1);
    if (d.Onbekend->count() != 1) return static_cast<int>(QDialog::Rejected);
    // Unknown numbers are listed checked, to be added; unchecking 110 turns its finding into an
    // ignored line.
    EXPECT_EQ(d.Onbekend->item(0)->checkState(), Qt::Checked);
    d.Onbekend->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(d.Bevindingen->text().contains(QStringLiteral("Regel wordt genegeerd.")));
    QTest::keyClick(d.Memo1, Qt::Key_Return);
    QTest::keyClicks(d.Memo1, QStringLiteral("102"));
    // Typing further lines checks the order again but keeps the choice made for 110.
    EXPECT_EQ(d.Onbekend->item(0)->checkState(), Qt::Unchecked);  // the choice stays
    return TScriptGebruiker::Ok(d);
  });
  EXPECT_TRUE(g.meldingen.empty());
  ASSERT_EQ(k.NR_Uit(), 4);
  // 110 was ignored and took no place, so 102 gets place 2.
  EXPECT_EQ(k.SG.RowCount(), rijen);  // 110 was ignored
  EXPECT_EQ(Nr("103").Uitslag(4), 1);
  EXPECT_EQ(Nr("102").Uitslag(4), 2);

  Snel([&](TSnelUit& d) {
    // An order equal to an existing result is pointed out, and no unknown numbers are listed.
    d.Memo1->setPlainText(QStringLiteral("103\n102\n"));
    EXPECT_TRUE(
        d.Bevindingen->text().contains(QStringLiteral("Deze volgorde is gelijk aan uitslag 4.")))
        << d.Bevindingen->text().toStdString();
    EXPECT_TRUE(d.Onbekend->isHidden());
    d.Memo1->setPlainText(QStringLiteral("103\n102\n103dnf"));
    // A duplicate shows message 22's text followed by the start number it concerns.
    EXPECT_EQ(d.Bevindingen->text(), Q(MeldingTekst(22)) + QStringLiteral("\n103"));
    return static_cast<int>(QDialog::Rejected);
  });
  EXPECT_EQ(k.NR_Uit(), 4);

  // A long list of findings scrolls under the memo instead of growing the dialog.
  Snel([&](TSnelUit& d) {
    d.show();
    QString orde;
    // Forty unknown numbers, 500 to 539, give at least forty lines of findings; the findings area
    // must stay within eight lines and the dialog's size hint below forty.
    for (int nr = 500; nr < 540; ++nr) orde += QString::number(nr) + QLatin1Char('\n');
    d.Memo1->setPlainText(orde);
    EXPECT_GE(d.Bevindingen->text().count(QLatin1Char('\n')), 40);
    EXPECT_FALSE(d.BevindingenVak->isHidden());
    d.adjustSize();
    EXPECT_LE(d.BevindingenVak->height(), d.Bevindingen->fontMetrics().lineSpacing() * 8);
    EXPECT_LT(d.sizeHint().height(), d.Bevindingen->fontMetrics().lineSpacing() * 40);
    return static_cast<int>(QDialog::Rejected);
  });
}

TEST_F(SnelUitTest, ResultChoicesFollowTheColumns) {
  // No result columns: only a new result.
  f->TabControl1()->setCurrentIndex(1);
  Snel([](TSnelUit& d) {
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_FALSE(d.RadioButton2->isEnabled());
    return static_cast<int>(QDialog::Rejected);
  });
  // 99 results: only a replacement, with message 60 at opening.
  f->TabControl1()->setCurrentIndex(0);
  // 96 more columns bring MX1 to 99 results, the spin box's maximum, so no result can be added.
  ASSERT_EQ(VoegUitslagKolommenToe(K(0), Comp().Club, Comp().MynData, 96), 96);
  Snel([&](TSnelUit& d) {
    EXPECT_EQ(g.meldingen, std::vector<std::uint32_t>{60});
    EXPECT_TRUE(d.RadioButton2->isChecked());
    EXPECT_FALSE(d.RadioButton1->isEnabled());
    EXPECT_EQ(d.SpinEdit1->maximum(), 99);
    d.Memo1->setPlainText(QStringLiteral("101"));
    return TScriptGebruiker::Ok(d);
  });
  // The order replaced result 1, the value proposed, and the count stays at 99.
  EXPECT_EQ(K(0).NR_Uit(), 99);
  EXPECT_EQ(Nr("101").Uitslag(1), 1);
}

}  // namespace
}  // namespace kzo::test
