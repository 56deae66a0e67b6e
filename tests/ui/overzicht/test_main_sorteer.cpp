// "S&orteren …" through the sort dialog: its defaults from the cursor and every kind of key.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include "test_main_opzet.h"
#include "ui/dialogs/sorteer/sorteer.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/stringgrid.h"

namespace kzo::test {
namespace {

// MX1 with extra field 1 shown (column 4) and three results stored as places; Jeugd
// without results. The status line shows the rider's name.
class SorteerTest : public HoofdvensterTest {
 protected:
  // Sets up three MX1 riders with distinct names, numbers, places and towns, so each key gives its
  // own order. Jeugd has a rider but no results.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    TCompetitie& comp = Comp();
    comp.StandaardInstellingen(0);
    comp.Tabs.clear();
    comp.Club.DisplayInfo = ToonExtraVeld1;
    comp.Club.Veldnaam[0].Set("Woonplaats");
    comp.Club.AlgOptie = 0x61;  // places stored, shown as points, names swapped
    TKlasse& k = VoegKlasse(comp, "MX1", 3);
    // The braces give the places in results 1, 2 and 3, and the last argument goes into extra
    // field 1.
    Rijder(k, "Vries, Jan de", "12", {3, 1, 2}, "Zwolle");
    Rijder(k, "Bakker, Piet", "3", {1, 3, 1}, "Assen");
    Rijder(k, "Aalders, Kees", "7", {2, 2, 3}, "Emmen");
    k.SetAantalUitslagen();
    VoegRijder(comp, VoegKlasse(comp, "Jeugd", 0), "Kim");
    Meld(Ctx());
  }
  void Rijder(TKlasse& k, const char* naam, const char* nr, std::initializer_list<int> u,
              const char* plaats) {
    VoegRijder(Comp(), k, naam, u, nr).Rijder.Extra[0].Set(plaats);
  }
  TKlasse& K() { return *Comp().Tabs[0]; }
  void Cursor(int col, int row = 1) { f->Grid().Grid()->SetCurrentCell(col, row); }
  // Row order of the first class as stored names, joined by " / ".
  std::string Volgorde() {
    std::string s;
    for (int r = 1; r < K().SG.RowCount(); ++r)
      s += (r > 1 ? " / " : "") + K().Rijder(r)->Rijder.Naam.Get();
    return s;
  }
  // Index of the checked key among the 7 SorteerOp buttons, or -1 if none is checked.
  static int Gekozen(const TSorteer& d) {
    for (int i = 0; i < 7; ++i)
      if (d.SorteerOp[static_cast<std::size_t>(i)]->isChecked()) return i;
    return -1;
  }
};

TEST_F(SorteerTest, DefaultsFollowTheCursor) {
  struct Geval {
    int col;
    std::int32_t alg;
    int knop;  // mode + 1 in the behaviour's numbering, here the mode
    bool aflopend;
    int uitslag;
    bool wisselAan;
    const char* waarom;
  };
  // Extra field 1 sits at column 4, so results start at column 5 and column 6 is result 2. With
  // points shown (0x61) a result key defaults to descending; with places shown (0x21) it defaults
  // to ascending.
  const Geval gevallen[] = {
      {2, 0x61, 1, false, 1, true, "name column"},
      {3, 0x61, 2, false, 1, false, "start number column"},
      {4, 0x61, 4, false, 1, false, "extra field column"},
      {6, 0x61, 3, true, 2, false, "result 2, shown as points"},
      {6, 0x21, 3, false, 2, false, "result 2, shown as places"},
  };
  // Every dialog is rejected, so the order stays the insertion order checked after the loop.
  for (const Geval& c : gevallen) {
    Comp().Club.AlgOptie = c.alg;
    Cursor(c.col);
    g.Bij<TSorteer>([&](TSorteer& d) {
      EXPECT_EQ(QStringLiteral("Sorteren"), d.windowTitle());
      EXPECT_EQ(430, d.HelpContext());
      EXPECT_EQ(c.knop, Gekozen(d)) << c.waarom;
      EXPECT_EQ(c.aflopend, d.Aflopend->isChecked()) << c.waarom;
      EXPECT_EQ(c.uitslag, d.UitslagSpin->value()) << c.waarom;
      EXPECT_EQ(c.knop == 3, d.UitslagSpin->isEnabled()) << c.waarom;
      EXPECT_EQ(3, d.UitslagSpin->maximum());
      EXPECT_EQ(c.wisselAan, d.WisselNaam->isEnabled()) << c.waarom;
      EXPECT_FALSE(d.WisselNaam->isChecked());
      EXPECT_EQ(QStringLiteral("Woonplaats"), d.SorteerOp[4]->text());
      return static_cast<int>(QDialog::Rejected);
    });
    Trigger(actie::Sorteren);
  }
  EXPECT_EQ("Vries, Jan de / Bakker, Piet / Aalders, Kees", Volgorde());  // cancelled
}

// Choosing points forces descending, enables the result spin and disables name swapping. Choosing
// start number resets to ascending and disables the spin again.
TEST_F(SorteerTest, ClickRulesAndAClassWithoutResults) {
  Cursor(2);
  g.Bij<TSorteer>([](TSorteer& d) {
    d.SorteerOp[3]->setChecked(true);  // points: best first
    EXPECT_TRUE(d.Aflopend->isChecked());
    EXPECT_TRUE(d.UitslagSpin->isEnabled());
    EXPECT_FALSE(d.WisselNaam->isEnabled());
    d.SorteerOp[2]->setChecked(true);
    EXPECT_TRUE(d.Oplopend->isChecked());
    EXPECT_FALSE(d.UitslagSpin->isEnabled());
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::Sorteren);

  // Selects the second tab, Jeugd, which has no results. The points key is disabled there and the
  // name key is chosen.
  Kies(Ctx(), 1);
  g.Bij<TSorteer>([](TSorteer& d) {
    EXPECT_FALSE(d.SorteerOp[3]->isEnabled());
    EXPECT_EQ(1, Gekozen(d));
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::Sorteren);
}

// Sorting on each kind of key. Start numbers compare as numbers: 3 Bakker, 7 Aalders, 12 Vries.
// With points shown, descending on result 1 gives places 1, 2 and 3, while ascending on result 3
// puts place 3 (Aalders) first.
TEST_F(SorteerTest, EveryKindOfKeySortsAndTheStatusLineFollows) {
  struct Geval {
    int mode, uitslag;
    bool aflopend, wissel;
    const char* volgorde;
  };
  // Mode 4 sorts by town (Assen, Emmen, Zwolle). Mode 0 brings back the order in which the riders
  // were added.
  const Geval gevallen[] = {
      {1, 1, false, false, "Aalders, Kees / Bakker, Piet / Vries, Jan de"},
      // Compared as shown: Jan de Vries, Kees Aalders, Piet Bakker.
      {1, 1, false, true, "Vries, Jan de / Aalders, Kees / Bakker, Piet"},
      {2, 1, false, false, "Bakker, Piet / Aalders, Kees / Vries, Jan de"},
      {2, 1, true, false, "Vries, Jan de / Aalders, Kees / Bakker, Piet"},
      {3, 1, true, false, "Bakker, Piet / Aalders, Kees / Vries, Jan de"},
      {3, 3, false, false, "Aalders, Kees / Vries, Jan de / Bakker, Piet"},
      {4, 1, false, false, "Bakker, Piet / Aalders, Kees / Vries, Jan de"},
      {0, 1, false, false, "Vries, Jan de / Bakker, Piet / Aalders, Kees"},
  };
  // Row 2 is chosen so that the status line must change when a sort moves a different rider into
  // that row.
  Cursor(3, 2);
  for (const Geval& c : gevallen) {
    g.Bij<TSorteer>([&](TSorteer& d) {
      d.SorteerOp[static_cast<std::size_t>(c.mode)]->setChecked(true);
      d.UitslagSpin->setValue(c.uitslag);
      (c.aflopend ? d.Aflopend : d.Oplopend)->setChecked(true);
      d.WisselNaam->setChecked(c.wissel);
      return TScriptGebruiker::Ok(d);
    });
    Trigger(actie::Sorteren);
    EXPECT_EQ(c.volgorde, Volgorde()) << c.mode << " " << c.uitslag << " " << c.aflopend;
    // Checking WisselNaam in the dialog must not change the stored display options.
    EXPECT_EQ(0x61, Comp().Club.AlgOptie);
    // The cursor stays on row 2; the status line names the rider now there.
    EXPECT_EQ(2, f->Grid().Grid()->Row());
    EXPECT_EQ(Q(K().Rijder(2)->VeldStr(VeldNaam, 0, Comp().Club, ',')), f->Paneel(1));
  }
}

}  // namespace
}  // namespace kzo::test
