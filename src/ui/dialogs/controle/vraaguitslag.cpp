/*
 * Asks which result columns of the active class to check, either all of them or a range chosen
 * with two spins, and runs the result check on that range. Open stores the column count and has
 * the context show the dialog. Laden then sizes the spins from that count and the grid's current
 * column. Two change handlers keep the first spin at or below the last, and ticking the check box
 * disables the range controls. After OK, Afronden passes Eerste..Laatste to ControleUitslagen,
 * which writes its findings into a TToonBox list.
 */
#include "ui/dialogs/controle/vraaguitslag.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/file/meldingen.h"
#include "core/scoring/uitslagen/controle.h"
#include "ui/dialogs/eindstand/toonbox.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TVraagUitslag::TVraagUitslag(TContext& ctx, QWidget* ouder)
    : TDialoog(T("Controle uitslagen"), Help, ouder), ctx_(ctx) {
  auto* groep = new QGroupBox(T("Controleer uitslagen:"));
  auto* rooster = new QGridLayout(groep);
  CheckBox1 = new QCheckBox(T("All&e uitslagen"));
  CheckBox1->setChecked(true);
  Label1 = new QLabel(T("&Uitslag"));
  SpinEdit1 = new QSpinBox;
  Label2 = new QLabel(T("&t/m"));
  SpinEdit2 = new QSpinBox;
  for (QSpinBox* s : {SpinEdit1, SpinEdit2}) {
    s->setRange(1, 500);
    // A number being typed ("1" on the way to "13") must not move the other spin.
    s->setKeyboardTracking(false);
    // Both spins start at 1, so the pair is in order before Laden moves them.
    s->setValue(1);
  }
  Label1->setBuddy(SpinEdit1);
  Label2->setBuddy(SpinEdit2);
  rooster->addWidget(CheckBox1, 0, 0, 1, 4);
  rooster->addWidget(Label1, 1, 0);
  rooster->addWidget(SpinEdit1, 1, 1);
  rooster->addWidget(Label2, 1, 2);
  rooster->addWidget(SpinEdit2, 1, 3);
  rooster->setColumnStretch(4, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groep);
  layout->addWidget(MaakKnoppen());

  connect(CheckBox1, &QCheckBox::toggled, this, &TVraagUitslag::Inschakelen);
  connect(SpinEdit1, &QSpinBox::valueChanged, this, &TVraagUitslag::EersteGewijzigd);
  connect(SpinEdit2, &QSpinBox::valueChanged, this, &TVraagUitslag::LaatsteGewijzigd);
  // The box starts checked and toggled fires only on a change, so this call disables the range
  // controls from the start.
  Inschakelen();
}

bool TVraagUitslag::Open(int Max) {
  max_ = Max;
  return ctx_.Open(*this);
}

void TVraagUitslag::Laden() {
  // A spin cannot go below 1; a class without results has nothing to check anyway.
  SpinEdit1->setMaximum(std::max(max_, 1));
  SpinEdit2->setMaximum(std::max(max_, 1));
  const TKlasse* k = ctx_.Competitie().Actief();
  // Grid column minus the offset of the first result column gives the result number: with UitslPos
  // 5 and Col 7, u is 7 - 4 = 3. With no active class u is 0, which falls back to 1 below.
  const int u = k ? k->SG.Col - (k->UitslPos - 1) : 0;
  // Only SpinEdit1 is set; if it rises above SpinEdit2, EersteGewijzigd pulls SpinEdit2 up with
  // it.
  SpinEdit1->setValue(u >= 1 && u <= max_ ? u : 1);
}

void TVraagUitslag::Inschakelen() {
  const bool kies = !CheckBox1->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(SpinEdit1),
                     static_cast<QWidget*>(Label2), static_cast<QWidget*>(SpinEdit2)})
    w->setEnabled(kies);
}

void TVraagUitslag::EersteGewijzigd() {
  // The start moved past the end, so the end follows it; this keeps Eerste <= Laatste.
  if (SpinEdit2->value() < SpinEdit1->value()) SpinEdit2->setValue(SpinEdit1->value());
}

void TVraagUitslag::LaatsteGewijzigd() {
  // The end moved below the start, so the start follows it down.
  if (SpinEdit2->value() < SpinEdit1->value()) SpinEdit1->setValue(SpinEdit2->value());
}

int TVraagUitslag::Eerste() const { return CheckBox1->isChecked() ? 1 : SpinEdit1->value(); }

int TVraagUitslag::Laatste() const {
  // Taking the larger spin keeps the end at or above the start even if the spins were left out of
  // order.
  return CheckBox1->isChecked() ? max_ : std::max(SpinEdit1->value(), SpinEdit2->value());
}

void TVraagUitslag::Afronden() {
  const TKlasse* k = ctx_.Competitie().Actief();
  if (!k) return;
  TToonBox box(ctx_, ctx_.Venster());
  ControleUitslagen(*k, ctx_.Competitie().Club, Eerste(), Laatste(), box.Lijst());
  // HebTekst tells whether the check wrote any findings; with none, the user gets only the
  // no-errors message.
  if (box.HebTekst())
    box.Open();
  else
    ctx_.Gebruiker().Melding(meld::GeenFouten);
}

}  // namespace kzo
