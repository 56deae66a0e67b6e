// Removing one rider or every BM rider: rows, places of the others, keyed texts.

#include <gtest/gtest.h>

#include "core/model/dqrecord.h"
#include "core/scoring/bewerken/verwijderen.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace test;

std::string Uitslagen(const TRijder& r, int n) {
  std::string s;
  for (int u = 1; u <= n; ++u) s += (u > 1 ? " " : "") + std::to_string(r.Uitslag(u));
  return s;
}

std::string Posities(const TKlasse& k) {
  std::string s;
  for (int r = 1; r < k.SG.RowCount(); ++r) s += (r > 1 ? " " : "") + k.SG.Rij(r).positie;
  return s;
}

// Places: the rider at place 2 of both races goes; the others behind close up only when
// asked. The rows below move up and are numbered anew.
TEST(VerwijderRijderRij, PlaceTwoWithAndWithoutAdjusting) {
  for (bool aanpassen : {true, false}) {
    SCOPED_TRACE(aanpassen);
    Wedstrijd w(true);
    TKlasse& k = w.Klasse("MX1", 2);
    TRijder& a = w.Rijder(k, "A", {1, 3});
    w.Rijder(k, "B", {2, 2});
    TRijder& c = w.Rijder(k, "C", {3, 1});
    TRijder& d = w.Rijder(k, "D", {4, dnf});
    ASSERT_TRUE(VerwijderRijderRij(k, w.comp.MynData, w.comp.Club, 2, aanpassen));
    EXPECT_EQ("A C D", Volgorde(k));
    EXPECT_EQ("1 2 3", Posities(k));
    EXPECT_EQ(3, k.InfoKlasse.aantalrijders);
    EXPECT_EQ(aanpassen ? "1 2" : "1 3", Uitslagen(a, 2));
    EXPECT_EQ(aanpassen ? "2 1" : "3 1", Uitslagen(c, 2));
    EXPECT_EQ(aanpassen ? "3 -4" : "4 -4", Uitslagen(d, 2));
    EXPECT_TRUE(c.GeldigeRijder());
  }
}

TEST(VerwijderRijderRij, PointsMoveToThePlaceOneBetter) {
  Wedstrijd w;  // 50, 47, 45, 43, 41
  TKlasse& k = w.Klasse("MX1", 1);
  TRijder& a = w.Rijder(k, "A", {50});
  w.Rijder(k, "B", {47});
  TRijder& c = w.Rijder(k, "C", {45});
  VerwijderRijderRij(k, w.comp.MynData, w.comp.Club, 2, true);
  EXPECT_EQ(50, a.Uitslag(1));
  EXPECT_EQ(47, c.Uitslag(1));
}

// Only the results the class has are walked: a leftover in a slot beyond them stays.
TEST(VerwijderRijderRij, OnlyTheClassesResults) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 2);
  w.Rijder(k, "A", {1, 1, 1});
  TRijder& b = w.Rijder(k, "B", {2, 2, 2});
  w.Rijder(k, "C", {3, 3, 3});
  VerwijderRijderRij(k, w.comp.MynData, w.comp.Club, 1, true);
  EXPECT_EQ("1 1 2", Uitslagen(b, 3));
}

// The place a DQ, dnf or dns replaced moves up with the others; the removed rider's own
// keyed texts go, the others' stay.
TEST(VerwijderRijderRij, DQRecordsFollowAndOwnTextsGo) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 2);
  TRijder& a = w.Rijder(k, "A", {DQ, DQ});
  TRijder& weg = w.Rijder(k, "B", {2, 4});
  w.Rijder(k, "C", {3, 3});
  TMynData& md = w.comp.MynData;
  SchrijfDQRecord(md, a, 1, {5, false, "te vroeg"});
  SchrijfDQRecord(md, a, 2, {1, false, ""});
  md.SetData(a.Sleutel(), 0, "opmerking A");
  SchrijfDQRecord(md, weg, 1, {7, false, "weg"});
  md.SetData(weg.Sleutel(), 12, "opmerking B");
  const std::string sleutel = weg.Sleutel();
  VerwijderRijderRij(k, md, w.comp.Club, 2, true);
  EXPECT_EQ(4, LeesDQRecord(md, a, 1)->Plaats);  // behind place 2: up
  EXPECT_EQ("te vroeg", LeesDQRecord(md, a, 1)->Opmerking);
  EXPECT_EQ(1, LeesDQRecord(md, a, 2)->Plaats);  // ahead of place 4: stays
  EXPECT_EQ("opmerking A", md.GetData(a.Sleutel(), 0));
  EXPECT_EQ(-1, md.VindID(sleutel, -1));
}

// The only rider is emptied, keeps its identity, and the class loses its result columns.
TEST(VerwijderRijderRij, OnlyRiderLeavesOneEmptyRow) {
  Wedstrijd w(true);
  w.comp.Club.DisplayInfo |= ToonExtraVeld1;  // an extra-field column before the results
  TKlasse& k = w.Klasse("MX1", 3);
  TRijder& r = w.Rijder(k, "A", {1, 2, 3}, true);
  r.Rijder.RijNr.Set("12");
  r.Rijder.Extra[0].Set("Honda");
  r.Rijder.Optie |= RijderGeselecteerd;
  const std::uint32_t id = r.Rijder.IDnum;
  w.comp.MynData.SetData(r.Sleutel(), 2, "opm");
  const int offset = k.UitslPos;
  ASSERT_TRUE(VerwijderRijderRij(k, w.comp.MynData, w.comp.Club, 1, true));
  ASSERT_EQ(2, k.SG.RowCount());
  ASSERT_EQ(&r, k.Rijder(1));
  EXPECT_TRUE(r.IsLeeg());
  EXPECT_EQ(0, r.Rijder.Optie);
  EXPECT_EQ(id, r.Rijder.IDnum);
  EXPECT_EQ(offset, k.SG.ColCount());
  EXPECT_EQ(0, k.NR_Uit());
  EXPECT_EQ(0, k.InfoKlasse.aantaluitslagen);
  EXPECT_FALSE(w.comp.MynData.HeeftTekst());
}

TEST(VerwijderRijderRij, NoRiderNoRemoval) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 1);
  w.Rijder(k, "A", {1});
  k.SG.SetRowCount(3);  // row 2 without a rider
  for (int rij : {0, 2, 3, -1})
    EXPECT_FALSE(VerwijderRijderRij(k, w.comp.MynData, w.comp.Club, rij, true)) << rij;
  EXPECT_EQ(3, k.SG.RowCount());
}

// Three BM riders in a row go in one pass; a row without a rider is passed over, not
// the end of the walk.
TEST(VerwijderBMRijders, ConsecutiveRidersInOnePass) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 1);
  w.Rijder(k, "A", {1});
  w.Rijder(k, "BM1", {2}, true);
  w.Rijder(k, "BM2", {3}, true);
  w.Rijder(k, "BM3", {4}, true);
  TRijder& b = w.Rijder(k, "B", {5});
  k.SG.InsertRow(2);
  w.Rijder(k, "BM4", {6}, true);
  ASSERT_EQ("A - BM1 BM2 BM3 B BM4", Volgorde(k));
  EXPECT_EQ(4, VerwijderBMRijders(w.comp, false, true));
  EXPECT_EQ("A - B", Volgorde(k));
  EXPECT_EQ(2, b.Uitslag(1));
  EXPECT_TRUE(w.comp.IsGewijzigd());
}

TEST(VerwijderBMRijders, OnlyRiderIsBM) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 2);
  TRijder& r = w.Rijder(k, "BM", {1, 2}, true);
  EXPECT_EQ(1, VerwijderBMRijders(w.comp, false, true));
  ASSERT_EQ(2, k.SG.RowCount());
  EXPECT_FALSE(r.BM());
  EXPECT_TRUE(r.IsLeeg());
}

// The active class only, or every class; each removed rider's texts go and no others.
TEST(VerwijderBMRijders, ActiveOrAllClasses) {
  for (bool alle : {false, true}) {
    SCOPED_TRACE(alle);
    Wedstrijd w(true);
    TKlasse& k1 = w.Klasse("MX1", 1);
    TKlasse& k2 = w.Klasse("MX2", 1);
    TRijder& a = w.Rijder(k1, "A", {1});
    TRijder& bm1 = w.Rijder(k1, "BM1", {2}, true);
    TRijder& bm2 = w.Rijder(k2, "BM2", {1}, true);
    TRijder& c = w.Rijder(k2, "C", {2});
    TMynData& md = w.comp.MynData;
    for (TRijder* r : {&a, &bm1, &bm2, &c}) md.SetData(r->Sleutel(), 1, r->Rijder.Naam.Get());
    const std::string s1 = bm1.Sleutel(), s2 = bm2.Sleutel(), sa = a.Sleutel(), sc = c.Sleutel();
    w.comp.ActieveTab = 0;
    EXPECT_EQ(alle ? 2 : 1, VerwijderBMRijders(w.comp, alle, false));
    EXPECT_EQ("A", Volgorde(k1));
    EXPECT_EQ(alle ? "C" : "BM2 C", Volgorde(k2));
    EXPECT_EQ("", md.GetData(s1, 1));
    EXPECT_EQ(alle ? "" : "BM2", md.GetData(s2, 1));
    EXPECT_EQ("A", md.GetData(sa, 1));
    EXPECT_EQ("C", md.GetData(sc, 1));
    EXPECT_EQ(2, c.Uitslag(1));  // not adjusted
  }
}

TEST(VerwijderBMRijders, NothingToRemove) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 1);
  w.Rijder(k, "A", {1});
  EXPECT_EQ(0, VerwijderBMRijders(w.comp, true, true));
  EXPECT_FALSE(w.comp.IsGewijzigd());
  EXPECT_EQ("Geen rijders verwijderd.", BMVerwijderdTekst(0));
  EXPECT_EQ("1 rijders verwijderd!", BMVerwijderdTekst(1));
  EXPECT_EQ("3 rijders verwijderd!", BMVerwijderdTekst(3));
}

}  // namespace
}  // namespace kzo
