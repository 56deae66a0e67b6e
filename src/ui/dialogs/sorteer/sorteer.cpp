/*
 * Builds the sort dialog and turns its controls into a TSorteerKeuze for SorteerKlasse. Seven
 * radio buttons with ids 0..6 stand for the sort modes. Laden checks one of them from the grid's
 * current column. Each check runs Gekozen, which enables the result spin box or the name swap and
 * presets the direction. Afronden sorts the active class after "&Ok", using the calculation state
 * and decimal character given to the constructor.
 */
#include "ui/dialogs/sorteer/sorteer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/records/opties.h"

namespace kzo {

namespace {

// This is the id of "Op &uitslag :" in the button group, its mode and its row in the layout.
constexpr int KnopUitslag = 3;  // "Op &uitslag :"

}  // namespace

TSorteer::TSorteer(TCompetitie& comp, TRekenStaat& staat, char decimaal, QWidget* ouder)
    : TDialoog(T("Sorteren"), Help, ouder), comp_(comp), staat_(staat), decimaal_(decimaal) {
  const char* teksten[] = {"&Volgorde invoer", "&Naam",        "&Startnummer", "Op &uitslag :",
                           "Extra veld 1",     "Extra veld 2", "Extra veld 3"};
  auto* groep = new QGroupBox(T("Sorteer op:"));
  auto* raster = new QGridLayout(groep);
  auto* knoppen = new QButtonGroup(this);
  // The id equals the array index, the sort mode and the layout row, so Keuze reads the mode
  // straight from the index.
  for (int i = 0; i < 7; ++i) {
    SorteerOp[static_cast<std::size_t>(i)] = new QRadioButton(T(teksten[i]));
    knoppen->addButton(SorteerOp[static_cast<std::size_t>(i)], i);
    raster->addWidget(SorteerOp[static_cast<std::size_t>(i)], i, 0);
  }
  WisselNaam = new QCheckBox(T("&Wissel naam"));
  WisselNaam->setEnabled(false);
  raster->addWidget(WisselNaam, 1, 1);
  UitslagSpin = new QSpinBox;
  // This maximum is provisional; Laden narrows it to the class's result count.
  UitslagSpin->setRange(1, 500);
  UitslagSpin->setEnabled(false);
  raster->addWidget(UitslagSpin, KnopUitslag, 1);
  raster->setColumnStretch(2, 1);

  auto* richting = new QGroupBox(T("Richting"));
  auto* richtingLayout = new QVBoxLayout(richting);
  Oplopend = new QRadioButton(T("&Oplopend"));
  Aflopend = new QRadioButton(T("Aflope&nd"));
  Oplopend->setChecked(true);
  richtingLayout->addWidget(Oplopend);
  richtingLayout->addWidget(Aflopend);
  richtingLayout->addStretch();

  auto* boven = new QHBoxLayout;
  boven->addWidget(groep, 2);
  boven->addWidget(richting, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boven);
  layout->addWidget(MaakKnoppen());

  connect(knoppen, &QButtonGroup::idToggled, this, [this](int id, bool aan) {
    if (aan) Gekozen(id);
  });
}

void TSorteer::Gekozen(int knop) {
  const bool uitslag = knop == KnopUitslag;
  UitslagSpin->setEnabled(uitslag);
  // Points read best from high to low, finishing places from low to high.
  (uitslag && ToontPunten(comp_.Club) ? Aflopend : Oplopend)->setChecked(true);
  // Swapping names is offered only for the name key.
  WisselNaam->setEnabled(knop == VeldNaam);
}

void TSorteer::Laden() {
  const TKlasse* k = comp_.Actief();
  for (int f = 0; f < 3; ++f)
    SorteerOp[static_cast<std::size_t>(4 + f)]->setText(Q(comp_.Club.Veldnaam[f].Get()));
  if (!k) return;
  const TTabel& sg = k->SG;
  // Sorting on a result is offered only when the class has columns from UitslPos on.
  if (k->UitslPos < sg.ColCount())
    UitslagSpin->setMaximum(std::max(k->NR_Uit(), 1));
  else
    SorteerOp[KnopUitslag]->setEnabled(false);

  // Columns before UitslPos hold rider fields, whose mode 0..6 maps directly to a button.
  if (sg.Col < k->UitslPos) {
    const TColData* cd = sg.Col >= 0 && sg.Col < sg.ColCount() ? sg.Kolom(sg.Col) : nullptr;
    // The marker column (and a damaged one) has no key of its own: order of entry.
    const int mode = cd && cd->mode >= 0 && cd->mode <= 6 ? cd->mode : 0;
    SorteerOp[static_cast<std::size_t>(mode)]->setChecked(true);
    Oplopend->setChecked(true);
  } else {
    // When this check changes the button's state, idToggled runs Gekozen, which enables the spin
    // box and sets the direction.
    SorteerOp[KnopUitslag]->setChecked(true);
    // Column UitslPos is result 1: with UitslPos 5 and the cursor on column 7, the result is 3.
    UitslagSpin->setValue(sg.Col - k->UitslPos + 1);
  }
}

TSorteerKeuze TSorteer::Keuze() const {
  TSorteerKeuze keuze;
  for (int i = 0; i < 7; ++i)
    if (SorteerOp[static_cast<std::size_t>(i)]->isChecked()) keuze.mode = i;
  // The result number and the name swap are read whatever mode is chosen.
  keuze.uitslag = UitslagSpin->value();
  keuze.aflopend = Aflopend->isChecked();
  keuze.wisselNaam = WisselNaam->isChecked();
  return keuze;
}

void TSorteer::Afronden() {
  if (TKlasse* k = comp_.Actief()) SorteerKlasse(comp_, *k, staat_, decimaal_, Keuze());
}

}  // namespace kzo
