// "&Ok" of the club settings as one choice: the class list, the points table, the ranges
// of the counting rules, the storage method and what the outcome says changed.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/model/rijder.h"
#include "core/records/opties.h"
#include "core/records/punten.h"
#include "core/scoring/bewerken/clubgegevens.h"
#include "core/scoring/eindstand.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// Three classes of one rider each, results stored as points.
struct Opzet {
  // The first extra field is switched on so every class grid carries a VeldExtra1 column, which
  // the renamed-fields test looks for; each class gets one result column and one rider with 47,
  // the second place in the default points table.
  Opzet() {
    w.comp.Club.DisplayInfo |= ToonExtraVeld1;
    for (const char* naam : {"MX1", "MX2", "Quad"}) {
      TKlasse& k = w.Klasse(naam, 1);
      w.Rijder(k, std::string(naam) + " rijder", {47});
      // The original class objects are kept by address so a test can tell a kept class from a new
      // one that only has the same name.
      oud.push_back(&k);
    }
    // The changed state is cleared here so the tests can see that only ZetClubGegevens marks the
    // club as changed, and that an empty class list marks nothing.
    w.comp.WisGewijzigd();
  }

  std::string Tabs() const {
    std::string s;
    // Joins the class names in tab order with "|", writing "?" for a null tab, e.g.
    // "MX1|MX2|Quad".
    for (const auto& k : w.comp.Tabs) s += (s.empty() ? "" : "|") + (k ? k->Naam() : "?");
    return s;
  }

  Wedstrijd w;
  std::vector<const TKlasse*> oud;
};

// Each case edits the class list that ClubKeuzeVan reads back, applies it, then checks the tabs,
// the counts in the outcome and which tab is which class.
TEST(ClubGegevens, TheClassListBecomesTheTabs) {
  struct Geval {
    const char* wat;
    std::function<void(std::vector<TKlasseRegel>&)> lijst;
    const char* tabs;
    std::vector<int> klassen;  // per tab the class it was, -1 a new one
    int nieuw, weg;
    bool gewijzigd;
  };
  using L = std::vector<TKlasseRegel>;
  const Geval gevallen[] = {
      {"unchanged", [](L&) {}, "MX1|MX2|Quad", {0, 1, 2}, 0, 0, false},
      {"renamed", [](L& l) { l[1].Naam = "MX2 Open"; }, "MX1|MX2 Open|Quad", {0, 1, 2}, 0, 0, true},
      {"added and moved to the top",
       [](L& l) {
         // A line whose second field is -1 refers to no existing class, so a new class is made for
         // it.
         l.insert(l.begin(), {"Jeugd", -1});
       },
       "Jeugd|MX1|MX2|Quad",
       {-1, 0, 1, 2},
       1,
       0,
       true},
      {"removed, riders and all", [](L& l) { l.erase(l.begin()); }, "MX2|Quad", {1, 2}, 0, 1, true},
      {"reordered", [](L& l) { std::swap(l[0], l[2]); }, "Quad|MX2|MX1", {2, 1, 0}, 0, 0, true},
      // A class named twice is taken once; the second line makes a class of its own.
      {"a class twice",
       [](L& l) {
         l[1] = {"MX1 bis", 0};
       },
       "MX1|MX1 bis|Quad",
       {0, -1, 2},
       1,
       1,
       true},
      // A name longer than the field is cut as the file stores it.
      {"a long name",
       [](L& l) { l[2].Naam = std::string(35, 'Q'); },
       "MX1|MX2|QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ",
       {0, 1, 2},
       0,
       0,
       true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Opzet t;
    TCompetitie& comp = t.w.comp;
    // The identity counter before the change; each new class's empty rider must take the next
    // value from it.
    const std::uint32_t id = comp.Club.IDCounter;
    TClubKeuze keuze = ClubKeuzeVan(comp);
    g.lijst(keuze.Klassen);
    const TClubUitkomst u = ZetClubGegevens(comp, keuze);
    EXPECT_TRUE(u.Toegepast);
    EXPECT_EQ(t.Tabs(), g.tabs);
    EXPECT_EQ(u.NieuweKlassen, g.nieuw);
    EXPECT_EQ(u.VerwijderdeKlassen, g.weg);
    EXPECT_EQ(u.KlassenGewijzigd, g.gewijzigd);
    EXPECT_EQ(comp.Club.aantalklasse, static_cast<int>(g.klassen.size()));
    // Whatever the change, the first tab becomes the active one.
    EXPECT_EQ(comp.ActieveTab, 0);
    EXPECT_EQ(comp.Gewijzigd(), GewijzigdClub);
    // Counts up once per new class; at the end IDCounter must equal it, so no identity is skipped
    // or reused.
    std::uint32_t volgendeId = id;
    for (std::size_t i = 0; i < g.klassen.size(); ++i) {
      const TKlasse& k = *comp.Tabs[i];
      if (g.klassen[i] >= 0) {
        // A kept class must be the same object, compared by address, not a rebuilt copy.
        EXPECT_EQ(&k, t.oud[static_cast<std::size_t>(g.klassen[i])]) << i;
        continue;
      }
      // A new class: its grid and one empty rider with the next identity.
      ASSERT_EQ(k.SG.RowCount(), 2) << i;
      ASSERT_NE(k.Rijder(1), nullptr) << i;
      EXPECT_EQ(k.Rijder(1)->Rijder.IDnum, volgendeId++);
      EXPECT_EQ(k.Rijder(1)->Rijder.Naam.Get(), "");
      // The empty rider still gets position "1", and column 2 of the new grid is headed "Naam".
      EXPECT_EQ(k.SG.Rij(1).positie, "1");
      EXPECT_EQ(k.SG.Kop(2), "Naam");
    }
    EXPECT_EQ(comp.Club.IDCounter, volgendeId);
  }
}

// With no classes left in the list, nothing is applied at all: the new club name and the emptied
// points table are dropped along with it.
TEST(ClubGegevens, AnEmptyClassListAppliesNothing) {
  Opzet o;
  const TClubInfo voor = o.w.comp.Club;
  TClubKeuze keuze = ClubKeuzeVan(o.w.comp);
  keuze.Klassen.clear();
  keuze.Clubnaam = "Anders";
  keuze.Punten = {};
  EXPECT_FALSE(ZetClubGegevens(o.w.comp, keuze).Toegepast);
  // The whole club record is compared byte for byte, so no field may change.
  EXPECT_EQ(0, std::memcmp(&voor, &o.w.comp.Club, sizeof voor));
  EXPECT_EQ(o.Tabs(), "MX1|MX2|Quad");
  EXPECT_FALSE(o.w.comp.IsGewijzigd());
}

// After Sluiten only a placeholder tab remains and ClubKeuzeVan offers no lines for it; the two
// new lines replace it instead of being added next to it.
TEST(ClubGegevens, TheClosedCompetitionsPlaceholderGivesWayToTheFirstClass) {
  Opzet o;
  o.w.comp.Sluiten();
  ASSERT_TRUE(o.w.comp.AlleenPlaatshouder());
  TClubKeuze keuze = ClubKeuzeVan(o.w.comp);
  ASSERT_TRUE(keuze.Klassen.empty());
  keuze.Klassen = {{"MX1", -1}, {"MX2", -1}};
  EXPECT_EQ(ZetClubGegevens(o.w.comp, keuze).NieuweKlassen, 2);
  EXPECT_EQ(o.Tabs(), "MX1|MX2");
}

TEST(ClubGegevens, SettingsAreStoredInTheirRanges) {
  struct Geval {
    const char* wat;
    std::function<void(TClubKeuze&)> keuze;
    std::function<void(const TClubInfo&)> verwacht;
  };
  // punttel[0] holds the number of entries and the points follow from index 1, e.g. {5, 50, 47,
  // 45, 43, 41} gives 50, 47, 45, 43, 41.
  auto punten = [](const TClubInfo& c) {
    return std::vector<int>(c.punttel + 1, c.punttel + 1 + c.punttel[0]);
  };
  const Geval gevallen[] = {
      {"nothing changed", [](TClubKeuze&) {},
       [&](const TClubInfo& c) {
         EXPECT_EQ(punten(c), (std::vector<int>{50, 47, 45, 43, 41}));
         EXPECT_EQ(c.Clubnaam.Get(), "");
       }},
      // Empty, zero and unstorable places close up.
      {"points table packed",
       [](TClubKeuze& k) { k.Punten = {50, 0, 45, 300, -3, 40, 0, 0, 0, 255}; },
       [&](const TClubInfo& c) {
         // Traced: both 0s, 300 and -3 drop out, the trailing zeros too, and 255 stays, so the
         // places left close up to 50, 45, 40, 255.
         EXPECT_EQ(punten(c), (std::vector<int>{50, 45, 40, 255}));
       }},
      {"points table emptied", [](TClubKeuze& k) { k.Punten = {}; },
       [](const TClubInfo& c) { EXPECT_EQ(c.punttel[0], 0); }},
      {"deduction 0", [](TClubKeuze& k) { k.PuntAftrek = 0; },
       [](const TClubInfo& c) { EXPECT_EQ(c.PuntAftrek, 1); }},
      {"deduction 11", [](TClubKeuze& k) { k.PuntAftrek = 11; },
       [](const TClubInfo& c) { EXPECT_EQ(c.PuntAftrek, 1); }},
      {"deduction 10", [](TClubKeuze& k) { k.PuntAftrek = 10; },
       [](const TClubInfo& c) { EXPECT_EQ(c.PuntAftrek, 10); }},
      // The spin boxes offer more than the file allows.
      {"discards beyond 20, percentages beyond 100",
       [](TClubKeuze& k) {
         // Values beyond the range are not cut down to the maximum; each falls back to 0.
         k.Schrap = 25;
         k.RekPercentage = 101;
         k.RekPlus1 = 21;
       },
       [](const TClubInfo& c) {
         EXPECT_EQ(c.Schrap, 0);
         EXPECT_EQ(c.RekPercentage, 0);
         EXPECT_EQ(c.RekPlus1, 0);
       }},
      {"in range",
       [](TClubKeuze& k) {
         k.Schrap = 20;
         k.RekPercentage = 100;
         k.RekPlus1 = 20;
       },
       [](const TClubInfo& c) {
         EXPECT_EQ(c.Schrap, 20);
         EXPECT_EQ(c.RekPercentage, 100);
         EXPECT_EQ(c.RekPlus1, 20);
       }},
      // Every other bit of RekOptie is cleared.
      {"net total rules",
       [](TClubKeuze& k) {
         // Afronding 1 becomes RekAfrondenOmlaag; together with the three ticked rules these are
         // the only bits left in RekOptie.
         k.Schrappen = k.Minimaal1Punt = k.DQSchrapbaar = true;
         k.Afronding = 1;
       },
       [](const TClubInfo& c) {
         EXPECT_EQ(c.RekOptie,
                   RekAfrondenOmlaag | RekSchrappen | RekMinimaal1Punt | RekDQSchrapbaar);
       }},
      {"club name, averages, status field, tie-break",
       [](TClubKeuze& k) {
         // A custom method with two steps; BandSoort must read the first step back as gross
         // points, and the second step keeps its parameter of 200.
         k.Clubnaam = "MC De Kuil";
         k.GemidOptie = 2;
         k.StatusVeld = 3;
         k.RekMethode = RekMethodeEigen;
         k.MethRek = {{{6, 0}, {2, 200}}};
         k.RekWarn = 2;
       },
       [](const TClubInfo& c) {
         EXPECT_EQ(c.Clubnaam.Get(), "MC De Kuil");
         EXPECT_EQ(c.GemidOptie, 2);
         EXPECT_EQ(StatusVeld(c), 3);
         EXPECT_EQ(c.AlgOptie & ~AlgStatusVeld, 0);  // the storage bits as they were
         EXPECT_EQ(c.RekMethode, RekMethodeEigen);
         EXPECT_EQ(BandSoort(c, 0), TBandSoort::BrutoPunten);
         EXPECT_EQ(c.MethRek[1][1], 200);
         EXPECT_EQ(c.RekWarn, 2);
       }},
      {"choices out of range",
       [](TClubKeuze& k) {
         // Each choice beyond its range falls back to its first value: averages 0, no status
         // field, the best-results method, no rounding bit.
         k.GemidOptie = 4;
         k.StatusVeld = 6;
         k.RekMethode = 4;
         k.Afronding = 2;
       },
       [](const TClubInfo& c) {
         EXPECT_EQ(c.GemidOptie, 0);
         EXPECT_EQ(StatusVeld(c), 0);
         EXPECT_EQ(c.RekMethode, RekMethodeBeste);
         EXPECT_EQ(c.RekOptie, 0);
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Opzet t;
    TClubKeuze keuze = ClubKeuzeVan(t.w.comp);
    g.keuze(keuze);
    // None of these cases touches the class list, so the outcome reports no class change while the
    // club still counts as changed.
    EXPECT_FALSE(ZetClubGegevens(t.w.comp, keuze).KlassenGewijzigd);
    g.verwacht(t.w.comp.Club);
    EXPECT_EQ(t.w.comp.Gewijzigd(), GewijzigdClub);
  }
}

// The rules go to the keyed-text store only when they change: the same choice leaves the
// store's lines in their order (reading them would sort it), and a file without rules
// keeps none.
TEST(ClubGegevens, TheRulesAreStoredOnlyWhenTheyChange) {
  struct Geval {
    const char* wat;
    TKlasseringRegels voor;  // in the file before
    std::function<void(TKlasseringRegels&)> keuze;
    TKlasseringRegels na;  // read back from the file
  };
  TKlasseringRegels vijfDnf;
  vijfDnf.MinAantal = 5;
  vijfDnf.PuntenDnf = 5;
  TKlasseringRegels procentDQ;
  procentDQ.MinProcent = 60;
  procentDQ.PuntenDQ = 0;
  // Each case starts from the rules stored before, applies a change in the choice, and states the
  // rules that must be read back.
  const Geval gevallen[] = {
      {"none, none", {}, [](TKlasseringRegels&) {}, {}},
      {"set, unchanged", vijfDnf, [](TKlasseringRegels&) {}, vijfDnf},
      {"a minimum and dnf points",
       {},
       [](TKlasseringRegels& r) {
         r.MinAantal = 5;
         r.PuntenDnf = 5;
       },
       vijfDnf},
      // 0 points is a rule of its own: a DQ that counts as 0.
      {"a percentage and a DQ as 0", vijfDnf,
       [](TKlasseringRegels& r) {
         // Cleared first so the minimum and the dnf points of vijfDnf do not carry over.
         r = {};
         r.MinProcent = 60;
         r.PuntenDQ = 0;
       },
       procentDQ},
      {"all cleared", vijfDnf, [](TKlasseringRegels& r) { r = {}; }, {}},
      // The store would not read them back: they are no rules.
      {"out of range",
       {},
       [](TKlasseringRegels& r) {
         // Each value lies outside what the store reads back and ends up at the default; a DQ of
         // exactly MaxVastePunten is still in range and is kept.
         r.MinAantal = MaxUitslagen + 1;
         r.MinProcent = 101;
         r.PuntenDnf = MaxVastePunten + 1;
         r.PuntenDns = -1;
         r.PuntenDQ = MaxVastePunten;
       },
       [] {
         TKlasseringRegels r;
         r.PuntenDQ = MaxVastePunten;
         return r;
       }()},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Opzet t;
    TMynData& md = t.w.comp.MynData;
    // The rules in the file before the choice is made.
    BewaarRegels(md, g.voor);
    // Lines out of order, as an older file may hold them.
    md.VoegRegelToe(RijderSleutel(9) + "1#b");
    md.VoegRegelToe(RijderSleutel(3) + "1#a");
    // A snapshot of the lines in their stored, unsorted order.
    const std::vector<std::string> regels = md.Regels();
    TClubKeuze keuze = ClubKeuzeVan(t.w.comp);
    EXPECT_EQ(keuze.Regels, g.voor);
    EXPECT_EQ(md.Regels(), regels);  // reading sorted nothing
    g.keuze(keuze.Regels);
    ZetClubGegevens(t.w.comp, keuze);
    // Only unchanged rules must leave the lines exactly as they were; once the rules change,
    // writing them may reorder the store.
    if (g.na == g.voor) {
      EXPECT_EQ(md.Regels(), regels);
    }
    EXPECT_EQ(LeesRegels(md), g.na);
    // A fresh choice read from the competition must show the stored rules too.
    EXPECT_EQ(ClubKeuzeVan(t.w.comp).Regels, g.na);
  }
}

// The rules as the help page of the calculation page works them out, in a net standing.
TEST(ClubGegevens, TheRulesWorkedOutInAStanding) {
  // A short name so the rows of results below stay aligned.
  constexpr int g = geen;
  struct Geval {
    const char* wat;
    std::function<void(TClubInfo&, TKlasseringRegels&)> regels;
    std::vector<std::vector<int>> rijders;  // A, B, C ...
    std::vector<int> strafBonus;
    const char* volgorde;
    const char* posities;
    const char* netto;
  };
  // 8 rounds: A won the 4 it rode, B rode 6 for 180, C all 8 for 160.
  const std::vector<std::vector<int>> acht = {{50, 50, 50, 50, g, g, g, g},
                                              {30, 30, 30, 30, 30, 30, g, g},
                                              {20, 20, 20, 20, 20, 20, 20, 20}};
  // Traced: with a minimum of 5 results, A's 4 rides fall short, so A gets NK and moves below B
  // and C despite the highest net total; rounding 4.8 down makes the minimum 4, and A qualifies
  // again.
  const Geval gevallen[] = {
      {"no minimum",
       [](TClubInfo&, TKlasseringRegels&) {},
       acht,
       {},
       "A B C",
       "1 2 3",
       "200 180 160"},
      {"5 results",
       [](TClubInfo&, TKlasseringRegels& r) { r.MinAantal = 5; },
       acht,
       {},
       "B C A",
       "1 2 NK",
       "180 160 200"},
      // 60 % of 8 is 4.8: 5 rounded up, 4 rounded down.
      {"60 % up",
       [](TClubInfo&, TKlasseringRegels& r) { r.MinProcent = 60; },
       acht,
       {},
       "B C A",
       "1 2 NK",
       "180 160 200"},
      {"60 % down",
       [](TClubInfo& c, TKlasseringRegels& r) {
         c.RekOptie |= RekAfrondenOmlaag;
         r.MinProcent = 60;
       },
       acht,
       {},
       "A B C",
       "1 2 3",
       "200 180 160"},
      {"dnf 5 with a discard",
       [](TClubInfo& c, TKlasseringRegels& r) {
         // Traced: 50 + 5 + 5 + 45 = 105, and the one discard drops a dnf worth 5, leaving 100;
         // without fixed points the two dnfs add nothing and 50 + 45 = 95.
         c.Schrap = 1;
         r.PuntenDnf = 5;
       },
       {{50, dnf, dnf, 45}},
       {},
       "A",
       "1",
       "100"},
      {"dnf without fixed points",
       [](TClubInfo& c, TKlasseringRegels&) { c.Schrap = 1; },
       {{50, dnf, dnf, 45}},
       {},
       "A",
       "1",
       "95"},
      {"DQ as 0 that stays",
       [](TClubInfo& c, TKlasseringRegels& r) {
         // Traced: the DQ counts as 0 and may not be discarded, so the discard takes 43 and 50 + 0
         // + 45 = 95; with RekDQSchrapbaar the 0 is discarded instead, giving 50 + 45 + 43 = 138.
         c.Schrap = 1;
         r.PuntenDQ = 0;
       },
       {{50, DQ, 45, 43}},
       {},
       "A",
       "1",
       "95"},
      {"DQ as 0 discarded",
       [](TClubInfo& c, TKlasseringRegels& r) {
         c.Schrap = 1;
         c.RekOptie |= RekDQSchrapbaar;
         r.PuntenDQ = 0;
       },
       {{50, DQ, 45, 43}},
       {},
       "A",
       "1",
       "138"},
      {"a penalty of 10",
       [](TClubInfo&, TKlasseringRegels&) {},
       {{50, 47, 45}},
       {-10},
       "A",
       "1",
       "132"},
  };
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.wat);
    Wedstrijd w;
    TClubInfo& club = w.comp.Club;
    // Discarding is allowed in every case but Schrap starts at 0, so only the cases that set
    // Schrap drop a result.
    club.RekOptie = RekSchrappen;
    club.Schrap = 0;
    w.Stappen({{1, 0}}, 0);
    TKlasseringRegels r;
    c.regels(club, r);
    // The rules go into the keyed-text store before the standing is worked out, where the
    // calculation reads them.
    BewaarRegels(w.comp.MynData, r);
    // All riders of a case have as many results as the first.
    const int n = static_cast<int>(c.rijders[0].size());
    TKlasse& k = w.Klasse("K", n);
    for (std::size_t i = 0; i < c.rijders.size(); ++i) {
      TRijder& rd = w.Rijder(k, std::string(1, static_cast<char>('A' + i)), {});
      for (int u = 1; u <= n; ++u) rd.Uitslag(u) = static_cast<std::int16_t>(c.rijders[i][u - 1]);
      // The penalty is stored under the rider's identity, and only for the first riders of the
      // case.
      if (i < c.strafBonus.size())
        BewaarStrafBonus(w.comp.MynData, rd.Rijder.IDnum, TStrafBonus{c.strafBonus[i], "jury"});
    }
    // Called after the results are written in, so the class's number of results matches the filled
    // columns, as the 60 % cases need.
    k.SetAantalUitslagen();
    BerekenEindstanden(w.comp, w.staat, TEindKeuze{true, true, false, false, 1, true}, 1, ',',
                       nullptr);
    EXPECT_EQ(Volgorde(k), c.volgorde);
    EXPECT_EQ(Posities(k), c.posities);
    std::string netto;
    // The net totals in row order after the standing has sorted the rows.
    for (int rij = 1; rij < k.SG.RowCount(); ++rij)
      netto += (netto.empty() ? "" : " ") + std::to_string(k.Rijder(rij)->Netto);
    EXPECT_EQ(netto, c.netto);
  }
}

TEST(ClubGegevens, RenamedFieldsHeadTheirColumns) {
  Opzet o;
  TClubKeuze keuze = ClubKeuzeVan(o.w.comp);
  // The third name is longer than the field; 15 characters are stored.
  keuze.Veldnamen = {"Woonplaats", "Merk", "Een veldnaam te lang"};
  ZetClubGegevens(o.w.comp, keuze);
  EXPECT_EQ(o.w.comp.Club.Veldnaam[2].Get(), "Een veldnaam te");
  for (const auto& k : o.w.comp.Tabs) {
    int kol = -1;
    // Finds the column shown in VeldExtra1 mode; -1 remains when a class has none.
    for (int c = 0; c < k->SG.ColCount(); ++c)
      if (const TColData* cd = k->SG.Kolom(c); cd && cd->mode == VeldExtra1) kol = c;
    ASSERT_GE(kol, 0) << k->Naam();
    EXPECT_EQ(k->SG.Kop(kol), "Woonplaats") << k->Naam();
  }
}

TEST(ClubGegevens, TheStorageMethodConvertsOnlyWhenItChanges) {
  Opzet o;
  // Stored as points: 47 is the second place with the table 50, 47, 45, 43, 41.
  const auto eerste = [&] { return o.w.comp.Tabs[0]->Rijder(1)->Uitslag(1); };
  TClubKeuze keuze = ClubKeuzeVan(o.w.comp);
  keuze.Opslag = false;  // the method it has: nothing to convert
  EXPECT_FALSE(ZetClubGegevens(o.w.comp, keuze).Omgezet);
  EXPECT_EQ(eerste(), 47);

  // Switching to places turns the stored 47 into place 2, and the club goes on showing points.
  keuze.Opslag = true;
  EXPECT_TRUE(ZetClubGegevens(o.w.comp, keuze).Omgezet);
  EXPECT_EQ(eerste(), 2);
  EXPECT_TRUE(SlaatPlaatsenOp(o.w.comp.Club));
  EXPECT_TRUE(ToontPunten(o.w.comp.Club));

  // Back to points with a new table: the table of this same choice gives the points.
  keuze.Opslag = false;
  // The new table is applied in the same call, so place 2 becomes 55 rather than the old 47.
  keuze.Punten = {60, 55};
  EXPECT_TRUE(ZetClubGegevens(o.w.comp, keuze).Omgezet);
  EXPECT_EQ(eerste(), 55);
  EXPECT_FALSE(SlaatPlaatsenOp(o.w.comp.Club));
}

}  // namespace
}  // namespace kzo
