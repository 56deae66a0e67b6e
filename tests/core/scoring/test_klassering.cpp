// The championship rules in a standing: fixed points for a dnf, dns or DQ, a minimum
// number of results, and a rider's penalty or bonus, alone and together with discards,
// BM treatments, not-counting series and day classifications.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/scoring/eindstand.h"
#include "core/scoring/regels.h"
#include "core/scoring/sorteren.h"
#include "core/scoring/uitleg.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// Net and gross, BM riders "Geen eindklassing".
const TEindKeuze kBeide{true, true, true, false, 1, true};
const TEindKeuze kNetto{true, true, false, false, 1, true};
const TEindKeuze kBruto{true, false, true, false, 1, true};
const TEindKeuze kDag{true, false, true, true, 1, true};
const TEindKeuze kGemiddeld{false, true, true, false, 1, true};

// The texts of a column kind in row order; "-" for a row without a rider.
std::string Kolom(const TKlasse& k, int veld, const TClubInfo& club) {
  std::string s;
  for (int r = 1; r < k.SG.RowCount(); ++r) {
    if (!s.empty()) s += ' ';
    const TRijder* rd = k.Rijder(r);
    const std::string t = rd ? rd->VeldStr(veld, 0, club, ',') : "-";
    s += t.empty() ? "." : t;
  }
  return s;
}

struct Geval {
  const char* naam;
  std::function<void(TClubInfo&, TKlasseringRegels&)> regels;
  // Riders A, B, C ... with these results (points stored).
  std::vector<std::vector<int>> rijders;
  TEindKeuze keuze;
  const char* volgorde;
  const char* posities;
  const char* totalen;  // the column the standing sorts on
  std::vector<int> bm = {};
  std::vector<int> strafBonus = {};  // per rider, in order
  int nietTellend = 0;               // results 1..nietTellend are a series that does not count
  const char* strafKolom = nullptr;  // the penalty column in row order, when checked
};

class KlasseringTest : public ::testing::TestWithParam<Geval> {};

TEST_P(KlasseringTest, Standing) {
  const Geval& g = GetParam();
  Wedstrijd w;
  TClubInfo& club = w.comp.Club;
  club.RekOptie = RekSchrappen;
  club.Schrap = 0;
  club.DisplayInfo |= ToonGeschrapt;
  club.GemidOptie = 0;
  w.Stappen({{1, 0}}, 0);
  TKlasseringRegels r;
  g.regels(club, r);
  BewaarRegels(w.comp.MynData, r);
  const int n = static_cast<int>(g.rijders[0].size());
  TKlasse& k = w.Klasse("K", n);
  for (std::size_t i = 0; i < g.rijders.size(); ++i) {
    TRijder& rd = w.Rijder(k, std::string(1, static_cast<char>('A' + i)), {},
                           std::find(g.bm.begin(), g.bm.end(), i) != g.bm.end());
    for (int u = 1; u <= n; ++u) rd.Uitslag(u) = static_cast<std::int16_t>(g.rijders[i][u - 1]);
    if (i < g.strafBonus.size() && g.strafBonus[i] != 0)
      BewaarStrafBonus(w.comp.MynData, rd.Rijder.IDnum, TStrafBonus{g.strafBonus[i], "jury"});
  }
  if (g.nietTellend > 0) k.SG.Kolom(k.UitslKolom(1))->SetInfo(Reeks(1, g.nietTellend, true));
  k.SetAantalUitslagen();
  BerekenEindstanden(w.comp, w.staat, g.keuze, 1, ',', nullptr);
  EXPECT_EQ(Volgorde(k), g.volgorde);
  EXPECT_EQ(Posities(k), g.posities);
  const int laatste = k.SG.ColCount() - 1;
  EXPECT_EQ(Kolom(k,
                  k.SG.Kolom(laatste)->mode == VeldGemiddelde ? VeldGemiddelde
                  : g.keuze.Netto                             ? VeldNetto
                                                              : VeldBruto,
                  club),
            g.totalen);
  for (int rij = 1; rij < k.SG.RowCount(); ++rij)
    EXPECT_EQ(k.Rijder(rij)->NietGeklasseerd, k.SG.Rij(rij).positie == "NK") << rij;
  if (g.strafKolom) {
    EXPECT_EQ(Kolom(k, VeldStrafBonus, club), g.strafKolom);
  }
}

// Stored results are points: 50, 47, 45 ... are places 1, 2, 3 ...
INSTANTIATE_TEST_SUITE_P(
    Regels, KlasseringTest,
    ::testing::Values(
        Geval{"ZonderRegels", [](TClubInfo&, TKlasseringRegels&) {},
              {{47, dnf}, {50, 0}}, kNetto, "B A", "1 2", "50 47"},
        Geval{"DnfVastePunten", [](TClubInfo&, TKlasseringRegels& r) { r.PuntenDnf = 5; },
              {{47, dnf}, {50, 0}}, kNetto, "A B", "1 2", "52 50"},
        // A fixed dns is a value like any other: discarded when it is the weakest.
        Geval{"DnsVastePuntenGeschrapt",
              [](TClubInfo& c, TKlasseringRegels& r) {
                c.Schrap = 1;
                r.PuntenDns = 45;
              },
              {{50, dns, dns}, {50, 45, 1}}, kNetto, "A B", "1 2", "95 95"},
        // A DQ that may not be discarded takes its slot first and adds its fixed points.
        Geval{"DQNietSchrapbaar",
              [](TClubInfo& c, TKlasseringRegels& r) {
                c.Schrap = 1;
                r.PuntenDQ = 10;
              },
              {{50, 47, DQ}, {45, 20, 0}}, kNetto, "B A", "1 2", "65 60"},
        // Its fixed points count in the average of the tie-break as in the total: A's 100
        // points are 3 results, B's 2.
        Geval{"DQNietSchrapbaarInGemiddelde",
              [](TClubInfo& c, TKlasseringRegels& r) {
                c.MethRek[0][0] = static_cast<std::uint8_t>(TBandSoort::Gemiddelde);
                r.PuntenDQ = 10;
              },
              {{DQ, 45, 45}, {50, 50, 0}}, kNetto, "B A", "1 2", "100 100"},
        Geval{"DQSchrapbaar",
              [](TClubInfo& c, TKlasseringRegels& r) {
                c.Schrap = 1;
                c.RekOptie |= RekDQSchrapbaar;
                r.PuntenDQ = 10;
              },
              {{50, 47, DQ}, {45, 20, 0}}, kNetto, "A B", "1 2", "97 65"},
        // A dnf worth the points of place 1 is still no first place.
        Geval{"AantalPlaatsenHoudtMerktekens",
              [](TClubInfo& c, TKlasseringRegels& r) {
                c.MethRek[0][0] = static_cast<std::uint8_t>(TBandSoort::AantalPlaatsen);
                c.MethRek[0][1] = 1;
                r.PuntenDnf = 50;
              },
              {{dnf, 47}, {47, 50}}, kNetto, "B A", "1 2", "97 97"},
        // A dnf worth more than any place is no place either: A's places 50 and 45 beat
        // B's 47, 47 and 47, whatever the dnf's points.
        Geval{"AantalPlaatsenMerktekenNaDePlaatsen",
              [](TClubInfo& c, TKlasseringRegels& r) {
                c.MethRek[0][0] = static_cast<std::uint8_t>(TBandSoort::AantalPlaatsen);
                c.MethRek[0][1] = 3;
                r.PuntenDnf = 60;
              },
              {{50, 45, dnf, geen}, {47, 47, 47, 14}}, kNetto, "A B", "1 2", "155 155"},
        // Started: a value (0 too), an x, a dnf, a DQ; not a dns, not empty.
        Geval{"MinimumAantal", [](TClubInfo&, TKlasseringRegels& r) { r.MinAantal = 2; },
              {{50, geen, geen}, {41, 41, geen}, {dns, dns, 43}, {x, 30, geen}, {0, dnf, geen},
               {DQ, 0, geen}},
              kNetto, "B D E F A C", "1 2 3 4 NK NK", "82 30 0 0 50 43"},
        Geval{"MinimumProcentNaarBoven",
              [](TClubInfo&, TKlasseringRegels& r) { r.MinProcent = 60; },
              {{50, geen, geen}, {20, 20, geen}}, kNetto, "B A", "1 NK", "40 50"},
        Geval{"MinimumProcentNaarBeneden",
              [](TClubInfo& c, TKlasseringRegels& r) {
                c.RekOptie |= RekAfrondenOmlaag;
                r.MinProcent = 60;
              },
              {{50, geen, geen}, {20, 20, geen}}, kNetto, "A B", "1 2", "50 40"},
        // The percentage of the results that count.
        Geval{"MinimumNietTellendeReeks",
              [](TClubInfo&, TKlasseringRegels& r) { r.MinProcent = 100; },
              {{50, geen, 20}, {geen, 10, 10}}, kNetto, "B A", "1 NK", "20 20", {}, {}, 1},
        // A class without results yet (riders entered before the first race day) has no
        // counting result to ask a minimum of.
        Geval{"MinimumZonderUitslagen",
              [](TClubInfo&, TKlasseringRegels& r) { r.MinAantal = 1; }, {{}, {}}, kNetto,
              "A B", "1 2", ". ."},
        Geval{"MinimumGemiddeldeZonderUitslagen",
              [](TClubInfo&, TKlasseringRegels& r) { r.MinProcent = 50; }, {{}, {}}, kGemiddeld,
              "A B", "1 2", ". ."},
        Geval{"MinimumBruto", [](TClubInfo&, TKlasseringRegels& r) { r.MinAantal = 2; },
              {{50, geen}, {20, 20}, {10, geen}}, kBruto, "B A C", "1 NK NK", "40 50 10"},
        Geval{"MinimumGemiddelde", [](TClubInfo&, TKlasseringRegels& r) { r.MinAantal = 2; },
              {{50, geen}, {20, 20}}, kGemiddeld, "B A", "1 NK", "20,0 50,0"},
        // In a day classification too, also as its last result.
        Geval{"DnfVastePuntenInDagklassement",
              [](TClubInfo&, TKlasseringRegels& r) { r.PuntenDnf = 5; },
              {{45, dnf}, {50, 0}}, kDag, "A B", "1 2", "50 50"},
        // A day classification ranks the day: no minimum there.
        Geval{"MinimumNietInDagklassement",
              [](TClubInfo&, TKlasseringRegels& r) { r.MinAantal = 2; },
              {{50, geen}, {20, 20}}, kDag, "A B", "1 2", "50 40"},
        Geval{"MinimumBMBlijftBM", [](TClubInfo&, TKlasseringRegels& r) { r.MinAantal = 2; },
              {{50, geen}, {20, 20}, {30, geen}}, kNetto, "B A C", "1 BM NK", "40 50 30", {0}},
        // BM results taken out and the places moved up: B's 47 becomes a 50, still one result.
        Geval{"MinimumBMAangepastePlaatsen",
              [](TClubInfo&, TKlasseringRegels& r) { r.MinAantal = 2; },
              {{50, 50}, {47, geen}, {45, 45}}, TEindKeuze{true, true, false, false, 3, true},
              "C B A", "1 NK BM", "94 50 .", {0}},
        Geval{"StrafNaNetto",
              [](TClubInfo& c, TKlasseringRegels&) { c.Schrap = 1; },
              {{50, 50, 1}, {47, 47, 1}, {20, 20, 1}}, kNetto, "B A C", "1 2 3", "94 90 45",
              {}, {-10, 0, 5}},
        Geval{"StrafBijBruto", [](TClubInfo&, TKlasseringRegels&) {},
              {{50, 50}, {47, 47}}, kBruto, "B A", "1 2", "94 90", {}, {-10}},
        // Never below 0; no total stays none.
        Geval{"StrafNietOnderNul", [](TClubInfo&, TKlasseringRegels&) {},
              {{5, geen}, {geen, geen}, {1, geen}}, kNetto, "C A B", "1 2 3", "1 0 .", {},
              {-10, -10}, 0, ". -10 ."},
        Geval{"StrafNietInDagklassement", [](TClubInfo&, TKlasseringRegels&) {},
              {{50, 50}, {47, 47}}, kDag, "A B", "1 2", "100 94", {}, {-10}},
        Geval{"StrafNietInGemiddelde", [](TClubInfo&, TKlasseringRegels&) {},
              {{50, 50}, {47, 47}}, kGemiddeld, "A B", "1 2", "50,0 47,0", {}, {-10}},
        // "Geen bruto / netto punten" leaves a BM rider without totals, penalty or not.
        Geval{"StrafBMZonderPunten", [](TClubInfo&, TKlasseringRegels&) {},
              {{50, 50}, {47, 47}}, TEindKeuze{true, true, false, false, 2, true}, "B A",
              "1 BM", "94 .", {0}, {5}, 0, ". ."},
        // All rules at once, with a discard: fixed dnf points, a minimum and a bonus.
        Geval{"AllesSamen",
              [](TClubInfo& c, TKlasseringRegels& r) {
                c.Schrap = 1;
                r.MinAantal = 3;
                r.PuntenDnf = 10;
              },
              {{50, dnf, dnf, 1}, {47, 47, geen, geen}, {45, 45, 45, dns}}, kNetto, "C A B",
              "1 2 NK", "135 72 94", {}, {2}}),
    [](const ::testing::TestParamInfo<Geval>& i) { return std::string(i.param.naam); });

// A fixed-points dnf or dns that is discarded is marked as itself, not as a result with
// the same points.
TEST(Klassering, DiscardedFixedPointsAreMarkedAsThemselves) {
  Wedstrijd w;
  w.comp.Club.RekOptie = RekSchrappen;
  w.comp.Club.Schrap = 1;
  w.comp.Club.DisplayInfo |= ToonGeschrapt;
  TKlasseringRegels r;
  r.PuntenDnf = 45;
  BewaarRegels(w.comp.MynData, r);
  TKlasse& k = w.Klasse("K", 3);
  w.Rijder(k, "A", {45, dnf, 50});
  k.SetAantalUitslagen();
  BerekenEindstanden(w.comp, w.staat, kNetto, 1, ',', nullptr);
  const TRijder& a = *k.Rijder(1);
  EXPECT_EQ(a.Netto, 95);
  EXPECT_FALSE(a.Unused(1));
  EXPECT_TRUE(a.Unused(2));
}

// Sorting a standing on another column renumbers the rows; a rider below the minimum
// stays "NK" there, as a BM rider stays "BM".
TEST(Klassering, SortingAStandingOnANameKeepsNK) {
  Wedstrijd w;
  TKlasseringRegels r;
  r.MinAantal = 2;
  BewaarRegels(w.comp.MynData, r);
  TKlasse& k = w.Klasse("K", 2);
  w.Rijder(k, "A", {50, geen});
  w.Rijder(k, "B", {20, 20});
  w.Rijder(k, "C", {30, 30}, true);
  k.SetAantalUitslagen();
  BerekenEindstanden(w.comp, w.staat, kNetto, 2, ',', nullptr);
  ASSERT_EQ(Posities(k), "BM 1 NK");
  Sorteren(k, w.Ctx(), VeldNaam, 0, 0, 0);
  EXPECT_EQ(Volgorde(k), "A B C");
  EXPECT_EQ(Posities(k), "NK 1 BM");
}

TEST(Klassering, ExplanationsNameTheRuleThatDecided) {
  struct {
    const char* naam;
    TKlasseringRegels regels;
    std::vector<int> a, b;
    int strafA;
    const char* zin;
  } gevallen[] = {
      {"minimum",
       {2, 0, {}, {}, {}},
       {50, geen, geen},
       {20, 20, geen},
       0,
       "B vóór A: A is niet geklasseerd (1 van de minimaal 2 uitslagen)"},
      {"straf",
       {},
       {50, 50, geen},
       {47, 47, geen},
       -10,
       "B vóór A door straf/bonus: 94 tegen 90 punten, zonder straf/bonus 94 tegen 100"},
      {"vaste punten",
       {0, 0, 45, {}, {}},
       {50, dnf, 40},
       {50, 44, 41},
       0,
       "Gelijk op 135 punten; A vóór B door 'Beste uitslagen': dnf (vaste 45 punten) tegen 44 "
       "punten als 2e beste uitslag"},
  };
  for (const auto& g : gevallen) {
    Wedstrijd w;
    w.Stappen({{1, 0}}, 0);
    BewaarRegels(w.comp.MynData, g.regels);
    TKlasse& k = w.Klasse("K", 3);
    TRijder& a = w.Rijder(k, "A", {});
    TRijder& b = w.Rijder(k, "B", {});
    for (int u = 1; u <= 3; ++u) {
      a.Uitslag(u) = static_cast<std::int16_t>(g.a[u - 1]);
      b.Uitslag(u) = static_cast<std::int16_t>(g.b[u - 1]);
    }
    if (g.strafA) BewaarStrafBonus(w.comp.MynData, a.Rijder.IDnum, TStrafBonus{g.strafA, ""});
    Sorteren(k, w.Ctx(), VeldNetto, 3, 3, 1);
    const auto u = LegGelijkenUit(k, w.Ctx(), VeldNetto, 3, 3);
    ASSERT_EQ(u.size(), 1u) << g.naam;
    EXPECT_EQ(u[0].Zin, g.zin) << g.naam;
  }
}

// The explanation reads the places as the step compared them: the dnf after the places
// (and after a missing result, as without fixed points).
TEST(Klassering, ExplanationOfPlacesReadsTheDnfAfterThePlaces) {
  Wedstrijd w;
  w.Stappen({{static_cast<int>(TBandSoort::AantalPlaatsen), 3}}, 0);
  TKlasseringRegels r;
  r.PuntenDnf = 60;
  BewaarRegels(w.comp.MynData, r);
  TKlasse& k = w.Klasse("K", 4);
  w.Rijder(k, "A", {50, 45, 30, 30});
  w.Rijder(k, "B", {50, 45, dnf, geen});
  Sorteren(k, w.Ctx(), VeldNetto, 4, 4, 1);
  const auto u = LegGelijkenUit(k, w.Ctx(), VeldNetto, 4, 4);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].Zin,
            "Gelijk op 155 punten; A vóór B door 'Aantal 1e, 2e en 3e plaatsen': geen plaats die "
            "telt tegen geen uitslag als 3e beste uitslag");
}

class KlasseringKolomTest : public ::testing::Test {
 protected:
  KlasseringKolomTest() {
    TKlasse& k = w.Klasse("K", 3);
    w.Rijder(k, "A", {50, 47, 45});
    w.Rijder(k, "B", {45, 45, 45});
    k.SetAantalUitslagen();
    a = k.Rijder(1)->Rijder.IDnum;
  }
  TKlasse& K() { return *w.comp.Tabs[0]; }
  std::vector<std::string> Koppen() {
    std::vector<std::string> s;
    for (int c = K().SG.ColCount() - K().BN; c < K().SG.ColCount(); ++c) s.push_back(K().SG.Kop(c));
    return s;
  }
  Wedstrijd w;
  std::uint32_t a = 0;
};

TEST_F(KlasseringKolomTest, PenaltyColumnOnlyWhenARiderHasOne) {
  using Koppen_ = std::vector<std::string>;
  struct {
    TEindKeuze keuze;
    Koppen_ zonder, met;
    const char* tekst;
  } gevallen[] = {
      {kBeide, {"Bruto", "Netto"}, {"Straf/bonus", "Bruto", "Netto"}, "Hiervan zijn de"},
      {kNetto, {"Netto"}, {"Straf/bonus", "Netto"}, "Hiervan zijn de"},
      {kBruto, {"Bruto"}, {"Straf/bonus", "Bruto"}, "geen uitslagen geschrapt"},
      {kDag, {"Bruto"}, {"Bruto"}, "geen uitslagen geschrapt"},
      {kGemiddeld,
       {"Totaal", "Uitslagen", "Gemiddeld"},
       {"Totaal", "Uitslagen", "Gemiddeld"},
       "Gemiddelde berekend"},
  };
  w.comp.Club.RekOptie = 0;
  w.comp.Club.GemidOptie = 0;
  for (const auto& g : gevallen) {
    BewaarStrafBonus(w.comp.MynData, a, std::nullopt);
    BerekenEindstanden(w.comp, w.staat, g.keuze, 1, ',', nullptr);
    EXPECT_EQ(Koppen(), g.zonder);
    BewaarStrafBonus(w.comp.MynData, a, TStrafBonus{-10, ""});
    BerekenEindstanden(w.comp, w.staat, g.keuze, 1, ',', nullptr);
    EXPECT_EQ(Koppen(), g.met);
    EXPECT_EQ(K().TotaalKolommen(), static_cast<int>(g.zonder.size()));
    EXPECT_NE(NettoMethodeTekst(w.comp, 0).find(g.tekst), std::string::npos)
        << NettoMethodeTekst(w.comp, 0);
    const bool kolom = g.met.size() > g.zonder.size();
    EXPECT_EQ(Kolom(K(), VeldStrafBonus, w.comp.Club), kolom ? ". -10" : ". .");
  }
  K().VerwijderBN();
  EXPECT_EQ(K().BN, 0);
  EXPECT_EQ(Kolom(K(), VeldStrafBonus, w.comp.Club), ". .");
}

// A penalty the standing cannot apply (its rider has no total) leaves no empty column.
TEST_F(KlasseringKolomTest, NoColumnForAPenaltyWithoutATotal) {
  const std::uint32_t c = w.Rijder(K(), "C", {}).Rijder.IDnum;
  K().SetAantalUitslagen();
  BewaarStrafBonus(w.comp.MynData, c, TStrafBonus{-10, "te vroeg"});
  BerekenEindstanden(w.comp, w.staat, kBeide, 1, ',', nullptr);
  EXPECT_EQ(Koppen(), (std::vector<std::string>{"Bruto", "Netto"}));
  EXPECT_FALSE(K().HeeftStrafKolom());
  EXPECT_EQ(K().SG.Kop(K().SG.ColCount() - 1), "Netto");
  BewaarStrafBonus(w.comp.MynData, a, TStrafBonus{5, ""});
  BerekenEindstanden(w.comp, w.staat, kBeide, 1, ',', nullptr);
  EXPECT_EQ(Koppen(), (std::vector<std::string>{"Straf/bonus", "Bruto", "Netto"}));
}

TEST_F(KlasseringKolomTest, AFileWithoutRulesComputesAsBefore) {
  TKlasseringRegels leeg;
  BewaarRegels(w.comp.MynData, leeg);
  EXPECT_EQ(w.comp.MynData.Count(), 0);
  BerekenEindstanden(w.comp, w.staat, kBeide, 1, ',', nullptr);
  EXPECT_EQ(Volgorde(K()), "A B");
  EXPECT_EQ(Posities(K()), "1 2");
  EXPECT_EQ(K().BN, 2);
}

}  // namespace
}  // namespace kzo
