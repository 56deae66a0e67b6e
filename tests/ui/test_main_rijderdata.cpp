/*
 * Tests the rider-data window that the Rijder action opens over the main window's grid, after the
 * fixture has filled a competition and called Meld on its context. The window shows the rider on
 * the grid's current row and follows that row. Edited fields are stored when the user moves,
 * presses Esc, deactivates or closes the window, or switches class. A start number that is already
 * taken is refused with a message and keeps the focus. Later tests cover adding riders with F2 up
 * to MaxRijders, the stay-on-top toggle, and the club rules and a rider's penalty as undoable
 * steps that are saved in the file.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <set>

#include "core/file/meldingen.h"
#include "core/scoring/regels.h"
#include "test_main_opzet.h"
#include "ui/dialogs/club/clubdata.h"
#include "ui/dialogs/rijder/rijderdata.h"
#include "ui/dialogs/rijder/strafdialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/main/commando/rijdercommando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

class RijderDataTest : public HoofdvensterTest {
 protected:
  // Order matters: the base SetUp runs first, then VulCompetitie fills Comp() using klok, and only
  // then does Meld act on the filled context.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    VulCompetitie(Comp(), klok);
    Meld(Ctx());
  }

  // Looks up the TRijderData child of f on every call and dereferences it unchecked, so call it
  // only once the window exists, for example after actie::Rijder has been triggered.
  TRijderData& w() { return *f->findChild<TRijderData*>(); }
  TCompetitie& comp() { return Comp(); }
  // t indexes Comp().Tabs directly and must be a valid tab index.
  TKlasse& klasse(int t) { return *Comp().Tabs[static_cast<std::size_t>(t)]; }
  // Keeps the grid's current column and changes only the row, as a click on another row would.
  void NaarRij(int r) { f->Grid().Grid()->SetCurrentCell(f->Grid().Grid()->Col(), r); }
  // Typing into a field: replaces its text and marks it changed.
  static void Typ(QLineEdit* e, const QString& tekst) {
    // selectAll makes keyClicks replace the text rather than append to it. Typing also sets the
    // modified flag, which setText clears; that is why other tests call setModified(true) after
    // setText or clear.
    e->selectAll();
    QTest::keyClicks(e, tekst);
  }
  void Toets(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // Keys go to Edit1, so navigation is tested from the name field.
    QTest::keyClick(w().Edit1, static_cast<Qt::Key>(key), mod);
  }
};

TEST_F(RijderDataTest, OpensOnTheGridsRowAndFollowsItsCursor) {
  comp().Club.Veldnaam[0].Set("Woonplaats");
  klasse(0).Rijder(2)->Rijder.Extra[0].Set("Assen");
  NaarRij(2);
  f->Commando().Actie(actie::Rijder)->trigger();
  ASSERT_TRUE(w().isVisible());
  EXPECT_TRUE(w().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(QStringLiteral("Rijdergegevens"), w().windowTitle());
  // Label3 takes the club's first extra field name (Veldnaam[0] "Woonplaats"), and Edit3 shows
  // that field of the rider (Extra[0] "Assen").
  EXPECT_EQ(QStringLiteral("Woonplaats"), w().Label3->text());
  EXPECT_EQ(QStringLiteral("Rijder 2"), w().Edit1->text());
  // In the filled competition rider 2 has number 102 and rider 4 has 104; later tests rely on
  // this.
  EXPECT_EQ(QStringLiteral("102"), w().Edit2->text());
  EXPECT_EQ(QStringLiteral("Assen"), w().Edit3->text());
  EXPECT_TRUE(w().VerwijderKnop->isEnabled());

  // Clicking another row in the grid shows that rider at once.
  NaarRij(4);
  EXPECT_EQ(QStringLiteral("Rijder 4"), w().Edit1->text());
  EXPECT_EQ(4, w().Getoond());
  // Following the cursor must not store anything, so the change count stays 0.
  EXPECT_EQ(0, comp().Gewijzigd());  // looking changes nothing

  // A name stored by the grid's own editor shows in the window too.
  f->Grid().Grid()->SetCurrentCell(2, 4);
  f->Grid().StartBewerken(QChar());
  f->Grid().Editor()->setText(QStringLiteral("Uit het grid"));
  // Without setModified, SluitBewerking(false) would see no change, the name would not be stored,
  // and the window would not update.
  f->Grid().Editor()->setModified(true);
  f->Grid().SluitBewerking(false);
  EXPECT_EQ(QStringLiteral("Uit het grid"), w().Edit1->text());
}

TEST_F(RijderDataTest, DuplicateStartNumberThenPageDownStoresNameOnly) {
  NaarRij(2);
  f->Commando().Actie(actie::Rijder)->trigger();
  Typ(w().Edit1, QStringLiteral("Jan Jansen"));
  Typ(w().Edit2, QStringLiteral("104"));  // rider 4's number
  Typ(w().Edit3, QStringLiteral("Emmen"));
  // PageDown from the number field first tries to store all fields, then moves.
  QTest::keyClick(w().Edit2, Qt::Key_PageDown);

  const TRijder& r2 = *klasse(0).Rijder(2);
  EXPECT_EQ("Jan Jansen", r2.Rijder.Naam.Get());
  EXPECT_EQ("102", r2.Rijder.RijNr.Get());
  // The number 104 belongs to rider 4, so it is refused. The name is stored, but Extra[0] is held
  // back until the number passes.
  EXPECT_EQ("", r2.Rijder.Extra[0].Get());  // waits behind the refused number
  ASSERT_EQ(1u, g.meldingen.size());
  // One message, whose second part is 4, the row of the rider who already has 104.
  EXPECT_EQ(PakPositie(251, 4), g.meldingen[0]);
  EXPECT_EQ(2, f->Grid().Grid()->Row());
  EXPECT_EQ(2, w().Getoond());
  EXPECT_EQ(QStringLiteral("104"), w().Edit2->text());
  EXPECT_EQ(w().Edit2, w().focusWidget());
  // Bit 0 of Gewijzigd() is set because the name was stored.
  EXPECT_EQ(1, comp().Gewijzigd() & 1);

  // A free number goes through, with the field that waited; then the move happens.
  Typ(w().Edit2, QStringLiteral("7"));
  QTest::keyClick(w().Edit2, Qt::Key_PageDown);
  EXPECT_EQ("7", r2.Rijder.RijNr.Get());
  EXPECT_EQ("Emmen", r2.Rijder.Extra[0].Get());
  EXPECT_EQ(3, f->Grid().Grid()->Row());
  EXPECT_EQ(QStringLiteral("Rijder 3"), w().Edit1->text());
  // Still one message: the accepted number and the held-back field add none.
  EXPECT_EQ(1u, g.meldingen.size());
}

TEST_F(RijderDataTest, DuplicateNameIsKeptAndEmptyNumbersAreNoDuplicates) {
  // Rider 1 now has an empty number, so rider 3's emptied number meets another empty one; this
  // must not count as a duplicate.
  klasse(0).Rijder(1)->Rijder.RijNr.Set("");
  NaarRij(3);
  f->Commando().Actie(actie::Rijder)->trigger();
  Typ(w().Edit1, QStringLiteral("Rijder 5"));
  w().Edit2->clear();
  // clear() leaves the field unmodified, so the flag is set here to make the empty number count as
  // typed.
  w().Edit2->setModified(true);
  w().Vorige();
  EXPECT_EQ("Rijder 5", klasse(0).Rijder(3)->Rijder.Naam.Get());
  EXPECT_EQ("", klasse(0).Rijder(3)->Rijder.RijNr.Get());
  // The duplicate name "Rijder 5" gives the single message PakPositie(250, 5) and is stored
  // anyway.
  EXPECT_EQ(std::vector<std::uint32_t>{PakPositie(250, 5)}, g.meldingen);
  // The name's warning does not hold the window: it moved on.
  EXPECT_EQ(2, f->Grid().Grid()->Row());
}

TEST_F(RijderDataTest, NavigationKeysAndButtons) {
  NaarRij(3);
  f->Commando().Actie(actie::Rijder)->trigger();
  struct Stap {
    int key;
    Qt::KeyboardModifiers mod;
    int rij;
  } stappen[] = {
      {Qt::Key_PageDown, Qt::NoModifier, 4},
      {Qt::Key_PageDown, Qt::ControlModifier, 5},
      {Qt::Key_PageDown, Qt::NoModifier, 5},
      {Qt::Key_PageUp, Qt::NoModifier, 4},
      {Qt::Key_PageUp, Qt::ControlModifier, 1},
      {Qt::Key_PageUp, Qt::NoModifier, 1},
      {Qt::Key_PageDown, Qt::ShiftModifier, 1},  // other modifiers are left alone
      {Qt::Key_PageDown, Qt::ControlModifier | Qt::AltModifier, 1},
  };
  for (const Stap& s : stappen) {
    Toets(s.key, s.mod);
    EXPECT_EQ(s.rij, f->Grid().Grid()->Row()) << s.key << " " << s.mod;
    EXPECT_EQ(QString::fromStdString("Rijder " + std::to_string(s.rij)), w().Edit1->text());
  }
  // From row 1: Laatste goes to 5, Vorige to 4, Eerste to 1, Volgende to 2.
  w().LaatsteKnop->click();
  EXPECT_EQ(5, w().Getoond());
  w().VorigeKnop->click();
  EXPECT_EQ(4, w().Getoond());
  w().EersteKnop->click();
  EXPECT_EQ(1, w().Getoond());
  w().VolgendeKnop->click();
  EXPECT_EQ(2, w().Getoond());

  // Enter moves on like Tab and never reaches a field as a character.
  w().Edit1->setFocus();
  const QString naam = w().Edit1->text();
  // Return only moves the focus to Edit2; the name text and its modified flag are untouched.
  Toets(Qt::Key_Return);
  EXPECT_EQ(w().Edit2, w().focusWidget());
  EXPECT_EQ(naam, w().Edit1->text());
  EXPECT_FALSE(w().Edit1->isModified());
}

TEST_F(RijderDataTest, BmMarkStoredOnMoveAndEscape) {
  NaarRij(1);
  f->Commando().Actie(actie::Rijder)->trigger();
  w().CheckBox1->setChecked(true);
  // The move stores the checkbox into rider 1's BM, marks a change and enables the save action.
  Toets(Qt::Key_PageDown);
  EXPECT_TRUE(klasse(0).Rijder(1)->BM());
  EXPECT_EQ(1, comp().Gewijzigd() & 1);
  EXPECT_TRUE(f->Commando().Actie(actie::Bewaar)->isEnabled());
  EXPECT_FALSE(w().CheckBox1->isChecked());  // rider 2 is not BM

  // Esc stores and hands the keyboard back to the grid; the window stays.
  Typ(w().Edit4, QStringLiteral("Yamaha"));
  // After the PageDown the window shows row 2, so Esc stores Edit4 into rider 2's Extra[1].
  QTest::keyClick(w().Edit4, Qt::Key_Escape);
  EXPECT_EQ("Yamaha", klasse(0).Rijder(2)->Rijder.Extra[1].Get());
  EXPECT_TRUE(w().isVisible());
}

TEST_F(RijderDataTest, LeavingAFieldStoresItAndARefusedNumberTakesTheFocusBack) {
  NaarRij(2);
  f->Commando().Actie(actie::Rijder)->trigger();
  // The window must be active for Tab to move the focus; processEvents afterwards lets the
  // focus-out storing run.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
  w().Edit1->setFocus();
  Typ(w().Edit1, QStringLiteral("Piet Tab"));
  QTest::keyClick(w().Edit1, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ("Piet Tab", klasse(0).Rijder(2)->Rijder.Naam.Get());
  EXPECT_TRUE(w().Edit2->hasFocus());

  Typ(w().Edit2, QStringLiteral("105"));
  QTest::keyClick(w().Edit2, Qt::Key_Return);  // as Tab
  QCoreApplication::processEvents();
  EXPECT_EQ(std::vector<std::uint32_t>{PakPositie(251, 5)}, g.meldingen);
  EXPECT_EQ("102", klasse(0).Rijder(2)->Rijder.RijNr.Get());
  // The refused 105 leaves 102 in place and takes the focus back to Edit2.
  EXPECT_TRUE(w().Edit2->hasFocus());
}

TEST_F(RijderDataTest, StoresOnDeactivateClassSwitchAndClose) {
  NaarRij(2);
  f->Commando().Actie(actie::Rijder)->trigger();
  Typ(w().Edit1, QStringLiteral("Weg uit venster"));
  QEvent weg(QEvent::WindowDeactivate);
  // The deactivate event is sent straight to the window rather than by activating another window.
  QApplication::sendEvent(&w(), &weg);
  EXPECT_EQ("Weg uit venster", klasse(0).Rijder(2)->Rijder.Naam.Get());

  // A class switch stores into the class being left, then shows the new class's rider.
  Typ(w().Edit1, QStringLiteral("Voor de wissel"));
  // The edit is stored into class 0 before class 1's current row, SG.Row, is shown.
  f->TabControl1()->setCurrentIndex(1);
  EXPECT_EQ("Voor de wissel", klasse(0).Rijder(2)->Rijder.Naam.Get());
  EXPECT_EQ(klasse(1).Rijder(klasse(1).SG.Row)->Rijder.Naam.Get(), S(w().Edit1->text()));

  // A dialog that reorganises data closes the window after storing.
  Typ(w().Edit5, QStringLiteral("Laatste"));
  // Preparing with Eindstanden and Vensters closes the window, and Edit5 is stored into Extra[2]
  // before it closes.
  Ctx().Voorbereiden(voor::Eindstanden | voor::Vensters);
  EXPECT_FALSE(w().isVisible());
  EXPECT_EQ("Laatste", klasse(1).Rijder(klasse(1).SG.Row)->Rijder.Extra[2].Get());

  // Closing it by hand stores too.
  f->Commando().Actie(actie::Rijder)->trigger();
  Typ(w().Edit2, QStringLiteral("88"));
  w().close();
  EXPECT_EQ("88", klasse(1).Rijder(klasse(1).SG.Row)->Rijder.RijNr.Get());
}

TEST_F(RijderDataTest, OpeningAnotherFileClosesTheWindowFirst) {
  const QString pad = MaakBestand(QStringLiteral("ander.kzo"));
  f->Commando().Actie(actie::Rijder)->trigger();
  Typ(w().Edit1, QStringLiteral("Nog bewaren"));
  // Opening another file hides the window and resets Getoond to 0.
  Open(pad);
  EXPECT_FALSE(w().isVisible());
  EXPECT_EQ(0, w().Getoond());
}

TEST_F(RijderDataTest, AddRiderWithF2UpToTheLimit) {
  // Class 1 has 3 riders, so after F2 the grid has 5 rows: riders on rows 1 to 3 and the new row
  // 4.
  Kies(Ctx(), 1);
  TKlasse& k = klasse(1);  // Jeugd: 3 riders
  QAction* f2 = f->Commando().Actie(actie::RijderToevoegen);
  EXPECT_EQ(QKeySequence(Qt::Key_F2), f2->shortcut());
  EXPECT_EQ(QKeySequence(Qt::Key_F5), f->Commando().Actie(actie::Rijder)->shortcut());

  // Without the window: a new row, then the window on it with the name to type.
  f2->trigger();
  ASSERT_TRUE(w().isVisible());
  ASSERT_EQ(5, k.SG.RowCount());
  EXPECT_EQ(4, f->Grid().Grid()->Row());
  EXPECT_EQ(4, w().Getoond());
  EXPECT_EQ(w().Edit1, w().focusWidget());
  // The name is typed in the window, so the grid's own editor is not started.
  EXPECT_FALSE(f->Grid().Bewerkt());

  // With the window: its own button; an untyped new row is used again.
  f2->trigger();
  EXPECT_EQ(5, k.SG.RowCount());
  // Each pass names the current new row and adds the next. At n equal to MaxRijders the class is
  // full, so F2 only beeps. The last name is "Nieuw 500", so MaxRijders is 500, and the grid keeps
  // MaxRijders + 1 rows.
  for (int n = 4; n <= MaxRijders; ++n) {
    w().Edit1->setText(QString::fromStdString("Nieuw " + std::to_string(n)));
    w().Edit1->setModified(true);
    f2->trigger();
  }
  EXPECT_EQ(MaxRijders + 1, k.SG.RowCount());
  EXPECT_EQ("Nieuw 500", k.Rijder(MaxRijders)->Rijder.Naam.Get());
  EXPECT_EQ(1, g.piepjes);  // full: nothing added
  EXPECT_EQ(MaxRijders, w().Getoond());
  // Identities stay unique.
  std::set<std::uint32_t> ids;
  // IDnum must be distinct across all rows, the added ones included.
  for (int r = 1; r <= MaxRijders; ++r) ids.insert(k.Rijder(r)->Rijder.IDnum);
  EXPECT_EQ(static_cast<std::size_t>(MaxRijders), ids.size());
}

TEST_F(RijderDataTest, StayOnTopToggleKeepsThePlace) {
  f->Commando().Actie(actie::Rijder)->trigger();
  const QRect plaats = w().geometry();
  EXPECT_EQ(1, w().AltijdZichtbaarTag());
  // Toggling the window flags must keep the window visible, at the same geometry and on the same
  // rider.
  w().SlotKnop->click();
  EXPECT_EQ(0, w().AltijdZichtbaarTag());
  EXPECT_FALSE(w().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w().isVisible());
  EXPECT_EQ(plaats, w().geometry());
  w().SlotKnop->click();
  EXPECT_EQ(1, w().AltijdZichtbaarTag());
  EXPECT_TRUE(w().windowFlags() & Qt::WindowStaysOnTopHint);
  // The toggle keeps the rider it shows.
  EXPECT_EQ(f->Grid().Grid()->Row(), w().Getoond());
}

}  // namespace
}  // namespace kzo::test

namespace kzo::test {
namespace {

// The championship rules of "Club gegevens" and a rider's "Straf/bonus …": each "&Ok" one
// step that undo and redo take back and forth, the same dialog again no step at all, and
// both kept in the saved file.
TEST_F(RijderDataTest, RulesAndPenaltyAreStepsAndStayInTheFile) {
  // A real file is opened so that it can be saved and opened again at the end.
  const QString pad = MaakBestand(QStringLiteral("regels.kzo"));
  Open(pad);
  TKlasseringRegels regels;
  regels.MinAantal = 5;
  regels.PuntenDnf = 5;
  regels.PuntenDQ = 0;
  // Expected from this script: MinAantal 5, PuntenDnf 5, and DQ checked with points 0.
  g.Bij<TClubData>([](TClubData& d) {
    d.PageControl1->setCurrentIndex(1);
    d.SEminimum->setValue(5);
    d.CheckDnf->setChecked(true);
    d.SEdnf->setValue(5);
    d.CheckDQ->setChecked(true);
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::ClubGegevens);
  EXPECT_EQ(regels, LeesRegels(comp().MynData));
  // The undo count after the first Ok is the baseline for the checks below.
  const std::size_t stappen = Ctx().Geschiedenis().AantalOngedaan();
  // The same settings again: nothing to undo.
  g.Bij<TClubData>([](TClubData& d) {
    EXPECT_EQ(5, d.SEminimum->value());
    EXPECT_EQ(0, d.CBminimum->currentIndex());
    EXPECT_TRUE(d.CheckDnf->isChecked());
    EXPECT_EQ(5, d.SEdnf->value());
    EXPECT_FALSE(d.CheckDns->isChecked());
    // Dns is unchecked, so its spin box is disabled.
    EXPECT_FALSE(d.SEdns->isEnabled());
    EXPECT_TRUE(d.CheckDQ->isChecked());
    EXPECT_EQ(0, d.SEdq->value());
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::ClubGegevens);
  EXPECT_EQ(stappen, Ctx().Geschiedenis().AantalOngedaan());

  NaarRij(2);
  Trigger(actie::Rijder);
  const std::uint32_t id = klasse(0).Rijder(2)->Rijder.IDnum;
  EXPECT_TRUE(w().StrafLabel->text().isEmpty());
  // The label shows the name with the number in parentheses. The trailing space of the remark is
  // dropped, as the stored value and the label show.
  g.Bij<TStrafDialoog>([](TStrafDialoog& d) {
    EXPECT_EQ(QStringLiteral("Rijder 2 (102)"), d.RijderLabel->text());
    EXPECT_EQ(0, d.SEpunten->value());
    d.SEpunten->setValue(-10);
    d.EditOpmerking->setText(QStringLiteral("te vroeg gestart "));
    return TScriptGebruiker::Ok(d);
  });
  w().StrafKnop->click();
  const TStrafBonus straf{-10, "te vroeg gestart"};
  EXPECT_EQ(straf, LeesStrafBonus(comp().MynData, id));
  EXPECT_EQ(QStringLiteral("-10 (te vroeg gestart)"), w().StrafLabel->text());
  EXPECT_EQ(QStringLiteral("&Ongedaan maken: Straf/bonus"),
            f->Commando().Actie(actie::Ongedaan)->text());
  // Cancelled, or "&Ok" on what it was: no step.
  g.BijAnnuleer();
  w().StrafKnop->click();
  // A cancelled dialog and an Ok on unchanged values each add no step, so only the penalty's step
  // has been added.
  g.BijOk();
  w().StrafKnop->click();
  EXPECT_EQ(stappen + 1, Ctx().Geschiedenis().AantalOngedaan());

  // The first undo removes the penalty and keeps the rules; the second restores the default rules,
  // and the file no longer counts as changed.
  Trigger(actie::Ongedaan);
  EXPECT_EQ(std::nullopt, LeesStrafBonus(comp().MynData, id));
  EXPECT_TRUE(w().StrafLabel->text().isEmpty());
  EXPECT_EQ(regels, LeesRegels(comp().MynData));
  Trigger(actie::Ongedaan);
  EXPECT_EQ(TKlasseringRegels{}, LeesRegels(comp().MynData));
  EXPECT_FALSE(comp().IsGewijzigd());  // as opened
  // Two redos restore both the rules and the penalty, and the label updates with them.
  Trigger(actie::Opnieuw);
  Trigger(actie::Opnieuw);
  EXPECT_EQ(regels, LeesRegels(comp().MynData));
  EXPECT_EQ(straf, LeesStrafBonus(comp().MynData, id));
  EXPECT_EQ(QStringLiteral("-10 (te vroeg gestart)"), w().StrafLabel->text());

  // Saving and opening the file again reads both back from MynData.
  Trigger(actie::Bewaren);
  ASSERT_FALSE(comp().IsGewijzigd());
  Open(pad);
  EXPECT_EQ(regels, LeesRegels(comp().MynData));
  EXPECT_EQ(straf, LeesStrafBonus(comp().MynData, id));

  // 0 points and no remark takes the penalty away.
  NaarRij(2);
  Trigger(actie::Rijder);
  g.Bij<TStrafDialoog>([](TStrafDialoog& d) {
    EXPECT_EQ(-10, d.SEpunten->value());
    d.SEpunten->setValue(0);
    d.EditOpmerking->clear();
    return TScriptGebruiker::Ok(d);
  });
  // Zero points with an empty remark removes the penalty entry entirely.
  w().StrafKnop->click();
  EXPECT_EQ(std::nullopt, LeesStrafBonus(comp().MynData, id));
}

}  // namespace
}  // namespace kzo::test
