// DQ, dnf and dns on a result: the dialog's opening state, its check-box rule, and what
// "OK" does to the class and the keyed text store.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/model/dqrecord.h"
#include "core/records/punten.h"
#include "core/scoring/uitslagen/diskwalificatie.h"
#include "core/scoring/uitslagen/sneluit.h"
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
    return DQToepassen(*k, md, w.comp.Club, rij, kol,
                       {keuze, verschuiven, std::move(opm), opmGewijzigd});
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
  // Place, shift, remark, and the place in the original order.
  EXPECT_EQ("1" + S4 + "1" + S4 + "Te vroeg\xC3\xBF\xC3\xBEgestart" + S4 + "1", Record(1));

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
  EXPECT_EQ("2" + S4 + "1" + S4 + "daarna" + S4 + "2", Record(2));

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
                "d" +
                S4 + "1",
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

class VijfDQTest : public DQTest {
 protected:
  VijfDQTest() : DQTest({1, 2, 3, 4, 5}) {}
};

// B then A disqualified with shifting, withdrawn in the same order: both would get place 1
// back, and only the original order says that A finished ahead of B.
TEST_F(VijfDQTest, WithdrawnInTheOrderTheyWereGiven) {
  ASSERT_TRUE(Ok(2, DQDiskwalificatie, true));
  ASSERT_TRUE(Ok(1, DQDiskwalificatie, true));
  EXPECT_EQ((std::vector<int>{DQ, DQ, 1, 2, 3}), Uitslagen());
  EXPECT_EQ("1" + S4 + "1" + S4 + S4 + "1", Record(1));
  EXPECT_EQ("1" + S4 + "1" + S4 + S4 + "2", Record(2));

  EXPECT_TRUE(Ok(2, DQGeen, true));
  EXPECT_EQ((std::vector<int>{DQ, 1, 2, 3, 4}), Uitslagen());
  EXPECT_EQ(1, DQLaden(*k, md, 1, 1).FPmem);
  EXPECT_TRUE(Ok(1, DQGeen, true));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Uitslagen());
}

// Records of older versions have no original place: the place they hold is taken as it
// stands, and they get one the next time their result changes. Older readers find the
// three fields they know in a new record.
TEST_F(VijfDQTest, OlderRecordsAndOlderReaders) {
  k->Rijder(2)->Uitslag(1) = DQ;
  for (int r = 3; r <= 5; ++r) k->Rijder(r)->Uitslag(1) = static_cast<std::int16_t>(r - 1);
  md.SetData(k->Rijder(2)->Sleutel(), 1, "2" + S4 + "1" + S4 + "te vroeg");
  ASSERT_TRUE(Ok(4, DQDns, true));  // D, place 3
  EXPECT_EQ((std::vector<int>{1, DQ, 2, dns, 3}), Uitslagen());
  EXPECT_EQ("2" + S4 + "1" + S4 + "te vroeg" + S4 + "2", Record(2));
  EXPECT_EQ("3" + S4 + "1" + S4 + S4 + "4", Record(4));
  EXPECT_EQ("te vroeg", DeelTekst(Record(2), 3));

  md.SetData(k->Rijder(2)->Sleutel(), 1, "2" + S4 + "1" + S4 + "te vroeg");
  EXPECT_TRUE(Ok(2, DQGeen, true, "te vroeg"));
  EXPECT_EQ((std::vector<int>{1, 2, 3, dns, 4}), Uitslagen());
  EXPECT_TRUE(Ok(4, DQGeen, true));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Uitslagen());

  // The fourth field only counts as a positive number.
  for (const auto& [tekst, origineel] :
       std::vector<std::pair<std::string, int>>{{"3" + S4 + "1" + S4 + "opm" + S4 + "7", 7},
                                                {"3" + S4 + "1" + S4 + "opm", 0},
                                                {"3" + S4 + "1" + S4 + "opm" + S4 + "-2", 0},
                                                {"3" + S4 + "1" + S4 + "opm" + S4 + "x", 0}}) {
    md.SetData(k->Rijder(1)->Sleutel(), 2, tekst);
    const auto rec = LeesDQRecord(md, *k->Rijder(1), 2);
    ASSERT_TRUE(rec);
    EXPECT_EQ(origineel, rec->Origineel) << tekst;
    EXPECT_EQ("opm", rec->Opmerking);
  }
}

// Two special results typed one after the other in the quick entry would both get place 2
// back; the order as typed decides, not the rows.
TEST(DQ, SpecialResultsOfTheQuickEntryWithdrawnInOrder) {
  Wedstrijd w(true);
  TKlasse& k = w.Klasse("MX1", 0);
  for (const char* nr : {"9", "5", "12", "7"}) w.Rijder(k, nr, {}).Rijder.RijNr.Set(nr);
  std::vector<std::string> regels{"7", "12dnf", "5DQ", "9"};
  ASSERT_EQ(0u, SnelUitslagen(w.comp, k, regels, {}).Melding);
  auto uitslagen = [&] {
    std::vector<int> v;
    for (int r = 1; r <= 4; ++r) v.push_back(k.Rijder(r)->Uitslag(1));
    return v;
  };
  ASSERT_EQ((std::vector<int>{2, DQ, dnf, 1}), uitslagen());
  EXPECT_TRUE(DQToepassen(w.comp, 0, 3, 1, {DQGeen, true, "", false}));  // 12
  EXPECT_TRUE(DQToepassen(w.comp, 0, 2, 1, {DQGeen, true, "", false}));  // 5
  EXPECT_EQ((std::vector<int>{4, 3, 2, 1}), uitslagen());
}

// A model of the race: every rider keeps its original place; a finisher's place, and the
// place a special result would get back, is that place less the shifted special results
// that finished ahead. Random sequences of giving and withdrawing DQ, dnf and dns, with
// and without shifting, in both storage methods, must always agree with it.
TEST(DQModel, RandomSequencesAgreeWithTheOriginalOrder) {
  std::mt19937 toeval(20261213);
  auto kies = [&](int van, int tot) { return std::uniform_int_distribution(van, tot)(toeval); };
  int reeksen = 0;
  for (const bool plaatsen : {true, false}) {
    for (int reeks = 0; reeks < 1500; ++reeks, ++reeksen) {
      const int n = kies(6, 10);
      Wedstrijd w(plaatsen);
      TKlasse& k = w.Klasse("MX1", 1);
      TMynData& md = w.comp.MynData;
      const TClubInfo& club = w.comp.Club;
      auto waarde = [&](int p) { return plaatsen ? p : PlaatsNaarPunten(club, p); };
      // Rows in a random order against the places, so that the row order settles nothing.
      std::vector<int> origineel(static_cast<std::size_t>(n));
      std::iota(origineel.begin(), origineel.end(), 1);
      std::shuffle(origineel.begin(), origineel.end(), toeval);
      for (int r = 0; r < n; ++r) w.Rijder(k, "R" + std::to_string(r), {waarde(origineel[r])});
      std::vector<int> code(static_cast<std::size_t>(n), 0);
      std::vector<char> verschoven(static_cast<std::size_t>(n), 0);

      auto plaats = [&](int i) {
        int p = origineel[i];
        for (int t = 0; t < n; ++t)
          if (t != i && code[t] != 0 && verschoven[t] && origineel[t] < origineel[i]) --p;
        return p;
      };
      // Per rider the result and, for a special result, the place it would get back and
      // the shift flag: the class against the model.
      auto controleer = [&](const char* wat) {
        std::vector<std::tuple<int, int, bool>> moet, is;
        for (int i = 0; i < n; ++i) {
          const TRijder& rd = *k.Rijder(i + 1);
          const int p = waarde(plaats(i));
          if (code[i] == 0) {
            moet.emplace_back(p, 0, false);
            is.emplace_back(rd.Uitslag(1), 0, false);
          } else {
            moet.emplace_back(code[i], p, verschoven[i] != 0);
            const auto rec = LeesDQRecord(md, rd, 1);
            is.emplace_back(rd.Uitslag(1), rec ? rec->Plaats : -99, rec && rec->Verschoven);
          }
        }
        ASSERT_EQ(moet, is) << "reeks " << reeksen << " " << wat;
      };
      auto trekIn = [&](int i) {
        const TDQStaat s = DQLaden(k, md, i + 1, 1);
        const bool vinkje = DQVinkjeRegel(s.Huidig, s.Tag, DQGeen).Gevinkt;
        ASSERT_TRUE(DQToepassen(k, md, club, i + 1, 1, {DQGeen, vinkje, "", false}));
        code[i] = 0;
        controleer("terug");
      };

      for (int stap = kies(1, 2 * n); stap > 0; --stap) {
        const int i = kies(0, n - 1);
        if (code[i] == 0) {
          const int keuze = kies(DQDiskwalificatie, DQDns);
          const bool schuif = kies(0, 4) > 0;
          ASSERT_TRUE(DQToepassen(k, md, club, i + 1, 1, {keuze, schuif, "", false}));
          code[i] = DQWaarde(keuze);
          verschoven[i] = schuif;
          controleer("uit");
        } else if (kies(0, 5) == 0) {
          // The same special result again: only the remark.
          DQToepassen(k, md, club, i + 1, 1, {DQKeuzeVan(code[i]), true, "opm", true});
          controleer("opm");
        } else {
          trekIn(i);
        }
        if (HasFatalFailure()) return;
      }
      std::vector<int> rest;
      for (int i = 0; i < n; ++i)
        if (code[i] != 0) rest.push_back(i);
      std::shuffle(rest.begin(), rest.end(), toeval);
      for (int i : rest) {
        trekIn(i);
        if (HasFatalFailure()) return;
      }
      for (int i = 0; i < n; ++i) ASSERT_EQ(waarde(origineel[i]), k.Rijder(i + 1)->Uitslag(1));
    }
  }
}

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
