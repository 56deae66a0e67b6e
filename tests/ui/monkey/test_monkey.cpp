// The whole main window under random keys, clicks and commands, its dialogs worked and its
// questions answered at random, on a copy of the example competition. Each run ends by
// saving and reading the file back: the competition must come back as it was.
//
// Replay a failure with its seed: KZO_MONKEY_SEED=<seed> (several: "1,7,9") and
// KZO_MONKEY_STAPPEN=<steps>; KZO_MONKEY_LOG=1 prints every action as it runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/file/bestand.h"
#include "core/file/gebruikersinstellingen.h"
#include "core/file/instellingenopslag.h"
#include "core/file/ongedaan.h"
#include "core/model/competitie.h"
#include "core/records/datum.h"
#include "monkeygebruiker.h"
#include "platform/qtbestandsopslag.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/main/venster/mainform.h"
#include "ui/widgets/stringgrid.h"
#if __has_include("ui/main/afdruk/afdrukcommando.h")
#include <QPrinter>

#include "ui/main/afdruk/afdrukcommando.h"
#define KZO_AFDRUK 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#define KZO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KZO_ASAN 1
#endif
#endif
#ifdef KZO_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace kzo::test {
namespace {

// Enough for the sanitizer build to stay well within its time; replay longer runs with
// KZO_MONKEY_STAPPEN.
const std::vector<unsigned> kZaden{1, 2, 3, 4};
constexpr int kStappen = 1200;
constexpr int kLogRegels = 50;  // about the last twenty actions with their dialogs

// The last actions, for the failure report; also read by the crash and hang handlers.
class TLogboek {
 public:
  void Begin(unsigned zaad) {
    const std::lock_guard<std::mutex> slot(m_);
    zaad_ = zaad;
    stap_ = 0;
    regels_.clear();
  }
  void Stap(int stap) {
    const std::lock_guard<std::mutex> slot(m_);
    stap_ = stap;
    ++hartslag_;
  }
  void Schrijf(const QString& regel) {
    const std::lock_guard<std::mutex> slot(m_);
    regels_.push_back(std::to_string(stap_) + ": " + regel.toStdString());
    if (alles_) std::fprintf(stderr, "%s\n", regels_.back().c_str());
    if (regels_.size() > kLogRegels) regels_.pop_front();
  }
  std::string Rapport() {
    const std::lock_guard<std::mutex> slot(m_);
    return RapportOnveilig();
  }
  // Without the lock, for a crash: the main thread is stopped in the middle of its step.
  std::string RapportOnveilig() const {
    std::string t = "monkey seed " + std::to_string(zaad_) + ", step " + std::to_string(stap_) +
                    "; replay: KZO_MONKEY_SEED=" + std::to_string(zaad_) +
                    " KZO_MONKEY_STAPPEN=" + std::to_string(stap_ + 1) + "\nlast actions:\n";
    for (const std::string& r : regels_) t += "  " + r + "\n";
    return t;
  }
  unsigned long Hartslag() {
    const std::lock_guard<std::mutex> slot(m_);
    return hartslag_;
  }

 private:
  std::mutex m_;
  const bool alles_ = qEnvironmentVariableIsSet("KZO_MONKEY_LOG");  // every action as it runs
  unsigned zaad_ = 0;
  int stap_ = 0;
  unsigned long hartslag_ = 0;
  std::deque<std::string> regels_;
};

TLogboek gLog;

void SchrijfNood() {
  const std::string t = "\n*** " + gLog.RapportOnveilig();
  [[maybe_unused]] const auto n = write(2, t.data(), t.size());
}

#ifndef KZO_ASAN
extern "C" void BijSignaal(int sig) {
  SchrijfNood();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}
#endif

void VangCrashes() {
#ifdef KZO_ASAN
  __sanitizer_set_death_callback(SchrijfNood);
#else
#ifdef SIGBUS
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, BijSignaal);
#else  // Windows
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL}) std::signal(sig, BijSignaal);
#endif
#endif
}

// A step that does not end is a hang: report and stop.
class TWaakhond {
 public:
  TWaakhond() : draad_([this] { Waak(); }) {}
  ~TWaakhond() {
    {
      const std::lock_guard<std::mutex> slot(m_);
      stop_ = true;
    }
    cv_.notify_all();
    draad_.join();
  }

 private:
  void Waak() {
    std::unique_lock<std::mutex> slot(m_);
    unsigned long vorige = gLog.Hartslag();
    while (!cv_.wait_for(slot, std::chrono::seconds(60), [this] { return stop_; })) {
      const unsigned long nu = gLog.Hartslag();
      if (nu == vorige) {
        const std::string t = "\n*** hang: one step took over a minute\n*** " + gLog.Rapport();
        [[maybe_unused]] const auto n = write(2, t.data(), t.size());
        std::_Exit(3);
      }
      vorige = nu;
    }
  }

  std::mutex m_;
  std::condition_variable cv_;
  bool stop_ = false;
  std::thread draad_;
};

QByteArray LeesBytes(const QString& naam) {
  QFile f(naam);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where two byte strings first differ, and how many bytes differ, for the report.
std::string Verschil(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  std::size_t eerste = std::min(a.size(), b.size()), aantal = 0;
  std::string waar;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) {
      eerste = std::min(eerste, i);
      if (++aantal <= 12)
        waar += " @" + std::to_string(i) + ":" + std::to_string(a[i]) + "/" + std::to_string(b[i]);
    }
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
         ", first difference at byte " + std::to_string(eerste) + ", " + std::to_string(aantal) +
         " bytes differ:" + waar;
}

class TMonkey {
 public:
  TMonkey(unsigned zaad, int stappen)
      : r_(zaad),
        stappen_(stappen),
        g_(r_, map_.path(), [](const QString& s) { gLog.Schrijf(s); }) {
    gLog.Begin(zaad);
  }

  void Draai() {
    ASSERT_TRUE(map_.isValid());
    // An old backup goes to the trash: keep that trash, and anything else, in the folder.
    QDir(map_.path()).mkpath(QStringLiteral("data"));
    oudeDataMap_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(map_.filePath(QStringLiteral("data"))));
    oudeMap_ = QDir::currentPath();
    QDir::setCurrent(map_.path());
    werk_ = map_.filePath(QStringLiteral("voorbeeld.kzo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KZO_VOORBEELD), werk_));
    QFile(werk_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The help pages of the source tree, so that help opens its own window.
    if (QDir(QStringLiteral(KZO_BRON "/hulp")).exists()) SchrijfTekst2(inst_, kKzoMap, KZO_BRON);

    Start();
    for (int stap = 0; stap < stappen_ && !::testing::Test::HasFatalFailure(); ++stap) {
      gLog.Stap(stap);
      Stap();
      QCoreApplication::processEvents();
      if (stap % 10 == 9) HeelLeesbaar();
    }
    gLog.Stap(stappen_);
    if (!::testing::Test::HasFatalFailure()) Afronden();
    f_.reset();
    QCoreApplication::processEvents();
    QDir::setCurrent(oudeMap_);
    qputenv("XDG_DATA_HOME", oudeDataMap_);
  }

 private:
  void Log(const QString& s) { gLog.Schrijf(s); }

  // A fresh main window on the working copy, as the program starts with a file.
  void Start() {
    f_ = std::make_unique<TMainForm>(g_, inst_, disk_, klok_);
    f_->resize(r_.Tussen(300, 1200), r_.Tussen(200, 900));
#ifdef KZO_AFDRUK
    // Printing writes a PDF into the folder, never to a printer of the machine.
    if (auto* afdruk = f_->findChild<TAfdrukCommando*>()) {
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      g_.NaarMap(*printer);
      afdruk->ZetPrinter(std::move(printer));
    }
#endif
    f_->show();
    f_->Opstarten(QStringLiteral("kzobaan ") + werk_, {werk_});
    QCoreApplication::processEvents();
  }

  TStringGrid& Grid() { return *f_->Grid().Grid(); }

  void Stap() {
    const int k = r_.Getal(100);
    if (k < 30)
      Toets();
    else if (k < 45)
      Typ();
    else if (k < 58)
      KlikGrid();
    else if (k < 64)
      KlikTab();
    else if (k < 88)
      Commando();
    else if (k < 90)
      TerugEnWeer();
    else if (k < 96)
      Vensters();
    else if (k < 99)
      VensterGrootte();
    else
      Wacht();
    // "&Afsluiten" or a close of the window: the program starts again on the file.
    if (!f_->isVisible()) {
      Log(QStringLiteral("venster gesloten: opnieuw gestart"));
      f_.reset();
      Start();
    }
  }

  // Where a key goes: the cell editor while it is open, else the grid, now and then the
  // widget that has the focus.
  QWidget* ToetsDoel() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && r_.Kans(30) && (focus == f_.get() || f_->isAncestorOf(focus))) return focus;
    if (f_->Grid().Bewerkt()) return f_->Grid().Editor();
    return &Grid();
  }

  void Toets() {
    // Keys go to the active window; its shortcuts (Ctrl+Z, F3, F4) work only there.
    if (!f_->isActiveWindow()) {
      f_->activateWindow();
      QCoreApplication::processEvents();
    }
    QWidget* doel = ToetsDoel();
    static const std::vector<Qt::Key> speciaal{
        Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Up,       Qt::Key_Down,
        Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Home,
        Qt::Key_End,    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Tab,      Qt::Key_F1,
        Qt::Key_F3,     Qt::Key_F4,     Qt::Key_Insert};
    static const std::string letters = "dqfsDQFSx0123456789 abcz-.";
    const char* naam = doel->metaObject()->className();
    if (r_.Kans(45)) {
      const char c = letters[static_cast<std::size_t>(r_.Getal(static_cast<int>(letters.size())))];
      Log(QStringLiteral("toets '%1' op %2").arg(QChar::fromLatin1(c)).arg(naam));
      QTest::keyClick(doel, c);
    } else if (r_.Kans(10)) {
      const char c = r_.Kies(std::vector<char>{'z', 'y', 's', 'c', 'v', 'a'});
      Log(QStringLiteral("toets Ctrl+%1 op %2").arg(QChar::fromLatin1(c)).arg(naam));
      QTest::keyClick(doel, c, Qt::ControlModifier);
    } else {
      const Qt::Key k = r_.Kies(speciaal);
      const Qt::KeyboardModifiers mod = r_.Kans(15) ? Qt::ShiftModifier : Qt::NoModifier;
      Log(QStringLiteral("toets %1%2 op %3")
              .arg(mod ? QStringLiteral("Shift+") : QString())
              .arg(QKeySequence(k).toString())
              .arg(naam));
      QTest::keyClick(doel, k, mod);
    }
  }

  // A cell chosen and a short text typed into it, ended as people end it.
  void Typ() {
    TStringGrid& sg = Grid();
    if (!f_->Grid().Bewerkt() && sg.RowCount() > 1 && sg.ColCount() > 1) {
      const int c = r_.Tussen(1, sg.ColCount() - 1), rij = r_.Tussen(1, sg.RowCount() - 1);
      Log(QStringLiteral("cel %1,%2").arg(c).arg(rij));
      sg.MaakZichtbaar(c, rij);
      const QRect rect = sg.CellRect(c, rij);
      if (rect.isValid())
        QTest::mouseClick(sg.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
      else
        sg.SetCurrentCell(c, rij);
    }
    const QString t =
        r_.Kans(60) ? QString::number(r_.Tussen(0, r_.Kans(80) ? 40 : 999)) : r_.Tekst(6);
    const Qt::Key eind = r_.Kies(std::vector{Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape,
                                             Qt::Key_Down, Qt::Key_Up, Qt::Key_Tab});
    Log(QStringLiteral("typt \"%1\" en %2").arg(t, QKeySequence(eind).toString()));
    for (const QChar ch : t) {
      QWidget* doel = f_->Grid().Bewerkt() ? static_cast<QWidget*>(f_->Grid().Editor()) : &Grid();
      TypTekst(doel, QString(ch));
    }
    QTest::keyClick(f_->Grid().Bewerkt() ? static_cast<QWidget*>(f_->Grid().Editor()) : &Grid(),
                    eind);
  }

  // Left button only: the right button opens the grid's and the editor's context menus with
  // QMenu::exec, which waits for a real user; their commands are triggered as actions.
  void KlikGrid() {
    TStringGrid& sg = Grid();
    QWidget* vp = sg.viewport();
    QPoint p(r_.Getal(std::max(1, vp->width())), r_.Getal(std::max(1, vp->height())));
    if (r_.Kans(20)) p.setY(r_.Getal(std::max(1, sg.DefaultRowHeight())));  // the header
    const Qt::KeyboardModifiers mod = r_.Kies(std::vector<Qt::KeyboardModifiers>{
        Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier});
    const int soort = r_.Getal(10);
    if (soort < 7) {
      Log(QStringLiteral("klik grid %1,%2 mod %3").arg(p.x()).arg(p.y()).arg(mod.toInt()));
      QTest::mouseClick(vp, Qt::LeftButton, mod, p);
    } else if (soort < 9) {
      Log(QStringLiteral("dubbelklik grid %1,%2").arg(p.x()).arg(p.y()));
      QTest::mouseDClick(vp, Qt::LeftButton, mod, p);
    } else {
      const QPoint naar(p.x(), r_.Getal(std::max(1, vp->height())));
      Log(QStringLiteral("sleep grid %1,%2 naar %3").arg(p.x()).arg(p.y()).arg(naar.y()));
      QTest::mousePress(vp, Qt::LeftButton, mod, p);
      QTest::mouseMove(vp, (p + naar) / 2);
      QTest::mouseMove(vp, naar);
      QTest::mouseRelease(vp, Qt::LeftButton, mod, naar);
    }
  }

  void KlikTab() {
    QTabBar* tabs = f_->TabControl1();
    if (!tabs || tabs->count() == 0) return;
    const int i = r_.Getal(tabs->count());
    const QRect rect = tabs->tabRect(i);
    Log(QStringLiteral("klik tab %1 \"%2\"").arg(i).arg(tabs->tabText(i)));
    if (rect.isValid() && tabs->isVisible())
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, rect.center());
    else
      tabs->setCurrentIndex(i);
  }

  // One of the commands the menus and the context menu offer now.
  void Commando() {
    TCommando& c = f_->Commando();
    std::vector<QAction*> aan;
    for (int nr = 1; nr < actie::Aantal; ++nr)
      if (QAction* a = c.Actie(nr); a && c.Beschikbaar(nr) && a->isEnabled()) aan.push_back(a);
    for (QAction* a : {c.ContextEindstanden(), c.ContextDagklassement()})
      if (a && a->isEnabled()) aan.push_back(a);
    // The recent files in "&Bestand": all of them in the folder, some gone by now.
    for (QAction* a : c.Menu(TCommando::MenuBestand)->actions())
      if (a->isEnabled() && a->toolTip().startsWith(map_.path())) aan.push_back(a);
    if (aan.empty()) return;
    QAction* a = r_.Kies(aan);
    // Closing starts the program again on its file: now and then, so that runs get long.
    if (a == c.Actie(actie::Afsluiten) && !r_.Kans(20)) return;
    Log(QStringLiteral("commando \"%1\"").arg(a->text()));
    a->trigger();
  }

  // "&Ongedaan maken" and at once "&Opnieuw": back where it was, byte for byte. What undo
  // does first is done before the comparison: the open edit and the modeless windows
  // stored, and the standings (working values) taken away.
  void TerugEnWeer() {
    TCommando& c = f_->Commando();
    f_->Context().Voorbereiden(voor::Bewerking | voor::Eindstanden | voor::Opslaan);
    if (!c.Actie(actie::Ongedaan)->isEnabled()) return;
    Log(QStringLiteral("ongedaan maken en opnieuw"));
    const auto voor = Momentopname(f_->Context().Competitie());
    c.Actie(actie::Ongedaan)->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(c.Actie(actie::Opnieuw)->isEnabled()) << gLog.Rapport();
    c.Actie(actie::Opnieuw)->trigger();
    QCoreApplication::processEvents();
    const auto na = Momentopname(f_->Context().Competitie());
    EXPECT_TRUE(voor == na) << "undo and redo do not come back: " << Verschil(voor, na) << "\n"
                            << gLog.Rapport();
  }

  // What the window holds now can be stored: its file bytes read back give the same bytes.
  // And the window shows it: one tab per class, the active one chosen.
  void HeelLeesbaar() {
    TCompetitie& comp = f_->Context().Competitie();
    ASSERT_EQ(static_cast<int>(comp.Tabs.size()), f_->TabControl1()->count()) << gLog.Rapport();
    ASSERT_EQ(comp.ActieveTab, f_->TabControl1()->currentIndex()) << gLog.Rapport();
    const auto bytes = Momentopname(comp);
    TCompetitie terug;
    const TLaadUitslag laad = BestandLaden(terug, bytes);
    if (comp.AantalKlassen() == 0) return;  // closed: nothing to read back
    ASSERT_TRUE(laad.ok) << "message " << laad.melding << "\n" << gLog.Rapport();
    const auto weer = Momentopname(terug);
    ASSERT_TRUE(bytes == weer) << "the competition as it is now reads back different: "
                               << Verschil(bytes, weer) << "\n"
                               << gLog.Rapport();
  }

  // The modeless windows: worked, or closed.
  void Vensters() {
    std::vector<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != f_.get() && w->isVisible() && !qobject_cast<QMenu*>(w)) open.push_back(w);
    if (open.empty()) return;
    QWidget* w = r_.Kies(open);
    const QString naam = w->windowTitle();
    if (r_.Kans(30)) {
      Log(QStringLiteral("sluit venster \"%1\"").arg(naam));
      w->close();
    } else if (r_.Kans(30)) {
      QWidget* doel = w->focusWidget() ? w->focusWidget() : w;
      const Qt::Key k = r_.Kies(std::vector{Qt::Key_Return, Qt::Key_Escape, Qt::Key_PageDown,
                                            Qt::Key_Tab, Qt::Key_Down, Qt::Key_F3});
      Log(QStringLiteral("venster \"%1\": toets %2").arg(naam, QKeySequence(k).toString()));
      QTest::keyClick(doel, k);
    } else {
      Log(QStringLiteral("venster \"%1\" bewerkt").arg(naam));
      g_.Werk(*w, true);
    }
  }

  // A pause, as people take one: the timers (cell indicator, delayed searches) fire.
  void Wacht() {
    const int ms = r_.Tussen(10, 150);
    Log(QStringLiteral("wacht %1 ms").arg(ms));
    QTest::qWait(ms);
  }

  void VensterGrootte() {
    const QSize s(r_.Tussen(200, 1400), r_.Tussen(150, 1000));
    Log(QStringLiteral("venster %1x%2").arg(s.width()).arg(s.height()));
    f_->resize(s);
  }

  // Saved with "&Bewaren", read back into a fresh competition: the same competition, and
  // the same bytes when written again.
  void Afronden() {
    g_.afronden = true;
    Log(QStringLiteral("afronden: bewaren"));
    TCommando& c = f_->Commando();
    f_->Context().Voorbereiden(voor::Bewerking);
    if (!c.Actie(actie::Bewaren)->isEnabled()) {
      Log(QStringLiteral("geen competitie open: niets te vergelijken"));
      return;
    }
    c.Actie(actie::Bewaren)->trigger();
    QCoreApplication::processEvents();
    TCompetitie& comp = f_->Context().Competitie();
    const QString naam = QString::fromStdString(comp.Bestandsnaam);
    ASSERT_FALSE(naam.isEmpty()) << gLog.Rapport();
    ASSERT_FALSE(comp.IsGewijzigd()) << "not saved\n" << gLog.Rapport();
    ASSERT_EQ(QDir(map_.path()).canonicalPath(), QFileInfo(naam).canonicalPath())
        << naam.toStdString() << "\n"
        << gLog.Rapport();
    const QByteArray bestand = LeesBytes(naam);
    Log(QStringLiteral("vergelijk %1 (%2 bytes)").arg(naam).arg(bestand.size()));
    const std::vector<std::uint8_t> bytes(bestand.begin(), bestand.end());
    TCompetitie terug;
    const TLaadUitslag laad = BestandLaden(terug, bytes);
    ASSERT_TRUE(laad.ok) << "message " << laad.melding << "\n" << gLog.Rapport();
    const auto hier = Momentopname(comp), daar = Momentopname(terug);
    EXPECT_TRUE(hier == daar) << "the saved file reads back different: " << Verschil(hier, daar)
                              << "\n"
                              << gLog.Rapport();
    const auto weer = BestandBytes(terug, terug.Club.Lettertype, klok_);
    EXPECT_TRUE(weer == bytes) << "the file written again differs: " << Verschil(bytes, weer)
                               << "\n"
                               << gLog.Rapport();
  }

  TToeval r_;
  int stappen_;
  QTemporaryDir map_;
  TGeheugenInstellingen inst_;
  TQtBestandsOpslag disk_;
  TVasteKlok klok_{TDatumTijd{2024, 3, 5, 14, 7, 0}};
  TMonkeyGebruiker g_;
  std::unique_ptr<TMainForm> f_;
  QString werk_, oudeMap_;
  QByteArray oudeDataMap_;
};

std::vector<unsigned> Zaden() {
  const QByteArray env = qgetenv("KZO_MONKEY_SEED");
  if (env.isEmpty()) return kZaden;
  std::vector<unsigned> z;
  for (const QByteArray& s : env.split(',')) z.push_back(s.trimmed().toUInt());
  return z;
}

int Stappen() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("KZO_MONKEY_STAPPEN", &ok);
  return ok && n >= 0 ? n : kStappen;
}

class Monkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(Monkey, RandomKeysClicksAndCommandsThenSaveAndReadBack) {
  VangCrashes();
  const TWaakhond hond;
  TMonkey(GetParam(), Stappen()).Draai();
}

INSTANTIATE_TEST_SUITE_P(Zaden, Monkey, ::testing::ValuesIn(Zaden()),
                         [](const ::testing::TestParamInfo<unsigned>& z) {
                           return "seed" + std::to_string(z.param);
                         });

}  // namespace
}  // namespace kzo::test
