// Copying riders as a record or as text, and pasting a record into a class.

#include <gtest/gtest.h>

#include <cstring>

#include "core/records/opties.h"
#include "core/scoring/bewerken/kopie.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

TRijderInfo AlsRecord(const std::vector<std::uint8_t>& bytes) {
  EXPECT_EQ(bytes.size(), 368u);
  TRijderInfo r;
  std::memcpy(&r, bytes.data(), sizeof r);
  return r;
}

class KopieTest : public ::testing::Test {
 protected:
  KopieTest() {
    k = &w.Klasse("MX1", 5);
    a = &w.Rijder(*k, "Jansen", {50, 47, dnf, 0}, true);
    a->Rijder.RijNr.Set("12");
    a->Rijder.Extra[0].Set("MC Oost");
    a->Rijder.Optie |= RijderGeselecteerd;
    b = &w.Rijder(*k, "Bakker", {45, x});
    b->Rijder.RijNr.Set("7");
  }
  Wedstrijd w;
  TKlasse* k;
  TRijder* a;
  TRijder* b;
};

TEST_F(KopieTest, RecordWithAndWithoutResults) {
  const TRijderInfo met = AlsRecord(KopieRecord(*a, true));
  EXPECT_EQ(met.Naam.Get(), "Jansen");
  EXPECT_EQ(met.IDnum, a->Rijder.IDnum);
  EXPECT_EQ(met.Optie, RijderBM | RijderMetUitslagen | RijderGeselecteerd);
  EXPECT_EQ(met.uitslag[0], 50);
  EXPECT_EQ(met.uitslag[2], dnf);
  EXPECT_EQ(met.uitslag[3], 0);
  EXPECT_EQ(met.uitslag[4], geen);

  const TRijderInfo zonder = AlsRecord(KopieRecord(*a, false));
  for (auto u : zonder.uitslag) EXPECT_EQ(u, geen);
  EXPECT_EQ(zonder.Optie, RijderBM | RijderGeselecteerd);
  EXPECT_EQ(zonder.Extra[0].Get(), "MC Oost");
}

// With a standing shown the grid holds changed and marked results; the file's values go.
TEST_F(KopieTest, RecordTakesTheStoredResultsWhileAStandingShows) {
  a->SaveUitslagen();
  a->Uitslag(1) = geen;  // a BM treatment took it away
  a->Uitslag(2) = 47 + 1000;
  const TRijderInfo r = AlsRecord(KopieRecord(*a, true));
  EXPECT_EQ(r.uitslag[0], 50);
  EXPECT_EQ(r.uitslag[1], 47);
  b->Uitslag(1) = 45 + 1000;  // marked, no saved copy
  EXPECT_EQ(AlsRecord(KopieRecord(*b, true)).uitslag[0], 45);
}

TEST_F(KopieTest, TextOfARiderAndOfAClass) {
  w.comp.Club.DisplayInfo |= ToonExtraVeld1;
  w.comp.Club.Veldnaam[0].Set("Club");
  k->SetupSG(w.comp.Club);
  k->ZetVeldKoppen(w.comp.Club);
  b->Rijder.RijNr.Set("");                 // an empty field keeps its column
  a->Rijder.Extra[0].Set("MC\tOost\r\n");  // nothing may split a line
  const auto& c = w.comp.Club;

  EXPECT_EQ(KopieTekst(*k, 2, c, ',', true, false, false), "2\tBakker\t\t\t45\tx\t\t\t\r\n");
  EXPECT_EQ(KopieTekst(*k, 1, c, ',', false, false, false), "1\tJansen\t12\tMC Oost  \r\n");
  EXPECT_EQ(KopieTekst(*k, 1, c, ',', false, true, false),
            " \tNaam\tStartnr\tClub\r\n"
            "1\tJansen\t12\tMC Oost  \r\n"
            "2\tBakker\t\t\r\n");
  EXPECT_EQ(KopieTekst(*k, 1, c, ',', false, true, true),
            " \tNaam\tStartnr\tClub\r\n"
            "1\tJansen\t12\tMC Oost  \r\n");
  EXPECT_EQ(KopieTekst(*k, 2, c, ',', true, true, true),
            " \tNaam\tStartnr\tClub\t1\t2\t3\t4\t5\r\n"
            "1\tJansen\t12\tMC Oost  \t50\t47\tdnf\t0\t\r\n");
}

using PlakTest = KopieTest;

TEST_F(PlakTest, IntoAnotherClassWithFewerResults) {
  TKlasse& doel = w.Klasse("MX2", 2);
  w.Rijder(doel, "Smit", {1, 2});
  w.comp.WisGewijzigd();
  const std::uint32_t id = w.comp.Club.IDCounter;
  const TPlakUitkomst u = PlakRecord(w.comp, doel, KopieRecord(*a, true));
  ASSERT_EQ(u.soort, TPlakUitkomst::Geplakt);
  EXPECT_EQ(u.rij, 2);
  const TRijder& rd = *doel.Rijder(2);
  EXPECT_EQ(rd.Rijder.Naam.Get(), "Jansen");
  EXPECT_EQ(rd.Rijder.RijNr.Get(), "12");
  EXPECT_EQ(rd.Rijder.Extra[0].Get(), "MC Oost");
  EXPECT_EQ(rd.Rijder.IDnum, id);
  EXPECT_EQ(w.comp.Club.IDCounter, id + 1);
  EXPECT_EQ(rd.Rijder.Optie, RijderBM);
  EXPECT_EQ(rd.Uitslag(1), 50);
  EXPECT_EQ(rd.Uitslag(2), 47);
  EXPECT_EQ(rd.Uitslag(3), geen);  // the class has no third result
  EXPECT_EQ(doel.SG.Rij(2).positie, "2");
  EXPECT_TRUE(w.comp.IsGewijzigd());
}

TEST_F(PlakTest, ResultsOnlyWhenTheyCameAlong) {
  TKlasse& doel = w.Klasse("MX2", 5);
  auto bytes = KopieRecord(*a, true);
  bytes[364] &= static_cast<std::uint8_t>(~RijderMetUitslagen);  // Optie
  ASSERT_EQ(PlakRecord(w.comp, doel, bytes).soort, TPlakUitkomst::Geplakt);
  for (int u = 1; u <= MaxUitslagen; ++u) EXPECT_EQ(doel.Rijder(1)->Uitslag(u), geen) << u;
}

// A new class has an empty first row: the rider takes it, with an identity of its own.
TEST_F(PlakTest, IntoAnotherCompetitionTakesTheEmptyFirstRow) {
  Wedstrijd ander;
  ander.comp.Club.IDCounter = 40;
  TKlasse& doel = ander.Klasse("Jeugd", 3);
  NieuweRijderRij(doel, ander.comp.Club.IDCounter);
  ASSERT_EQ(doel.Rijder(1)->Rijder.IDnum, 40u);
  const TPlakUitkomst u = PlakRecord(ander.comp, doel, KopieRecord(*b, true));
  ASSERT_EQ(u.soort, TPlakUitkomst::Geplakt);
  EXPECT_EQ(u.rij, 1);
  EXPECT_EQ(doel.SG.RowCount(), 2);
  EXPECT_EQ(doel.Rijder(1)->Rijder.Naam.Get(), "Bakker");
  EXPECT_EQ(doel.Rijder(1)->Rijder.IDnum, 41u);
  EXPECT_EQ(doel.Rijder(1)->Uitslag(2), x);
}

TEST_F(PlakTest, RefusedWithoutChange) {
  const auto bytes = KopieRecord(*b, true);
  // The start number is there already, in row 2.
  TPlakUitkomst u = PlakRecord(w.comp, *k, bytes);
  EXPECT_EQ(u.soort, TPlakUitkomst::Dubbel);
  EXPECT_EQ(u.rij, 2);
  EXPECT_EQ(k->SG.RowCount(), 3);

  u = PlakRecord(w.comp, *k, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1));
  EXPECT_EQ(u.soort, TPlakUitkomst::Ongeldig);

  TKlasse& vol = w.Klasse("Vol", 1);
  for (int r = 1; r <= MaxRijders; ++r) w.Rijder(vol, "R" + std::to_string(r), {1});
  w.comp.WisGewijzigd();
  const std::uint32_t idVol = w.comp.Club.IDCounter;
  EXPECT_EQ(PlakRecord(w.comp, vol, bytes).soort, TPlakUitkomst::Vol);
  EXPECT_EQ(vol.SG.RowCount(), MaxRijders + 1);
  EXPECT_EQ(w.comp.Club.IDCounter, idVol);
  EXPECT_FALSE(w.comp.IsGewijzigd());
}

}  // namespace
}  // namespace kzo
