/*
 * Builds the dialog that copies the result information of one class to other classes. The source
 * is chosen in a combo box and the targets in a checkable list, and both carry each tab index as
 * item data. Laden fills both lists, makes the active tab the source and calls DoelRegel.
 * DoelRegel checks and enables only the tabs that SynchroDoelen returns for the source, and it
 * runs again whenever the source changes. Afronden turns the controls into a TSynchroKeuze through
 * Keuze and hands it to SynchroniseerInfo together with a Ja/Nee confirmation callback.
 */
#include "ui/dialogs/uitslaginfo/synchro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/gebruiker.h"

namespace kzo {

TSynchro::TSynchro(TCompetitie& comp, IGebruiker& gebruiker, QWidget* ouder)
    : TDialoog(T("Informatie uitslagen synchroniseren"), Help, ouder),
      comp_(comp),
      gebruiker_(gebruiker) {
  BronLijst = new QComboBox;
  auto* bronLabel = new QLabel(T("&Bron klasse:"));
  bronLabel->setBuddy(BronLijst);
  DoelLijst = new QListWidget;
  auto* doelLabel = new QLabel(T("&Doel klasse:"));
  doelLabel->setBuddy(DoelLijst);

  auto* kopieer = new QGroupBox(T("Kopieer gegevens"));
  auto* kopieerLayout = new QVBoxLayout(kopieer);
  DatumBox = new QCheckBox(T("&Datum"));
  DatumBox->setChecked(true);
  OpmerkingBox = new QCheckBox(T("O&pmerking"));
  OpmerkingBox->setChecked(true);
  kopieerLayout->addWidget(DatumBox);
  kopieerLayout->addWidget(OpmerkingBox);
  kopieerLayout->addStretch();

  auto* doelGegevens = new QGroupBox(T("Doel gegevens"));
  auto* doelLayout = new QVBoxLayout(doelGegevens);
  OverschrijvenKnop = new QRadioButton(T("O&verschrijven"));
  OverschrijvenKnop->setChecked(true);
  AanvullenKnop = new QRadioButton(T("Aanv&ullen"));
  doelLayout->addWidget(OverschrijvenKnop);
  doelLayout->addWidget(AanvullenKnop);
  doelLayout->addStretch();

  auto* links = new QVBoxLayout;
  links->addWidget(bronLabel);
  links->addWidget(BronLijst);
  links->addWidget(doelLabel);
  links->addWidget(DoelLijst, 1);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(kopieer);
  rechts->addWidget(doelGegevens);
  rechts->addStretch();
  auto* boven = new QHBoxLayout;
  boven->addLayout(links, 1);
  boven->addLayout(rechts);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boven);
  layout->addWidget(MaakKnoppen());

  // Every change of source recomputes the targets. The int argument of the signal is dropped
  // because DoelRegel takes none.
  connect(BronLijst, &QComboBox::currentIndexChanged, this, &TSynchro::DoelRegel);
}

void TSynchro::Laden() {
  // Without the blocker, clear, addItem and setCurrentIndex would fire DoelRegel against a
  // half-filled target list. DoelRegel is called once directly at the end instead.
  const QSignalBlocker stil(BronLijst);
  BronLijst->clear();
  DoelLijst->clear();
  // The lists hold the tabs in order; the item data is the tab index.
  for (int t = 0; t < static_cast<int>(comp_.Tabs.size()); ++t) {
    // Empty tabs are skipped, so a list row need not equal its tab. With Tabs {A, null, C}, rows 0
    // and 1 hold tabs 0 and 2, which is why the tab index is kept as item data.
    if (!comp_.Tabs[static_cast<std::size_t>(t)]) continue;
    const QString naam = Q(comp_.TabTekst(t));
    BronLijst->addItem(naam, t);
    auto* item = new QListWidgetItem(naam, DoelLijst);
    item->setData(Qt::UserRole, t);
    item->setCheckState(Qt::Unchecked);
  }
  // findData returns -1 when the active tab has no entry. That leaves no source, so DoelRegel
  // returns at once and every target stays unchecked.
  BronLijst->setCurrentIndex(BronLijst->findData(comp_.ActieveTab));
  DoelRegel();
}

void TSynchro::DoelRegel() {
  if (BronLijst->currentIndex() < 0) return;
  const std::vector<int> doelen = SynchroDoelen(comp_, BronLijst->currentData().toInt());
  for (int i = 0; i < DoelLijst->count(); ++i) {
    QListWidgetItem* item = DoelLijst->item(i);
    const bool doel =
        std::find(doelen.begin(), doelen.end(), item->data(Qt::UserRole).toInt()) != doelen.end();
    item->setCheckState(doel ? Qt::Checked : Qt::Unchecked);
    // A class that is not a target is unchecked and disabled, so the user cannot add it. A target
    // is checked but stays enabled, so the user can still drop it.
    item->setFlags(doel ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
  }
}

TSynchroKeuze TSynchro::Keuze() const {
  TSynchroKeuze k;
  // The source is -1 when nothing is selected in the combo box.
  k.bron = BronLijst->currentIndex() >= 0 ? BronLijst->currentData().toInt() : -1;
  for (int i = 0; i < DoelLijst->count(); ++i)
    if (DoelLijst->item(i)->checkState() == Qt::Checked)
      k.doelen.push_back(DoelLijst->item(i)->data(Qt::UserRole).toInt());
  k.datum = DatumBox->isChecked();
  k.opmerking = OpmerkingBox->isChecked();
  // False means "O&verschrijven", since the two radio buttons share one box.
  k.aanvullen = AanvullenKnop->isChecked();
  return k;
}

void TSynchro::Afronden() {
  const TSynchroKeuze keuze = Keuze();
  // With neither field chosen there is nothing to copy, so no question is asked.
  if (!keuze.datum && !keuze.opmerking) return;
  // The callback returns true only when the user answers Ja to the question naming the source
  // class.
  SynchroniseerInfo(comp_, keuze, [&] {
    const QString naam = Q(comp_.TabTekst(keuze.bron));
    const QString vraag = T("Uitslagen Informatie van de klasse ") + QChar('"') + naam +
                          QChar('"') + QStringLiteral("\n\r") +
                          T("Kopiëren naar de geselecteerde doel klasse(n) ?");
    return gebruiker_.VraagMetTitel(T("Informatie Uitslagen synchroniseren"), vraag,
                                    IGebruiker::Knoppen::JaNee,
                                    IGebruiker::Icoon::Vraag) == IGebruiker::Antwoord::Ja;
  });
}

}  // namespace kzo
