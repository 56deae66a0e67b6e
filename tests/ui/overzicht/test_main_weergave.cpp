// "&Weergave …": the display settings dialog, its rules, and the grid following.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "test_main_opzet.h"
#include "ui/dialogs/weergave/weergavedialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/stringgrid.h"

namespace kzo::test {
namespace {

// MX1 with 3 results, Jeugd with 1; places stored and shown as places.
class WeergaveTest : public HoofdvensterTest {
 protected:
  // Two classes with different result counts, so that column changes can be seen to reach every
  // class.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    TCompetitie& comp = Comp();
    comp.StandaardInstellingen(0);
    comp.Tabs.clear();
    comp.Club.AlgOptie = 0x21;
    comp.Club.Veldnaam[1].Set("Woonplaats van de rijder");
    VoegKlasse(comp, "MX1", 2, 3);
    VoegKlasse(comp, "Jeugd", 1, 1);
    Meld(Ctx());
  }
  // Class at tab index i: 0 is MX1 and 1 is Jeugd.
  TKlasse& K(int i) { return *Comp().Tabs[static_cast<std::size_t>(i)]; }
  TStringGrid& Grid() { return *f->Grid().Grid(); }
  // Queues the script for the display dialog and then fires the menu action that opens it.
  template <typename F>
  void Weergave(F wat) {
    g.Bij<Tweergave>(wat);
    Trigger(actie::Weergave);
  }
};

TEST_F(WeergaveTest, OpensWithTheHeaderAndKeepsAMarkingOn) {
  Comp().Club.DisplayInfo = ToonExtraVeld1 | SchrapDoorhalen | GeenSchrapKleur;
  Weergave([](Tweergave& d) {
    EXPECT_EQ(QStringLiteral("Kzobaan - weergave"), d.windowTitle());
    EXPECT_EQ(720, d.HelpContext());
    EXPECT_TRUE(d.Finishvolgorde->isChecked());
    EXPECT_TRUE(d.Punten->isEnabledTo(&d));
    EXPECT_TRUE(d.WisselNaam->isChecked());
    EXPECT_TRUE(d.ExtraVelden[0]->isChecked());
    EXPECT_EQ(QStringLiteral("&2 - Woonplaats van "), d.ExtraVelden[1]->text());  // 20 in all
    EXPECT_TRUE(d.Statusregel[1]->isChecked());
    EXPECT_TRUE(d.NaamEerst->isChecked());
    // Marking discarded results is off: its two ways are too.
    EXPECT_FALSE(d.SchrapKleur->isEnabled());
    EXPECT_FALSE(d.SchrapKleur->isChecked());
    // At least one of Doorstrepen and SchrapKleur always stays checked: unchecking the last one
    // turns the other on.
    d.GeschraptTonen->setChecked(true);
    EXPECT_TRUE(d.Doorstrepen->isEnabled());
    d.Doorstrepen->setChecked(false);  // neither left: "Kleur" comes on
    EXPECT_TRUE(d.SchrapKleur->isChecked());
    d.SchrapKleur->setChecked(false);
    EXPECT_TRUE(d.Doorstrepen->isChecked());
    return static_cast<int>(QDialog::Rejected);
  });
  // The dialog was rejected, so neither DisplayInfo nor the changed flag may move.
  EXPECT_EQ(ToonExtraVeld1 | SchrapDoorhalen | GeenSchrapKleur, Comp().Club.DisplayInfo);
  EXPECT_FALSE(Comp().IsGewijzigd());
}

TEST_F(WeergaveTest, PointsChosenWithPlacesStorageAndFixedWithPointsStorage) {
  // Status panel 0 names the current display mode and follows the change after Ok.
  EXPECT_EQ(QStringLiteral("Finish volgorde"), f->Paneel(0));
  Weergave([](Tweergave& d) {
    d.Punten->setChecked(true);
    return TScriptGebruiker::Ok(d);
  });
  EXPECT_TRUE(ToontPunten(Comp().Club));
  EXPECT_EQ(QStringLiteral("Punten"), f->Paneel(0));
  EXPECT_TRUE(Comp().IsGewijzigd());

  // With points storage the Punten button shows checked and both display choices are locked. After
  // Ok ToontPunten reads false.
  Comp().Club.AlgOptie = 0x01;  // points storage
  Weergave([](Tweergave& d) {
    EXPECT_TRUE(d.Punten->isChecked());
    EXPECT_FALSE(d.Punten->isEnabledTo(&d));
    EXPECT_FALSE(d.Finishvolgorde->isEnabledTo(&d));
    return TScriptGebruiker::Ok(d);
  });
  EXPECT_FALSE(ToontPunten(Comp().Club));
}

// The extra field is inserted at column 4 of each class, moving UitslPos to 5. MX1 then has 5 + 3
// = 8 columns.
TEST_F(WeergaveTest, AnExtraFieldGetsAColumnInEveryClass) {
  Weergave([](Tweergave& d) {
    d.ExtraVelden[1]->setChecked(true);
    return TScriptGebruiker::Ok(d);
  });
  for (int i : {0, 1}) {
    EXPECT_EQ(5, K(i).UitslPos) << i;
    // The header keeps only the first 15 characters of the field name.
    EXPECT_EQ("Woonplaats van ", K(i).SG.Kop(4)) << i;  // as the header stores it
    EXPECT_EQ("1", K(i).SG.Kop(5)) << i;
  }
  EXPECT_EQ(K(0).SG.ColCount(), Grid().ColCount());
  EXPECT_EQ(8, Grid().ColCount());
  // Only the second field's flag remains, so the first field's column is gone.
  EXPECT_EQ(ToonExtraVeld1 << 1, Comp().Club.DisplayInfo);
}

// MX1 with its 3 results is wide enough for 4 fixed columns.
TEST_F(WeergaveTest, FixedColumnsOnlyWhenAGridIsWideEnough) {
  Weergave([](Tweergave& d) {
    d.VasteKolommen->setChecked(true);
    return TScriptGebruiker::Ok(d);
  });
  EXPECT_TRUE(VasteKolommen(Comp().Club));
  EXPECT_EQ(4, Grid().FixedCols());

  // Classes of four columns: the option stays off and so do the fixed columns.
  Comp().Tabs.clear();
  Comp().Club.AlgOptie &= ~AlgVasteKolommen;
  // With no results each class has four columns, so turning the option on is refused and FixedCols
  // stays at 2.
  VoegKlasse(Comp(), "MX1", 2, 0);
  VoegKlasse(Comp(), "Jeugd", 1, 0);
  Meld(Ctx());
  Weergave([](Tweergave& d) {
    d.VasteKolommen->setChecked(true);
    return TScriptGebruiker::Ok(d);
  });
  EXPECT_FALSE(VasteKolommen(Comp().Club));
  EXPECT_EQ(2, K(0).SG.FixedCols);
  EXPECT_EQ(2, Grid().FixedCols());
}

// A font chosen in the dialog applies at once and survives a cancel. A colour is only kept on Ok.
TEST_F(WeergaveTest, AFontStaysAfterCancelAndAColourIsKeptOnOk) {
  const TColor kleur = Comp().Club.KolKleur1;
  g.lettertypen.push_back(QFont(QStringLiteral("DejaVu Serif"), 14));
  g.kleuren.push_back(QColor(255, 0, 0));
  Weergave([this](Tweergave& d) {
    d.Lettertype->click();
    EXPECT_EQ(14, Grid().font().pointSize());  // at once, before the dialog closes
    d.Panelen[0]->click();
    // TColor keeps red in the low byte, so QColor(255,0,0) becomes 0x0000FF and QColor(0,128,255)
    // becomes 0xFF8000.
    EXPECT_EQ(0x0000FFu, d.PaneelKleur(0));
    return static_cast<int>(QDialog::Rejected);
  });
  for (int i : {0, 1}) {
    EXPECT_EQ("DejaVu Serif", K(i).SG.Font.Name.Get());
    EXPECT_EQ(14, K(i).SG.Font.Size);
  }
  EXPECT_EQ(14, Grid().font().pointSize());
  EXPECT_EQ(kleur, Comp().Club.KolKleur1);  // cancelled

  // A series takes the new first-column colour as soon as the dialog closes.
  K(0).SG.Kolom(K(0).UitslKolom(1))->SetInfo(Reeks(1, 2));
  // The answers are used in click order: panel 2 gets blue-orange, panel 2's second chooser is
  // cancelled, and panel 0 gets green.
  g.kleuren.push_back(QColor(0, 128, 255));
  g.kleuren.push_back(std::nullopt);  // the chooser cancelled: the panel keeps its colour
  g.kleuren.push_back(QColor(0, 255, 0));
  Weergave([](Tweergave& d) {
    d.Panelen[2]->click();
    d.Panelen[2]->click();
    d.Panelen[0]->click();
    return TScriptGebruiker::Ok(d);
  });
  EXPECT_EQ(0xFF8000u, Comp().Club.SchrKleur);
  EXPECT_EQ(0x00FF00u, Comp().Club.KolKleur1);
  // The series over results 1..2 shows in its second column with the new first-column colour.
  EXPECT_EQ(0x00FF00u, K(0).SG.Kolom(K(0).UitslKolom(2))->kleur);
}

}  // namespace
}  // namespace kzo::test
