/*
 * Writes the season as a website in a chosen folder. The dialog is filled from
 * TPubliceerOnthouden, which lasts beyond one dialog. Laden puts those remembered values into the
 * controls, and Keuze packs the controls into a TPubliceerKeuze made of EindOptie bits and class
 * tab indices. Toepassen checks the folder and the class selection, then Schrijf builds the site
 * from a copy of the competition and writes it with a progress window. Only a successful write
 * stores the choices back into onthouden_. Afronden, which runs afterwards, then opens the stored
 * folder's index.html.
 */
#include "ui/dialogs/publiceer/publiceerdialoog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/records/opties.h"
#include "core/scoring/eindstand.h"
#include "output/publiceer/schrijfsite.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

// The standings the site can show, as kzo-tool publish --standing names them.
struct TStandKeuze {
  // tekst goes through T for display, and optie holds the standing bits that this entry selects.
  const char* tekst;
  int optie;
};
constexpr TStandKeuze kStanden[] = {
    {"Netto en bruto", EindBrutoNetto | EindNetto | EindBruto},
    {"Netto", EindBrutoNetto | EindNetto},
    {"Bruto", EindBrutoNetto | EindBruto},
    {"Bruto als dagklassement", EindBrutoNetto | EindBruto | EindDag},
    {"Gemiddelde punten", EindNetto | EindBruto},
};
// Only these bits pick a standing. Other bits of EindOptie, such as the BM field, are masked off
// when Laden matches a remembered option against kStanden.
constexpr int kStandBits = EindBrutoNetto | EindNetto | EindBruto | EindDag;

}  // namespace

TPubliceerDialoog::TPubliceerDialoog(const TCompetitie& comp, IGebruiker& gebruiker,
                                     IBestandsOpslag& opslag, TPubliceerOnthouden& onthouden,
                                     const QString& beginMap, char decimaal, QWidget* ouder)
    : TDialoog(T("Publiceren"), Help, ouder),
      comp_(comp),
      gebruiker_(gebruiker),
      opslag_(opslag),
      onthouden_(onthouden),
      beginMap_(beginMap),
      decimaal_(decimaal) {
  Map = new QLineEdit;
  Map->setMinimumWidth(280);
  Bladeren = new QPushButton(T("B&laderen …"));
  auto* mapRij = new QHBoxLayout;
  mapRij->addWidget(Map, 1);
  mapRij->addWidget(Bladeren);
  auto* mapLabel = new QLabel(T("&Map voor de website:"));
  mapLabel->setBuddy(Map);

  Stand = new QComboBox;
  for (const TStandKeuze& s : kStanden) Stand->addItem(T(s.tekst));
  BMLijst = new QComboBox;
  // The four BM entries are stored by position; Keuze shifts the chosen index into EindBMVeld.
  for (int i = 0; i < 4; ++i) BMLijst->addItem(T(BMKeuzeTekst(i)));
  auto* keuzes = new QFormLayout;
  keuzes->addRow(T("&Stand:"), Stand);
  keuzes->addRow(T("&Voor rijders buitenmededinging geldt :"), BMLijst);

  auto* klassen = new QGroupBox(T("Klassen"));
  auto* klassenLaag = new QVBoxLayout(klassen);
  AlleKlassen = new QRadioButton(T("Alle &klassen"));
  SelectieKlassen = new QRadioButton(T("Sele&ctie van klassen:"));
  // The group makes the two buttons exclusive, and the list below is enabled only while the
  // selection is chosen.
  auto* groep = new QButtonGroup(this);
  groep->addButton(AlleKlassen);
  groep->addButton(SelectieKlassen);
  Klassen = new QListWidget;
  Klassen->setMinimumHeight(90);
  klassenLaag->addWidget(AlleKlassen);
  klassenLaag->addWidget(SelectieKlassen);
  klassenLaag->addWidget(Klassen, 1);

  Openen = new QCheckBox(T("&Openen in browser"));

  auto* laag = new QVBoxLayout(this);
  laag->addWidget(mapLabel);
  laag->addLayout(mapRij);
  laag->addLayout(keuzes);
  laag->addWidget(klassen, 1);
  laag->addWidget(Openen);
  laag->addWidget(MaakKnoppen());

  connect(Bladeren, &QPushButton::clicked, this, &TPubliceerDialoog::KiesMap);
  connect(SelectieKlassen, &QRadioButton::toggled, Klassen, &QWidget::setEnabled);
}

void TPubliceerDialoog::Laden() {
  Map->setText(QDir::toNativeSeparators(onthouden_.Map));
  int stand = 0;
  // The five optie values differ, so at most one entry matches. When none matches, the first entry
  // ("Netto en bruto") is shown.
  for (int i = 0; i < static_cast<int>(std::size(kStanden)); ++i)
    if (kStanden[i].optie == (onthouden_.EindOptie & kStandBits)) stand = i;
  Stand->setCurrentIndex(stand);
  BMLijst->setCurrentIndex(BMKeuze(onthouden_.EindOptie));
  Openen->setChecked(onthouden_.Openen);
  Klassen->clear();
  // Each existing tab becomes a checkable item carrying its tab index in UserRole. Null tabs are
  // skipped, so list rows need not equal tab indices, and Keuze reads the stored index instead.
  // The active class starts checked.
  for (int t = 0; t < static_cast<int>(comp_.Tabs.size()); ++t) {
    const TKlasse* k = comp_.Tabs[static_cast<std::size_t>(t)].get();
    if (!k) continue;
    auto* item = new QListWidgetItem(Q(k->Naam()), Klassen);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(t == comp_.ActieveTab ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, t);
  }
  // Each opening starts with all classes. The list is disabled explicitly because toggled does not
  // fire when SelectieKlassen was already unchecked.
  AlleKlassen->setChecked(true);
  Klassen->setEnabled(false);
}

TPubliceerKeuze TPubliceerDialoog::Keuze() const {
  TPubliceerKeuze k;
  // max with 0 guards an index of -1 from a combo with nothing selected. Example: index 1 (Netto)
  // with BM index 2 gives (EindBrutoNetto | EindNetto) | ((2 << 4) & EindBMVeld).
  k.EindOptie = kStanden[std::max(Stand->currentIndex(), 0)].optie |
                ((std::max(BMLijst->currentIndex(), 0) << 4) & EindBMVeld);
  // With all classes chosen the list stays empty; otherwise the checked items' tab indices are
  // added in list order.
  if (SelectieKlassen->isChecked())
    for (int i = 0; i < Klassen->count(); ++i)
      if (Klassen->item(i)->checkState() == Qt::Checked)
        k.Klassen.push_back(Klassen->item(i)->data(Qt::UserRole).toInt());
  return k;
}

void TPubliceerDialoog::KiesMap() {
  // Browsing starts from the typed folder, or from beginMap_ when the field is blank. Cancelling
  // returns no folder and leaves the field unchanged.
  const QString begin = Map->text().trimmed().isEmpty() ? beginMap_ : Map->text().trimmed();
  if (const auto map = gebruiker_.KiesMap(T("Map voor de website"), begin))
    Map->setText(QDir::toNativeSeparators(*map));
}

bool TPubliceerDialoog::Toepassen() {
  // The folder is stored with '/' separators, which Afronden relies on when it appends
  // "/index.html".
  const QString map = QDir::fromNativeSeparators(Map->text().trimmed());
  // A relative name would land wherever the program happened to start.
  if (map.isEmpty() || QDir::isRelativePath(map)) {
    gebruiker_.Fout(T("Kies een map voor de website, met de volledige naam (Bladeren …)."));
    Map->setFocus();
    return false;
  }
  const TPubliceerKeuze keuze = Keuze();
  // A selection with no class ticked keeps the dialog open without writing anything.
  if (SelectieKlassen->isChecked() && keuze.Klassen.empty()) {
    gebruiker_.Informatie(T("Kies ten minste één klasse."));
    return false;
  }
  // A failed write returns before onthouden_ is touched, so the remembered choices stay as they
  // were.
  if (!Schrijf(map, keuze)) return false;
  onthouden_.Map = map;
  onthouden_.EindOptie = keuze.EindOptie;
  onthouden_.Openen = Openen->isChecked();
  return true;
}

bool TPubliceerDialoog::Schrijf(const QString& map, const TPubliceerKeuze& keuze) {
  // The largest season takes seconds: say what is going on.
  QProgressDialog voortgang(T("De website maken …"), QString(), 0, 0, this);
  voortgang.setWindowTitle(T("Publiceren"));
  voortgang.setWindowModality(Qt::WindowModal);
  voortgang.setMinimumDuration(0);
  voortgang.setAutoReset(false);
  voortgang.setValue(0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The site is built from a copy, so comp_ is only read.
  const auto kopie = BewaardeKopie(comp_);
  const std::vector<TSiteBestand> site = Publiceer(*kopie, keuze, decimaal_);
  voortgang.setLabelText(T("Bestanden schrijven …"));
  // Once the file count is known, the bar turns determinate, and each written file advances it
  // through the callback.
  voortgang.setMaximum(static_cast<int>(site.size()));
  const TFout fout = SchrijfSite(opslag_, S(map), site, [&](std::size_t gedaan, std::size_t) {
    voortgang.setValue(static_cast<int>(gedaan));
  });
  // The cursor and the progress window are cleared before any error message, so the message is not
  // shown under a wait cursor.
  QApplication::restoreOverrideCursor();
  voortgang.reset();
  if (fout) {
    gebruiker_.Fout(T("De website kan niet in deze map geschreven worden.\n%1").arg(Q(*fout)));
    return false;
  }
  return true;
}

void TPubliceerDialoog::Afronden() {
  // This uses onthouden_.Map, which Toepassen set just before on success.
  if (Openen->isChecked())
    gebruiker_.OpenLink(QUrl::fromLocalFile(onthouden_.Map + QStringLiteral("/index.html")));
}

}  // namespace kzo
