// The sort dialog's sort and the display settings: name comparison, AlgOptie kept, fixed
// columns, extra-field columns in every class, the option bits.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/records/opties.h"
#include "core/scoring/bewerken/weergave.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// Three riders are entered in an order that matches none of the sort keys, so each key's result is
// visible.
class SorteerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entered in this order; results 1 and 2 as given.
    Maak("Vries, Jan de", "12", {10, 3}, "Zwolle");
    Maak("Bakker, Piet", "3", {30, 5}, "Assen");
    Maak("Aalders, Kees", "7", {20, 4}, "");
  }
  // Sets the start number and the second extra field, so there are keys to sort by beyond the
  // name.
  void Maak(const char* naam, const char* nr, std::initializer_list<int> u, const char* extra) {
    TRijder& r = w.Rijder(k, naam, u);
    r.Rijder.RijNr.Set(nr);
    r.Rijder.Extra[1].Set(extra);
  }
  // Sorts the class with the given choice and returns the rider names in their new grid order.
  std::string Sorteer(TSorteerKeuze keuze) {
    SorteerKlasse(w.comp, k, w.staat, ',', keuze);
    return Volgorde(k);
  }

  Wedstrijd w;
  // Declared after w, so w is already built when this reference is bound. Swapping the two members
  // would call Klasse on an unconstructed object.
  TKlasse& k = w.Klasse("MX1", 2);
};

TEST_F(SorteerTest, EveryKeyInBothDirections) {
  struct Geval {
    int mode, uitslag;
    bool aflopend;
    const char* volgorde;
  };
  // Mode 2 follows the start numbers 3, 7, 12 as numbers, since compared as text "12" would come
  // first. Mode 3 follows the chosen result: result 1 descending gives 30, 20, 10, and result 2
  // ascending gives 3, 4, 5. Mode 5 sorts on the extra field, and mode 0 keeps the entry order.
  const Geval gevallen[] = {
      {2, 1, false, "Bakker, Piet Aalders, Kees Vries, Jan de"},
      {2, 1, true, "Vries, Jan de Aalders, Kees Bakker, Piet"},
      {3, 1, true, "Bakker, Piet Aalders, Kees Vries, Jan de"},
      {3, 2, false, "Vries, Jan de Aalders, Kees Bakker, Piet"},
      // An empty extra field goes last either way.
      {5, 1, false, "Bakker, Piet Vries, Jan de Aalders, Kees"},
      {5, 1, true, "Vries, Jan de Bakker, Piet Aalders, Kees"},
      {0, 1, false, "Vries, Jan de Bakker, Piet Aalders, Kees"},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(Sorteer({g.mode, g.uitslag, g.aflopend, false}), g.volgorde)
        << g.mode << " " << g.uitslag << " " << g.aflopend;
}

// With the fourth field true, the sort follows the part after the comma: Jan, Kees, Piet. With it
// false, it follows the surname. Either way AlgOptie must come back unchanged, whether it started
// with bit 0x10 clear or set.
TEST_F(SorteerTest, SwappedNamesSortOnTheFirstNameAndAlgOptieStaysAsItWas) {
  for (std::int32_t alg : {0x21, 0x31}) {
    w.comp.Club.AlgOptie = alg;
    EXPECT_EQ(Sorteer({1, 1, false, true}), "Vries, Jan de Aalders, Kees Bakker, Piet") << alg;
    EXPECT_EQ(w.comp.Club.AlgOptie, alg);
    EXPECT_EQ(Sorteer({1, 1, false, false}), "Aalders, Kees Bakker, Piet Vries, Jan de") << alg;
    EXPECT_EQ(w.comp.Club.AlgOptie, alg);
  }
}

TEST(NaamVergelijking, PutsAlgOptieBackWhenTheSortThrows) {
  TClubInfo club = NulRecord<TClubInfo>();
  club.AlgOptie = 0x21;
  // While alive, the comparison object raises AlgOptie from 0x21 to 0x31. Its destructor must
  // restore the saved value, here while the stack unwinds from the throw.
  try {
    const TNaamVergelijking namen(club, false);
    EXPECT_EQ(club.AlgOptie, 0x31);
    throw std::runtime_error("sort failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(club.AlgOptie, 0x21);
}

class WeergaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.comp.Club.AlgOptie = 0x21;  // places stored, shown as places, names swapped
    for (TKlasse* k : {&mx1, &jeugd}) w.Rijder(*k, "A", {1, 2, 3});
    // MX1's series is stored on the column of result 2 and spans results 2 and 3.
    mx1.SG.Kolom(mx1.UitslKolom(2))->SetInfo(Reeks(2, 3));
  }
  // The dialog's controls as the current club settings would fill them.
  TWeergaveKeuze Keuze() const { return WeergaveVan(w.comp.Club); }

  Wedstrijd w{true};
  TKlasse& mx1 = w.Klasse("MX1", 3);
  TKlasse& jeugd = w.Klasse("Jeugd", 1);
};

TEST_F(WeergaveTest, TheControlsAsTheyStandChangeNothing) {
  w.comp.Club.DisplayInfo = ToonJaartal | SchrapDoorhalen;
  const TClubInfo voor = w.comp.Club;
  // Unchecked fixed columns are set to 2 again in every grid wider than that: always a
  // redisplay while a class exists.
  EXPECT_TRUE(ZetWeergave(w.comp, Keuze()));
  EXPECT_EQ(w.comp.Club.AlgOptie, voor.AlgOptie);
  EXPECT_EQ(w.comp.Club.DisplayInfo, voor.DisplayInfo);
  EXPECT_EQ(mx1.SG.FixedCols, 2);
  EXPECT_TRUE(w.comp.IsGewijzigd());
}

TEST_F(WeergaveTest, OnlyTheStatusLineChangesNoGrid) {
  TWeergaveKeuze keuze = Keuze();
  // Only the status field differs from the current settings.
  keuze.statusVeld = 4;
  const int kolommen = mx1.SG.ColCount();
  EXPECT_TRUE(ZetWeergave(w.comp, keuze));  // the fixed columns, as above
  EXPECT_EQ(StatusVeld(w.comp.Club), 4);
  // The column count and UitslPos stay as they were, so the grids are not rebuilt.
  EXPECT_EQ(mx1.SG.ColCount(), kolommen);
  EXPECT_EQ(mx1.UitslPos, 4);
  EXPECT_EQ(mx1.SG.FixedCols, 2);

  // Without any class there is no grid to redisplay, so an unchanged choice reports false.
  TCompetitie leeg;
  EXPECT_FALSE(ZetWeergave(leeg, WeergaveVan(leeg.Club)));
}

TEST_F(WeergaveTest, OptionBits) {
  struct Geval {
    bool plaatsen, alsPunten, wisselNaam, nulLeeg;
    std::int32_t alg;
  };
  const Geval gevallen[] = {
      {true, true, true, false, 0x61},
      {true, false, false, true, 0xB1},
      // With points storage "&Punten" cannot set bit 6.
      {false, true, true, true, 0x81},
  };
  for (const Geval& g : gevallen) {
    // Bits the dialog does not own: 9-15 stay, above 15 go.
    w.comp.Club.AlgOptie = (g.plaatsen ? 0x20 : 0) | 0x1D0 | 0x10200;
    TWeergaveKeuze keuze = Keuze();
    keuze.alsPunten = g.alsPunten;
    keuze.wisselNaam = g.wisselNaam;
    keuze.nulLeeg = g.nulLeeg;
    keuze.vasteKolommen = false;
    keuze.statusVeld = 1;
    ZetWeergave(w.comp, keuze);
    // Bit 0x200 of the preset survives and 0x10000 is dropped. The dialog's own bits come out as
    // each case's value.
    EXPECT_EQ(w.comp.Club.AlgOptie, g.alg | 0x200) << g.alg;
  }
}

TEST_F(WeergaveTest, FixedColumnsOnlyWhereAGridIsWideEnough) {
  TWeergaveKeuze keuze = Keuze();
  keuze.vasteKolommen = true;
  // Both grids are wider than four columns, so both get 4 fixed columns.
  EXPECT_TRUE(ZetWeergave(w.comp, keuze));  // MX1 has 7 columns, Jeugd 5
  EXPECT_TRUE(VasteKolommen(w.comp.Club));
  EXPECT_EQ(mx1.SG.FixedCols, 4);
  EXPECT_EQ(jeugd.SG.FixedCols, 4);

  keuze.vasteKolommen = false;
  EXPECT_TRUE(ZetWeergave(w.comp, keuze));
  EXPECT_FALSE(VasteKolommen(w.comp.Club));
  EXPECT_EQ(mx1.SG.FixedCols, 2);
}

TEST(Weergave, FixedColumnsStayOffWhenNoGridHasMoreThanFour) {
  Wedstrijd w;
  // A class without results has four columns, which is not enough to fix four. The setting stays
  // off and ZetWeergave reports no change.
  TKlasse& k = w.Klasse("MX1", 0);
  w.Klasse("Jeugd", 0);
  TWeergaveKeuze keuze = WeergaveVan(w.comp.Club);
  keuze.vasteKolommen = true;
  EXPECT_FALSE(ZetWeergave(w.comp, keuze));
  EXPECT_FALSE(VasteKolommen(w.comp.Club));
  EXPECT_EQ(k.SG.FixedCols, 2);
  EXPECT_FALSE(ZetVasteKolommen(w.comp, 4));
  // Three fixed columns fit within four, so this request is applied.
  EXPECT_TRUE(ZetVasteKolommen(w.comp, 3));
  EXPECT_EQ(k.SG.FixedCols, 3);
}

TEST_F(WeergaveTest, AnExtraFieldGetsAColumnInEveryClassAndGoesAgain) {
  w.comp.Club.Veldnaam[1].Set("Woonplaats");
  TWeergaveKeuze keuze = Keuze();
  // Shifting ToonExtraVeld1 by one selects the second extra field: Veldnaam[1], shown with mode
  // VeldExtra2.
  keuze.displayInfo = ToonExtraVeld1 << 1;
  EXPECT_TRUE(ZetWeergave(w.comp, keuze));
  for (TKlasse* k : {&mx1, &jeugd}) {
    // The new column takes index 4 in both classes, pushing the first result from 4 to 5. That
    // grows MX1 from 7 to 8 columns.
    EXPECT_EQ(k->UitslPos, 5) << k->Naam();
    EXPECT_EQ(k->SG.Kop(4), "Woonplaats");
    EXPECT_EQ(k->SG.Kolom(4)->mode, VeldExtra2);
    EXPECT_EQ(k->SG.Kop(5), "1");
  }
  EXPECT_EQ(mx1.SG.ColCount(), 8);
  EXPECT_EQ(mx1.NR_Uit(), 3);
  ASSERT_NE(mx1.SG.Kolom(mx1.UitslKolom(2))->info, nullptr);  // the series moved along
  // Results move with their columns, so the rider's values do not change.
  EXPECT_EQ(mx1.Rijder(1)->Uitslag(3), 3);

  keuze.displayInfo = 0;
  EXPECT_TRUE(ZetWeergave(w.comp, keuze));
  EXPECT_EQ(mx1.UitslPos, 4);
  EXPECT_EQ(mx1.SG.ColCount(), 7);
  EXPECT_EQ(mx1.SG.Kolom(4)->mode, VeldUitslag);
  ASSERT_NE(mx1.SG.Kolom(mx1.UitslKolom(2))->info, nullptr);
  // After removal, the series record is back on result 2's column, and result 3's column still has
  // none of its own.
  EXPECT_EQ(mx1.SG.Kolom(mx1.UitslKolom(3))->info, nullptr);
}

TEST_F(WeergaveTest, ColoursAndStartNumberFirst) {
  TWeergaveKeuze keuze = Keuze();
  keuze.kolKleur1 = 0x0000FF;
  keuze.schrKleur = 0x00FF00;
  // NummerVoorNaam puts the start-number column at 2 and the name after it at 3.
  keuze.displayInfo = NummerVoorNaam | ToonGeschrapt;
  EXPECT_TRUE(ZetWeergave(w.comp, keuze));
  EXPECT_EQ(w.comp.Club.KolKleur1, 0x0000FFu);
  EXPECT_EQ(w.comp.Club.SchrKleur, 0x00FF00u);
  EXPECT_EQ(w.comp.Club.DisplayInfo, NummerVoorNaam | ToonGeschrapt);
  EXPECT_EQ(mx1.SG.Kop(2), "Startnr");
  EXPECT_EQ(mx1.SG.Kolom(3)->mode, VeldNaam);
}

TEST_F(WeergaveTest, TheFontGoesToEveryGrid) {
  Tletter f = NulRecord<Tletter>();
  f.Name.Set("Arial");
  f.Size = 12;
  // One font is copied into the grid of every class.
  ZetLettertype(w.comp, f);
  for (TKlasse* k : {&mx1, &jeugd}) {
    EXPECT_EQ(k->SG.Font.Name.Get(), "Arial");
    EXPECT_EQ(k->SG.Font.Size, 12);
  }
}

}  // namespace
}  // namespace kzo
