/*
 * Tests two general dialogs, each driven through code rather than a real user. TSetExtra reads an
 * in-memory settings store in Laden: one option word sets a three-way action group and two check
 * boxes, and two texts fill the folder edits. Toepassen writes them back, and folder choice and
 * error messages go through a scripted user that replays queued answers. ToverKzo builds its file
 * lines from a competition and two counts, and emits Hulp from its linked labels. Each test builds
 * its own store, scripted user and dialog, and calls Laden before reading any control.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/file/gebruikersinstellingen.h"
#include "core/records/datum.h"
#include "scriptgebruiker.h"
#include "ui/dialogs/algemeen/overkzo.h"
#include "ui/dialogs/algemeen/setextra.h"

namespace kzo {
namespace {

// Returns the index of the first checked button among the three in RadioGroup1, or -1 when none is
// checked, so the chosen action can be compared as a number.
int GekozenActie(const TSetExtra& d) {
  for (int i = 0; i < 3; ++i)
    if (d.RadioGroup1[static_cast<std::size_t>(i)]->isChecked()) return i;
  return -1;
}

TEST(SetExtra, LoadShowsTheStoredSettings) {
  // Each case gives a stored option word together with the action index and the two check-box
  // states that Laden must show for it; the folder texts are the same in every case.
  struct Geval {
    std::int32_t optie;
    int actie;
    bool verberg, bewaarVenster;
  } gevallen[] = {
      {0x00, 0, false, true},
      {0x21, 1, false, false},  // open dialog at start, tool bar shown, placement not kept
      {0x12, 2, true, true},
      {0x03, 0, false, true},  // action 3 acts as none
  };
  // A fresh store, user and dialog per case, so no case sees what another loaded.
  for (const auto& c : gevallen) {
    TGeheugenInstellingen inst;
    TScriptGebruiker g;
    inst.Getallen[kKzoOptie] = c.optie;
    inst.Teksten[kKzoWork] = "/data/kzo";
    inst.Teksten[kKzoMap] = "/opt/kzo/";
    TSetExtra d(inst, g);
    d.Laden();
    // The option word is streamed on failure to name the failing case.
    EXPECT_EQ(c.actie, GekozenActie(d)) << c.optie;
    EXPECT_EQ(c.verberg, d.CheckBox1->isChecked()) << c.optie;
    EXPECT_EQ(c.bewaarVenster, d.CheckBox2->isChecked()) << c.optie;
    EXPECT_EQ(QStringLiteral("/data/kzo"), d.Edit1->text());
    EXPECT_EQ(QStringLiteral("/opt/kzo/"), d.Edit2->text());
  }
}

TEST(SetExtra, ApplyWritesOptionWordAndFolders) {
  TGeheugenInstellingen inst;
  TScriptGebruiker g;
  TSetExtra d(inst, g);
  // With nothing stored, Laden must still give a defined choice: action 0 and the placement box
  // checked.
  d.Laden();  // nothing stored: none, tool bar shown, placement kept
  EXPECT_EQ(0, GekozenActie(d));
  EXPECT_TRUE(d.CheckBox2->isChecked());
  d.RadioGroup1[2]->setChecked(true);
  d.CheckBox1->setChecked(true);
  d.CheckBox2->setChecked(false);
  // The folder buttons go through the folder browser; cancelling keeps the text.
  g.bestanden.push_back(QStringLiteral("/home/club/kzo"));
  // The scripted user answers the folder questions in order: a path for the first button, then
  // nullopt for the second, which acts as a cancel, so Edit2 keeps the text set just before.
  g.bestanden.push_back(std::nullopt);
  d.Button1->click();
  d.Edit2->setText(QStringLiteral("/opt/kzo"));
  d.Button2->click();
  // The recorded prompts show that each button asked exactly once, in click order, with its own
  // question.
  EXPECT_EQ((std::vector<QString>{QStringLiteral("Werkmap, locatie voor KZO gegevens"),
                                  QStringLiteral("Map van KZO hulp bestanden")}),
            g.bestandsvragen);
  EXPECT_TRUE(d.Toepassen());
  // The chosen action index 2 is combined with the flags for the hidden tool bar and the unkept
  // placement into one stored word.
  EXPECT_EQ(2 | KzoVerbergKnoppenbalk | KzoPlaatsingNiet, inst.Getallen.at(kKzoOptie));
  EXPECT_EQ("/home/club/kzo", inst.Teksten.at(kKzoWork));
  EXPECT_EQ("/opt/kzo", inst.Teksten.at(kKzoMap));
  // KnoppenbalkZichtbaar reads the same stored word, so the flag written here must be the one it
  // tests.
  EXPECT_FALSE(KnoppenbalkZichtbaar(inst));

  // Loaded again, the dialog shows what was written.
  TSetExtra d2(inst, g);
  d2.Laden();
  EXPECT_EQ(2, GekozenActie(d2));
  EXPECT_TRUE(d2.CheckBox1->isChecked());
  EXPECT_FALSE(d2.CheckBox2->isChecked());
}

TEST(SetExtra, OkCancelAndHelp) {
  TGeheugenInstellingen inst;
  TScriptGebruiker g;
  TSetExtra d(inst, g);
  d.Laden();
  int hulp = 0;
  // The lambda keeps the last help context the dialog emits.
  QObject::connect(&d, &TSetExtra::Hulp, [&](int c) { hulp = c; });
  d.HelpKnop->click();
  EXPECT_EQ(570, hulp);
  // F1 asks for the same page while the dialog is the active window.
  hulp = 0;
  d.show();
  d.activateWindow();
  // F1 is tried only once the window is really active; the ASSERT ends the test instead of
  // reporting a false failure when activation never happens.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QTest::keyClick(&d, Qt::Key_F1);
  EXPECT_EQ(570, hulp);
  d.hide();

  d.AnnuleerKnop->click();
  EXPECT_EQ(QDialog::Rejected, d.result());
  // Cancel writes nothing, so the store still has no numbers at all.
  EXPECT_TRUE(inst.Getallen.empty());

  // A store that cannot be written: the failure is shown and the dialog stays.
  inst.SchrijvenFaalt = true;
  d.OkKnop->click();
  ASSERT_EQ(1u, g.fouten.size());
  EXPECT_EQ(QString::fromUtf8(kInstellingenFout), g.fouten[0]);
  // After a failed write the dialog is not accepted and the error text is shown through the
  // scripted user.
  EXPECT_EQ(QDialog::Rejected, d.result());
  inst.SchrijvenFaalt = false;
  d.OkKnop->click();
  EXPECT_EQ(QDialog::Accepted, d.result());
  // The untouched defaults (action 0, tool bar shown, placement kept) are stored as the word 0.
  EXPECT_EQ(0, inst.Getallen.at(kKzoOptie));
}

TEST(OverKzo, FileLinesWithDatesAndCounts) {
  TCompetitie comp;
  comp.Bestandsnaam = "/data/club.kzo";
  // IDnummer holds the creation stamp made by NaarStempel; the file lines show it as
  // day-month-year and hours:minutes with two spaces between.
  comp.Club.IDnummer = NaarStempel(TDatumTijd{2024, 3, 5, 14, 7, 0});
  comp.Club.UpDate = 0;  // never saved
  // The two numbers are passed straight through as the class and rider counts that the last two
  // lines show.
  ToverKzo d(comp, 4, 97);
  EXPECT_EQ((QStringList{QStringLiteral("Bestand : /data/club.kzo"),
                         QStringLiteral("Aangemaakt op : 05-03-2024  14:07"),
                         QStringLiteral("Laatste bewerkt : "), QStringLiteral("Aantal klassen : 4"),
                         QStringLiteral("Aantal rijders : 97")}),
            d.BestandsRegels());
}

// The contact and web lines open the installed help page on contact; the picture the
// program's own page.
TEST(OverKzo, ContactLinesOpenTheContactHelp) {
  TCompetitie comp;
  ToverKzo d(comp, 0, 0);
  std::vector<int> gevraagd;
  QObject::connect(&d, &ToverKzo::Hulp, [&](int n) { gevraagd.push_back(n); });
  QStringList teksten;
  // Every label's text is collected, and every label whose text holds a link gets a linkActivated
  // signal; the expectation below needs exactly two such labels, both mapped to HelpContact.
  for (QLabel* l : d.findChildren<QLabel*>()) {
    teksten << l->text();
    if (l->text().contains(QStringLiteral("<a href")))
      emit l->linkActivated(QStringLiteral("contact"));
  }
  EXPECT_EQ(gevraagd, (std::vector<int>{ToverKzo::HelpContact, ToverKzo::HelpContact}));
  // On failure all label texts are printed, joined by '|', to show what the dialog holds.
  EXPECT_TRUE(teksten.contains(QStringLiteral("Versie 3.02"))) << teksten.join('|').toStdString();
  EXPECT_FALSE(teksten.join('|').contains(QStringLiteral("README")))
      << teksten.join('|').toStdString();
}

}  // namespace
}  // namespace kzo
