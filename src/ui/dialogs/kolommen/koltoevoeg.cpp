/*
 * Runs the dialog that adds empty result columns to the active class or to every class. Laden caps
 * the count at the active class's free room and applies the enabling rules. Inschakelen keeps the
 * insert choice consistent with the scope and the grid's current cell. After "&Ok", Afronden adds
 * the columns through VoegUitslagKolommenToe and records how many were added for Toegevoegd.
 */
#include "ui/dialogs/kolommen/koltoevoeg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/file/meldingen.h"
#include "core/records/records.h"
#include "core/scoring/uitslagen/kolommen.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

// The grid column of the active class's current cell as a result number, or 0.
int GekozenUitslag(TKlasse& k) {
  // The result count is refreshed first, because the range check below depends on it.
  k.SetAantalUitslagen();
  // With results starting at grid column UitslPos = 5, current column 7 gives u = 7 - 4 = 3, the
  // third result; a column outside the results gives 0.
  const int u = k.SG.Col - (k.UitslPos - 1);
  return u >= 1 && u <= k.InfoKlasse.aantaluitslagen ? u : 0;
}

}  // namespace

TKolToevoeg::TKolToevoeg(TCompetitie& comp, IGebruiker& gebruiker, QWidget* ouder)
    : TDialoog(T("Uitslag kolommen toevoegen"), Help, ouder), comp_(comp), gebruiker_(gebruiker) {
  auto* aantalGroep = new QGroupBox(T("Uitslag kolommen toevoegen"));
  auto* aantalLayout = new QHBoxLayout(aantalGroep);
  AantalSpin = new QSpinBox;
  AantalSpin->setRange(1, 500);
  AantalSpin->setValue(1);
  auto* aantalLabel = new QLabel(T("Aa&ntal :"));
  aantalLabel->setBuddy(AantalSpin);
  aantalLayout->addWidget(aantalLabel);
  aantalLayout->addWidget(AantalSpin);
  aantalLayout->addStretch();

  auto* inGroep = new QGroupBox(T("Toevoegen in"));
  auto* inLayout = new QVBoxLayout(inGroep);
  ActieveKlasse = new QRadioButton(T("Actieve &klasse"));
  AlleKlassen = new QRadioButton(T("All&e klassen"));
  ActieveKlasse->setChecked(true);
  inLayout->addWidget(ActieveKlasse);
  inLayout->addWidget(AlleKlassen);

  InvoegenGroep = new QGroupBox(T("Kolommen invoegen"));
  auto* invoegLayout = new QVBoxLayout(InvoegenGroep);
  AchterLaatste = new QRadioButton(T("Achter &Laatste kolom"));
  VoorGekozen = new QRadioButton(T("&Vóór gekozen kolom"));
  AchterLaatste->setChecked(true);
  invoegLayout->addWidget(AchterLaatste);
  invoegLayout->addWidget(VoorGekozen);

  auto* groepen = new QHBoxLayout;
  groepen->addWidget(inGroep, 1);
  groepen->addWidget(InvoegenGroep, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(aantalGroep);
  layout->addLayout(groepen);
  layout->addWidget(MaakKnoppen());

  connect(AlleKlassen, &QRadioButton::toggled, this, &TKolToevoeg::Inschakelen);
}

void TKolToevoeg::Laden() {
  TKlasse* k = comp_.Actief();
  // Without an active class, the count may reach MaxUitslagen.
  int ruimte = MaxUitslagen;
  if (k) {
    k->SetAantalUitslagen();
    ruimte = MaxUitslagen - k->InfoKlasse.aantaluitslagen;
  }
  // The command refuses a full class, so there is room for at least one.
  AantalSpin->setMaximum(std::max(ruimte, 1));
  Inschakelen();
}

void TKolToevoeg::Inschakelen() {
  if (AlleKlassen->isChecked()) {
    // Adding to every class is always done at the end, so the insert group is forced and locked.
    AchterLaatste->setChecked(true);
    InvoegenGroep->setEnabled(false);
    return;
  }
  InvoegenGroep->setEnabled(true);
  TKlasse* k = comp_.Actief();
  // Inserting before a column needs the grid's current cell to be on a result column; otherwise
  // the choice falls back to the end.
  VoorGekozen->setEnabled(k && GekozenUitslag(*k) > 0);
  if (!VoorGekozen->isEnabled()) AchterLaatste->setChecked(true);
}

void TKolToevoeg::Afronden() {
  const int n = AantalSpin->value();
  if (n <= 0) return;
  if (AlleKlassen->isChecked()) {
    // Every class takes what fits.
    for (int i = 0; i < static_cast<int>(comp_.Tabs.size()); ++i)
      toegevoegd_ += VoegUitslagKolommenToe(comp_, i, n);
    return;
  }
  TKlasse* k = comp_.Actief();
  if (!k) return;
  // 0 means at the end.
  const int voor = VoorGekozen->isChecked() ? GekozenUitslag(*k) : 0;
  // Refuses when the total would exceed MaxUitslagen: with MaxUitslagen - 2 results, n = 3 reaches
  // MaxUitslagen + 1, so only the message shows and nothing is added.
  if (n + k->InfoKlasse.aantaluitslagen >= MaxUitslagen + 1) {
    gebruiker_.Melding(meld::MaxUitslagen);
    return;
  }
  toegevoegd_ = VoegUitslagKolommenToe(comp_, comp_.ActieveTab, n, voor);
}

}  // namespace kzo
