// kzo-tool results run as a program: a finishing order entered into a competition file,
// taken back out and entered again, and the ways it refuses.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/file/bestand.h"
#include "core/records/instellingen.h"

namespace kzo {
namespace {

namespace fs = std::filesystem;

std::string Lees(const fs::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Schrijf(const fs::path& pad, std::string_view tekst) {
  std::ofstream(pad, std::ios::binary)
      .write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
}

TCompetitie LaadBestand(const fs::path& pad) {
  TCompetitie comp;
  const std::string bytes = Lees(pad);
  EXPECT_TRUE(BestandLaden(comp, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size()))
                  .ok);
  return comp;
}

// The rider of the class with this start number.
const TRijder* Nr(const TKlasse& k, const char* nr) {
  for (int r = 1; r < k.SG.RowCount(); ++r)
    if (k.Rijder(r) && k.Rijder(r)->Rijder.RijNr.Get() == nr) return k.Rijder(r);
  return nullptr;
}

class KzoToolResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map = fs::temp_directory_path() /
          (std::string("kzo_tool_results_") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(map);
    fs::create_directories(map);
    bestand = Maak("club.kzo", true);
  }
  void TearDown() override { fs::remove_all(map); }

  // Classes MX1 (riders 3, 5, 7, 9, 12 with two results) and Jeugd.
  fs::path Maak(const char* naam, bool plaatsen) {
    TCompetitie comp;
    comp.StandaardInstellingen(0);
    comp.Club.AlgOptie = plaatsen ? 0x21 : 0x01;
    comp.Tabs.clear();
    for (const char* klasse : {"MX1", "Jeugd"}) {
      auto k = std::make_unique<TKlasse>(klasse, comp.Club);
      k->InfoKlasse.aantaluitslagen = 2;
      k->SetupSG(comp.Club);
      const char* nrs[] = {"3", "5", "7", "9", "12"};
      k->SG.SetRowCount(6);
      for (int i = 0; i < 5; ++i) {
        auto rd = std::make_unique<TRijder>();
        rd->Rijder.IDnum = comp.NieuwID();
        rd->Rijder.Naam.Set(std::string("Rijder ") + nrs[i]);
        rd->Rijder.RijNr.Set(nrs[i]);
        rd->Uitslag(1) = static_cast<std::int16_t>(i + 1);
        rd->Uitslag(2) = static_cast<std::int16_t>(5 - i);
        k->SG.Rij(i + 1).rijder = std::move(rd);
      }
      comp.Tabs.push_back(std::move(k));
    }
    const TVasteKlok klok({2024, 5, 6, 12, 0, 0});
    const auto bytes = BestandBytes(comp, comp.Club.Lettertype, klok);
    Schrijf(map / naam,
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return map / naam;
  }

#ifdef _WIN32
  // Through cmd.exe, which takes the line without its outer quotes; no locale variables. A
  // printf piped in becomes a file on standard input.
  int Tool(std::string args, const std::string& voor = {}) {
    std::replace(args.begin(), args.end(), '\'', '"');  // sh's quotes are cmd's
    std::string invoer;
    if (voor.starts_with("printf '")) {
      const std::string tekst = voor.substr(8, voor.rfind('\'') - 8);
      std::string bytes;
      for (std::size_t i = 0; i < tekst.size(); ++i) {
        const bool teken = tekst[i] == '\\' && i + 1 < tekst.size();
        const char c = teken ? tekst[++i] : tekst[i];
        bytes += teken && c == 'n' ? '\n' : teken && c == 'r' ? '\r' : c;
      }
      Schrijf(map / "invoer", bytes);
      invoer = " <\"" + (map / "invoer").string() + "\"";
    }
    const std::string cmd = "\"\"" KZO_TOOL "\" " + args + invoer + " >\"" +
                            (map / "uit").string() + "\" 2>\"" + (map / "fout").string() + "\"\"";
    return std::system(cmd.c_str());
  }
#else
  int Tool(const std::string& args, const std::string& voor = {}) {
    const std::string cmd = voor + " LC_ALL=C \"" KZO_TOOL "\" " + args + " >\"" +
                            (map / "uit").string() + "\" 2>\"" + (map / "fout").string() + "\"";
    const int s = std::system(cmd.c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }
#endif
  std::string Uit() { return Lees(map / "uit"); }
  std::string Fout() { return Lees(map / "fout"); }
  std::string P(const fs::path& p) { return "\"" + p.string() + "\""; }
  std::string P(const char* naam) { return P(map / naam); }

  fs::path map, bestand;
};

// The save date is the only thing a second save of the same data changes.
std::string ZonderBewaarDatum(std::string bytes) {
  constexpr std::size_t kUpDate = offsetof(TClubInfo, UpDate);
  if (bytes.size() >= kUpDate + 4) bytes.replace(kUpDate, 4, 4, '\0');
  return bytes;
}

TEST_F(KzoToolResultsTest, EnteredTakenBackAndEnteredAgain) {
  const std::string origineel = Lees(bestand);
  // CR LF from a timing program; a new rider with fields and a character 1252 lacks.
  Schrijf(map / "volgorde.txt",
          "7\r\n12dnf\r\n\r\n44\tJ\xC3\xB6rg \xCE\xA9\tDuinrand\r\n3\r\n5DQ\r\n9\r\n");
  ASSERT_EQ(Tool("results " + P(bestand) + " --class 1 " + P("volgorde.txt")), 0) << Fout();
  EXPECT_EQ(Lees(map / "club.BAK"), origineel);
  // The summary after saving; the name that had to change is said.
  EXPECT_EQ(Uit(), "Klasse MX1, uitslag 3: 6 rijders, nieuw 44\n");
  EXPECT_EQ(Fout(),
            "kzo-tool: Regel 3: 44 is onbekend. Wordt een nieuwe rijder.\n"
            "kzo-tool: Regel 3: de naam wordt bewaard als \"J\xC3\xB6rg ?\" (tekens die het "
            "bestand niet kan bewaren).\n");
  const std::string na1 = Lees(bestand);
  {
    TCompetitie comp = LaadBestand(bestand);
    const TKlasse& k = *comp.Tabs[0];
    ASSERT_EQ(k.NR_Uit(), 3);
    EXPECT_EQ(Nr(k, "7")->Uitslag(3), 1);
    EXPECT_EQ(Nr(k, "12")->Uitslag(3), UitDnf);
    EXPECT_EQ(Nr(k, "44")->Uitslag(3), 2);
    EXPECT_EQ(Nr(k, "44")->Rijder.Naam.Get(), "J\xC3\xB6rg ?");
    EXPECT_EQ(Nr(k, "44")->Rijder.Extra[0].Get(), "Duinrand");
    EXPECT_EQ(Nr(k, "3")->Uitslag(3), 3);
    EXPECT_EQ(Nr(k, "5")->Uitslag(3), UitDQ);
    EXPECT_EQ(Nr(k, "9")->Uitslag(3), 4);
    EXPECT_EQ(comp.MynData.GetData(Nr(k, "5")->Sleutel(), 3),
              "4\x04"
              "1\x04\x04"
              "5");  // place 4 now, 5th in the order as it finished
    EXPECT_EQ(comp.Tabs[1]->NR_Uit(), 2);
  }

  ASSERT_EQ(Tool("results " + P(bestand) + " --class 1 --get 3"), 0) << Fout();
  const std::string regels = Uit();
  EXPECT_EQ(regels, "7\n12dnf\n44\n3\n5DQ\n9\n");
  EXPECT_EQ(Lees(bestand), na1);  // --get writes nothing

  Schrijf(map / "terug.txt", regels);
  ASSERT_EQ(Tool("results " + P(bestand) + " --class 1 --replace 3 " + P("terug.txt")), 0)
      << Fout();
  const std::string na2 = Lees(bestand);
  EXPECT_EQ(na2.size(), na1.size());
  EXPECT_TRUE(ZonderBewaarDatum(na2) == ZonderBewaarDatum(na1));
}

TEST_F(KzoToolResultsTest, OptionsAndStandardInput) {
  const std::string origineel = Lees(bestand);
  // Into another file; the input stays as it was. Unknown numbers ignored; result 1
  // replaced, places stored.
  ASSERT_EQ(
      Tool("results " + P(bestand) + " --class 2 --replace 1 --ignore-unknown - " + P("nieuw.kzo"),
           "printf '9\\r\\n44\\r\\n3dns\\r\\n7\\r\\n' |"),
      0)
      << Fout();
  EXPECT_EQ(Lees(bestand), origineel);
  EXPECT_FALSE(fs::exists(map / "club.BAK"));
  TCompetitie comp = LaadBestand(map / "nieuw.kzo");
  const TKlasse& k = *comp.Tabs[1];
  EXPECT_EQ(k.NR_Uit(), 2);
  EXPECT_EQ(k.SG.RowCount(), 6);
  EXPECT_EQ(Nr(k, "9")->Uitslag(1), 1);
  EXPECT_EQ(Nr(k, "3")->Uitslag(1), UitDns);
  EXPECT_EQ(Nr(k, "7")->Uitslag(1), 2);
  EXPECT_EQ(Nr(k, "5")->Uitslag(1), UitGeen);
  EXPECT_EQ(Nr(k, "5")->Uitslag(2), 4);
  EXPECT_EQ(Nr(*comp.Tabs[0], "9")->Uitslag(1), 4);
}

TEST_F(KzoToolResultsTest, ExitStatuses) {
  const fs::path punten = Maak("punten.kzo", false);
  Schrijf(map / "goed.txt", "7\n3\n");
  Schrijf(map / "dubbel.txt", "7\n3\n7dnf\n");
  Schrijf(map / "lang.txt", "123456\n");
  Schrijf(map / "letters.txt", "a\nb\nc\n7\n");
  Schrijf(map / "leeg.txt", "");
  Schrijf(map / "leeg2.txt", "\r\n \r\n");
  Schrijf(map / "tweekol.csv", "7;3\n9;5\n");
  Schrijf(map / "jeugd.csv", "Nr;Klasse\n7;Jeugd\n");
  const std::string origineel = Lees(bestand);
  const std::string club = P(bestand), goed = P("goed.txt");
  struct Geval {
    std::string args;
    int status;
    const char* fout;  // a part of standard error
  };
  const Geval gevallen[] = {
      {"results " + club + " --class 1 " + P("dubbel.txt"), 4,
       "Er komen dubbele startnummers voor!\nkzo-tool: 7\n"},
      {"results " + club + " --class 1 --dry-run " + P("dubbel.txt"), 4,
       "Er komen dubbele startnummers voor!"},
      {"results " + club + " --class 1 --number-column 2 " + goed, 2, "horen bij --from csv"},
      {"results " + club + " --class 1 --from xls " + goed, 2, "--from verwacht"},
      {"results " + club + " --class 1 --from csv --status-column 0 " + goed, 2,
       "--status-column verwacht een kolomnummer"},
      {"results " + club + " --class 1 --get 1 --dry-run", 2, "--get"},
      {"results " + club + " --class 1 --from csv " + P("tweekol.csv"), 4,
       "tweekol.csv: Geen kolom met startnummers gevonden"},
      {"results " + club + " --class 1 --from csv " + P("jeugd.csv"), 4,
       "geen rijders van klasse MX1 (wel van: Jeugd)"},
      {"results " + club + " --class 1 --from orbits " + goed, 4, "geen <result>"},
      {"results " + club + " --class 1 --from rmonitor " + goed, 4, "geen $G-regels"},
      {"results " + club + " --class 1 " + P("lang.txt"), 4, "meer dan 5 karakters"},
      {"results " + club + " --class 1 " + P("letters.txt"), 4, "geen nummers opgegeven"},
      {"results " + club + " --class 1 " + P("leeg.txt"), 4, "Geen startnummers opgeven!"},
      {"results " + club + " --class 1 " + P("leeg2.txt"), 4, "Geen startnummers opgeven!"},
      {"results " + club + " --class 1 --replace 3 " + goed, 4, "Ongeldige uitslagnummer"},
      {"results " + club + " --class 1 --replace 0 " + goed, 4, "Ongeldige uitslagnummer"},
      {"results " + club + " --class 1 --get 3", 4, "Ongeldige uitslagnummer"},
      {"results " + P(punten) + " --class 1 --get 1", 4, "Finish volgorde"},
      {"results " + P("weg.kzo") + " --class 1 " + goed, 1, "Kan bestand niet openen!"},
      {"results " + club + " --class 1 " + P("weg.txt"), 1, "weg.txt"},
      {"results " + club + " " + goed, 2, "--class"},
      {"results " + club + " --class 3 " + goed, 2, "geen klasse 3"},
      {"results " + club + " --class x " + goed, 2, "--class"},
      {"results " + club + " --class 1 --get 1 " + goed, 2, "--get"},
      {"results " + club + " --class 1 --get 1 --replace 1", 2, "--get"},
      {"results " + club + " --class 1 --what " + goed, 2, "--what"},
      {"results " + club + " --class 1 " + goed + " " + P("geen/map/uit.kzo"), 3, "uit.kzo"},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(Tool(g.args), g.status) << g.args;
    EXPECT_NE(Fout().find(g.fout), std::string::npos) << g.args << "\n" << Fout();
  }
  // Nothing refused was written.
  EXPECT_EQ(Lees(bestand), origineel);
  EXPECT_FALSE(fs::exists(map / "club.BAK"));

  // With points storage the order enters as points.
  ASSERT_EQ(Tool("results " + P(punten) + " --class 1 " + goed), 0) << Fout();
  TCompetitie comp = LaadBestand(punten);
  EXPECT_EQ(Nr(*comp.Tabs[0], "7")->Uitslag(3), 50);
  EXPECT_EQ(Nr(*comp.Tabs[0], "3")->Uitslag(3), 47);
}

// Orders as Windows programs write them: UTF-16 with a byte order mark, Windows-1252; a NUL
// in a line is refused with its line number and nothing is written.
TEST_F(KzoToolResultsTest, OrdersFromWindows) {
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("7\r\n44\tJ\xE9r\xF4me M\xFCller\r\n3\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  Schrijf(map / "utf16.txt", utf16);
  Schrijf(map / "cp1252.txt", "7\r\n44\tJ\xE9r\xF4me M\xFCller\r\n3\r\n");
  for (const char* volgorde : {"utf16.txt", "cp1252.txt"}) {
    const fs::path uit = map / (std::string(volgorde) + ".kzo");
    ASSERT_EQ(Tool("results " + P(bestand) + " --class 1 " + P(volgorde) + " " + P(uit)), 0)
        << volgorde << "\n"
        << Fout();
    TCompetitie comp = LaadBestand(uit);
    const TKlasse& k = *comp.Tabs[0];
    ASSERT_TRUE(Nr(k, "44")) << volgorde;
    EXPECT_EQ(Nr(k, "44")->Rijder.Naam.Get(), "J\xC3\xA9r\xC3\xB4me M\xC3\xBCller") << volgorde;
    EXPECT_EQ(Nr(k, "44")->Uitslag(3), 2) << volgorde;
    EXPECT_EQ(Nr(k, "3")->Uitslag(3), 3) << volgorde;
  }

  const std::string origineel = Lees(bestand);
  // Not "nul.txt": on Windows that is the null device.
  Schrijf(map / "nulteken.txt", std::string("7\r\n1\0"
                                            "2\r\n3\r\n",
                                            9));
  EXPECT_EQ(Tool("results " + P(bestand) + " --class 1 " + P("nulteken.txt")), 4);
  EXPECT_NE(Fout().find("Regel 2 van de volgorde bevat een NUL-teken"), std::string::npos)
      << Fout();
  EXPECT_EQ(Lees(bestand), origineel);
}

// A competition or an order that cannot be read: the reason in our own words, status 1,
// and a pipe is refused without waiting for a writer.
TEST_F(KzoToolResultsTest, UnreadableInputs) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: a FIFO (mkfifo), file modes and timeout(1)";
#else
  Schrijf(map / "goed.txt", "7\n3\n");
  fs::create_directories(map / "map.kzo");
  fs::create_directories(map / "map.txt");
  ASSERT_EQ(std::system(("mkfifo " + P("pijp.kzo") + " " + P("pijp.txt")).c_str()), 0);
  Schrijf(map / "dicht.kzo", Lees(bestand));
  Schrijf(map / "dicht.txt", "7\n");
  fs::permissions(map / "dicht.kzo", fs::perms::none);
  fs::permissions(map / "dicht.txt", fs::perms::none);
  const bool root = ::geteuid() == 0;  // root reads a file without read permission
  const std::string club = P(bestand), goed = P("goed.txt");
  const std::string niet = "Kan bestand niet openen! (";
  struct Geval {
    std::string args;
    std::string fout;  // a part of standard error
    bool alsRoot = true;
  } gevallen[] = {
      {"info " + P("weg.kzo"), "weg.kzo: " + niet + "niet gevonden)"},
      {"info " + P("geen/map/weg.kzo"), "weg.kzo: " + niet + "niet gevonden)"},
      {"export " + P("map.kzo") + " -", "map.kzo: " + niet + "een map, geen bestand)"},
      {"results " + P("pijp.kzo") + " --class 1 " + goed,
       "pijp.kzo: " + niet + "geen gewoon bestand"},
      {"info " + P("dicht.kzo"), "dicht.kzo: " + niet + "geen toestemming)", false},
      {"results " + club + " --class 1 " + P("weg.txt"),
       "weg.txt: kan de volgorde niet lezen (niet gevonden)"},
      {"results " + club + " --class 1 " + P("map.txt"),
       "map.txt: kan de volgorde niet lezen (een map"},
      {"results " + club + " --class 1 " + P("pijp.txt"),
       "pijp.txt: kan de volgorde niet lezen (geen gewoon bestand"},
      {"results " + club + " --class 1 " + P("dicht.txt"),
       "dicht.txt: kan de volgorde niet lezen (geen toestemming)", false},
  };
  const std::string origineel = Lees(bestand);
  for (const Geval& g : gevallen) {
    if (root && !g.alsRoot) continue;
    EXPECT_EQ(Tool(g.args, "timeout 20 env"), 1) << g.args;
    EXPECT_NE(Fout().find(g.fout), std::string::npos) << g.args << "\n" << Fout();
  }
  EXPECT_EQ(Lees(bestand), origineel);
#endif
}

#ifndef _WIN32
// A lock as the program leaves it beside a file it has open: this live process on this
// computer (as QLockFile writes it). With pid 0 it stands for a process that was killed.
void HoudSlot(const fs::path& bestand, bool levend = true) {
  char computer[256] = {};
  ::gethostname(computer, sizeof computer - 1);
  const std::string programma = fs::read_symlink("/proc/self/exe").filename().string();
  pid_t pid = ::getpid();
  if (!levend) {
    pid = ::fork();  // a pid that surely belongs to nobody once it is reaped
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
  }
  Schrijf(bestand.string() + ".lock",
          std::to_string(pid) + "\n" + programma + "\n" + computer + "\n");
}
#endif

// The program has the file open: a writing run refuses with 5 and writes nothing, --force
// writes; runs that only read work as before. A lock left by a killed process stops nobody.
TEST_F(KzoToolResultsTest, AFileOpenInTheProgramIsNotWritten) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: the program's lock is imitated with /proc, gethostname() and fork()";
#else
  Schrijf(map / "goed.txt", "7\n3\n");
  const std::string origineel = Lees(bestand);
  const std::string club = P(bestand), goed = P("goed.txt");
  HoudSlot(bestand);
  for (const std::string& args :
       {"results " + club + " --class 1 " + goed, "resave " + club + " " + club}) {
    EXPECT_EQ(Tool(args), 5) << args;
    EXPECT_NE(Fout().find("club.kzo is geopend in Kzobaan (op de computer "), std::string::npos)
        << Fout();
    EXPECT_NE(Fout().find("--force"), std::string::npos) << Fout();
  }
  EXPECT_EQ(Lees(bestand), origineel);
  EXPECT_FALSE(fs::exists(map / "club.BAK"));
  EXPECT_EQ(Tool("info " + club), 0) << Fout();
  EXPECT_EQ(Tool("export " + club + " " + P("uit.txt")), 0) << Fout();
  EXPECT_EQ(Tool("results " + club + " --class 1 --get 1"), 0) << Fout();
  EXPECT_EQ(Tool("resave " + club + " " + P("kopie.kzo")), 0) << Fout();
  EXPECT_TRUE(fs::exists(map / "club.kzo.lock"));

  EXPECT_EQ(Tool("results --force " + club + " --class 1 " + goed), 0) << Fout();
  EXPECT_NE(Lees(bestand), origineel);
  EXPECT_EQ(Tool("resave " + club + " --force " + club), 0) << Fout();
  EXPECT_TRUE(fs::exists(map / "club.kzo.lock"));  // still the program's

  HoudSlot(bestand, false);
  EXPECT_EQ(Tool("results " + club + " --class 2 " + goed), 0) << Fout();
  EXPECT_FALSE(fs::exists(map / "club.kzo.lock"));
#endif
}

// A writing run holds the lock from reading to the rename: here one that waits for its
// order on standard input. Another writing run waits a few seconds, then refuses.
TEST_F(KzoToolResultsTest, ARunHoldsTheLockUntilItHasWritten) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: popen() of a run that waits on standard input";
#else
  const std::string club = P(bestand);
  std::FILE* eerste = ::popen(
      ("\"" KZO_TOOL "\" results " + club + " --class 1 - >/dev/null 2>" + P("fout1")).c_str(),
      "w");
  ASSERT_NE(eerste, nullptr);
  for (int i = 0; i < 500 && !fs::exists(map / "club.kzo.lock"); ++i) ::usleep(10000);
  ASSERT_TRUE(fs::exists(map / "club.kzo.lock"));
  Schrijf(map / "goed.txt", "7\n3\n");
  EXPECT_EQ(Tool("results " + club + " --class 2 " + P("goed.txt")), 5);
  EXPECT_NE(Fout().find("wordt op dit moment bewaard door een andere kzo-tool"), std::string::npos)
      << Fout();
  std::fputs("12\n9\n", eerste);
  const int s = ::pclose(eerste);
  EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0) << s << Lees(map / "fout1");
  EXPECT_FALSE(fs::exists(map / "club.kzo.lock"));
  const TCompetitie comp = LaadBestand(bestand);
  EXPECT_EQ(comp.Tabs[0]->NR_Uit(), 3);
  EXPECT_EQ(comp.Tabs[1]->NR_Uit(), 2);
#endif
}

// Two runs on one file at once keep both changes, or one refuses with 5 and changes nothing.
TEST_F(KzoToolResultsTest, TwoRunsAtOnceKeepBothChangesOrRefuseOne) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: two runs at once through sh's background jobs";
#else
  Schrijf(map / "a.txt", "7\n3\n");
  Schrijf(map / "b.txt", "12\n5\n");
  const std::string club = P(bestand);
  int verwacht[2] = {2, 2};
  for (int paar = 0; paar < 10; ++paar) {
    std::string cmd;
    for (int i = 0; i < 2; ++i)
      cmd += "(\"" KZO_TOOL "\" results " + club + " --class " + std::to_string(i + 1) + " " +
             P(i ? "b.txt" : "a.txt") + " >/dev/null 2>&1; echo $? >" + P(i ? "sb" : "sa") + ") & ";
    ASSERT_EQ(std::system((cmd + "wait").c_str()), 0);
    const int status[2] = {std::stoi(Lees(map / "sa")), std::stoi(Lees(map / "sb"))};
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(status[i] == 0 || status[i] == 5) << paar << ": " << status[i];
      if (status[i] == 0) ++verwacht[i];
    }
    const TCompetitie comp = LaadBestand(bestand);
    ASSERT_EQ(comp.Tabs[0]->NR_Uit(), verwacht[0]) << "pair " << paar;
    ASSERT_EQ(comp.Tabs[1]->NR_Uit(), verwacht[1]) << "pair " << paar;
  }
#endif
}

// A typo, a rider left out and an order entered twice: said before anything is stored, and
// with --dry-run nothing is.
TEST_F(KzoToolResultsTest, TheOrderIsCheckedAndSummarised) {
  const std::string origineel = Lees(bestand);
  Schrijf(map / "typo.txt", "3\n5\n7\n19\n");  // 9 typed as 19; 12 left out
  ASSERT_EQ(
      Tool("results " + P(bestand) + " --class 1 --dry-run --ignore-unknown " + P("typo.txt")), 0)
      << Fout();
  EXPECT_EQ(Uit(), "Klasse MX1, uitslag 3: 3 rijders, genegeerd 19, ontbreekt 9 12\n");
  EXPECT_EQ(Fout(),
            "kzo-tool: Regel 4: 19 \xE2\x80\x94 bedoelt u 12? Regel wordt genegeerd.\n"
            "kzo-tool: Ontbreekt: 9 Rijder 9 (reed uitslag 2).\n"
            "kzo-tool: Ontbreekt: 12 Rijder 12 (reed uitslag 2).\n");
  EXPECT_EQ(Lees(bestand), origineel);
  EXPECT_FALSE(fs::exists(map / "club.BAK"));

  // Result 1 again as a new result: entered, and said to be a copy.
  ASSERT_EQ(Tool("results " + P(bestand) + " --class 1 --get 1"), 0) << Fout();
  Schrijf(map / "een.txt", Uit());
  ASSERT_EQ(Tool("results " + P(bestand) + " --class 1 " + P("een.txt")), 0) << Fout();
  EXPECT_EQ(Uit(), "Klasse MX1, uitslag 3: 5 rijders, gelijk aan uitslag 1\n");
  EXPECT_EQ(Fout(), "kzo-tool: Deze volgorde is gelijk aan uitslag 1.\n");
  EXPECT_EQ(LaadBestand(bestand).Tabs[0]->NR_Uit(), 3);
}

// Timing files: each format read from a fixture laid out as the help documents it, the class
// taken by its name, every check of the entry applied.
TEST_F(KzoToolResultsTest, OrdersFromTimingFiles) {
  struct Geval {
    const char* formaat;
    const char* naam;
    std::string bytes;
    const char* opties;
    const char* samenvatting;
    int zeven = 1;  // rider 7's result
  };
  const Geval gevallen[] = {
      {"csv", "uitslag.csv",
       // Windows-1252 with a mark-less header, two classes, places out of order.
       "Pos;Nr;Naam;Klasse;Status\r\n2;5;Rijder 5;MX1;\r\n1;3;Rijder 3;Jeugd;\r\n"
       "1;7;Rijder 7;MX1;\r\n;12;Rijder 12;MX1;DNF\r\n3;44;J\xF6rg;MX1;1 Lap\r\n",
       "", "Klasse MX1, uitslag 3: 4 rijders, nieuw 44, ontbreekt 3 9"},
      {"csv", "bom.txt",
       "\xEF\xBB\xBF"
       "a\t7\tDSQ\r\nb\t3\t\r\n",
       " --number-column 2 --status-column 3", "Klasse MX1, uitslag 3: 2 rijders, ontbreekt 5 9 12",
       UitDQ},
      {"orbits", "uitslag.xml",
       "<?xml version=\"1.0\"?>\n<results>\n"
       "<result position=\"1\" no=\"7\" class=\"MX1\" firstname=\"Rijder\" lastname=\"7\"/>\n"
       "<result position=\"2\" no=\"3\" class=\"MX1\"/>\n"
       "<result position=\"1\" no=\"9\" class=\"Jeugd\"/>\n</results>\n",
       "", "Klasse MX1, uitslag 3: 2 rijders, ontbreekt 5 9 12"},
      {"rmonitor", "log.txt",
       "$C,1,\"MX1\"\r\n$COMP,\"R7\",\"7\",1,\"\",\"\",\"\",\"\"\r\n"
       "$COMP,\"R3\",\"3\",1,\"\",\"\",\"\",\"\"\r\n"
       "$G,1,\"R3\",1,\"00:01:00\"\r\n$G,2,\"R7\",1,\"00:01:01\"\r\n"
       "$G,1,\"R7\",2,\"00:02:00\"\r\n$G,2,\"R3\",2,\"00:02:01\"\r\n",
       "", "Klasse MX1, uitslag 3: 2 rijders, ontbreekt 5 9 12"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Schrijf(map / g.naam, g.bytes);
    const fs::path uit = map / (std::string(g.naam) + ".kzo");
    ASSERT_EQ(Tool("results " + P(bestand) + " --class 1 --from " + g.formaat + g.opties + " " +
                   P(g.naam) + " " + P(uit)),
              0)
        << Fout();
    EXPECT_EQ(Uit(), std::string(g.samenvatting) + "\n");
    const TCompetitie comp = LaadBestand(uit);
    const TKlasse& k = *comp.Tabs[0];
    EXPECT_EQ(Nr(k, "7")->Uitslag(3), g.zeven);
  }
  const TCompetitie comp = LaadBestand(map / "uitslag.csv.kzo");
  const TKlasse& k = *comp.Tabs[0];
  EXPECT_EQ(Nr(k, "5")->Uitslag(3), 2);
  EXPECT_EQ(Nr(k, "44")->Uitslag(3), 3);
  EXPECT_EQ(Nr(k, "44")->Rijder.Naam.Get(), "J\xC3\xB6rg");
  EXPECT_EQ(Nr(k, "12")->Uitslag(3), UitDnf);
  EXPECT_EQ(Nr(k, "3")->Uitslag(3), UitGeen);
}

// The club's rider list: added as new riders, routed by a class column; a duplicate start
// number refuses the whole file with the riders named and writes nothing.
TEST_F(KzoToolResultsTest, RidersFromASpreadsheet) {
  const std::string origineel = Lees(bestand);
  Schrijf(map / "dubbel.csv", "Naam;Nr\r\nJansen;52\r\nBakker;12\r\n");
  EXPECT_EQ(Tool("riders " + P(bestand) + " --class 1 " + P("dubbel.csv")), 4);
  EXPECT_NE(Fout().find("dubbel.csv: Er komen dubbele startnummers voor!\n"
                        "kzo-tool: MX1 12: Rijder 12 (in de klasse), Bakker\n"),
            std::string::npos)
      << Fout();
  EXPECT_EQ(Lees(bestand), origineel);
  EXPECT_FALSE(fs::exists(map / "club.BAK"));
  EXPECT_EQ(Tool("riders " + P(bestand) + " " + P("dubbel.csv")), 2);
  EXPECT_EQ(Tool("riders " + P(bestand) + " --class 3 " + P("dubbel.csv")), 2);

  Schrijf(map / "rijders.csv",
          "Voornaam;Achternaam;Startnummer;Klasse\r\nJan;Jansen;52;\r\nKees;Smit;12;Jeugd\r\n");
  ASSERT_EQ(Tool("riders " + P(bestand) + " --class 2 " + P("rijders.csv")), 4);  // 12 in Jeugd
  Schrijf(map / "rijders.csv",
          "Voornaam;Achternaam;Startnummer;Klasse\r\nJan;Jansen;52;\r\nKees;Smit;13;MX1\r\n");
  ASSERT_EQ(Tool("riders " + P(bestand) + " --class 2 " + P("rijders.csv")), 0) << Fout();
  EXPECT_EQ(Uit(), "2 rijders toegevoegd\n");
  const TCompetitie comp = LaadBestand(bestand);
  ASSERT_TRUE(Nr(*comp.Tabs[1], "52"));
  EXPECT_EQ(Nr(*comp.Tabs[1], "52")->Rijder.Naam.Get(), "Jan Jansen");
  EXPECT_EQ(Nr(*comp.Tabs[0], "13")->Rijder.Naam.Get(), "Kees Smit");
  EXPECT_EQ(comp.Tabs[0]->SG.RowCount(), 7);
}

}  // namespace
}  // namespace kzo
