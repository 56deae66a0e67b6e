// "R&ijder verwijderen …", the rider data window's delete button and "&Verwijder rijder
// buitenmededingen …" through their dialogs, with scripted answers.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "core/scoring/eindstand.h"
#include "test_main_opzet.h"
#include "ui/dialogs/rijder/rijderdata.h"
#include "ui/dialogs/verwijder/delbm.h"
#include "ui/dialogs/verwijder/delrijder.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

// Places. MX1: A..D on places 1..4 of two races, B and C riding BM, remarks on B and D.
// Jeugd: one BM rider with one result.
class VerwijderTest : public HoofdvensterTest {
 protected:
  // Each test starts from the same competition that Bouw builds, so every check below can name
  // riders, rows and remarks by their fixed places.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    Bouw();
  }

  // Rebuilds the whole competition from nothing, so it can also run inside a test.
  // PlaceTwoWithAndWithoutAdjusting calls it once per loop pass to undo the previous deletion.
  void Bouw() {
    Ctx().Voorbereiden(voor::Loslaten);
    TCompetitie& comp = Comp();
    comp.StandaardInstellingen(0);
    // Results are stored as places, so deleting a rider with adjusting moves the places behind
    // that rider up by one in each race.
    comp.Club.AlgOptie |= AlgPlaatsenOpslag;
    comp.Tabs.clear();
    // Remarks and the changed flag from an earlier build are cleared. Without this, tests that
    // expect IsGewijzigd to be false after a cancelled or empty command would fail.
    comp.MynData.Wissen();
    comp.WisGewijzigd();
    TKlasse& mx = VoegKlasse(comp, "MX1", 2);
    VoegRijder(comp, mx, "A", {1, 4}, "1");
    VoegRijder(comp, mx, "B", {2, 3}, "2", true);
    VoegRijder(comp, mx, "C", {3, 2}, "3", true);
    VoegRijder(comp, mx, "D", {4, 1}, "4");
    mx.SetAantalUitslagen();
    TKlasse& jeugd = VoegKlasse(comp, "Jeugd", 1);
    VoegRijder(comp, jeugd, "J", {1}, "9", true);
    jeugd.SetAantalUitslagen();
    // Remarks are keyed by the rider's Sleutel. B (row 2) gets field 1 and D (row 4) gets field 2,
    // so the tests can check that a removed rider's remark goes and that D's remark stays with D.
    comp.MynData.SetData(Sleutel(0, 2), 1, "opm B");
    comp.MynData.SetData(Sleutel(0, 4), 2, "opm D");
    Meld(Ctx());
  }

  TKlasse& K(int i) { return *Comp().Tabs[static_cast<std::size_t>(i)]; }
  // The key is read at the moment of the call, so a test that deletes a row takes the key first;
  // after the deletion the same row number can hold another rider.
  std::string Sleutel(int k, int r) { return K(k).Rijder(r)->Sleutel(); }
  TRijderData& Venster() { return *f->findChild<TRijderData*>(); }
  // Keeps the current column and moves only to row r.
  void NaarRij(int r) { f->Grid().Grid()->SetCurrentCell(f->Grid().Grid()->Col(), r); }
  // Gives "name:result1,result2". For example A gives "A:1,4", and Jeugd's rider gives "J:1,-1"
  // because that class has one result.
  std::string Uitslagen(int k, int r) {
    const TRijder* rd = K(k).Rijder(r);
    return rd->Rijder.Naam.Get() + ":" + std::to_string(rd->Uitslag(1)) + "," +
           std::to_string(rd->Uitslag(2));
  }
  // Joins rows 1 to RowCount-1 with single spaces; row 0 is not read. With the built data this
  // gives "A:1,4 B:2,3 C:3,2 D:4,1".
  std::string Rijen(int k) {
    std::string s;
    for (int r = 1; r < K(k).SG.RowCount(); ++r) s += (r > 1 ? " " : "") + Uitslagen(k, r);
    return s;
  }
  // Scripts the next TDelRijder dialog. It sets the adjust box, then answers OK or, with ok false,
  // Rejected.
  void DelRijder(bool aanpassen, bool ok = true) {
    g.Bij<TDelRijder>([=](TDelRijder& d) {
      d.Aanpassen->setChecked(aanpassen);
      return ok ? TScriptGebruiker::Ok(d) : QDialog::Rejected;
    });
  }
  // Scripts the next BM dialog. It picks the all-classes or the current-class radio button, sets
  // the adjust box and answers OK.
  void DelBM(bool alle, bool aanpassen) {
    g.Bij<TDelBuitenmededinging>([=](TDelBuitenmededinging& d) {
      (alle ? d.AlleKlassen : d.HuidigeKlasse)->setChecked(true);
      d.Aanpassen->setChecked(aanpassen);
      return TScriptGebruiker::Ok(d);
    });
  }
};

TEST_F(VerwijderTest, DialogShowsTheRowAndRider) {
  NaarRij(2);
  g.Bij<TDelRijder>([](TDelRijder& d) {
    EXPECT_EQ(QStringLiteral("Rijder verwijderen"), d.windowTitle());
    EXPECT_EQ(230, d.HelpContext());
    EXPECT_EQ(QStringLiteral("(2) B"), d.Paneel->text());
    EXPECT_EQ(QStringLiteral("&Uitslagen aanpassen"), d.Aanpassen->text());
    EXPECT_TRUE(d.Aanpassen->isChecked());
    bool vraag = false;
    for (QLabel* l : d.findChildren<QLabel*>())
      vraag |= l->text() == QStringLiteral("Deze rijder verwijderen ?");
    EXPECT_TRUE(vraag);
    return QDialog::Rejected;
  });
  Trigger(actie::RijderVerwijderen);
  EXPECT_EQ(1, g.piepjes);
  // The class grid has one row more than it has riders, so four riders give RowCount 5.
  EXPECT_EQ(4, K(0).SG.RowCount() - 1);  // cancelled: nothing goes
  EXPECT_FALSE(Comp().IsGewijzigd());
}

// The same deletion is run with and without adjusting, each time on a freshly built competition.
TEST_F(VerwijderTest, PlaceTwoWithAndWithoutAdjusting) {
  for (bool aanpassen : {true, false}) {
    SCOPED_TRACE(aanpassen);
    Bouw();
    NaarRij(2);
    const std::string sleutel = Sleutel(0, 2);
    DelRijder(aanpassen);
    Trigger(actie::RijderVerwijderen);
    // With adjusting, B's places 2 and 3 are removed. In race 1, C goes from 3 to 2 and D from 4
    // to 3. In race 2, A goes from 4 to 3, while C (2) and D (1) stay. Without adjusting, every
    // place stays as it was.
    EXPECT_EQ(aanpassen ? "A:1,3 C:2,2 D:3,1" : "A:1,4 C:3,2 D:4,1", Rijen(0));
    EXPECT_EQ("1", K(0).SG.Rij(1).positie);
    EXPECT_EQ("3", K(0).SG.Rij(3).positie);
    // B's remark is gone under the key B had before the deletion.
    EXPECT_EQ("", Comp().MynData.GetData(sleutel, 1));
    // D has moved up to row 3, and its remark is found under the key of that row.
    EXPECT_EQ("opm D", Comp().MynData.GetData(Sleutel(0, 3), 2));
    // Three riders plus the extra row.
    EXPECT_EQ(4, f->Grid().Grid()->RowCount());
    EXPECT_TRUE(Comp().IsGewijzigd());
    EXPECT_TRUE(Aan(actie::Bewaar));
  }
}

// The class's standings go first; the row removed is the one the user saw.
TEST_F(VerwijderTest, StandingsRemovedFirst) {
  // Standings are computed for every class before the deletion, so the test can see that only the
  // active class loses its computed columns.
  BerekenEindstanden(Comp(), Ctx().Staat(), TEindKeuze{}, 1, ',', nullptr);
  ASSERT_TRUE(HeeftEindstanden(Comp()));
  Meld(Ctx(), TWijziging::TSoort::Cellen);
  NaarRij(1);
  const std::string naam = K(0).Rijder(1)->Rijder.Naam.Get();
  DelRijder(false);
  Trigger(actie::RijderVerwijderen);
  // Only the active class's: the other keeps its computed columns.
  EXPECT_EQ(K(0).UitslKolom(2) + 1, K(0).SG.ColCount());
  EXPECT_GT(K(1).SG.ColCount(), K(1).UitslKolom(1) + 1);
  for (int r = 1; r < K(0).SG.RowCount(); ++r) EXPECT_NE(naam, K(0).Rijder(r)->Rijder.Naam.Get());
  // Removing a rider does not change the number of results of the class.
  EXPECT_EQ(2, K(0).NR_Uit());
}

TEST_F(VerwijderTest, OnlyRiderOfAClass) {
  Kies(Ctx(), 1);
  Comp().MynData.SetData(Sleutel(1, 1), 1, "opm J");
  const std::string sleutel = Sleutel(1, 1);
  NaarRij(1);
  DelRijder(true);
  Trigger(actie::RijderVerwijderen);
  // The class keeps a single empty row instead of having no rows.
  ASSERT_EQ(2, K(1).SG.RowCount());
  EXPECT_TRUE(K(1).Rijder(1)->IsLeeg());
  EXPECT_EQ(0, K(1).NR_Uit());
  // With no results left, the grid's column count falls back to UitslPos.
  EXPECT_EQ(K(1).UitslPos, f->Grid().Grid()->ColCount());
  EXPECT_EQ("", Comp().MynData.GetData(sleutel, 1));
}

// The window's button runs the same command and then shows the rider now in the row.
TEST_F(VerwijderTest, RiderDataWindowButton) {
  NaarRij(2);
  Trigger(actie::Rijder);
  ASSERT_TRUE(Venster().isVisible());
  ASSERT_TRUE(Venster().VerwijderKnop->isEnabled());
  // The field is edited but not yet stored. The dialog handler below checks that the window stored
  // it into Extra[0] before the dialog was shown.
  Venster().Edit3->setText(QStringLiteral("Honda"));  // pending: stored before the dialog
  Venster().Edit3->setModified(true);
  g.Bij<TDelRijder>([this](TDelRijder& d) {
    EXPECT_EQ("Honda", K(0).Rijder(2)->Rijder.Extra[0].Get());
    return TScriptGebruiker::Ok(d);
  });
  Venster().VerwijderKnop->click();
  EXPECT_EQ("A:1,3 C:2,2 D:3,1", Rijen(0));
  // The window stays open and shows C, who moved up into row 2.
  EXPECT_TRUE(Venster().isVisible());
  EXPECT_EQ(QStringLiteral("C"), Venster().Edit1->text());
}

TEST_F(VerwijderTest, NoRiderNoDialog) {
  K(0).SG.SetRowCount(K(0).SG.RowCount() + 1);  // a last row without a rider
  Meld(Ctx(), TWijziging::TSoort::Cellen);
  NaarRij(5);
  ASSERT_EQ(5, K(0).SG.Row);
  Trigger(actie::RijderVerwijderen);  // an unscripted dialog would fail the test
  EXPECT_TRUE(g.getoond.empty());
  EXPECT_FALSE(Comp().IsGewijzigd());
}

// The default choices are the current class with adjusting. B and C go: A's places 1,4 become 1,2
// and D's 4,1 become 2,1, while Jeugd is left as it was.
TEST_F(VerwijderTest, BMRidersOfTheActiveClass) {
  g.Bij<TDelBuitenmededinging>([](TDelBuitenmededinging& d) {
    EXPECT_EQ(QStringLiteral("Verwijder rijders buitenmededinging"), d.windowTitle());
    EXPECT_EQ(232, d.HelpContext());
    EXPECT_TRUE(d.HuidigeKlasse->isChecked());
    EXPECT_EQ(QStringLiteral("&Van huidige klasse"), d.HuidigeKlasse->text());
    EXPECT_EQ(QStringLiteral("Van alle &Klassen"), d.AlleKlassen->text());
    EXPECT_TRUE(d.Aanpassen->isChecked());
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::VerwijderBM);
  EXPECT_EQ("A:1,2 D:2,1", Rijen(0));
  EXPECT_EQ("J:1,-1", Rijen(1));
  ASSERT_EQ(1u, g.informatie.size());
  EXPECT_EQ(QStringLiteral("2 rijders verwijderd!"), g.informatie[0]);
  // Two riders plus the extra row.
  EXPECT_EQ(3, f->Grid().Grid()->RowCount());
  EXPECT_TRUE(Comp().IsGewijzigd());
}

// Three in a row, over all classes; the class whose only rider is BM keeps an empty row.
TEST_F(VerwijderTest, ThreeConsecutiveBMRidersInAllClasses) {
  // Making A a BM rider gives BM riders in rows 1 to 3 of MX1. Together with Jeugd's J, four
  // riders are removed over all classes. Without adjusting, D keeps places 4,1.
  K(0).Rijder(1)->Rijder.Optie |= RijderBM;
  DelBM(true, false);
  Trigger(actie::VerwijderBM);
  EXPECT_EQ("D:4,1", Rijen(0));
  ASSERT_EQ(2, K(1).SG.RowCount());
  EXPECT_TRUE(K(1).Rijder(1)->IsLeeg());
  EXPECT_FALSE(K(1).Rijder(1)->BM());
  ASSERT_EQ(1u, g.informatie.size());
  EXPECT_EQ(QStringLiteral("4 rijders verwijderd!"), g.informatie[0]);
  // Only D's remark remains, now under the key of row 1. B's remark went with B.
  EXPECT_EQ("opm D", Comp().MynData.GetData(Sleutel(0, 1), 2));
  EXPECT_EQ(1, Comp().MynData.Count());
}

// Exactly three in a row in the current class: one pass, and the count says three.
TEST_F(VerwijderTest, ThreeConsecutiveBMRidersOfTheCurrentClass) {
  Kies(Ctx(), 0);
  K(0).Rijder(1)->Rijder.Optie |= RijderBM;
  DelBM(false, false);
  Trigger(actie::VerwijderBM);
  EXPECT_EQ("D:4,1", Rijen(0));
  EXPECT_TRUE(K(1).Rijder(1)->BM());  // the other class keeps its BM rider
  ASSERT_EQ(1u, g.informatie.size());
  EXPECT_EQ(QStringLiteral("3 rijders verwijderd!"), g.informatie[0]);
}

TEST_F(VerwijderTest, NoBMRidersNoChange) {
  Kies(Ctx(), 0);
  // Clearing all options removes the BM flags of B and C, so there is nothing to remove.
  for (int r = 1; r <= 4; ++r) K(0).Rijder(r)->Rijder.Optie = 0;
  DelBM(false, true);
  Trigger(actie::VerwijderBM);
  ASSERT_EQ(1u, g.informatie.size());
  EXPECT_EQ(QStringLiteral("Geen rijders verwijderd."), g.informatie[0]);
  EXPECT_FALSE(Comp().IsGewijzigd());
}

}  // namespace
}  // namespace kzo::test
