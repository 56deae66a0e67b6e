/*
 * Checks the disqualification command and its TDisQ dialog on one class of four riders. The cases
 * cover when the command is enabled and what the dialog shows and allows. They also cover how a
 * special result shifts the other riders' places and stores a record with its remark, and how
 * letters typed on a result cell open the dialog preset. The last case checks that computed
 * standings are cleared before the dialog opens.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/model/dqrecord.h"
#include "core/scoring/eindstand.h"
#include "test_main_opzet.h"
#include "ui/dialogs/disq/disq.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

// MX1: riders 1..4 ("Rijder r", start number 100 + r) with place r in results 1 and 2,
// stored as finishing places.
class DQTest : public HoofdvensterTest {
 protected:
  // Places storage is switched on because the command stays off without it. Each rider r gets
  // place r in both results.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    Comp().StandaardInstellingen(DatumNu(klok));
    Comp().Club.AlgOptie |= AlgPlaatsenOpslag;
    Comp().Tabs.clear();
    VoegKlasse(Comp(), "MX1", 4, 2, [](int r, int) { return r; });
    Meld(Ctx());
  }

  TKlasse& K() { return *Comp().Tabs[0]; }
  TStringGrid* Grid() { return f->Grid().Grid(); }
  // SetCurrentCell takes column first, then row.
  void NaarUitslag(int u, int rij) { Grid()->SetCurrentCell(K().UitslKolom(u), rij); }
  // Row 0 is skipped, so entry i is the rider on row i + 1.
  std::vector<int> Uitslagen(int u = 1) {
    std::vector<int> v;
    for (int r = 1; r < K().SG.RowCount(); ++r) v.push_back(K().Rijder(r)->Uitslag(u));
    return v;
  }
  // The Edit menu's aboutToShow is emitted before the DQ action is read, as opening the menu
  // would.
  bool DQAan() {
    emit f->Commando().Menu(TCommando::MenuBewerken)->aboutToShow();
    return Aan(actie::DQ);
  }
  // Which items can be chosen.
  static std::vector<bool> Kiesbaar(const TDisQ& d) {
    std::vector<bool> v;
    for (const QRadioButton* b : d.Items) v.push_back(b->isEnabled());
    return v;
  }
};

// Rider 2 is disqualified in result 1 with shifting: places 1, 2, 3, 4 become 1, DQ, 2, 3. Riders
// 3 and 4 move up one, and result 2 stays as it was.
TEST_F(DQTest, TheCommandDisqualifiesWithShiftingAndARemark) {
  NaarUitslag(1, 2);
  ASSERT_TRUE(DQAan());
  g.Bij<TDisQ>([](TDisQ& d) {
    EXPECT_EQ(QStringLiteral("Diskwalificatie"), d.windowTitle());
    EXPECT_EQ(TDisQ::Help, d.HelpContext());
    EXPECT_EQ(11, TDisQ::Help);
    EXPECT_EQ(QStringLiteral("Startnr:"), d.Label1->text());
    EXPECT_EQ(QStringLiteral("102  Rijder 2"), d.Label2->text());
    EXPECT_EQ(QStringLiteral("Buitengewone uitslag kolom 1"), d.RadioGroup1->title());
    EXPECT_EQ(QStringLiteral("Geen"), d.Items[0]->text());
    EXPECT_EQ(QStringLiteral("Diskwalificatie (DQ) Uitslag 1 Finish # 2"), d.Items[1]->text());
    EXPECT_EQ(QStringLiteral("Did Not Finish (dnf)"), d.Items[2]->text());
    EXPECT_EQ(QStringLiteral("Did Not Start (dns)"), d.Items[3]->text());
    EXPECT_EQ(QStringLiteral("Uitslagen andere deelnemers aanpassen"), d.CheckBox1->text());
    EXPECT_EQ(QStringLiteral("OK"), d.OkKnop->text());
    EXPECT_EQ(QStringLiteral("Annuleren"), d.AnnuleerKnop->text());
    EXPECT_EQ(QStringLiteral("Help"), d.HelpKnop->text());
    EXPECT_EQ(2, d.RecNr);
    EXPECT_EQ(1, d.KOL);
    EXPECT_EQ(2, d.FPmem);

    // A normal result: everything can be chosen; the box only with a special result.
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), Kiesbaar(d));
    EXPECT_TRUE(d.Items[0]->isChecked());
    // The shift box stays disabled and unchecked while Geen is chosen; choosing DQ enables and
    // checks it.
    EXPECT_FALSE(d.CheckBox1->isEnabled() || d.CheckBox1->isChecked());
    d.Items[1]->click();
    EXPECT_TRUE(d.CheckBox1->isEnabled() && d.CheckBox1->isChecked());
    QTest::keyClicks(d.Memo1, QStringLiteral("Afgesneden"));
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::DQ);
  EXPECT_TRUE(g.dialogen.empty());

  EXPECT_EQ((std::vector<int>{1, UitDQ, 2, 3}), Uitslagen());
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Uitslagen(2));
  const auto rec = LeesDQRecord(Comp().MynData, *K().Rijder(2), 1);
  ASSERT_TRUE(rec);
  EXPECT_EQ(2, rec->Plaats);
  EXPECT_TRUE(rec->Verschoven);
  EXPECT_EQ("Afgesneden", rec->Opmerking);
  EXPECT_TRUE(Comp().IsGewijzigd());
  EXPECT_TRUE(Aan(actie::Bewaar));  // the modified flag reached the window
  EXPECT_EQ(K().UitslKolom(1), Grid()->Col());
}

// Column 2 is a name cell; clearing the places-storage option switches the command off even on a
// result cell.
TEST_F(DQTest, NotOnANameCellNorWithPointsStorage) {
  Grid()->SetCurrentCell(2, 1);
  EXPECT_FALSE(DQAan());
  NaarUitslag(1, 1);
  EXPECT_TRUE(DQAan());
  Comp().Club.AlgOptie &= ~AlgPlaatsenOpslag;
  EXPECT_FALSE(DQAan());
}

// Lower or upper case makes no difference: d and Q preset DQ, f presets dnf and S presets dns.
TEST_F(DQTest, TypedLettersPresetTheirResult) {
  struct Geval {
    char toets;
    int item;
  };
  for (const Geval& t : {Geval{'d', 1}, Geval{'Q', 1}, Geval{'f', 2}, Geval{'S', 3}}) {
    SCOPED_TRACE(t.item);
    NaarUitslag(2, 3);
    g.Bij<TDisQ>([&](TDisQ& d) {
      EXPECT_EQ(2, d.KOL);
      EXPECT_TRUE(d.Items[static_cast<std::size_t>(t.item)]->isChecked());
      // Only that special result or "Geen" can be chosen.
      std::vector<bool> kiesbaar{true, false, false, false};
      kiesbaar[static_cast<std::size_t>(t.item)] = true;
      EXPECT_EQ(kiesbaar, Kiesbaar(d));
      EXPECT_TRUE(d.CheckBox1->isEnabled() && d.CheckBox1->isChecked());
      return static_cast<int>(QDialog::Rejected);
    });
    QTest::keyClick(Grid(), t.toets);
    EXPECT_TRUE(g.dialogen.empty());
    // Cancelling the dialog leaves the grid out of edit mode.
    EXPECT_FALSE(f->Grid().Bewerkt());
  }
  // Cancelled: nothing changed.
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Uitslagen(2));
  // No DQ record was stored and the modified flag stayed off.
  EXPECT_EQ(0, Comp().MynData.Count());
  EXPECT_FALSE(Comp().IsGewijzigd());

  // On a name cell the letter is just a letter.
  Grid()->SetCurrentCell(2, 1);
  QTest::keyClick(Grid(), 'd');
  EXPECT_TRUE(f->Grid().Bewerkt());
  // On the name cell 'd' began an edit instead; Voorbereiden(voor::Bewerking) is called with that
  // edit open.
  Ctx().Voorbereiden(voor::Bewerking);
}

TEST_F(DQTest, TypingOnADQOpensTheDialogToWithdrawIt) {
  NaarUitslag(1, 1);
  g.Bij<TDisQ>([](TDisQ& d) {
    EXPECT_TRUE(d.Items[1]->isChecked());
    return TScriptGebruiker::Ok(d);
  });
  // The first 'd' disqualifies rider 1 in result 1 with shifting, giving DQ, 1, 2, 3.
  QTest::keyClick(Grid(), 'd');
  ASSERT_EQ((std::vector<int>{UitDQ, 1, 2, 3}), Uitslagen());
  // The flag is cleared so the final check proves that the withdrawal itself sets it again.
  Comp().WisGewijzigd();

  // Any key on a DQ opens the dialog on the current result.
  g.Bij<TDisQ>([](TDisQ& d) {
    EXPECT_TRUE(d.Items[1]->isChecked());
    EXPECT_EQ((std::vector<bool>{true, true, false, false}), Kiesbaar(d));
    EXPECT_EQ(QStringLiteral("Diskwalificatie (DQ) Uitslag 1 Finish # 1"), d.Items[1]->text());
    // Going back to Geen with shifting restores places 1 to 4 and leaves no record.
    d.Items[0]->click();
    EXPECT_TRUE(d.CheckBox1->isEnabled() && d.CheckBox1->isChecked());
    return TScriptGebruiker::Ok(d);
  });
  QTest::keyClick(Grid(), '5');
  EXPECT_TRUE(g.dialogen.empty());
  EXPECT_FALSE(f->Grid().Bewerkt());
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Uitslagen());
  EXPECT_EQ(0, Comp().MynData.Count());
  EXPECT_TRUE(Comp().IsGewijzigd());
}

TEST_F(DQTest, StandingsGoFirstAndTheColumnStays) {
  // Standings are computed and shown first, so that BN reads 2 before the command runs.
  BerekenEindstanden(Comp(), Ctx().Staat(), TEindKeuze{}, 1, ',', nullptr);
  Kies(Ctx(), 0);
  ASSERT_EQ(2, K().BN);
  NaarUitslag(2, 4);
  g.Bij<TDisQ>([this](TDisQ& d) {
    // Inside the dialog BN is already 0: the standings were dropped before it opened.
    EXPECT_EQ(0, K().BN);
    EXPECT_EQ(4, d.RecNr);
    EXPECT_EQ(2, d.KOL);
    // The memo holds at most 1024 characters.
    d.Memo1->setPlainText(QString(1030, QLatin1Char('a')));
    EXPECT_EQ(TDisQ::MaxOpmerking, d.Memo1->toPlainText().size());
    // Choosing dns with shifting gives rider 4 UitDns in result 2, and the cursor stays on that
    // result's column.
    d.Items[3]->click();
    return TScriptGebruiker::Ok(d);
  });
  ASSERT_TRUE(DQAan());
  Trigger(actie::DQ);
  EXPECT_TRUE(g.dialogen.empty());
  EXPECT_EQ(K().UitslKolom(2), Grid()->Col());
  EXPECT_EQ(UitDns, K().Rijder(4)->Uitslag(2));
}

}  // namespace
}  // namespace kzo::test
