/*
 * Shows, for the class on one tab, each pair of neighbouring riders with equal points, with the
 * sentence naming the calculation step that ordered them. StandUitleg builds a TRekenContext from
 * the club and the stored calculation state and asks LegStandUit for the pairs. UitlegBijRij
 * collects the sentences that touch one row. Laden fills the list from StandUitleg, and a click
 * moves the grid cursor to the pair.
 */
#include "ui/dialogs/uitleg/waaromvenster.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/widgets/context.h"

namespace kzo {

std::vector<TGelijkUitleg> StandUitleg(TContext& ctx, const TKlasse& k) {
  TRekenStaat& staat = ctx.Staat();
  // The store holds the championship rules the standing applied.
  const TRekenContext rc{ctx.Competitie().Club,     staat.Tellend, staat.EindOptie, ctx.Decimaal(),
                         &ctx.Competitie().MynData, nullptr};
  return LegStandUit(k, rc);
}

QString UitlegBijRij(const std::vector<TGelijkUitleg>& uitleg, int rij) {
  QStringList regels;
  for (const TGelijkUitleg& u : uitleg)
    if (u.Rij == rij || u.Rij + 1 == rij) regels << Q(u.Zin);
  return regels.join(QLatin1Char('\n'));
}

TWaaromVenster::TWaaromVenster(TContext& ctx, int tab, QWidget* ouder)
    : TDialoog(T("Waarom deze volgorde?"), Help, ouder), ctx_(ctx), tab_(tab) {
  Kop = new QLabel;
  Kop->setWordWrap(true);
  Lijst = new QListWidget;
  Lijst->setWordWrap(true);
  Lijst->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* laag = new QVBoxLayout(this);
  laag->addWidget(Kop);
  laag->addWidget(Lijst, 1);
  laag->addWidget(MaakKnoppen(KnopOk | KnopHelp));
  resize(560, 340);
  connect(Lijst, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Klik(Lijst->row(item)); });
}

void TWaaromVenster::Laden() {
  Lijst->clear();
  uitleg_.clear();
  const TKlasse* k = ctx_.Competitie().Klasse(tab_);
  // A BN of 0 or less is taken as no standing computed, which is what the message tells the user.
  if (!k || k->BN <= 0) {
    Kop->setText(T("Er is geen eindstand berekend (Berekenen › Eindstanden …)."));
    return;
  }
  uitleg_ = StandUitleg(ctx_, *k);
  if (uitleg_.empty()) {
    Kop->setText(T("%1: geen rijders met gelijke punten onder elkaar.").arg(Q(k->Naam())));
    return;
  }
  Kop->setText(T("%1: rijders met gelijke punten en de stap van de rekenmethode die hun "
                 "volgorde bepaalde.")
                   .arg(Q(k->Naam())));
  for (const TGelijkUitleg& u : uitleg_) {
    auto* item = new QListWidgetItem(
        T("Plaats %1 en %2: %3")
            .arg(Q(k->SG.Rij(u.Rij).positie), Q(k->SG.Rij(u.Rij + 1).positie), Q(u.Zin)),
        Lijst);
    // Undecided pairs stand out: the club decides those.
    if (!u.Opgelost) item->setForeground(QColor(0xB0, 0x30, 0x00));
  }
}

void TWaaromVenster::Klik(int i) {
  // Rows outside uitleg_ are ignored, and a tab that no longer has a class does nothing.
  if (i < 0 || i >= static_cast<int>(uitleg_.size())) return;
  const TKlasse* k = ctx_.Competitie().Klasse(tab_);
  if (!k) return;
  Lijst->setCurrentRow(i);
  // Moves to the last column of the pair's first row.
  ctx_.Ga(tab_, k->SG.ColCount() - 1, uitleg_[static_cast<std::size_t>(i)].Rij);
}

}  // namespace kzo
