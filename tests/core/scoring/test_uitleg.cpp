// Tie explanations read from the sort keys: each tie-break kind, the specials against a
// finish, equal keys left undecided; and the positions after each race day.

#include <gtest/gtest.h>

#include <vector>

#include "core/scoring/eindstand.h"
#include "core/scoring/sorteren.h"
#include "core/scoring/uitleg.h"
#include "core/scoring/verloop.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

struct GelijkGeval {
  const char* naam;
  std::vector<std::pair<int, int>> stappen;
  int mode, un, max;
  std::vector<int> a, b;  // riders A and B, in that row order before the sort
  const char* zin;
  bool dqSchrapbaar = false;
};

// The points table is 50, 47, 45, 43, 41; "Aantal 1e, 2e en 3e" counts values above 43.
const GelijkGeval kGevallen[] = {
    {"Beste",
     {{1, 0}},
     7,
     3,
     3,
     {50, 43, 40},
     {47, 45, 41},
     "Gelijk op 133 punten; A vóór B door 'Beste uitslagen': 50 punten tegen 47 punten als 1e "
     "beste uitslag"},
    {"FinishTegenDns",
     {{1, 0}},
     7,
     3,
     3,
     {50, 45, dns},
     {50, 45, 0},
     "Gelijk op 95 punten; B vóór A door 'Beste uitslagen': 0 punten tegen dns als 3e beste "
     "uitslag"},
    {"DnfTegenDns",
     {{1, 0}},
     7,
     2,
     2,
     {50, dns},
     {50, dnf},
     "Gelijk op 50 punten; B vóór A door 'Beste uitslagen': dnf tegen dns als 2e beste uitslag"},
    // A DQ that may not be discarded takes the first counting slot with 0 points.
    {"DQNietSchrapbaar",
     {{1, 0}},
     7,
     2,
     2,
     {50, DQ},
     {50, dns},
     "Gelijk op 50 punten; B vóór A door 'Beste uitslagen': 50 punten tegen x of DQ als 1e "
     "beste uitslag"},
    {"DQSchrapbaar",
     {{1, 0}},
     7,
     2,
     2,
     {50, dns},
     {50, DQ},
     "Gelijk op 50 punten; B vóór A door 'Beste uitslagen': DQ tegen dns als 2e beste uitslag",
     true},
    {"Plaatsen",
     {{2, 3}},
     7,
     3,
     3,
     {50, 41, 4},
     {50, 45, dns},
     "Gelijk op 95 punten; B vóór A door 'Aantal 1e, 2e en 3e plaatsen': 45 punten tegen geen "
     "plaats die telt als 2e beste uitslag"},
    {"Geschrapt",
     {{3, 0}},
     7,
     2,
     3,
     {50, 45, 40},
     {45, 50, 41},
     "Gelijk op 95 punten; B vóór A door 'Geschrapte uitslagen': 41 punten tegen 40 punten als "
     "1e geschrapte uitslag"},
    {"Laatste",
     {{4, 0}},
     7,
     2,
     2,
     {50, 45},
     {45, 50},
     "Gelijk op 95 punten; B vóór A door 'Laatste uitslag': 50 punten tegen 45 punten in "
     "uitslag 2"},
    {"LaatsteDnfTegenFinish",
     {{4, 0}},
     7,
     3,
     3,
     {45, 50, dnf},
     {25, 70, 0},
     "Gelijk op 95 punten; B vóór A door 'Laatste uitslag': 0 punten tegen dnf in uitslag 3"},
    {"LaatstBehaald",
     {{5, 0}},
     7,
     3,
     3,
     {50, 45, dns},
     {45, 50, dns},
     "Gelijk op 95 punten; B vóór A door 'Laatst behaalde uitslag': 50 punten tegen 45 punten"},
    {"Bruto",
     {{6, 0}},
     7,
     2,
     3,
     {50, 45, 40},
     {45, 50, 41},
     "Gelijk op 95 punten; B vóór A door 'Bruto punten': 136 tegen 135 punten"},
    {"Gemiddelde",
     {{7, 0}},
     7,
     2,
     3,
     {50, 45, 40},
     {45, 50, 41},
     "Gelijk op 95 punten; B vóór A door 'Gemiddelde': 45,3 tegen 45,0"},
    {"Meeste",
     {{8, 0}},
     7,
     3,
     3,
     {50, 45, dns},
     {50, 45, 0},
     "Gelijk op 95 punten; B vóór A door 'Meeste uitslagen': 3 tegen 2 uitslagen"},
    {"Minste",
     {{9, 0}},
     7,
     3,
     3,
     {50, 45, 0},
     {50, 45, dns},
     "Gelijk op 95 punten; B vóór A door 'Minste uitslagen': 2 tegen 3 uitslagen"},
    // In a gross standing "Bruto punten" adds nothing: the next step decides.
    {"BrutoStandSlaatBrutoOver",
     {{6, 0}, {1, 0}},
     8,
     3,
     3,
     {45, 45, 45},
     {50, 45, 40},
     "Gelijk op 135 punten; B vóór A door 'Beste uitslagen': 50 punten tegen 45 punten als 1e "
     "beste uitslag"},
    {"LaterStapBeslist",
     {{5, 0}, {1, 0}},
     7,
     3,
     3,
     {45, 50, 40},
     {40, 55, 40},
     "Gelijk op 135 punten; B vóór A door 'Beste uitslagen': 55 punten tegen 50 punten als 1e "
     "beste uitslag"},
    {"Dagklassement",
     {{1, 0}},
     10,
     2,
     2,
     {50, 45},
     {45, 50},
     "Gelijk op 95 punten; B vóór A door 'Laatste uitslag': 50 punten tegen 45 punten in "
     "uitslag 2"},
    // Different results, equal keys: dns and dnf in the last result both read "//".
    {"OnbeslistOndanksVerschil",
     {{4, 0}},
     7,
     3,
     3,
     {45, 50, dns},
     {50, 45, dnf},
     "Gelijk op 95 punten; A en B zijn in elke stap gelijk: niet beslist"},
    {"Onbeslist",
     {{1, 0}, {5, 0}},
     7,
     2,
     2,
     {50, 45},
     {50, 45},
     "Gelijk op 95 punten; A en B zijn in elke stap gelijk: niet beslist"},
};

class GelijkTest : public ::testing::TestWithParam<GelijkGeval> {};

TEST_P(GelijkTest, ExplainsTheAdjacentPair) {
  const GelijkGeval& g = GetParam();
  Wedstrijd w;
  if (g.dqSchrapbaar) w.comp.Club.RekOptie |= RekDQSchrapbaar;
  w.Stappen({}, 0);
  std::memset(w.comp.Club.MethRek, 0, sizeof w.comp.Club.MethRek);
  for (std::size_t i = 0; i < g.stappen.size(); ++i) {
    w.comp.Club.MethRek[i][0] = static_cast<std::uint8_t>(g.stappen[i].first);
    w.comp.Club.MethRek[i][1] = static_cast<std::uint8_t>(g.stappen[i].second);
  }
  TKlasse& k = w.Klasse("MX1", g.max);
  TRijder& a = w.Rijder(k, "A", {});
  TRijder& b = w.Rijder(k, "B", {});
  for (std::size_t u = 0; u < g.a.size(); ++u) {
    a.Uitslag(static_cast<int>(u) + 1) = static_cast<std::int16_t>(g.a[u]);
    b.Uitslag(static_cast<int>(u) + 1) = static_cast<std::int16_t>(g.b[u]);
  }
  Sorteren(k, w.Ctx(), g.mode, g.un, g.max, 1);
  const std::vector<TGelijkUitleg> u = LegGelijkenUit(k, w.Ctx(), g.mode, g.un, g.max);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].Zin, g.zin);
  EXPECT_EQ(u[0].Rij, 1);
  // The explanation names the riders in the order the sort left them.
  EXPECT_EQ(u[0].Voor, k.Rijder(1)->Rijder.Naam.Get());
  EXPECT_EQ(u[0].Opgelost, std::string(g.zin).find("niet beslist") == std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Soorten, GelijkTest, ::testing::ValuesIn(kGevallen),
                         [](const auto& p) { return std::string(p.param.naam); });

TEST(Gelijk, OnlyEqualTotalsAbove0AndEveryPairOfAGroup) {
  Wedstrijd w;
  w.Stappen({{1, 0}, {5, 0}}, 2);
  TKlasse& k = w.Klasse("MX1", 2);
  w.Rijder(k, "A", {50, 45});
  w.Rijder(k, "B", {47, 45});  // 92: no tie with A
  w.Rijder(k, "C", {45, 47});
  w.Rijder(k, "D", {50, 42});  // three at 92
  w.Rijder(k, "E", {0, 0});
  w.Rijder(k, "F", {0, dns});  // equal at 0 points: nothing to explain
  Sorteren(k, w.Ctx(), 7, 2, 2, 1);
  const auto u = LegGelijkenUit(k, w.Ctx(), 7, 2, 2);
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(Volgorde(k), "A D C B E F");
  EXPECT_EQ(u[0].Rij, 2);
  EXPECT_EQ(u[0].Soort, TBandSoort::BesteUitslagen);
  EXPECT_EQ(u[0].Plaats, 1);
  EXPECT_EQ(u[1].Rij, 3);
  EXPECT_EQ(u[1].Stap, 1);
  EXPECT_EQ(u[1].Zin,
            "Gelijk op 92 punten; C vóór B door 'Laatst behaalde uitslag': 47 punten tegen 45 "
            "punten");
}

// The standing as the dialog computes it: discards, marks and BM riders stay as they were,
// and the count the columns carry is used.
TEST(Gelijk, FromTheStandingTheClassShows) {
  Wedstrijd w;
  w.comp.Club.RekOptie = RekSchrappen;
  w.comp.Club.Schrap = 1;
  w.comp.Club.DisplayInfo |= ToonGeschrapt;
  w.Stappen({{3, 0}}, 1);
  TKlasse& k = w.Klasse("MX1", 3);
  w.Rijder(k, "A", {50, 45, 40});
  w.Rijder(k, "B", {45, 50, 41});
  w.Rijder(k, "G", {50, 50, 50}, true);
  BerekenEindstand(k, 0, w.Ctx(), TEindKeuze{}, NettoAantal(&k, w.comp.Club));
  const TRijder before = *k.Rijder(2);
  const auto u = LegStandUit(k, w.Ctx());
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].Rij, 2);
  EXPECT_EQ(u[0].WaardeVoor, "41 punten");
  EXPECT_EQ(
      std::memcmp(before.Rijder.uitslag, k.Rijder(2)->Rijder.uitslag, sizeof before.Rijder.uitslag),
      0);
  EXPECT_TRUE(LegStandUit(w.Klasse("Leeg", 2), w.Ctx()).empty());  // no standing
}

TEST(BandNaam, PlacesWithTheirParameter) {
  EXPECT_EQ(BandNaam(TBandSoort::AantalPlaatsen, 1), "Aantal 1e plaatsen");
  EXPECT_EQ(BandNaam(TBandSoort::AantalPlaatsen, 2), "Aantal 1e en 2e plaatsen");
  EXPECT_EQ(BandNaam(TBandSoort::AantalPlaatsen, 3), "Aantal 1e, 2e en 3e plaatsen");
  EXPECT_EQ(BandNaam(TBandSoort::AantalPlaatsen, 10), "Aantal 1e t/m 10e plaatsen");
  EXPECT_EQ(BandNaam(TBandSoort::LaatstBehaald, 0), "Laatst behaalde uitslag");
}

// Race days 1-2 (series), 3 (single), 4-5 (series that does not count), 6 (not ridden).
class VerloopTest : public ::testing::Test {
 protected:
  VerloopTest() {
    w.comp.Club.RekOptie = RekSchrappen;
    w.comp.Club.Schrap = 0;
    k.SG.Kolom(k.UitslKolom(1))->SetInfo(Reeks(1, 2));
    k.SG.Kolom(k.UitslKolom(4))->SetInfo(Reeks(4, 5, true));
  }
  std::vector<int> Pos(const TVerloop& v, const char* naam) {
    for (int r = 1; r < k.SG.RowCount(); ++r)
      if (k.Rijder(r)->Rijder.Naam.Get() == naam) return v.Van(k.Rijder(r));
    return {};
  }
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 6);
};

TEST_F(VerloopTest, PositionsAfterEachRaceDay) {
  w.Rijder(k, "A", {50, 50, 41, 50, 50});
  w.Rijder(k, "B", {47, 47, 50, dns, dns});
  w.Rijder(k, "C", {geen, geen, 45, 50, 47});
  w.Rijder(k, "G", {50, 50, 50, 50, 50}, true);  // out of competition: no place
  const TVerloop v = BerekenVerloop(k, 0, w.Ctx(), TEindKeuze{}, NettoAantal(&k, w.comp.Club));
  ASSERT_EQ(v.Dagen.size(), 4u);
  EXPECT_EQ(v.Dagen[0].Tot, 2);
  EXPECT_NE(v.Dagen[0].Info, nullptr);
  EXPECT_EQ(v.Dagen[1].Van, 3);
  EXPECT_EQ(v.Dagen[1].Info, nullptr);
  EXPECT_EQ(v.Dagen[2].Tot, 5);
  EXPECT_TRUE(v.Dagen[2].Gereden);
  EXPECT_FALSE(v.Dagen[3].Gereden);
  EXPECT_EQ(Pos(v, "A"), (std::vector<int>{1, 2, 2, 2}));
  EXPECT_EQ(Pos(v, "B"), (std::vector<int>{2, 1, 1, 1}));
  EXPECT_EQ(Pos(v, "C"), (std::vector<int>{0, 3, 3, 3}));  // no result on day 1
  EXPECT_EQ(Pos(v, "G"), (std::vector<int>{0, 0, 0, 0}));
  // Left in the final standing, as the standings dialog leaves it.
  EXPECT_EQ(Volgorde(k), "G B A C");
  EXPECT_EQ(Posities(k), "BM 1 2 3");
  EXPECT_EQ(k.BN, 2);
}

// Each day counts with the net count the club's rule gives for the results so far.
TEST_F(VerloopTest, DiscardsFollowTheResultsSoFar) {
  w.comp.Club.Schrap = 1;
  w.Rijder(k, "A", {50, 10, 10, 0, 0, 0});
  w.Rijder(k, "B", {30, 30, 30, 0, 0, 0});
  const TVerloop v = BerekenVerloop(k, 0, w.Ctx(), TEindKeuze{}, NettoAantal(&k, w.comp.Club));
  // Day 1 over 2 results, 1 discarded: A 50, B 30. Day 2 over 3: A 60, B 60, and the
  // club's steps (best results first) put A ahead. Day 4 adds a counting result: 70 to 90.
  EXPECT_EQ(Pos(v, "A"), (std::vector<int>{1, 1, 1, 2}));
  EXPECT_EQ(Pos(v, "B"), (std::vector<int>{2, 2, 2, 1}));
}

// Riders equal in every step keep the order the class had, as in the standing the dialog
// computes, however the race days ordered them before.
TEST(Verloop, FullTiesKeepTheClassOrder) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 3);
  TRijder& b = w.Rijder(k, "B", {50, 45, 40});
  TRijder& a = w.Rijder(k, "A", {45, 50, 40});  // ahead after result 2, a full tie at the end
  const TVerloop v = BerekenVerloop(k, 0, w.Ctx(), TEindKeuze{}, 3);
  EXPECT_EQ(v.Van(&a), (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(v.Van(&b), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(Volgorde(k), "B A");
}

}  // namespace
}  // namespace kzo
