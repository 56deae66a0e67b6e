/*
 * A dialog that either empties results or deletes result columns, for one column, a range of
 * columns or all results, in the active class or in every class. Laden reads the active class's
 * result count and current column into the two spins. Inschakelen, EersteGewijzigd and
 * LaatsteGewijzigd keep the controls consistent while the user edits them. Afronden asks
 * IGebruiker to confirm with the sentence from VraagTekst. On Yes it passes the chosen range and
 * flags to WisUitslagen, and gewijzigd_ records whether any class was changed.
 */
#include "ui/dialogs/kolommen/wisuitslag.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/scoring/uitslagen/wisuitslagen.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

// Both buttons end up under the same group box, so Qt's auto-exclusive radio buttons make them a
// pair. The first button is checked so each group opens with a choice made.
QGroupBox* Groep(const QString& titel, QRadioButton* a, QRadioButton* b) {
  auto* g = new QGroupBox(titel);
  auto* l = new QVBoxLayout(g);
  l->addWidget(a);
  l->addWidget(b);
  a->setChecked(true);
  return g;
}

}  // namespace

TWisUitslag::TWisUitslag(TCompetitie& comp, IGebruiker& gebruiker, QWidget* ouder)
    : TDialoog(T("Uitslagen wissen/verwijderen"), Help, ouder), comp_(comp), gebruiker_(gebruiker) {
  Wissen = new QRadioButton(T("&Wissen"));
  Verwijderen = new QRadioButton(T("&Verwijderen"));
  ActieveKlasse = new QRadioButton(T("A&ctieve klasse"));
  AlleKlassen = new QRadioButton(T("All&e klassen"));
  QGroupBox* uitslagenGroep = Groep(T("Uitslagen :"), Wissen, Verwijderen);
  QGroupBox* voerUitGroep = Groep(T("Voer uit in :"), ActieveKlasse, AlleKlassen);

  auto* wisGroep = new QGroupBox(T("Wis, verwijder :"));
  auto* wisLayout = new QGridLayout(wisGroep);
  // These two radios share wisGroep as parent, so they exclude each other just as the pairs made
  // by Groep do.
  AlleUitslagen = new QRadioButton(T("Alle uit&slagen !!!"));
  UitslagKolom = new QRadioButton(T("&Uitslag kolom :"));
  UitslagKolom->setChecked(true);
  EersteSpin = new QSpinBox;
  // This is a wide starting range; Laden narrows both maximums to the active class's result count.
  EersteSpin->setRange(1, 500);
  EersteSpin->setValue(1);
  TmBox = new QCheckBox(T("&t/m :"));
  LaatsteSpin = new QSpinBox;
  LaatsteSpin->setRange(1, 500);
  LaatsteSpin->setValue(1);
  // A number being typed ("1" on the way to "13") must not move the other spin.
  for (QSpinBox* s : {EersteSpin, LaatsteSpin}) s->setKeyboardTracking(false);
  wisLayout->addWidget(AlleUitslagen, 0, 0, 1, 4);
  wisLayout->addWidget(UitslagKolom, 1, 0);
  wisLayout->addWidget(EersteSpin, 1, 1);
  wisLayout->addWidget(TmBox, 1, 2);
  wisLayout->addWidget(LaatsteSpin, 1, 3);
  // The empty stretching column keeps the row of controls packed to the left.
  wisLayout->setColumnStretch(4, 1);

  auto* groepen = new QHBoxLayout;
  groepen->addWidget(uitslagenGroep, 1);
  groepen->addWidget(voerUitGroep, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groepen);
  layout->addWidget(wisGroep);
  layout->addWidget(MaakKnoppen());

  // The two radios are exclusive, so one toggled signal from AlleUitslagen covers a switch in
  // either direction.
  connect(AlleUitslagen, &QRadioButton::toggled, this, &TWisUitslag::Inschakelen);
  connect(TmBox, &QCheckBox::toggled, this, &TWisUitslag::Inschakelen);
  connect(EersteSpin, &QSpinBox::valueChanged, this, &TWisUitslag::EersteGewijzigd);
  connect(LaatsteSpin, &QSpinBox::valueChanged, this, &TWisUitslag::LaatsteGewijzigd);
  // This sets the initial state: the column is chosen and t/m is off, so only LaatsteSpin starts
  // disabled.
  Inschakelen();
}

void TWisUitslag::Laden() {
  TKlasse* k = comp_.Actief();
  if (!k) return;
  // The count is recomputed before it is read, so the maximum matches the class as it is now.
  k->SetAantalUitslagen();
  const int n = k->InfoKlasse.aantaluitslagen;
  // Spins never go below 1; a class without results is left as it is anyway.
  EersteSpin->setMaximum(std::max(n, 1));
  LaatsteSpin->setMaximum(std::max(n, 1));
  // Here the grid column is turned into a result number counted from UitslPos. For example, with
  // UitslPos 5 and Col 7, u is 7 - 4 = 3. A column outside 1..n leaves the spin's current value,
  // which setMaximum has already clamped.
  const int u = k->SG.Col - (k->UitslPos - 1);
  if (u >= 1 && u <= n) EersteSpin->setValue(u);
}

void TWisUitslag::Inschakelen() {
  const bool kolom = UitslagKolom->isChecked();
  EersteSpin->setEnabled(kolom);
  TmBox->setEnabled(kolom);
  // The last column only counts with t/m ticked, so the last spin is only editable then.
  LaatsteSpin->setEnabled(kolom && TmBox->isChecked());
}

// The range stays ordered: the last follows the first unless it already lies beyond it
// and can be chosen; a last below the first takes the first along.
void TWisUitslag::EersteGewijzigd() {
  // While the field is emptied for retyping, the last spin is left alone.
  if (EersteSpin->cleanText().isEmpty()) return;
  // Example: first 3 and last 5 with t/m enabled leaves the last at 5, while first 6 pulls the
  // last up to 6. With t/m disabled (all results chosen) the last always follows the first.
  if (LaatsteSpin->value() >= EersteSpin->value() && TmBox->isEnabled()) return;
  LaatsteSpin->setValue(EersteSpin->value());
}

void TWisUitslag::LaatsteGewijzigd() {
  // Setting the first here re-enters EersteGewijzigd, which then finds last >= first and changes
  // nothing more.
  if (LaatsteSpin->value() < EersteSpin->value()) EersteSpin->setValue(LaatsteSpin->value());
}

// Example: delete, column 2 t/m 4, active class gives "Verwijder de uitslagen van kolom 2 t/m 4 in
// de actieve klasse ?". The t/m part is only added when the last lies beyond the first.
QString TWisUitslag::VraagTekst() const {
  QString t = Verwijderen->isChecked() ? T("Verwijder") : T("Wis");
  if (AlleUitslagen->isChecked()) {
    t += T(" alle uitslagen");
  } else {
    t += T(" de uitslagen van kolom ") + QString::number(EersteSpin->value());
    if (TmBox->isChecked() && LaatsteSpin->value() > EersteSpin->value())
      t += T(" t/m ") + QString::number(LaatsteSpin->value());
  }
  t += AlleKlassen->isChecked() ? T(" van alle klassen ?") : T(" in de actieve klasse ?");
  return t;
}

void TWisUitslag::Afronden() {
  // Any answer but Yes leaves every class and gewijzigd_ untouched.
  if (gebruiker_.Vraag(VraagTekst(), IGebruiker::Knoppen::JaNee) != IGebruiker::Antwoord::Ja)
    return;
  const int eerste = EersteSpin->value();
  // With t/m unticked the range is one column, whatever LaatsteSpin still shows.
  const int laatste = TmBox->isChecked() ? LaatsteSpin->value() : eerste;
  const bool alle = AlleUitslagen->isChecked(), verwijder = Verwijderen->isChecked();
  // Every tab index is tried, and the OR keeps gewijzigd_ true once any one class has changed.
  if (AlleKlassen->isChecked()) {
    for (int i = 0; i < static_cast<int>(comp_.Tabs.size()); ++i)
      gewijzigd_ |= WisUitslagen(comp_, i, eerste, laatste, alle, verwijder);
  } else {
    gewijzigd_ = WisUitslagen(comp_, comp_.ActieveTab, eerste, laatste, alle, verwijder);
  }
}

}  // namespace kzo
