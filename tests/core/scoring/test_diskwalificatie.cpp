// DQ, dnf and dns on a result: the dialog's opening state, its check-box rule, and what
// "OK" does to the class and the keyed text store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/dqrecord.h"
#include "core/scoring/uitslagen/diskwalificatie.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

const std::string S4(1, '\x04');

// Riders A..E with result 1 as given (finishing-order storage), result 2 always 7.
class DQTest : public ::testing::Test {
 protected:
  explicit DQTest(std::vector<int> plaatsen = {1, 2, 3, 4, geen}) : w(true) {
    k = &w.Klasse("MX1", 2);
    const char* namen[] = {"A", "B", "C", "D", "E"};
    for (std::size_t i = 0; i < plaatsen.size(); ++i) w.Rijder(*k, namen[i], {plaatsen[i], 7});
  }

  // Result kol of every rider in row order.
  std::vector<int> Uitslagen(int kol = 1) const {
    std::vector<int> v;
    for (int r = 1; r < k->SG.RowCount(); ++r) v.push_back(k->Rijder(r)->Uitslag(kol));
    return v;
  }
  std::string Record(int rij, int kol = 1) { return md.GetData(k->Rijder(rij)->Sleutel(), kol); }
  bool Ok(int rij, int keuze, bool verschuiven, std::string opm = {}, bool opmGewijzigd = false,
          int kol = 1) {
    return DQToepassen(*k, md, rij, kol, {keuze, verschuiven, std::move(opm), opmGewijzigd});
  }

  Wedstrijd w;
  TMynData& md = w.comp.MynData;
  TKlasse* k;
};

TEST_F(DQTest, DisqualifyingTheWinnerMovesTheOthersUpAndBackAgain) {
  const TDQStaat s = DQLaden(*k, md, 1, 1);
  EXPECT_EQ(1, s.Huidig);
  EXPECT_EQ(1, s.FPmem);
  EXPECT_EQ(0, s.Tag);
  const TDQVinkje v = DQVinkjeRegel(s.Huidig, s.Tag, DQDiskwalificatie);
  EXPECT_TRUE(v.Aan && v.Gevinkt);

  EXPECT_TRUE(Ok(1, DQDiskwalificatie, true, "Te vroeg\r\ngestart", true));
  EXPECT_EQ((std::vector<int>{DQ, 1, 2, 3, geen}), Uitslagen());
  EXPECT_EQ((std::vector<int>{7, 7, 7, 7, 7}), Uitslagen(2));
  EXPECT_EQ("1" + S4 + "1" + S4 + "Te vroeg\xC3\xBF\xC3\xBEgestart", Record(1));

  // Withdrawn with an empty memo: place 1 again, the others down, no record left.
  const TDQStaat t = DQLaden(*k, md, 1, 1);
  EXPECT_EQ(DQ, t.Huidig);
  EXPECT_EQ(1, t.FPmem);
  EXPECT_EQ(2, t.Tag);
  EXPECT_EQ("Te vroeg\r\ngestart", t.Opmerking);
  const TDQVinkje g = DQVinkjeRegel(t.Huidig, t.Tag, DQGeen);
  EXPECT_TRUE(g.Aan && g.Gevinkt);
  EXPECT_TRUE(Ok(1, DQGeen, true, "", true));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, geen}), Uitslagen());
  EXPECT_EQ("", Record(1));
  EXPECT_FALSE(md.DataRead);
}

TEST_F(DQTest, DnfOnAnEmptyResultMovesNobody) {
  const TDQStaat s = DQLaden(*k, md, 5, 1);
  EXPECT_EQ(geen, s.FPmem);
  EXPECT_EQ("-", DQPlaatsTekst(s.FPmem, w.comp.Club));
  const TDQVinkje v = DQVinkjeRegel(s.Huidig, s.Tag, DQDnf);
  EXPECT_FALSE(v.Aan || v.Gevinkt);

  EXPECT_TRUE(Ok(5, DQDnf, false));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, dnf}), Uitslagen());
  EXPECT_EQ("-1" + S4 + "0" + S4, Record(5));

  // Withdrawn: empty again, not a 0-point finish.
  EXPECT_TRUE(Ok(5, DQGeen, false));
  EXPECT_EQ(geen, k->Rijder(5)->Uitslag(1));
}

TEST_F(DQTest, GeenOnANormalResultKeepsARecordOnlyForARemark) {
  md.SetData(k->Rijder(3)->Sleutel(), 1, "9" + S4 + "1" + S4 + "oud");
  EXPECT_TRUE(Ok(3, DQGeen, false, "Val in ronde 2", true));
  EXPECT_EQ("3" + S4 + "0" + S4 + "Val in ronde 2", Record(3));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, geen}), Uitslagen());

  // An unchanged memo changes nothing that the modified flag cares about.
  EXPECT_FALSE(Ok(3, DQGeen, false, "Val in ronde 2", false));

  EXPECT_TRUE(Ok(3, DQGeen, false, "", true));
  EXPECT_EQ("", Record(3));
  EXPECT_FALSE(md.DataRead);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, geen}), Uitslagen());
}

TEST_F(DQTest, AgainOnASpecialResultOnlyTheRemarkChanges) {
  ASSERT_TRUE(Ok(2, DQDiskwalificatie, true, "eerst"));
  ASSERT_EQ((std::vector<int>{1, DQ, 2, 3, geen}), Uitslagen());

  // The box unticked, or another special item preset: the others stay shifted and the
  // record still says so.
  EXPECT_TRUE(Ok(2, DQDiskwalificatie, false, "daarna", true));
  EXPECT_FALSE(Ok(2, DQDnf, false, "daarna"));
  EXPECT_EQ((std::vector<int>{1, DQ, 2, 3, geen}), Uitslagen());
  EXPECT_EQ("2" + S4 + "1" + S4 + "daarna", Record(2));

  // A special result without a record gets one, with no place and no shift.
  k->Rijder(4)->Uitslag(1) = dns;
  EXPECT_EQ(DQDns, DQKeuzeVan(DQLaden(*k, md, 4, 1).Huidig));
  EXPECT_FALSE(Ok(4, DQDns, false));
  EXPECT_EQ("-1" + S4 + "0" + S4, Record(4));
}

TEST_F(DQTest, ARecordWithoutAUsablePlaceWithdrawsToEmpty) {
  for (const std::string veld : {"abc", "", "9999", "-7"}) {
    SCOPED_TRACE(veld);
    k->Rijder(2)->Uitslag(1) = DQ;
    md.SetData(k->Rijder(2)->Sleutel(), 1, veld + S4 + "1" + S4 + "opm");
    const TDQStaat s = DQLaden(*k, md, 2, 1);
    EXPECT_EQ(geen, s.FPmem);
    EXPECT_EQ("-", DQPlaatsTekst(s.FPmem, w.comp.Club));
    EXPECT_TRUE(Ok(2, DQGeen, true, "opm"));
    EXPECT_EQ((std::vector<int>{1, geen, 3, 4, geen}), Uitslagen());
    EXPECT_EQ("-1" + S4 + "1" + S4 + "opm", Record(2));
  }
}

TEST_F(DQTest, TheRemarkLosesCodes0And4AndKeepsItsLines) {
  EXPECT_TRUE(Ok(1, DQDnf, false, std::string("a\x04 b\0c\nd", 8)));
  const std::string rec = Record(1);
  EXPECT_EQ("1" + S4 + "0" + S4 +
                "a bc\xC3\xBF\xC3\xBE"
                "d",
            rec);
  EXPECT_EQ("a bc\r\nd", DQLaden(*k, md, 1, 1).Opmerking);

  // A blank after the separator would hide the remark: leading blanks go.
  EXPECT_TRUE(Ok(2, DQGeen, false, "  valt", true));
  EXPECT_EQ("2" + S4 + "0" + S4 + "valt", Record(2));
  EXPECT_EQ("valt", DQLaden(*k, md, 2, 1).Opmerking);
}

TEST(DQ, NothingHappensWithoutARider) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 1);
  k.SG.SetRowCount(2);  // a row without a rider
  EXPECT_FALSE(DQToepassen(w.comp, 0, 1, 1, {DQDiskwalificatie, true, "x", true}));
  EXPECT_FALSE(DQToepassen(w.comp, 3, 1, 1, {DQDiskwalificatie, true, "x", true}));
  EXPECT_EQ(0, w.comp.MynData.Count());
  EXPECT_FALSE(w.comp.IsGewijzigd());
}

TEST(DQ, TheCompetitionIsMarkedModified) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 1);
  w.Rijder(k, "A", {1});
  EXPECT_TRUE(DQToepassen(w.comp, 0, 1, 1, {DQDns, false, "", false}));
  EXPECT_TRUE(w.comp.IsGewijzigd());
}

// Two disqualifications with shifting, withdrawn in either order.
class TweeDQTest : public DQTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TweeDQTest, WithdrawingInAnyOrderGivesEveryPlaceOnce) {
  ASSERT_TRUE(Ok(3, DQDiskwalificatie, true));  // C, place 3
  ASSERT_TRUE(Ok(1, DQDiskwalificatie, true));  // A, place 1
  EXPECT_EQ((std::vector<int>{DQ, 1, DQ, 2, geen}), Uitslagen());
  // C's replaced place moved up with the others.
  EXPECT_EQ(2, DQLaden(*k, md, 3, 1).FPmem);

  const bool eerstA = GetParam();
  for (int rij : eerstA ? std::vector<int>{1, 3} : std::vector<int>{3, 1}) {
    const TDQStaat s = DQLaden(*k, md, rij, 1);
    ASSERT_EQ(2, s.Tag);
    EXPECT_TRUE(Ok(rij, DQGeen, DQVinkjeRegel(s.Huidig, s.Tag, DQGeen).Gevinkt));
  }
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, geen}), Uitslagen());
}

INSTANTIATE_TEST_SUITE_P(Volgorde, TweeDQTest, ::testing::Bool());

TEST(DQRegel, CheckBox) {
  struct Geval {
    int huidig, tag, keuze;
    bool aan, gevinkt;
    const char* waarom;
  };
  const Geval gevallen[] = {
      {3, 0, DQDiskwalificatie, true, true, "a place disqualified: the others move up"},
      {0, 0, DQDiskwalificatie, true, true, ""},
      {3, 0, DQDnf, true, true, ""},
      {0, 0, DQDns, true, false, "dnf and dns move the others only behind a real place"},
      {geen, 0, DQDiskwalificatie, false, false, "no place: nobody to move"},
      {3, 0, DQGeen, false, false, ""},
      {3, 1, DQDiskwalificatie, true, false, "a record without shift stays so"},
      {DQ, 2, DQGeen, true, true, "withdrawing a shift moves the others back"},
      {DQ, 2, DQDiskwalificatie, true, true, ""},
      {DQ, 1, DQGeen, false, false, ""},
      {DQ, 0, DQDiskwalificatie, false, false, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message()
                 << g.huidig << " " << g.tag << " " << g.keuze << " " << g.waarom);
    const TDQVinkje v = DQVinkjeRegel(g.huidig, g.tag, g.keuze);
    EXPECT_EQ(g.aan, v.Aan);
    EXPECT_EQ(g.gevinkt, v.Gevinkt);
  }
}

TEST(DQRegel, PlaceTextAndItems) {
  TClubInfo club{};
  club.AlgOptie = AlgPlaatsenOpslag | AlgNulLeeg;
  EXPECT_EQ("12", DQPlaatsTekst(12, club));
  EXPECT_EQ("0", DQPlaatsTekst(0, club));  // a place, even where 0 shows empty
  EXPECT_EQ("-", DQPlaatsTekst(geen, club));
  EXPECT_EQ("x", DQPlaatsTekst(x, club));
  EXPECT_EQ(DQ, DQWaarde(DQDiskwalificatie));
  EXPECT_EQ(dnf, DQWaarde(DQDnf));
  EXPECT_EQ(dns, DQWaarde(DQDns));
  EXPECT_EQ(0, DQWaarde(DQGeen));
  EXPECT_EQ(DQDiskwalificatie, DQKeuzeVan(DQ));
  EXPECT_EQ(DQGeen, DQKeuzeVan(x));
  EXPECT_EQ(DQGeen, DQKeuzeVan(5));
}

}  // namespace
}  // namespace kzo
