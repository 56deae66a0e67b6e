// "Waarom deze volgorde?": the tie explanations of the standing shown, in their window,
// behind the message list's button and in the hint of the grid's position cells.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <cstring>

#include "bouwer.h"
#include "core/scoring/eindstand.h"
#include "omgeving.h"
#include "ui/dialogs/eindstand/toonbox.h"
#include "ui/dialogs/uitleg/waaromvenster.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo::test {
namespace {

const QString kZin = QString::fromUtf8(
    "Gelijk op 133 punten; Ties Hermans vóór Mees Huisman door 'Beste uitslagen': 50 punten "
    "tegen 47 punten als 1e beste uitslag");

// MX2 in points, decided on the best results: Ties Hermans and Mees Huisman tie on 133,
// Joep Smit stands alone below them.
class WaaromTest : public ::testing::Test {
 protected:
  TOmgeving o;

  WaaromTest() {
    o.comp.StandaardInstellingen(0);
    o.comp.Tabs.clear();
    o.comp.Club.AlgOptie = 0x01;
    std::memset(o.comp.Club.MethRek, 0, sizeof o.comp.Club.MethRek);
    o.comp.Club.MethRek[0][0] = 1;
    TKlasse& k = VoegKlasse(o.comp, "MX2", 3);
    VoegRijder(o.comp, k, "Joep Smit", {10, 10, 10});
    VoegRijder(o.comp, k, "Mees Huisman", {47, 45, 41});
    VoegRijder(o.comp, k, "Ties Hermans", {50, 43, 40});
    k.SetAantalUitslagen();
  }
  TKlasse& K() { return *o.comp.Tabs[0]; }
  void Bereken() {
    TEindKeuze bruto;
    bruto.Netto = false;
    BerekenEindstanden(o.comp, o.ctx.Staat(), bruto, 3, ',', nullptr);
    Meld(o.ctx);
  }
};

TEST_F(WaaromTest, TheWindowExplainsTheTieAndLeadsToIt) {
  TWaaromVenster zonder(o.ctx, 0);
  zonder.Laden();
  EXPECT_EQ(0, zonder.Lijst->count());
  EXPECT_TRUE(zonder.Kop->text().startsWith(QStringLiteral("Er is geen eindstand berekend")));

  Bereken();
  K().SG.Row = 3;
  TWaaromVenster v(o.ctx, 0);
  v.Laden();
  EXPECT_EQ(QStringLiteral("Waarom deze volgorde?"), v.windowTitle());
  ASSERT_EQ(1, v.Lijst->count());
  EXPECT_EQ(QStringLiteral("Plaats 1 en 2: ") + kZin, v.Lijst->item(0)->text());
  v.Klik(0);
  EXPECT_EQ(1, K().SG.Row);
  EXPECT_EQ(K().SG.ColCount() - 1, K().SG.Col);
}

TEST_F(WaaromTest, TheMessageListOpensItForTheClassOfTheLine) {
  Bereken();
  TToonBox box(o.ctx);
  box.Toevoegen("MX2 : Plaats 1 t/m 2", 0);
  int uitleg = -1;
  o.g.Bij<TToonBox>([&](TToonBox& b) {
    EXPECT_FALSE(b.WaaromKnop->isHidden());
    b.WaaromKnop->click();
    return static_cast<int>(QDialog::Accepted);
  });
  o.g.Bij<TWaaromVenster>([&](TWaaromVenster& v) {
    uitleg = static_cast<int>(v.Uitleg().size());
    return static_cast<int>(QDialog::Accepted);
  });
  box.Gelijken();
  EXPECT_EQ(1, uitleg);
  box.ZetModus(true);  // the result check has no standing to explain
  EXPECT_TRUE(box.WaaromKnop->isHidden());
}

TEST_F(WaaromTest, ThePositionCellsHintAtTheTie) {
  Bereken();
  TKlasseGrid kg(o.ctx);
  kg.resize(800, 400);
  kg.show();
  kg.ToonKlasse(&K());
  auto beweeg = [&](int c, int r) {
    QWidget* vp = kg.Grid()->viewport();
    const QPoint p = kg.Grid()->CellRect(c, r).center();
    QMouseEvent e(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
  };
  for (int r : {1, 2}) {
    beweeg(1, r);
    EXPECT_TRUE(kg.Grid()->HintAan()) << r;
    EXPECT_EQ(kZin, kg.Grid()->Hint()) << r;
  }
  beweeg(1, 3);  // Joep Smit is tied with nobody
  EXPECT_FALSE(kg.Grid()->HintAan());
  // Without a standing the positions explain nothing.
  o.ctx.Voorbereiden(voor::Eindstanden);
  beweeg(1, 1);
  EXPECT_FALSE(kg.Grid()->HintAan());
}

}  // namespace
}  // namespace kzo::test
