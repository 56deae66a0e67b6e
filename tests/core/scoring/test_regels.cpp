/*
 * Tests the storage of classification rules and per-rider penalties or bonuses in MynData. It
 * checks that they survive saving and loading through file bytes, and that damaged lines are read
 * as absent. It checks that unsetting writes no extra bytes, that deleting a rider drops its
 * penalty, and that a penalty follows its rider into another file with a new identity. Saves use a
 * fixed clock so byte strings compare equal. The file also checks the minimum-results rule and the
 * texts for rules and penalties.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/file/aanvul.h"
#include "core/file/bestand.h"
#include "core/file/keuzes.h"
#include "core/records/datum.h"
#include "core/scoring/bewerken/verwijderen.h"
#include "core/scoring/regels.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;
using Bytes = std::vector<std::uint8_t>;

Bytes Bytes_(TCompetitie& c) {
  // A fixed clock stamps every save with the same moment, so two saves of equal data give equal
  // bytes.
  TVasteKlok klok(TDatumTijd{2024, 3, 15, 10, 20, 30});
  return BestandBytes(c, c.Club.Lettertype, klok);
}

class RegelsOpslagTest : public ::testing::Test {
 protected:
  RegelsOpslagTest() {
    comp.StandaardInstellingen(0);
    comp.Tabs.clear();
    TKlasse& k = VoegKlasse(comp, "MX1", 3, 4);
    // a and b are the identities of rows 1 and 2. The penalty calls key their lines by these
    // identities.
    a = k.Rijder(1)->Rijder.IDnum;
    b = k.Rijder(2)->Rijder.IDnum;
    // A remark on a result of the same rider: the penalty's number 0 must not disturb it.
    comp.MynData.SetData(k.Rijder(1)->Sleutel(), 2,
                         "3\x04"
                         "1\x04"
                         "te vroeg");
  }

  TCompetitie comp;
  std::uint32_t a = 0, b = 0;
};

TEST_F(RegelsOpslagTest, RulesAndPenaltiesSurviveTheFile) {
  TKlasseringRegels r;
  r.MinAantal = 5;
  r.MinProcent = 60;
  r.PuntenDnf = 5;
  r.PuntenDns = 0;
  r.PuntenDQ = 0;
  BewaarRegels(comp.MynData, r);
  const TStrafBonus straf{-10, "Jury:\r\nte vroeg gestart"};
  // The remark's line breaks must come back intact after the round trip.
  BewaarStrafBonus(comp.MynData, a, straf);
  BewaarStrafBonus(comp.MynData, b, TStrafBonus{7, ""});

  TCompetitie terug;
  ASSERT_TRUE(BestandLaden(terug, Bytes_(comp)).ok);
  EXPECT_EQ(LeesRegels(terug.MynData), r);
  EXPECT_EQ(LeesStrafBonus(terug.MynData, a), straf);
  EXPECT_EQ(LeesStrafBonus(terug.MynData, b), (TStrafBonus{7, ""}));
  EXPECT_EQ(terug.MynData.GetData(RijderSleutel(a), 2),
            "3\x04"
            "1\x04"
            "te vroeg");

  // Unset again: the lines go, the store is as before.
  BewaarRegels(terug.MynData, {});
  BewaarStrafBonus(terug.MynData, a, std::nullopt);
  BewaarStrafBonus(terug.MynData, b, TStrafBonus{0, ""});
  EXPECT_FALSE(LeesRegels(terug.MynData).Actief());
  // Only the result remark set in the constructor remains, so an unset rule or penalty leaves no
  // line behind.
  EXPECT_EQ(terug.MynData.Count(), 1);
}

TEST_F(RegelsOpslagTest, DamagedLinesCountAsAbsent) {
  struct Geval {
    int nr;
    const char* tekst;
  };
  // Each case uses its own store with one bad line, and any single one must leave the rules
  // inactive.
  for (const Geval& g :
       {Geval{1, "vijf"}, Geval{1, "0"}, Geval{1, "100"}, Geval{2, "101"}, Geval{2, "-5"},
        Geval{3, "-1"}, Geval{4, "501"}, Geval{5, "5x"}, Geval{3, " "}}) {
    TMynData md;
    md.SetData("Regel", g.nr, g.tekst);
    EXPECT_FALSE(LeesRegels(md).Actief()) << g.nr << " " << g.tekst;
  }
  TMynData md;
  // A penalty with a non-number, an empty number, a value out of range or a lone sign reads as
  // absent.
  for (const char* t : {"tien\x04opm", "\x04opm", "99999", "+"}) {
    md.SetData(RijderSleutel(a), 0, t);
    EXPECT_EQ(LeesStrafBonus(md, a), std::nullopt) << t;
  }
}

TEST_F(RegelsOpslagTest, AFileWithoutRulesWritesTheSameBytes) {
  const Bytes voor = Bytes_(comp);
  BewaarRegels(comp.MynData, {});
  BewaarStrafBonus(comp.MynData, a, std::nullopt);
  // Unsetting on a store without rules or penalties adds nothing. The bytes stay equal, also after
  // loading and saving again.
  EXPECT_EQ(Bytes_(comp), voor);
  TCompetitie terug;
  ASSERT_TRUE(BestandLaden(terug, voor).ok);
  EXPECT_EQ(Bytes_(terug), voor);
}

TEST_F(RegelsOpslagTest, DeletingARiderRemovesItsPenalty) {
  BewaarStrafBonus(comp.MynData, a, TStrafBonus{-10, "opm"});
  BewaarStrafBonus(comp.MynData, b, TStrafBonus{3, ""});
  // Deleting row 1 of tab 0 removes rider a. b's penalty must stay.
  ASSERT_TRUE(VerwijderRijder(comp, 0, 1, false));
  EXPECT_EQ(LeesStrafBonus(comp.MynData, a), std::nullopt);
  EXPECT_EQ(LeesStrafBonus(comp.MynData, b), (TStrafBonus{3, ""}));
}

TEST_F(RegelsOpslagTest, APenaltyTravelsWithItsClassIntoAnotherFile) {
  BewaarStrafBonus(comp.MynData, b, TStrafBonus{-10, "opm"});
  TKlasseringRegels r;
  r.MinAantal = 2;
  BewaarRegels(comp.MynData, r);
  // With and without remembered choices, whose lines sort before the riders'.
  for (bool keuzes : {false, true}) {
    if (keuzes) {
      TKeuzes k;
      k.EindOptie = 87;
      BewaarKeuzes(comp.MynData, k);
    }
    TCompetitie doel;
    doel.StandaardInstellingen(0);
    doel.Tabs.clear();
    VoegKlasse(doel, "Eigen", 1, 1);
    // Raising IDCounter forces the added rider to get a new identity. The penalty and the remark
    // must follow it to that identity.
    doel.Club.IDCounter = 100;
    const TAanvulUitslag u = Lees(Bytes_(comp), doel, {true});
    ASSERT_EQ(u.Toegevoegd, 1) << keuzes;
    const TRijder* nieuw = doel.Tabs.back()->Rijder(2);
    ASSERT_NE(nieuw, nullptr);
    EXPECT_EQ(LeesStrafBonus(doel.MynData, nieuw->Rijder.IDnum), (TStrafBonus{-10, "opm"}))
        << keuzes;
    EXPECT_EQ(doel.MynData.GetData(RijderSleutel(doel.Tabs.back()->Rijder(1)->Rijder.IDnum), 2),
              "3\x04"
              "1\x04"
              "te vroeg")
        << keuzes;
    // The club's rules are the open competition's own.
    EXPECT_FALSE(LeesRegels(doel.MynData).Actief());
  }
}

TEST(Regels, MinimumAndText) {
  TClubInfo club = NulRecord<TClubInfo>();
  struct Geval {
    int aantal, procent;
    bool omlaag;
    int tellend, verwacht;
  };
  // The minimum is the larger of the count and the percentage of counting results, never above the
  // counting results. A percentage rounds up unless RekAfrondenOmlaag is set.
  for (const Geval& g : {
           Geval{0, 0, false, 8, 0},
           Geval{5, 0, false, 8, 5},
           Geval{5, 0, false, 3, 3},   // never more than there are
           Geval{0, 60, false, 8, 5},  // 4.8 up
           Geval{0, 60, true, 8, 4},   // 4.8 down
           Geval{0, 67, false, 3, 2},  // 2.01: no fraction, as the net count
           Geval{0, 50, false, 6, 3},  // exact
           Geval{3, 60, false, 8, 5},  // the larger
           Geval{6, 60, false, 8, 6},
           Geval{5, 60, false, 0, 0},
       }) {
    TKlasseringRegels r;
    r.MinAantal = g.aantal;
    r.MinProcent = g.procent;
    club.RekOptie = g.omlaag ? RekAfrondenOmlaag : 0;
    EXPECT_EQ(MinimumUitslagen(r, g.tellend, club), g.verwacht)
        << g.aantal << " " << g.procent << " " << g.tellend;
  }

  TKlasseringRegels r;
  EXPECT_EQ(RegelsTekst(r), "");
  r.MinAantal = 5;
  r.PuntenDnf = 5;
  r.PuntenDns = 0;
  r.PuntenDQ = 1;
  EXPECT_EQ(RegelsTekst(r),
            "Klassering: minimaal 5 uitslagen; dnf 5 punten; dns 0 punten; DQ 1 punt");
  r = {};
  r.MinProcent = 60;
  EXPECT_EQ(RegelsTekst(r), "Klassering: minimaal 60 % van de tellende uitslagen");
  r.MinAantal = 1;
  // A value of 1 takes the singular "uitslag", as "DQ 1 punt" does above.
  EXPECT_EQ(RegelsTekst(r), "Klassering: minimaal 1 uitslag en 60 % van de tellende uitslagen");
}

TEST(Regels, PenaltyColumnText) {
  const TClubInfo club = NulRecord<TClubInfo>();
  TRijder r;
  // A zero penalty shows nothing, and a positive one shows a plus sign.
  for (auto [p, t] : {std::pair{0, ""}, std::pair{5, "+5"}, std::pair{-10, "-10"}}) {
    r.StrafBonus = p;
    EXPECT_EQ(r.VeldStr(VeldStrafBonus, 0, club, ','), t);
  }
}

}  // namespace
}  // namespace kzo
