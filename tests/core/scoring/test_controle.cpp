// The result check: duplicate, missing and invalid places over a range of result columns.

#include <gtest/gtest.h>

#include "core/scoring/uitslagen/controle.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// The findings as "data:text" lines, the TAB shown as "|".
std::vector<std::string> Controle(const TKlasse& k, const TClubInfo& club, int eerste,
                                  int laatste) {
  // Data holds the result column of each finding, so a line reads like "1:Kolom: 1|...".
  TMeldLijst lijst;
  ControleUitslagen(k, club, eerste, laatste, lijst);
  std::vector<std::string> uit;
  for (const auto& r : lijst.Regels()) {
    std::string t = r.Tekst;
    for (char& ch : t)
      if (ch == '\t') ch = '|';
    uit.push_back(std::to_string(r.Data) + ":" + t);
  }
  return uit;
}

using Lijnen = std::vector<std::string>;

struct Geval {
  const char* waarom;
  int algOptie;  // 0x21 places, 0x61 places shown as points, 0x01 points
  bool minimaal1;
  std::vector<int> uitslagen;  // result 1 of each rider
  Lijnen verwacht;
};

// Each case has one result column with one rider per value, and only that column is checked.
TEST(ControleUitslagen, FindingsOfOneColumn) {
  const Geval gevallen[] = {
      {"a place typed twice and the place it pushed away",
       0x21,
       false,
       {1, 2, 2, 4},
       {"1:Kolom: 1|Plaats 2 komt 2 maal voor.", "1:Kolom: 1|Plaats 3 komt niet voor."}},
      {"a missing range names its end first",
       0x21,
       false,
       {1, 2, 5, 6, 7},
       {"1:Kolom: 1|Plaats 4 t/m 3 komen niet voor."}},
      {"every place beyond the number of places: the range from 1",
       0x21,
       false,
       {5, 6},
       {"1:Kolom: 1|Plaats 4 t/m 1 komen niet voor."}},
      {"no later place below 100: the gap is one place",
       0x21,
       false,
       {1, 100},
       {"1:Kolom: 1|Plaats 2 komt niet voor."}},
      {"specials, no result and places beyond 100 are not places",
       0x21,
       false,
       {1, geen, x, dns, dnf, DQ, 0, 150, 2},
       {}},
      {"points: an invalid value is reported and not counted; dnf, dns and DQ are no points",
       0x01,
       false,
       {50, 49, dnf, dns, DQ, x, 47},
       {"1:Kolom: 1|Ongeldige uitslag waarde 49 !"}},
      {"points: duplicate and gap as points",
       0x01,
       false,
       {50, 47, 47, 43},
       {"1:Kolom: 1|Uitslag waarde 47 komt 2 maal voor.",
        "1:Kolom: 1|Uitslag waarde 45 komt niet voor."}},
      {"points: a missing range in ascending points",
       0x01,
       false,
       {50, 41, 40},
       {"1:Kolom: 1|Uitslag waarde 43 t/m 47 komen niet voor."}},
      {"points: riders on the minimum of 1 point share it", 0x01, true, {50, 47, 1, 1}, {}},
      {"places shown as points: places that earn the minimum are not checked",
       0x61,
       true,
       {1, 2, 45, 50, 60},
       {}},
      {"places shown as points: places earning nothing are not checked, the rest as points",
       0x61,
       false,
       {1, 2, 45, 50, 60},
       {"1:Kolom: 1|Uitslag waarde 2 t/m 45 komen niet voor."}},
      {"places shown as points: a duplicate by its points",
       0x61,
       false,
       {1, 2, 2},
       {"1:Kolom: 1|Uitslag waarde 47 komt 2 maal voor.",
        "1:Kolom: 1|Uitslag waarde 45 komt niet voor."}},
  };
  for (const auto& g : gevallen) {
    Wedstrijd w;
    w.comp.Club.AlgOptie = g.algOptie;
    if (g.minimaal1) w.comp.Club.RekOptie |= RekMinimaal1Punt;
    TKlasse& k = w.Klasse("MX1", 1);
    int i = 0;
    // Riders are named R1, R2 ... in the order of the values, one row each.
    for (int v : g.uitslagen) w.Rijder(k, "R" + std::to_string(++i), {v});
    EXPECT_EQ(g.verwacht, Controle(k, w.comp.Club, 1, 1)) << g.waarom;
  }
}

TEST(ControleUitslagen, ChosenColumnsOnlyAndNothingOutsideTheClass) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 3);
  w.Rijder(k, "A", {1, 1, 1});
  w.Rijder(k, "B", {2, 1, 3});
  w.Rijder(k, "C", {3, 3, 3});
  // Traced: column 1 holds 1, 2, 3 and has no findings; column 2 holds 1, 1, 3 and column 3 holds
  // 1, 3, 3. Within a column the findings come in order of place, so in column 3 the missing 2
  // comes before the double 3.
  EXPECT_EQ(
      (Lijnen{"2:Kolom: 2|Plaats 1 komt 2 maal voor.", "2:Kolom: 2|Plaats 2 komt niet voor.",
              "3:Kolom: 3|Plaats 2 komt niet voor.", "3:Kolom: 3|Plaats 3 komt 2 maal voor."}),
      Controle(k, w.comp.Club, 1, 3));
  EXPECT_EQ(Lijnen{}, Controle(k, w.comp.Club, 1, 1));
  EXPECT_EQ(2u, Controle(k, w.comp.Club, 2, 2).size());
  // A range that reaches outside 1 to the number of results reports nothing at all, not even for
  // the columns inside it.
  EXPECT_EQ(Lijnen{}, Controle(k, w.comp.Club, 0, 3)) << "first below 1";
  EXPECT_EQ(Lijnen{}, Controle(k, w.comp.Club, 2, 4)) << "last beyond the result columns";
  EXPECT_EQ(Lijnen{}, Controle(k, w.comp.Club, 3, 2)) << "empty range";
}

TEST(ControleUitslagen, ReadsTheStoredValuesAndSkipsEmptyRows) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 1);
  w.Rijder(k, "A", {1});
  TRijder& b = w.Rijder(k, "B", {1});
  TRijder& c = w.Rijder(k, "C", {3});
  // The extra row holds no rider and must be skipped, not counted as a place.
  k.SG.SetRowCount(k.SG.RowCount() + 1);  // a row without a rider
  // A standing moved places in the working copy; the typed ones are checked.
  for (TRijder* rd : {&b, &c}) rd->SaveUitslagen();
  // Only the working copy changes; the saved values B 1 and C 3 are checked, so with A's 1 there
  // is a double 1 and no 2.
  b.Uitslag(1) = 2;
  c.Uitslag(1) = 1003;  // marked as discarded
  EXPECT_EQ(
      (Lijnen{"1:Kolom: 1|Plaats 1 komt 2 maal voor.", "1:Kolom: 1|Plaats 2 komt niet voor."}),
      Controle(k, w.comp.Club, 1, 1));
}

TEST(ControleUitslagen, MoreRidersThanCheckedPlaces) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 1);
  // Places above 100 are not counted as places, so 101 to 120 add no findings and 1 to 100 are
  // complete.
  for (int p = 1; p <= 120; ++p) w.Rijder(k, "R", {p});
  EXPECT_EQ(Lijnen{}, Controle(k, w.comp.Club, 1, 1));
}

TEST(ControleUitslagen, RiderMissingFromAHeatOfHisSeriesAndAnOrderEnteredTwice) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 4);
  // Results 1 and 2 become one series, so a rider who rode one heat must appear in the other.
  k.SG.Kolom(k.UitslKolom(1))->SetInfo(Reeks(1, 2));
  // Heat 2 lost 52; 7 did not start heat 2, which is no ride; result 4 repeats result 3.
  VoegRijder(w.comp, k, "Peters", {1, 1, 2, 2}, "144");
  VoegRijder(w.comp, k, "Jansen", {2, geen, 1, 1}, "52");
  VoegRijder(w.comp, k, "Smit", {dns, 2, geen, geen}, "7");
  VoegRijder(w.comp, k, "Bakker", {3, 3, geen, geen});
  // Results 3 and 4 hold the same value in every row, so result 4 is reported as a copy of result
  // 3.
  EXPECT_EQ((Lijnen{"2:Kolom: 2|Rijder 52 Jansen ontbreekt (reed uitslag 1).",
                    "4:Kolom: 4|Gelijk aan uitslag 3."}),
            Controle(k, w.comp.Club, 1, 4));
  // Only result 3 checked: its copy lies outside the range and is named all the same.
  EXPECT_EQ(Lijnen{"3:Kolom: 3|Gelijk aan uitslag 4."}, Controle(k, w.comp.Club, 3, 3));
  // Outside a series a missing rider is no finding; empty columns are no copies.
  k.SG.Kolom(k.UitslKolom(1))->DelInfo();
  VoegKlasse(w.comp, "Leeg", 2);
  EXPECT_EQ(Lijnen{"4:Kolom: 4|Gelijk aan uitslag 3."}, Controle(k, w.comp.Club, 1, 4));
  // The new class has two result columns that are both empty; equal empty columns are not reported
  // as copies.
  EXPECT_EQ(Lijnen{}, Controle(*w.comp.Tabs.back(), w.comp.Club, 1, 2));
}

}  // namespace
}  // namespace kzo
