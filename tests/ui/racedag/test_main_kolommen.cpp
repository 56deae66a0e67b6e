// "&Uitslag kolommen toevoegen …" and "Ui&tslagen wissen / verwijderen …" through their
// dialogs, with scripted answers.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include "core/scoring/eindstand.h"
#include "test_main_opzet.h"
#include "ui/dialogs/kolommen/koltoevoeg.h"
#include "ui/dialogs/kolommen/wisuitslag.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

// MX1: 3 riders, results 1..5 of rider r are 10r + u, remarks on rider 1's results 2 and 4,
// a series over results 2..4. MX2: 2 riders, 97 results. Jeugd: 1 rider, 6 results.
class KolommenTest : public HoofdvensterTest {
 protected:
  // For example rider 1's results are 11 to 15 and rider 3's 31 to 35. The remarks are keyed by
  // rider 1's key and a result number, and the series info hangs on the column of result 2.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    TCompetitie& comp = Comp();
    comp.StandaardInstellingen(0);
    comp.Tabs.clear();
    VoegKlasse(comp, "MX1", 3, 5, [](int r, int u) { return 10 * r + u; });
    VoegKlasse(comp, "MX2", 2, 97);
    VoegKlasse(comp, "Jeugd", 1, 6);
    comp.MynData.SetData(Sleutel(1), 2, "opm 2");
    comp.MynData.SetData(Sleutel(1), 4, "opm 4");
    K(0).SG.Kolom(K(0).UitslKolom(2))->SetInfo(Reeks(2, 4));
    Meld(Ctx());
  }

  TKlasse& K(int i) { return *Comp().Tabs[static_cast<std::size_t>(i)]; }
  // The key under which MynData keeps a rider's remarks.
  std::string Sleutel(int r) { return K(0).Rijder(r)->Sleutel(); }
  std::string Opmerking(int u) { return Comp().MynData.GetData(Sleutel(1), u); }
  // Results 1..n of rider r in MX1, joined by spaces, such as "11 12 13 14 15".
  std::string Uitslagen(int r, int n) {
    std::string s;
    for (int u = 1; u <= n; ++u)
      s += (u > 1 ? " " : "") + std::to_string(K(0).Rijder(r)->Uitslag(u));
    return s;
  }
  void NaarUitslag(int u) { f->Grid().Grid()->SetCurrentCell(K(0).UitslKolom(u), 1); }
  // nullptr when the column carries no series info.
  const TUitslagInfo* InfoOp(int u) { return K(0).SG.Kolom(K(0).UitslKolom(u))->info.get(); }

  // "Uitslagen wissen/verwijderen" with the range eerste..laatste (laatste 0: one column).
  void Wis(bool verwijder, int eerste, int laatste, IGebruiker::Antwoord antwoord) {
    g.Bij<TWisUitslag>([=](TWisUitslag& d) {
      (verwijder ? d.Verwijderen : d.Wissen)->setChecked(true);
      d.EersteSpin->setValue(eerste);
      if (laatste > 0) {
        d.TmBox->setChecked(true);
        d.LaatsteSpin->setValue(laatste);
      }
      return TScriptGebruiker::Ok(d);
    });
    g.antwoorden.push_back(antwoord);
    Trigger(actie::UitslagenWissen);
  }
};

// The spin's maximum of 94 is 99 minus MX1's 5 results, 99 being the count at which MX2 later
// counts as full. Two columns at the end give results 6 and 7, both -1, with header "7".
TEST_F(KolommenTest, AddAtTheEndOfTheActiveClass) {
  g.Bij<TKolToevoeg>([](TKolToevoeg& d) {
    EXPECT_EQ(QStringLiteral("Uitslag kolommen toevoegen"), d.windowTitle());
    EXPECT_EQ(250, d.HelpContext());
    EXPECT_EQ(94, d.AantalSpin->maximum());
    EXPECT_EQ(1, d.AantalSpin->value());
    EXPECT_TRUE(d.ActieveKlasse->isChecked());
    EXPECT_TRUE(d.AchterLaatste->isChecked());
    EXPECT_FALSE(d.VoorGekozen->isEnabled());  // the cursor is on no result column
    d.AantalSpin->setValue(2);
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::UitslagKolommen);
  EXPECT_EQ(7, K(0).NR_Uit());
  EXPECT_EQ(97, K(1).NR_Uit());
  EXPECT_EQ(K(0).SG.ColCount(), f->Grid().Grid()->ColCount());
  EXPECT_EQ("7", K(0).SG.Kop(K(0).UitslKolom(7)));
  EXPECT_EQ("11 12 13 14 15 -1 -1", Uitslagen(1, 7));
  EXPECT_TRUE(Comp().IsGewijzigd());
  EXPECT_TRUE(Aan(actie::Bewaar));
}

TEST_F(KolommenTest, InsertBeforeTheChosenColumnMovesResultsRemarksAndSeries) {
  NaarUitslag(3);
  g.Bij<TKolToevoeg>([](TKolToevoeg& d) {
    EXPECT_TRUE(d.VoorGekozen->isEnabled());
    d.VoorGekozen->setChecked(true);
    d.AantalSpin->setValue(2);
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::UitslagKolommen);
  EXPECT_EQ(7, K(0).NR_Uit());
  // Results 3 to 5 move to 5 to 7, and the remark on result 4 moves with them to 6.
  EXPECT_EQ("11 12 -1 -1 13 14 15", Uitslagen(1, 7));
  EXPECT_EQ("31 32 -1 -1 33 34 35", Uitslagen(3, 7));
  EXPECT_EQ("opm 4", Opmerking(6));
  EXPECT_EQ("", Opmerking(4));
  EXPECT_EQ("opm 2", Opmerking(2));
  // The series [2..4] was split: it keeps its results, now 2 and 5..6.
  ASSERT_NE(nullptr, InfoOp(2));
  EXPECT_EQ(6, InfoOp(2)->Uitsl[1]);
  EXPECT_EQ(Comp().Club.KolKleur1, K(0).SG.Kolom(K(0).UitslKolom(6))->kleur);
  EXPECT_EQ(clWindow, K(0).SG.Kolom(K(0).UitslKolom(7))->kleur);
}

// All classes force adding at the end and disable the insert choice. Each class gets 5 columns as
// far as they fit.
TEST_F(KolommenTest, AllClassesAddAtTheEndAndTakeWhatFits) {
  NaarUitslag(3);
  g.Bij<TKolToevoeg>([](TKolToevoeg& d) {
    d.VoorGekozen->setChecked(true);
    d.AlleKlassen->setChecked(true);
    EXPECT_TRUE(d.AchterLaatste->isChecked());
    EXPECT_FALSE(d.InvoegenGroep->isEnabled());
    d.AantalSpin->setValue(5);
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::UitslagKolommen);
  EXPECT_EQ(10, K(0).NR_Uit());
  // MX2 takes only 2 of the 5 without any message.
  EXPECT_EQ(99, K(1).NR_Uit());  // 97 + 2
  EXPECT_EQ(11, K(2).NR_Uit());
  EXPECT_EQ("11 12 13 14 15 -1", Uitslagen(1, 6));
  EXPECT_TRUE(g.meldingen.empty());

  // A class that is full refuses before the dialog: code 60.
  f->TabControl1()->setCurrentIndex(1);
  Trigger(actie::UitslagKolommen);
  EXPECT_EQ(std::vector<std::uint32_t>{60}, g.meldingen);
  EXPECT_EQ(99, K(1).NR_Uit());
}

TEST_F(KolommenTest, StandingsOfAllClassesGoFirstAndCancelChangesNothing) {
  BerekenEindstanden(Comp(), Ctx().Staat(), TEindKeuze{}, 1, ',', nullptr);
  Kies(Ctx(), 0);
  ASSERT_GT(K(0).BN, 0);
  ASSERT_GT(K(2).BN, 0);
  // BijAnnuleer cancels the dialog, yet the standings of MX1 and Jeugd are already gone.
  g.BijAnnuleer();
  Trigger(actie::UitslagKolommen);
  EXPECT_EQ(0, K(0).BN);
  EXPECT_EQ(0, K(2).BN);
  EXPECT_EQ(5, K(0).NR_Uit());
  EXPECT_FALSE(Comp().IsGewijzigd());
}

TEST_F(KolommenTest, EraseAndDeleteARange) {
  NaarUitslag(2);
  g.Bij<TWisUitslag>([](TWisUitslag& d) {
    EXPECT_EQ(QStringLiteral("Uitslagen wissen/verwijderen"), d.windowTitle());
    EXPECT_EQ(255, d.HelpContext());
    EXPECT_EQ(2, d.EersteSpin->value());  // the cursor's result
    EXPECT_EQ(5, d.EersteSpin->maximum());
    EXPECT_EQ(5, d.LaatsteSpin->maximum());
    EXPECT_TRUE(d.Wissen->isChecked());
    EXPECT_TRUE(d.ActieveKlasse->isChecked());
    EXPECT_TRUE(d.UitslagKolom->isChecked());
    // The last spin is disabled until "t/m" is ticked; both maxima equal MX1's 5 results.
    EXPECT_FALSE(d.LaatsteSpin->isEnabled());
    return QDialog::Rejected;
  });
  Trigger(actie::UitslagenWissen);

  // Erasing 2 to 3 sets those values to -1 and drops the remark on 2, while the column count stays
  // 5.
  Wis(false, 2, 3, IGebruiker::Antwoord::Ja);
  EXPECT_EQ(QStringLiteral("Wis de uitslagen van kolom 2 t/m 3 in de actieve klasse ?"),
            g.vragen.back());
  EXPECT_EQ(5, K(0).NR_Uit());
  EXPECT_EQ("11 -1 -1 14 15", Uitslagen(1, 5));
  EXPECT_EQ("", Opmerking(2));
  EXPECT_EQ("opm 4", Opmerking(4));
  EXPECT_TRUE(Comp().IsGewijzigd());

  // Deleting 2 to 3 leaves 3 results: 14 and 15 move to 2 and 3, and the remark on 4 moves to 2.
  // Results beyond the count read -1.
  Wis(true, 2, 3, IGebruiker::Antwoord::Ja);
  EXPECT_EQ(QStringLiteral("Verwijder de uitslagen van kolom 2 t/m 3 in de actieve klasse ?"),
            g.vragen.back());
  EXPECT_EQ(3, K(0).NR_Uit());
  EXPECT_EQ(K(0).SG.ColCount(), f->Grid().Grid()->ColCount());
  EXPECT_EQ("11 14 15 -1 -1", Uitslagen(1, 5));
  EXPECT_EQ("opm 4", Opmerking(2));
  EXPECT_EQ("", Opmerking(4));
  // The series [2..4] started inside the range: its information went.
  EXPECT_EQ(nullptr, InfoOp(2));
  EXPECT_EQ(97, K(1).NR_Uit());
}

TEST_F(KolommenTest, NoChangesNothingAndTheQuestionFollowsTheChoices) {
  // A No answer leaves everything as it was.
  Wis(true, 1, 0, IGebruiker::Antwoord::Nee);
  EXPECT_EQ(QStringLiteral("Verwijder de uitslagen van kolom 1 in de actieve klasse ?"),
            g.vragen.back());
  EXPECT_EQ(5, K(0).NR_Uit());
  EXPECT_FALSE(Comp().IsGewijzigd());

  // "&t/m :" with last = first says one column too.
  Wis(false, 4, 4, IGebruiker::Antwoord::Nee);
  EXPECT_EQ(QStringLiteral("Wis de uitslagen van kolom 4 in de actieve klasse ?"), g.vragen.back());

  // All results of all classes disable every range spin; afterwards no class has results and no
  // remark is left.
  g.Bij<TWisUitslag>([](TWisUitslag& d) {
    d.Verwijderen->setChecked(true);
    d.AlleKlassen->setChecked(true);
    d.AlleUitslagen->setChecked(true);
    EXPECT_FALSE(d.EersteSpin->isEnabled());
    EXPECT_FALSE(d.TmBox->isEnabled());
    EXPECT_FALSE(d.LaatsteSpin->isEnabled());
    return TScriptGebruiker::Ok(d);
  });
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  ASSERT_TRUE(Aan(actie::Eindstanden));
  Trigger(actie::UitslagenWissen);
  EXPECT_EQ(QStringLiteral("Verwijder alle uitslagen van alle klassen ?"), g.vragen.back());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(0, K(i).NR_Uit()) << i;
  EXPECT_EQ(0, Comp().MynData.Count());
  EXPECT_FALSE(Aan(actie::Eindstanden));  // the result-dependent commands followed
}

// Without "t/m" only column 8 is deleted. MX1 with 5 and Jeugd with 6 results have none, so only
// MX2 drops from 97 to 96.
TEST_F(KolommenTest, DeletingFromColumn8InAllClassesLeavesSmallerClassesAlone) {
  g.Bij<TWisUitslag>([](TWisUitslag& d) {
    d.Verwijderen->setChecked(true);
    d.AlleKlassen->setChecked(true);
    d.EersteSpin->setValue(8);
    return TScriptGebruiker::Ok(d);
  });
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  f->TabControl1()->setCurrentIndex(1);
  Trigger(actie::UitslagenWissen);
  EXPECT_EQ(QStringLiteral("Verwijder de uitslagen van kolom 8 van alle klassen ?"),
            g.vragen.back());
  EXPECT_EQ(5, K(0).NR_Uit());
  EXPECT_EQ(96, K(1).NR_Uit());
  EXPECT_EQ(6, K(2).NR_Uit());
}

// The two spins keep first ≤ last: raising the first pushes the last along, and lowering the last
// pulls the first back.
TEST_F(KolommenTest, TheRangeSpinsStayOrdered) {
  g.Bij<TWisUitslag>([](TWisUitslag& d) {
    d.TmBox->setChecked(true);
    EXPECT_TRUE(d.LaatsteSpin->isEnabled());
    d.EersteSpin->setValue(3);
    EXPECT_EQ(3, d.LaatsteSpin->value());  // pushed along
    d.LaatsteSpin->setValue(5);
    d.EersteSpin->setValue(4);
    EXPECT_EQ(5, d.LaatsteSpin->value());  // already beyond: stays
    d.LaatsteSpin->setValue(2);
    EXPECT_EQ(2, d.EersteSpin->value());  // pulled back
    d.TmBox->setChecked(false);
    d.EersteSpin->setValue(4);
    EXPECT_EQ(4, d.LaatsteSpin->value());  // "&t/m :" still enabled, 2 < 4: follows
    return QDialog::Rejected;
  });
  Trigger(actie::UitslagenWissen);
}

// A number typed digit by digit counts once it is complete: "13" in "&t/m :" after 11 is
// not first a 1 that pulls the first spin back.
TEST_F(KolommenTest, ATypedRangeEndWaitsForTheWholeNumber) {
  // MX2 is made active, so results 11 to 13 exist.
  f->TabControl1()->setCurrentIndex(1);
  g.Bij<TWisUitslag>([](TWisUitslag& d) {
    d.TmBox->setChecked(true);
    d.EersteSpin->setValue(11);
    d.LaatsteSpin->selectAll();
    QTest::keyClicks(d.LaatsteSpin, QStringLiteral("13"));
    EXPECT_EQ(11, d.EersteSpin->value());
    // Only Return completes the number: first stays 11 and last becomes 13.
    QTest::keyClick(d.LaatsteSpin, Qt::Key_Return);
    EXPECT_EQ(11, d.EersteSpin->value());
    EXPECT_EQ(13, d.LaatsteSpin->value());
    return QDialog::Rejected;
  });
  Trigger(actie::UitslagenWissen);
}

}  // namespace
}  // namespace kzo::test
