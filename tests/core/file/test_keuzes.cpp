// The club's choices remembered in the competition file: saved, read back; a file without
// them reads none and writes the same bytes; a damaged line counts as absent.

#include <gtest/gtest.h>

#include "bouwer.h"
#include "core/file/bestand.h"
#include "core/file/keuzes.h"

namespace kzo {
namespace {

std::vector<std::uint8_t> Bytes(TCompetitie& c) {
  return BestandBytes(c, c.Club.Lettertype, TVasteKlok({2025, 3, 1, 12, 0, 0}));
}

TCompetitie Club() {
  TCompetitie c;
  c.StandaardInstellingen(0);
  test::VoegKlasse(c, "MX2", 3, 2);
  return c;
}

TEST(Keuzes, SavedAndReadBack) {
  TCompetitie c = Club();
  BewaarKeuzes(c.MynData, {EindBrutoNetto | EindNetto | (2 << 4), false, true});
  TCompetitie terug;
  ASSERT_TRUE(BestandLaden(terug, Bytes(c)).ok);
  const TKeuzes k = LeesKeuzes(terug.MynData);
  EXPECT_EQ(k.EindOptie, EindBrutoNetto | EindNetto | (2 << 4));
  EXPECT_EQ(k.ExportAlleKlassen, false);
  EXPECT_EQ(k.PrintAlleKlassen, true);
  // A choice not given keeps the stored one; a new one replaces it.
  BewaarKeuzes(terug.MynData, {std::nullopt, true, std::nullopt});
  EXPECT_EQ(LeesKeuzes(terug.MynData).EindOptie, EindBrutoNetto | EindNetto | (2 << 4));
  EXPECT_EQ(LeesKeuzes(terug.MynData).ExportAlleKlassen, true);
}

TEST(Keuzes, AFileWithoutThemIsAsBefore) {
  TCompetitie c = Club();
  const auto voor = Bytes(c);
  TCompetitie terug;
  ASSERT_TRUE(BestandLaden(terug, voor).ok);
  const TKeuzes k = LeesKeuzes(terug.MynData);
  EXPECT_FALSE(k.EindOptie || k.ExportAlleKlassen || k.PrintAlleKlassen);
  EXPECT_FALSE(terug.MynData.HeeftTekst());
  EXPECT_EQ(Bytes(terug), voor);
  EXPECT_EQ(voor[4], 2);  // no keyed text: not version 5
}

TEST(Keuzes, DamagedLinesCountAsAbsent) {
  TCompetitie c = Club();
  c.MynData.SetData("Keuze", 1, "abc");
  c.MynData.SetData("Keuze", 2, "7");
  c.MynData.SetData("Keuze", 3, "-1");
  const TKeuzes k = LeesKeuzes(c.MynData);
  EXPECT_FALSE(k.EindOptie || k.ExportAlleKlassen || k.PrintAlleKlassen);
}

}  // namespace
}  // namespace kzo
