// Points, working values, net and gross totals, keys, averages, day totals and
// the BM close-up of the finishing order.

#include <gtest/gtest.h>

#include "core/records/punten.h"
#include "core/scoring/netto.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// ---- places and points ----

TEST(Punten, WorkingValues) {
  // The true argument makes results places, so Werkwaarde turns place 1 into its 50 points, while
  // place 0 gives 0.
  Wedstrijd w(true);
  TClubInfo& club = w.comp.Club;
  EXPECT_EQ(Werkwaarde(1, club), 50);
  EXPECT_EQ(Werkwaarde(0, club), 0);
  // x and DQ both work as 507. The net tests below show that such a value takes a counting slot
  // but adds nothing to the total.
  EXPECT_EQ(Werkwaarde(x, club), 507);
  EXPECT_EQ(Werkwaarde(DQ, club), 507);
  // dnf, dns and geen pass through Werkwaarde unchanged.
  EXPECT_EQ(Werkwaarde(dnf, club), dnf);
  EXPECT_EQ(Werkwaarde(dns, club), dns);
  EXPECT_EQ(Werkwaarde(geen, club), geen);
  // With bit 0x40 set, a DQ keeps its own value instead of 507, so it sorts among the weak results
  // and can be discarded.
  club.RekOptie |= 0x40;  // a DQ may be discarded
  EXPECT_EQ(Werkwaarde(DQ, club), DQ);
  club.AlgOptie = 0;  // points: stored as they are
  EXPECT_EQ(Werkwaarde(1, club), 1);
}

// Step 2 as the behaviour gives it, for comparison.
void ShellAflopend(int* v, int n) {
  // A reference descending Shell sort over the 1-based slots v[1..n], halving the gap each pass.
  // For n of 0 or 1 no pass runs. Each element is swapped back while the element one gap later is
  // larger.
  for (int gap = n / 2; gap > 0; gap /= 2)
    for (int i = gap + 1; i <= n; ++i)
      for (int k = i - gap; k > 0 && v[k + gap] > v[k]; k -= gap) std::swap(v[k], v[k + gap]);
}

// Runs SorteerAflopend and the reference on 3000 random arrays and demands equal values slot by
// slot. Any ordering of the sentinel values that differs from plain descending int order would
// fail here.
TEST(Punten, WorkingValuesSortExactlyAsTheShellSortLeavesThem) {
  std::uint32_t zaad = 7;
  // A linear congruential generator with a fixed seed of 7, so every run draws the same arrays. It
  // takes the bits from 16 upward modulo n, so willekeur(100) gives 0..99.
  auto willekeur = [&zaad](int n) {
    zaad = zaad * 1103515245u + 12345u;
    return static_cast<int>((zaad >> 16) % static_cast<std::uint32_t>(n));
  };
  // Odd trials draw from all 11 specials. Even trials draw only from the first 7, leaving out 600,
  // -9 and the two 16-bit extremes.
  const int bijzonder[] = {507, -1, -3, -4, -5, 0, 500, 600, -9, 32767, -32768};
  for (int proef = 0; proef < 3000; ++proef) {
    const int n = willekeur(100);
    // Slot 0 stays unused, and n is at most 99, so the highest index used is 99 and stays inside
    // the 100 slots.
    int a[100], b[100];
    for (int i = 1; i <= n; ++i) {
      const int w = willekeur(10);
      // For w of 0..5 (six chances in ten) the slot gets an ordinary value of 0..50; otherwise it
      // gets a special value.
      a[i] = w < 6 ? willekeur(51) : bijzonder[willekeur(proef % 2 ? 11 : 7)];
      b[i] = a[i];
    }
    SorteerAflopend(a, n);
    ShellAflopend(b, n);
    for (int i = 1; i <= n; ++i) ASSERT_EQ(a[i], b[i]) << "proef " << proef << " i " << i;
  }
}

// ---- net and gross totals ----

class NettoTest : public ::testing::Test {
 protected:
  Wedstrijd w;
  // k refers into w, so w must be declared first to be constructed before the class is added.
  TKlasse& k = w.Klasse("MX1", 5);
};

TEST_F(NettoTest, DiscardsTheWeakestResultsAndMarksThem) {
  TRijder& r = w.Rijder(k, "A", {50, 47, dnf, 45});
  // Net count 2 of 4 results. Bruto is 50 + 47 + 45 = 142, since the dnf adds nothing. Netto is
  // the best two, 50 + 47 = 97.
  NettoPunten(r, w.Ctx(), 2, 4, NetNetto);
  EXPECT_EQ(r.Bruto, 142);
  EXPECT_EQ(r.Netto, 97);
  // The key is the digit 1, then the net total in five digits, then the working values best first
  // with the dnf as "..", then the last result, 45.
  EXPECT_EQ(r.SortStr,
            "1"
            "00097"
            "050047045.."
            "045");
  EXPECT_FALSE(r.Unused(3));  // no marks without "Toon geschrapte uitslagen met:"

  // DisplayInfo bit 0x10 turns on the marks. A discarded result gains 1000 on its stored value,
  // and ResetUitslagen takes the 1000 off again.
  w.comp.Club.DisplayInfo |= 0x10;
  NettoPunten(r, w.Ctx(), 2, 4, NetNetto);
  EXPECT_FALSE(r.Unused(1));
  EXPECT_FALSE(r.Unused(2));
  EXPECT_EQ(r.Uitslag(3), dnf + 1000);
  EXPECT_EQ(r.Uitslag(4), 45 + 1000);
  r.ResetUitslagen();
  EXPECT_EQ(r.Uitslag(3), dnf);
  EXPECT_EQ(r.Uitslag(4), 45);
}

TEST_F(NettoTest, PlacesAreMarkedAsPlaces) {
  Wedstrijd p(true);
  TKlasse& kp = p.Klasse("MX1", 4);
  p.comp.Club.DisplayInfo |= 0x10;
  TRijder& r = p.Rijder(kp, "A", {1, 2, dnf, 3});
  // The places 1, 2, dnf, 3 work as 50, 47, dnf, 45, so the totals equal those of the points test.
  NettoPunten(r, p.Ctx(), 2, 4, NetNetto);
  EXPECT_EQ(r.Bruto, 142);
  EXPECT_EQ(r.Netto, 97);
  // The mark is added to the stored place, so the discarded place 3 becomes 1003, not 45 + 1000.
  EXPECT_EQ(r.Uitslag(4), 1003);
  EXPECT_EQ(r.Uitslag(3), 996);
  EXPECT_EQ(r.Uitslag(1), 1);
}

// A discarded 507 (more x's than the net count) has no place: the literal marking call
// with PuntenNaarPlaats(507) = -1 would mark an empty result as discarded.
TEST_F(NettoTest, ADiscardedSentinelMarksNoEmptyResult) {
  Wedstrijd p(true);
  TKlasse& kp = p.Klasse("MX1", 4);
  p.comp.Club.DisplayInfo |= 0x10;
  TRijder& r = p.Rijder(kp, "A", {x, x, 1, geen});
  // Sorted working values are 507, 507, 50, and the single counting slot goes to an x. That leaves
  // no net total, while the place 1 is the one marked as discarded.
  NettoPunten(r, p.Ctx(), 1, 4, NetNetto);
  EXPECT_EQ(r.Netto, -1);
  EXPECT_EQ(r.Bruto, 50);
  EXPECT_EQ(r.Uitslag(3), 1001);
  EXPECT_EQ(r.Uitslag(4), geen);
  EXPECT_EQ(r.Uitslag(1), x);
}

TEST_F(NettoTest, ADisqualificationCountsUnlessItMayBeDiscarded) {
  w.comp.Club.DisplayInfo |= 0x10;
  TRijder& r = w.Rijder(k, "A", {50, DQ, 47});
  // The DQ works as 507 and takes the best slot. The second slot takes 50, giving Netto 50, and
  // the 47 is left over.
  NettoPunten(r, w.Ctx(), 2, 3, NetNetto);
  EXPECT_EQ(r.Netto, 50);  // the DQ takes a counting slot with 0 points
  EXPECT_EQ(r.Bruto, 97);
  EXPECT_EQ(r.SortStr,
            "1"
            "00050"
            "++050047"
            "047");
  EXPECT_EQ(r.Uitslag(3), 1047);  // the 47 is discarded
  EXPECT_EQ(r.Uitslag(2), DQ);

  r.ResetUitslagen();
  // Once a DQ may be discarded, the best two are 50 and 47, giving 97. The DQ is then the result
  // that is marked.
  w.comp.Club.RekOptie |= 0x40;
  NettoPunten(r, w.Ctx(), 2, 3, NetNetto);
  EXPECT_EQ(r.Netto, 97);
  EXPECT_EQ(r.SortStr,
            "1"
            "00097"
            "050047++"
            "047");
  EXPECT_EQ(r.Uitslag(2), DQ + 1000);
  EXPECT_EQ(r.Uitslag(3), 47);
}

TEST_F(NettoTest, AnXTakesASlotAndAddsNothing) {
  TRijder& r = w.Rijder(k, "A", {x, 20, 30});
  // The x fills one of the two slots, so only 30 counts. Bruto is 20 + 30 = 50.
  NettoPunten(r, w.Ctx(), 2, 3, NetNetto);
  EXPECT_EQ(r.Netto, 30);
  EXPECT_EQ(r.Bruto, 50);
}

TEST_F(NettoTest, ARiderWithoutResults) {
  TRijder& r = w.Rijder(k, "A", {});
  NettoPunten(r, w.Ctx(), 2, 3, NetNetto);
  // With no result at all, both totals are -1. The key then shows the net total as "-00001", three
  // empty results as "##" each and -1 as the last result.
  EXPECT_EQ(r.Bruto, -1);
  EXPECT_EQ(r.Netto, -1);
  EXPECT_EQ(r.SortStr,
            "1-00001"
            "######"
            "-001");
}

TEST_F(NettoTest, NetCountBeyondTheResultsLeavesNoNetTotal) {
  TRijder& r = w.Rijder(k, "A", {10, 20});
  // A net count above the 2 results, and a net count of 0, both leave Netto at -1, while Bruto is
  // still summed.
  NettoPunten(r, w.Ctx(), 3, 2, NetNetto);
  EXPECT_EQ(r.Netto, -1);
  EXPECT_EQ(r.Bruto, 30);
  NettoPunten(r, w.Ctx(), 0, 2, NetNetto);
  EXPECT_EQ(r.Netto, -1);
}

TEST_F(NettoTest, ZeroResultsToConsiderTakesEveryCountingResult) {
  TRijder& r = w.Rijder(k, "A", {10, 20, 30});
  r.Uitslag(99) = 5;
  // Tellend[2] = 0 takes result 2 out of counting. Result 99 is set above to check that a count of
  // 0 or 500 reaches all columns.
  w.staat.Tellend[2] = 0;
  NettoPunten(r, w.Ctx(), 0, 0, NetBruto);
  EXPECT_EQ(r.Bruto, 45);  // 10 + 30 + 5, result 2 does not count
  NettoPunten(r, w.Ctx(), 0, 500, NetBruto);
  EXPECT_EQ(r.Bruto, 45);
  // The count 2 takes the first two counting results, skipping column 2, so it reaches column 3.
  NettoPunten(r, w.Ctx(), 0, 2, NetBruto);
  EXPECT_EQ(r.Bruto, 40);  // results 1 and 3
}

TEST_F(NettoTest, EveryTieBreakKindInTheKey) {
  // Bruto is 50 + 0 + 45 = 95. With net count 3 the top working values 507, 50 and 45 add up to 95
  // too.
  TRijder& r = w.Rijder(k, "A", {50, x, 0, dnf, 45});
  // working values 50, 507, 0, dnf, 45 -> sorted 507, 50, 45, 0, dnf
  w.Stappen({{1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}, 2);
  NettoPunten(r, w.Ctx(), 3, 5, NetNetto);
  EXPECT_EQ(r.Bruto, 95);
  EXPECT_EQ(r.Netto, 95);
  EXPECT_EQ(r.SortStr,
            "1"
            "00095"
            "++050045000.."  // 1 best results
            "++050////.."    // 2 places 1..1: only above the points of place 2
            "000.."          // 3 discarded, best first
            "045"            // 4 last result
            "045");          // 5 last obtained result

  // For the average piece, 95 / 4 = 23.75 halves to the even 23.8. Fewest results shows the count
  // 4 as 496, which is 500 − 4.
  w.Stappen({{6, 0}, {7, 0}, {8, 0}, {9, 0}}, 2);
  NettoPunten(r, w.Ctx(), 3, 5, NetNetto);
  EXPECT_EQ(r.SortStr,
            "1"
            "00095"
            "00095"   // 6 gross
            "0023,8"  // 7 average, GemidOptie 1: 95 over 4 results >= 0
            "004"     // 8 most results
            "496");   // 9 fewest results
  w.comp.Club.GemidOptie = 0;
  NettoPunten(r, w.Ctx(), 3, 5, NetNetto);
  // Offset 11 skips the digit 1 and the two five-digit totals, so the six characters read are the
  // average.
  EXPECT_EQ(r.SortStr.substr(11, 6), "0047,5");  // over the 2 results above 0
  w.comp.Club.GemidOptie = 2;
  NettoPunten(r, w.Ctx(), 3, 5, NetNetto);
  EXPECT_EQ(r.SortStr.substr(11, 6), "0031,7");  // net 95 over the net count 3
  w.comp.Club.GemidOptie = 3;
  NettoPunten(r, w.Ctx(), 3, 5, NetNetto);
  EXPECT_EQ(r.SortStr.substr(11, 6), "0019,0");
  // GemidOptie 9 yields no average piece, so the key goes straight from gross to the result
  // counts.
  w.comp.Club.GemidOptie = 9;
  NettoPunten(r, w.Ctx(), 3, 5, NetNetto);
  EXPECT_EQ(r.SortStr,
            "1"
            "00095"
            "00095"
            "004"
            "496");
}

TEST_F(NettoTest, GrossModeIgnoresDiscardedAndGrossSteps) {
  TRijder& r = w.Rijder(k, "A", {50, x, 0, dnf, 45});
  w.Stappen({{3, 0}, {6, 0}, {5, 0}}, 2);
  // With net count 2 the slots take 507 and 50, giving Netto 50. The discarded piece then lists
  // 45, 0 and the dnf.
  NettoPunten(r, w.Ctx(), 2, 5, NetNetto);
  EXPECT_EQ(r.Netto, 50);
  EXPECT_EQ(r.SortStr,
            "1"
            "00050"
            "045000.."
            "00095"
            "045");
  // In gross mode the key carries Bruto 95 and drops the discarded and gross steps, leaving only
  // the last result.
  NettoPunten(r, w.Ctx(), 2, 5, NetBruto);
  EXPECT_EQ(r.SortStr,
            "1"
            "00095"
            "045");
}

TEST_F(NettoTest, DayModeKeepsColumnOrderAndAppendsTheLastResult) {
  TRijder& r = w.Rijder(k, "A", {10, 40, 20});
  // Day mode sums the first two columns as they stand, 10 + 40, without sorting. The key carries
  // the gross 70.
  NettoPunten(r, w.Ctx(), 2, 3, NetDag);
  EXPECT_EQ(r.Bruto, 70);
  EXPECT_EQ(r.Netto, 50);  // the first two in column order, unsorted
  EXPECT_EQ(r.SortStr,
            "1"
            "00070"
            "020");
  TRijder& s = w.Rijder(k, "B", {10, 40, dns});
  // The dns adds nothing, so the key shows 50, and the last-result piece for the dns column is
  // "//".
  NettoPunten(s, w.Ctx(), 2, 3, NetDag);
  EXPECT_EQ(s.SortStr,
            "1"
            "00050"
            "//");
}

TEST_F(NettoTest, NoCountingResultLeavesNoLastResult) {
  TRijder& r = w.Rijder(k, "A", {10, 20});
  // With no column counting, Bruto is -1 and the last-result step finds nothing, writing "//".
  w.staat.Tellend.fill(0);
  w.Stappen({{4, 0}}, 1);
  NettoPunten(r, w.Ctx(), 1, 2, NetNetto);
  EXPECT_EQ(r.Bruto, -1);
  EXPECT_EQ(r.SortStr,
            "1-00001"
            "//");
}

TEST_F(NettoTest, InvalidRiderGetsDigitZero) {
  TRijder& r = w.Rijder(k, "A", {10});
  r.SaveUitslagen();
  // A rider marked invalid gets 0 instead of 1 as the first digit of its key.
  r.SetOnGeldigeRijder(true, 0x10);
  NettoPunten(r, w.Ctx(), 1, 1, NetNetto);
  EXPECT_EQ(r.SortStr.substr(0, 6), "000010");
}

TEST_F(NettoTest, BMRiderWithoutTotalsKeepsItsResults) {
  TRijder& r = w.Rijder(k, "A", {10, 20}, true);
  // Under bit 0x20 the BM rider gets no totals, and its results and the -1 key are left as they
  // were.
  w.staat.EindOptie = 0x20 | 7;  // "Geen bruto / netto punten"
  NettoPunten(r, w.Ctx(), 2, 2, NetNetto);
  EXPECT_EQ(r.Bruto, -1);
  EXPECT_EQ(r.Netto, -1);
  EXPECT_EQ(r.Uitslag(1), 10);
  EXPECT_EQ(r.SortStr.substr(0, 7), "1-00001");
  w.staat.EindOptie = 0x10 | 7;  // "Geen eindklassing": totals as usual
  NettoPunten(r, w.Ctx(), 2, 2, NetNetto);
  EXPECT_EQ(r.Netto, 30);
}

// ---- key pieces ----

TEST(SortValue, MarkersAndNumbers) {
  // Values above 500 that are not markers, negatives without a marker, and values at or below min
  // all give "//". Markers ignore min, as the dnf case with min 43 shows.
  struct {
    int waarde, min;
    const char* uit;
  } gevallen[] = {{507, -1, "++"},  {DQ, -1, "++"},  {0, -1, "000"},  {500, -1, "500"},
                  {501, -1, "//"},  {dnf, -1, ".."}, {dns, -1, "**"}, {x, -1, "--"},
                  {geen, -1, "##"}, {-9, -1, "//"},  {43, 43, "//"},  {44, 43, "044"},
                  {dnf, 43, ".."},  {1500, -1, "//"}};
  for (const auto& g : gevallen) {
    std::string s = "k";
    SortValue(s, g.waarde, g.min);
    EXPECT_EQ(s, std::string("k") + g.uit) << g.waarde << " min " << g.min;
  }
}

TEST(SortValue, LastResultKey) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 3);
  TRijder& r = w.Rijder(k, "A", {2, dns, 0});
  // Each call appends the key of one result. Place 2 is 47 points, the dns gives "//", place 0
  // gives 0 points, and result 0 gives "//".
  SortStrLaatsteUitslag(r, w.comp.Club, 1);
  SortStrLaatsteUitslag(r, w.comp.Club, 2);
  SortStrLaatsteUitslag(r, w.comp.Club, 3);
  SortStrLaatsteUitslag(r, w.comp.Club, 0);
  EXPECT_EQ(r.SortStr,
            "047"
            "//"
            "000"
            "//");
}

// Cases for a / b with one decimal and the given separator, padded to six characters. A zero
// divisor and a negative total give 0.0. Halves go to even: 1.75 becomes 1.8, 1.25 becomes 1.2,
// 0.05 becomes 0.0 and 0.15 becomes 0.2. A value needing seven characters is not cut.
TEST(GemiddeldeStr, SixCharactersHalvesToEven) {
  struct {
    int a, b;
    char dec;
    const char* uit;
  } gevallen[] = {{125, 10, ',', "0012,5"},  {125, 10, '.', "0012.5"}, {5, 0, '.', "0000.0"},
                  {5, 0, ',', "0000,0"},     {-1, 4, '.', "0000.0"},   {7, 4, '.', "0001.8"},
                  {5, 4, '.', "0001.2"},     {1, 20, '.', "0000.0"},   {3, 20, '.', "0000.2"},
                  {49500, 1, '.', "49500.0"}};
  for (const auto& g : gevallen)
    EXPECT_EQ(GemiddeldeStr(g.a, g.b, g.dec), g.uit) << g.a << "/" << g.b;
}

// ---- average standing ----

TEST(Gemiddelde, EachAveragingRule) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 5);
  // Under option 0, the 95 is divided over the 2 results above 0. Option 1 divides over the 3
  // results of 0 or more, option 2 over the net count 2, and option 3 over all 5. Netto holds the
  // divisor, which follows the average in the key as three digits.
  TRijder& r = w.Rijder(k, "A", {50, 0, dnf, 45, geen});
  struct {
    int optie;
    int bruto, netto;
    const char* key;
  } gevallen[] = {{0, 95, 2, "0047,5002"},
                  {1, 95, 3, "0031,7003"},
                  {2, 95, 2, "0047,5002"},
                  {3, 95, 5, "0019,0005"}};
  for (const auto& g : gevallen) {
    w.comp.Club.GemidOptie = g.optie;
    Gemiddelde(r, w.Ctx(), 2, 5);
    EXPECT_EQ(r.Bruto, g.bruto) << g.optie;
    EXPECT_EQ(r.Netto, g.netto) << g.optie;
    EXPECT_EQ(r.SortStr, g.key) << g.optie;
  }
  // Only the first results with a value count towards the limit.
  w.comp.Club.GemidOptie = 1;
  // With a limit of 2, only 50 and 0 are averaged: 50 / 2 = 25.0.
  Gemiddelde(r, w.Ctx(), 2, 2);
  EXPECT_EQ(r.SortStr, "0025,0002");
  TRijder& leeg = w.Rijder(k, "B", {});
  Gemiddelde(leeg, w.Ctx(), 2, 5);
  EXPECT_EQ(leeg.Bruto, -1);
  EXPECT_EQ(leeg.SortStr, "0000,0000");
  EXPECT_EQ(leeg.VeldStr(VeldGemiddelde, 0, w.comp.Club, ','), "");
}

TEST(Gemiddelde, NetAverageMarksDiscards) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 3);
  w.comp.Club.GemidOptie = 2;
  w.comp.Club.DisplayInfo |= 0x10;
  TRijder& r = w.Rijder(k, "A", {10, 30, 20});
  // The net average takes the best two, 30 + 20 = 50, over 2. The 10 is marked as discarded.
  Gemiddelde(r, w.Ctx(), 2, 3);
  EXPECT_EQ(r.Bruto, 50);
  EXPECT_EQ(r.Netto, 2);
  EXPECT_EQ(r.VeldStr(VeldGemiddelde, 0, w.comp.Club, ','), "25,0");
  EXPECT_TRUE(r.Unused(1));
}

// ---- day totals ----

TEST(DagKlassement, TotalThenLastResultOfTheRange) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 4);
  TRijder& r = w.Rijder(k, "A", {10, dns, 20, 30});
  w.staat.Tellend.fill(0);  // no Tellend filter
  // The range 2..3 sums the dns and 20, giving 20. The key is the net total, then the last result
  // of the range.
  DagKlassement(r, w.comp.Club, 2, 3);
  EXPECT_EQ(r.Netto, 20);
  EXPECT_EQ(r.Bruto, -1);
  EXPECT_EQ(r.SortStr,
            "00020"
            "020");
  DagKlassement(r, w.comp.Club, 1, 2);
  EXPECT_EQ(r.SortStr,
            "00010"
            "-003");
  // The range is clipped to the columns, so all of 10 + 20 + 30 = 60 counts.
  DagKlassement(r, w.comp.Club, 0, 500);  // outside 1..99 is ignored
  EXPECT_EQ(r.Netto, 60);

  Wedstrijd p(true);
  TKlasse& kp = p.Klasse("MX1", 2);
  TRijder& q = p.Rijder(kp, "A", {1, 2});
  // Places 1 and 2 count as 50 + 47 = 97, and the last place, 2, gives 047.
  DagKlassement(q, p.comp.Club, 1, 2);
  EXPECT_EQ(q.SortStr,
            "00097"
            "047");
  TRijder& niets = p.Rijder(kp, "B", {dns, dns});
  DagKlassement(niets, p.comp.Club, 1, 2);
  EXPECT_EQ(niets.Netto, -1);
  EXPECT_EQ(niets.SortStr,
            "-00001"
            "-003");
}

// ---- BM riders out of the finishing order ----

TEST(BMPlaatsenAanpassen, PlacesBehindTheBMRiderMoveUp) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 4);
  TRijder& a = w.Rijder(k, "A", {1, 6, 3, 2});
  TRijder& bm = w.Rijder(k, "BM", {2, 5, dnf, 1}, true);
  TRijder& b = w.Rijder(k, "B", {3, 4, 2, dns});
  TRijder& weg = w.Rijder(k, "C", {4, 7, 4, 4});
  for (TRijder* r : {&a, &bm, &b, &weg}) r->SaveUitslagen();
  weg.SetOnGeldigeRijder(true, 0x10);  // already taken out: left alone
  // Each column moves up by one any result placed behind the BM rider's place. In column 2, a's 6
  // becomes 5, since it is behind 5, while b's 4 stays. Column 3 holds a dnf for the BM rider, so
  // nothing moves there.
  BMPlaatsenAanpassen(k.SG, 2, w.comp.Club, 0x30);
  EXPECT_EQ(a.Uitslag(1), 1);
  EXPECT_EQ(a.Uitslag(2), 5);
  EXPECT_EQ(a.Uitslag(3), 3);
  EXPECT_EQ(a.Uitslag(4), 1);
  EXPECT_EQ(b.Uitslag(1), 2);
  EXPECT_EQ(b.Uitslag(2), 4);
  EXPECT_EQ(b.Uitslag(3), 2);
  EXPECT_EQ(b.Uitslag(4), dns);
  EXPECT_EQ(weg.Uitslag(1), 4);
  EXPECT_FALSE(bm.GeldigeRijder());
  EXPECT_EQ(bm.Uitslag(1), geen);  // cleared under treatment 3
  bm.RestoreUitslagen();
  EXPECT_EQ(bm.Uitslag(2), 5);
}

TEST(BMPlaatsenAanpassen, PointsFollowThePlaceOneBetter) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 3);
  TRijder& bm = w.Rijder(k, "BM", {47, 41, 50}, true);
  TRijder& a = w.Rijder(k, "A", {50, 39, 49});
  TRijder& b = w.Rijder(k, "B", {45, 43, 0});
  // Race 1: b's 45 is place 3 and behind the BM's place 2, so it takes place 2's 47. Race 2: a's
  // 39 is place 7 and becomes place 6, 40.
  BMPlaatsenAanpassen(k.SG, 1, w.comp.Club, 0x30);
  EXPECT_EQ(a.Uitslag(1), 50);
  EXPECT_EQ(b.Uitslag(1), 47);  // place 3 -> 2
  EXPECT_EQ(a.Uitslag(2), 40);  // place 7 -> 6
  EXPECT_EQ(b.Uitslag(2), 43);
  EXPECT_EQ(a.Uitslag(3), 49);  // no place scores 49: stays (not an "x")
  EXPECT_EQ(b.Uitslag(3), 0);
  EXPECT_TRUE(bm.GeldigeRijder());  // no saved copy: stays valid (rider deletion)
  EXPECT_EQ(bm.Uitslag(1), 47);
}

// Behind a BM rider with more points than place 1 scores, the winner keeps its points
// instead of falling to the 0 of "place 0".
TEST(BMPlaatsenAanpassen, PointsOfPlaceOneStay) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 2);
  w.Rijder(k, "BM", {55, 50}, true);
  TRijder& a = w.Rijder(k, "A", {50, 47});
  // In race 2 the BM's 50 is place 1, so a's 47 moves from place 2 to place 1 and gets 50.
  BMPlaatsenAanpassen(k.SG, 1, w.comp.Club, 0x30);
  EXPECT_EQ(a.Uitslag(1), 50);
  EXPECT_EQ(a.Uitslag(2), 50);  // behind the BM rider's 50: one place up
}

TEST(BMPlaatsenAanpassen, NeverBeyondResult99) {
  Wedstrijd w(true);
  w.comp.Club.DisplayInfo = 0x7;  // three extra-field columns
  TKlasse& k = w.Klasse("MX1", 99);
  k.SG.SetColCount(k.SG.ColCount() + 2);  // and two computed columns
  // The grid is made wider than 99 results plus three columns, to check that the walk stops at
  // result 99.
  ASSERT_GT(k.SG.ColCount() - 3, 99);
  TRijder& bm = w.Rijder(k, "BM", {}, true);
  TRijder& a = w.Rijder(k, "A", {});
  bm.Uitslag(99) = 1;
  a.Uitslag(99) = 2;
  BMPlaatsenAanpassen(k.SG, 1, w.comp.Club, 0);
  EXPECT_EQ(a.Uitslag(99), 1);
}

TEST(BMPlaatsenAanpassen, DamagedDeductionDoesNotDivideByZero) {
  Wedstrijd w;
  w.comp.Club.PuntAftrek = 0;
  TKlasse& k = w.Klasse("MX1", 1);
  w.Rijder(k, "BM", {41}, true);
  TRijder& a = w.Rijder(k, "A", {30});
  // A PuntAftrek of 0 must not be used as a divisor. a's 30 still moves one place up, to 41.
  BMPlaatsenAanpassen(k.SG, 1, w.comp.Club, 0);
  EXPECT_EQ(a.Uitslag(1), 41);  // place 16 -> 15, which scores 41 without deduction
}

}  // namespace
}  // namespace kzo
