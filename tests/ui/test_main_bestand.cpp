// The open file against other programs: the lock kzo-tool respects, a change on disk
// noticed before saving and when the window becomes active, a second program on one file.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "platform/bestandsslot.h"
#include "test_main_opzet.h"
#include "ui/main/commando/bestandcommando.h"
#include "ui/main/commando/commando.h"

namespace kzo::test {
namespace {

using A = IGebruiker::Antwoord;

class BestandTest : public HoofdvensterTest {
 protected:
  // Another program writes the competition with another club name.
  void WijzigOpSchijf(const QString& pad, const char* club) {
    TCompetitie ander;
    VulCompetitie(ander, klok);
    ander.Club.Clubnaam.Set(club);
    ASSERT_TRUE(SchrijfBytes(pad, BestandBytes(ander, ander.Club.Lettertype, klok)));
    // Later than anything the test did before, however coarse the file system's clock.
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
    bestand.setFileTime(QDateTime::currentDateTime().addSecs(++tik_),
                        QFileDevice::FileModificationTime);
  }

  std::string ClubOpSchijf(const QString& pad) {
    const QByteArray b = LeesBytes(pad);
    TCompetitie c;
    BestandLaden(c, std::span(reinterpret_cast<const std::uint8_t*>(b.constData()),
                              static_cast<std::size_t>(b.size())));
    return c.Club.Clubnaam.Get();
  }

  // As the window manager does when the user comes back to the window.
  void Activeer() {
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f.get(), &e);
    QCoreApplication::processEvents();
  }

  int Tool(const QStringList& args, QString* fout = nullptr) {
    QProcess p;
    p.start(QStringLiteral(KZO_TOOL), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    if (fout) *fout = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }

  int tik_ = 0;
};

// The program holds the file: kzo-tool writes nothing to it unless forced, reads it as
// before; the forced change is noticed before the program saves over it. Closed, the file
// is free again.
TEST_F(BestandTest, KzoToolLeavesTheOpenFileAlone) {
  const QString pad = MaakBestand(QStringLiteral("club.kzo"));
  const QByteArray oud = LeesBytes(pad);
  const QString volgorde = Pad(QStringLiteral("volgorde.txt"));
  ASSERT_TRUE(SchrijfBytes(volgorde, {'1', '0', '2', '\n', '1', '0', '1', '\n'}));
  Open(pad);

  QString fout;
  EXPECT_EQ(5, Tool({QStringLiteral("results"), pad, QStringLiteral("--class"), QStringLiteral("2"),
                     volgorde},
                    &fout));
  EXPECT_TRUE(fout.contains(QStringLiteral("club.kzo is geopend in Kzobaan"))) << S(fout);
  EXPECT_EQ(oud, LeesBytes(pad));
  EXPECT_EQ(0, Tool({QStringLiteral("info"), pad}));
  EXPECT_EQ(0, Tool({QStringLiteral("results"), QStringLiteral("--force"), pad,
                     QStringLiteral("--class"), QStringLiteral("2"), volgorde}));
  const QByteArray vanTool = LeesBytes(pad);
  EXPECT_NE(oud, vanTool);

  Comp().Tabs[0]->Rijder(1)->Rijder.Naam.Set("Nieuwe Naam");
  Comp().MarkeerGewijzigd(1);
  g.antwoorden.push_back(A::Annuleren);
  Trigger(actie::Bewaren);
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_EQ(TBestandCommando::GewijzigdVraag(pad), g.vragen[0]);
  EXPECT_EQ(vanTool, LeesBytes(pad));

  f.reset();
  EXPECT_FALSE(QFileInfo::exists(TBestandsSlot::SlotNaam(pad)));
  EXPECT_EQ(0, Tool({QStringLiteral("results"), pad, QStringLiteral("--class"), QStringLiteral("1"),
                     volgorde}));
}

// Each answer to the question before saving over a file another program changed.
TEST_F(BestandTest, AChangeOnDiskIsAskedAboutBeforeSaving) {
  const QString pad = Pad(QStringLiteral("club.kzo"));
  const QString kopie = Pad(QStringLiteral("kopie.kzo"));
  struct Geval {
    A antwoord;
    const char* opSchijf;  // the club name in club.kzo afterwards
  };
  const Geval gevallen[] = {
      {A::Ja, "Ander"},          // saved under another name
      {A::Annuleren, "Ander"},   // nothing saved
      {A::Nee, "MX Club Test"},  // saved over the other program's work
  };
  for (const Geval& geval : gevallen) {
    const int antwoord = static_cast<int>(geval.antwoord);
    f.reset();
    f = std::make_unique<TMainForm>(g, inst, disk, klok);
    MaakBestand(QStringLiteral("club.kzo"));
    Open(pad);
    WijzigOpSchijf(pad, "Ander");
    Comp().MarkeerGewijzigd(1);
    g.vragen.clear();
    g.antwoorden.push_back(geval.antwoord);
    if (geval.antwoord == A::Ja) g.bestanden.push_back(kopie);
    Trigger(actie::Bewaren);
    ASSERT_EQ(1u, g.vragen.size()) << antwoord;
    EXPECT_EQ(TBestandCommando::GewijzigdVraag(pad), g.vragen[0]);
    EXPECT_EQ(geval.opSchijf, ClubOpSchijf(pad)) << antwoord;
    EXPECT_EQ(geval.antwoord == A::Annuleren ? 1 : 0, Comp().Gewijzigd()) << antwoord;
    if (geval.antwoord == A::Ja) {
      EXPECT_EQ("MX Club Test", ClubOpSchijf(kopie));
      EXPECT_EQ(S(kopie), Comp().Bestandsnaam);
    }
  }
  // Saved over once, the next save asks nothing; nor does one of a file that was removed.
  g.vragen.clear();
  Comp().MarkeerGewijzigd(1);
  Trigger(actie::Bewaren);
  ASSERT_TRUE(QFile::remove(pad));
  Comp().MarkeerGewijzigd(1);
  Trigger(actie::Bewaren);
  EXPECT_TRUE(g.vragen.empty());
  EXPECT_EQ("MX Club Test", ClubOpSchijf(pad));
  EXPECT_EQ(0, Comp().Gewijzigd());
}

// Coming back to the window after another program wrote the file: said once per change,
// not over a dialog of ours; "Ja" opens the file again.
TEST_F(BestandTest, AChangeOnDiskIsSaidOnceWhenTheWindowBecomesActive) {
  const QString pad = MaakBestand(QStringLiteral("club.kzo"));
  Open(pad);
  Activeer();
  EXPECT_TRUE(g.vragen.empty());

  WijzigOpSchijf(pad, "Ander");
  g.antwoorden.push_back(A::Nee);
  Activeer();
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_EQ(TBestandCommando::OpnieuwOpenenVraag(pad), g.vragen[0]);
  EXPECT_TRUE(g.vragen[0].contains(QStringLiteral("nog niet zijn bewaard, gaan dan verloren")));
  Activeer();
  EXPECT_EQ(1u, g.vragen.size());
  EXPECT_EQ("MX Club Test", Comp().Club.Clubnaam.Get());

  WijzigOpSchijf(pad, "Derde");
  {
    QDialog dialoog(f.get());
    dialoog.setModal(true);
    dialoog.show();
    Activeer();
    EXPECT_EQ(1u, g.vragen.size());
  }
  Comp().MarkeerGewijzigd(1);
  g.antwoorden.push_back(A::Ja);
  Activeer();
  ASSERT_EQ(2u, g.vragen.size());
  EXPECT_EQ("Derde", Comp().Club.Clubnaam.Get());
  EXPECT_EQ(0, Comp().Gewijzigd());
  EXPECT_EQ(S(pad), Comp().Bestandsnaam);

  // What was opened again is saved without a question; a removed file is not said.
  Comp().MarkeerGewijzigd(1);
  Trigger(actie::Bewaren);
  ASSERT_TRUE(QFile::remove(pad));
  Activeer();
  EXPECT_EQ(2u, g.vragen.size());
}

// A second program on the same file says who has it and opens it only read-only: it then
// saves under another name only.
TEST_F(BestandTest, ASecondProgramOpensTheFileReadOnly) {
  const QString pad = MaakBestand(QStringLiteral("club.kzo"));
  const QByteArray oud = LeesBytes(pad);
  Open(pad);
  TMainForm tweede(g, inst, disk, klok);
  g.antwoorden.push_back(A::Nee);
  tweede.Opstarten(QStringLiteral("kzobaan ") + pad, {pad});
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_TRUE(g.vragen[0].startsWith(QStringLiteral("Het bestand\n%1\nis geopend in Kzobaan op de "
                                                    "computer ")
                                         .arg(pad)))
      << S(g.vragen[0]);
  EXPECT_TRUE(
      g.vragen[0].endsWith(QStringLiteral("Alleen-lezen openen? Bewaren kan dan alleen "
                                          "onder een andere naam.")));
  EXPECT_EQ(0, tweede.Context().Competitie().AantalKlassen());

  g.antwoorden.push_back(A::Ja);
  g.bestanden.push_back(pad);
  tweede.Commando().Actie(actie::Openen)->trigger();
  TCompetitie& comp = tweede.Context().Competitie();
  ASSERT_EQ(2, comp.AantalKlassen());
  const QString leest = QStringLiteral(" (alleen-lezen)[*]");
  EXPECT_TRUE(tweede.windowTitle().endsWith(leest)) << S(tweede.windowTitle());
  EXPECT_FALSE(f->windowTitle().contains(leest)) << S(f->windowTitle());
  comp.MarkeerGewijzigd(1);
  g.bestanden.push_back(pad);  // the same name in the save dialog: still refused
  tweede.Commando().Actie(actie::Bewaren)->trigger();
  ASSERT_EQ(1u, g.fouten.size());
  EXPECT_TRUE(g.fouten[0].contains(QStringLiteral("is geopend in Kzobaan"))) << S(g.fouten[0]);
  EXPECT_EQ(oud, LeesBytes(pad));
  EXPECT_EQ(1, comp.Gewijzigd());

  g.bestanden.push_back(Pad(QStringLiteral("kopie.kzo")));
  tweede.Commando().Actie(actie::Bewaren)->trigger();
  EXPECT_EQ(0, comp.Gewijzigd());
  EXPECT_EQ(S(Pad(QStringLiteral("kopie.kzo"))), comp.Bestandsnaam);
  EXPECT_FALSE(tweede.windowTitle().contains(leest)) << S(tweede.windowTitle());
  EXPECT_EQ((std::vector<QString>{QStringLiteral("Openen"), QStringLiteral("Bewaar als"),
                                  QStringLiteral("Bewaar als")}),
            g.bestandsvragen);
  // The first program still holds its file.
  EXPECT_EQ(TBestandsSlot::TUitkomst::Bezet, TBestandsSlot(pad).Neem());
}

}  // namespace
}  // namespace kzo::test
