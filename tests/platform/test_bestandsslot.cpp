#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/bestandsslot.h"

namespace kzo {
namespace {

using TUitkomst = TBestandsSlot::TUitkomst;

#ifndef _WIN32  // a holder killed for real needs fork; Windows needs no refreshing
// The lock of an open competition: one holder at a time; who holds it can be told; a
// holder killed with kill -9 blocks nobody.
TEST(BestandsSlot, OneHolderAndAKilledOneBlocksNobody) {
  QTemporaryDir map;
  const QString naam = map.filePath("club.kzo");
  int pijp[2];
  ASSERT_EQ(::pipe(pijp), 0);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    TBestandsSlot eigen(naam);
    const char klaar = eigen.Neem() == TUitkomst::Genomen ? 'j' : 'n';
    if (::write(pijp[1], &klaar, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char klaar = 0;
  ASSERT_EQ(::read(pijp[0], &klaar, 1), 1);
  ::close(pijp[0]);
  ::close(pijp[1]);
  ASSERT_EQ(klaar, 'j');
  EXPECT_TRUE(QFileInfo::exists(TBestandsSlot::SlotNaam(naam)));

  TBestandsSlot slot(naam);
  EXPECT_EQ(slot.Neem(100), TUitkomst::Bezet);
  EXPECT_FALSE(slot.Vast());
  const auto houder = slot.Houder();
  ASSERT_TRUE(houder.has_value());
  EXPECT_EQ(houder->pid, kind);
  EXPECT_EQ(houder->programma, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  EXPECT_TRUE(houder->Beschrijving().startsWith(QStringLiteral("op de computer ")))
      << houder->Beschrijving().toStdString();
  EXPECT_FALSE(houder->IsKzoTool());

  ::kill(kind, SIGKILL);
  ::waitpid(kind, nullptr, 0);
  EXPECT_EQ(slot.Neem(), TUitkomst::Genomen);
  EXPECT_TRUE(slot.Vast());
  // Taken twice by its holder is still one hold.
  EXPECT_EQ(slot.Neem(), TUitkomst::Genomen);
  TBestandsSlot tweede(naam);
  EXPECT_EQ(tweede.Neem(), TUitkomst::Bezet);
  slot.LaatLos();
  EXPECT_FALSE(QFileInfo::exists(TBestandsSlot::SlotNaam(naam)));
  EXPECT_EQ(tweede.Neem(), TUitkomst::Genomen);

  // Where no lock file can be made, nobody holds it.
  TBestandsSlot nergens(map.filePath("weg/club.kzo"));
  EXPECT_EQ(nergens.Neem(), TUitkomst::Onmogelijk);
}

// A lock held for hours stays fresh, so that another computer does not take it for one
// left by a program that died.
TEST(BestandsSlot, RefreshingKeepsALongHeldLockFresh) {
  QTemporaryDir map;
  const QString naam = map.filePath("club.kzo");
  TBestandsSlot slot(naam);
  ASSERT_EQ(slot.Neem(), TUitkomst::Genomen);
  QFile f(TBestandsSlot::SlotNaam(naam));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  const QDateTime oud = QDateTime::currentDateTimeUtc().addSecs(-3600);
  ASSERT_TRUE(f.setFileTime(oud, QFileDevice::FileModificationTime));
  f.close();
  slot.Ververs();
  const QDateTime nu = QFileInfo(f.fileName()).lastModified();
  EXPECT_LT(nu.secsTo(QDateTime::currentDateTime()), 60);
}
#endif

}  // namespace
}  // namespace kzo
