/*
 * Dialog that asks whether to remove the BM riders from the current class or from all classes, and
 * whether results are adjusted. On confirm, Afronden passes both choices to VerwijderBMRijders and
 * keeps the count it returns for Aantal.
 */
#include "ui/dialogs/verwijder/delbm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/scoring/bewerken/verwijderen.h"

namespace kzo {

TDelBuitenmededinging::TDelBuitenmededinging(TCompetitie& comp, QWidget* ouder)
    : TDialoog(T("Verwijder rijders buitenmededinging"), Help, ouder), comp_(comp) {
  auto* groep = new QGroupBox(T("Verwijder rijders buitenmededinging"));
  HuidigeKlasse = new QRadioButton(T("&Van huidige klasse"));
  AlleKlassen = new QRadioButton(T("Van alle &Klassen"));
  // The current class is the default scope, so the dialog never opens with neither radio button
  // set.
  HuidigeKlasse->setChecked(true);
  auto* g = new QVBoxLayout(groep);
  g->addWidget(HuidigeKlasse);
  g->addWidget(AlleKlassen);
  Aanpassen = new QCheckBox(T("&Uitslagen aanpassen"));
  Aanpassen->setChecked(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groep);
  layout->addWidget(Aanpassen);
  layout->addWidget(MaakKnoppen());
}

void TDelBuitenmededinging::Afronden() {
  aantal_ = VerwijderBMRijders(comp_, AlleKlassen->isChecked(), Aanpassen->isChecked());
}

}  // namespace kzo
