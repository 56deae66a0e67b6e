// "&Controle uitslagen …": the check's dialog, its findings in the message list window and
// a click on each finding moving the grid's cursor.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "core/records/punten.h"
#include "test_main_opzet.h"
#include "ui/dialogs/controle/vraaguitslag.h"
#include "ui/dialogs/eindstand/toonbox.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

// MX1 with finishing places stored: result 1 has place 2 twice and misses 3, result 2
// misses 3 and 4, result 3 is in order.
class ControleTest : public HoofdvensterTest {
 protected:
  void SetUp() override {
    HoofdvensterTest::SetUp();
    TCompetitie& comp = Comp();
    comp.StandaardInstellingen(0);
    comp.Club.AlgOptie = AlgPlaatsenOpslag;
    comp.Tabs.clear();
    const int plaatsen[3][5] = {{1, 2, 2, 4, 5}, {1, 2, 5, 6, 7}, {1, 2, 3, 4, 5}};
    VoegKlasse(comp, "MX1", 5, 3, [&](int r, int u) { return plaatsen[u - 1][r - 1]; });
    Meld(Ctx());
  }

  TKlasse& K() { return *Comp().Tabs[0]; }
  int Col() { return f->Grid().Grid()->Col(); }
  int Row() { return f->Grid().Grid()->Row(); }

  // The message list window is shown once: its lines kept in gezien, then worked by wat.
  void Lijst(const std::function<void(TToonBox&)>& wat) {
    g.Bij<TToonBox>([this, wat](TToonBox& b) {
      EXPECT_TRUE(b.Normaal());
      EXPECT_EQ(QStringLiteral("Gevonden fouten"), b.windowTitle());
      for (int i = 0; i < b.ListBox1->count(); ++i) gezien << b.ListBox1->item(i)->text();
      wat(b);
      return static_cast<int>(QDialog::Accepted);
    });
  }

  QStringList gezien;
};

TEST_F(ControleTest, AllResultsListsTheFindingsAndAClickMovesTheCursor) {
  ASSERT_TRUE(Aan(actie::ControleUitslagen));
  f->Grid().Grid()->SetCurrentCell(K().UitslKolom(2), 4);
  g.Bij<TVraagUitslag>([](TVraagUitslag& d) {
    EXPECT_EQ(QStringLiteral("Controle uitslagen"), d.windowTitle());
    EXPECT_EQ(270, d.HelpContext());
    EXPECT_EQ(QStringLiteral("All&e uitslagen"), d.CheckBox1->text());
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.SpinEdit1->isEnabled());
    EXPECT_FALSE(d.Label2->isEnabled());
    EXPECT_EQ(3, d.SpinEdit1->maximum());
    EXPECT_EQ(3, d.SpinEdit2->maximum());
    EXPECT_EQ(2, d.SpinEdit1->value());  // the cursor's result
    return TScriptGebruiker::Ok(d);
  });
  std::vector<std::pair<int, int>> cellen;  // after a click on each line
  Lijst([&](TToonBox& b) {
    for (int i = 0; i < b.ListBox1->count(); ++i) {
      b.Klik(i);
      cellen.emplace_back(Col(), Row());
    }
  });
  Trigger(actie::ControleUitslagen);

  EXPECT_EQ((QStringList{QStringLiteral("Kolom: 1\tPlaats 2 komt 2 maal voor."),
                         QStringLiteral("Kolom: 1\tPlaats 3 komt niet voor."),
                         QStringLiteral("Kolom: 2\tPlaats 4 t/m 3 komen niet voor.")}),
            gezien);
  // The first rider on the place twice, then the rider on the place after each gap.
  const std::vector<std::pair<int, int>> verwacht{
      {K().UitslKolom(1), 2}, {K().UitslKolom(1), 4}, {K().UitslKolom(2), 3}};
  EXPECT_EQ(verwacht, cellen);
  EXPECT_TRUE(g.meldingen.empty());
  EXPECT_FALSE(Comp().IsGewijzigd());
}

TEST_F(ControleTest, ChosenColumnsWithoutFindingsGiveCode510) {
  g.Bij<TVraagUitslag>([](TVraagUitslag& d) {
    EXPECT_EQ(1, d.SpinEdit1->value());  // the cursor is on no result
    d.CheckBox1->setChecked(false);
    EXPECT_TRUE(d.SpinEdit1->isEnabled());
    EXPECT_TRUE(d.Label1->isEnabled());
    // The spins keep first <= last both ways.
    d.SpinEdit1->setValue(3);
    EXPECT_EQ(3, d.SpinEdit2->value());
    d.SpinEdit2->setValue(2);
    EXPECT_EQ(2, d.SpinEdit1->value());
    d.SpinEdit1->setValue(3);
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::ControleUitslagen);
  EXPECT_EQ(std::vector<std::uint32_t>{510}, g.meldingen);

  // Cancelled: no check at all.
  g.BijAnnuleer();
  Trigger(actie::ControleUitslagen);
  EXPECT_EQ(std::vector<std::uint32_t>{510}, g.meldingen);
}

TEST_F(ControleTest, AValueBeingTypedIsChecked) {
  f->Grid().Grid()->SetCurrentCell(K().UitslKolom(3), 3);
  f->Grid().StartBewerken(QChar());
  f->Grid().Editor()->setText(QStringLiteral("2"));
  f->Grid().Editor()->setModified(true);
  g.Bij<TVraagUitslag>([](TVraagUitslag& d) {
    EXPECT_EQ(3, d.SpinEdit1->value());
    d.CheckBox1->setChecked(false);
    return TScriptGebruiker::Ok(d);
  });
  Lijst([](TToonBox&) {});
  Trigger(actie::ControleUitslagen);
  EXPECT_EQ(2, K().Rijder(3)->Uitslag(3));
  // The typed 2 makes result 3 a copy of result 1, which the check also says.
  EXPECT_EQ((QStringList{QStringLiteral("Kolom: 3\tPlaats 2 komt 2 maal voor."),
                         QStringLiteral("Kolom: 3\tPlaats 3 komt niet voor."),
                         QStringLiteral("Kolom: 3\tGelijk aan uitslag 1.")}),
            gezien);
}

TEST_F(ControleTest, InvalidPointsAreFoundAndClicked) {
  Comp().Club.AlgOptie = 0;  // points stored and shown
  TKlasse& k = K();
  const int punten[5] = {50, 47, 49, UitDnf, 45};
  for (int r = 1; r <= 5; ++r) {
    k.Rijder(r)->Uitslag(1) = static_cast<std::int16_t>(punten[r - 1]);
    k.Rijder(r)->Uitslag(2) = static_cast<std::int16_t>(PlaatsNaarPunten(Comp().Club, r));
  }
  g.Bij<TVraagUitslag>([](TVraagUitslag& d) { return TScriptGebruiker::Ok(d); });
  Lijst([&](TToonBox& b) {
    b.Klik(0);
    EXPECT_EQ(k.UitslKolom(1), Col());
    EXPECT_EQ(3, Row());
  });
  Trigger(actie::ControleUitslagen);
  // The dnf is no invalid value, and result 2 holds the points of places 1..5.
  EXPECT_EQ(QStringLiteral("Kolom: 1\tOngeldige uitslag waarde 49 !"), gezien.value(0));
  EXPECT_FALSE(gezien.join('\n').contains(QStringLiteral("Kolom: 1\tU")));
  EXPECT_FALSE(gezien.join('\n').contains(QStringLiteral("Kolom: 2")));
}

}  // namespace
}  // namespace kzo::test
