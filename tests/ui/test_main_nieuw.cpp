/*
 * Tests the "Nieuw" and "Club gegevens" commands of the main window by scripting their modal
 * dialogs. Each test queues answers in the order the dialogs will open, then checks the dialog
 * titles shown, the competition's classes, riders and club settings, and which actions are enabled
 * afterwards. With a competition open, "Nieuw" first shows a choice dialog (keep settings, keep
 * names, or wholly new) and then the club settings dialog. Without one, it goes straight to club
 * settings. Cancelling the choice dialog or the save question leaves the open competition as it
 * was.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <vector>

#include "test_main_opzet.h"
#include "ui/dialogs/club/clubdata.h"
#include "ui/dialogs/club/newfile.h"
#include "ui/main/commando/clubcommando.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

// The modal dialogs of the club commands, answered by the test in the order they come.
class ClubCommandoTest : public HoofdvensterTest {
 protected:
  // A reference into the shared g.dialogen, so each push here is the scripted user's next answer;
  // the queue order must match the order in which the dialogs open.
  std::deque<std::function<int(QDialog&)>>& antwoorden = g.dialogen;
  // Collects the titles of the dialogs shown, e.g. {"Nieuw", "Club gegevens"} when a competition
  // is open.
  std::vector<QString>& getoond = g.getoond;

  // Rejects whatever dialog comes, so the command stops at that point.
  static int Annuleer(QDialog&) { return QDialog::Rejected; }
  // Checks radio button keuze of RadioGroup1 and accepts; the static_cast assumes a TNewFile, so
  // queue it only where the choice dialog comes.
  static std::function<int(QDialog&)> Kies(int keuze) {
    return [keuze](QDialog& d) {
      static_cast<TNewFile&>(d).RadioGroup1[static_cast<std::size_t>(keuze)]->setChecked(true);
      return QDialog::Accepted;
    };
  }
};

// With no competition open, cancelling club settings leaves zero classes, Bewaren off and the tab
// labelled "?".
TEST_F(ClubCommandoTest, NewWithoutCompetitionGoesStraightToClubSettings) {
  ASSERT_TRUE(Aan(actie::Nieuw));
  ASSERT_TRUE(Aan(actie::ClubGegevens));
  antwoorden.push_back(Annuleer);
  Trigger(actie::Nieuw);
  EXPECT_EQ(std::vector<QString>{QStringLiteral("Club gegevens")}, getoond);
  EXPECT_EQ(0, Comp().AantalKlassen());
  EXPECT_FALSE(Aan(actie::Bewaren));
  EXPECT_FALSE(Aan(actie::RijderToevoegen));
  EXPECT_EQ(QStringLiteral("?"), f->TabControl1()->tabText(0));

  // Again, now with a class: the file commands come on.
  antwoorden.push_back([](QDialog& d) {
    // Adding a class before Ok gives the new competition one tab named after the class and turns
    // the file commands on.
    auto& c = static_cast<TClubData&>(d);
    c.EditCN->setText(QStringLiteral("MX Nieuw"));
    c.EditKL->setText(QStringLiteral("Open klasse"));
    c.Toevoegen();
    c.OkKnop->click();
    // Passes on the result the Ok click set, rather than a fixed Accepted.
    return c.result();
  });
  Trigger(actie::Nieuw);
  EXPECT_EQ(1, Comp().AantalKlassen());
  EXPECT_TRUE(Aan(actie::Bewaren));
  EXPECT_EQ(QStringLiteral("Open klasse"), f->TabControl1()->tabText(0));
  EXPECT_EQ(QStringLiteral("MX Nieuw - Open klasse[*]"), f->windowTitle());
  EXPECT_EQ(&*Comp().Tabs[0], f->Grid().Klasse());
  EXPECT_EQ(2, Comp().Gewijzigd());
}

// MetInstellingen keeps the classes and club settings but clears bit 0x100 of AlgOptie and the
// MynData texts, empties the file name, sets Created to today and UpDate to 0.
TEST_F(ClubCommandoTest, KeepingCurrentSettingsDropsRidersAndResults) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  TCompetitie& comp = Comp();
  comp.Club.AlgOptie |= 0x100;
  comp.Club.Schrap = 4;
  comp.MynData.SetData("R00000001", 1, "DQ");
  ASSERT_TRUE(comp.MynData.HeeftTekst());
  antwoorden.push_back(Kies(TNewFile::MetInstellingen));
  antwoorden.push_back(Annuleer);
  Trigger(actie::Nieuw);
  EXPECT_EQ((std::vector<QString>{"Nieuw", "Club gegevens"}), getoond);

  ASSERT_EQ(2, comp.AantalKlassen());
  EXPECT_EQ("MX1", comp.Tabs[0]->Naam());
  EXPECT_EQ("MX Club Test", comp.Club.Clubnaam.Get());
  EXPECT_EQ(4, comp.Club.Schrap);
  EXPECT_EQ(0, comp.Club.AlgOptie & 0x100);
  std::uint32_t id = 0;
  for (const auto& k : comp.Tabs) {
    EXPECT_EQ(2, k->SG.RowCount()) << k->Naam();
    ASSERT_NE(nullptr, k->Rijder(1));
    EXPECT_TRUE(k->Rijder(1)->IsLeeg());
    // Each class gets one empty rider numbered from 0 in tab order, so with two classes IDCounter
    // ends at 2.
    EXPECT_EQ(id++, k->Rijder(1)->Rijder.IDnum);
    EXPECT_EQ(0, k->InfoKlasse.aantaluitslagen);
    EXPECT_EQ(k->UitslPos, k->SG.ColCount());
    EXPECT_EQ(1, k->SG.FixedCols);
  }
  EXPECT_EQ(2u, comp.Club.IDCounter);
  EXPECT_FALSE(comp.MynData.HeeftTekst());
  EXPECT_EQ("", comp.Bestandsnaam);
  EXPECT_EQ(DatumNu(klok), comp.Club.Created);
  EXPECT_EQ(0, comp.Club.UpDate);
  EXPECT_EQ(1, comp.Gewijzigd());
  EXPECT_TRUE(Aan(actie::Bewaren));
  EXPECT_EQ(comp.Tabs[0].get(), f->Grid().Klasse());
}

// MetNamen keeps every rider row but sets each of the MaxUitslagen results to UitGeen; IDCounter
// stays because no rider is new.
TEST_F(ClubCommandoTest, KeepingNamesClearsEveryResult) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  TCompetitie& comp = Comp();
  const std::uint32_t teller = comp.Club.IDCounter;
  antwoorden.push_back(Kies(TNewFile::MetNamen));
  antwoorden.push_back(Annuleer);
  Trigger(actie::Nieuw);
  const TKlasse& mx1 = *comp.Tabs[0];
  ASSERT_EQ(6, mx1.SG.RowCount());
  EXPECT_EQ("Rijder 3", mx1.Rijder(3)->Rijder.Naam.Get());
  for (int u = 1; u <= MaxUitslagen; ++u) EXPECT_EQ(UitGeen, mx1.Rijder(3)->Uitslag(u));
  EXPECT_EQ(mx1.UitslPos, mx1.SG.ColCount());
  EXPECT_EQ(teller, comp.Club.IDCounter);
}

TEST_F(ClubCommandoTest, CancellingTheChoiceOrTheSaveQuestionChangesNothing) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  // Cancelling the choice stops the command: only "Nieuw" was shown and the first class keeps its
  // three results.
  antwoorden.push_back(Annuleer);
  Trigger(actie::Nieuw);
  EXPECT_EQ(std::vector<QString>{"Nieuw"}, getoond);
  EXPECT_EQ(3, Comp().Tabs[0]->InfoKlasse.aantaluitslagen);

  // With unsaved changes the save question comes before any dialog; Annuleren stops there, so no
  // title is added and the file name stays.
  Comp().MarkeerGewijzigd(1);
  g.antwoorden.push_back(IGebruiker::Antwoord::Annuleren);
  Trigger(actie::Nieuw);
  EXPECT_EQ(1u, getoond.size());
  EXPECT_FALSE(Comp().Bestandsnaam.empty());
}

// GeheelNieuw resets the club settings to their defaults (Schrap 7 back to 2) and the club dialog
// opens with an empty class list.
TEST_F(ClubCommandoTest, WhollyNewStartsFromTheDefaults) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  Comp().Club.Schrap = 7;
  antwoorden.push_back(Kies(TNewFile::GeheelNieuw));
  antwoorden.push_back([](QDialog& d) {
    EXPECT_EQ(0, static_cast<TClubData&>(d).ListBox1->count());
    return QDialog::Rejected;
  });
  Trigger(actie::Nieuw);
  EXPECT_EQ(0, Comp().AantalKlassen());
  EXPECT_EQ(2, Comp().Club.Schrap);
  EXPECT_FALSE(Aan(actie::Bewaren));
}

// The command switches to the first tab before the dialog shows; after MX1 is deleted the grid
// must point at the remaining class.
TEST_F(ClubCommandoTest, ClubSettingsFromALaterTabEndOnTheFirst) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  f->TabControl1()->setCurrentIndex(1);
  ASSERT_EQ(QStringLiteral("Jeugd"), Q(f->Grid().Klasse()->Naam()));
  antwoorden.push_back([this](QDialog& d) {
    EXPECT_EQ(0, f->TabControl1()->currentIndex());
    auto& c = static_cast<TClubData&>(d);
    c.ListBox1->setCurrentRow(0);
    c.Verwijderen();  // MX1, the class the grid showed
    c.OkKnop->click();
    return c.result();
  });
  Trigger(actie::ClubGegevens);
  ASSERT_EQ(1, Comp().AantalKlassen());
  EXPECT_EQ(QStringLiteral("Jeugd"), f->TabControl1()->tabText(0));
  EXPECT_EQ(1, f->TabControl1()->count());
  EXPECT_EQ(Comp().Tabs[0].get(), f->Grid().Klasse());
}

// RadioButton2 changes MethRek[0][0] at once (to 3 here), so rejecting must restore the tie-break
// sequence, RekWarn and RekMethode and leave the competition unmodified.
TEST_F(ClubCommandoTest, CancelledClubSettingsKeepTheTieBreakSequence) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  TClubInfo& club = Comp().Club;
  club.RekMethode = 3;
  club.MethRek[0][0] = 7;
  club.MethRek[1][0] = 0;
  club.RekWarn = 1;
  antwoorden.push_back([&](QDialog& d) {
    static_cast<TClubData&>(d).RadioButton2->click();
    EXPECT_EQ(3, club.MethRek[0][0]);
    return QDialog::Rejected;
  });
  Trigger(actie::ClubGegevens);
  EXPECT_EQ(7, club.MethRek[0][0]);
  EXPECT_EQ(0, club.MethRek[1][0]);
  EXPECT_EQ(1, club.RekWarn);
  EXPECT_EQ(3, club.RekMethode);
  EXPECT_EQ(0, Comp().Gewijzigd());
}

}  // namespace
}  // namespace kzo::test
