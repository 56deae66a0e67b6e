#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/file/ongedaan.h"
#include "testbestanden.h"

namespace kzo {
namespace {

using namespace kzo::test;
using Bytes = std::vector<std::uint8_t>;

bool ZelfdeClub(const TClubInfo& a, const TClubInfo& b) {
  return std::memcmp(&a, &b, sizeof(TClubInfo)) == 0;
}

// The changes a session makes, each with the place it was made.
struct TWijziging {
  std::function<void(TCompetitie&)> doe;
  TCelPositie pos;
};

const std::vector<TWijziging>& Wijzigingen() {
  static const std::vector<TWijziging> w = {
      {[](TCompetitie& c) { c.Tabs[0]->Rijder(1)->Uitslag(2) = 9; }, {0, 5, 1}},
      {[](TCompetitie& c) { c.Tabs[1]->Rijder(2)->Rijder.Naam.Set("Nieuwe naam"); }, {1, 2, 2}},
      {[](TCompetitie& c) { VoegKlasseToe(c, "Quad", 4, 2); }, {2, 1, 1}},
      {[](TCompetitie& c) { c.Club.Clubnaam.Set("MC Elders"); }, {2, 1, 1}},
      {[](TCompetitie& c) { c.MynData.SetData(c.Tabs[1]->Rijder(1)->Sleutel(), 1, "x"); },
       {1, 4, 1}},
      {[](TCompetitie& c) { c.Tabs.erase(c.Tabs.begin()); }, {0, 1, 1}},
  };
  return w;
}

TEST(Ongedaan, ChangesUndoneAndRedoneGiveTheSnapshotsByteForByte) {
  TCompetitie c;
  VulCompetitie(c, true);
  c.Bestandsnaam = "/data/seizoen.kzo";
  TOngedaan o;
  o.Begin(c, {0, 1, 1});
  std::vector<Bytes> beelden{Momentopname(c)};
  std::vector<TClubInfo> koppen{c.Club};
  std::vector<std::uint8_t> vlaggen{c.Gewijzigd()};
  for (const TWijziging& w : Wijzigingen()) {
    w.doe(c);
    c.MarkeerGewijzigd();
    ASSERT_TRUE(o.Noteer(c, w.pos));
    beelden.push_back(Momentopname(c));
    koppen.push_back(c.Club);
    vlaggen.push_back(c.Gewijzigd());
  }
  const std::size_t n = Wijzigingen().size();
  ASSERT_EQ(o.AantalOngedaan(), n);

  for (std::size_t i = n; i-- > 0;) {
    const auto pos = o.Ongedaan(c);
    ASSERT_TRUE(pos);
    EXPECT_EQ(*pos, Wijzigingen()[i].pos) << i;  // where the undone change was made
    EXPECT_EQ(Momentopname(c), beelden[i]) << i;
    EXPECT_TRUE(ZelfdeClub(c.Club, koppen[i])) << i;
    EXPECT_EQ(c.Gewijzigd(), vlaggen[i]) << i;
    EXPECT_EQ(c.Bestandsnaam, "/data/seizoen.kzo");
  }
  EXPECT_FALSE(o.KanOngedaan());
  EXPECT_FALSE(o.Ongedaan(c));
  EXPECT_FALSE(c.IsGewijzigd());  // back where the file was opened

  for (std::size_t i = 1; i <= n; ++i) {
    const auto pos = o.Opnieuw(c);
    ASSERT_TRUE(pos);
    EXPECT_EQ(*pos, Wijzigingen()[i - 1].pos) << i;
    EXPECT_EQ(Momentopname(c), beelden[i]) << i;
    EXPECT_TRUE(ZelfdeClub(c.Club, koppen[i])) << i;
  }
  EXPECT_FALSE(o.KanOpnieuw());
}

TEST(Ongedaan, SnapshotLeavesTheHeaderAndIgnoresTheClock) {
  TCompetitie c;
  VulCompetitie(c, false);
  c.Club.versie = 2;  // an old file: saving must still ask about the new version
  const TClubInfo voor = c.Club;
  const Bytes a = Momentopname(c);
  EXPECT_TRUE(ZelfdeClub(c.Club, voor));
  EXPECT_EQ(Momentopname(c), a);
}

TEST(Ongedaan, NoStepWithoutChangeAndANewChangeDropsRedo) {
  TCompetitie c;
  VulCompetitie(c, false);
  TOngedaan o;
  EXPECT_FALSE(o.Noteer(c, {}));  // the first one starts
  EXPECT_TRUE(o.Begonnen());
  c.MarkeerGewijzigd();  // the flag alone is no step
  EXPECT_FALSE(o.Noteer(c, {}));
  EXPECT_FALSE(o.KanOngedaan());

  c.Tabs[0]->Rijder(1)->Uitslag(1) = 5;
  ASSERT_TRUE(o.Noteer(c, {}));
  c.Tabs[0]->Rijder(1)->Uitslag(1) = 6;
  ASSERT_TRUE(o.Noteer(c, {}));
  ASSERT_TRUE(o.Ongedaan(c));
  EXPECT_EQ(c.Tabs[0]->Rijder(1)->Uitslag(1), 5);
  EXPECT_TRUE(o.KanOpnieuw());
  c.Tabs[0]->Rijder(1)->Uitslag(1) = 7;
  ASSERT_TRUE(o.Noteer(c, {}));
  EXPECT_FALSE(o.KanOpnieuw());
  EXPECT_EQ(o.AantalOngedaan(), 2u);

  o.Begin(c, {});  // saved: a new starting point
  EXPECT_FALSE(o.KanOngedaan());
  EXPECT_EQ(o.Geheugen(), 0u);
}

// Saving moves the saved mark: the state there is the file, every other one is modified.
// Steps carry their names; a change of the same visit joins its step, but never the saved one.
TEST(Ongedaan, SavedMarkNamesAndVisits) {
  TCompetitie c;
  VulCompetitie(c, false);
  TOngedaan o;
  o.Begin(c, {});
  EXPECT_TRUE(o.OpBewaard());
  auto zet = [&c](int w) {
    c.Tabs[0]->Rijder(1)->Uitslag(1) = static_cast<std::int16_t>(w);
    c.MarkeerGewijzigd();
  };
  auto uitslag = [&c] { return c.Tabs[0]->Rijder(1)->Uitslag(1); };
  zet(5);
  ASSERT_TRUE(o.Noteer(c, {}, "Een"));
  zet(6);
  ASSERT_TRUE(o.Noteer(c, {}, "Twee", 7));
  zet(8);
  ASSERT_TRUE(o.Noteer(c, {}, "Twee", 7));
  EXPECT_EQ(o.AantalOngedaan(), 2u);
  EXPECT_EQ(o.OngedaanNaam(), "Twee");
  EXPECT_FALSE(o.OpBewaard());

  c.WisGewijzigd();  // saved here
  o.Bewaard(c);
  zet(9);
  ASSERT_TRUE(o.Noteer(c, {}, "Twee", 7));
  EXPECT_EQ(o.AantalOngedaan(), 3u);

  ASSERT_TRUE(o.Ongedaan(c));
  EXPECT_EQ(uitslag(), 8);
  EXPECT_FALSE(c.IsGewijzigd());
  EXPECT_EQ(o.OpnieuwNaam(), "Twee");
  ASSERT_TRUE(o.Ongedaan(c));
  EXPECT_EQ(uitslag(), 5);
  EXPECT_TRUE(c.IsGewijzigd());
  EXPECT_EQ(o.OngedaanNaam(), "Een");
  ASSERT_TRUE(o.Ongedaan(c));
  EXPECT_TRUE(c.IsGewijzigd());  // as opened, which is not the file any more
  EXPECT_EQ(o.OngedaanNaam(), "");
  ASSERT_TRUE(o.Opnieuw(c));
  ASSERT_TRUE(o.Opnieuw(c));
  EXPECT_FALSE(c.IsGewijzigd());
  ASSERT_TRUE(o.Opnieuw(c));
  EXPECT_TRUE(c.IsGewijzigd());
  ASSERT_TRUE(o.Ongedaan(c));

  // A change after undoing past the mark drops it with the redo steps: no state is the file.
  ASSERT_TRUE(o.Ongedaan(c));
  ASSERT_TRUE(o.Ongedaan(c));
  zet(1);
  ASSERT_TRUE(o.Noteer(c, {}, "Drie"));
  ASSERT_TRUE(o.Ongedaan(c));
  EXPECT_TRUE(c.IsGewijzigd());
  EXPECT_FALSE(o.OpBewaard());
}

TEST(Ongedaan, HistoryIsBoundedInStepsAndMemory) {
  TCompetitie c;
  VulCompetitie(c, false);
  TKlasse& k = VoegKlasseToe(c, "Groot", 200, 20);

  TOngedaan o(8, 3, 1);  // a budget of one byte: only the minimum survives
  o.Begin(c, {});
  for (int i = 0; i < 20; ++i) {
    k.Rijder(1 + i)->Uitslag(1) = static_cast<std::int16_t>(30 + i);
    ASSERT_TRUE(o.Noteer(c, {}));
  }
  EXPECT_EQ(o.AantalOngedaan(), 3u);

  TOngedaan ruim(8, 3, TOngedaan::kBudget);
  ruim.Begin(c, {});
  const int oud13 = k.Rijder(13)->Uitslag(2);
  for (int i = 0; i < 20; ++i) {
    k.Rijder(1 + i)->Uitslag(2) = static_cast<std::int16_t>(40 + i);
    ASSERT_TRUE(ruim.Noteer(c, {}));
  }
  EXPECT_EQ(ruim.AantalOngedaan(), 8u);
  // An edit of one cell keeps the difference, not the file.
  EXPECT_LT(ruim.Geheugen(), 8 * 16u);
  while (ruim.Ongedaan(c)) {
  }
  // Back to the state after the twelfth change: the eight after it were undone.
  TKlasse& terug = *c.Tabs.back();
  EXPECT_EQ(terug.Rijder(12)->Uitslag(2), 40 + 11);
  EXPECT_EQ(terug.Rijder(13)->Uitslag(2), oud13);
}

}  // namespace
}  // namespace kzo
