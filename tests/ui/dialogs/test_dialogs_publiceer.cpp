// "Publiceren": the dialog writes the files kzo-tool publish writes, leaves the open
// competition as it was, and writes nothing when its folder cannot be written.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "core/scoring/eindstand.h"
#include "test_main_opzet.h"
#include "ui/dialogs/publiceer/publiceerdialoog.h"

namespace kzo::test {
namespace {

// Every file under map, by its name relative to map.
QMap<QString, QByteArray> Bestanden(const QString& map) {
  // Keys are paths relative to map and values are the file bytes, so two sites written to
  // different folders compare equal only when they hold the same files with the same contents.
  // Hidden files count, and subfolders are followed.
  QMap<QString, QByteArray> uit;
  QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString pad = it.next();
    uit.insert(QDir(map).relativeFilePath(pad), LeesBytes(pad));
  }
  return uit;
}

class PubliceerTest : public HoofdvensterTest {};

// The open competition shows standings with BM rule 3 (results of the riders behind the BM
// rider moved up); the site is made of what the file holds, as the tool reads it.
TEST_F(PubliceerTest, TheDialogWritesTheFilesOfKzoToolPublish) {
  VulCompetitie(Comp(), klok);
  // The name mixes markup, an ampersand, quotes and a non-ASCII letter, so the byte comparison
  // below also checks that the dialog and the tool write such a name identically.
  VoegRijder(Comp(), *Comp().Tabs[0], "<b>Buiten</b> & \"Ö\"", {1, 1, 1}, "99", true);
  Comp().Tabs[0]->SetAantalUitslagen();
  // Saved before BerekenEindstanden runs, so comp.kzo does not hold the standing computed next;
  // the tool reads only this file.
  ASSERT_TRUE(SchrijfBytes(Pad("comp.kzo"), BestandBytes(Comp(), Comp().Club.Lettertype, klok)));
  TEindKeuze stand;
  stand.BM = 3;
  BerekenEindstanden(Comp(), Ctx().Staat(), stand, 3, ',', nullptr);
  Meld(Ctx());
  ASSERT_TRUE(Aan(actie::Publiceren));
  EXPECT_EQ(QString::fromUtf8("&Publiceren …"), f->Commando().Actie(actie::Publiceren)->text());
  // These snapshot the shown standing and the rider-1 result that BM rule 3 shifted, so the checks
  // after publishing can prove that the open competition was left as it was.
  const int bn = Comp().Tabs[0]->BN;
  const std::int16_t verschoven = Comp().Tabs[0]->Rijder(1)->Uitslag(1);

  const QString site = Pad("site dialoog");
  // Runs when the dialog opens. The queued folder is what the Bladeren click picks, and Stand
  // index 1 with BMLijst index 2 are the choices the tool gets below as --standing net --bm 2.
  g.Bij<TPubliceerDialoog>([&](TPubliceerDialoog& d) {
    EXPECT_TRUE(d.AlleKlassen->isChecked());
    g.bestanden.push_back(site);
    d.Bladeren->click();
    d.Stand->setCurrentIndex(1);  // Netto
    d.BMLijst->setCurrentIndex(2);
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::Publiceren);
  // The streamed message is only evaluated when the assertion fails, so front() is never read from
  // an empty list.
  ASSERT_TRUE(g.fouten.empty()) << g.fouten.front().toStdString();
  ASSERT_EQ(1u, g.links.size());
  EXPECT_EQ(QUrl::fromLocalFile(site + QStringLiteral("/index.html")), g.links[0]);
  // Nothing changed in what the program shows.
  EXPECT_EQ(bn, Comp().Tabs[0]->BN);
  EXPECT_EQ(verschoven, Comp().Tabs[0]->Rijder(1)->Uitslag(1));

  QProcess tool;
  tool.start(
      QStringLiteral(KZO_TOOL),
      {QStringLiteral("publish"), Pad("comp.kzo"), Pad("site tool"), QStringLiteral("--standing"),
       QStringLiteral("net"), QStringLiteral("--bm"), QStringLiteral("2")});
  ASSERT_TRUE(tool.waitForFinished(60000));
  ASSERT_EQ(0, tool.exitCode()) << tool.readAllStandardError().toStdString();
  const auto dialoog = Bestanden(site), vanTool = Bestanden(Pad("site tool"));
  // Requiring more than ten files keeps two equally empty sites from passing the comparisons
  // below.
  EXPECT_GT(dialoog.size(), 10);
  EXPECT_EQ(vanTool.keys(), dialoog.keys());
  for (const QString& naam : vanTool.keys())
    EXPECT_TRUE(vanTool[naam] == dialoog[naam]) << naam.toStdString();

  // A choice of classes, remembered for the next time: the one chosen class only.
  g.Bij<TPubliceerDialoog>([&](TPubliceerDialoog& d) {
    // The second opening starts from what the first run left behind: its folder and its Netto
    // choice.
    EXPECT_EQ(site, QDir::fromNativeSeparators(d.Map->text()));
    EXPECT_EQ(1, d.Stand->currentIndex());
    d.Map->setText(Pad("jeugd"));
    d.SelectieKlassen->setChecked(true);
    d.Klassen->item(0)->setCheckState(Qt::Unchecked);
    d.Klassen->item(1)->setCheckState(Qt::Checked);
    d.Openen->setChecked(false);
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::Publiceren);
  EXPECT_EQ(1u, g.links.size());
  // Item 1 is checked and item 0 unchecked, so only the jeugd folder is written under the new
  // site.
  EXPECT_TRUE(QFile::exists(Pad("jeugd/jeugd/index.html")));
  EXPECT_FALSE(QFile::exists(Pad("jeugd/mx1/index.html")));
}

class PubliceerFoutTest : public ::testing::Test {
 protected:
  TOmgeving o;
  QTemporaryDir map;
  TPubliceerOnthouden onthouden;
  // Declared after o, map and onthouden, so those members are constructed before the dialog that
  // is built from them.
  TPubliceerDialoog d{o.comp, o.g, o.disk, onthouden, {}, ','};

  PubliceerFoutTest() {
    VulCompetitie(o.comp, o.klok);
    d.Laden();
    // With Openen off, no case here may add to o.g.links, which the failure test checks stays
    // empty.
    d.Openen->setChecked(false);
  }
  QString Pad(const QString& naam) const { return map.filePath(naam); }
  bool Ok(const QString& doel) {
    d.Map->setText(doel);
    // True only if the scripted Ok leaves the dialog accepted; a refused folder keeps the dialog
    // open and yields false.
    return TScriptGebruiker::Ok(d) == QDialog::Accepted;
  }
};

TEST_F(PubliceerFoutTest, AFolderThatCannotBeWrittenWritesNothingAndKeepsTheDialog) {
  // A plain file stands where the first two cases expect folders: one path goes through it, and
  // one names it.
  ASSERT_TRUE(SchrijfBytes(Pad("bestand.txt"), {'x'}));
  struct Geval {
    QString doel, fout;
  };
  const Geval gevallen[] = {
      {Pad("bestand.txt/site"), QStringLiteral("kan de map niet maken")},
      {Pad("bestand.txt"), QStringLiteral("kan niet schrijven: geen map")},
      // A relative name would land wherever the program started.
      {QStringLiteral("site"), QStringLiteral("volledige naam")},
      {QString(), QStringLiteral("volledige naam")},
  };
  for (const Geval& c : gevallen) {
    // Cleared for each case, so each case must report exactly one error of its own.
    o.g.fouten.clear();
    EXPECT_FALSE(Ok(c.doel)) << c.doel.toStdString();
    ASSERT_EQ(1u, o.g.fouten.size()) << c.doel.toStdString();
    EXPECT_TRUE(o.g.fouten[0].contains(c.fout)) << o.g.fouten[0].toStdString();
  }
  // After all four cases the folder holds only that file, with its byte unchanged, so no case made
  // a folder or a partial site.
  EXPECT_EQ(QStringList{QStringLiteral("bestand.txt")},
            QDir(map.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  EXPECT_EQ(QByteArray("x"), LeesBytes(Pad("bestand.txt")));
  EXPECT_TRUE(o.g.links.empty());
}

TEST_F(PubliceerFoutTest, AReadOnlyFolderKeepsNoHalfFile) {
#ifdef _WIN32
  GTEST_SKIP() << "folder permissions are Unix permissions";
#endif
  const QString doel = Pad("alleen-lezen");
  ASSERT_TRUE(QDir().mkpath(doel));
  QFile::setPermissions(doel, QFile::ReadOwner | QFile::ExeOwner);
  {
    QFile proef(doel + QStringLiteral("/proef"));
    // If the probe opens anyway, the process ignores permissions (as root does), so write
    // permission is given back before skipping.
    if (proef.open(QIODevice::WriteOnly)) {
      proef.remove();
      QFile::setPermissions(doel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      GTEST_SKIP() << "running as a user whom permissions do not stop";
    }
  }
  EXPECT_FALSE(Ok(doel));
  ASSERT_EQ(1u, o.g.fouten.size());
  EXPECT_TRUE(o.g.fouten[0].startsWith(QStringLiteral("De website kan niet")));
  // Hidden entries are listed too, so a leftover temporary file would also fail this check.
  EXPECT_TRUE(QDir(doel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).empty());
  QFile::setPermissions(doel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace kzo::test
