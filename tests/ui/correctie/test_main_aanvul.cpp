// "&Klasse uit bestand toevoegen …": classes of another competition file, written to disk
// with the real file code, added through the dialog with scripted answers.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include "test_main_opzet.h"
#include "ui/dialogs/aanvul/aanvuldialoog.h"

namespace kzo::test {
namespace {

// The open competition: MX1 and Jeugd. The other file "MC Elders": Senioren (3 riders,
// 2 results) and Veteranen (2 riders, 1 result, a remark on rider 2's result 1).
class AanvulTest : public HoofdvensterTest {
 protected:
  void SetUp() override {
    HoofdvensterTest::SetUp();
    VulCompetitie(Comp(), klok);
    Comp().Club.IDCounter = 500;
    Meld(Ctx());

    ander.StandaardInstellingen(0);
    ander.Club.Clubnaam.Set("MC Elders");
    ander.Tabs.clear();
    VoegKlasse(ander, "Senioren", 3, 2);
    TKlasse& v = VoegKlasse(ander, "Veteranen", 2, 1);
    ander.MynData.SetData(v.Rijder(2)->Sleutel(), 1, "tweede in de regen");
    anderPad = Schrijf(BestandBytes(ander, ander.Club.Lettertype, klok));
  }

  QString Schrijf(const std::vector<std::uint8_t>& bytes) {
    const QString pad = Pad(QStringLiteral("elders.kzo"));
    EXPECT_TRUE(SchrijfBytes(pad, bytes));
    return pad;
  }

  // Picks the file and checks the classes with these indexes; dan runs before "&Ok".
  void VoegToe(std::vector<int> klassen, std::function<void()> dan = {}) {
    g.bestanden.push_back(anderPad);
    g.Bij<TAanvul>([=](TAanvul& d) {
      for (int i : klassen) d.CheckListBox1->item(i)->setCheckState(Qt::Checked);
      if (dan) dan();
      return TScriptGebruiker::Ok(d);
    });
    Trigger(actie::KlasseToevoegen);
  }

  TKlasse& K(int i) { return *Comp().Tabs[static_cast<std::size_t>(i)]; }
  QStringList TabTeksten() {
    QStringList t;
    for (int i = 0; i < f->TabControl1()->count(); ++i) t << f->TabControl1()->tabText(i);
    return t;
  }

  TCompetitie ander;
  QString anderPad;
};

TEST_F(AanvulTest, TheDialogListsTheClassesAndOkFollowsTheChecks) {
  EXPECT_TRUE(Aan(actie::KlasseToevoegen));
  g.bestanden.push_back(anderPad);
  g.Bij<TAanvul>([&](TAanvul& d) {
    EXPECT_EQ(QStringLiteral("Klasse uit bestand toevoegen"), d.windowTitle());
    EXPECT_EQ(QStringLiteral("Selecteer de toe te voegen klasse,"), d.Label1->text());
    EXPECT_EQ(QStringLiteral("Bestand: elders.kzo"), d.BestandLabel->text());
    EXPECT_EQ(anderPad, d.BestandLabel->toolTip());
    EXPECT_EQ(QStringLiteral("MC Elders"), d.ClubLabel->text());
    EXPECT_EQ(QStringLiteral("&Ok"), d.OkKnop->text());
    EXPECT_EQ(QStringLiteral("Annuleren"), d.AnnuleerKnop->text());
    EXPECT_EQ(nullptr, d.HelpKnop);
    EXPECT_EQ(2, d.CheckListBox1->count());
    EXPECT_EQ(QStringLiteral("Senioren"), d.CheckListBox1->item(0)->text());
    EXPECT_EQ(QStringLiteral("Veteranen"), d.CheckListBox1->item(1)->text());
    EXPECT_FALSE(d.OkKnop->isEnabled());
    d.CheckListBox1->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d.OkKnop->isEnabled());
    d.CheckListBox1->item(0)->setCheckState(Qt::Checked);
    d.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(d.OkKnop->isEnabled());
    d.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(d.OkKnop->isEnabled()) << "the last check taken away";
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::KlasseToevoegen);
  EXPECT_EQ(std::vector<QString>{QStringLiteral("Klasse uit bestand toevoegen")}, g.bestandsvragen);
  EXPECT_TRUE(g.meldingen.empty());
}

TEST_F(AanvulTest, TheSameClassTwiceGetsTwoTabsWithFreshIdentitiesAndItsRemarks) {
  VoegToe({1});
  VoegToe({1});
  EXPECT_EQ((QStringList{"MX1", "Jeugd", "Veteranen", "Veteranen"}), TabTeksten());
  ASSERT_EQ(4u, Comp().Tabs.size());
  // Rows in order, one competition-wide counter: 500, 501 and then 502, 503.
  for (int t : {2, 3})
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(ander.Tabs[1]->Rijder(r)->Rijder.Naam.Get(), K(t).Rijder(r)->Rijder.Naam.Get());
      EXPECT_EQ(ander.Tabs[1]->Rijder(r)->Uitslag(1), K(t).Rijder(r)->Uitslag(1));
      EXPECT_EQ(500u + 2 * (t - 2) + (r - 1), K(t).Rijder(r)->Rijder.IDnum);
    }
  EXPECT_EQ(504u, Comp().Club.IDCounter);
  EXPECT_EQ(2, Comp().MynData.Count());
  EXPECT_EQ("tweede in de regen", Comp().MynData.GetData(K(2).Rijder(2)->Sleutel(), 1));
  EXPECT_EQ("tweede in de regen", Comp().MynData.GetData(K(3).Rijder(2)->Sleutel(), 1));
  EXPECT_TRUE(Comp().IsGewijzigd());
  EXPECT_TRUE(Aan(actie::Bewaar));

  // The new tab shows its class like any other.
  f->TabControl1()->setCurrentIndex(3);
  EXPECT_EQ(&K(3), Ctx().Klasse());
}

TEST_F(AanvulTest, CancellingTheFileOrTheDialogChangesNothing) {
  g.bestanden.push_back(std::nullopt);
  Trigger(actie::KlasseToevoegen);
  EXPECT_TRUE(g.getoond.empty());

  g.bestanden.push_back(anderPad);
  g.Bij<TAanvul>([](TAanvul& d) {
    d.CheckListBox1->item(0)->setCheckState(Qt::Checked);
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::KlasseToevoegen);
  EXPECT_EQ(1u, g.getoond.size());
  EXPECT_EQ((QStringList{"MX1", "Jeugd"}), TabTeksten());
  EXPECT_EQ(500u, Comp().Club.IDCounter);
  EXPECT_FALSE(Comp().IsGewijzigd());
  EXPECT_TRUE(g.meldingen.empty());
}

TEST_F(AanvulTest, RefusedFilesShowTheirMessageAndNoDialog) {
  // Cut inside Senioren's riders: message 3, and no list of what could not be read.
  auto bytes = BestandBytes(ander, ander.Club.Lettertype, klok);
  bytes.resize(1084 + 44 + 10);
  Schrijf(bytes);
  g.bestanden.push_back(anderPad);
  Trigger(actie::KlasseToevoegen);
  // A file that is not there, and one that stores points.
  g.bestanden.push_back(Pad(QStringLiteral("weg.kzo")));
  Trigger(actie::KlasseToevoegen);
  ander.Club.AlgOptie &= ~AlgPlaatsenOpslag;
  Schrijf(BestandBytes(ander, ander.Club.Lettertype, klok));
  g.bestanden.push_back(anderPad);
  Trigger(actie::KlasseToevoegen);
  EXPECT_EQ((std::vector<std::uint32_t>{3, 80, 99}), g.meldingen);
  EXPECT_TRUE(g.getoond.empty());

  // This competition storing points: 99 before any file is asked for.
  Comp().Club.AlgOptie &= ~AlgPlaatsenOpslag;
  g.meldingen.clear();
  g.bestandsvragen.clear();
  Trigger(actie::KlasseToevoegen);
  EXPECT_EQ(std::vector<std::uint32_t>{99}, g.meldingen);
  EXPECT_TRUE(g.bestandsvragen.empty());
  EXPECT_EQ((QStringList{"MX1", "Jeugd"}), TabTeksten());
  EXPECT_FALSE(Comp().IsGewijzigd());
}

TEST_F(AanvulTest, AFileDamagedWhileTheListShowedAddsNoHalfClass) {
  auto bytes = BestandBytes(ander, ander.Club.Lettertype, klok);
  bytes.resize(1084 + 44 + 10);
  VoegToe({0, 1}, [&] { Schrijf(bytes); });
  EXPECT_EQ(std::vector<std::uint32_t>{3}, g.meldingen);
  EXPECT_EQ((QStringList{"MX1", "Jeugd"}), TabTeksten());
  EXPECT_EQ(500u, Comp().Club.IDCounter);
  EXPECT_FALSE(Comp().MynData.HeeftTekst());
  // "&Ok" was pressed: marked modified as after any add.
  EXPECT_TRUE(Comp().IsGewijzigd());
}

}  // namespace
}  // namespace kzo::test
