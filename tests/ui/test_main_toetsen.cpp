// The keys a desktop user brings beside the program's own, and the title's mark for unsaved
// changes.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyCombination>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "core/records/opties.h"
#include "test_main_opzet.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/main/venster/status.h"

namespace kzo::test {
namespace {

// What the title bar shows of a window's title.
QString Titelbalk(QWidget& w) {
  w.winId();
  return w.windowHandle()->title();
}

class ToetsenTest : public HoofdvensterTest {
 protected:
  // A window of its own on MX1, results stored as places and a result cell current, where
  // the letters D, Q, F and S are the disqualification's. Whatever a command asks is
  // cancelled.
  void NieuwVenster(int nr) {
    f = std::make_unique<TMainForm>(g, inst, disk, klok);
    Open(MaakBestand(QStringLiteral("club%1.kzo").arg(nr)));
    Comp().Club.AlgOptie |= AlgPlaatsenOpslag;
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->Grid().Grid()->SetCurrentCell(Comp().Tabs[0]->UitslKolom(1), 2);
    g.elkeDialoog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
  }

  // The commands the key ran, on the grid as the user types.
  std::vector<int> Druk(QKeyCombination toets) {
    std::vector<int> gedaan;
    std::vector<QMetaObject::Connection> volgers;
    for (int nr = 1; nr < actie::Aantal; ++nr)
      if (QAction* a = f->Commando().Actie(nr))
        volgers.push_back(
            QObject::connect(a, &QAction::triggered, [&gedaan, nr] { gedaan.push_back(nr); }));
    QTest::keyClick(f->Grid().Grid(), toets.key(), toets.keyboardModifiers());
    for (const auto& v : volgers) QObject::disconnect(v);
    return gedaan;
  }
};

TEST_F(ToetsenTest, EachKeyRunsItsOneCommand) {
  struct Geval {
    QKeyCombination toets;
    int actie;
    bool bestandsvraag;  // the command asks for a file name (cancelled)
  } gevallen[] = {
      // The desktop's keys.
      {Qt::CTRL | Qt::Key_N, actie::Nieuw, false},
      {Qt::CTRL | Qt::Key_O, actie::Openen, true},
      // Not the "S" of dns on the result cell.
      {Qt::CTRL | Qt::SHIFT | Qt::Key_S, actie::BewaarAls, true},
      {Qt::CTRL | Qt::Key_P, actie::Printen, false},
      {Qt::CTRL | Qt::Key_Q, actie::Afsluiten, false},
      // The program's own, as they were.
      {Qt::CTRL | Qt::Key_S, actie::Bewaren, false},
      {QKeyCombination(Qt::Key_F2), actie::RijderToevoegen, false},
      {QKeyCombination(Qt::Key_F3), actie::Snelzoeken, false},
      {QKeyCombination(Qt::Key_F4), actie::SelectieOpheffen, false},
      {QKeyCombination(Qt::Key_F5), actie::Rijder, false},
  };
  int nr = 0;
  for (const Geval& t : gevallen) {
    SCOPED_TRACE(QKeySequence(t.toets).toString().toStdString());
    NieuwVenster(++nr);
    if (t.bestandsvraag) g.bestanden.push_back(std::nullopt);
    const std::size_t getoond = g.getoond.size();
    EXPECT_EQ(std::vector<int>{t.actie}, Druk(t.toets));
    EXPECT_TRUE(g.bestanden.empty());
    // The disqualification's dialog did not open as well.
    for (std::size_t i = getoond; i < g.getoond.size(); ++i)
      EXPECT_NE(QStringLiteral("Diskwalificatie"), g.getoond[i]);
    if (t.actie == actie::Afsluiten) {
      EXPECT_FALSE(f->isVisible());
      EXPECT_EQ(0, Comp().AantalKlassen());
    }
  }
}

TEST_F(ToetsenTest, TheLetterSOnAResultCellStillOpensTheDisqualification) {
  NieuwVenster(1);
  EXPECT_TRUE(Druk(QKeyCombination(Qt::Key_S)).empty());
  ASSERT_FALSE(g.getoond.empty());
  EXPECT_EQ(QStringLiteral("Diskwalificatie"), g.getoond.back());
}

TEST_F(ToetsenTest, TitleMarksUnsavedChanges) {
  EXPECT_EQ(QStringLiteral("Kzobaan"), Titelbalk(*f));
  NieuwVenster(1);
  EXPECT_FALSE(f->isWindowModified());
  EXPECT_EQ(QStringLiteral("MX Club Test - MX1"), Titelbalk(*f));

  // A name typed into the grid, which then draws itself again.
  f->Grid().Grid()->SetCurrentCell(2, 1);
  QTest::keyClick(f->Grid().Grid(), Qt::Key_J);
  QTest::keyClicks(f->Grid().Editor(), QStringLiteral("Jan"));
  QTest::keyClick(f->Grid().Editor(), Qt::Key_Return);
  f->Grid().Grid()->viewport()->repaint();
  ASSERT_TRUE(Comp().IsGewijzigd());
  EXPECT_TRUE(f->isWindowModified());
  EXPECT_EQ(QStringLiteral("MX Club Test - MX1*"), Titelbalk(*f));

  // Another class keeps the mark; saving takes it away.
  f->TabControl1()->setCurrentIndex(1);
  EXPECT_EQ(QStringLiteral("MX Club Test - Jeugd*"), Titelbalk(*f));
  EXPECT_EQ(std::vector<int>{actie::Bewaren}, Druk(Qt::CTRL | Qt::Key_S));
  EXPECT_FALSE(Comp().IsGewijzigd());
  EXPECT_FALSE(f->isWindowModified());
  EXPECT_EQ(QStringLiteral("MX Club Test - Jeugd"), Titelbalk(*f));
}

TEST(MetWijzigteken, ABracketStarInTheTitleIsNoMark) {
  struct Geval {
    const char* titel;
    const char* ongewijzigd;
    const char* gewijzigd;
  } gevallen[] = {
      {"Club - MX1", "Club - MX1", "Club - MX1*"},
      {"MC [*] - MX1", "MC [*] - MX1", "MC [*] - MX1*"},
      // At the end, right before the mark.
      {"MC - MX[*]", "MC - MX[*]", "MC - MX[*]*"},
      {"[*][*]", "[*][*]", "[*][*]*"},
  };
  for (const Geval& t : gevallen) {
    SCOPED_TRACE(t.titel);
    QWidget w;
    w.setWindowTitle(MetWijzigteken(QString::fromUtf8(t.titel)));
    EXPECT_EQ(QString::fromUtf8(t.ongewijzigd), Titelbalk(w));
    w.setWindowModified(true);
    EXPECT_EQ(QString::fromUtf8(t.gewijzigd), Titelbalk(w));
  }
}

}  // namespace
}  // namespace kzo::test
