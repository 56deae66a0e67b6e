/*
 * Runs the result-import dialog over one file's bytes. Laden picks the format from the content and
 * calls Lees. For a CSV/TXT table, Lees parses tabel_, shows the detected columns in the pickers,
 * and lets Vernieuw import with the chosen columns; the other formats are imported whole.
 * VulKlassen then lists each class the file names, with a picker for the competition class, and
 * keeps earlier choices in gekozen_ keyed by Sleutel. Toepassen turns each mapped row into a
 * TVolgorde in Volgorden, or refuses and leaves it empty.
 */
#include "ui/dialogs/import/uitslagimport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "core/model/competitie.h"
#include "ui/dialogs/import/kolomkeuze.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

// A class name as the import compares it: trimmed, ASCII letters in any case.
std::string Sleutel(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  // Only bytes up to space are trimmed and only A–Z is lowered; for example "  Junior A\t" becomes
  // "junior a", and bytes above 0x7F stay unchanged.
  std::string u(s);
  for (char& c : u)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return u;
}

}  // namespace

TUitslagImport::TUitslagImport(TContext& ctx, const QString& bestand, std::string bytes,
                               QWidget* ouder)
    : TDialoog(T("Uitslag importeren"), Help, ouder),
      ctx_(ctx),
      comp_(ctx.Competitie()),
      bytes_(std::move(bytes)) {
  BestandLabel = new QLabel(T("Bestand: ") + QFileInfo(bestand).fileName());
  BestandLabel->setToolTip(bestand);
  Formaat = new QComboBox;
  // The item order is cast to and from TImportFormaat, so it must follow that enum.
  Formaat->addItems(
      {T("CSV/TXT (tabel)"), T("MYLAPS Orbits uitslag (XML)"), T("MYLAPS RMonitor log")});
  auto* formaatLabel = new QLabel(T("&Formaat :"));
  formaatLabel->setBuddy(Formaat);
  auto* boven = new QHBoxLayout;
  boven->addWidget(BestandLabel, 1);
  boven->addWidget(formaatLabel);
  boven->addWidget(Formaat);

  KolomGroep = new QGroupBox(T("Kolommen"));
  Voorbeeld = new QTableWidget;
  Voorbeeld->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Voorbeeld->verticalHeader()->hide();
  Voorbeeld->verticalHeader()->setDefaultSectionSize(Voorbeeld->fontMetrics().lineSpacing() + 6);
  Voorbeeld->setMinimumHeight(Voorbeeld->fontMetrics().lineSpacing() * 9);
  Kopregel = new QCheckBox(T("&Eerste regel is een kopregel"));
  NummerKolom = new QComboBox;
  PositieKolom = new QComboBox;
  KlasseKolom = new QComboBox;
  StatusKolom = new QComboBox;
  auto* kiezen = new QFormLayout;
  kiezen->addRow(T("&Startnummer :"), NummerKolom);
  kiezen->addRow(T("&Positie :"), PositieKolom);
  kiezen->addRow(T("K&lasse :"), KlasseKolom);
  kiezen->addRow(T("S&tatus :"), StatusKolom);
  kiezen->addRow(Kopregel);
  auto* kolommen = new QHBoxLayout(KolomGroep);
  kolommen->addWidget(Voorbeeld, 1);
  kolommen->addLayout(kiezen);

  Klassen = new QTableWidget(0, 3);
  Klassen->setHorizontalHeaderLabels(
      {T("Klasse in het bestand"), T("Rijders"), T("Klasse in de competitie")});
  Klassen->verticalHeader()->hide();
  Klassen->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Klassen->setSelectionMode(QAbstractItemView::NoSelection);
  Klassen->horizontalHeader()->setStretchLastSection(true);
  Klassen->setMinimumHeight(Klassen->fontMetrics().lineSpacing() * 6);
  auto* klassenLabel = new QLabel(T("&Klassen :"));
  klassenLabel->setBuddy(Klassen);

  Bevinding = new QLabel;
  Bevinding->setWordWrap(true);
  Bevinding->setTextFormat(Qt::PlainText);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boven);
  layout->addWidget(KolomGroep, 1);
  layout->addWidget(klassenLabel);
  layout->addWidget(Klassen);
  layout->addWidget(Bevinding);
  layout->addWidget(MaakKnoppen());
  // Wide enough for about 70 average characters of the dialog's font.
  resize(fontMetrics().horizontalAdvance(QString(70, QLatin1Char('x'))), sizeHint().height());

  // Changing the format reparses from scratch, so for CSV the column choices return to the
  // detected ones.
  connect(Formaat, &QComboBox::currentIndexChanged, this, &TUitslagImport::Lees);
  for (QComboBox* c : {NummerKolom, PositieKolom, KlasseKolom, StatusKolom})
    connect(c, &QComboBox::currentIndexChanged, this, &TUitslagImport::Vernieuw);
  connect(Kopregel, &QCheckBox::toggled, this, [this] {
    // The pickers name the columns by the header, or not.
    for (QComboBox* c : {NummerKolom, PositieKolom, KlasseKolom, StatusKolom})
      VulKolomKeuze(*c, tabel_, Kopregel->isChecked(), GekozenKolom(*c));
    Vernieuw();
  });
}

void TUitslagImport::Laden() {
  // Blocked so that setting the detected format does not call Lees; Lees then runs exactly once,
  // below.
  const QSignalBlocker stil(Formaat);
  Formaat->setCurrentIndex(static_cast<int>(HerkenFormaat(bytes_)));
  Lees();
}

void TUitslagImport::Lees() {
  const auto formaat = static_cast<TImportFormaat>(Formaat->currentIndex());
  const bool csv = formaat == TImportFormaat::Csv;
  // The column pickers and preview apply only to a table, so they are hidden for the other
  // formats.
  KolomGroep->setVisible(csv);
  if (csv) {
    tabel_ = LeesTabel(bytes_);
    herkend_ = HerkenKolommen(tabel_);
    ToonVoorbeeld(*Voorbeeld, tabel_, 10);
    {
      // Blocked so the toggled lambda does not refill and import before the pickers below are
      // filled.
      const QSignalBlocker stil(Kopregel);
      Kopregel->setChecked(herkend_.Kopregel);
    }
    const TImportKolommen& k = herkend_.Kolommen;
    for (auto [c, kolom] : {std::pair{NummerKolom, k.Nummer},
                            {PositieKolom, k.Positie},
                            {KlasseKolom, k.Klasse},
                            {StatusKolom, k.Status}})
      VulKolomKeuze(*c, tabel_, herkend_.Kopregel, kolom);
    Vernieuw();
    return;
  }
  // Any format other than Orbits is read as an RMonitor log.
  imp_ = formaat == TImportFormaat::Orbits ? ImporteerOrbits(bytes_) : ImporteerRMonitor(bytes_);
  VulKlassen();
}

TKolomKeuze TUitslagImport::Keuze() const {
  // Starts from the detected choice to keep its other fields, such as the name columns, and
  // overwrites only what the pickers set.
  TKolomKeuze k = herkend_;
  // Aggregate initialisation: the order number, status, class, position must follow the field
  // order of TImportKolommen.
  k.Kolommen = {GekozenKolom(*NummerKolom), GekozenKolom(*StatusKolom), GekozenKolom(*KlasseKolom),
                GekozenKolom(*PositieKolom)};
  k.Kopregel = Kopregel->isChecked();
  // The names come from the header only: without one there are none.
  if (!k.Kopregel) k.Naam = k.Voornaam = k.Achternaam = 0;
  return k;
}

void TUitslagImport::Vernieuw() {
  // Only a table depends on the pickers; the other formats keep the import Lees made.
  if (static_cast<TImportFormaat>(Formaat->currentIndex()) != TImportFormaat::Csv) return;
  imp_ = ImporteerTabel(tabel_, Keuze());
  VulKlassen();
}

void TUitslagImport::VulKlassen() {
  // What the user chose so far stays with the file's class.
  for (int r = 0; r < Klassen->rowCount() && r < static_cast<int>(bestandKlassen_.size()); ++r)
    gekozen_[Sleutel(bestandKlassen_[static_cast<std::size_t>(r)])] =
        KlasseKeuze(r)->currentData().toInt();

  bestandKlassen_.clear();
  std::map<std::string, int> aantal;
  for (const TImportRij& r : imp_.Rijen) {
    const std::string s = Sleutel(r.Klasse);
    // Spellings with the same key share one row, under the spelling met first; "Junior" and
    // "junior " count as one class of 2 rows.
    if (aantal[s]++ == 0) bestandKlassen_.push_back(r.Klasse);
  }
  // A file naming no class at all is one order, for the class shown.
  const bool zonder = bestandKlassen_.size() == 1 && Sleutel(bestandKlassen_.front()).empty();
  Klassen->setRowCount(static_cast<int>(bestandKlassen_.size()));
  for (std::size_t i = 0; i < bestandKlassen_.size(); ++i) {
    const int rij = static_cast<int>(i);
    const std::string& naam = bestandKlassen_[i];
    const std::string sleutel = Sleutel(naam);
    Klassen->setItem(
        rij, 0,
        new QTableWidgetItem(sleutel.empty() ? (zonder ? T("(alle rijen)") : T("(zonder klasse)"))
                                             : Q(naam)));
    Klassen->setItem(rij, 1, new QTableWidgetItem(QString::number(aantal[sleutel])));
    auto* keuze = new QComboBox;
    keuze->addItem(T("(overslaan)"), -1);
    int voorstel = zonder ? comp_.ActieveTab : -1;
    for (std::size_t t = 0; t < comp_.Tabs.size(); ++t) {
      if (!comp_.Tabs[t]) continue;
      keuze->addItem(Q(comp_.Tabs[t]->Naam()), static_cast<int>(t));
      // Proposes the first competition class whose KopSleutel equals the file's name; a choice the
      // user made earlier wins below.
      if (!sleutel.empty() && KopSleutel(comp_.Tabs[t]->Naam()) == KopSleutel(naam) && voorstel < 0)
        voorstel = static_cast<int>(t);
    }
    if (const auto g = gekozen_.find(sleutel); g != gekozen_.end()) voorstel = g->second;
    // A proposal not in the list, such as -1 or a removed tab, falls back to index 0,
    // "(overslaan)".
    keuze->setCurrentIndex(std::max(keuze->findData(voorstel), 0));
    Klassen->setCellWidget(rij, 2, keuze);
  }
  Klassen->resizeColumnToContents(0);

  if (!imp_.Fout.empty())
    Bevinding->setText(Q(imp_.Fout));
  else if (imp_.Rijen.empty())
    Bevinding->setText(T("Het bestand bevat geen startnummers."));
  else
    Bevinding->setText(T("%1 regels met een startnummer gelezen.").arg(imp_.Rijen.size()));
}

QComboBox* TUitslagImport::KlasseKeuze(int rij) const {
  // Null when the row has no picker widget.
  return qobject_cast<QComboBox*>(Klassen->cellWidget(rij, 2));
}

bool TUitslagImport::Toepassen() {
  IGebruiker& g = ctx_.Gebruiker();
  // Cleared first, so every refusal leaves no orders behind.
  Volgorden.clear();
  if (!imp_.Fout.empty()) {
    g.Fout(Q(imp_.Fout));
    return false;
  }
  if (imp_.Rijen.empty()) {
    g.Fout(T("Het bestand bevat geen startnummers."));
    return false;
  }
  std::set<int> doelen;
  // Row r is bestandKlassen_[r], since VulKlassen sizes the table to that list.
  for (int r = 0; r < Klassen->rowCount(); ++r) {
    const int tab = KlasseKeuze(r)->currentData().toInt();
    if (tab < 0) continue;
    // Refuses when two file classes map to the same competition class, such as A and B both to tab
    // 2, and names that class.
    if (!doelen.insert(tab).second) {
      g.Fout(T("Twee klassen uit het bestand gaan naar klasse %1: kies voor elk een andere "
               "klasse of \"(overslaan)\".")
                 .arg(Q(comp_.Tabs[static_cast<std::size_t>(tab)]->Naam())));
      Volgorden.clear();
      return false;
    }
    TVolgorde v{tab, bestandKlassen_[static_cast<std::size_t>(r)], {}};
    std::string fout;
    // A file class with no lines for it adds no order, so it does not count toward the check
    // below.
    v.Regels = ImportRegels(imp_, v.Klasse, fout);
    if (!v.Regels.empty()) Volgorden.push_back(std::move(v));
  }
  // Refuses when every row is skipped or no mapped row produced lines.
  if (Volgorden.empty()) {
    g.Fout(
        T("Kies bij een klasse uit het bestand de klasse van de competitie waar de uitslag "
          "in komt."));
    return false;
  }
  return true;
}

}  // namespace kzo
