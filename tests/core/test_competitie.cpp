/*
 * Tests of the competition model: the "?" placeholder tab of an empty or closed competition,
 * starting a new season from the settings of an old one, converting stored results between places
 * and points, and removing standings from every class. Voorbeeld builds two classes of two riders
 * each, with three results per rider, a keyed text in MynData, a file name and the fixed-columns
 * option. It then clears the changed flag, so each test sees only the changes it makes itself.
 */
#include <gtest/gtest.h>

#include "core/model/competitie.h"
#include "core/records/punten.h"

namespace kzo {
namespace {

// Two classes of two riders with results, a keyed text and an open file.
struct Voorbeeld {
  Voorbeeld() {
    // Clearing the tabs drops any tab already there, so the two classes become tabs 0 and 1.
    comp.StandaardInstellingen(0);
    comp.Tabs.clear();
    for (const char* naam : {"MX1", "Jeugd"}) {
      auto k = std::make_unique<TKlasse>(naam, comp.Club);
      k->InfoKlasse.aantaluitslagen = 3;
      k->SetupSG(comp.Club);
      // Three rows give rows 1 and 2 to the riders the loop fills.
      k->SG.SetRowCount(3);
      for (int r = 1; r <= 2; ++r) {
        auto rd = std::make_unique<TRijder>();
        rd->Rijder.IDnum = comp.NieuwID();
        rd->Rijder.Naam.Set("Rijder " + std::to_string(r));
        // Rider r gets r+1, r+2 and r+3: rider 2 holds 3, 4 and 5.
        for (int u = 1; u <= 3; ++u) rd->Uitslag(u) = static_cast<std::int16_t>(r + u);
        k->SG.Rij(r).rijder = std::move(rd);
        k->SG.Rij(r).positie = std::to_string(r);
      }
      comp.Tabs.push_back(std::move(k));
    }
    comp.MynData.SetData(comp.Tabs[0]->Rijder(1)->Sleutel(), 1,
                         "-1\x04"
                         "0\x04"
                         "val");
    comp.Bestandsnaam = "seizoen.kzo";
    comp.Club.AlgOptie |= AlgVasteKolommen;
    // Clearing the changed flag last means that Gewijzigd only reports what a test itself does.
    comp.WisGewijzigd();
  }

  TCompetitie comp;
};

class CompetitieTest : public ::testing::Test {
 protected:
  Voorbeeld v;
  TCompetitie& comp = v.comp;
};

// The "?" tab of a closed competition: the first class takes it, it reads as no class, and
// so does a tab that is not there.
TEST(Competitie, ThePlaceholderTab) {
  TCompetitie c;
  ASSERT_TRUE(c.AlleenPlaatshouder());
  // Before any class is added, a negative tab, tab 0 and tab 1 all read as no class with text "?".
  for (int tab : {-1, 0, 1}) {
    EXPECT_EQ(c.Klasse(tab), nullptr) << tab;
    EXPECT_EQ(c.TabTekst(tab), "?") << tab;
  }
  TKlasse& a = c.VoegKlasseToe(std::make_unique<TKlasse>("MX1", c.Club));
  TKlasse& b = c.VoegKlasseToe(std::make_unique<TKlasse>("MX2", c.Club));
  ASSERT_EQ(c.Tabs.size(), 2u);
  EXPECT_FALSE(c.AlleenPlaatshouder());
  EXPECT_EQ(c.Klasse(0), &a);
  EXPECT_EQ(c.Klasse(1), &b);
  EXPECT_EQ(c.Klasse(2), nullptr);
  EXPECT_EQ(c.TabTekst(1), "MX2");
  // Closing returns to the placeholder alone, and ZorgVoorTab restores it when the tabs are empty.
  c.Sluiten();
  EXPECT_TRUE(c.AlleenPlaatshouder());
  c.Tabs.clear();
  c.ZorgVoorTab();
  EXPECT_TRUE(c.AlleenPlaatshouder());
}

TEST(Competitie, NewWithSettingsKeepsClassesButNoResults) {
  for (const bool namen : {false, true}) {
    SCOPED_TRACE(namen ? "with names" : "without names");
    Voorbeeld t;
    TCompetitie& c = t.comp;
    // The club's rules and remembered choices are settings; a rider's line is the season's.
    c.MynData.SetData(IdRegel, 1, "5");
    c.MynData.SetData(IdKeuze, 2, "1");
    c.MynData.SetData(c.Tabs[0]->Rijder(1)->Sleutel(), 3, "12");
    NieuwMetInstellingen(c, namen, 4242);
    EXPECT_EQ((std::vector<std::string>{"Keuze2#1", "Regel1#5"}), c.MynData.Regels());
    ASSERT_EQ(2, c.AantalKlassen());
    for (const auto& k : c.Tabs) {
      EXPECT_EQ(0, k->InfoKlasse.aantaluitslagen);
      EXPECT_EQ(k->UitslPos, k->SG.ColCount()) << "no result columns";
      // With names both riders remain after the header row; without names one rider row remains
      // per class.
      EXPECT_EQ(namen ? 3 : 2, k->SG.RowCount());
      for (int r = 1; r < k->SG.RowCount(); ++r) {
        const TRijder* rd = k->Rijder(r);
        ASSERT_TRUE(rd);
        for (int u = 1; u <= MaxUitslagen; ++u) EXPECT_EQ(UitGeen, rd->Uitslag(u));
        EXPECT_EQ(namen ? "Rijder " + std::to_string(r) : "", rd->Rijder.Naam.Get());
      }
    }
    // Without names the identities start again: the one rider per class gets 0 and 1.
    EXPECT_EQ(namen ? 4u : 2u, c.Club.IDCounter);
    // With names, the four identities handed out so far are kept, so tab 1's first rider keeps 2;
    // without names, the identities are handed out again from 0.
    EXPECT_EQ(namen ? 2u : 1u, c.Tabs[1]->Rijder(1)->Rijder.IDnum);
    EXPECT_EQ(4242, c.Club.Created);
    EXPECT_EQ(4242, c.Club.IDnummer);
    EXPECT_EQ(0, c.Club.UpDate);
    EXPECT_FALSE(VasteKolommen(c.Club));
    EXPECT_TRUE(c.Bestandsnaam.empty());
    EXPECT_EQ(GewijzigdData, c.Gewijzigd());
  }
}

TEST_F(CompetitieTest, StorageMethodConvertsEveryResultBothWays) {
  TRijder& rd = *comp.Tabs[1]->Rijder(2);
  rd.Uitslag(4) = UitDnf;
  rd.Uitslag(5) = 0;
  // The points for place 3 are taken before any conversion, while the club still stores points.
  const int punten = PlaatsNaarPunten(comp.Club, 3);

  // This rider holds 3, 4 and 5, a DNF marker and a zero. Converting to places must leave the
  // marker and the zero untouched.
  ZetOpslagMethode(comp, true);  // points 3, 4, 5 are no places the table gives
  EXPECT_TRUE(SlaatPlaatsenOp(comp.Club));
  EXPECT_TRUE(ToontPunten(comp.Club));
  EXPECT_EQ(UitDnf, rd.Uitslag(4)) << "markers stay";
  EXPECT_EQ(0, rd.Uitslag(5)) << "zero stays";

  rd.Uitslag(1) = 3;  // place 3
  ZetOpslagMethode(comp, false);
  EXPECT_FALSE(SlaatPlaatsenOp(comp.Club));
  EXPECT_FALSE(ToontPunten(comp.Club));
  EXPECT_EQ(punten, rd.Uitslag(1));
  EXPECT_EQ(UitDnf, rd.Uitslag(4));
}

TEST_F(CompetitieTest, StandingsAreRemovedFromEveryClass) {
  EXPECT_FALSE(HeeftEindstanden(comp));
  // A nonzero BN in any one class counts as standings. VerwijderEindstanden returns whether it
  // removed any, so a second call gives false.
  comp.Tabs[1]->BN = 1;
  EXPECT_TRUE(HeeftEindstanden(comp));
  EXPECT_TRUE(VerwijderEindstanden(comp));
  EXPECT_FALSE(HeeftEindstanden(comp));
  EXPECT_FALSE(VerwijderEindstanden(comp));
}

}  // namespace
}  // namespace kzo
