// The quick search of one class and the extended search over the classes.

#include <gtest/gtest.h>

#include "core/records/opties.h"
#include "core/scoring/bewerken/zoeken.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// Each row is a field, a search text, the flags bevat (anywhere instead of only at the start) and
// hoofdletters (case sensitive), and the expected outcome; waarom is printed on failure so the
// broken case is named.
TEST(Zoeken, TekstPastFoldsTheLettersOf1252) {
  struct Geval {
    const char* veld;
    const char* zoek;
    bool bevat, hoofdletters, verwacht;
    const char* waarom;
  } gevallen[] = {
      {"Éric", "éRIC", false, false, true, "accented capitals fold"},
      {"Šev", "šEV", false, false, true, "the letters at 0x8A..0x9F fold too"},
      {"ŒUVRE", "œu", false, false, true, ""},
      {"Žan", "žAN", false, false, true, ""},
      {"Ÿves", "ÿv", false, false, true, "Ÿ and ÿ lie far apart in 1252"},
      {"Straße", "STRASSE", false, false, true, "ß folds to ss"},
      {"STRASSE", "straß", false, false, true, ""},
      {"a×b", "A÷B", false, false, false, "× and ÷ are no letters"},
      {"Jansen", "jan", false, true, false, "case sensitive"},
      {"Jansen", "Jan", false, true, true, ""},
      {"Piet Jansen", "jan", false, false, false, "only at the start"},
      {"Piet Jansen", "jan", true, false, true, "anywhere"},
      {"Jansen", "", true, false, false, "an empty text matches nothing"},
      {"?", "€€", true, false, false, ""},
      {"?", "ā", true, false, false, "what the file cannot store is in no field"},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(g.verwacht, TekstPast(g.veld, g.zoek, g.bevat, g.hoofdletters))
        << g.veld << " / " << g.zoek << ": " << g.waarom;
}

// Row 1 "Jansen, Piet" (shown as "Piet Jansen") start number 7; row 2 without a rider;
// row 3 "Jan de Vries" 17; row 4 "Éric Janssens" 71.
struct SnelKlasse : Wedstrijd {
  TKlasse& k = Klasse("MX1", 0);
  SnelKlasse() {
    Rijder(k, "Jansen, Piet", {}).Rijder.RijNr.Set("7");
    // Raising the row count before the next rider leaves row 2 without a rider, so "Jan de Vries"
    // lands in row 3.
    k.SG.SetRowCount(3);
    Rijder(k, "Jan de Vries", {}).Rijder.RijNr.Set("17");
    Rijder(k, "Éric Janssens", {}).Rijder.RijNr.Set("71");
  }
  // With een false the search starts at the row after SG.Row; with the default the tests expect
  // the first match from the top.
  int Zoek(int veld, const char* tekst, bool bevat, bool een = true) {
    return SnelZoeken(k, comp.Club, TSnelZoekVraag{veld, tekst, bevat}, een);
  }
};

TEST(Zoeken, QuickSearchByDisplayedNameOrNumber) {
  SnelKlasse w;
  // "jan" at the start: row 1 reads "Piet Jansen" and fails, row 3 "Jan de Vries" is the first
  // hit; with bevat row 1 already contains it.
  EXPECT_EQ(3, w.Zoek(VeldNaam, "jan", false));
  EXPECT_EQ(1, w.Zoek(VeldNaam, "jan", true));
  EXPECT_EQ(1, w.Zoek(VeldNaam, "pi", false)) << "the name as displayed, swapped";
  EXPECT_EQ(4, w.Zoek(VeldNaam, "ÉRIC", false));
  EXPECT_EQ(0, w.Zoek(VeldNaam, "boer", true));
  EXPECT_EQ(1, w.Zoek(VeldStartnr, "7", false));
  // "7" matches row 1 exactly, but "17" does not start row 1's "7", so row 3 is the first hit.
  EXPECT_EQ(3, w.Zoek(VeldStartnr, "17", false));
  // Once names are matched as typed, row 1 reads "Jansen, Piet": "pi" no longer starts it and
  // "jansen, p" does.
  w.comp.Club.AlgOptie |= AlgNaamAlsGetypt;
  EXPECT_EQ(0, w.Zoek(VeldNaam, "pi", false)) << "names shown as typed";
  EXPECT_EQ(1, w.Zoek(VeldNaam, "jansen, p", false));
}

// From row 1, "7" anywhere: row 3 "17" comes first; from row 3, row 4 "71"; a prefix "jan" after
// row 3 finds nothing, since row 4 starts with "Éric".
TEST(Zoeken, QuickSearchStepsOnWithoutWrappingAround) {
  SnelKlasse w;
  w.k.SG.Row = 1;
  EXPECT_EQ(3, w.Zoek(VeldStartnr, "7", true, false)) << "from the row after the cursor";
  w.k.SG.Row = 3;
  EXPECT_EQ(4, w.Zoek(VeldStartnr, "7", true, false));
  EXPECT_EQ(0, w.Zoek(VeldNaam, "jan", false, false)) << "the last match was row 3";
  w.k.SG.Row = 4;
  EXPECT_EQ(1, w.Zoek(VeldStartnr, "7", true, false)) << "past the last row starts at row 1";
}

TEST(Zoeken, QuickSearchWithNothingToSearch) {
  SnelKlasse w;
  // An empty text gives SnelNiets, not 0: there is nothing to search, as opposed to no match.
  EXPECT_EQ(SnelNiets, w.Zoek(VeldNaam, "", true));
  EXPECT_EQ(0, w.Zoek(VeldNaam, "ā", true)) << "what the file cannot store is in no field";
  // Two rows leave row 1 as the only rider row.
  w.k.SG.SetRowCount(2);
  EXPECT_EQ(SnelNiets, w.Zoek(VeldNaam, "jan", true)) << "one rider";
}

// Tab 0 MX1: "Jansen, Piet" 7, "Bakker, Kees" 12 (extra field "Eindhoven").
// Tab 1 without a class. Tab 2 Jeugd: "Piet de Boer" 7, no rider, "Jansen, Anna" 7.
struct AlleKlassen : Wedstrijd {
  TKlasse& a = Klasse("MX1", 3);
  AlleKlassen() {
    Rijder(a, "Jansen, Piet", {}).Rijder.RijNr.Set("7");
    TRijder& kees = Rijder(a, "Bakker, Kees", {});
    kees.Rijder.RijNr.Set("12");
    kees.Rijder.Extra[0].Set("Eindhoven");
    // The null tab stands for a tab without a class, which the extended search has to step over.
    comp.Tabs.push_back(nullptr);
    TKlasse& b = Klasse("Jeugd", 0);
    Rijder(b, "Piet de Boer", {}).Rijder.RijNr.Set("7");
    b.SG.SetRowCount(3);
    Rijder(b, "Jansen, Anna", {}).Rijder.RijNr.Set("7");
  }
  TKlasse& B() { return *comp.Tabs[2]; }
  // "tab:row" of the match, or "-".
  std::string Zoek(const TZoekAllVraag& v, bool vanafBegin = true) {
    auto r = ZoekAll(comp, v, vanafBegin);
    return r ? std::to_string(r->Tab) + ":" + std::to_string(r->Rij) : "-";
  }
};

// The five text slots are name, start number, first extra field and two more left empty.
TZoekAllVraag Vraag(const char* naam, const char* nr = "", const char* extra = "") {
  TZoekAllVraag v;
  v.Tekst = {naam, nr, extra, "", ""};
  return v;
}

// The number "7" is found in tab 0 row 1, tab 2 row 1 and tab 2 row 3; the cursor rows below pick
// each one in turn.
TEST(Zoeken, ExtendedSearchStepsThroughTheClasses) {
  AlleKlassen w;
  const auto v = Vraag("", "7");
  EXPECT_EQ("0:1", w.Zoek(v));
  w.a.SG.Row = 1;
  EXPECT_EQ("2:1", w.Zoek(v, false)) << "on in the next class, the tab without a class skipped";
  w.comp.ActieveTab = 2;
  w.B().SG.Row = 1;
  EXPECT_EQ("2:3", w.Zoek(v, false)) << "the row without a rider skipped";
  w.B().SG.Row = 3;
  EXPECT_EQ("-", w.Zoek(v, false)) << "no wrap-around";
  EXPECT_EQ("0:1", w.Zoek(v)) << "from the start again";

  // With ActieveTab still 2, a search limited to one class from the start finds tab 2 row 1.
  auto eenKlasse = v;
  eenKlasse.AlleKlassen = false;
  EXPECT_EQ("2:1", w.Zoek(eenKlasse)) << "the active class only";
}

TEST(Zoeken, ExtendedSearchMatchesTheStoredFields) {
  AlleKlassen w;
  EXPECT_EQ("0:1", w.Zoek(Vraag("jansen"))) << "the name as stored";
  w.comp.Club.AlgOptie |= AlgNaamAlsGetypt;
  EXPECT_EQ("0:1", w.Zoek(Vraag("jansen"))) << "whatever the display option";

  auto v = Vraag("Piet");
  v.Bevat = false;
  EXPECT_EQ("2:1", w.Zoek(v)) << "only at the start";
  v.Bevat = true;
  EXPECT_EQ("0:1", w.Zoek(v));

  v = Vraag("jansen, anna");
  v.Hoofdletters = true;
  EXPECT_EQ("-", w.Zoek(v));
  v.Tekst[0] = "Jansen, Anna";
  EXPECT_EQ("2:3", w.Zoek(v));

  // Without Alle, one matching field is enough: row 1 matches the number. With Alle, "Bakker" and
  // "7" belong to two riders, but all three fields together find Kees at 0:2.
  v = Vraag("Bakker", "7");
  EXPECT_EQ("0:1", w.Zoek(v)) << "one of the fields";
  v.Alle = true;
  EXPECT_EQ("-", w.Zoek(v)) << "name and number of two riders";
  v = Vraag("Bakker", "12", "EIND");
  v.Alle = true;
  EXPECT_EQ("0:2", w.Zoek(v));

  EXPECT_FALSE(ZoekAll(w.comp, Vraag(""), true)) << "nothing filled in";
}

// Kol is the column of the name or the number, whichever is filled in, the name taking precedence.
// NummerVoorNaam swaps the two columns.
TEST(Zoeken, ExtendedSearchPutsTheCursorOnTheFieldSought) {
  AlleKlassen w;
  auto kolom = [&](const TZoekAllVraag& v) { return ZoekAll(w.comp, v, true)->Kol; };
  EXPECT_EQ(2, kolom(Vraag("jansen", "7")));
  EXPECT_EQ(3, kolom(Vraag("", "7")));
  EXPECT_EQ(2, kolom(Vraag("", "", "eind"))) << "neither: the name";
  w.comp.Club.DisplayInfo |= NummerVoorNaam;
  EXPECT_EQ(2, kolom(Vraag("", "7")));
  EXPECT_EQ(3, kolom(Vraag("jansen")));
  w.a.SG.FixedCols = 4;
  // A result below FixedCols is raised to it; after SetColCount(4) column 4 no longer exists,
  // which gives -1.
  EXPECT_EQ(4, ZoekKolom(w.a, w.comp.Club, true, false)) << "not below the fixed columns";
  w.a.SG.SetColCount(4);
  EXPECT_EQ(-1, ZoekKolom(w.a, w.comp.Club, true, false)) << "no such column";
}

}  // namespace
}  // namespace kzo
