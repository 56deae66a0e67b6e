// Quick results entry: reading the lines, the checks, entering an order into a new or
// an existing result column, and taking an entered order back out.

#include <gtest/gtest.h>

#include "core/scoring/uitslagen/sneluit.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

TEST(SnelRegel, Grammar) {
  struct Geval {
    const char* regel;
    const char* nr;
    bool bijzonder;
    int waarde;
    const char* naam;
    std::array<const char*, 3> extra;
  };
  const Geval gevallen[] = {
      {"12", "12", false, 0, "", {"", "", ""}},
      {"12dnf", "12", true, dnf, "", {"", "", ""}},
      {"12DNF", "12", true, dnf, "", {"", "", ""}},
      {"5DQ", "5", true, DQ, "", {"", "", ""}},
      {"8dns", "8", true, dns, "", {"", "", ""}},
      {"7*0", "7", true, 0, "", {"", "", ""}},
      // "x" (taken part, no points) only right behind the number, as "Haal uitslag" lists it.
      {"9x", "9", true, x, "", {"", "", ""}},
      {"9X Jansen", "9", true, x, "Jansen", {"", "", ""}},
      {"X9", "X9", false, 0, "", {"", "", ""}},
      {"9 x", "9", false, 0, "x", {"", "", ""}},
      {"9 xander", "9", false, 0, "xander", {"", "", ""}},
      {"x", "x", false, 0, "", {"", "", ""}},
      // Mixed case is no keyword; at the front it stays in the number but marks the line.
      {"12Dnf", "12Dnf", false, 0, "", {"", "", ""}},
      {"dnf12", "dnf12", true, dnf, "", {"", "", ""}},
      // Attached to the number it marks the line; after a separator it does not.
      {"12dnf Jansen", "12", true, dnf, "Jansen", {"", "", ""}},
      {"12 dnf", "12", false, 0, "", {"", "", ""}},
      {"12 dnf Jansen", "12", false, 0, "Jansen", {"", "", ""}},
      {"12;Jansen;Utrecht;Sponsor;nieuw",
       "12",
       false,
       0,
       "Jansen",
       {"Utrecht", "Sponsor", "nieuw"}},
      {"12\tJansen, Piet\tUtrecht\t\tx", "12", false, 0, "Jansen, Piet", {"Utrecht", "", "x"}},
      // Tabs first: semicolons count only where no tab is left.
      {"12\tJansen;x\tUtrecht", "12", false, 0, "Jansen;x", {"Utrecht", "", ""}},
      {"12 Jansen;Utrecht", "12", false, 0, "Jansen", {"", "", ""}},
      {"12/Jansen", "12", false, 0, "Jansen", {"", "", ""}},
      {"12-3", "12", false, 0, "3", {"", "", ""}},
      {" Jansen", "", false, 0, "Jansen", {"", "", ""}},
      {"44;", "44", false, 0, "", {"", "", ""}},
      // A semicolon at the front of the name part does not cut it.
      {"46;;x", "46", false, 0, ";x", {"x", "", ""}},
      {"  12dnf  ", "", false, 0, "12dnf", {"", "", ""}},
      {"3 J\xC3\xB6rg \xCE\xA9", "3", false, 0, "J\xC3\xB6rg ?", {"", "", ""}},
      // The name takes the 30 characters after the separator.
      {"1 Abcdefghijklmnopqrstuvwxyz0123456789",
       "1",
       false,
       0,
       "Abcdefghijklmnopqrstuvwxyz0123",
       {"", "", ""}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.regel);
    const TSnelRegel r = LeesSnelRegel(g.regel);
    EXPECT_EQ(r.Startnr, g.nr);
    EXPECT_EQ(r.Bijzonder, g.bijzonder);
    if (g.bijzonder) {
      EXPECT_EQ(r.Waarde, g.waarde);
    }
    EXPECT_EQ(r.Naam, g.naam);
    for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(r.Extra[j], g.extra[j]) << j;
  }
  EXPECT_FALSE(LeesSnelRegel("12").HeeftScheiding);
  EXPECT_TRUE(LeesSnelRegel("12;").HeeftScheiding);
  // Characters are counted as stored: one for an accented letter.
  EXPECT_EQ(LeesSnelRegel("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9").Lengte, 5);
}

TEST(SnelRegel, Checks) {
  struct Geval {
    std::vector<std::string> regels;
    std::uint32_t code;
    std::vector<std::string> daarna;  // empty lines removed
  };
  const Geval gevallen[] = {
      {{"7", "", "3", "  "}, 0, {"7", "3"}},
      {{"123456"}, 20, {"123456"}},
      {{"12345", "12345dnf"}, 22, {"12345", "12345dnf"}},  // the keyword is no part of it
      {{"", " \t"}, 21, {}},
      {{"1", "a", "b", "c"}, 23, {"1", "a", "b", "c"}},
      {{"1", "2", "a", "b"}, 0, {"1", "2", "a", "b"}},
      {{"1", "a", "b"}, 0, {"1", "a", "b"}},
      {{"0", "a"}, 23, {"0", "a"}},  // 0 is no start number
      {{"12a", "3", "12A"}, 22, {"12a", "3", "12A"}},
      {{"12dnf", "12"}, 22, {"12dnf", "12"}},
  };
  for (const Geval& g : gevallen) {
    std::vector<std::string> regels = g.regels;
    EXPECT_EQ(ControleerSnelRegels(regels), g.code) << testing::PrintToString(g.regels);
    EXPECT_EQ(regels, g.daarna);
  }
}

TEST(SnelRegel, EnterCheckGivesTheOtherLine) {
  const std::vector<std::string> regels{"7", "3 Jansen", "12", "3dnf", "7"};
  EXPECT_EQ(DubbelStartnr(regels, 3), 2);
  EXPECT_EQ(DubbelStartnr(regels, 4), 1);
  EXPECT_EQ(DubbelStartnr(regels, 2), 0);
}

TEST(SnelRegel, TheEntryNeedsStartNumbers) {
  Wedstrijd w;
  TKlasse& k = w.Klasse("MX1", 0);
  for (int i = 0; i < 4; ++i) w.Rijder(k, "A", {});
  EXPECT_TRUE(GenoegStartnummers(k));  // 4 riders: no start numbers needed
  w.Rijder(k, "B", {}).Rijder.RijNr.Set("7");
  w.Rijder(k, "C", {});
  EXPECT_FALSE(GenoegStartnummers(k));  // 1 of 6
  k.Rijder(1)->Rijder.RijNr.Set("8");
  EXPECT_TRUE(GenoegStartnummers(k));  // 2 of 6
}

// A class with riders of start numbers 3, 5, 7, 9, 12 and 20 (who does not ride), with
// two results.
class SnelTest : public ::testing::TestWithParam<bool> {
 protected:
  explicit SnelTest(bool plaatsen = true) : w(plaatsen) {
    k = &w.Klasse("MX1", 2);
    for (const char* nr : {"3", "5", "7", "9", "12", "20"}) {
      TRijder& rd = w.Rijder(*k, std::string("R") + nr, {1, 2});
      rd.Rijder.RijNr.Set(nr);
      nrs[nr] = &rd;
    }
  }
  TSnelUitkomst Voer(std::vector<std::string> regels, TSnelKeuze keuze = {}) {
    return SnelUitslagen(w.comp, *k, regels, keuze);
  }
  std::string Rec(const char* nr, int n) { return md.GetData(nrs[nr]->Sleutel(), n); }
  int U(const char* nr, int n) { return nrs[nr]->Uitslag(n); }

  Wedstrijd w;
  TMynData& md = w.comp.MynData;
  TKlasse* k;
  std::map<std::string, TRijder*> nrs;
};

class SnelOpslagTest : public SnelTest {
 protected:
  SnelOpslagTest() : SnelTest(GetParam()) {}
};

TEST_P(SnelOpslagTest, OrderIntoANewColumn) {
  const bool plaatsen = GetParam();
  const TSnelUitkomst u = Voer({"7", "12dnf", "3", "", "5DQ", "9"});
  EXPECT_EQ(u.Melding, 0u);
  EXPECT_EQ(u.Uitslag, 3);
  EXPECT_EQ(k->NR_Uit(), 3);
  EXPECT_EQ(U("7", 3), plaatsen ? 1 : 50);
  EXPECT_EQ(U("12", 3), dnf);
  EXPECT_EQ(U("3", 3), plaatsen ? 2 : 47);
  EXPECT_EQ(U("5", 3), DQ);
  EXPECT_EQ(U("9", 3), plaatsen ? 3 : 45);
  EXPECT_EQ(U("20", 3), geen);
  EXPECT_EQ(U("7", 2), 2);
  // The places the special results replaced, others already moved up, and their places
  // in the order as typed.
  EXPECT_EQ(Rec("12", 3), plaatsen ? "2\x04"
                                     "1\x04\x04"
                                     "2"
                                   : "");
  EXPECT_EQ(Rec("5", 3), plaatsen ? "3\x04"
                                    "1\x04\x04"
                                    "4"
                                  : "");
  EXPECT_EQ(Rec("7", 3), "");
  EXPECT_TRUE(w.comp.IsGewijzigd());
}

INSTANTIATE_TEST_SUITE_P(Opslag, SnelOpslagTest, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "Plaatsen" : "Punten"; });

TEST_F(SnelTest, UnknownStartNumbersBecomeRiders) {
  const int rijen = k->SG.RowCount();
  ASSERT_EQ(
      Voer({"7", "12;Jansen;Utrecht;Sponsor;nieuw", "44", "45 ", "46;", "13dnf Bos"}).NieuweRijders,
      4);
  ASSERT_EQ(k->SG.RowCount(), rijen + 4);
  auto rijder = [&](int i) { return k->Rijder(rijen + i)->Rijder; };
  // 12 exists: it takes place 2 and keeps its name.
  EXPECT_EQ(U("12", 3), 2);
  EXPECT_EQ(nrs["12"]->Rijder.Naam.Get(), "R12");
  EXPECT_EQ(rijder(0).RijNr.Get(), "44");
  EXPECT_EQ(rijder(0).Naam.Get(), "?? >44< ??");
  EXPECT_EQ(rijder(0).uitslag[2], 3);
  EXPECT_EQ(rijder(1).Naam.Get(), "?? >45 < ??");
  EXPECT_EQ(rijder(2).Naam.Get(), "?? >46;< ??");
  EXPECT_EQ(rijder(2).uitslag[2], 5);
  EXPECT_EQ(rijder(3).Naam.Get(), "Bos");
  EXPECT_EQ(rijder(3).uitslag[2], dnf);
  EXPECT_EQ(md.GetData(k->Rijder(rijen + 3)->Sleutel(), 3),
            "6\x04"
            "1\x04\x04"
            "6");
  // Fresh identities from the competition's counter.
  EXPECT_EQ(rijder(3).IDnum + 1, w.comp.Club.IDCounter);
}

TEST_F(SnelTest, NewRiderWithFreeFields) {
  Voer({"33;Jansen;Utrecht;Sponsor;nieuw"});
  const TRijderInfo& r = k->Rijder(k->SG.RowCount() - 1)->Rijder;
  EXPECT_EQ(r.RijNr.Get(), "33");
  EXPECT_EQ(r.Naam.Get(), "Jansen");
  EXPECT_EQ(r.Extra[0].Get(), "Utrecht");
  EXPECT_EQ(r.Extra[1].Get(), "Sponsor");
  EXPECT_EQ(r.Extra[2].Get(), "nieuw");
  EXPECT_EQ(r.uitslag[2], 1);
}

TEST_F(SnelTest, IgnoredStartNumbersTakeNoPlace) {
  const int rijen = k->SG.RowCount();
  const TSnelUitkomst u = Voer({"7", "44", "3", "45dnf", "9"}, {0, false});
  EXPECT_EQ(u.Overgeslagen, 2);
  EXPECT_EQ(k->SG.RowCount(), rijen);
  EXPECT_EQ(U("7", 3), 1);
  EXPECT_EQ(U("3", 3), 2);
  EXPECT_EQ(U("9", 3), 3);
}

TEST_F(SnelTest, EmptyStartNumberPartMatchesARiderWithout) {
  nrs["9"]->Rijder.RijNr.Set("");
  nrs["12"]->Rijder.RijNr.Set(" ");
  const int rijen = k->SG.RowCount();
  Voer({"7", " Jansen", "3"});
  EXPECT_EQ(k->SG.RowCount(), rijen);
  EXPECT_EQ(U("9", 3), 2);
  EXPECT_EQ(nrs["9"]->Rijder.Naam.Get(), "R9");
  EXPECT_EQ(U("12", 3), geen);
}

TEST_F(SnelTest, EmptyRiderRowsAreFilledFirst) {
  // A new class: one row without a rider.
  TKlasse& leeg = w.Klasse("Jeugd", 0);
  leeg.SG.SetRowCount(2);
  std::vector<std::string> regels{"4 Aa", "8 Bb"};
  ASSERT_EQ(SnelUitslagen(w.comp, leeg, regels, {}).NieuweRijders, 2);
  ASSERT_EQ(leeg.SG.RowCount(), 3);
  EXPECT_EQ(leeg.Rijder(1)->Rijder.Naam.Get(), "Aa");
  EXPECT_EQ(leeg.Rijder(1)->Uitslag(1), 1);
  EXPECT_EQ(leeg.Rijder(2)->Rijder.Naam.Get(), "Bb");
}

TEST_F(SnelTest, AFullClassTakesNoNewRiders) {
  TKlasse& vol = w.Klasse("Vol", 1);
  for (int i = 1; i <= MaxRijders; ++i) w.Rijder(vol, "V", {}).Rijder.RijNr.Set(std::to_string(i));
  // Even an empty last row does not make room.
  vol.Rijder(MaxRijders)->Rijder = TRijder().Rijder;
  vol.Rijder(MaxRijders)->Rijder.IDnum = 9999;
  std::vector<std::string> regels{"600", "1", "601 Nieuw"};
  const TSnelUitkomst u = SnelUitslagen(w.comp, vol, regels, {1, true});
  EXPECT_EQ(u.Overgeslagen, 2);
  EXPECT_EQ(vol.SG.RowCount(), MaxRijders + 1);
  EXPECT_EQ(vol.Rijder(1)->Uitslag(1), 1);
  EXPECT_TRUE(vol.Rijder(MaxRijders)->Rijder.Naam.Leeg());
}

TEST_F(SnelTest, ReplacingAColumnClearsItAndItsRecords) {
  md.SetData(nrs["20"]->Sleutel(), 2,
             "4\x04"
             "1\x04opm");
  md.SetData(nrs["20"]->Sleutel(), 1,
             "5\x04"
             "0\x04");
  const TSnelUitkomst u = Voer({"9", "3dns", "7"}, {2, true});
  EXPECT_EQ(u.Uitslag, 2);
  EXPECT_EQ(k->NR_Uit(), 2);
  EXPECT_EQ(U("9", 2), 1);
  EXPECT_EQ(U("3", 2), dns);
  EXPECT_EQ(U("7", 2), 2);
  EXPECT_EQ(U("20", 2), geen);
  EXPECT_EQ(U("20", 1), 1);
  EXPECT_EQ(Rec("20", 2), "");
  EXPECT_EQ(Rec("20", 1),
            "5\x04"
            "0\x04");
  EXPECT_EQ(Rec("3", 2),
            "2\x04"
            "1\x04\x04"
            "2");
}

TEST_F(SnelTest, RefusedOrdersChangeNothing) {
  TKlasse& vol = w.Klasse("Vol", MaxUitslagen);
  struct Geval {
    TKlasse* klasse;
    std::vector<std::string> regels;
    TSnelKeuze keuze;
    std::uint32_t code;
    TSnelAfloop afloop;  // the lines themselves are put right with the dialog open
  };
  constexpr auto verbeter = TSnelAfloop::Verbeteren, weiger = TSnelAfloop::Geweigerd;
  const Geval gevallen[] = {
      {k, {"7", "1234567"}, {}, 20, verbeter}, {k, {"", ""}, {}, 21, weiger},
      {k, {"7", "7DQ"}, {}, 22, verbeter},     {k, {"a", "b", "c", "7"}, {}, 23, verbeter},
      {k, {"7"}, {3, true}, 24, weiger},       {k, {"7"}, {-1, true}, 24, weiger},
      {&vol, {"7"}, {0, true}, 60, weiger},
  };
  for (const Geval& g : gevallen) {
    std::vector<std::string> regels = g.regels;
    const int kolommen = g.klasse->NR_Uit();
    const TSnelUitkomst u = SnelUitslagen(w.comp, *g.klasse, regels, g.keuze);
    EXPECT_EQ(u.Melding, g.code);
    EXPECT_EQ(u.Afloop, g.afloop) << g.code;
    EXPECT_EQ(u.Uitslag, 0);
    EXPECT_EQ(g.klasse->NR_Uit(), kolommen);
  }
  EXPECT_EQ(U("7", 2), 2);
  EXPECT_FALSE(w.comp.IsGewijzigd());
  // A memo without any line: nothing at all.
  std::vector<std::string> geen_regels;
  const TSnelUitkomst niets = SnelUitslagen(w.comp, *k, geen_regels, {});
  EXPECT_EQ(niets.Melding, 0u);
  EXPECT_EQ(niets.Afloop, TSnelAfloop::Klaar);
  EXPECT_EQ(k->NR_Uit(), 2);
}

TEST_F(SnelTest, TakenBackTheOrderEntersTheSameColumn) {
  Voer({"7", "12dnf", "3*0", "5DQ", "9"});
  std::map<std::string, std::pair<int, std::string>> voor;
  // The place in the order as typed (field 4) follows the listed order, in which the two
  // special results on the same place changed sides; the rest comes back the same.
  auto drieVelden = [&](const TRijder& rd) {
    std::string t = md.GetData(rd.Sleutel(), 3);
    std::size_t van = 0;
    for (int i = 0; i < 3; ++i) {
      const std::size_t p = t.find('\x04', van);
      if (p == std::string::npos) return t;
      van = p + 1;
    }
    return t.substr(0, van - 1);
  };
  for (auto& [nr, rd] : nrs) voor[nr] = {rd->Uitslag(3), drieVelden(*rd)};

  // The sort reads the places of the special results: they sit where they finished.
  // Equal places keep the Shell sort's order; the zero goes last.
  const std::vector<std::string> regels = HaalUitslag(w.comp, *k, 3);
  EXPECT_EQ(regels, (std::vector<std::string>{"7", "5DQ", "12dnf", "9", "3*0"}));
  EXPECT_EQ(k->Rijder(1)->Rijder.RijNr.Get(), "7");

  std::vector<std::string> opnieuw = regels;
  ASSERT_EQ(SnelUitslagen(w.comp, *k, opnieuw, {3, true}).Melding, 0u);
  for (auto& [nr, rd] : nrs) {
    EXPECT_EQ(rd->Uitslag(3), voor[nr].first) << nr;
    EXPECT_EQ(drieVelden(*rd), voor[nr].second) << nr;
  }
}

// Every special result a column can hold comes back as it was, an "x" typed in the grid
// included: its line "9x" is rider 9, not an unknown number.
TEST_F(SnelTest, TakenBackSpecialResultsComeBackTheSame) {
  Voer({"7", "12dnf", "3*0", "5DQ", "20dns", "9"});
  nrs["9"]->Uitslag(3) = x;
  std::map<std::string, int> voor;
  for (auto& [nr, rd] : nrs) voor[nr] = rd->Uitslag(3);
  const int rijen = k->SG.RowCount();

  std::vector<std::string> regels = HaalUitslag(w.comp, *k, 3);
  EXPECT_NE(std::find(regels.begin(), regels.end(), "9x"), regels.end());
  EXPECT_NE(std::find(regels.begin(), regels.end(), "20dns"), regels.end());
  const TSnelUitkomst u = SnelUitslagen(w.comp, *k, regels, {3, true});
  ASSERT_EQ(u.Melding, 0u);
  EXPECT_EQ(u.NieuweRijders, 0);
  EXPECT_EQ(k->SG.RowCount(), rijen);
  for (auto& [nr, rd] : nrs) EXPECT_EQ(rd->Uitslag(3), voor[nr]) << nr;
  // An "x" is no place lost: it has no record of the place it would have taken.
  EXPECT_EQ(Rec("9", 3), "");
}

TEST_F(SnelTest, TakenBackLinesShowRawValues) {
  nrs["3"]->Uitslag(1) = x;
  nrs["5"]->Uitslag(1) = 0;
  nrs["9"]->Uitslag(1) = geen;
  nrs["20"]->Rijder.RijNr.Set("");  // no start number: no line
  const std::vector<std::string> regels = HaalUitslag(w.comp, *k, 1);
  EXPECT_EQ(regels, (std::vector<std::string>{"12", "7", "5*0", "3x"}));
  // The last place scores no points: a zero is entered as a plain place again.
  const std::uint8_t tabel[] = {3, 3, 2, 1};
  std::copy(std::begin(tabel), std::end(tabel), w.comp.Club.punttel);
  w.comp.Club.RekOptie &= ~RekMinimaal1Punt;
  EXPECT_EQ(HaalUitslag(w.comp, *k, 1)[2], "5");
}

}  // namespace
}  // namespace kzo
