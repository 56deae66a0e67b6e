/*
 * Tests the recent files list in the Bestand menu. Opening a file or using "Bewaar als" puts its
 * path on top, at most five paths are listed between separators of their own, and choosing one
 * asks to save first. A path whose file is gone is dropped with a message. Paths go into the file
 * dialog script g.bestanden before Openen or BewaarAls is triggered, and the list is also checked
 * in the user settings (kLastFile, RecenteBestanden).
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QStringList>
#include <QTabBar>

#include "core/file/gebruikersinstellingen.h"
#include "test_main_opzet.h"
#include "ui/main/commando/bestandcommando.h"
#include "ui/main/commando/commando.h"

namespace kzo::test {
namespace {

class RecentTest : public HoofdvensterTest {
 protected:
  QMenu* Bestand() { return f->Commando().Menu(TCommando::MenuBestand); }

  // The entries between "P&rinteen …" and "&Afsluiten", as the user sees the menu open.
  QStringList Recent() {
    // Emitting aboutToShow fills the menu as opening it would, so the list is read as the user
    // sees it.
    emit Bestand()->aboutToShow();
    QStringList t;
    // Set once Printen is passed; separators read as "-", so an empty list is {"-"} and five files
    // give "-", five entries, "-".
    bool na = false;
    for (QAction* a : Bestand()->actions()) {
      if (a == f->Commando().Actie(actie::Printen)) {
        na = true;
      } else if (na && a == f->Commando().Actie(actie::Afsluiten)) {
        break;
      } else if (na) {
        t << (a->isSeparator() ? QStringLiteral("-") : a->text());
      }
    }
    return t;
  }

  // "&Openen …": start-up opens only once.
  void Openen(const QString& pad) {
    // The scripted file dialog returns pad. An ASSERT in a helper only leaves the helper, so a
    // failed open lets the test go on.
    g.bestanden.push_back(pad);
    Trigger(actie::Openen);
    ASSERT_EQ(S(pad), Comp().Bestandsnaam);
  }

  QAction* RecentActie(int nr) {
    // Entries start "&1 " to "&5 ", so this prefix picks entry nr; nullptr if absent, which the
    // callers dereference.
    const QString begin = QStringLiteral("&%1 ").arg(nr);
    for (QAction* a : Bestand()->actions())
      if (a->text().startsWith(begin)) return a;
    return nullptr;
  }
};

// Six opens: paden[0] falls off and the rest show newest first.
TEST_F(RecentTest, OpeningAndSavingFillTheMenuNewestFirst) {
  EXPECT_EQ(QStringList{QStringLiteral("-")}, Recent());  // nothing above "&Afsluiten" yet

  QStringList paden;
  for (int i = 1; i <= 6; ++i) paden << MaakBestand(QStringLiteral("club%1.kzo").arg(i));
  for (const QString& p : paden) Openen(p);
  // Five files and a separator of their own, the oldest gone.
  EXPECT_EQ((QStringList{QStringLiteral("-"), QStringLiteral("&1 ") + paden[5],
                         QStringLiteral("&2 ") + paden[4], QStringLiteral("&3 ") + paden[3],
                         QStringLiteral("&4 ") + paden[2], QStringLiteral("&5 ") + paden[1],
                         QStringLiteral("-")}),
            Recent());

  // "Bewaar als" puts the new name on top.
  const QString nieuw = Pad(QStringLiteral("R&D seizoen.kzo"));
  g.bestanden.push_back(nieuw);
  Trigger(actie::BewaarAls);
  ASSERT_EQ(S(nieuw), Comp().Bestandsnaam);
  const QStringList r = Recent();
  ASSERT_EQ(7, r.size());
  // A "&" in a name shows as itself, not as an accelerator.
  EXPECT_EQ(QStringLiteral("&1 ") + Pad(QStringLiteral("R&&D seizoen.kzo")), r[1]);
  EXPECT_EQ(QStringLiteral("&2 ") + paden[5], r[2]);
  EXPECT_EQ(nieuw, RecentActie(1)->toolTip());
}

// With unsaved changes, choosing entry 2 asks the save question. Annuleren keeps b open, while Nee
// opens a unsaved, moves it to the top and records it as kLastFile.
TEST_F(RecentTest, ChoosingOneOpensItAskingToSaveFirst) {
  const QString a = MaakBestand(QStringLiteral("a.kzo"));
  const QString b = MaakBestand(QStringLiteral("b.kzo"));
  Openen(a);
  Openen(b);
  ASSERT_EQ(QStringLiteral("&2 ") + a, Recent().value(2));

  Comp().MarkeerGewijzigd(1);
  g.antwoorden.push_back(IGebruiker::Antwoord::Annuleren);
  RecentActie(2)->trigger();
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_EQ(QStringLiteral("Gegevens zijn nog niet bewaard, Bewaren ?"), g.vragen[0]);
  EXPECT_EQ(S(b), Comp().Bestandsnaam);

  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  RecentActie(2)->trigger();
  EXPECT_EQ(S(a), Comp().Bestandsnaam);
  EXPECT_EQ(0, Comp().Gewijzigd());
  EXPECT_EQ(2, f->TabControl1()->count());
  EXPECT_TRUE(g.fouten.empty());
  EXPECT_EQ(QStringLiteral("&1 ") + a, Recent().value(1));
  EXPECT_EQ(S(a), inst.Teksten.at(kLastFile));
}

// The entry is removed without a save question, with an error naming the path; the open
// competition keeps its change and the settings list only a.
TEST_F(RecentTest, AMissingFileIsDroppedWithAMessage) {
  const QString a = MaakBestand(QStringLiteral("a.kzo"));
  const QString weg = MaakBestand(QStringLiteral("weg.kzo"));
  Openen(weg);
  Openen(a);
  ASSERT_TRUE(QFile::remove(weg));
  Comp().MarkeerGewijzigd(1);  // no question: there is nothing to open

  RecentActie(2)->trigger();
  EXPECT_TRUE(g.vragen.empty());
  ASSERT_EQ(1u, g.fouten.size());
  EXPECT_EQ(TBestandCommando::RecentWegTekst(weg), g.fouten[0]);
  EXPECT_TRUE(g.fouten[0].contains(weg));
  EXPECT_EQ(S(a), Comp().Bestandsnaam);
  EXPECT_EQ(1, Comp().Gewijzigd());
  EXPECT_EQ((QStringList{QStringLiteral("-"), QStringLiteral("&1 ") + a, QStringLiteral("-")}),
            Recent());
  EXPECT_EQ(std::vector<std::string>{S(a)}, RecenteBestanden(inst));
}

}  // namespace
}  // namespace kzo::test
