// "&Snelzoeken" (F3) with its modeless window and "&Uitgebreid zoeken …".

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "test_main_opzet.h"
#include "ui/dialogs/zoeken/snelzoeken.h"
#include "ui/dialogs/zoeken/zoekall.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/main/overzicht/zoekcommando.h"
#include "ui/widgets/stringgrid.h"

namespace kzo::test {
namespace {

// MX1: "Jansen, Piet" 7, "Bakker, Kees" 12, "Jan de Vries" 17, "Éric Janssens" 71.
// Jeugd: "Piet de Boer" 7, "Jansen, Anna" 7.
class ZoekenTest : public HoofdvensterTest {
 protected:
  // Builds two classes from scratch: the cleared tab list leaves only MX1 and Jeugd, and the
  // caption of the first extra field is what the extended search later shows as its label.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    TCompetitie& comp = Comp();
    comp.StandaardInstellingen(0);
    comp.Tabs.clear();
    comp.Club.Veldnaam[0].Set("Woonplaats");
    TKlasse& mx = VoegKlasse(comp, "MX1", 2);
    VoegRijder(comp, mx, "Jansen, Piet", {}, "7");
    VoegRijder(comp, mx, "Bakker, Kees", {}, "12");
    VoegRijder(comp, mx, "Jan de Vries", {}, "17");
    VoegRijder(comp, mx, "Éric Janssens", {}, "71");
    TKlasse& jeugd = VoegKlasse(comp, "Jeugd", 0);
    VoegRijder(comp, jeugd, "Piet de Boer", {}, "7");
    VoegRijder(comp, jeugd, "Jansen, Anna", {}, "7");
    Meld(Ctx());
  }

  // The quick-search window is reached through the TZoekCommando child of the main window, so it
  // exists before F3 is first pressed, hidden until then.
  TSnelZoeken& Snel() { return f->findChild<TZoekCommando*>()->Venster(); }
  int Rij() { return f->Grid().Grid()->Row(); }
  int Kol() { return f->Grid().Grid()->Col(); }
  // "tab:row:column" of the cursor.
  std::string Cursor() {
    // For example "1:2:3" is tab 1, row 2, column 3; a whole sequence of these strings is compared
    // at once.
    return std::to_string(Comp().ActieveTab) + ":" + std::to_string(Rij()) + ":" +
           std::to_string(Kol());
  }
  // Key by key, as typed; letters beyond ASCII with their text.
  void Typ(const QString& tekst, bool wis = true) {
    // With wis false the text already in the box stays and the new keys extend it.
    if (wis) Snel().Edit1->clear();
    // Each character goes out with the key code of its upper-case form and itself as text, so "é"
    // arrives as the key for É with the text "é".
    for (const QChar ch : tekst)
      QTest::sendKeyEvent(QTest::Click, Snel().Edit1, static_cast<Qt::Key>(ch.toUpper().unicode()),
                          QString(ch), Qt::NoModifier);
  }
};

// CheckBox3 checked matches anywhere in the name; unchecked only at its start.
TEST_F(ZoekenTest, QuickSearchFollowsTheTypingWithSwappedNames) {
  EXPECT_FALSE(Snel().isVisible()) << "made at start, hidden";
  Trigger(actie::Snelzoeken);
  TSnelZoeken& s = Snel();
  ASSERT_TRUE(s.isVisible());
  EXPECT_EQ(QStringLiteral("Snelzoeken"), s.windowTitle());
  EXPECT_TRUE(s.NaamKnop->isChecked());
  EXPECT_TRUE(s.CheckBox3->isChecked());

  s.CheckBox3->setChecked(false);
  f->Grid().Grid()->SetCurrentCell(2, 4);
  Typ(QStringLiteral("j"), false);
  EXPECT_EQ(3, Rij()) << "\"Jan de Vries\" starts with j";
  // Only "Jansen, Piet" matches a name starting with "pi", because it is searched as "Piet
  // Jansen".
  Typ(QStringLiteral("PI"));
  EXPECT_EQ(1, Rij()) << "\"Jansen, Piet\" is shown and found as \"Piet Jansen\"";
  Typ(QStringLiteral("ér"));
  EXPECT_EQ(4, Rij()) << "é = É";
  s.CheckBox3->setChecked(true);
  Typ(QStringLiteral("ees"));
  EXPECT_EQ(2, Rij()) << "inside the name";

  // g.piepjes counts beeps; Enter gives none.
  QTest::keyClick(s.Edit1, Qt::Key_Return);
  EXPECT_TRUE(s.isVisible()) << "Enter gives the grid the keyboard, the window stays";
  EXPECT_EQ(2, Rij());
  EXPECT_EQ(0, g.piepjes);

  Ctx().Voorbereiden(voor::Eindstanden | voor::Vensters);
  EXPECT_FALSE(s.isVisible()) << "closed before a reorganising dialog";
}

// With the number field and matching anywhere, "7" finds 7, 17 and 71 in turn: rows 1, 3 and 4.
TEST_F(ZoekenTest, QuickSearchStepsOnAndBeepsAtTheEnd) {
  Trigger(actie::Snelzoeken);
  TSnelZoeken& s = Snel();
  s.NummerKnop->setChecked(true);
  Typ(QStringLiteral("7"));
  EXPECT_EQ(1, Rij());
  s.Button1->click();
  EXPECT_EQ(3, Rij()) << "17";
  Trigger(actie::Snelzoeken);
  EXPECT_EQ(4, Rij()) << "F3 while the window shows searches on";
  EXPECT_EQ(QStringLiteral("7"), s.Edit1->text());

  s.NaamKnop->setChecked(true);
  EXPECT_TRUE(s.Edit1->text().isEmpty()) << "another field clears the text";
  // With matching at the start only, "jan" finds just "Jan de Vries", as "Jansen, Piet" reads
  // "Piet Jansen"; a further search beeps and empties the box.
  s.CheckBox3->setChecked(false);
  Typ(QStringLiteral("jan"));
  EXPECT_EQ(3, Rij());
  s.Button1->click();
  EXPECT_EQ(3, Rij()) << "no further match: nothing moves";
  EXPECT_EQ(1, g.piepjes);
  EXPECT_TRUE(s.Edit1->text().isEmpty());
}

TEST_F(ZoekenTest, F3InTheSearchBoxSearchesOn) {
  Trigger(actie::Snelzoeken);
  TSnelZoeken& s = Snel();
  // The window must be active, or the F3 keys would not reach the edit box.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  s.NummerKnop->setChecked(true);
  Typ(QStringLiteral("7"));
  EXPECT_EQ(1, Rij());
  QTest::keyClick(s.Edit1, Qt::Key_F3);
  EXPECT_EQ(3, Rij()) << "17";
  QTest::keyClick(s.Edit1, Qt::Key_F3);
  EXPECT_EQ(4, Rij()) << "71";
  EXPECT_EQ(QStringLiteral("7"), s.Edit1->text());
}

// The scripted dialog does all its clicks before returning Rejected, and the cursor is read after
// each one. Column 3 holds the number sought and column 2 the name.
TEST_F(ZoekenTest, ExtendedSearchStepsThroughAllClassesAndBeepsAtTheEnd) {
  std::vector<std::string> cursors;
  int piepjesVoorEinde = -1;
  g.Bij<TZoekAll>([&](TZoekAll& d) {
    EXPECT_EQ(QStringLiteral("Zoeken"), d.windowTitle());
    EXPECT_EQ(420, d.HelpContext());
    EXPECT_EQ(QStringLiteral("Woonplaats"), d.Label3->text());
    EXPECT_TRUE(d.EenKnop->isChecked());
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.CheckBox2->isChecked());
    EXPECT_TRUE(d.CheckBox3->isChecked());

    d.Edit2->setText(QStringLiteral("7"));
    d.ZoekKnop->click();
    cursors.push_back(Cursor());
    // Four more matches of "7" follow the first: rows 3 and 4 of MX1, then rows 1 and 2 of Jeugd.
    for (int i = 0; i < 4; ++i) {
      d.NogmaalsKnop->click();
      cursors.push_back(Cursor());
    }
    // The beep count just before the sixth click is kept, to prove that this click alone beeps.
    piepjesVoorEinde = g.piepjes;
    d.NogmaalsKnop->click();
    cursors.push_back(Cursor());

    d.WisKnop->click();
    EXPECT_TRUE(d.Edit2->text().isEmpty());
    d.ZoekKnop->click();  // nothing to search: no beep either
    // Upper case still finds "Jansen, Anna", in Jeugd.
    d.Edit1->setText(QStringLiteral("JANSEN, A"));
    d.ZoekKnop->click();
    cursors.push_back(Cursor());
    return static_cast<int>(QDialog::Rejected);
  });
  // The cursor starts in column 4 of row 2, yet the first match is row 1 of the first tab.
  f->Grid().Grid()->SetCurrentCell(4, 2);
  Trigger(actie::UitgebreidZoeken);
  EXPECT_EQ(0, piepjesVoorEinde);
  EXPECT_EQ(1, g.piepjes);
  const std::vector<std::string> verwacht = {
      "0:1:3", "0:3:3", "0:4:3", "1:1:3", "1:2:3",
      "1:2:3",  // the last match: a beep, nothing moves
      "1:2:2",  // a name sought: the name column
  };
  EXPECT_EQ(verwacht, cursors);
  EXPECT_EQ(Comp().Tabs[1].get(), Ctx().Klasse()) << "the main window shows the class found";
}

}  // namespace
}  // namespace kzo::test
