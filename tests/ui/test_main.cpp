/*
 * Tests the main window, TMainForm, and the free functions behind it. These cover the file name
 * taken from the command line, the title and stored window placement, start-up with and without a
 * file, switching classes, and the rules that switch commands on and off. They also cover the menu
 * and tool bar contents, saving with a backup copy, closing with unsaved work, and the selection
 * and help commands. The pure functions are checked from tables of cases; the rest use the
 * HoofdvensterTest fixture, whose queued answers and file names are taken in the order pushed, one
 * for each question or file dialog.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>

#include "core/file/gebruikersinstellingen.h"
#include "test_main_opzet.h"
#include "ui/dialogs/hulp/hulpvenster.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/main/venster/opstart.h"
#include "ui/main/venster/status.h"

namespace kzo::test {
namespace {

// ---- command line and title ----

TEST(CommandoRegel, QuotedProgramPathAndNamesWithBlanks) {
  struct Geval {
    const char* regel;
    QStringList parameters;
    const char* naam;
  } gevallen[] = {
      // A quoted program path: the rest after one separator, blanks kept.
      {R"("C:\Program Files\KZO\KZO.EXE" C:\Mijn data\club 2024.kzo)",
       {R"(C:\Mijn)", "data\\club", "2024.kzo"},
       R"(C:\Mijn data\club 2024.kzo)"},
      {R"("c:\kzo\kzo.exe"  "D:\a b.kzo"  )", {R"(D:\a b.kzo)"}, R"(D:\a b.kzo)"},
      // No quoted path: the parameters joined with single blanks.
      {"kzobaan mijn  club.kzo", {"mijn", "club.kzo"}, "mijn club.kzo"},
      {"/usr/bin/kzobaan /tmp/x y.kzo", {"/tmp/x y.kzo"}, "/tmp/x y.kzo"},
      {"kzobaan \"x.kzo\"", {" \"x.kzo\"\t"}, "x.kzo"},
      // No parameters: no name, whatever the line holds.
      {R"("C:\KZO\KZO.EXE" )", {}, ""},
  };
  // In the first case the parameters have lost the name's inner blanks, so the name must come from
  // the line itself; in the fifth, the lone parameter still carries blanks, a tab and quotes,
  // which are stripped.
  for (const auto& g : gevallen)
    EXPECT_EQ(QString::fromUtf8(g.naam),
              CommandoRegelBestand(QString::fromUtf8(g.regel), g.parameters))
        << g.regel;
}

TEST(VensterTitel, ClubPairCutAt33WholeAt63) {
  // The club and " - " are cut together at 33 characters and the whole title at 63: 30 C, the
  // separator and 30 K fit exactly. With 40 and 40, the cut at 33 leaves 33 C without the
  // separator, and 33 plus 40 K gives 73, cut to 63, so 30 K remain.
  const std::string club30(30, 'C'), klasse30(30, 'K');
  EXPECT_EQ(Q(club30 + " - " + klasse30), VensterTitel(club30, klasse30));
  EXPECT_EQ(63, VensterTitel(club30, klasse30).size());
  // Longer texts than the records hold are still cut by the rule.
  EXPECT_EQ(Q(std::string(33, 'C') + std::string(30, 'K')),
            VensterTitel(std::string(40, 'C'), std::string(40, 'K')));
  EXPECT_EQ(QStringLiteral("Club - MX1"), VensterTitel("Club", "MX1"));
  // An empty club name still keeps the separator.
  EXPECT_EQ(QStringLiteral(" - MX1"), VensterTitel("", "MX1"));
}

TEST(VensterPlaatsing, StoredPlacementRules) {
  // On this 1280 by 1024 screen, a top of 924 lies 100 above the bottom edge and is refused, like
  // the left edge at 1180; state 2 maximises whatever the size.
  const QSize scherm(1280, 1024);
  auto v = [](int top, int left, int h, int w, int staat) {
    TVenster x;
    x.Top = top, x.Left = left, x.Height = h, x.Width = w, x.State = staat;
    return x;
  };
  struct Geval {
    TVenster v;
    TPlaatsing::Soort soort;
  } gevallen[] = {
      {v(10, 20, 400, 600, 0), TPlaatsing::Normaal},
      {v(10, 20, 400, 75, 0), TPlaatsing::Niets},     // too narrow
      {v(10, 20, 75, 600, 0), TPlaatsing::Niets},     // too low
      {v(10, 1180, 400, 600, 0), TPlaatsing::Niets},  // left edge within 100 of the right
      {v(10, 1179, 400, 600, 0), TPlaatsing::Normaal},
      {v(924, 20, 400, 600, 0), TPlaatsing::Niets},
      {v(0, 0, 10, 10, 2), TPlaatsing::Maximaliseren},
      {v(10, 20, 400, 600, 0x102), TPlaatsing::Maximaliseren},  // only the low byte counts
      {v(10, 20, 400, 600, 1), TPlaatsing::Niets},              // minimised
  };
  for (const auto& g : gevallen) {
    const TPlaatsing p = BepaalPlaatsing(g.v, scherm);
    EXPECT_EQ(g.soort, p.soort) << g.v.Left << " " << g.v.Width << " " << g.v.State;
    if (p.soort == TPlaatsing::Normaal) {
      // Only a normal placement carries a rectangle, built from the stored left, top, width and
      // height.
      EXPECT_EQ(QRect(g.v.Left, g.v.Top, g.v.Width, g.v.Height), p.rect);
    }
  }
}

// ---- start-up ----

TEST_F(HoofdvensterTest, StartsWithoutCompetition) {
  // Qt shows the [*] placeholder in the title as the modified mark only when the window is flagged
  // as modified.
  EXPECT_EQ(QStringLiteral("Kzobaan[*]"), f->windowTitle());
  ASSERT_EQ(1, f->TabControl1()->count());
  // Without a competition, the single tab reads "?".
  EXPECT_EQ(QStringLiteral("?"), f->TabControl1()->tabText(0));
  EXPECT_EQ(87, Ctx().Staat().EindOptie);
  EXPECT_EQ(1, f->HelpContext());
  EXPECT_EQ(QStringLiteral("Punten"), f->Paneel(0));
}

TEST_F(HoofdvensterTest, OpensNameWithBlanksAfterQuotedProgramPath) {
  const QString pad = MaakBestand(QStringLiteral("mijn club 2024.kzo"));
  // The parameters are the path split at its blanks, as the platform would pass them; the quoted
  // program path makes the name come from the line.
  f->Opstarten(QStringLiteral("\"C:\\KZO\\KZO.EXE\" ") + pad, pad.split(QLatin1Char(' ')));
  EXPECT_EQ(S(pad), Comp().Bestandsnaam);
  EXPECT_TRUE(g.meldingen.empty());
  ASSERT_EQ(2, f->TabControl1()->count());
  EXPECT_EQ(QStringLiteral("MX1"), f->TabControl1()->tabText(0));
  EXPECT_EQ(QStringLiteral("Jeugd"), f->TabControl1()->tabText(1));
  EXPECT_EQ(QStringLiteral("MX Club Test - MX1[*]"), f->windowTitle());
  EXPECT_EQ(10, f->HelpContext());
  // The opened file is remembered as the last file, and the start stamp is set.
  EXPECT_EQ(S(pad), inst.Teksten.at(kLastFile));
  EXPECT_NE(0, Ctx().StartStempel());
}

TEST_F(HoofdvensterTest, MissingFileShowsCode4ThenRunsTheStartUpAction) {
  const QString laatste = MaakBestand(QStringLiteral("laatste.kzo"));
  // Start-up action 2 opens the last file after the missing one has been reported with message 4.
  inst.Getallen[kKzoOptie] = 2;
  inst.Teksten[kLastFile] = S(laatste);
  const QString weg = Pad(QStringLiteral("bestaat niet.kzo"));
  f->Opstarten(QStringLiteral("kzobaan ") + weg, {weg});
  EXPECT_EQ(std::vector<std::uint32_t>{4}, g.meldingen);
  EXPECT_EQ(S(laatste), Comp().Bestandsnaam);

  // A last file that has gone is said too.
  TMainForm f3(g, inst, disk, klok);
  // A fresh window with action 2 still set, but now the last file is the missing one.
  inst.Teksten[kLastFile] = S(weg);
  f3.Opstarten(QStringLiteral("kzobaan"), {});
  EXPECT_EQ((std::vector<std::uint32_t>{4, 4}), g.meldingen);
  EXPECT_EQ(0, f3.Context().Competitie().AantalKlassen());

  // Action 1 shows the open dialog; cancelling it leaves the window empty.
  TMainForm f2(g, inst, disk, klok);
  inst.Getallen[kKzoOptie] = 0x11;  // and hides the tool bar
  // A null file name answers the open dialog as cancelled.
  g.bestanden.push_back(std::nullopt);
  f2.Opstarten(QStringLiteral("kzobaan"), {});
  EXPECT_EQ(1u, g.bestandsvragen.size());
  EXPECT_EQ(0, f2.Context().Competitie().AantalKlassen());
  EXPECT_TRUE(f2.Commando().Knoppenbalk()->isHidden());
}

TEST_F(HoofdvensterTest, OpensTheExampleCompetition) {
  // KZO_VOORBEELD is the example file's path, set at build time; the test stops if the file is not
  // there.
  const QString pad = QFileInfo(QStringLiteral(KZO_VOORBEELD)).absoluteFilePath();
  ASSERT_TRUE(QFileInfo(pad).isFile()) << KZO_VOORBEELD;
  Open(pad);
  EXPECT_TRUE(g.meldingen.empty());
  EXPECT_GE(f->TabControl1()->count(), 2);
  const QString club = Q(Comp().Club.Clubnaam.Get());
  for (int t = 0; t < f->TabControl1()->count(); ++t) {
    f->TabControl1()->setCurrentIndex(t);
    // Each tab's title pairs the club with that tab's text and adds the modified mark, and the
    // grid shows the matching class.
    EXPECT_EQ(MetWijzigteken(VensterTitel(S(club), S(f->TabControl1()->tabText(t)))),
              f->windowTitle());
    EXPECT_EQ(Comp().Tabs[static_cast<std::size_t>(t)].get(), f->Grid().Klasse());
  }
}

// ---- switching class ----

TEST_F(HoofdvensterTest, TabSwitchSetsTitleStatusAndCommands) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  TCommando& c = f->Commando();
  // MX1 shows the Be&rekenen menu and enables standings; picking Jeugd hides and disables them.
  EXPECT_TRUE(c.Menu(TCommando::MenuBerekenen)->menuAction()->isVisible());
  EXPECT_TRUE(c.Regel(actie::Eindstanden));

  // Setting the index emits the tab bar's change signal, as a user's click would.
  f->TabControl1()->setCurrentIndex(1);  // as the user picks a tab
  EXPECT_EQ(QStringLiteral("MX Club Test - Jeugd[*]"), f->windowTitle());
  EXPECT_EQ(Comp().Tabs[1].get(), f->Grid().Klasse());
  EXPECT_EQ(1, Comp().ActieveTab);
  EXPECT_FALSE(c.Menu(TCommando::MenuBerekenen)->menuAction()->isVisible());
  EXPECT_FALSE(c.Regel(actie::Eindstanden));
  EXPECT_FALSE(c.ContextEindstanden()->isEnabled());

  // Panel 0 by the way results are typed; panel 1 by the rider field the club chose.
  TClubInfo& club = Comp().Club;
  club.AlgOptie = 0x20 | 0x02;  // finishing places; start number in panel 1
  TKlasse& mx1 = *Comp().Tabs[0];
  // Rider option bit 1 makes panel 1 add "(Buitenmededinging)" to the rider's start number.
  mx1.Rijder(2)->Rijder.Optie |= 1;
  f->TabControl1()->setCurrentIndex(0);
  EXPECT_EQ(QStringLiteral("Finish volgorde"), f->Paneel(0));
  f->Grid().Grid()->SetCurrentCell(2, 2);
  EXPECT_EQ(QStringLiteral("102 (Buitenmededinging)"), f->Paneel(1));
  // The rider panel is as wide as its text: a long name keeps its mark.
  club.AlgOptie = 0x20 | 0x01;
  mx1.Rijder(2)->Rijder.Naam.Set("Jan-Willem van Oosterwijck");
  // Moving the cursor away and back makes panel 1 be worked out again for the renamed rider.
  f->Grid().Grid()->SetCurrentCell(2, 1);
  f->Grid().Grid()->SetCurrentCell(2, 2);
  // The window is shown and events are processed so that the status bar labels get real widths.
  f->show();
  QApplication::processEvents();
  const QLabel* paneel = nullptr;
  // The label is found by its text; the last match is kept.
  for (QLabel* l : f->statusBar()->findChildren<QLabel*>())
    if (l->text() == f->Paneel(1)) paneel = l;
  ASSERT_NE(nullptr, paneel);
  EXPECT_TRUE(paneel->text().endsWith(QStringLiteral(" (Buitenmededinging)"))) << S(paneel->text());
  EXPECT_GE(paneel->contentsRect().width(),
            paneel->fontMetrics().horizontalAdvance(paneel->text()));
  club.AlgOptie = 0x60;
  // Kies selects the current class again, so panel 0 follows the new club option.
  Kies(Ctx(), f->TabControl1()->currentIndex());
  EXPECT_EQ(QStringLiteral("Punten"), f->Paneel(0));
}

TEST(StatusPanelen, KolomPaneelByColumnKind) {
  TCompetitie comp;
  const TClubInfo& club = comp.Club;
  TKlasse* k = &VoegKlasse(comp, "MX1", 4, 2);
  // Rows 1 and 3 get option bit 4, and on column 2 the panel counts them as selected.
  k->Rijder(1)->Rijder.Optie |= 4;
  k->Rijder(3)->Rijder.Optie |= 4;
  EXPECT_EQ(QStringLiteral("Geselecteerd: 2"), KolomPaneelTekst(*k, 2, 1, club));
  // A discarded result while a standing is shown.
  k->BN = 1;
  k->NettoTekst = "netto";
  // Row 1 of result 1 then reads as discarded, while row 2 of the same column shows the column's
  // information.
  k->Rijder(1)->Uitslag(1) += 1000;
  EXPECT_EQ(QStringLiteral("Geschrapte uitslag"), KolomPaneelTekst(*k, k->UitslKolom(1), 1, club));
  EXPECT_EQ(KolomInfo(*k, club, k->UitslKolom(1)), KolomPaneelTekst(*k, k->UitslKolom(1), 2, club));
  // Totals: the net-method text, by standing kind.
  const int c = k->SG.ColCount();
  // Two columns are added and turned into net and gross totals; with BN 1 both show the net-method
  // text, and with BN 3 neither shows any.
  k->SG.SetColCount(c + 2);
  k->MakeColData(c, c, VeldNetto, 0);
  k->MakeColData(c + 1, c + 1, VeldBruto, 0);
  EXPECT_EQ(QStringLiteral("netto"), KolomPaneelTekst(*k, c, 1, club));
  EXPECT_EQ(QStringLiteral("netto"), KolomPaneelTekst(*k, c + 1, 1, club));
  k->BN = 3;
  EXPECT_EQ(QString(), KolomPaneelTekst(*k, c, 1, club));
  EXPECT_EQ(QString(), KolomPaneelTekst(*k, c + 1, 1, club));
}

TEST(StatusPanelen, RidersCountedForTheAboutBox) {
  TCompetitie comp;
  comp.Tabs.clear();
  VoegKlasse(comp, "A", 5, 1);
  VoegKlasse(comp, "B", 3, 0);
  // A class with one row and no rider counts 0, and the empty tab pointer added next is skipped.
  comp.Tabs.push_back(std::make_unique<TKlasse>("Leeg", comp.Club));  // one row, no rider
  comp.Tabs.emplace_back();
  // 5 riders in A plus 3 in B.
  EXPECT_EQ(8, AantalRijders(comp));
  // A last row with an empty rider is not counted.
  comp.Tabs[0]->SG.SetRowCount(7);
  // Row 6, the new last row, holds an empty rider and leaves the count at 8.
  comp.Tabs[0]->SG.Rij(6).rijder = std::make_unique<TRijder>();
  EXPECT_EQ(8, AantalRijders(comp));
}

// ---- enabling rules ----

TEST_F(HoofdvensterTest, CommandsFollowTheOpenCompetition) {
  TCommando& c = f->Commando();
  // Reads the action's enabled state, which the rules set.
  auto aan = [&](int nr) { return c.Actie(nr)->isEnabled(); };
  // Before a file is open only the file commands are on, and the edit, search and calculate menus
  // are hidden.
  EXPECT_FALSE(c.Menu(TCommando::MenuBewerken)->menuAction()->isVisible());
  EXPECT_FALSE(c.Menu(TCommando::MenuZoeken)->menuAction()->isVisible());
  EXPECT_FALSE(c.Menu(TCommando::MenuBerekenen)->menuAction()->isVisible());
  EXPECT_TRUE(aan(actie::Openen));
  EXPECT_FALSE(aan(actie::Bewaren));
  EXPECT_FALSE(aan(actie::BewaarAls));
  EXPECT_FALSE(aan(actie::RijderToevoegen));
  EXPECT_FALSE(aan(actie::Bewaar));

  Open(MaakBestand(QStringLiteral("club.kzo")));
  EXPECT_TRUE(c.Menu(TCommando::MenuBewerken)->menuAction()->isVisible());
  EXPECT_TRUE(c.Menu(TCommando::MenuZoeken)->menuAction()->isVisible());
  for (int nr : {actie::Bewaren, actie::BewaarAls, actie::RijderToevoegen, actie::SnelUitslagen,
                 actie::RijderVerwijderen, actie::KlasseToevoegen, actie::Dagklassement})
    EXPECT_TRUE(aan(nr)) << nr;
  EXPECT_TRUE(c.Regel(actie::Printen));
  EXPECT_TRUE(aan(actie::Printen));
  // Paste stays off right after opening.
  EXPECT_FALSE(aan(actie::Plakken));

  // "&Bewaar" follows the modified flag.
  EXPECT_FALSE(aan(actie::Bewaar));
  Comp().MarkeerGewijzigd(1);
  // The change must be reported with Meld before the Bewaar rule is looked at again.
  Meld(Ctx(), TWijziging::TSoort::Cellen);
  EXPECT_TRUE(aan(actie::Bewaar));
}

TEST_F(HoofdvensterTest, RulesEvaluatedWhenMenusOpen) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  TCommando& c = f->Commando();
  TKlasse& k = *Comp().Tabs[0];

  // No standings anywhere: "&Verwijder eindstanden" is off when "Be&rekenen" opens.
  emit c.Menu(TCommando::MenuBerekenen)->aboutToShow();
  EXPECT_FALSE(c.Actie(actie::VerwijderEindstanden)->isEnabled());
  EXPECT_FALSE(c.Actie(actie::Waarom)->isEnabled());  // no standing to explain
  // A computed column: on, and the command takes it away again.
  const int kolommen = k.SG.ColCount();
  // One extra column made into a net total, with BN 1, counts as computed standings.
  k.SG.SetColCount(kolommen + 1);
  k.MakeColData(kolommen, kolommen, VeldNetto, 0);
  k.BN = 1;
  // The rules run when a menu is about to show, so emitting the signal evaluates them again.
  emit c.Menu(TCommando::MenuBerekenen)->aboutToShow();
  ASSERT_TRUE(c.Actie(actie::VerwijderEindstanden)->isEnabled());
  EXPECT_TRUE(c.Actie(actie::Waarom)->isEnabled());
  // Removing the standings drops the added column and sets BN back to 0.
  c.Actie(actie::VerwijderEindstanden)->trigger();
  EXPECT_EQ(0, k.BN);
  EXPECT_EQ(kolommen, k.SG.ColCount());

  // The DQ rule: a result cell with finishing places; never a name cell.
  Comp().Club.AlgOptie |= 0x20;
  // Column 2 is a name cell: there is no DQ rule there, even with finishing places.
  f->Grid().Grid()->SetCurrentCell(2, 1);
  emit c.Contextmenu()->aboutToShow();
  EXPECT_FALSE(c.Regel(actie::DQ));
  f->Grid().Grid()->SetCurrentCell(k.UitslKolom(1), 1);
  emit c.Menu(TCommando::MenuBewerken)->aboutToShow();
  EXPECT_TRUE(c.Regel(actie::DQ));
  EXPECT_TRUE(c.Actie(actie::DQ)->isEnabled());
  // A command without a handler stays off, whoever switches it on (every command of the
  // window has one, so a command set of its own).
  QMainWindow los;
  // A bare window with a command set of its own leaves Printen without a handler.
  TCommando leeg(los, Ctx());
  leeg.Actie(actie::Printen)->setEnabled(true);
  EXPECT_FALSE(leeg.Actie(actie::Printen)->isEnabled());
}

TEST_F(HoofdvensterTest, NoTwoEntriesOfAMenuShareTheirMnemonic) {
  TCommando& c = f->Commando();
  for (int m = TCommando::MenuBestand; m <= TCommando::MenuHelp; ++m) {
    QMap<QChar, QString> letters;
    for (QAction* a : c.Menu(static_cast<TCommando::TMenu>(m))->actions()) {
      const QString t = a->text();
      // The letter after the first '&' is the mnemonic, compared in lower case; separators and
      // texts with no letter after '&' are skipped.
      const qsizetype i = t.indexOf(QLatin1Char('&'));
      if (a->isSeparator() || i < 0 || i + 1 >= t.size()) continue;
      const QChar letter = t[i + 1].toLower();
      EXPECT_FALSE(letters.contains(letter))
          << qPrintable(t) << " and " << qPrintable(letters.value(letter));
      // The first entry with a letter stays in the map, so a failure names both clashing entries.
      letters.insert(letter, t);
    }
  }
}

TEST_F(HoofdvensterTest, MenusHoldEveryEntryInOrder) {
  auto teksten = [](QMenu* m) {
    QStringList t;
    // Separators are written as "-" so that their places are compared too.
    for (QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t.join(QLatin1Char('|'));
  };
  TCommando& c = f->Commando();
  EXPECT_EQ(QString::fromUtf8("&Nieuw …|&Openen …|&Klasse uit bestand toevoegen …|-|&Bewaren|"
                              "B&ewaar als …|&Uitvoer tekst/html bestand …|&Publiceren …|-|"
                              "P&rinteen …|-|&Afsluiten"),
            teksten(c.Menu(TCommando::MenuBestand)));
  EXPECT_EQ(QString::fromUtf8("&Eindstanden …|&Verwijder eindstanden|&Waarom deze volgorde? …|"
                              "&Dagklassement …"),
            teksten(c.Menu(TCommando::MenuBerekenen)));
  EXPECT_EQ(QString::fromUtf8(
                "&Ongedaan maken|Opni&euw|-|"
                "&Gegevens rijder …|&Rijder toevoegen …|Rijders i&mporteren …|"
                "R&ijder verwijderen …|&Verwijder rijder buitenmededingen …|-|"
                "&Kopieer rijdergegevens / Klasse …|&Plakken rijdersgegevens|-|"
                "&Snel uitslagen toevoegen …|Uits&lag importeren …|&Uitslag kolommen toevoegen …|"
                "Ui&tslagen wissen / verwijderen …|"
                "&Diskwalificatie (DQ), dnf, dns …|-|I&nformatie uitslagen …|"
                "&Controle uitslagen …"),
            teksten(c.Menu(TCommando::MenuBewerken)));
  EXPECT_EQ(QString::fromUtf8("&Snelzoeken|&Uitgebreid zoeken …|-|&Alles selecteren|"
                              "S&electeer oneven plaatsen|Se&lectie omkeren|Sele&ctie opheffen|-|"
                              "S&orteren …"),
            teksten(c.Menu(TCommando::MenuZoeken)));
  EXPECT_EQ(QString::fromUtf8("Rijder&gegevens...|&Rijder toevoegen..|Rijder &verwijderen...|-|"
                              "&Snel uitslagen toevoegen...|&Informatie uitslagen...|"
                              "&Controle uitslagen...|&Diskwalificatie (DQ), dnf, dns …|-|"
                              "&Eindstanden berekenen...|&Dagklassement...|-|"
                              "&Weergave instellen..."),
            teksten(c.Contextmenu()));
  QStringList balk;
  for (QAction* a : c.Knoppenbalk()->actions()) {
    balk << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
    if (!a->isSeparator()) {
      // Each tool bar button must have an icon that renders at 24 pixels.
      EXPECT_FALSE(a->icon().pixmap(24).isNull()) << qPrintable(a->toolTip());
    }
  }
  // Help has no hint of its own: its caption shows.
  EXPECT_EQ(QString::fromUtf8("Nieuwe Club|Open bestand|Gegevens bewaren|Afdrukken|-|"
                              "Gegevens rijder bewerken|Een rijder toevoegen|Rijder verwijderen|-|"
                              "Snel uitslagen toevoegen|Informatie uitslagen|Uitslagen controleren|"
                              "-|Eindstanden berekenen|Bereken dagklassement|-|Help"),
            balk.join(QLatin1Char('|')));
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S), c.Actie(actie::Bewaren)->shortcut());
  EXPECT_EQ(QKeySequence(Qt::Key_F4), c.Actie(actie::SelectieOpheffen)->shortcut());
}

// ---- saving and closing ----

TEST_F(HoofdvensterTest, SavingKeepsThePreviousFileAsBak) {
  const QString pad = MaakBestand(QStringLiteral("club.kzo"));
  // The original bytes are read before opening, to compare with the backup.
  const QByteArray oud = LeesBytes(pad);
  Open(pad);
  Comp().Tabs[0]->Rijder(1)->Rijder.Naam.Set("Nieuwe Naam");
  Comp().MarkeerGewijzigd(1);
  f->Commando().Actie(actie::Bewaren)->trigger();
  EXPECT_TRUE(g.fouten.empty());
  // The backup takes the file's name with the BAK extension and holds the old bytes unchanged.
  EXPECT_EQ(oud, LeesBytes(Pad(QStringLiteral("club.BAK"))));
  EXPECT_NE(oud, LeesBytes(pad));
  // A successful save clears the change count and switches Bewaar off.
  EXPECT_EQ(0, Comp().Gewijzigd());
  EXPECT_FALSE(f->Commando().Actie(actie::Bewaar)->isEnabled());
  // What was saved reads back (in a program of its own: this one holds the file).
  f.reset();
  TMainForm f2(g, inst, disk, klok);
  f2.Opstarten(QStringLiteral("kzobaan ") + pad, {pad});
  EXPECT_EQ("Nieuwe Naam", f2.Context().Competitie().Tabs[0]->Rijder(1)->Rijder.Naam.Get());
}

// Without help pages the message says where they belong: beside the program, wherever
// it was started from. The tool bar's button has its hint.
TEST_F(HoofdvensterTest, MissingHelpNamesTheProgramsFolder) {
  QAction* help = f->Commando().Actie(actie::Help);
  EXPECT_EQ(QStringLiteral("Help"), help->toolTip());
  const QString werkmap = QDir::currentPath();
  QTemporaryDir elders;
  // Starting help from another working folder shows that the message names the program's folder
  // and not the current one; the folder is restored straight after, so a failed check cannot leave
  // it changed.
  QDir::setCurrent(elders.path());
  help->trigger();
  QDir::setCurrent(werkmap);
  ASSERT_EQ(1u, g.informatie.size());
  EXPECT_TRUE(
      g.informatie[0].contains(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())))
      << g.informatie[0].toStdString();
}

TEST_F(HoofdvensterTest, FileWithoutVersionBitAsksBeforeSaving) {
  const QString pad = MaakBestand(QStringLiteral("oud.kzo"));
  const QByteArray oud = LeesBytes(pad);
  Open(pad);
  // Clearing the kVersie99 bit in the club record makes the competition look as if it were read
  // from an older file.
  Comp().Club.versie &= ~kVersie99;  // as read from an older file
  Comp().MarkeerGewijzigd(1);
  Meld(Ctx(), TWijziging::TSoort::Cellen);
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  // With No, nothing is written and the change stays pending.
  f->Commando().Actie(actie::Bewaar)->trigger();
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_TRUE(g.vragen[0].startsWith(QStringLiteral("Let Op!\n")));
  EXPECT_EQ(std::vector<QString>{QStringLiteral("KZO")}, g.vraagTitels);
  EXPECT_EQ(std::vector<IGebruiker::Icoon>{IGebruiker::Icoon::Informatie}, g.vraagIconen);
  EXPECT_EQ(oud, LeesBytes(pad));
  EXPECT_EQ(1, Comp().Gewijzigd());

  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  // Yes saves, with a backup.
  f->Commando().Actie(actie::Bewaren)->trigger();
  EXPECT_EQ(0, Comp().Gewijzigd());
  EXPECT_TRUE(QFileInfo::exists(Pad(QStringLiteral("oud.BAK"))));
  // Written with the bit: no question the next time.
  Comp().MarkeerGewijzigd(1);
  f->Commando().Actie(actie::Bewaren)->trigger();
  // Two questions in all: the third save asks none.
  EXPECT_EQ(2u, g.vragen.size());
}

TEST_F(HoofdvensterTest, AWriteProtectedFileOffersSaveAs) {
  const QString pad = MaakBestand(QStringLiteral("club.kzo"));
  const QByteArray oud = LeesBytes(pad);
  Open(pad);
  // Owner and group may now only read the file, so writing it fails.
  ASSERT_TRUE(QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  Comp().Tabs[1]->Rijder(1)->Rijder.Naam.Set("Bewaard");
  Comp().MarkeerGewijzigd(1);
  // Declined: nothing written, the work still unsaved.
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  f->Commando().Actie(actie::Bewaren)->trigger();
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_TRUE(g.vragen[0].contains(QStringLiteral("Onder een andere naam bewaren?")));
  EXPECT_TRUE(g.fouten.empty());
  EXPECT_EQ(oud, LeesBytes(pad));
  EXPECT_EQ(1, Comp().Gewijzigd());
  // Accepted: the save dialog, and the work under the new name.
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  g.bestanden.push_back(Pad(QStringLiteral("kopie.kzo")));
  // After Yes, the queued name answers the save dialog; the original stays untouched and the
  // competition now lives under the new name.
  f->Commando().Actie(actie::Bewaren)->trigger();
  EXPECT_EQ(oud, LeesBytes(pad));
  EXPECT_TRUE(LeesBytes(Pad(QStringLiteral("kopie.kzo"))).contains("Bewaard"));
  EXPECT_EQ(S(Pad(QStringLiteral("kopie.kzo"))), Comp().Bestandsnaam);
  EXPECT_EQ(0, Comp().Gewijzigd());
}

TEST_F(HoofdvensterTest, SaveAsNameRules) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  g.bestanden.push_back(Pad(QStringLiteral("uitslag.txt")));
  // A name ending in .txt is not written.
  f->Commando().Actie(actie::BewaarAls)->trigger();
  EXPECT_FALSE(QFileInfo::exists(Pad(QStringLiteral("uitslag.txt"))));
  // A name without an extension gets .kzo added.
  g.bestanden.push_back(Pad(QStringLiteral("uitslag")));
  f->Commando().Actie(actie::BewaarAls)->trigger();
  EXPECT_TRUE(QFileInfo::exists(Pad(QStringLiteral("uitslag.kzo"))));
  EXPECT_EQ(S(Pad(QStringLiteral("uitslag.kzo"))), Comp().Bestandsnaam);
  // The next dialog starts where this one ended.
  EXPECT_EQ(QFileInfo(Pad(QStringLiteral("uitslag"))).absolutePath(), Ctx().BeginMap());
}

TEST_F(HoofdvensterTest, ClosingWithUnsavedChanges) {
  const QString pad = MaakBestand(QStringLiteral("club.kzo"));
  const QByteArray oud = LeesBytes(pad);
  Open(pad);
  Comp().MarkeerGewijzigd(1);

  g.antwoorden.push_back(IGebruiker::Antwoord::Annuleren);
  // Cancel keeps the window open and the competition loaded.
  EXPECT_FALSE(f->close());
  EXPECT_EQ(QStringLiteral("Gegevens zijn nog niet bewaard, Bewaren ?"), g.vragen.back());
  EXPECT_EQ(2, Comp().AantalKlassen());

  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  // No closes without saving, unloads the competition, resets the title and stores the window
  // placement.
  EXPECT_TRUE(f->close());
  EXPECT_EQ(oud, LeesBytes(pad));
  EXPECT_EQ(0, Comp().AantalKlassen());
  EXPECT_EQ(QStringLiteral("Kzobaan[*]"), f->windowTitle());
  EXPECT_TRUE(inst.Binair.count(kFormSet));
}

TEST_F(HoofdvensterTest, ClosingWithYesSavesFirst) {
  const QString pad = MaakBestand(QStringLiteral("club.kzo"));
  Open(pad);
  Comp().Tabs[1]->Rijder(1)->Rijder.Naam.Set("Bewaard");
  Comp().MarkeerGewijzigd(1);
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  // Yes saves, leaving a backup, before the window closes.
  EXPECT_TRUE(f->close());
  EXPECT_TRUE(QFileInfo::exists(Pad(QStringLiteral("club.BAK"))));
  EXPECT_TRUE(LeesBytes(pad).contains("Bewaard"));
}

TEST_F(HoofdvensterTest, YesWithoutASavedFileKeepsTheWindowOpen) {
  // A competition never saved: Yes asks for a name; cancelling that must not drop it.
  Open(MaakBestand(QStringLiteral("club.kzo")));
  Comp().Bestandsnaam.clear();
  Comp().MarkeerGewijzigd(1);
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  g.bestanden.push_back(std::nullopt);
  // close must return false, so the window and the unsaved competition remain.
  EXPECT_FALSE(f->close());
  EXPECT_EQ(2, Comp().AantalKlassen());
}

TEST_F(HoofdvensterTest, StoredPlacementUnlessSwitchedOff) {
  TVenster v;
  v.Top = 40, v.Left = 50, v.Height = 300, v.Width = 500;
  // The placement stored before construction is applied when the window is built.
  SchrijfVenster(inst, v);
  TMainForm geplaatst(g, inst, disk, klok);
  EXPECT_EQ(QSize(500, 300), geplaatst.size());
  EXPECT_EQ(QPoint(50, 40), geplaatst.pos());
  // Start-up option 0x20 switches the stored placement off, leaving the designed size of 628 by
  // 442.
  inst.Getallen[kKzoOptie] = 0x20;
  TMainForm ontworpen(g, inst, disk, klok);
  EXPECT_EQ(QSize(628, 442), ontworpen.size());
}

TEST_F(HoofdvensterTest, ClosingMinimisedKeepsTheStoredPlacement) {
  TVenster v;
  v.Top = 11, v.Left = 22, v.Height = 333, v.Width = 444;
  SchrijfVenster(inst, v);
  const TBinair20 voor = inst.Binair.at(kFormSet);
  TMainForm f2(g, inst, disk, klok);
  // Closing a minimised window must leave the stored placement byte for byte as it was.
  f2.setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(f2.close());
  EXPECT_EQ(voor, inst.Binair.at(kFormSet));
}

// ---- commands ----

TEST_F(HoofdvensterTest, SelectionCommandsAndStatusCount) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  TCommando& c = f->Commando();
  TKlasse& k = *Comp().Tabs[0];
  f->Grid().Grid()->SetCurrentCell(2, 1);
  c.Actie(actie::AllesSelecteren)->trigger();
  EXPECT_EQ(5, k.Selected());
  EXPECT_EQ(QStringLiteral("Geselecteerd: 5"), f->Paneel(2));
  // Odd places select rows 1, 3 and 5; inverting that leaves rows 2 and 4.
  c.Actie(actie::SelecteerOneven)->trigger();
  EXPECT_EQ(3, k.Selected());
  EXPECT_TRUE(k.Rijder(1)->Geselecteerd());
  EXPECT_FALSE(k.Rijder(2)->Geselecteerd());
  c.Actie(actie::SelectieOmkeren)->trigger();
  EXPECT_EQ(2, k.Selected());
  c.Actie(actie::SelectieOpheffen)->trigger();
  EXPECT_EQ(0, k.Selected());
  // With nothing selected, the panel is empty.
  EXPECT_EQ(QString(), f->Paneel(2));
  EXPECT_EQ(0, Comp().Gewijzigd());  // marks are no change to the data
}

TEST_F(HoofdvensterTest, HelpGoesToItsContextOrSaysNoneIsInstalled) {
  // Help is looked for in a hulp folder under this folder.
  inst.Teksten[kKzoMap] = S(map.path());
  // Without that folder, the user is told no help is installed and no link is opened.
  f->Commando().Actie(actie::Help)->trigger();
  ASSERT_EQ(1u, g.informatie.size());
  EXPECT_TRUE(g.informatie[0].contains(QStringLiteral("geen help")));
  EXPECT_TRUE(g.links.empty());

  ASSERT_TRUE(QDir(map.path()).mkpath(QStringLiteral("hulp")));
  // Page names follow the help context: 1 without a competition.
  ASSERT_TRUE(SchrijfBytes(Pad(QStringLiteral("hulp/1.html")), {'x'}));
  ASSERT_TRUE(SchrijfBytes(Pad(QStringLiteral("hulp/index.html")), {'x'}));
  f->Commando().Actie(actie::Help)->trigger();
  auto* hulp = f->findChild<THulpVenster*>();
  ASSERT_NE(nullptr, hulp);
  EXPECT_TRUE(hulp->isVisible());
  EXPECT_EQ(QUrl::fromLocalFile(QFileInfo(Pad(QStringLiteral("hulp/1.html"))).absoluteFilePath()),
            hulp->Pagina());
  // With a competition open the context is 10; without its page, the help's index.
  Open(MaakBestand(QStringLiteral("club.kzo")));
  // Context 10 has no page here, so the help window falls back to index.html, and no further
  // message is given.
  f->Commando().Actie(actie::Help)->trigger();
  EXPECT_TRUE(hulp->Pagina().toLocalFile().endsWith(QStringLiteral("hulp/index.html")));
  EXPECT_EQ(1u, g.informatie.size());
  EXPECT_TRUE(g.links.empty());
}

TEST_F(HoofdvensterTest, MessagesWithAForeignStampAreIgnored) {
  Open(MaakBestand(QStringLiteral("club.kzo")));
  // Signals are blocked so the tab changes without the window following it.
  f->TabControl1()->blockSignals(true);
  f->TabControl1()->setCurrentIndex(1);
  f->TabControl1()->blockSignals(false);
  // Message 1 moves the grid to the current tab only when it carries the window's own start stamp.
  Ctx().Bericht(1, Ctx().StartStempel() + 1);
  EXPECT_EQ(Comp().Tabs[0].get(), f->Grid().Klasse());
  Ctx().Bericht(1, Ctx().StartStempel());
  EXPECT_EQ(Comp().Tabs[1].get(), f->Grid().Klasse());
}

}  // namespace
}  // namespace kzo::test
