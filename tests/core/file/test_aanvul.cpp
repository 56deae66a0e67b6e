/*
 * Tests for reading another competition file in two modes, each over both rider record sizes (368
 * and 272 bytes). List mode returns only the club header and class names. Add mode copies the
 * checked classes into an open competition: it gives the riders fresh identities from IDCounter,
 * moves their keyed text to the new keys and stops at twenty tabs. The fixture saves "ander" once
 * and each test alters those bytes to reach a message (80, 99 or 3) or a missing or unreadable
 * keyed section.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file/aanvul.h"
#include "core/file/bestand.h"
#include "nepopslag.h"
#include "testbestanden.h"

namespace kzo {
namespace {

using namespace kzo::test;
using Bytes = std::vector<std::uint8_t>;
using Namen = std::vector<std::string>;

class AanvulTest : public ::testing::Test {
 protected:
  AanvulTest() {
    ander.StandaardInstellingen(0);
    ander.Club.Clubnaam.Set("MC Elders");
    VoegKlasseToe(ander, "A", 2, 3);
    TKlasse& b = VoegKlasseToe(ander, "B", 3, 4);
    VoegKlasseToe(ander, "C", 1, 2);
    // Only B's first and third riders get keyed lines, four in all; the "TmP" line is the
    // temporary kind that must not be copied.
    for (int u = 1; u <= 3; ++u) ander.MynData.SetData(b.Rijder(1)->Sleutel(), u, Dq(u));
    ander.MynData.SetData(b.Rijder(3)->Sleutel(), 2, Dq(9));
    ander.MynData.SetData("TmP" + b.Rijder(3)->Sleutel(), 2, "tijdelijk");
    bestand = Bewaar(ander);
    // The source identities, so the tests can check that no line stays under an old key.
    oudB = {b.Rijder(1)->Rijder.IDnum, b.Rijder(2)->Rijder.IDnum, b.Rijder(3)->Rijder.IDnum};

    open.StandaardInstellingen(0);
    VoegKlasseToe(open, "Eigen", 1, 1);
    // Copied riders then get identities from 100 up.
    open.Club.IDCounter = 100;
  }

  // Each argument gives a different line, so each moved line can be matched to its source.
  static std::string Dq(int plaats) {
    return std::to_string(plaats) +
           "\x04"
           "1\x04"
           "opm";
  }

  // The offset of class B's first rider record.
  std::size_t RijderVanB(bool oud) const {
    // Header 1084, A's 44-byte class header, A's two riders, 84 bytes after them and B's 44-byte
    // class header. That is 1992 for 368-byte riders and 1800 for 272-byte ones.
    const std::size_t r = oud ? 272 : 368;
    return 1084 + 44 + 2 * r + 84 + 44;
  }

  TCompetitie ander, open;
  Bytes bestand;
  std::vector<std::uint32_t> oudB;
};

TEST_F(AanvulTest, ListModeShowsEveryClassNameForBothRiderSizes) {
  for (bool oud : {false, true}) {
    TAanvulUitslag u = Lees(oud ? NaarOudFormaat(bestand) : bestand);
    EXPECT_EQ(u.Melding(), 0u);
    EXPECT_EQ(u.Klassen, (Namen{"A", "B", "C"}));
    EXPECT_EQ(u.Hoofd.Clubnaam.Get(), "MC Elders");
    EXPECT_EQ(u.Toegevoegd, 0);
  }
}

TEST_F(AanvulTest, AddModeCopiesACheckedClassFromTheMiddleWithFreshIdentities) {
  for (bool oud : {false, true}) {
    TCompetitie doel;
    doel.StandaardInstellingen(0);
    VoegKlasseToe(doel, "Eigen", 1, 1);
    doel.Club.IDCounter = 100;
    // The check list picks B alone.
    TAanvulUitslag u = Lees(oud ? NaarOudFormaat(bestand) : bestand, doel, {false, true, false});
    EXPECT_EQ(u.Melding(), 0u);
    EXPECT_EQ(u.Toegevoegd, 1);
    ASSERT_EQ(doel.Tabs.size(), 2u);
    const TKlasse& b = *doel.Tabs[1];
    EXPECT_EQ(b.Naam(), "B");
    ASSERT_EQ(b.SG.RowCount(), 4);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(b.Rijder(r)->Rijder.Naam.Get(), "B rijder " + std::to_string(r));
      // IDCounter 100 gives the three riders 100, 101 and 102, leaving the counter at 103.
      EXPECT_EQ(b.Rijder(r)->Rijder.IDnum, 99u + r) << "identities follow the rows";
      EXPECT_EQ(b.Rijder(r)->Uitslag(4), ander.Tabs[1]->Rijder(r)->Uitslag(4));
    }
    EXPECT_NE(b.SG.Kolom(b.UitslKolom(2))->info, nullptr);
    EXPECT_EQ(doel.Club.IDCounter, 103u);
    // Every line of a rider moves to the new key; temporary lines and old keys do not.
    EXPECT_EQ(doel.MynData.Count(), 4);
    // Key R00000064 is identity 100 in hex, B's first rider; R00000066 is 102, its third.
    for (int u2 = 1; u2 <= 3; ++u2) EXPECT_EQ(doel.MynData.GetData("R00000064", u2), Dq(u2));
    EXPECT_EQ(doel.MynData.GetData("R00000066", 2), Dq(9));
    EXPECT_EQ(doel.MynData.GetData(RijderSleutel(oudB[0]), 1), "");
    EXPECT_EQ(doel.Gewijzigd() & 1, 1);
  }
}

TEST_F(AanvulTest, TabsFillTheClosedTabTwiceOverAndStopAtTwenty) {
  TCompetitie leeg;
  leeg.StandaardInstellingen(0);
  leeg.Club.IDCounter = 7;
  // With only the closed "?" tab, the first A replaces it and the second is appended. Counter 7
  // gives the first A's riders 7 and 8, and the second A starts at 9.
  EXPECT_EQ(Lees(bestand, leeg, {true}).Toegevoegd, 1);
  EXPECT_EQ(Lees(bestand, leeg, {true}).Toegevoegd, 1);
  ASSERT_EQ(leeg.Tabs.size(), 2u);  // the "?" tab took the first
  EXPECT_EQ(leeg.Tabs[0]->Naam(), "A");
  EXPECT_EQ(leeg.Tabs[1]->Naam(), "A");
  EXPECT_EQ(leeg.Tabs[0]->Rijder(2)->Rijder.IDnum, 8u);
  EXPECT_EQ(leeg.Tabs[1]->Rijder(1)->Rijder.IDnum, 9u);

  while (open.Tabs.size() < 19) VoegKlasseToe(open, "K", 0, 0);
  // With nineteen tabs, only one of the three checked classes fits, and no message says so.
  TAanvulUitslag u = Lees(bestand, open, {true, true, true});
  EXPECT_EQ(u.Toegevoegd, 1);
  EXPECT_EQ(u.Melding(), 0u);
  EXPECT_EQ(open.Tabs.size(), 20u);
  EXPECT_EQ(open.Tabs[19]->Naam(), "A");

  // "Ok" marks the competition modified even when no class could be added.
  open.WisGewijzigd();
  EXPECT_EQ(Lees(bestand, open, {true}).Toegevoegd, 0);
  EXPECT_EQ(open.Gewijzigd() & 1, 1);
}

TEST_F(AanvulTest, MessagesForMissingUnsuitableAndDamagedFiles) {
  TNepOpslag opslag;
  EXPECT_EQ(Lees("/d/weg.kzo", opslag).Melding(), 80u);
  EXPECT_EQ(Lees("/d/weg.kzo", opslag, open, {true}).Melding(), 80u);
  EXPECT_EQ(open.Gewijzigd() & 1, 1);  // "Ok" was pressed: modified whatever the outcome

  Bytes punten = bestand;
  // Offset 88 holds AlgOptie in the header.
  SchrijfOp<std::int32_t>(punten, 88, 0x41);  // results stored as points
  EXPECT_EQ(Lees(punten).Melding(), 99u);
  EXPECT_EQ(Lees(MetVersie(bestand, 6)).Melding(), 99u);
  EXPECT_EQ(Lees(MetVersie(bestand, 6), open, {true}).Toegevoegd, 0);

  // Cut inside B's riders: no list at all; in add mode A stays added and the half-read B
  // leaves no tab, no identities used and no keyed text behind.
  for (bool oud : {false, true}) {
    Bytes b = oud ? NaarOudFormaat(bestand) : bestand;
    // Ten bytes into B's first rider.
    b.resize(RijderVanB(oud) + 10);
    TAanvulUitslag lijst = Lees(b);
    EXPECT_TRUE(lijst.leesFout);
    EXPECT_EQ(lijst.gelukt, 0u);
    EXPECT_EQ(lijst.Melding(), 3u);
    EXPECT_TRUE(lijst.Klassen.empty());
    TCompetitie doel;
    doel.StandaardInstellingen(0);
    VoegKlasseToe(doel, "Eigen", 1, 1);
    doel.Club.IDCounter = 100;
    TAanvulUitslag toe = Lees(b, doel, {true, true, true});
    EXPECT_EQ(toe.Melding(), 3u);
    // A's two riders took 100 and 101. The half-read B gives its identities back, so the counter
    // stays at 102.
    EXPECT_EQ(toe.Toegevoegd, 1);
    ASSERT_EQ(doel.Tabs.size(), 2u);
    EXPECT_EQ(doel.Tabs[1]->Naam(), "A");
    EXPECT_EQ(doel.Club.IDCounter, 102u);
    doel.WisGewijzigd();
    // B alone is damaged, so nothing is added, yet the competition is still marked modified.
    EXPECT_EQ(Lees(b, doel, {false, true}).Toegevoegd, 0);
    EXPECT_EQ(doel.Tabs.size(), 2u);
    EXPECT_EQ(doel.Club.IDCounter, 102u);
    EXPECT_FALSE(doel.MynData.HeeftTekst());
    EXPECT_EQ(doel.Gewijzigd() & 1, 1) << "damaged before anything was added";
  }
  // The last class is not skipped, so a cut inside it still lists every name.
  Bytes kort = bestand;
  // The cut falls inside C's data, before the keyed section; list mode reports no message.
  kort.resize(ander.Club.MynDpos - 100);
  EXPECT_EQ(Lees(kort).Klassen, (Namen{"A", "B", "C"}));
  EXPECT_EQ(Lees(kort).Melding(), 0u);
}

TEST_F(AanvulTest, AMissingOrStaleSectionAddsTheClassesWithoutKeyedText) {
  const std::uint32_t einde = static_cast<std::uint32_t>(bestand.size());
  const std::uint32_t inRijder = static_cast<std::uint32_t>(RijderVanB(false) + 38);
  for (std::uint32_t pos : {0u, einde, einde + 100, inRijder}) {
    Bytes b = bestand;
    // Offset 216 holds the keyed section's position: zero, the very end, past the end, and 38
    // bytes into B's first rider.
    SchrijfOp<std::uint32_t>(b, 216, pos);
    TCompetitie doel;
    doel.StandaardInstellingen(0);
    TAanvulUitslag u = Lees(b, doel, {true, true, true});
    EXPECT_EQ(u.Melding(), 0u) << pos;
    EXPECT_EQ(u.Toegevoegd, 3) << pos;
    EXPECT_FALSE(doel.MynData.HeeftTekst()) << pos;
  }
  // Below version 5 there is no section, even where MynDpos points at a good one; the
  // riders still get fresh identities.
  for (int versie : {4, 5}) {
    TCompetitie doel;
    doel.StandaardInstellingen(0);
    doel.Club.IDCounter = 50;
    // Counter 50 gives B's riders 50, 51 and 52; only version 5 brings the four keyed lines along.
    EXPECT_EQ(Lees(MetVersie(bestand, versie), doel, {false, true}).Toegevoegd, 1);
    EXPECT_EQ(doel.MynData.Count(), versie == 5 ? 4 : 0) << versie;
    EXPECT_EQ(doel.Tabs[0]->Rijder(3)->Rijder.IDnum, 52u) << versie;
    EXPECT_EQ(doel.Club.IDCounter, 53u) << versie;
  }
}

TEST_F(AanvulTest, AnUnreadableSectionCountsAsNoKeyedText) {
  // A length beyond the end, and a negative one.
  for (std::int32_t lengte : {1 << 30, -5}) {
    Bytes b = bestand;
    // The section's count is overwritten in place at MynDpos.
    SchrijfOp<std::int32_t>(b, ander.Club.MynDpos, lengte);
    TCompetitie doel;
    doel.StandaardInstellingen(0);
    doel.Club.IDCounter = 10;
    TAanvulUitslag u = Lees(b, doel, {false, true, true});
    EXPECT_EQ(u.Melding(), 0u) << lengte;
    EXPECT_EQ(u.Toegevoegd, 2) << lengte;
    EXPECT_FALSE(doel.MynData.HeeftTekst()) << lengte;
    // Counter 10 gives B 10, 11 and 12, so C's rider gets 13 and the counter ends at 14.
    EXPECT_EQ(doel.Tabs[1]->Rijder(1)->Rijder.IDnum, 13u) << "C follows B's three riders";
    EXPECT_EQ(doel.Club.IDCounter, 14u);
  }
}

}  // namespace
}  // namespace kzo
