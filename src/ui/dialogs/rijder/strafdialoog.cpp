/*
 * Builds the penalty/bonus dialog for one rider and moves a TStrafBonus between it and its
 * controls. The constructor copies the value into keuze_. Laden puts its points and remark into
 * the spin box and line edit and gives the points focus. Toepassen reads them back into keuze_ and
 * never refuses, so "&Ok" always takes what is shown.
 */
#include "ui/dialogs/rijder/strafdialoog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kzo {

TStrafDialoog::TStrafDialoog(const QString& rijder, const TStrafBonus& waarde, int helpContext,
                             QWidget* ouder)
    : TDialoog(T("Straf/bonus"), helpContext, ouder), keuze_(waarde) {
  RijderLabel = new QLabel(rijder);
  SEpunten = new QSpinBox;
  // The range is symmetric, -999 to 999: negative is a penalty and positive a bonus.
  SEpunten->setRange(-MaxPunten, MaxPunten);
  SEpunten->setToolTip(T("Negatief = straf, positief = bonus"));
  EditOpmerking = new QLineEdit;
  EditOpmerking->setMaxLength(60);
  EditOpmerking->setMinimumWidth(EditOpmerking->fontMetrics().averageCharWidth() * 40);
  auto* puntenLabel = new QLabel(T("&Punten :"));
  puntenLabel->setBuddy(SEpunten);
  auto* opmLabel = new QLabel(T("Op&merking :"));
  opmLabel->setBuddy(EditOpmerking);
  auto* uitleg =
      new QLabel(T("Negatief is straf, positief bonus. De punten tellen na het netto totaal\n"
                   "en worden nooit geschrapt. 0 punten zonder opmerking: geen straf/bonus."));
  uitleg->setEnabled(false);

  auto* velden = new QGridLayout;
  velden->addWidget(RijderLabel, 0, 0, 1, 2);
  velden->addWidget(puntenLabel, 1, 0);
  velden->addWidget(SEpunten, 1, 1, Qt::AlignLeft);
  velden->addWidget(opmLabel, 2, 0);
  velden->addWidget(EditOpmerking, 2, 1);
  velden->setColumnStretch(1, 1);
  auto* l = new QVBoxLayout(this);
  l->addLayout(velden);
  l->addWidget(uitleg);
  l->addWidget(MaakKnoppen());
  l->setSizeConstraint(QLayout::SetFixedSize);
}

void TStrafDialoog::Laden() {
  SEpunten->setValue(keuze_.Punten);
  EditOpmerking->setText(Q(keuze_.Opmerking));
  SEpunten->setFocus();
  // Selecting the value lets a typed number replace it straight away.
  SEpunten->selectAll();
}

bool TStrafDialoog::Toepassen() {
  keuze_.Punten = SEpunten->value();
  // After trimming, a remark of only spaces is empty, so 0 points with such a remark still counts
  // as no penalty or bonus.
  keuze_.Opmerking = S(EditOpmerking->text().trimmed());
  return true;
}

}  // namespace kzo
