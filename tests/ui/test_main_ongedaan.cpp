// "&Ongedaan maken" and "&Opnieuw": grid edits and dialog commands taken back and done
// again, byte for byte, from where the file was opened or saved.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "core/file/ongedaan.h"
#include "core/scoring/eindstand.h"
#include "test_main_opzet.h"
#include "ui/dialogs/verwijder/delrijder.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/stringgrid.h"

namespace kzo::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

class OngedaanTest : public HoofdvensterTest {
 protected:
  void SetUp() override {
    HoofdvensterTest::SetUp();
    pad = MaakBestand(QStringLiteral("club.kzo"));
    Open(pad);
  }

  TStringGrid& Grid() { return *f->Grid().Grid(); }
  std::string Naam(int r) { return Comp().Tabs[0]->Rijder(r)->Rijder.Naam.Get(); }
  int Rijders() { return Comp().Tabs[0]->SG.RowCount() - 1; }
  Bytes Beeld() { return Momentopname(Comp()); }

  // A name typed in the grid's editor; sluiten false leaves the editor open.
  void TypNaam(int r, const QString& naam, bool sluiten = true) {
    Grid().SetCurrentCell(2, r);
    f->Grid().StartBewerken(QChar());
    f->Grid().Editor()->setText(naam);
    f->Grid().Editor()->setModified(true);
    if (sluiten) f->Grid().SluitBewerking(false);
  }
  void VerwijderRij(int r) {
    Grid().SetCurrentCell(2, r);
    g.Bij<TDelRijder>([](TDelRijder& d) { return TScriptGebruiker::Ok(d); });
    Trigger(actie::RijderVerwijderen);
  }

  QString pad;
};

TEST_F(OngedaanTest, GridEditsUndoneAndRedoneByteForByte) {
  EXPECT_FALSE(Aan(actie::Ongedaan));  // nothing since opening
  EXPECT_FALSE(Aan(actie::Opnieuw));
  const QByteArray opSchijf = LeesBytes(pad);
  std::vector<Bytes> beelden{Beeld()};
  TypNaam(1, QStringLiteral("Een"));
  beelden.push_back(Beeld());
  Ctx().KiesKlasse(1);  // the second change in another class
  Grid().SetCurrentCell(2, 3);
  f->Grid().StartBewerken(QChar());
  f->Grid().Editor()->setText(QStringLiteral("Drie"));
  f->Grid().Editor()->setModified(true);
  f->Grid().SluitBewerking(false);
  beelden.push_back(Beeld());
  ASSERT_NE(beelden[1], beelden[2]);
  EXPECT_TRUE(Aan(actie::Ongedaan));
  EXPECT_FALSE(Aan(actie::Opnieuw));

  Ctx().KiesKlasse(0);
  Trigger(actie::Ongedaan);
  EXPECT_EQ(beelden[1], Beeld());
  EXPECT_EQ(1, Comp().ActieveTab);  // back where the undone change was made
  EXPECT_EQ(3, Grid().Row());
  EXPECT_TRUE(Aan(actie::Opnieuw));
  Trigger(actie::Ongedaan);
  EXPECT_EQ(beelden[0], Beeld());
  EXPECT_EQ(0, Comp().ActieveTab);
  EXPECT_EQ(1, Grid().Row());
  EXPECT_FALSE(Comp().IsGewijzigd());  // as opened: closing asks nothing
  EXPECT_FALSE(Aan(actie::Bewaar));
  EXPECT_FALSE(Aan(actie::Ongedaan));

  Trigger(actie::Opnieuw);
  EXPECT_EQ(beelden[1], Beeld());
  EXPECT_EQ("Een", Naam(1));
  Trigger(actie::Opnieuw);
  EXPECT_EQ(beelden[2], Beeld());
  EXPECT_TRUE(Comp().IsGewijzigd());
  EXPECT_FALSE(Aan(actie::Opnieuw));
  EXPECT_EQ(opSchijf, LeesBytes(pad));  // the file on disk is never touched
  EXPECT_EQ(S(pad), Comp().Bestandsnaam);
}

// A dialog command is one step; an edit still open when undoing is stored as its own step
// and undone first.
TEST_F(OngedaanTest, DialogCommandAndOpenEditor) {
  const Bytes begin = Beeld();
  const std::string twee = Naam(2);
  VerwijderRij(2);
  ASSERT_EQ(4, Rijders());
  const Bytes na = Beeld();
  TypNaam(2, QStringLiteral("Half"), false);
  ASSERT_TRUE(f->Grid().Bewerkt());

  Trigger(actie::Ongedaan);
  EXPECT_FALSE(f->Grid().Bewerkt());
  EXPECT_EQ(na, Beeld());
  Trigger(actie::Ongedaan);
  EXPECT_EQ(begin, Beeld());
  EXPECT_EQ(5, Rijders());
  EXPECT_EQ(twee, Naam(2));
  EXPECT_EQ(2, Grid().Row());

  Trigger(actie::Opnieuw);
  Trigger(actie::Opnieuw);
  EXPECT_EQ(4, Rijders());
  EXPECT_EQ("Half", Naam(2));
  // A new change after undoing drops what could be redone.
  Trigger(actie::Ongedaan);
  TypNaam(3, QStringLiteral("Anders"));
  EXPECT_FALSE(Aan(actie::Opnieuw));
  EXPECT_TRUE(Aan(actie::Ongedaan));
}

// Saving and opening are new starting points.
TEST_F(OngedaanTest, SavingAndOpeningStartAfresh) {
  TypNaam(1, QStringLiteral("Een"));
  ASSERT_TRUE(Aan(actie::Ongedaan));
  Trigger(actie::Bewaren);
  ASSERT_FALSE(Comp().IsGewijzigd());
  EXPECT_FALSE(Aan(actie::Ongedaan));
  EXPECT_FALSE(Aan(actie::Opnieuw));
  const Bytes bewaard = Beeld();
  TypNaam(1, QStringLiteral("Twee"));
  Trigger(actie::Ongedaan);
  EXPECT_EQ(bewaard, Beeld());
  EXPECT_FALSE(Comp().IsGewijzigd());
  EXPECT_FALSE(Aan(actie::Ongedaan));
  EXPECT_TRUE(Aan(actie::Opnieuw));

  TypNaam(1, QStringLiteral("Drie"));
  g.bestanden.push_back(MaakBestand(QStringLiteral("ander.kzo")));
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);  // don't save the change
  Trigger(actie::Openen);
  ASSERT_EQ(S(Pad(QStringLiteral("ander.kzo"))), Comp().Bestandsnaam);
  EXPECT_FALSE(Aan(actie::Ongedaan));
  EXPECT_FALSE(Aan(actie::Opnieuw));
}

// Standings shown are no step: undo removes them, as saving does, and then undoes the
// edit before them.
TEST_F(OngedaanTest, StandingsAreRemovedNotUndone) {
  const Bytes begin = Beeld();
  TypNaam(1, QStringLiteral("Een"));
  ASSERT_TRUE(Aan(actie::Ongedaan));
  BerekenEindstanden(Comp(), Ctx().Staat(), TEindKeuze{}, 1, ',', nullptr);
  Ctx().MeldCompetitieVervangen();
  ASSERT_TRUE(HeeftEindstanden(Comp()));
  Trigger(actie::Ongedaan);
  EXPECT_FALSE(HeeftEindstanden(Comp()));
  EXPECT_EQ(begin, Beeld());
}

TEST_F(OngedaanTest, CtrlZAndCtrlY) {
  TCommando& c = f->Commando();
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Z), c.Actie(actie::Ongedaan)->shortcut());
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Y), c.Actie(actie::Opnieuw)->shortcut());
  TypNaam(1, QStringLiteral("Een"));
  f->show();
  QApplication::setActiveWindow(f.get());
  Grid().setFocus();
  QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE("Een", Naam(1));
  QTest::keyClick(&Grid(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ("Een", Naam(1));
}

}  // namespace
}  // namespace kzo::test
