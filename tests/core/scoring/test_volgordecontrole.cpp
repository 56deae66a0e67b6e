// A finishing order checked against its class before it is entered: typos with the numbers
// they were meant to be, riders left out, an order entered twice, refusals that name the
// start numbers, and the per-line choice for unknown numbers.

#include <gtest/gtest.h>

#include "core/scoring/uitslagen/volgordecontrole.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// MX2, places stored: heats 1 and 2 form a series; 7 did not start heat 2.
struct Fixture {
  // Every case gets a fresh Fixture, so entering an order in one case never leaks into the next.
  Fixture() : w(true) {
    TKlasse& k = w.Klasse("MX2", 2);
    // The series record sits on the column of result 1 and spans results 1 and 2.
    k.SG.Kolom(k.UitslKolom(1))->SetInfo(Reeks(1, 2));
    VoegRijder(w.comp, k, "Peters", {1, 2}, "144");
    VoegRijder(w.comp, k, "Jansen", {2, 1}, "52");
    VoegRijder(w.comp, k, "Bakker", {3, 3}, "12");
    VoegRijder(w.comp, k, "Visser", {4, 4}, "31");
    // Smit's dns in result 2 explains the "heat 1 again" case. Entering 144, 52, 12 as result 1
    // reports only 31 as missing, because only riders who rode result 2 are expected.
    VoegRijder(w.comp, k, "Smit", {5, dns}, "7");
    // This pointer refers into w, which is a member. A copied Fixture would still point at the
    // original's class.
    klasse = &k;
  }
  Wedstrijd w;
  TKlasse* klasse;
};

// The text is split on '\n' only, and empty lines are kept. "52\n\n52dnf" gives three lines with
// an empty middle one, and "\n " gives "" and " ".
std::vector<std::string> Regels(const char* tekst) {
  std::vector<std::string> v;
  std::string s = tekst;
  // Each pass pushes the text before the newline, then erases through it. The remainder is always
  // pushed last, so "12" yields one line and a trailing newline yields a final empty line.
  for (std::size_t p; (p = s.find('\n')) != std::string::npos; s.erase(0, p + 1))
    v.push_back(s.substr(0, p));
  v.push_back(s);
  return v;
}

TEST(VolgordeControle, OrdersAgainstTheClass) {
  struct Geval {
    const char* waarom;
    const char* volgorde;
    // 0 enters a new result; the fixture's class holds 2, so the new one is "uitslag 3". Any other
    // value is the result to replace, and 3, which does not exist, is refused with 24.
    int wijzig;
    bool nieuwe;                            // the default for unknown numbers
    std::map<std::string, bool> toevoegen;  // per unknown number
    // Non-zero means refused. The codes these cases use are 20 (too long), 22 (duplicates), 23
    // (not numbers) and 24 (no such result).
    std::uint32_t melding;
    // The offending entries in the order they appear, joined by ", ".
    const char* wie;
    std::string samenvatting;
    std::vector<std::string> teksten;
  };
  const Geval gevallen[] = {
      {"a typo: the number meant is one digit away and missing from the order",
       "52\n114\n12\n31\n7",
       0,
       true,
       {},
       0,
       "",
       "Klasse MX2, uitslag 3: 5 rijders, nieuw 114, ontbreekt 144",
       {"Regel 2: 114 \xE2\x80\x94 bedoelt u 144? Wordt een nieuwe rijder.",
        "Ontbreekt: 144 Peters (reed uitslag 2)."}},
      {"two neighbours swapped or one digit off; numbers already in the order are not meant",
       "144\n52\n13\n7",
       0,
       true,
       {},
       0,
       "",
       "Klasse MX2, uitslag 3: 4 rijders, nieuw 13, ontbreekt 12 31",
       {"Regel 3: 13 \xE2\x80\x94 bedoelt u 12 of 31? Wordt een nieuwe rijder.",
        "Ontbreekt: 12 Bakker (reed uitslag 2).", "Ontbreekt: 31 Visser (reed uitslag 2)."}},
      {"the line's own choice wins over the default; an ignored line takes no place",
       "52\n114\n99\n12\n31\n7",
       0,
       true,
       {{"114", false}},
       0,
       "",
       "Klasse MX2, uitslag 3: 5 rijders, nieuw 99, genegeerd 114, ontbreekt 144",
       {"Regel 2: 114 \xE2\x80\x94 bedoelt u 144? Regel wordt genegeerd.",
        "Regel 3: 99 is onbekend. Wordt een nieuwe rijder.",
        "Ontbreekt: 144 Peters (reed uitslag 2)."}},
      {"\"Negeren\" with one number added after all",
       "144\n52\n12\n31\n99\n98",
       0,
       false,
       {{"98", true}},
       0,
       "",
       "Klasse MX2, uitslag 3: 5 rijders, nieuw 98, genegeerd 99",
       {"Regel 5: 99 is onbekend. Regel wordt genegeerd.",
        "Regel 6: 98 is onbekend. Wordt een nieuwe rijder."}},
      {"heat 1 of the series again: the riders of heat 2 are expected, not a dns",
       "144\n52\n12",
       1,
       true,
       {},
       0,
       "",
       "Klasse MX2, uitslag 1: 3 rijders, ontbreekt 31",
       {"Ontbreekt: 31 Visser (reed uitslag 2)."}},
      {"heat 1 entered again as a new result",
       "144\n52\n12\n31\n7",
       0,
       true,
       {},
       0,
       "",
       "Klasse MX2, uitslag 3: 5 rijders, gelijk aan uitslag 1",
       {"Deze volgorde is gelijk aan uitslag 1."}},
      {"specials compare as stored: heat 2 over heat 1",
       "52\n144\n12\n31\n7dns",
       1,
       true,
       {},
       0,
       "",
       "Klasse MX2, uitslag 1: 5 rijders, gelijk aan uitslag 2",
       {"Deze volgorde is gelijk aan uitslag 2."}},
      {"replacing a result with its own order is no copy (\"Haal uitslag\" and back)",
       "144\n52\n12\n31\n7",
       1,
       true,
       {},
       0,
       "",
       "Klasse MX2, uitslag 1: 5 rijders",
       {}},
      {"duplicates named", "12\n31\n12\n31\n7", 0, true, {}, 22, "12, 31", "", {}},
      {"too long named", "12\n123456\n7", 0, true, {}, 20, "123456", "", {}},
      {"not numbers named", "Jan\nPiet\nKees\n7", 0, true, {}, 23, "Jan, Piet, Kees", "", {}},
      {"a result that is not there", "12", 3, true, {}, 24, "", "", {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.waarom);
    Fixture f;
    TVolgordeInvoer in{Regels(g.volgorde), {g.wijzig, g.nieuwe}, g.toevoegen};
    const TVolgordeControle c = ControleerVolgorde(f.w.comp, *f.klasse, in);
    EXPECT_EQ(c.Melding, g.melding);
    EXPECT_EQ(c.Wie, g.wie);
    // A refused order has no summary or texts to compare, so the entry half is skipped too.
    if (g.melding) continue;
    EXPECT_EQ(c.Samenvatting(*f.klasse), g.samenvatting);
    EXPECT_EQ(c.Teksten(), g.teksten);
    // What the check counted is what the entry does.
    const int rijen = f.klasse->SG.RowCount();
    // The same input is now really entered. It must land on the result the check named, add and
    // skip exactly the unknown numbers the check split, and grow the grid by one row per new
    // rider.
    const TSnelUitkomst u = VoerVolgordeIn(f.w.comp, *f.klasse, in);
    EXPECT_EQ(u.Melding, 0u);
    EXPECT_EQ(u.Uitslag, c.Uitslag);
    int nieuw = 0, genegeerd = 0;
    // Each unknown number counts once, as new or as ignored according to its own Toevoegen flag.
    for (const TOnbekendNr& o : c.Onbekend) ++(o.Toevoegen ? nieuw : genegeerd);
    EXPECT_EQ(u.NieuweRijders, nieuw);
    EXPECT_EQ(u.Overgeslagen, genegeerd);
    EXPECT_EQ(f.klasse->SG.RowCount(), rijen + nieuw);
  }
}

TEST(VolgordeControle, IgnoredLinesTakeNoPlace) {
  Fixture f;
  // Here 114 is ignored by its own choice, and 99 is added with the name after ';'. The empty line
  // is dropped.
  TVolgordeInvoer in{Regels("52\n114\n99;Nieuw\n\n12"), {0, true}, {{"114", false}}};
  const TSnelUitkomst u = VoerVolgordeIn(f.w.comp, *f.klasse, in);
  ASSERT_EQ(u.Uitslag, 3);
  const TKlasse& k = *f.klasse;
  // 52 takes place 1 and the new rider place 2; the ignored 114 takes none. That leaves 12 at
  // place 3.
  EXPECT_EQ(k.Rijder(2)->Uitslag(3), 1);  // 52
  // The fixture's five riders fill rows 1 to 5 below the header, so the only new rider lands in
  // row 6. The row count goes from 6 to 7.
  EXPECT_EQ(k.Rijder(6)->Rijder.Naam.Get(), "Nieuw");
  EXPECT_EQ(k.Rijder(6)->Uitslag(3), 2);
  EXPECT_EQ(k.Rijder(3)->Uitslag(3), 3);  // 12
  EXPECT_EQ(k.SG.RowCount(), 7);
  EXPECT_EQ(in.Regels.size(), 4u);  // the empty line went, as the dialog shows it
}

// A refused order says whether the lines are to be put right (the dialog stays open on
// them) or there was nothing to enter.
TEST(VolgordeControle, RefusalsSayHowTheEntryEnds) {
  Fixture f;
  // "52" and "52dnf" carry the same number, so the order counts as a duplicate.
  TVolgordeInvoer dubbel{Regels("52\n\n52dnf"), {0, true}, {}};
  TSnelUitkomst u = VoerVolgordeIn(f.w.comp, *f.klasse, dubbel);
  EXPECT_EQ(u.Melding, 22u);
  EXPECT_EQ(u.Afloop, TSnelAfloop::Verbeteren);
  // The empty line is removed from the input even though the order is refused, so the dialog
  // reopens on the cleaned lines.
  EXPECT_EQ(dubbel.Regels, Regels("52\n52dnf"));
  // Only blank and space lines: there is nothing to enter, and the class keeps its 2 results.
  TVolgordeInvoer leeg{Regels("\n "), {0, true}, {}};
  u = VoerVolgordeIn(f.w.comp, *f.klasse, leeg);
  EXPECT_EQ(u.Melding, 21u);
  EXPECT_EQ(u.Afloop, TSnelAfloop::Geweigerd);
  EXPECT_EQ(f.klasse->NR_Uit(), 2);
}

TEST(VolgordeControle, NamesTheFileCannotHold) {
  Fixture f;
  TVolgordeInvoer in{Regels("144\n44;J\xC3\xB6rg \xCE\xA9\n45"), {0, true}, {}};
  const TVolgordeControle c = ControleerVolgorde(f.w.comp, *f.klasse, in);
  ASSERT_EQ(c.Onbekend.size(), 2u);
  EXPECT_TRUE(c.Onbekend[0].NaamGewijzigd);
  // Only the part the file cannot store becomes '?', and NaamGewijzigd marks that the name was
  // altered.
  EXPECT_EQ(c.Onbekend[0].Naam, "J\xC3\xB6rg ?");
  EXPECT_FALSE(c.Onbekend[1].NaamGewijzigd);
  // A line without a name gets this placeholder built from its number. It does not count as a
  // changed name.
  EXPECT_EQ(c.Onbekend[1].Naam, "?? >45< ??");
  EXPECT_EQ(c.Teksten()[1],
            "Regel 2: de naam wordt bewaard als \"J\xC3\xB6rg ?\" (tekens die het bestand niet "
            "kan bewaren).");
}

// Same-length candidates only: one character replaced or two neighbours swapped. For 114, the
// candidates 144, 141 and 414 qualify, while 14 (one digit less) and 1144 (one more) do not.
// Letters count as characters, and the list keeps the order of the known numbers.
TEST(VolgordeControle, NumbersOneTypoAway) {
  const std::vector<std::string> bekend = {"144", "141", "414", "14", "1144", "12A"};
  EXPECT_EQ(BedoeldeNummers("114", bekend), (std::vector<std::string>{"144", "141", "414"}));
  EXPECT_EQ(BedoeldeNummers("41", bekend), (std::vector<std::string>{"14"}));
  EXPECT_EQ(BedoeldeNummers("12B", bekend), (std::vector<std::string>{"12A"}));
  EXPECT_EQ(BedoeldeNummers("999", bekend), std::vector<std::string>{});
}

}  // namespace
}  // namespace kzo
