/*
 * Tests the result-information dialog. It opens on the series of results under the grid cursor and
 * edits a series' date, remark and not-counting flag. It asks before overwriting an overlapping
 * series, steps between series with buttons and page keys, and copies information to other classes
 * through the synchro dialog. The fixture builds three classes and gives MX1 one series, 4..6;
 * each test queues a script for the dialog and then triggers the command. Info builds a series
 * with Reeks and adds a date and remark, Zet attaches it to the column of the series' first
 * result, and InfoOp reads back the information on one result's column, null when there is none.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "core/scoring/eindstand.h"
#include "test_main_opzet.h"
#include "ui/dialogs/uitslaginfo/synchro.h"
#include "ui/dialogs/uitslaginfo/uitslinfo.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

// The question expected when a chosen series runs into another series of the same class.
const QString kOverlap = QStringLiteral(
    "De gekozen reeks uitslagen zal andere\nbestaande uitslag informatie overschrijven "
    "!\nNieuwe uitslag informatie accepteren ?");

TUitslagInfo Info(int van, int tot, const std::string& datum, const std::string& opm,
                  bool nt = false) {
  // Reeks sets the range and the not-counting choice; the date and remark are filled in after it.
  TUitslagInfo i = Reeks(van, tot, nt);
  i.Datum.Set(datum);
  i.Opmerking.Set(opm);
  return i;
}

// MX1 and MX2 with 8 results, Jeugd with 4. MX1 has the series 4..6 on 15 March 2024,
// not counting.
class InfoTest : public HoofdvensterTest {
 protected:
  void SetUp() override {
    HoofdvensterTest::SetUp();
    // Settings are reset to defaults for the clock's date, then the classes are rebuilt from
    // scratch: MX1 with 3 riders and 8 results, MX2 with 2 and 8, and Jeugd with 2 and 4.
    Comp().StandaardInstellingen(DatumNu(klok));
    Comp().Tabs.clear();
    VoegKlasse(Comp(), "MX1", 3, 8);
    VoegKlasse(Comp(), "MX2", 2, 8);
    VoegKlasse(Comp(), "Jeugd", 2, 4);
    // Dates are kept as eight digits, year then month then day, as every read-back below expects.
    Zet(K(0), Info(4, 6, "20240315", "Zand", true));
    // The start stamp marks the window's own messages; a message with any other stamp is ignored,
    // as the last test checks.
    Ctx().ZetStartStempel(DatumNu(klok));
    // Reports the rebuilt competition to the window.
    Meld(Ctx());
  }

  TKlasse& K(int i) { return *Comp().Tabs[static_cast<std::size_t>(i)]; }
  int Kol(int r) { return K(0).UitslKolom(r); }
  static void Zet(TKlasse& k, const TUitslagInfo& i) {
    // Information is stored only on the column of the series' first result.
    k.SG.Kolom(k.UitslKolom(i.Uitsl[0]))->SetInfo(i);
  }
  const TUitslagInfo* InfoOp(int klasse, int r) {
    // Null when that column carries no information.
    return K(klasse).SG.Kolom(K(klasse).UitslKolom(r))->info.get();
  }
  void Cursor(int col) { f->Grid().Grid()->SetCurrentCell(col, 1); }
  // Opens the dialog with the cursor on col; wat works it.
  void Informatie(int col, std::function<int(TUitslInfo&)> wat) {
    // The cursor is placed first because the dialog opens on the series under it.
    Cursor(col);
    g.Bij<TUitslInfo>(std::move(wat));
    Trigger(actie::InformatieUitslagen);
    EXPECT_TRUE(g.dialogen.empty());
  }
};

TEST_F(InfoTest, OpensOnTheSeriesUnderTheCursor) {
  TEindKeuze keuze;
  // Standings are computed first to show that opening the dialog removes them.
  BerekenEindstanden(Comp(), Ctx().Staat(), keuze, 1, ',', nullptr);
  ASSERT_GT(K(0).BN, 0);
  ASSERT_TRUE(Aan(actie::InformatieUitslagen));

  Informatie(Kol(5), [&](TUitslInfo& d) {
    EXPECT_EQ(0, K(0).BN);  // the class's standings went first
    EXPECT_EQ(QStringLiteral("Informatie uitslagen"), d.windowTitle());
    EXPECT_EQ(260, d.HelpContext());
    EXPECT_EQ(QStringLiteral("&Ok"), d.OkKnop->text());
    EXPECT_EQ(QStringLiteral("&Synchro"), d.SynchroKnop->text());
    EXPECT_EQ(QStringLiteral("Informatie uitslagen synchroniseren"), d.SynchroKnop->toolTip());
    EXPECT_EQ(QStringLiteral("&Annuleren"), d.AnnuleerKnop->text());
    EXPECT_EQ(QStringLiteral("Vorige"), d.VorigeKnop->toolTip());
    EXPECT_EQ(QStringLiteral("Volgende"), d.VolgendeKnop->toolTip());
    EXPECT_EQ(QStringLiteral("dag-maand-jaar"), d.DatumEdit->toolTip());
    EXPECT_EQ(QStringLiteral("&Niet tellende uitslag(en)"), d.NietTellendBox->text());
    QStringList groepen;
    for (const QGroupBox* b : d.findChildren<QGroupBox*>()) groepen << b->title();
    EXPECT_EQ((QStringList{QStringLiteral("Betreft informatie voor:"),
                           QStringLiteral("Uitslag informatie")}),
              groepen);
    EXPECT_TRUE(d.SynchroKnop->isEnabled());

    EXPECT_EQ(8, d.SpinEerste->maximum());
    // The cursor is on result 5, inside 4..6, so the whole series is loaded and Ci names the
    // column of its first result, 4.
    EXPECT_EQ(4, d.SpinEerste->value());
    EXPECT_EQ(6, d.SpinLaatste->value());
    // Dates show as day-month-year, with the fields padded by blanks.
    EXPECT_EQ(QStringLiteral("15- 3-2024"), d.DatumEdit->text());
    EXPECT_EQ(QStringLiteral("Zand"), d.OpmerkingEdit->text());
    EXPECT_TRUE(d.NietTellendBox->isChecked());
    EXPECT_EQ(Kol(4), d.Ci());
    return static_cast<int>(QDialog::Rejected);
  });
  // Looking and cancelling leaves the competition unmarked, even though its standings were
  // removed.
  EXPECT_FALSE(Comp().IsGewijzigd());
}

TEST_F(InfoTest, OutsideASeriesAnEmptyFormForTheResult) {
  struct Geval {
    int col;
    int uitslag;
    const char* waarom;
  } gevallen[] = {
      {Kol(2), 2, "a result without information"},
      {2, 1, "not a result column: the cursor goes to result 1"},
  };
  for (const Geval& gv : gevallen) {
    Informatie(gv.col, [&](TUitslInfo& d) {
      EXPECT_EQ(gv.uitslag, d.SpinEerste->value()) << gv.waarom;
      EXPECT_EQ(gv.uitslag, d.SpinLaatste->value()) << gv.waarom;
      EXPECT_TRUE(d.DatumEdit->text().isEmpty());
      EXPECT_TRUE(d.OpmerkingEdit->text().isEmpty());
      EXPECT_FALSE(d.NietTellendBox->isChecked());
      // Ci is -1: the form is tied to no stored information.
      EXPECT_EQ(-1, d.Ci());
      return static_cast<int>(QDialog::Rejected);
    });
    // Afterwards the grid cursor stands on the column of the result the form was for.
    EXPECT_EQ(Kol(gv.uitslag), f->Grid().Grid()->Col()) << gv.waarom;
  }
}

// Typed without dashes, as into a masked field: the digits are day, month and year.
TEST_F(InfoTest, ADateTypedAsDigitsAlone) {
  Informatie(Kol(2), [](TUitslInfo& d) {
    // The eight digits stay as typed until the field is left.
    QTest::keyClicks(d.DatumEdit, QStringLiteral("12042027"));
    EXPECT_EQ(QStringLiteral("12042027"), d.DatumEdit->text());
    // DatumVerlaten, run as on leaving the field, reads 12 04 2027 as day, month and year and
    // shows it padded; Ok then stores it as 20270412.
    d.DatumVerlaten();
    EXPECT_EQ(QStringLiteral("12- 4-2027"), d.DatumEdit->text());
    return TScriptGebruiker::Ok(d);
  });
  ASSERT_NE(nullptr, InfoOp(0, 2));
  EXPECT_EQ("20270412", InfoOp(0, 2)->Datum.Get());
}

TEST_F(InfoTest, DateAndRemarkGivenAndReadBack) {
  Informatie(Kol(2), [](TUitslInfo& d) {
    // Last result 3 makes the new series 2..3.
    d.SpinLaatste->setValue(3);
    QTest::keyClicks(d.DatumEdit, QStringLiteral("5-3"));  // no year: this year
    d.OpmerkingEdit->setText(QStringLiteral("Modder"));
    return TScriptGebruiker::Ok(d);
  });
  const TUitslagInfo* i = InfoOp(0, 2);
  ASSERT_NE(nullptr, i);
  // The missing year comes from the clock, 2024 here.
  EXPECT_EQ("20240305", i->Datum.Get());
  EXPECT_EQ("Modder", i->Opmerking.Get());
  EXPECT_EQ(2, i->Uitsl[0]);
  EXPECT_EQ(3, i->Uitsl[1]);
  EXPECT_TRUE(Comp().IsGewijzigd());
  // The grid shows it at once: series colour and the column's status text.
  EXPECT_EQ(Comp().Club.KolKleur1, K(0).SG.Kolom(Kol(3))->kleur);
  EXPECT_TRUE(f->Paneel(2).contains(QStringLiteral("Modder"))) << f->Paneel(2).toStdString();

  Informatie(Kol(3), [](TUitslInfo& d) {
    // Read back from result 3; a day below ten is padded with a blank.
    EXPECT_EQ(QStringLiteral(" 5- 3-2024"), d.DatumEdit->text());
    EXPECT_EQ(QStringLiteral("Modder"), d.OpmerkingEdit->text());
    EXPECT_EQ(2, d.SpinEerste->value());
    EXPECT_EQ(3, d.SpinLaatste->value());
    // An impossible date stores none.
    d.DatumEdit->clear();
    // Day 0 is no date: the field is cleared on leaving, and Ok stores an empty date while keeping
    // the remark.
    QTest::keyClicks(d.DatumEdit, QStringLiteral("0-4-2023"));
    d.DatumVerlaten();
    EXPECT_EQ(QString(), d.DatumEdit->text());
    return TScriptGebruiker::Ok(d);
  });
  ASSERT_NE(nullptr, InfoOp(0, 2));
  EXPECT_EQ("", InfoOp(0, 2)->Datum.Get());
  EXPECT_EQ("Modder", InfoOp(0, 2)->Opmerking.Get());
}

TEST_F(InfoTest, OverlapQuestionDecides) {
  // Each case answers the overlap question once.
  struct Geval {
    IGebruiker::Antwoord antwoord;
    int resultaat;
    int laatste;  // of the series on result 4 afterwards
    bool nachtBlijft;
  } gevallen[] = {
      {IGebruiker::Antwoord::Ja, QDialog::Accepted, 8, false},
      {IGebruiker::Antwoord::Nee, QDialog::Accepted, 6, true},
      {IGebruiker::Antwoord::Annuleren, QDialog::Rejected, 6, true},  // stays open
  };
  for (const Geval& gv : gevallen) {
    // Both series are set anew for each case, since the Yes case replaces them.
    Zet(K(0), Info(4, 6, "20240315", "Zand", true));
    Zet(K(0), Info(7, 8, "", "Nacht"));
    g.vragen.clear();
    g.antwoorden.push_back(gv.antwoord);
    Informatie(Kol(4), [&](TUitslInfo& d) {
      // Stretching 4..6 to 8 runs into the series 7..8, which raises the question.
      d.SpinLaatste->setValue(8);
      const int r = TScriptGebruiker::Ok(d);
      EXPECT_EQ(gv.resultaat, r);
      EXPECT_EQ(QStringLiteral("Zand"), d.OpmerkingEdit->text());  // the form stays
      return r;
    });
    // Yes stores 4..8 and drops 7..8; No closes the dialog with both series as they were; Cancel
    // keeps the dialog open and changes nothing.
    EXPECT_EQ(std::vector<QString>{kOverlap}, g.vragen);
    EXPECT_EQ(gv.laatste, InfoOp(0, 4)->Uitsl[1]);
    EXPECT_EQ(gv.nachtBlijft, InfoOp(0, 7) != nullptr);
  }
}

TEST_F(InfoTest, NotCountingFlagChangesTheCountingResults) {
  // MX1 counts 5 of its 8 results, because the series 4..6 does not count.
  EXPECT_EQ(5, K(0).AantalUitslagen());
  Informatie(Kol(4), [](TUitslInfo& d) {
    d.NietTellendBox->click();  // only the flag changes
    return TScriptGebruiker::Ok(d);
  });
  EXPECT_EQ(0, InfoOp(0, 4)->Optie);
  // With the flag cleared, Optie is 0 and all 8 results count.
  EXPECT_EQ(8, K(0).AantalUitslagen());
  EXPECT_TRUE(Comp().IsGewijzigd());
}

TEST_F(InfoTest, WalkingWithButtonsAndPageKeys) {
  // A second series, 2..3, lies between result 1 and the series 4..6.
  Zet(K(0), Info(2, 3, "", "a"));
  Informatie(Kol(1), [&](TUitslInfo& d) {
    // From result 1, which has no information, Next goes to the following series and moves the
    // grid cursor with it.
    d.VolgendeKnop->click();
    EXPECT_EQ(2, d.SpinEerste->value());
    EXPECT_EQ(3, d.SpinLaatste->value());
    EXPECT_EQ(Kol(2), f->Grid().Grid()->Col());

    // PageDown in the remark field steps on as Next does, to 4..6.
    QTest::keyClick(d.OpmerkingEdit, Qt::Key_PageDown);
    EXPECT_EQ(QStringLiteral("Zand"), d.OpmerkingEdit->text());
    EXPECT_EQ(Kol(4), d.Ci());

    // A changed remark is saved on the way back.
    d.OpmerkingEdit->setText(QStringLiteral("Zand 2"));
    // PageUp from the spin box steps back to 2..3, saving the edited remark of 4..6 on the way.
    QTest::keyClick(d.SpinEerste, Qt::Key_PageUp);
    EXPECT_EQ(QStringLiteral("a"), d.OpmerkingEdit->text());
    EXPECT_EQ(Kol(2), f->Grid().Grid()->Col());

    // Past the last series: the result after it, with an empty form.
    d.VolgendeKnop->click();
    d.VolgendeKnop->click();
    EXPECT_EQ(7, d.SpinEerste->value());
    EXPECT_TRUE(d.OpmerkingEdit->text().isEmpty());
    return static_cast<int>(QDialog::Rejected);
  });
  EXPECT_EQ("Zand 2", InfoOp(0, 4)->Opmerking.Get());
}

TEST_F(InfoTest, SynchroToAnotherClass) {
  // MX2 has its own remark on result 4, which supplementing must keep.
  Zet(K(1), Info(4, 4, "", "Eigen"));
  TEindKeuze keuze;
  BerekenEindstanden(Comp(), Ctx().Staat(), keuze, 1, ',', nullptr);
  // Standings in MX2 show that copying into it removes them.
  ASSERT_GT(K(1).BN, 0);

  Cursor(Kol(5));
  g.Bij<TUitslInfo>([&](TUitslInfo& d) {
    // The click opens TSynchro, worked by the second queued script, before it returns.
    d.SynchroKnop->click();
    EXPECT_EQ(Kol(4), d.Ci());  // loaded afresh after the synchronisation
    return d.result();
  });
  // This Yes answers the copy question asked after Ok in the synchro dialog.
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  g.Bij<TSynchro>([](TSynchro& s) {
    EXPECT_EQ(QStringLiteral("Informatie uitslagen synchroniseren"), s.windowTitle());
    EXPECT_EQ(265, s.HelpContext());
    EXPECT_EQ(QStringLiteral("Kopieer gegevens"),
              qobject_cast<QGroupBox*>(s.DatumBox->parentWidget())->title());
    EXPECT_EQ(QStringLiteral("Doel gegevens"),
              qobject_cast<QGroupBox*>(s.AanvullenKnop->parentWidget())->title());
    EXPECT_EQ(QStringLiteral("Aanv&ullen"), s.AanvullenKnop->text());
    // The source proposed is the class of the open dialog.
    EXPECT_EQ(QStringLiteral("MX1"), s.BronLijst->currentText());
    EXPECT_EQ(3, s.DoelLijst->count());
    // Only MX2 has as many results as MX1.
    const Qt::CheckState verwacht[3] = {Qt::Unchecked, Qt::Checked, Qt::Unchecked};
    // MX1, the source itself, and Jeugd, with only 4 results, are disabled and unchecked.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(verwacht[i], s.DoelLijst->item(i)->checkState()) << i;
      EXPECT_EQ(i == 1, (s.DoelLijst->item(i)->flags() & Qt::ItemIsEnabled) != 0) << i;
    }
    // Another source, other targets; back again.
    s.BronLijst->setCurrentIndex(2);
    EXPECT_EQ(Qt::Unchecked, s.DoelLijst->item(1)->checkState());
    s.BronLijst->setCurrentIndex(0);
    EXPECT_EQ(Qt::Checked, s.DoelLijst->item(1)->checkState());
    // Date and remark are both copied and overwrite by default; the script switches to
    // supplementing.
    EXPECT_TRUE(s.DatumBox->isChecked() && s.OpmerkingBox->isChecked());
    EXPECT_TRUE(s.OverschrijvenKnop->isChecked());
    s.AanvullenKnop->setChecked(true);
    return TScriptGebruiker::Ok(s);
  });
  Trigger(actie::InformatieUitslagen);
  EXPECT_TRUE(g.dialogen.empty());

  EXPECT_EQ(std::vector<QString>{QStringLiteral("Informatie Uitslagen synchroniseren")},
            g.vraagTitels);
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_EQ(QString::fromUtf8("Uitslagen Informatie van de klasse \"MX1\"\n\rKopiëren naar de "
                              "geselecteerde doel klasse(n) ?"),
            g.vragen[0]);
  // The target keeps its own remark, gets the date, and counts every result.
  const TUitslagInfo* i = InfoOp(1, 4);
  ASSERT_NE(nullptr, i);
  EXPECT_EQ("20240315", i->Datum.Get());
  EXPECT_EQ("Eigen", i->Opmerking.Get());
  // The target takes the source's range 4..6 over its own 4..4.
  EXPECT_EQ(6, i->Uitsl[1]);
  EXPECT_EQ(0, i->Optie);
  EXPECT_EQ(0, K(1).BN);
  // Jeugd was not checked and gets nothing.
  EXPECT_EQ(nullptr, InfoOp(2, 4));
  EXPECT_TRUE(Comp().IsGewijzigd());
}

TEST_F(InfoTest, SynchroOnlyWithSeveralClassesAndTheStartStamp) {
  // A message with another stamp is not the program's own: nothing opens.
  Ctx().Bericht(2, Ctx().StartStempel() + 1);
  // Message 2 shows the information dialog only when it carries the window's own start stamp.
  EXPECT_TRUE(g.getoond.empty());

  // With a single class there is nothing to synchronise with, so the button is off.
  Comp().Tabs.resize(1);
  Meld(Ctx());
  Informatie(Kol(4), [](TUitslInfo& d) {
    EXPECT_FALSE(d.SynchroKnop->isEnabled());
    return static_cast<int>(QDialog::Rejected);
  });
  Ctx().Bericht(2, Ctx().StartStempel());
  EXPECT_EQ(std::vector<QString>{QStringLiteral("Informatie uitslagen")}, g.getoond);
}

}  // namespace
}  // namespace kzo::test
