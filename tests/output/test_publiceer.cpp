// The published site: every link resolves, every page escapes what the competition holds,
// the JSON reads back as the standing, the same competition gives the same bytes, and
// kzo-tool publish writes exactly those files.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "bouwer.h"
#include "core/file/bestand.h"
#include "core/model/mijndata.h"
#include "core/records/datum.h"
#include "core/records/instellingen.h"
#include "core/scoring/regels.h"
#include "output/publiceer/publiceer.h"

namespace kzo {
namespace {

namespace fs = std::filesystem;
using TSite = std::map<std::string, std::string>;

// Reads the whole file in binary mode, so the bytes compare exactly with what Publiceer returns. A
// file that cannot be opened gives an empty string.
std::string Lees(const fs::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Hands the string's bytes to BestandLaden as an unsigned byte span and keeps only its ok flag.
// Any load error detail is dropped; the caller only sees false.
bool Laad(const std::string& bytes, TCompetitie& comp) {
  return BestandLaden(comp,
                      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
      .ok;
}

// Keys the site by file name. A name that appears twice fails the test and names the file; the
// first content is kept.
TSite AlsKaart(const std::vector<TSiteBestand>& bestanden) {
  TSite s;
  for (const TSiteBestand& b : bestanden) EXPECT_TRUE(s.emplace(b.Naam, b.Inhoud).second) << b.Naam;
  return s;
}

// Loads the example into comp so a test can compare the pages against the loaded model, then
// publishes it with default choices. The ',' is the same character the tests below pass to VeldStr
// and GelijkUitlegRegels.
TSite Voorbeeld(TCompetitie& comp) {
  EXPECT_TRUE(Laad(Lees(KZO_VOORBEELD), comp)) << KZO_VOORBEELD;
  return AlsKaart(Publiceer(comp, TPubliceerKeuze{}, ','));
}

// "a/b/../c.html" as "a/c.html".
std::string Normaal(const std::string& pad) {
  std::vector<std::string> delen;
  std::size_t b = 0;
  // The loop runs while b <= size, so the segment after the last slash is still read. Mapping npos
  // to size makes that segment end at the string's end.
  while (b <= pad.size()) {
    const std::size_t e = std::min(pad.find('/', b), pad.size());
    const std::string d = pad.substr(b, e - b);
    // ".." drops the previous segment, so "a/b/../c.html" gives a, b, then pops b, then c.html.
    // With nothing to pop, as in "../x", it is ignored and the result is "x".
    if (d == "..") {
      if (!delen.empty()) delen.pop_back();
    } else if (!d.empty() && d != ".") {
      delen.push_back(d);
    }
    b = e + 1;
  }
  std::string uit;
  for (const std::string& d : delen) uit += (uit.empty() ? "" : "/") + d;
  return uit;
}

// The text a reader sees: tags left out, the four entities of the writer read back.
std::string Tekst(const std::string& html) {
  // First pass: everything from '<' up to and including '>' is left out. Text between tags is kept
  // byte for byte.
  std::string t;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    if (!inTag) t += c;
    if (c == '>') inTag = false;
  }
  // &amp; is undone last, so an escaped "&amp;lt;" reads back as "&lt;" and not as "<". Advancing
  // p past the replacement keeps replaced text from being scanned again.
  for (const auto& [e, c] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    for (std::size_t p = 0; (p = t.find(e, p)) != std::string::npos; p += c.size())
      t.replace(p, e.size(), c);
  return t;
}

TEST(Publiceer, EveryLinkOfTheExampleResolves) {
  TCompetitie comp;
  const TSite site = Voorbeeld(comp);
  // These three pages must exist before links are followed; the start page, a class page and a
  // race-day page.
  ASSERT_TRUE(site.count("index.html"));
  ASSERT_TRUE(site.count("mx1/index.html"));
  ASSERT_TRUE(site.count("mx1/dag-1.html"));
  // Captures the quoted value of every href or src attribute, whatever tag it sits on.
  const std::regex link(R"((?:href|src)="([^"]*)\")");
  const std::regex id(R"(id="([^"]*)\")");
  int links = 0;
  // The start page counts as reached, since no page has to link to it.
  std::set<std::string> bereikt = {"index.html"};
  for (const auto& [naam, inhoud] : site) {
    if (naam.size() < 5 || naam.substr(naam.size() - 5) != ".html") continue;
    EXPECT_EQ(inhoud.find("<script"), std::string::npos) << naam;
    // The page's folder with its trailing slash, e.g. "mx1/dag-1.html" gives "mx1/". A top-level
    // page gives "".
    const std::string map =
        naam.find('/') == std::string::npos ? "" : naam.substr(0, naam.rfind('/') + 1);
    for (std::sregex_iterator i(inhoud.begin(), inhoud.end(), link), eind; i != eind; ++i) {
      const std::string doel = (*i)[1];
      // Only targets starting with this prefix may be absolute; every other target must be a
      // relative path.
      if (doel.rfind("http://www.w3.org/", 0) == 0) continue;
      EXPECT_EQ(doel.find("://"), std::string::npos) << naam << ": " << doel;  // relative only
      const std::size_t hek = doel.find('#');
      // A target starting with '#' stays on the same page. Otherwise the part before '#' is
      // resolved against the page's folder: on "mx1/index.html" the link "../index.html" becomes
      // "index.html".
      const std::string bestand = hek == 0 ? naam : Normaal(map + doel.substr(0, hek));
      ASSERT_TRUE(site.count(bestand)) << naam << ": " << doel;
      bereikt.insert(bestand);
      if (hek != std::string::npos) {
        // The anchor must match an id attribute on the target page, not just any occurrence of the
        // word.
        const std::string anker = doel.substr(hek + 1);
        EXPECT_NE(site.at(bestand).find("id=\"" + anker + "\""), std::string::npos)
            << naam << ": " << doel;
      }
      ++links;
    }
  }
  // The lower bound catches a link pattern that silently matches nothing, which would make every
  // check above pass vacuously.
  EXPECT_GT(links, 1000);
  // And every file is reached from some page.
  for (const auto& [naam, inhoud] : site) EXPECT_TRUE(bereikt.count(naam)) << naam;
}

TEST(Publiceer, SameCompetitionSameBytes) {
  TCompetitie a, b;
  // Two separate loads of the same file must give identical names and bytes. Anything that varies
  // per run, such as a time, would break this.
  const TSite sa = Voorbeeld(a);
  const TSite sb = Voorbeeld(b);
  EXPECT_TRUE(sa == sb);
}

// A class page shows a footnote for each tie, and the same sentences as the explanations.
TEST(Publiceer, TieFootnotesOnTheClassPage) {
  TCompetitie comp;
  const TSite site = Voorbeeld(comp);
  const std::string& mx2 = site.at("mx2/index.html");
  // GelijkUitlegRegels prefixes each line with the class name and ": ". Only the "MX2: " lines are
  // checked, with the 5-character prefix cut off.
  const std::vector<std::string> regels =
      GelijkUitlegRegels(comp, TPubliceerKeuze{}.EindOptie, ',');
  int inMx2 = 0;
  for (const std::string& r : regels) {
    if (r.rfind("MX2: ", 0) != 0) continue;
    ++inMx2;
    // Compared with the visible text, so escaping inside the page does not affect the match.
    EXPECT_NE(Tekst(mx2).find(r.substr(5)), std::string::npos) << r;
  }
  // The example must hold at least one tie in MX2, or the loop above checks nothing.
  EXPECT_GE(inMx2, 1);
  EXPECT_NE(mx2.find("<li id=\"gelijk-1\">Gelijk op "), std::string::npos);
  // The footnote is linked from within the same page.
  EXPECT_NE(mx2.find("href=\"#gelijk-1\""), std::string::npos);
}

TEST(Publiceer, JsonReadsBackAsTheStanding) {
  TCompetitie comp;
  const TSite site = Voorbeeld(comp);
  // fromJson on bad input yields an empty object, so the field checks below would then fail one by
  // one.
  const QJsonObject c =
      QJsonDocument::fromJson(QByteArray::fromStdString(site.at("competitie.json"))).object();
  EXPECT_EQ(c["versie"].toInt(), PubliceerJsonVersie);
  EXPECT_EQ(c["club"].toString().toStdString(), comp.Club.Clubnaam.Get());
  const QJsonArray klassen = c["klassen"].toArray();
  ASSERT_EQ(klassen.size(), comp.AantalKlassen());
  for (int t = 0; t < klassen.size(); ++t) {
    const TKlasse& k = *comp.Tabs[static_cast<std::size_t>(t)];
    const QJsonObject kj = klassen[t].toObject();
    EXPECT_EQ(kj["naam"].toString().toStdString(), k.Naam());
    QJsonParseError fout{};
    // Each class entry names its own standings file. site.at throws if that file was not
    // published.
    const QJsonObject s =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(site.at(kj["stand"].toString().toStdString())), &fout)
            .object();
    ASSERT_EQ(fout.error, QJsonParseError::NoError) << k.Naam();
    const QJsonArray stand = s["stand"].toArray();
    // r walks the grid rows from 1. Rows without a rider are skipped, so the JSON entries must
    // follow the rider rows in grid order.
    int r = 1;
    for (const QJsonValue v : stand) {
      const QJsonObject o = v.toObject();
      while (!k.Rijder(r)) ++r;
      const TRijder& rd = *k.Rijder(r);
      EXPECT_EQ(o["naam"].toString().toStdString(), rd.VeldStr(VeldNaam, 0, comp.Club, ','));
      const std::string pos = k.SG.Rij(r).positie;
      // A "BM" position has no number: the JSON gives a null position and a true bm flag instead.
      if (pos == "BM")
        EXPECT_TRUE(o["positie"].isNull() && o["bm"].toBool());
      else
        EXPECT_EQ(o["positie"].toInt(), std::stoi(pos));
      // The totals as the standing's columns show them, net last.
      const QJsonArray tot = o["totalen"].toArray();
      // One total per computed column of the standing.
      ASSERT_EQ(tot.size(), k.BN);
      EXPECT_EQ(tot.last().toString().toStdString(), rd.VeldStr(VeldNetto, 0, comp.Club, ','));
      if (pos != "BM") {
        // The last entry of the position history must equal the final position; BM riders have
        // none to compare.
        EXPECT_EQ(o["verloop"].toArray().last().toInt(), std::stoi(pos)) << rd.Rijder.Naam.Get();
      }
      // The number of results the JSON marks as discarded must equal the number of result columns
      // 1..NR_Uit the rider has marked unused.
      int geschrapt = 0;
      for (const QJsonValue u : o["uitslagen"].toArray())
        geschrapt += u.toObject()["geschrapt"].toBool();
      int gemerkt = 0;
      for (int u = 1; u <= k.NR_Uit(); ++u) gemerkt += rd.Unused(u);
      EXPECT_EQ(geschrapt, gemerkt);
      ++r;
    }
    // One entry for each grid row below the header row.
    EXPECT_EQ(stand.size(), k.SG.RowCount() - 1);
  }
}

// A rider, a class, a club, remarks and a DQ reason that try to become markup.
class EscapeTest : public ::testing::Test {
 protected:
  // Builds a one-class competition where the club name, header text, class name, race remark,
  // rider name and a MynData text all hold kBoos.
  EscapeTest() {
    comp.StandaardInstellingen(0);
    // Clearing the tabs first leaves the test class as the only one.
    comp.Tabs.clear();
    comp.Club.Clubnaam.Set(kBoos);
    comp.Instellingen.Koptekst.Set(kBoos);
    TKlasse& k = test::VoegKlasse(comp, kBoos, 4);
    auto reeks = test::Reeks(1, 2);
    reeks.Datum.Set("20240407");
    reeks.Opmerking.Set(kBoos);
    // The info set on result column 1 covers results 1 and 2.
    k.SG.Kolom(k.UitslKolom(1))->SetInfo(reeks);
    // This rider has a DQ as result 2 and the start number "<b>".
    TRijder& boos = test::VoegRijder(comp, k, kBoos, {50, UitDQ, 45, 41}, "<b>");
    // Stores a record under the rider's key and slot 2, its pieces separated by \x04, ending in
    // kBoos. The day page is later expected to show kBoos in full.
    comp.MynData.SetData(boos.Sleutel(), 2, std::string("1\x04") + "1\x04" + kBoos);
    test::VoegRijder(comp, k, "Ander", {47, 50, 45, 43}, "2");
    // Called after both riders are added, so the class counts their results.
    k.SetAantalUitslagen();
  }
  // Holds tag markup, an ampersand, double quotes and non-ASCII bytes. Every page must show all of
  // it as text, never as markup.
  static constexpr const char* kBoos = "<script>alert(1)</script> & \"\xC3\x96\"";
  TCompetitie comp;
};

// Two riders of a damaged file with one identity get a page each.
TEST_F(EscapeTest, OneIdentityTwiceTwoPages) {
  // Copies rider 1's identity number onto rider 2, so both page names would be "rider-<id>"
  // without the "-2" suffix expected below.
  comp.Tabs[0]->Rijder(2)->Rijder.IDnum = comp.Tabs[0]->Rijder(1)->Rijder.IDnum;
  const TSite site = AlsKaart(Publiceer(comp, TPubliceerKeuze{}, ','));
  const std::string id = std::to_string(comp.Tabs[0]->Rijder(1)->Rijder.IDnum);
  // The class folder is the name kBoos turned into a path segment.
  EXPECT_TRUE(site.count("script-alert-1-script/rijder-" + id + ".html"));
  EXPECT_TRUE(site.count("script-alert-1-script/rijder-" + id + "-2.html"));
}

TEST_F(EscapeTest, EveryPageReadsBackTheTextsAsTyped) {
  const TSite site = AlsKaart(Publiceer(comp, TPubliceerKeuze{}, ','));
  // The name and the class name are cut to the 30 characters a record holds.
  const std::string naam = comp.Tabs[0]->Rijder(1)->Rijder.Naam.Get();
  // Only the first 25 characters are checked, since the stored name is cut to the record's length.
  ASSERT_EQ(naam.substr(0, 25), "<script>alert(1)</script>");
  int paginas = 0;
  for (const auto& [bestand, inhoud] : site) {
    if (bestand.size() < 5 || bestand.substr(bestand.size() - 5) != ".html") continue;
    ++paginas;
    EXPECT_EQ(inhoud.find("<script"), std::string::npos) << bestand;
    // The quoted non-ASCII pair must never appear raw: its quotes have to be escaped.
    EXPECT_EQ(inhoud.find("\"\xC3\x96\""), std::string::npos) << bestand;
    // Once tags and entities are undone, the cut name must read back exactly as stored.
    EXPECT_NE(Tekst(inhoud).find(naam), std::string::npos) << bestand;
  }
  EXPECT_EQ(paginas, 1 + 1 + 3 + 2);  // index, class, race days 1-2, 3 and 4, two riders
  // The remark and the DQ reason in full where they are shown.
  const std::string dag = Tekst(site.at("script-alert-1-script/dag-1.html"));
  // Here kBoos is expected whole, not cut like the rider name.
  EXPECT_NE(dag.find(std::string(kBoos)), std::string::npos);
  EXPECT_NE(Tekst(site.at("index.html")).find(kBoos), std::string::npos);  // the header text
  // The JSON holds the same texts, read back by a JSON reader.
  const QJsonObject c =
      QJsonDocument::fromJson(QByteArray::fromStdString(site.at("competitie.json"))).object();
  EXPECT_EQ(c["club"].toString().toStdString(), comp.Club.Clubnaam.Get());
  // The club is compared with the stored value, which may be cut; the header text must equal kBoos
  // as typed.
  EXPECT_EQ(c["koptekst"].toString().toStdString(), kBoos);
}

// The championship rules on the site: the rules line under the net method, "NK" for a rider
// below the minimum, the penalty with its remark; in the JSON only where there is one.
TEST(Publiceer, ChampionshipRulesOnThePagesAndInTheJson) {
  TCompetitie comp;
  comp.StandaardInstellingen(0);
  comp.Tabs.clear();
  TKlasse& k = test::VoegKlasse(comp, "MX1", 4);
  const TRijder& a = test::VoegRijder(comp, k, "Anna", {50, 47, 45, 41}, "1");
  test::VoegRijder(comp, k, "Bert", {47, 50, UitDnf, 43}, "2");
  // Cas has one result only, below the minimum that the rules set further on.
  const TRijder& c = test::VoegRijder(comp, k, "Cas", {45}, "3");
  k.SetAantalUitslagen();
  // Without stored rules or penalties, no page and no JSON may mention any of these texts.
  const TSite zonder = AlsKaart(Publiceer(comp, TPubliceerKeuze{}, ','));
  for (const auto& [naam, inhoud] : zonder)
    for (const char* t : {"regels", "\"nk\"", "strafbonus", "Klassering", "Straf/bonus"})
      EXPECT_EQ(inhoud.find(t), std::string::npos) << naam << ": " << t;

  // With these values the rules line reads "minimaal 2 uitslagen; dnf 5 punten", so Cas with one
  // result is not classified.
  BewaarRegels(comp.MynData, {2, 0, 5, {}, {}});
  BewaarStrafBonus(comp.MynData, a.Rijder.IDnum, TStrafBonus{-10, "te vroeg <gestart>"});
  const TSite site = AlsKaart(Publiceer(comp, TPubliceerKeuze{}, ','));
  const std::string regels = "Klassering: minimaal 2 uitslagen; dnf 5 punten";
  const std::string& pagina = site.at("mx1/index.html");
  EXPECT_NE(pagina.find("<p class=\"methode\">" + regels + "</p>"), std::string::npos);
  EXPECT_NE(pagina.find("<th class=\"totaal\">Straf/bonus</th>"), std::string::npos);
  // The penalty's remark goes into the title attribute escaped, while the cell shows the number.
  EXPECT_NE(pagina.find("<td class=\"totaal\" title=\"te vroeg &lt;gestart&gt;\">-10</td>"),
            std::string::npos);
  EXPECT_NE(pagina.find("<li>NK niet geklasseerd</li>"), std::string::npos);
  const std::string id = std::to_string(c.Rijder.IDnum);
  const std::string& cas = site.at("mx1/rijder-" + id + ".html");
  EXPECT_NE(cas.find("<dd>NK (niet geklasseerd)</dd>"), std::string::npos);
  // Cas has no penalty, so his page has no penalty row.
  EXPECT_EQ(cas.find("Straf/bonus"), std::string::npos) << "none for a rider without one";
  // Tekst drops the tags between the label and the remark, so they read back joined with no space.
  EXPECT_NE(Tekst(site.at("mx1/rijder-" + std::to_string(a.Rijder.IDnum) + ".html"))
                .find("Reden straf/bonuste vroeg <gestart>"),
            std::string::npos);

  QJsonParseError fout{};
  const QJsonObject s =
      QJsonDocument::fromJson(QByteArray::fromStdString(site.at("mx1/standings.json")), &fout)
          .object();
  ASSERT_EQ(fout.error, QJsonParseError::NoError);
  EXPECT_EQ(s["regels"].toString().toStdString(), regels);
  std::map<std::string, QJsonObject> stand;
  for (const QJsonValue v : s["stand"].toArray())
    stand[v.toObject()["naam"].toString().toStdString()] = v.toObject();
  ASSERT_EQ(stand.size(), 3u);
  EXPECT_EQ(stand["Anna"]["strafbonus"].toInt(), -10);
  EXPECT_EQ(stand["Anna"]["strafbonus_opmerking"].toString().toStdString(), "te vroeg <gestart>");
  // A rider with neither a penalty nor an NK gets no such keys at all, not keys holding false or
  // zero.
  EXPECT_FALSE(stand["Bert"].contains("strafbonus") || stand["Bert"].contains("nk"));
  EXPECT_TRUE(stand["Cas"]["nk"].toBool());
  // An unclassified rider has no position number and is listed last.
  EXPECT_TRUE(stand["Cas"]["positie"].isNull());
  EXPECT_EQ(s["stand"].toArray().last().toObject()["naam"].toString(), "Cas");
}

#ifdef _WIN32
int Tool(std::string args, const fs::path& map) {
  // Single quotes in the arguments become double quotes, the quoting cmd.exe understands.
  std::replace(args.begin(), args.end(), '\'', '"');
  // The whole line is wrapped in an extra pair of quotes, because cmd.exe strips the outer quotes
  // of a line that starts with one. Stdout and stderr go to the files "uit" and "fout".
  const std::string cmd = "\"\"" KZO_TOOL "\" " + args + " >\"" + (map / "uit").string() +
                          "\" 2>\"" + (map / "fout").string() + "\"\"";
  // On Windows std::system returns the tool's exit code directly.
  return std::system(cmd.c_str());
}
#else
int Tool(const std::string& args, const fs::path& map) {
  // LC_ALL=C runs the tool in the C locale, so its output does not follow the test machine's
  // language settings.
  const std::string cmd = "LC_ALL=C \"" KZO_TOOL "\" " + args + " >\"" + (map / "uit").string() +
                          "\" 2>\"" + (map / "fout").string() + "\"";
  const int s = std::system(cmd.c_str());
  // Gives the exit status, or -1 when the tool did not exit normally, for example when killed by a
  // signal.
  return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}
#endif

TEST(PubliceerTool, WritesTheSameFilesAndLeavesUnchangedOnesAlone) {
  const fs::path map = fs::temp_directory_path() / "kzo_publiceer_tool";
  // Removes what an earlier, aborted run may have left.
  fs::remove_all(map);
  fs::create_directories(map);
  const fs::path site = map / "site";
  const std::string args = "publish \"" KZO_VOORBEELD "\" \"" + site.string() + "\"";
  // On failure the tool's error output is printed.
  ASSERT_EQ(Tool(args, map), 0) << Lees(map / "fout");
  TCompetitie comp;
  const TSite verwacht = Voorbeeld(comp);
  std::size_t n = 0;
  // Every written file must be a file of the in-memory site with the same bytes. Together with the
  // count check after the loop, no file may be missing or extra.
  for (const auto& e : fs::recursive_directory_iterator(site)) {
    if (!e.is_regular_file()) continue;
    ++n;
    const std::string naam = fs::relative(e.path(), site).generic_string();
    ASSERT_TRUE(verwacht.count(naam)) << naam;
    EXPECT_EQ(Lees(e.path()), verwacht.at(naam)) << naam;
  }
  EXPECT_EQ(n, verwacht.size());

  // Again: no file is written anew.
  const auto tijd = fs::last_write_time(site / "mx1" / "index.html");
  // Sets the page's write time one hour back, so a rewrite in the second run would show as a
  // changed time.
  fs::last_write_time(site / "mx1" / "index.html", tijd - std::chrono::hours(1));
  ASSERT_EQ(Tool(args, map), 0);
  EXPECT_EQ(fs::last_write_time(site / "mx1" / "index.html"), tijd - std::chrono::hours(1));

  // Exit code 2 for a missing target folder, an unknown standing or a class number that does not
  // exist.
  EXPECT_EQ(Tool("publish \"" KZO_VOORBEELD "\"", map), 2);
  EXPECT_EQ(Tool(args + " --standing none", map), 2);
  EXPECT_EQ(Tool(args + " --classes 9", map), 2);
  // Exit code 1 when the competition file does not exist.
  EXPECT_EQ(Tool("publish \"" + (map / "geen.kzo").string() + "\" \"" + site.string() + "\"", map),
            1);
  std::ofstream(map / "bestand") << "x";
  // Exit code 3 when the target is an existing regular file instead of a folder.
  EXPECT_EQ(Tool("publish \"" KZO_VOORBEELD "\" \"" + (map / "bestand").string() + "\"", map), 3);
  fs::remove_all(map);
}

}  // namespace
}  // namespace kzo
