// Adding and inserting empty result columns, with remarks and series information.

#include <gtest/gtest.h>

#include "core/scoring/uitslagen/kolommen.h"
#include "core/scoring/uitslagen/wisuitslagen.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// Checks VoegUitslagKolommenToe, which adds empty result columns to a tab, at the end or before a
// given result, and returns how many it added, never taking a class past 99 results. Columns
// inserted before a result push rider values, remarks and series bounds right and renumber every
// result column, while a series that spans the insert point grows instead. InfoOp reads a result
// column's series information, null when it has none, so the tests can follow where a series went.
const TUitslagInfo* InfoOp(TKlasse& k, int u) { return k.SG.Kolom(k.UitslKolom(u))->info.get(); }

// Joins results 1..n with spaces; n may reach past the class's results, so stale or emptied slots
// beyond them show too.
std::string Uitslagen(const TRijder& r, int n) {
  std::string s;
  for (int u = 1; u <= n; ++u) s += (u > 1 ? " " : "") + std::to_string(r.Uitslag(u));
  return s;
}

// Inserting 2 before result 3 of 5: old results 3..5 move to 5..7, 3 and 4 start empty and slot 8
// stays empty. The remark of 4 moves to 6, while the stray one at 7 is overwritten by result 5's
// missing remark, leaving one. The series 3..5 moves along to 5..7.
TEST(Kolommen, InsertingBeforeAResultMovesValuesRemarksAndSeriesRight) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 5);
  TRijder& r = w.Rijder(k, "A", {1, 2, 3, 4, 5});
  TMynData& md = w.comp.MynData;
  md.SetData(r.Sleutel(), 4, "opm 4");
  md.SetData(r.Sleutel(), 7, "oud");  // left behind beyond the results
  k.SG.Kolom(k.UitslKolom(3))->SetInfo(Reeks(3, 5));

  EXPECT_EQ(VoegUitslagKolommenToe(w.comp, 0, 2, 3), 2);
  EXPECT_EQ(k.NR_Uit(), 7);
  EXPECT_EQ(Uitslagen(r, 8), "1 2 -1 -1 3 4 5 -1");
  EXPECT_EQ(md.GetData(r.Sleutel(), 6), "opm 4");
  EXPECT_EQ(md.GetData(r.Sleutel(), 4), "");
  EXPECT_EQ(md.GetData(r.Sleutel(), 7), "");  // result 5 had no remark
  EXPECT_EQ(md.Count(), 1);
  EXPECT_EQ(InfoOp(k, 3), nullptr);
  ASSERT_NE(InfoOp(k, 5), nullptr);
  EXPECT_EQ(InfoOp(k, 5)->Uitsl[0], 5);
  EXPECT_EQ(InfoOp(k, 5)->Uitsl[1], 7);
  // Each result column is renumbered: its Data and its header both equal its new number.
  for (int u = 1; u <= 7; ++u) {
    EXPECT_EQ(k.SG.Kolom(k.UitslKolom(u))->Data, u);
    EXPECT_EQ(k.SG.Kop(k.UitslKolom(u)), std::to_string(u));
  }
  EXPECT_EQ(w.comp.Gewijzigd() & GewijzigdData, GewijzigdData);
}

TEST(Kolommen, AtTheEndNewColumnsStartEmpty) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 3);
  TRijder& r = w.Rijder(k, "A", {1, 2, 3, 9, 9});  // 4 and 5: stale values
  w.comp.MynData.SetData(r.Sleutel(), 5, "oud");
  k.SG.Kolom(k.UitslKolom(2))->SetInfo(Reeks(2, 3));

  // Stale values and remarks past the last result do not survive into the new columns; the series
  // 2..3 ends before them and is unchanged.
  EXPECT_EQ(VoegUitslagKolommenToe(w.comp, 0, 2), 2);
  EXPECT_EQ(Uitslagen(r, 5), "1 2 3 -1 -1");
  EXPECT_EQ(w.comp.MynData.Count(), 0);
  EXPECT_EQ(InfoOp(k, 2)->Uitsl[1], 3);
  EXPECT_EQ(k.SG.Kop(k.UitslKolom(5)), "5");
}

TEST(Kolommen, NeverBeyond99Results) {
  struct Geval {
    int uitslagen, gevraagd, verwacht;
  };
  // 97 plus 5 stops at 99 and adds 2; a full class or a request of 0 adds none and leaves the
  // competition unchanged.
  for (const Geval g :
       {Geval{97, 5, 2}, Geval{99, 5, 0}, Geval{98, 1, 1}, Geval{0, 3, 3}, Geval{4, 0, 0}}) {
    Wedstrijd w;
    TKlasse& k = w.Klasse("MX1", g.uitslagen);
    EXPECT_EQ(VoegUitslagKolommenToe(w.comp, 0, g.gevraagd), g.verwacht) << g.uitslagen;
    EXPECT_EQ(k.NR_Uit(), g.uitslagen + g.verwacht);
    EXPECT_EQ(w.comp.IsGewijzigd(), g.verwacht > 0);
  }
}

TEST(Kolommen, ASeriesSplitByTheInsertKeepsItsResults) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 6);
  k.SG.Kolom(k.UitslKolom(2))->SetInfo(Reeks(2, 4));
  k.SG.Kolom(k.UitslKolom(5))->SetInfo(Reeks(5, 6));
  // The series 2..4, with 3 inserted before its last result, grows to 2..7, and the later series
  // 5..6 moves to 8..9.
  VoegUitslagKolommenToe(w.comp, 0, 3, 4);  // inside [2..4], at its last result
  ASSERT_NE(InfoOp(k, 2), nullptr);
  EXPECT_EQ(InfoOp(k, 2)->Uitsl[1], 7);
  ASSERT_NE(InfoOp(k, 8), nullptr);
  EXPECT_EQ(InfoOp(k, 8)->Uitsl[0], 8);
  EXPECT_EQ(InfoOp(k, 8)->Uitsl[1], 9);

  VoegUitslagKolommenToe(w.comp, 0, 1, 2);  // before the first result: the series moves
  EXPECT_EQ(InfoOp(k, 2), nullptr);
  EXPECT_EQ(InfoOp(k, 3)->Uitsl[0], 3);
  EXPECT_EQ(InfoOp(k, 3)->Uitsl[1], 8);
}

TEST(Kolommen, BeforeAResultThatIsNoneAddsAtTheEnd) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 2);
  TRijder& r = w.Rijder(k, "A", {1, 2});
  // Before result 3 of a class with 2 results means after the last; a tab index with no class adds
  // nothing.
  EXPECT_EQ(VoegUitslagKolommenToe(w.comp, 0, 1, 3), 1);
  EXPECT_EQ(Uitslagen(r, 3), "1 2 -1");
  EXPECT_EQ(VoegUitslagKolommenToe(w.comp, 5, 1), 0);  // no such tab
}

TEST(Kolommen, TopSlotsFreedByADeleteComeBackEmpty) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 99);
  TRijder& r = w.Rijder(k, "A", {});
  TMynData& md = w.comp.MynData;
  for (int u = 1; u <= 99; ++u) r.Uitslag(u) = static_cast<std::int16_t>(u);
  md.SetData(r.Sleutel(), 99, "opm 99");
  md.SetData(r.Sleutel(), 98, "opm 98");

  // Deleting two results shifts the top down by 2, so remark 99 sits at 97, and slots 98 and 99
  // must read as empty once added back.
  WisUitslagen(w.comp, 0, 2, 3, false, true);
  EXPECT_EQ(md.GetData(r.Sleutel(), 97), "opm 99");
  EXPECT_EQ(VoegUitslagKolommenToe(w.comp, 0, 2), 2);
  EXPECT_EQ(r.Uitslag(97), 99);
  EXPECT_EQ(r.Uitslag(98), geen);
  EXPECT_EQ(r.Uitslag(99), geen);
  EXPECT_EQ(md.GetData(r.Sleutel(), 98), "");
  EXPECT_EQ(md.GetData(r.Sleutel(), 99), "");
}

}  // namespace
}  // namespace kzo
