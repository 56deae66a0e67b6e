/*
 * Confirmation dialog for removing the rider in one row of a class. Geldig tells the caller
 * whether the row holds a rider, and Laden beeps and shows the row number and name. Afronden
 * removes the row through VerwijderRijderRij and marks the competition changed only when a rider
 * went.
 */
#include "ui/dialogs/verwijder/delrijder.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "core/scoring/bewerken/verwijderen.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TDelRijder::TDelRijder(TCompetitie& comp, TKlasse& k, int RecNr, IGebruiker& gebruiker,
                       QWidget* ouder)
    : TDialoog(T("Rijder verwijderen"), Help, ouder),
      comp_(comp),
      klasse_(k),
      rij_(RecNr),
      gebruiker_(gebruiker) {
  auto* icoon = new QLabel;
  const int maat = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icoon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(maat, maat));
  icoon->setAlignment(Qt::AlignTop);

  Paneel = new QLabel;
  Paneel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Paneel->setMargin(4);
  // Plain text, so a rider name is shown literally and never read as rich text.
  Paneel->setTextFormat(Qt::PlainText);
  Aanpassen = new QCheckBox(T("&Uitslagen aanpassen"));
  Aanpassen->setChecked(true);

  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Paneel);
  rechts->addWidget(new QLabel(T("Deze rijder verwijderen ?")));
  rechts->addWidget(Aanpassen);
  auto* boven = new QHBoxLayout;
  boven->addWidget(icoon);
  boven->addLayout(rechts, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boven);
  layout->addWidget(MaakKnoppen());
}

bool TDelRijder::Geldig() const { return klasse_.Rijder(rij_) != nullptr; }

void TDelRijder::Laden() {
  gebruiker_.Piep();
  const TRijder* r = klasse_.Rijder(rij_);
  // If the row has no rider any more, the panel shows only the number, e.g. "(7) ".
  Paneel->setText(T("(") + QString::number(rij_) + T(") ") +
                  (r ? Q(r->Rijder.Naam.Get()) : QString()));
}

void TDelRijder::Afronden() {
  verwijderd_ =
      VerwijderRijderRij(klasse_, comp_.MynData, comp_.Club, rij_, Aanpassen->isChecked());
  // A removal that did not happen leaves the competition unmarked, so no change is reported for
  // it.
  if (verwijderd_) comp_.MarkeerGewijzigd();
}

}  // namespace kzo
