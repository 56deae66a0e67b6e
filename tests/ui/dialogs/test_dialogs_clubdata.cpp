/*
 * Tests the club data dialog TClubData and the new-file dialog TNewFile. Laden copies the club
 * header, the class list and the points table into the dialog's controls, and the enabling rules
 * link the net-total, rounding, minimum and storage controls. The points grid is edited through
 * its cell editor EditSG, and Toepassen writes everything back to TClubInfo, the class tabs and
 * the classification rules. The Opzet fixture builds a competition of classes A, B and C. Its test
 * environment supplies a scripted user that records message numbers, errors and questions and
 * replays queued answers.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <functional>
#include <map>

#include "bouwer.h"
#include "core/records/instellingen.h"
#include "core/scoring/regels.h"
#include "omgeving.h"
#include "ui/dialogs/club/clubdata.h"
#include "ui/dialogs/club/newfile.h"
#include "ui/dialogs/club/rekavan.h"
#include "ui/widgets/stringgrid.h"

namespace kzo::test {
namespace {

// Defaults (finish order, points table 50, 47, 45, 43, 41) and the classes A, B, C of
// three riders with a place (or points) and a DQ or a place.
struct Opzet {
  // env owns the competition, context and scripted user; comp and g are references into it, so env
  // must stay the first member and be built before them.
  TOmgeving env;
  TCompetitie& comp = env.comp;
  TScriptGebruiker& g = env.g;
  Opzet() {
    comp.StandaardInstellingen(1);
    comp.Club.Clubnaam.Set("MX Club");
    // StandaardInstellingen leaves one null placeholder tab (see OkWithoutClassesAppliesNothing);
    // it is cleared so that A, B and C are the only tabs.
    comp.Tabs.clear();
    for (const std::string n : {"A", "B", "C"}) {
      TKlasse& k = VoegKlasse(comp, n, 2);
      for (int r = 1; r <= 3; ++r)
        VoegRijder(comp, k, n + " " + std::to_string(r), {r, r == 1 ? UitDQ : r + 5});
      k.SetAantalUitslagen();
    }
  }
  std::vector<std::string> Namen() const {
    std::vector<std::string> v;
    // A null tab shows as "?" rather than being skipped, so a wrong placeholder is seen in the
    // names.
    for (const auto& k : comp.Tabs) v.push_back(k ? k->Naam() : "?");
    return v;
  }
  std::vector<int> Punttel() const {
    // punttel[0] is the table length and the points follow it, so the vector is the length
    // followed by the points, e.g. {2, 50, 45}.
    return {comp.Club.punttel, comp.Club.punttel + 1 + comp.Club.punttel[0]};
  }
};

// Reads places 1 to 10 of the grid and keeps only the non-empty ones, so the default table gives
// five strings.
std::vector<QString> Cellen(const TClubData& d) {
  std::vector<QString> v;
  for (int c = 1; c <= 10; ++c)
    if (!d.PuntCel(c).isEmpty()) v.push_back(d.PuntCel(c));
  return v;
}

// Types text into place c of the points table as the user does, ending with Enter.
void Typ(TClubData& d, int c, const QString& tekst) {
  // The first character goes to the grid, which opens EditSG with it; the rest is typed into the
  // editor. An empty text opens the editor with Enter instead, then selects and deletes its
  // content.
  d.StringGrid1->SetCurrentCell(c, 1);
  if (tekst.isEmpty()) {
    QTest::keyClick(d.StringGrid1, Qt::Key_Return);
    d.EditSG->selectAll();
    QTest::keyClick(d.EditSG, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(d.StringGrid1, tekst.left(1));
    QTest::keyClicks(d.EditSG, tekst.mid(1));
  }
  // Enter commits the edit, as a user would end it.
  QTest::keyClick(d.EditSG, Qt::Key_Return);
}

TEST(ClubData, LoadShowsTheHeader) {
  Opzet o;
  o.comp.Club.Schrap = 3;
  o.comp.Club.RekOptie = 0x10 | 0x40 | 1;
  o.comp.Club.GemidOptie = 2;
  o.comp.Club.AlgOptie = 0x61 | 3;
  o.comp.Club.PuntAftrek = 2;
  // The header fields above are chosen so that each one shows in its own control below.
  TClubData d(o.env.ctx);
  d.Laden();
  EXPECT_EQ(QStringLiteral("MX Club"), d.EditCN->text());
  EXPECT_EQ(d.EditCN, d.focusWidget());  // typing starts in the club name
  ASSERT_EQ(3, d.ListBox1->count());
  EXPECT_EQ(QStringLiteral("C"), d.ListBox1->item(2)->text());
  // Laden numbers the classes by position from 1, so C at index 2 gets indexnr 3.
  EXPECT_EQ(3, o.comp.Tabs[2]->indexnr);
  EXPECT_EQ((std::vector<QString>{"50", "47", "45", "43", "41"}), Cellen(d));
  // The label names the last place of the table, here the fifth of the default five.
  EXPECT_EQ(QStringLiteral("Aftrek punten na plaats 5"), d.Label11->text());
  EXPECT_EQ(2, d.SpinEdit1->value());
  EXPECT_TRUE(d.RadioButton1->isChecked());
  EXPECT_FALSE(d.Button6->isEnabled());
  // Discards: their spin on, the percentage off; DQ may be discarded while discarding.
  EXPECT_TRUE(d.RadioButton4->isChecked());
  EXPECT_TRUE(d.SEschrap->isEnabled());
  EXPECT_FALSE(d.SEproc->isEnabled());
  EXPECT_TRUE(d.CheckBox2->isEnabled());
  EXPECT_TRUE(d.CheckBox2->isChecked());
  EXPECT_TRUE(d.RadioGroup1Items[1]->isChecked());
  EXPECT_TRUE(d.RadioGroup2Items[2]->isChecked());
  EXPECT_TRUE(d.RadioGroup3Items[3]->isChecked());
  // Finish order: the storage group starts disabled, minimum 1 point may be chosen.
  EXPECT_TRUE(d.RadioGroup4Items[0]->isChecked());
  EXPECT_FALSE(d.RadioGroup4->isEnabled());
  EXPECT_TRUE(d.CheckBox1->isEnabled());
  EXPECT_FALSE(d.Button5->isEnabled());
}

TEST(ClubData, NetMethodButtonsSwitchTheirControls) {
  Opzet o;
  TClubData d(o.env.ctx);
  d.Laden();  // counting results, 50 %
  EXPECT_TRUE(d.SEproc->isEnabled());
  EXPECT_FALSE(d.SEschrap->isEnabled());
  EXPECT_TRUE(d.CheckBox2->isEnabled());
  // Zero discards: choosing discards then leaves nothing to discard or round, so CheckBox2 and the
  // rounding group are off.
  d.SEschrap->setValue(0);
  d.RadioButton4->click();
  EXPECT_FALSE(d.SEproc->isEnabled());
  EXPECT_FALSE(d.RadioGroup1->isEnabled());
  EXPECT_FALSE(d.CheckBox2->isEnabled());  // nothing is discarded
  // A minimum as a percentage is rounded by the same choice.
  d.CBminimum->setCurrentIndex(1);
  d.SEminimum->setValue(60);
  EXPECT_TRUE(d.RadioGroup1->isEnabled());
  d.SEminimum->setValue(0);
  EXPECT_FALSE(d.RadioGroup1->isEnabled());
  // Counting 100 % of the results also leaves nothing that could be dropped.
  d.SEproc->setValue(100);
  d.RadioButton3->click();
  EXPECT_FALSE(d.CheckBox2->isEnabled());  // every result counts
}

// The two net-total methods are one exclusive pair, and OK follows what the screen shows.
TEST(ClubData, NetMethodsAreExclusiveAndDecideOnOk) {
  for (const bool schrappen : {true, false}) {
    Opzet o;
    TClubData d(o.env.ctx);
    d.Laden();
    d.PageControl1->setCurrentIndex(1);  // clicks reach only a shown button
    d.show();
    QRadioButton* gekozen = schrappen ? d.RadioButton4 : d.RadioButton3;
    QRadioButton* ander = schrappen ? d.RadioButton3 : d.RadioButton4;
    // The other button is clicked first so the chosen one starts unchecked, and the mouse click
    // has to check it.
    ander->click();
    const QPoint opKnop(6, gekozen->height() / 2);  // on the round button, not past the text
    QTest::mouseClick(gekozen, Qt::LeftButton, {}, opKnop);
    QTest::mouseClick(gekozen, Qt::LeftButton, {}, opKnop);  // a second click keeps it chosen
    EXPECT_TRUE(gekozen->isChecked());
    EXPECT_FALSE(ander->isChecked());
    d.Toepassen();
    // Only the RekSchrappen bit of RekOptie is checked, and it must follow the button shown, not
    // the order of the clicks.
    EXPECT_EQ(schrappen, (o.comp.Club.RekOptie & RekSchrappen) != 0);
  }
}

TEST(ClubData, CancelAfterPresetRestoresTheSequence) {
  Opzet o;
  TClubInfo& club = o.comp.Club;
  club.RekMethode = 3;
  std::memset(club.MethRek, 0, sizeof club.MethRek);
  club.MethRek[0][0] = 6, club.MethRek[1][0] = 2, club.MethRek[1][1] = 200;
  club.RekWarn = 4;
  // Copy of the whole club record, compared byte by byte after cancel.
  const TClubInfo voor = club;
  {
    TClubData d(o.env.ctx);
    d.Laden();
    EXPECT_TRUE(d.RadioButton6->isChecked());
    EXPECT_TRUE(d.Button6->isEnabled());
    d.RadioButton2->click();  // "Ongebruikte &uitslagen erbij" applies at once
    // The preset for "Ongebruikte uitslagen erbij" writes MethRek[0][0] = 3 and RekWarn = 3 into
    // the club at once, so only Annuleren can undo it.
    EXPECT_EQ(3, club.MethRek[0][0]);
    EXPECT_EQ(3, club.RekWarn);
    EXPECT_FALSE(d.Button6->isEnabled());
    d.Annuleren();
  }
  // Annuleren restores every byte of the club record, not just the fields the preset changed.
  EXPECT_EQ(0, std::memcmp(&voor, &club, sizeof club));
  // With "&Ok" the preset stays.
  TClubData d(o.env.ctx);
  d.Laden();
  d.RadioButton5->click();
  d.Toepassen();
  EXPECT_EQ(2, club.RekMethode);
  // MethRek holds one (method, parameter) byte pair per step, so this preset is the steps 2/3,
  // 4/0, 1/0, 5/0 followed by an empty step.
  const std::uint8_t preset2[10] = {2, 3, 4, 0, 1, 0, 5, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(preset2, club.MethRek, 10));
}

TEST(ClubData, AdvancedButtonRunsTheTieBreakDialog) {
  Opzet o;
  TClubData d(o.env.ctx);
  int geopend = 0;
  // Bij registers a handler that the scripted user runs instead of the modal TRekAvan; returning
  // Rejected leaves the club unchanged, and the counter proves the dialog was opened once.
  o.g.Bij<TRekAvan>([&](TRekAvan&) {
    ++geopend;
    return QDialog::Rejected;
  });
  d.Laden();
  // Button6 is only enabled with RadioButton6, as LoadShowsTheHeader and the cancel test show.
  d.RadioButton6->click();
  ASSERT_TRUE(d.Button6->isEnabled());
  d.Button6->click();
  EXPECT_EQ(1, geopend);
}

TEST(ClubData, PointsTableEdits) {
  struct Geval {
    int plaats;
    const char* tekst;
    std::vector<QString> tabel;
    std::vector<std::uint32_t> meldingen;
  } gevallen[] = {
      // A first place lower by a multiple of 10 lowers the rest by as much.
      {1, "30", {"30", "27", "25", "23", "21"}, {}},
      // Otherwise the value is kept, and the table out of order is warned about at "&Ok".
      {1, "45", {"45", "47", "45", "43", "41"}, {52}},
      {3, "48", {"50", "47", "48", "43", "41"}, {52}},
      {2, "46", {"50", "46", "45", "43", "41"}, {}},
      {6, "40", {"50", "47", "45", "43", "41", "40"}, {}},
      {1, "0", {"47", "45", "43", "41"}, {}},
  };
  // Each case starts from the default 50 47 45 43 41 table.
  for (const auto& c : gevallen) {
    Opzet o;
    TClubData d(o.env.ctx);
    d.Laden();
    Typ(d, c.plaats, QString::fromLatin1(c.tekst));
    EXPECT_EQ(c.tabel, Cellen(d)) << c.plaats << " " << c.tekst;
    EXPECT_TRUE(o.g.meldingen.empty()) << "no warning while typing";
    // Enter must close the cell editor whether or not the value was kept.
    EXPECT_FALSE(d.CelOpen());
    // After Enter the cursor moves one place to the right, e.g. from place 6 to column 7; the
    // expression wraps place 10 back to 1.
    EXPECT_EQ(c.plaats % 10 + 1, d.StringGrid1->Col());
    // The label follows the table length, e.g. "plaats 6" after a sixth place is typed and "plaats
    // 4" after place 1 is set to 0.
    EXPECT_EQ(QStringLiteral("Aftrek punten na plaats %1").arg(c.tabel.size()), d.Label11->text());
    // Toepassen returns false exactly when a warning is expected, so a table out of order needs a
    // second OK.
    EXPECT_EQ(c.meldingen.empty(), d.Toepassen());
    // Message 52 is the order warning, and it comes only at OK, never while typing.
    EXPECT_EQ(c.meldingen, o.g.meldingen) << c.plaats << " " << c.tekst;
  }
}

TEST(ClubData, TheOrderIsCheckedWhenTheTableIsLeftNotWhileTyping) {
  Opzet o;
  TClubData d(o.env.ctx);
  d.Laden();
  d.PageControl1->setCurrentIndex(1);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.StringGrid1->setFocus();
  // A new table typed from the left, over 50 47 45 43 41.
  Typ(d, 1, QStringLiteral("25"));
  Typ(d, 2, QStringLiteral("20"));
  Typ(d, 3, QStringLiteral("15"));
  EXPECT_TRUE(o.g.meldingen.empty());
  EXPECT_TRUE(d.StringGrid1->hasFocus()) << "Enter keeps the keyboard in the table";
  // Leaving the grid runs the order check: 15 at place 3 is now below the old 43 at place 4, so
  // message 52 comes here.
  d.SpinEdit1->setFocus();
  EXPECT_EQ(std::vector<std::uint32_t>{52}, o.g.meldingen) << "15 before 43";
  // The same table left again, and "&Ok": warned once.
  d.StringGrid1->setFocus();
  // Leaving the unchanged table again must not repeat the warning, and OK then goes through at the
  // first call.
  d.SpinEdit1->setFocus();
  EXPECT_TRUE(d.Toepassen());
  EXPECT_EQ(1u, o.g.meldingen.size());
}

TEST(ClubData, PointsAbove500OrAByteAreRefusedAndTheEditStaysOpen) {
  for (const char* tekst : {"501", "256", "9999"}) {
    Opzet o;
    TClubData d(o.env.ctx);
    d.Laden();
    Typ(d, 2, QString::fromLatin1(tekst));
    // A refused value keeps the editor open with the old 47 put back, and the cell is not changed.
    EXPECT_TRUE(d.CelOpen()) << tekst;
    EXPECT_EQ(QStringLiteral("47"), d.EditSG->text()) << tekst;
    EXPECT_EQ(QStringLiteral("47"), d.PuntCel(2));
    // Above 500 gives message 50; 256 to 500 passes that check but does not fit a byte, which
    // gives an error instead.
    if (QString::fromLatin1(tekst).toInt() > 500) {
      EXPECT_EQ(std::vector<std::uint32_t>{50}, o.g.meldingen) << tekst;
    } else {
      EXPECT_TRUE(o.g.meldingen.empty());
      EXPECT_EQ(1u, o.g.fouten.size());
    }
    // The largest value that fits is taken (with the order warning at the first "&Ok").
    d.EditSG->selectAll();
    QTest::keyClicks(d.EditSG, QStringLiteral("255"));
    QTest::keyClick(d.EditSG, Qt::Key_Return);
    EXPECT_FALSE(d.CelOpen());
    EXPECT_EQ(QStringLiteral("255"), d.PuntCel(2)) << tekst;
    // 255 at place 2 is above the 50 at place 1, so the first OK warns and fails; the second
    // stores the value.
    EXPECT_FALSE(d.Toepassen());
    EXPECT_EQ(52u, o.g.meldingen.back());
    EXPECT_TRUE(d.Toepassen());
    EXPECT_EQ(255, o.comp.Club.punttel[2]) << tekst;
  }
}

TEST(ClubData, CellEditTakesDigitsOnlyAndEscDiscards) {
  Opzet o;
  TClubData d(o.env.ctx);
  d.Laden();
  d.StringGrid1->SetCurrentCell(4, 1);
  // The grid passes the letter that opened the editor, while the editor itself then drops x and
  // takes only the 9.
  QTest::keyClick(d.StringGrid1, Qt::Key_A);  // opens the edit with "a"
  ASSERT_TRUE(d.CelOpen());
  QTest::keyClicks(d.EditSG, QStringLiteral("x9"));
  EXPECT_EQ(QStringLiteral("a9"), d.EditSG->text());
  QTest::keyClick(d.EditSG, Qt::Key_Return);
  // Message 51 is "not a number": "a9" is rejected and the cell keeps 43.
  EXPECT_EQ(std::vector<std::uint32_t>{51}, o.g.meldingen);  // not a number: kept
  EXPECT_EQ(QStringLiteral("43"), d.PuntCel(4));

  d.StringGrid1->SetCurrentCell(4, 1);
  // Enter opens the editor with the cell's current text; Esc drops the 0 typed after it.
  QTest::keyClick(d.StringGrid1, Qt::Key_Return);
  EXPECT_EQ(QStringLiteral("43"), d.EditSG->text());
  QTest::keyClicks(d.EditSG, QStringLiteral("0"));
  QTest::keyClick(d.EditSG, Qt::Key_Escape);
  EXPECT_FALSE(d.CelOpen());
  EXPECT_EQ(QStringLiteral("43"), d.PuntCel(4));
}

TEST(ClubData, EmptiedPlaceClosesTheGapOnOk) {
  Opzet o;
  // The table is shortened to 50 47 45 before loading.
  o.comp.Club.punttel[0] = 3;
  TClubData d(o.env.ctx);
  d.Laden();
  Typ(d, 2, QString());
  // An emptied place is no place out of order.
  EXPECT_TRUE(o.g.meldingen.empty());
  EXPECT_EQ(QString(), d.PuntCel(2));
  EXPECT_EQ(QStringLiteral("Aftrek punten na plaats 2"), d.Label11->text());
  d.Toepassen();
  // OK closes the gap: place 2 is removed, and the table of length 3 becomes 50, 45 with length 2.
  EXPECT_EQ((std::vector<int>{2, 50, 45}), o.Punttel());
}

TEST(ClubData, ApplyKeepsFieldsInTheirRanges) {
  Opzet o;
  TClubData d(o.env.ctx);
  d.Laden();
  d.EditCN->setText(QStringLiteral("De Modderbaan"));
  d.RadioButton4->click();
  d.SEschrap->setValue(25);  // more than 20: stored as 0
  d.SEplm->setValue(21);
  d.SEproc->setValue(100);
  d.SpinEdit1->setValue(3);
  d.RadioGroup2Items[3]->setChecked(true);
  d.RadioGroup3Items[5]->setChecked(true);
  d.Edit2->setText(QStringLiteral("Woonplaats"));
  d.CheckBox1->setChecked(true);
  d.Toepassen();
  const TClubInfo& club = o.comp.Club;
  EXPECT_EQ("De Modderbaan", club.Clubnaam.Get());
  EXPECT_EQ(0, club.Schrap);
  EXPECT_EQ(0, club.RekPlus1);
  EXPECT_EQ(100, club.RekPercentage);
  EXPECT_EQ(3, club.PuntAftrek);
  EXPECT_EQ(3, club.GemidOptie);
  // AlgOptie keeps the 0x61 bits the defaults set and takes the chosen RadioGroup3 index 5 in its
  // low bits, just as Laden read index 3 from 0x61 | 3.
  EXPECT_EQ(0x61 | 5, club.AlgOptie);
  EXPECT_EQ("Woonplaats", club.Veldnaam[1].Get());
  EXPECT_EQ(0x10 | 0x20, club.RekOptie);  // rounding up, discards, at least 1 point
  // Bit 2 of Gewijzigd marks the competition as changed.
  EXPECT_EQ(2, o.comp.Gewijzigd() & 2);
}

TEST(ClubData, TheRulesOfClassificationLoadAndApply) {
  struct Geval {
    const char* wat;
    TKlasseringRegels voor;
    std::function<void(TClubData&)> doe;
    TKlasseringRegels na;
  };
  // Builds a rule set; nullopt means that no fixed points are given for that case.
  auto regels = [](int aantal, int procent, std::optional<int> dnf, std::optional<int> dns,
                   std::optional<int> dq) {
    TKlasseringRegels r;
    r.MinAantal = aantal;
    r.MinProcent = procent;
    r.PuntenDnf = dnf;
    r.PuntenDns = dns;
    r.PuntenDQ = dq;
    return r;
  };
  const Geval gevallen[] = {
      {"none", {}, [](TClubData&) {}, {}},
      // Another writer may store both; what the box shows is the percentage, and both stay
      // until it changes.
      {"both kept", regels(3, 60, 0, {}, {}), [](TClubData&) {}, regels(3, 60, 0, {}, {})},
      {"percentage becomes a number", regels(3, 60, {}, {}, {}),
       [](TClubData& d) { d.CBminimum->setCurrentIndex(0); }, regels(60, 0, {}, {}, {})},
      {"a number and fixed points",
       {},
       [](TClubData& d) {
         d.SEminimum->setValue(5);
         d.CheckDns->setChecked(true);
         d.SEdns->setValue(2);
       },
       regels(5, 0, {}, 2, {})},
      {"percentage",
       {},
       [](TClubData& d) {
         d.CBminimum->setCurrentIndex(1);
         d.SEminimum->setValue(100);
       },
       regels(0, 100, {}, {}, {})},
      // Unchecked: no fixed points, whatever the spin box says.
      {"cleared",
       regels(5, 0, 5, 5, 0),
       [](TClubData& d) {
         d.SEminimum->setValue(0);
         d.CheckDnf->setChecked(false);
         d.CheckDns->setChecked(false);
         d.CheckDQ->setChecked(false);
       },
       {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Opzet o;
    // BewaarRegels stores the rules in MynData before loading, and LeesRegels reads them back
    // after Toepassen.
    BewaarRegels(o.comp.MynData, g.voor);
    TClubData d(o.env.ctx);
    d.Laden();
    // The spin shows the percentage when one is stored, otherwise the count, e.g. 60 for regels(3,
    // 60, ...).
    EXPECT_EQ(d.SEminimum->value(), g.voor.MinProcent ? g.voor.MinProcent : g.voor.MinAantal);
    // A zero shows as the text "geen" in place of the number.
    EXPECT_EQ(d.SEminimum->text(), d.SEminimum->value() ? QString::number(d.SEminimum->value())
                                                        : QStringLiteral("geen"));
    EXPECT_EQ(d.CheckDnf->isChecked(), g.voor.PuntenDnf.has_value());
    EXPECT_EQ(d.SEdnf->isEnabled(), g.voor.PuntenDnf.has_value());
    EXPECT_EQ(d.SEdq->value(), g.voor.PuntenDQ.value_or(0));
    g.doe(d);
    // The maximum follows the unit chosen, 100 for a percentage and 99 for a count.
    EXPECT_EQ(d.SEminimum->maximum(), d.CBminimum->currentIndex() == 1 ? 100 : 99);
    d.Toepassen();
    EXPECT_EQ(LeesRegels(o.comp.MynData), g.na);
  }
}

// The page's accelerators, its tabs' and the buttons': the group's letters are its own.
TEST(ClubData, TheRulesHaveAcceleratorsOfTheirOwn) {
  Opzet o;
  TClubData d(o.env.ctx);
  std::map<QChar, int> letters;
  // Counts the letter after the first '&' in lowercase; text without '&' adds nothing.
  auto tel = [&](const QString& tekst) {
    const qsizetype i = tekst.indexOf(QLatin1Char('&'));
    if (i >= 0 && i + 1 < tekst.size()) ++letters[tekst.at(i + 1).toLower()];
  };
  for (int i = 0; i < d.PageControl1->count(); ++i) tel(d.PageControl1->tabText(i));
  for (QPushButton* k : {d.OkKnop, d.HelpKnop, d.AnnuleerKnop}) tel(k->text());
  QWidget* pagina = d.PageControl1->widget(1);
  for (QAbstractButton* k : pagina->findChildren<QAbstractButton*>()) tel(k->text());
  for (QLabel* l : pagina->findChildren<QLabel*>()) tel(l->text());
  for (QGroupBox* g : pagina->findChildren<QGroupBox*>()) tel(g->title());
  // Each of l, d, i and q must be unique among the page's controls, its tabs and the three dialog
  // buttons.
  for (QChar c : {u'l', u'd', u'i', u'q'}) EXPECT_EQ(1, letters[c]) << QString(c).toStdString();
}

TEST(ClubData, RenamedFieldHeadsItsColumnAtOnce) {
  Opzet o;
  o.comp.Club.DisplayInfo |= ToonExtraVeld1 << 1;
  // The extra field is turned on for display and every class grid is rebuilt before the dialog
  // opens.
  for (auto& k : o.comp.Tabs) k->SetupSG(o.comp.Club);
  TClubData d(o.env.ctx);
  d.Laden();
  d.Edit2->setText(QStringLiteral("Woonplaats"));
  d.Toepassen();
  // After OK, column 4 of every class carries the new name at once, without another SetupSG.
  for (auto& k : o.comp.Tabs) EXPECT_EQ("Woonplaats", k->SG.Kop(4)) << k->Naam();
}

TEST(ClubData, AddMoveToTopAndOk) {
  Opzet o;
  TKlasse* a = o.comp.Tabs[0].get();
  TKlasse* c = o.comp.Tabs[2].get();
  // The new class's first rider takes this ID, and the counter moves on by one.
  const std::uint32_t id = o.comp.Club.IDCounter;
  TClubData d(o.env.ctx);
  d.Laden();
  QTest::keyClicks(d.EditKL, QStringLiteral("Veteranen"));
  d.Button4->click();
  EXPECT_EQ(QString(), d.EditKL->text());
  // After adding, the edit is empty and no line is current.
  EXPECT_EQ(-1, d.Curnr());
  ASSERT_EQ(4, d.ListBox1->count());
  d.ListBox1->setCurrentRow(3);
  EXPECT_EQ(3, d.Curnr());
  EXPECT_EQ(QStringLiteral("Veteranen"), d.EditKL->text());
  EXPECT_TRUE(d.SpeedButton1->isEnabled());
  // From row 3, three clicks reach the top; the fourth must do nothing.
  for (int i = 0; i < 4; ++i) d.SpeedButton1->click();  // the last click is at the top
  EXPECT_EQ(0, d.Curnr());
  int klaar = 0;
  // OK emits KlassenLoslaten once for the whole change of classes.
  QObject::connect(&o.env.ctx, &TContext::KlassenLoslaten, [&] { ++klaar; });
  d.Toepassen();
  EXPECT_EQ(1, klaar);
  EXPECT_EQ((std::vector<std::string>{"Veteranen", "A", "B", "C"}), o.Namen());
  // The class objects are moved, not rebuilt, so their pointers are the same after the reorder.
  EXPECT_EQ(a, o.comp.Tabs[1].get());
  EXPECT_EQ(c, o.comp.Tabs[3].get());
  EXPECT_EQ(4, o.comp.Club.aantalklasse);
  const TKlasse& nieuw = *o.comp.Tabs[0];
  // A new class gets one empty rider row, with an ID and position "1".
  ASSERT_EQ(2, nieuw.SG.RowCount());
  ASSERT_NE(nullptr, nieuw.Rijder(1));
  EXPECT_TRUE(nieuw.Rijder(1)->IsLeeg());
  EXPECT_EQ(id, nieuw.Rijder(1)->Rijder.IDnum);
  EXPECT_EQ(id + 1, o.comp.Club.IDCounter);
  EXPECT_EQ("1", nieuw.SG.Rij(1).positie);
}

TEST(ClubData, RenameDeleteAndTheLimitOfTwenty) {
  Opzet o;
  TClubData d(o.env.ctx);
  d.Laden();
  // Rename B with Enter in the name box.
  d.ListBox1->setCurrentRow(1);
  d.EditKL->selectAll();
  QTest::keyClicks(d.EditKL, QStringLiteral("Junioren"));
  QTest::keyClick(d.EditKL, Qt::Key_Return);
  EXPECT_EQ(QStringLiteral("Junioren"), d.ListBox1->item(1)->text());
  // Delete A: no question; the line now at its place is shown.
  d.ListBox1->setCurrentRow(0);
  d.Button5->click();
  EXPECT_EQ(2, d.ListBox1->count());
  EXPECT_EQ(0, d.Curnr());
  EXPECT_EQ(QStringLiteral("Junioren"), d.EditKL->text());
  EXPECT_TRUE(o.g.vragen.empty());
  // Up to 20 lines; a 21st name is not added, nor an empty one.
  d.ListBox1->clearSelection();
  // With two classes left, 18 names fit under the limit of 20; the last two are refused and the
  // edit keeps K19.
  for (int i = 0; i < 20; ++i) {
    d.EditKL->setText(QStringLiteral("K%1").arg(i));
    d.Toevoegen();
  }
  EXPECT_EQ(20, d.ListBox1->count());
  EXPECT_EQ(QStringLiteral("K19"), d.EditKL->text());
  d.EditKL->clear();
  d.Toevoegen();
  EXPECT_EQ(20, d.ListBox1->count());
  d.Toepassen();
  // The stored order is Junioren, C, then K0 to K17.
  EXPECT_EQ(20u, o.comp.Tabs.size());
  EXPECT_EQ("Junioren", o.comp.Tabs[0]->Naam());
  EXPECT_EQ("C", o.comp.Tabs[1]->Naam());
}

TEST(ClubData, OkWithoutClassesAppliesNothing) {
  TOmgeving o;
  TCompetitie& comp = o.comp;
  comp.StandaardInstellingen(1);
  TClubData d(o.ctx);
  d.Laden();
  EXPECT_EQ(0, d.ListBox1->count());
  d.EditCN->setText(QStringLiteral("Niets"));
  // With no classes, OK applies nothing: the name stays empty, nothing is marked changed and the
  // null placeholder stays.
  d.Toepassen();
  EXPECT_EQ("", comp.Club.Clubnaam.Get());
  EXPECT_EQ(0, comp.Gewijzigd());
  ASSERT_EQ(1u, comp.Tabs.size());
  EXPECT_EQ(nullptr, comp.Tabs[0]);
}

TEST(ClubData, NewClassesTakeThePlaceholderTab) {
  TOmgeving o;
  TCompetitie& comp = o.comp;
  comp.StandaardInstellingen(1);
  TClubData d(o.ctx);
  d.Laden();
  d.EditKL->setText(QStringLiteral("MX2"));
  // The first new class takes the null placeholder's slot instead of being added after it.
  d.Toevoegen();
  d.Toepassen();
  EXPECT_EQ(1, comp.AantalKlassen());
  ASSERT_EQ(1u, comp.Tabs.size());
  EXPECT_EQ("MX2", comp.Tabs[0]->Naam());
}

TEST(ClubData, StorageToPointsAsksAndConverts) {
  for (const bool ja : {false, true}) {
    Opzet o;
    TClubData d(o.env.ctx);
    d.Laden();
    ASSERT_FALSE(d.RadioGroup4->isEnabled());
    // Changing the deduction and back switches the storage group on.
    d.SpinEdit1->setValue(2);
    EXPECT_FALSE(d.RadioGroup4->isEnabled());
    d.SpinEdit1->setValue(1);
    ASSERT_TRUE(d.RadioGroup4->isEnabled());
    // Index 1 is points storage; while that conversion is pending, the points grid and the
    // deduction spin are locked.
    d.RadioGroup4Items[1]->click();
    EXPECT_FALSE(d.StringGrid1->isEnabled());
    EXPECT_FALSE(d.SpinEdit1->isEnabled());
    d.RadioGroup4Items[0]->click();  // back on the stored method: editable again
    EXPECT_TRUE(d.StringGrid1->isEnabled());
    d.RadioGroup4Items[1]->click();
    // The queued answer is given to the question that OK asks.
    o.g.antwoorden.push_back(ja ? IGebruiker::Antwoord::Ja : IGebruiker::Antwoord::Nee);
    d.Toepassen();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Opslag methode van de uitslagen wijzigen ?")},
              o.g.vragen);
    const TRijder& r1 = *o.comp.Tabs[1]->Rijder(1);
    const TRijder& r3 = *o.comp.Tabs[1]->Rijder(3);
    if (ja) {
      // Ja converts places to points: place 1 gives 50 and place 3 gives 45; place 8 lies beyond
      // the five-entry table, so from 41 at place 5 one point is taken per place: 40, 39, 38.
      EXPECT_EQ(0x01, o.comp.Club.AlgOptie & 0x61);
      EXPECT_EQ(50, r1.Uitslag(1));
      EXPECT_EQ(45, r3.Uitslag(1));
      EXPECT_EQ(38, r3.Uitslag(2));  // place 8
    } else {
      EXPECT_EQ(0x61, o.comp.Club.AlgOptie & 0x61);
      EXPECT_EQ(1, r1.Uitslag(1));
      EXPECT_EQ(8, r3.Uitslag(2));
    }
    // A DQ and an empty result are kept in either case.
    EXPECT_EQ(UitDQ, r1.Uitslag(2));
    EXPECT_EQ(UitGeen, r1.Uitslag(3));
  }
}

TEST(ClubData, PointsStorageConvertsBackToPlaces) {
  Opzet o;
  o.comp.Club.AlgOptie = 0x01;
  o.comp.Tabs[0]->Rijder(2)->Uitslag(1) = 47;
  o.comp.Tabs[0]->Rijder(3)->Uitslag(1) = 48;  // no place gives 48
  {
    // A points edit locks the storage method for this visit.
    TClubData d(o.env.ctx);
    d.Laden();
    // Editing a points cell locks the storage group for this visit; the scope closes the dialog
    // without OK.
    Typ(d, 5, QStringLiteral("42"));
    EXPECT_FALSE(d.RadioGroup4->isEnabled());
  }
  TClubData d(o.env.ctx);
  d.Laden();
  // A fresh dialog enables the group again and shows points storage, with the minimum-1-point box
  // off.
  EXPECT_TRUE(d.RadioGroup4->isEnabled());
  EXPECT_TRUE(d.RadioGroup4Items[1]->isChecked());
  EXPECT_FALSE(d.CheckBox1->isEnabled());
  d.RadioGroup4Items[0]->click();
  o.g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  d.Toepassen();
  // Back to places: 47 becomes place 2, and 48, which no place gives, becomes no result.
  EXPECT_EQ(0x61, o.comp.Club.AlgOptie);
  EXPECT_EQ(2, o.comp.Tabs[0]->Rijder(2)->Uitslag(1));
  EXPECT_EQ(UitGeen, o.comp.Tabs[0]->Rijder(3)->Uitslag(1));
}

TEST(NewFile, Captions) {
  TNewFile d;
  EXPECT_EQ(QStringLiteral("Nieuw"), d.windowTitle());
  EXPECT_EQ(0, d.Keuze());
  EXPECT_EQ(QStringLiteral("&Nieuw"), d.OkKnop->text());
  EXPECT_EQ(QStringLiteral("Met &huidige instellingen en namen van rijders"),
            d.RadioGroup1[2]->text());
  int hulp = 0;
  QObject::connect(&d, &TNewFile::Hulp, [&](int c) { hulp = c; });
  d.HelpKnop->click();
  // 120 is the help context the new-file dialog emits.
  EXPECT_EQ(120, hulp);
}

}  // namespace
}  // namespace kzo::test
