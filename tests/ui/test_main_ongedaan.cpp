// "&Ongedaan maken" and "&Opnieuw": grid edits, dialog commands and the rider window's
// edits taken back and done again, byte for byte, from where the file was opened.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "core/file/ongedaan.h"
#include "core/scoring/eindstand.h"
#include "test_main_opzet.h"
#include "ui/dialogs/rijder/rijderdata.h"
#include "ui/dialogs/verwijder/delrijder.h"
#include "ui/dialogs/zoeken/snelzoeken.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/main/overzicht/zoekcommando.h"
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
  Kies(Ctx(), 1);  // the second change in another class
  Grid().SetCurrentCell(2, 3);
  f->Grid().StartBewerken(QChar());
  f->Grid().Editor()->setText(QStringLiteral("Drie"));
  f->Grid().Editor()->setModified(true);
  f->Grid().SluitBewerking(false);
  beelden.push_back(Beeld());
  ASSERT_NE(beelden[1], beelden[2]);
  EXPECT_TRUE(Aan(actie::Ongedaan));
  EXPECT_FALSE(Aan(actie::Opnieuw));

  Kies(Ctx(), 0);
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

// Saving keeps the history, as an editor does: it only moves the saved mark, and the state
// at the mark is the file, not modified.
TEST_F(OngedaanTest, SavingKeepsTheHistoryAndMovesTheSavedMark) {
  const Bytes begin = Beeld();
  TypNaam(1, QStringLiteral("Een"));
  Trigger(actie::Bewaren);
  ASSERT_FALSE(Comp().IsGewijzigd());
  const Bytes een = Beeld();  // the header as saved: the font of the class shown
  EXPECT_TRUE(Aan(actie::Ongedaan));
  TypNaam(1, QStringLiteral("Twee"));

  Trigger(actie::Ongedaan);
  EXPECT_EQ(een, Beeld());
  EXPECT_FALSE(Comp().IsGewijzigd());  // back at the file: closing asks nothing
  EXPECT_FALSE(Aan(actie::Bewaar));
  Trigger(actie::Ongedaan);
  EXPECT_EQ(begin, Beeld());
  EXPECT_TRUE(Comp().IsGewijzigd());  // as opened, but the file holds "Een" now
  Trigger(actie::Opnieuw);
  EXPECT_FALSE(Comp().IsGewijzigd());
  Trigger(actie::Opnieuw);
  EXPECT_EQ("Twee", Naam(1));
  EXPECT_TRUE(Comp().IsGewijzigd());

  // Saved after undoing: what can be redone stays, and differs from the file.
  Trigger(actie::Ongedaan);
  Trigger(actie::Ongedaan);
  Trigger(actie::Bewaren);
  ASSERT_FALSE(Comp().IsGewijzigd());
  const Bytes weer = Beeld();
  ASSERT_TRUE(Aan(actie::Opnieuw));
  Trigger(actie::Opnieuw);
  EXPECT_EQ("Een", Naam(1));
  EXPECT_TRUE(Comp().IsGewijzigd());
  Trigger(actie::Ongedaan);
  EXPECT_EQ(weer, Beeld());
  EXPECT_FALSE(Comp().IsGewijzigd());
}

// A door taken inside another shows its change at once; the outer one records the one step,
// also when it ends cancelled. A move of the cursor is no step.
TEST_F(OngedaanTest, DoorsInsideADoorAreOneStep) {
  using enum TWijziging::TSoort;
  int getoond = 0;
  QObject::connect(&Ctx(), &TContext::Gewijzigd, [&] { ++getoond; });
  const std::size_t n = Ctx().Geschiedenis().AantalOngedaan();
  auto noem = [this](int r, const char* naam) {
    Ctx().Wijzig({}, voor::Niets, [=, this] {
      Comp().Tabs[0]->Rijder(r)->Rijder.Naam.Set(naam);
      return TWijziging{Cellen, 0};
    });
  };
  Ctx().Wijzig(QStringLiteral("Samen"), voor::Niets, [&] {
    noem(1, "Een");
    noem(2, "Twee");
    EXPECT_EQ(2, getoond);
    return TWijziging{Cellen, 0};
  });
  EXPECT_EQ(3, getoond);
  EXPECT_EQ(n + 1, Ctx().Geschiedenis().AantalOngedaan());
  Ctx().Wijzig(QStringLiteral("Afgebroken"), voor::Niets, [&]() -> std::optional<TWijziging> {
    noem(3, "Drie");
    return std::nullopt;
  });
  EXPECT_EQ(n + 2, Ctx().Geschiedenis().AantalOngedaan());
  Ctx().Ga(0, 2, 4);
  EXPECT_EQ(4, Grid().Row());
  EXPECT_EQ(n + 2, Ctx().Geschiedenis().AantalOngedaan());

  Trigger(actie::Ongedaan);
  Trigger(actie::Ongedaan);
  EXPECT_NE("Een", Naam(1));
  EXPECT_NE("Twee", Naam(2));
  EXPECT_NE("Drie", Naam(3));
  EXPECT_EQ(QStringLiteral("Opni&euw: Samen"), f->Commando().Actie(actie::Opnieuw)->text());
}

// Another competition is a new starting point.
TEST_F(OngedaanTest, OpeningStartsAfresh) {
  TypNaam(1, QStringLiteral("Drie"));
  ASSERT_TRUE(Aan(actie::Ongedaan));
  g.bestanden.push_back(MaakBestand(QStringLiteral("ander.kzo")));
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);  // don't save the change
  Trigger(actie::Openen);
  ASSERT_EQ(S(Pad(QStringLiteral("ander.kzo"))), Comp().Bestandsnaam);
  EXPECT_FALSE(Aan(actie::Ongedaan));
  EXPECT_FALSE(Aan(actie::Opnieuw));
}

// The menu items say what they take back or do again.
TEST_F(OngedaanTest, MenuItemsNameTheirStep) {
  QAction* terug = f->Commando().Actie(actie::Ongedaan);
  QAction* weer = f->Commando().Actie(actie::Opnieuw);
  EXPECT_EQ(QStringLiteral("&Ongedaan maken"), terug->text());
  EXPECT_EQ(QStringLiteral("Opni&euw"), weer->text());
  TypNaam(1, QStringLiteral("Een"));
  VerwijderRij(3);
  EXPECT_EQ(QStringLiteral("&Ongedaan maken: Rijder verwijderen"), terug->text());
  Trigger(actie::Ongedaan);
  EXPECT_EQ(QStringLiteral("&Ongedaan maken: Cel wijzigen"), terug->text());
  EXPECT_EQ(QStringLiteral("Opni&euw: Rijder verwijderen"), weer->text());
  Trigger(actie::Ongedaan);
  EXPECT_EQ(QStringLiteral("&Ongedaan maken"), terug->text());
  EXPECT_EQ(QStringLiteral("Opni&euw: Cel wijzigen"), weer->text());
}

// The rider data and quick search windows stay open over undo and redo and show what was
// put back; one visit of the rider window to one rider is one step, all its fields.
TEST_F(OngedaanTest, ModelessWindowsStayOpenAndAVisitIsOneStep) {
  Grid().SetCurrentCell(2, 2);
  Trigger(actie::Rijder);
  TRijderData& w = *f->findChild<TRijderData*>();
  ASSERT_TRUE(w.isVisible());
  const QString naam = w.Edit1->text(), extra = w.Edit3->text();
  auto typ = [&w](QLineEdit* e, const QString& tekst) {
    e->setText(tekst);
    e->setModified(true);
    w.SafeTekst();
  };
  typ(w.Edit1, QStringLiteral("Nieuwe naam"));
  typ(w.Edit3, QStringLiteral("Assen"));
  typ(w.Edit3, QStringLiteral("Emmen"));
  EXPECT_EQ(1u, Ctx().Geschiedenis().AantalOngedaan());
  Trigger(actie::Snelzoeken);
  TSnelZoeken& snel = f->findChild<TZoekCommando*>()->Venster();
  ASSERT_TRUE(snel.isVisible());

  Trigger(actie::Ongedaan);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(snel.isVisible());
  EXPECT_EQ(naam, w.Edit1->text());
  EXPECT_EQ(extra, w.Edit3->text());
  Trigger(actie::Opnieuw);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(QStringLiteral("Nieuwe naam"), w.Edit1->text());
  EXPECT_EQ(QStringLiteral("Emmen"), w.Edit3->text());

  // Another rider is another visit, and so another step.
  w.Volgende();
  typ(w.Edit1, QStringLiteral("Derde"));
  EXPECT_EQ(2u, Ctx().Geschiedenis().AantalOngedaan());
  Trigger(actie::Ongedaan);
  EXPECT_EQ(3, w.Getoond());
  EXPECT_NE(QStringLiteral("Derde"), w.Edit1->text());
  EXPECT_EQ("Nieuwe naam", Naam(2));
}

// Standings shown are no step: undo removes them, as saving does, and then undoes the
// edit before them.
TEST_F(OngedaanTest, StandingsAreRemovedNotUndone) {
  const Bytes begin = Beeld();
  TypNaam(1, QStringLiteral("Een"));
  ASSERT_TRUE(Aan(actie::Ongedaan));
  BerekenEindstanden(Comp(), Ctx().Staat(), TEindKeuze{}, 1, ',', nullptr);
  Meld(Ctx());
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
