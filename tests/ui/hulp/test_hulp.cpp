// The help pages and the help window: every help context the program asks for has its
// page, every link of the pages leads somewhere, and help opens in the program's own
// window without blocking.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <algorithm>
#include <set>

#include "core/file/gebruikersinstellingen.h"
#include "test_main_opzet.h"
#include "ui/dialogs/club/clubdata.h"
#include "ui/dialogs/club/newfile.h"
#include "ui/dialogs/eindstand/toonbox.h"
#include "ui/dialogs/hulp/hulpvenster.h"
#include "ui/dialogs/rijder/rijderdata.h"
#include "ui/dialogs/weergave/weergavedialoog.h"
#include "ui/main/venster/hulp.h"

namespace kzo::test {
namespace {

const QString kBron = QStringLiteral(KZO_BRON);
// Absolute as the program makes it: on Windows with the drive in front.
QString HulpMap() { return QFileInfo(kBron + QStringLiteral("/hulp")).absoluteFilePath(); }

QString Lees(const QString& pad) {
  QFile f(pad);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every help context number written in the sources: the constants named Help…, help… or
// Hulp… with a number, a choice between two numbers for one of them, and a number asked
// for directly with Hulp(n). The command numbers (namespace actie, where "Help" is a
// command) and enumerations (button sets) are no help contexts and are left out.
// Scanning instead of a list catches a new dialog whose number nobody thought to add.
std::set<int> HulpNummersInBron() {
  static const QRegularExpression kGeenHulp(
      QStringLiteral(R"re(\b(?:enum\b[^{;]*|namespace\s+actie\s*)\{[^}]*\})re"));
  static const QRegularExpression kNaamIs(
      QStringLiteral(R"re(\b[Hh](?:elp|ulp)\w*\s*=\s*(\d+)\b)re"));
  static const QRegularExpression kKeuze(
      QStringLiteral(R"re(\b[Hh](?:elp|ulp)\w*\s*(?:=|\()[^;{}]*?\?\s*(\d+)\s*:\s*(\d+)\b)re"));
  static const QRegularExpression kVraag(QStringLiteral(R"re(\bHulp\(\s*(\d+)\s*\))re"));
  std::set<int> nummers;
  QDirIterator it(kBron + QStringLiteral("/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                  QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QString tekst = Lees(it.next());
    tekst.remove(kGeenHulp);
    for (const auto* re : {&kNaamIs, &kKeuze, &kVraag}) {
      for (const auto& m : re->globalMatch(tekst)) {
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) nummers.insert(m.captured(i).toInt());
      }
    }
  }
  return nummers;
}

QStringList Paginas() {
  return QDir(HulpMap()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The help pages of the source tree: the help folder of a program folder.
class HulpTest : public HoofdvensterTest {
 protected:
  void SetUp() override {
    HoofdvensterTest::SetUp();
    inst.Teksten[kKzoMap] = S(kBron);
  }
  THulpVenster* Venster() { return f->findChild<THulpVenster*>(); }
  QUrl Url(const QString& naam) const { return QUrl::fromLocalFile(HulpMap() + '/' + naam); }
  static QString Naam(const QUrl& u) { return QFileInfo(u.toLocalFile()).fileName(); }
};

}  // namespace

TEST(HulpPaginas, EveryHelpNumberOfTheProgramHasItsPage) {
  const std::set<int> nummers = HulpNummersInBron();
  // The scan sees each way a number is written: a dialog's constant, several constants in
  // one declaration, a window's own constant, a dialog choosing between two, and the main
  // window's 1 and 10.
  for (int n : {TNewFile::Help, TClubData::HelpExtra, TRijderData::HelpContext,
                TToonBox::HelpGelijken, Tweergave::HelpRijders, 1, 10})
    EXPECT_TRUE(nummers.count(n)) << "the scan missed " << n;
  for (int n : nummers)
    EXPECT_TRUE(QFileInfo(HulpMap() + QStringLiteral("/%1.html").arg(n)).isFile())
        << "no page hulp/" << n << ".html";
  EXPECT_TRUE(QFileInfo(HulpMap() + QStringLiteral("/index.html")).isFile());
}

// Every link leads to a page of the help, and an anchor to a name on that page; every
// page says it is UTF-8, has a title and can be reached from the contents.
TEST(HulpPaginas, LinksResolveAndEveryPageIsReachable) {
  static const QRegularExpression kLink(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kTitel(QStringLiteral(R"re(<title>[^<]+</title>)re"));
  const QStringList paginas = Paginas();
  ASSERT_FALSE(paginas.isEmpty());
  QHash<QString, QStringList> links;
  for (const QString& p : paginas) {
    const QString tekst = Lees(HulpMap() + '/' + p);
    EXPECT_TRUE(tekst.contains(QStringLiteral("charset=utf-8"), Qt::CaseInsensitive)) << S(p);
    EXPECT_TRUE(kTitel.match(tekst).hasMatch()) << S(p);
    EXPECT_FALSE(tekst.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << S(p);
    // "&Nieuw …" is shown as "Nieuw …": no accelerator marks, only entities.
    EXPECT_FALSE(tekst.contains(QRegularExpression(QStringLiteral(R"re(&(?![a-z]+;|#\d+;))re"))))
        << S(p);
    for (const auto& m : kLink.globalMatch(tekst)) {
      const QUrl url(m.captured(1));
      if (!url.scheme().isEmpty() && url.scheme() != QStringLiteral("file")) continue;
      const QString doel = url.path().isEmpty() ? p : url.path();
      const QString doelTekst = Lees(HulpMap() + '/' + doel);
      ASSERT_FALSE(doelTekst.isEmpty()) << S(p) << ": " << S(m.captured(1));
      if (url.hasFragment()) {
        const QRegularExpression anker(QStringLiteral(R"re(\b(?:name|id)\s*=\s*"%1")re")
                                           .arg(QRegularExpression::escape(url.fragment())));
        EXPECT_TRUE(anker.match(doelTekst).hasMatch()) << S(p) << ": " << S(m.captured(1));
      }
      links[p] << doel;
    }
  }
  QSet<QString> bereikt{QStringLiteral("index.html")};
  QStringList rij{QStringLiteral("index.html")};
  while (!rij.isEmpty()) {
    for (const QString& d : links.value(rij.takeFirst())) {
      if (!bereikt.contains(d)) {
        bereikt.insert(d);
        rij << d;
      }
    }
  }
  for (const QString& p : paginas) EXPECT_TRUE(bereikt.contains(p)) << S(p) << " is not linked";
}

// The build puts the pages beside the program; a program started there finds them.
TEST(HulpPaginas, TheBuildCopiesThePagesBesideTheProgram) {
  // Absolute as the program makes it: on Windows with the drive in front.
  const QString programma = QFileInfo(QStringLiteral(KZO_PROGRAMMA_MAP)).absoluteFilePath();
  for (const QString& p : Paginas())
    EXPECT_EQ(Lees(HulpMap() + '/' + p), Lees(programma + QStringLiteral("/hulp/") + p)) << S(p);
  EXPECT_EQ(QDir(programma).filePath(QStringLiteral("hulp/520.html")), HulpPagina(programma, 520));
  // An unknown number shows the contents.
  EXPECT_EQ(QDir(programma).filePath(QStringLiteral("hulp/index.html")),
            HulpPagina(programma, 99999));
}

// The page about kzo-tool keeps up with the tool: it names every command the tool lists.
TEST(HulpPaginas, TheKzoToolPageNamesEveryCommand) {
  QProcess tool;
  tool.start(QStringLiteral(KZO_TOOL), {QStringLiteral("--help")});
  ASSERT_TRUE(tool.waitForFinished(30000));
  static const QRegularExpression kOpdracht(QStringLiteral(R"re(^\s+kzo-tool (\w+))re"),
                                            QRegularExpression::MultilineOption);
  const QString pagina = Lees(HulpMap() + QStringLiteral("/kzo-tool.html"));
  int opdrachten = 0;
  for (const auto& m : kOpdracht.globalMatch(QString::fromUtf8(tool.readAllStandardOutput()))) {
    ++opdrachten;
    EXPECT_TRUE(pagina.contains(QStringLiteral("kzo-tool ") + m.captured(1))) << S(m.captured(1));
  }
  EXPECT_GE(opdrachten, 4);
}

// F1 and "Help …" show the one help window at the page of the context, without blocking;
// a dialog's "&Help" does the same.
TEST_F(HulpTest, HelpOpensTheWindowAtThePageOfItsContext) {
  EXPECT_EQ(nullptr, Venster());
  Trigger(actie::Help);
  THulpVenster* w = Venster();
  ASSERT_NE(nullptr, w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Url(QStringLiteral("1.html")), w->Pagina());
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Kzobaan - Help: ")))
      << S(w->windowTitle());
  EXPECT_TRUE(g.links.empty());
  EXPECT_TRUE(g.informatie.empty());

  w->close();
  Open(MaakBestand(QStringLiteral("club.kzo")));
  Trigger(actie::Help);
  EXPECT_EQ(1, f->findChildren<THulpVenster*>().size());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Url(QStringLiteral("10.html")), w->Pagina());

  g.Bij<TClubData>([](TClubData& d) {
    d.HelpKnop->click();
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::ClubGegevens);
  EXPECT_EQ(Url(QStringLiteral("510.html")), w->Pagina());
  EXPECT_EQ(1, f->findChildren<THulpVenster*>().size());
}

// Links, back and forward, the contents, links outside the help, and the search.
TEST_F(HulpTest, TheWindowFollowsLinksGoesBackAndFindsText) {
  Trigger(actie::Help);
  THulpVenster& w = *Venster();
  EXPECT_FALSE(w.TerugKnop->isEnabled());
  emit w.Browser->anchorClicked(QUrl(QStringLiteral("120.html")));
  EXPECT_EQ(Url(QStringLiteral("120.html")), w.Pagina());
  ASSERT_TRUE(w.TerugKnop->isEnabled());
  w.TerugKnop->click();
  EXPECT_EQ(Url(QStringLiteral("1.html")), w.Pagina());
  ASSERT_TRUE(w.VooruitKnop->isEnabled());
  w.VooruitKnop->click();
  EXPECT_EQ(Url(QStringLiteral("120.html")), w.Pagina());
  w.InhoudKnop->click();
  EXPECT_EQ(Url(QStringLiteral("index.html")), w.Pagina());

  // An anchor on another page: that page, at that place.
  emit w.Browser->anchorClicked(QUrl(QStringLiteral("punten.html#tabel")));
  EXPECT_EQ(QStringLiteral("punten.html"), Naam(w.Pagina()));
  EXPECT_EQ(QStringLiteral("tabel"), w.Pagina().fragment());

  // The web is for the desktop; the window stays where it was.
  const QUrl web(QStringLiteral("https://example.org/"));
  emit w.Browser->anchorClicked(web);
  ASSERT_EQ(1u, g.links.size());
  EXPECT_EQ(web, g.links[0]);
  EXPECT_EQ(QStringLiteral("punten.html"), Naam(w.Pagina()));

  // Found, and found again round the end of the page; not found leaves the place as it was.
  w.InhoudKnop->click();
  const QString woord = QStringLiteral("Eindstanden");
  ASSERT_TRUE(w.Zoek(woord));
  EXPECT_EQ(woord, w.Browser->textCursor().selectedText());
  const int eerste = w.Browser->textCursor().selectionStart();
  int n = 0;
  do {
    ASSERT_TRUE(w.Zoek(woord));
  } while (w.Browser->textCursor().selectionStart() != eerste && ++n < 100);
  EXPECT_EQ(eerste, w.Browser->textCursor().selectionStart());
  ASSERT_TRUE(w.Zoek(woord, true));
  EXPECT_NE(eerste, w.Browser->textCursor().selectionStart());  // backwards, round the start
  const int plaats = w.Browser->textCursor().selectionStart();
  EXPECT_FALSE(w.Zoek(QStringLiteral("qqq-nergens")));
  EXPECT_EQ(QStringLiteral("Niet gevonden"), w.ZoekMelding->text());
  EXPECT_EQ(plaats, w.Browser->textCursor().selectionStart());

  // Typing in the field searches; Enter finds the next.
  QTest::keyClicks(w.ZoekVeld, QStringLiteral("eindst"));
  EXPECT_EQ(0, w.Browser->textCursor().selectedText().compare(QStringLiteral("eindst"),
                                                              Qt::CaseInsensitive));
  const int getypt = w.Browser->textCursor().selectionStart();
  QTest::keyClick(w.ZoekVeld, Qt::Key_Return);
  EXPECT_NE(getypt, w.Browser->textCursor().selectionStart());
  EXPECT_TRUE(w.ZoekMelding->text().isEmpty());
}

// Help asked for while a modal dialog runs joins that dialog, so that it takes input;
// when the dialog ends the window goes back to the main window and stays up.
TEST_F(HulpTest, DuringAModalDialogTheWindowBelongsToTheDialog) {
  QDialog d(f.get());
  d.setWindowModality(Qt::ApplicationModal);
  d.show();
  ASSERT_EQ(&d, QApplication::activeModalWidget());
  Ctx().Hulp(TNewFile::Help);
  THulpVenster* w = Venster();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(&d, w->parentWidget());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Url(QStringLiteral("120.html")), w->Pagina());
  d.hide();
  EXPECT_EQ(f.get(), w->parentWidget());
  EXPECT_TRUE(w->isVisible());

  // Closed by the user while the dialog ran: it stays closed.
  d.show();
  Ctx().Hulp(TNewFile::Help);
  ASSERT_EQ(&d, w->parentWidget());
  w->close();
  d.hide();
  EXPECT_EQ(f.get(), w->parentWidget());
  EXPECT_FALSE(w->isVisible());
}

// Opened first from a dialog, the window lands centred on that dialog (not at 0,0 with its
// title bar off the screen), and wholly on the screen.
TEST_F(HulpTest, OpenedFirstFromADialogTheWindowLandsOnTheScreenOverIt) {
  THulpVenster& w = THulpVenster::Van(g, f.get());
  w.resize(720, 300);
  QDialog d(f.get());
  d.setWindowModality(Qt::ApplicationModal);
  d.resize(300, 200);
  d.show();
  d.move(d.screen()->availableGeometry().center() - QPoint(150, 100));
  QCoreApplication::processEvents();
  Ctx().Hulp(TNewFile::Help);
  ASSERT_EQ(&w, Venster());
  QCoreApplication::processEvents();
  const QRect ruimte = w.screen()->availableGeometry();
  const QRect plek = w.frameGeometry();
  EXPECT_TRUE(ruimte.contains(plek))
      << plek.x() << "," << plek.y() << " " << plek.width() << "x" << plek.height();
  const QPoint afstand = plek.center() - d.frameGeometry().center();
  EXPECT_LE(afstand.manhattanLength(), 30) << afstand.x() << "," << afstand.y();
  d.hide();
}

}  // namespace kzo::test
