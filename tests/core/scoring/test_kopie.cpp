// Copying riders as a record or as text, and pasting a record into a class.

#include <gtest/gtest.h>

#include <cstring>

#include "core/records/opties.h"
#include "core/scoring/bewerken/kopie.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// Checks copying a rider as a 368-byte record or as tab-separated text, and pasting such a record
// into a class with PlakRecord, given the storage method the copy came from. The fixture builds
// class MX1 with five results, Jansen (BM, selected, start number 12, club field) and Bakker
// (start number 7), and both the copy and the paste tests start from it. A paste puts the rider in
// a row with a fresh identity, keeps or drops its results by the record's flag, converts them
// between points and places through the target's points table, or refuses with an outcome and no
// change. PlakMelding turns outcomes that lost results into a message.
constexpr auto Punten = TOpslagMethode::Punten, Plaatsen = TOpslagMethode::Plaatsen,
               Onbekend = TOpslagMethode::Onbekend;

// Checks that the copy is 368 bytes, then lays its bytes over a TRijderInfo so the fields can be
// read back.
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

// With results the record carries the rider's options plus RijderMetUitslagen, and result 5, never
// set, holds geen. Without results every result is geen and the flag is absent, while the other
// fields stay.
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
  // Bakker has no saved copy: the record takes the grid value less its +1000 marking, so 45+1000
  // gives 45.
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

  // As the expected texts show, the flags after the separator add the results, add a header row
  // with all rows, and then limit the rows to Jansen, the selected rider, even when row 2 is
  // asked. Tab, CR and LF in a field become spaces, so "MC\tOost\r\n" reads "MC Oost  ", and an
  // empty field still gets its tab.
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
  // Smit fills row 1, so the paste appends as row 2; the rider takes the current IDCounter as
  // identity, and the counter then advances by one.
  const TPlakUitkomst u = PlakRecord(w.comp, doel, KopieRecord(*a, true), Punten);
  ASSERT_EQ(u.soort, TPlakUitkomst::Geplakt);
  EXPECT_EQ(u.rij, 2);
  const TRijder& rd = *doel.Rijder(2);
  EXPECT_EQ(rd.Rijder.Naam.Get(), "Jansen");
  EXPECT_EQ(rd.Rijder.RijNr.Get(), "12");
  EXPECT_EQ(rd.Rijder.Extra[0].Get(), "MC Oost");
  EXPECT_EQ(rd.Rijder.IDnum, id);
  EXPECT_EQ(w.comp.Club.IDCounter, id + 1);
  // Of the options only BM survives the paste; RijderMetUitslagen and the selection are dropped.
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
  // Clearing the flag in the copied bytes makes PlakRecord leave every result empty even though
  // the record still holds them.
  bytes[364] &= static_cast<std::uint8_t>(~RijderMetUitslagen);  // Optie
  ASSERT_EQ(PlakRecord(w.comp, doel, bytes, Punten).soort, TPlakUitkomst::Geplakt);
  for (int u = 1; u <= MaxUitslagen; ++u) EXPECT_EQ(doel.Rijder(1)->Uitslag(u), geen) << u;
}

// A new class has an empty first row: the rider takes it, with an identity of its own.
TEST_F(PlakTest, IntoAnotherCompetitionTakesTheEmptyFirstRow) {
  Wedstrijd ander;
  ander.comp.Club.IDCounter = 40;
  TKlasse& doel = ander.Klasse("Jeugd", 3);
  NieuweRijderRij(doel, ander.comp.Club.IDCounter);
  ASSERT_EQ(doel.Rijder(1)->Rijder.IDnum, 40u);
  // The pasted rider takes the empty row rather than appending, so the grid keeps its header and
  // one row, but it gets identity 41, not the 40 of that row.
  const TPlakUitkomst u = PlakRecord(ander.comp, doel, KopieRecord(*b, true), Punten);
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
  TPlakUitkomst u = PlakRecord(w.comp, *k, bytes, Punten);
  // Dubbel reports the row that already holds start number 7 and adds no row: 3 is the header plus
  // the two riders.
  EXPECT_EQ(u.soort, TPlakUitkomst::Dubbel);
  EXPECT_EQ(u.rij, 2);
  EXPECT_EQ(k->SG.RowCount(), 3);

  // A record one byte short is refused as Ongeldig.
  u = PlakRecord(w.comp, *k, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1), Punten);
  EXPECT_EQ(u.soort, TPlakUitkomst::Ongeldig);

  TKlasse& vol = w.Klasse("Vol", 1);
  for (int r = 1; r <= MaxRijders; ++r) w.Rijder(vol, "R" + std::to_string(r), {1});
  w.comp.WisGewijzigd();
  const std::uint32_t idVol = w.comp.Club.IDCounter;
  // A class holding MaxRijders riders refuses with Vol, without drawing an identity or marking the
  // competition changed.
  EXPECT_EQ(PlakRecord(w.comp, vol, bytes, Punten).soort, TPlakUitkomst::Vol);
  EXPECT_EQ(vol.SG.RowCount(), MaxRijders + 1);
  EXPECT_EQ(w.comp.Club.IDCounter, idVol);
  EXPECT_FALSE(w.comp.IsGewijzigd());
}

// Results pasted into a competition that stores them the other way: converted exactly
// through this competition's points table, or left out as a whole with a message.
TEST(PlakOpslag, ResultsOfTheOtherStorageMethod) {
  struct Geval {
    TOpslagMethode bron;
    bool doelPlaatsen;
    std::vector<int> uit, verwacht;
    TPlakUitkomst::TUitslagen uitslagen;
    const char* waarom;
  };
  // Into points storage, places 7, 25 and 1 become 39, 21 and 50 and place 60, past the table's
  // end, becomes 0; the other way 47 becomes place 2. A single value with no exact place, 49 or
  // 500, drops every result.
  const Geval gevallen[] = {
      {Plaatsen,
       false,
       {7, 25, 1, 60},
       {39, 21, 50, 0},
       TPlakUitkomst::Omgezet,
       "places become the points of this table, 0 below its end"},
      {Plaatsen,
       false,
       {DQ, dnf, dns, x, 0, geen},
       {DQ, dnf, dns, x, 0, geen},
       TPlakUitkomst::Omgezet,
       "no place, nothing to convert"},
      {Punten, true, {47, 39, 21, dnf, 0}, {2, 7, 25, dnf, 0}, TPlakUitkomst::Omgezet, ""},
      {Punten,
       true,
       {47, 49, 45},
       {geen, geen, geen},
       TPlakUitkomst::NietExact,
       "49 points: no place scores them, so none of the results"},
      {Punten, true, {47, 500}, {geen, geen}, TPlakUitkomst::NietExact, ""},
      {Punten, false, {49, 7}, {49, 7}, TPlakUitkomst::Overgenomen, "same method: as they are"},
      {Plaatsen, true, {7, 25}, {7, 25}, TPlakUitkomst::Overgenomen, ""},
      {Onbekend,
       true,
       {7, 25},
       {geen, geen},
       TPlakUitkomst::GeenMethode,
       "from another program: places or points, nobody knows"},
      {Onbekend, false, {7, 25}, {geen, geen}, TPlakUitkomst::GeenMethode, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.waarom);
    // Wedstrijd(true) stores places, as OpslagMethode shows below; the target class gets as many
    // results as there are source values, so none fall outside it.
    Wedstrijd bron(g.bron == Plaatsen);
    TKlasse& bk = bron.Klasse("MX1", 6);
    TRijder& rd = bron.Rijder(bk, "Jansen", {});
    for (std::size_t u = 0; u < g.uit.size(); ++u)
      rd.Uitslag(static_cast<int>(u) + 1) = static_cast<std::int16_t>(g.uit[u]);

    Wedstrijd doel(g.doelPlaatsen);
    TKlasse& dk = doel.Klasse("MX1", static_cast<int>(g.uit.size()));
    const TPlakUitkomst u = PlakRecord(doel.comp, dk, KopieRecord(rd, true), g.bron);
    ASSERT_EQ(TPlakUitkomst::Geplakt, u.soort);
    EXPECT_EQ(g.uitslagen, u.uitslagen);
    const TRijder& geplakt = *dk.Rijder(u.rij);
    EXPECT_EQ("Jansen", geplakt.Rijder.Naam.Get());
    for (std::size_t i = 0; i < g.verwacht.size(); ++i)
      EXPECT_EQ(g.verwacht[i], geplakt.Uitslag(static_cast<int>(i) + 1)) << i + 1;
    // Only NietExact and GeenMethode produce a message; conversions and straight copies stay
    // silent.
    EXPECT_EQ(g.uitslagen == TPlakUitkomst::NietExact || g.uitslagen == TPlakUitkomst::GeenMethode,
              !PlakMelding(u).empty());
  }
}

TEST(PlakOpslag, MethodOnTheClipboardAndTheMessages) {
  Wedstrijd w(true);
  EXPECT_EQ(Plaatsen, OpslagMethode(w.comp.Club));
  EXPECT_EQ("plaatsen", OpslagTekst(Plaatsen));
  EXPECT_EQ("punten", OpslagTekst(Punten));
  // The clipboard text reads back for both methods; reading is case-sensitive, so "Punten" and
  // empty text give Onbekend.
  for (auto m : {Punten, Plaatsen}) EXPECT_EQ(m, LeesOpslagTekst(OpslagTekst(m)));
  EXPECT_EQ(Onbekend, LeesOpslagTekst(""));
  EXPECT_EQ(Onbekend, LeesOpslagTekst("Punten"));

  // Only the results beyond the class are not looked at.
  TKlasse& k = w.Klasse("MX1", 1);
  Wedstrijd bron(false);
  TRijder& rd = bron.Rijder(bron.Klasse("MX1", 2), "Smit", {47, 49});
  // The target class has one result: 47 becomes place 2, and the 49 of result 2, which matches no
  // place, is never looked at.
  TPlakUitkomst u = PlakRecord(w.comp, k, KopieRecord(rd, true), Punten);
  EXPECT_EQ(TPlakUitkomst::Omgezet, u.uitslagen);
  EXPECT_EQ(2, k.Rijder(u.rij)->Uitslag(1));
  EXPECT_EQ("", PlakMelding(u));

  // A new start number keeps this paste from being refused as Dubbel; a copy without results needs
  // no method and reports Zonder.
  rd.Rijder.RijNr.Set("8");
  u = PlakRecord(w.comp, k, KopieRecord(rd, false), Onbekend);
  EXPECT_EQ(TPlakUitkomst::Zonder, u.uitslagen);
  EXPECT_EQ("", PlakMelding(u));

  // The message takes the result number and its points from the outcome's last two fields, 3 and
  // 49 here; a Dubbel outcome gets no message.
  TPlakUitkomst n{TPlakUitkomst::Geplakt, 1, TPlakUitkomst::NietExact, 3, 49};
  EXPECT_EQ(
      "De rijder is zonder uitslagen geplakt: uitslag 3 (49 punten) hoort bij geen finishplaats "
      "van de puntentelling van deze competitie.",
      PlakMelding(n));
  n.soort = TPlakUitkomst::Dubbel;
  EXPECT_EQ("", PlakMelding(n));
}

}  // namespace
}  // namespace kzo
