/*
 * Runs the rider-import dialog: the text box is filled by hand, from a file or from the clipboard,
 * and every change re-parses it into tabel_. The column pickers are detected again when the first
 * row changes, and otherwise keep the user's choices. Vernieuw turns the table and the chosen
 * columns into plan_ with PlanRijders and shows it as a list plus a finding. Laden must run before
 * use, because it sets the free-field captions and the target classes and performs the first read.
 * Toepassen plans once more and accepts only a plan with no error and at least one rider.
 */
#include "ui/dialogs/import/rijderimport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/file/opslag.h"
#include "core/model/competitie.h"
#include "core/scoring/uitslagen/volgorde.h"
#include "ui/dialogs/import/kolomkeuze.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TRijderImport::TRijderImport(TContext& ctx, QString& map, QWidget* ouder)
    : TDialoog(T("Rijders importeren"), Help, ouder), ctx_(ctx), map_(map) {
  auto* tekstLabel =
      new QLabel(T("Plak de cellen uit een spreadsheet, of kies een CSV- of TXT-&bestand:"));
  Tekst = new QPlainTextEdit;
  Tekst->setLineWrapMode(QPlainTextEdit::NoWrap);
  Tekst->setTabChangesFocus(true);
  Tekst->setMinimumHeight(Tekst->fontMetrics().lineSpacing() * 6);
  tekstLabel->setBuddy(Tekst);
  BestandKnop = new QPushButton(T("Be&stand …"));
  PlakKnop = new QPushButton(T("&Plakken"));
  // Keeps the two side buttons from becoming the dialog's default button when they have focus, so
  // Enter stays with the dialog's own buttons.
  for (QPushButton* k : {BestandKnop, PlakKnop}) k->setAutoDefault(false);
  auto* knoppen = new QVBoxLayout;
  knoppen->addWidget(BestandKnop);
  knoppen->addWidget(PlakKnop);
  knoppen->addStretch();
  auto* bron = new QHBoxLayout;
  bron->addWidget(Tekst, 1);
  bron->addLayout(knoppen);

  auto* groep = new QGroupBox(T("Kolommen"));
  NaamKolom = new QComboBox;
  VoornaamKolom = new QComboBox;
  AchternaamKolom = new QComboBox;
  NummerKolom = new QComboBox;
  for (QComboBox*& c : ExtraKolom) c = new QComboBox;
  KlasseKolom = new QComboBox;
  DoelKlasse = new QComboBox;
  Kopregel = new QCheckBox(T("&Eerste regel is een kopregel"));
  auto* links = new QFormLayout;
  links->addRow(T("&Naam :"), NaamKolom);
  links->addRow(T("&of voornaam :"), VoornaamKolom);
  links->addRow(T("en &achternaam :"), AchternaamKolom);
  links->addRow(T("S&tartnummer :"), NummerKolom);
  auto* rechts = new QFormLayout;
  for (std::size_t j = 0; j < ExtraKolom.size(); ++j)
    rechts->addRow(extraLabels_[j] = new QLabel, ExtraKolom[j]);  // captions: in Laden
  rechts->addRow(T("K&lasse :"), KlasseKolom);
  auto* kolommen = new QGridLayout(groep);
  kolommen->addLayout(links, 0, 0);
  kolommen->addLayout(rechts, 0, 1);
  kolommen->addWidget(Kopregel, 1, 0);
  auto* doel = new QFormLayout;
  doel->addRow(T("&Toevoegen aan klasse :"), DoelKlasse);
  kolommen->addLayout(doel, 1, 1);

  Lijst = new QTableWidget;
  Lijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Lijst->verticalHeader()->hide();
  Lijst->verticalHeader()->setDefaultSectionSize(Lijst->fontMetrics().lineSpacing() + 6);
  Lijst->setMinimumHeight(Lijst->fontMetrics().lineSpacing() * 8);
  Bevinding = new QLabel;
  Bevinding->setWordWrap(true);
  Bevinding->setTextFormat(Qt::PlainText);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tekstLabel);
  layout->addLayout(bron);
  layout->addWidget(groep);
  layout->addWidget(new QLabel(T("Deze rijders worden toegevoegd:")));
  layout->addWidget(Lijst, 1);
  layout->addWidget(Bevinding);
  layout->addWidget(MaakKnoppen());
  // Wide enough for about 80 average characters of the dialog's font.
  resize(fontMetrics().horizontalAdvance(QString(80, QLatin1Char('x'))), sizeHint().height());

  connect(BestandKnop, &QPushButton::clicked, this, &TRijderImport::Bestand);
  connect(PlakKnop, &QPushButton::clicked, this, &TRijderImport::Plakken);
  // Bestand and Plakken use setPlainText, which emits textChanged, so both reach Lees through this
  // connection alone.
  connect(Tekst, &QPlainTextEdit::textChanged, this, &TRijderImport::Lees);
  // DoelKlasse is not among Kiezers, so it is connected separately below.
  for (QComboBox* c : Kiezers())
    connect(c, &QComboBox::currentIndexChanged, this, &TRijderImport::Vernieuw);
  connect(DoelKlasse, &QComboBox::currentIndexChanged, this, &TRijderImport::Vernieuw);
  // The picker captions show header cells only while the box is checked, so they are rebuilt with
  // the current choices before replanning.
  connect(Kopregel, &QCheckBox::toggled, this, [this] {
    VulKiezers(Kolommen());
    Vernieuw();
  });
}

// The eight column pickers in a fixed order; the target-class picker is not one of them.
std::vector<QComboBox*> TRijderImport::Kiezers() const {
  return {NaamKolom,     VoornaamKolom, AchternaamKolom, NummerKolom,
          ExtraKolom[0], ExtraKolom[1], ExtraKolom[2],   KlasseKolom};
}

void TRijderImport::Laden() {
  const TCompetitie& comp = ctx_.Competitie();
  for (std::size_t j = 0; j < ExtraKolom.size(); ++j) {
    // A caption such as "Licentie" becomes "Licentie :", while "Licentie:" keeps its own colon; an
    // empty caption disables that picker.
    const std::string naam = comp.Club.Veldnaam[j].Get();
    // A free field without a caption is not used by the club.
    ExtraKolom[j]->setEnabled(!naam.empty());
    QString label = Q(naam).trimmed();
    if (!label.endsWith(QLatin1Char(':'))) label += QStringLiteral(" :");
    extraLabels_[j]->setText(naam.empty() ? T("(veld %1 niet gebruikt)").arg(j + 1) : label);
  }
  // Blocked so that refilling does not plan riders before Lees has read the text.
  const QSignalBlocker stil(DoelKlasse);
  DoelKlasse->clear();
  // Empty tab slots are skipped, so an item's position can differ from its tab index; the data
  // holds the index, and findData maps the active tab back, falling back to the first item.
  for (std::size_t t = 0; t < comp.Tabs.size(); ++t)
    if (comp.Tabs[t]) DoelKlasse->addItem(Q(comp.Tabs[t]->Naam()), static_cast<int>(t));
  DoelKlasse->setCurrentIndex(std::max(DoelKlasse->findData(comp.ActieveTab), 0));
  Lees();
}

void TRijderImport::Bestand() {
  IGebruiker& g = ctx_.Gebruiker();
  const auto naam = g.OpenBestand(T("Rijders importeren"), map_,
                                  T("Rijderslijst (*.csv *.CSV *.txt *.TXT);;Alle bestanden (*)"));
  // A cancelled file dialog changes nothing.
  if (!naam) return;
  // The folder is remembered even when reading fails below.
  map_ = QFileInfo(*naam).absolutePath();
  std::vector<std::uint8_t> bytes;
  // Files over 16 << 20 bytes (16,777,216) are not read; a returned error is shown with the file's
  // name.
  if (const TFout f = ctx_.Bestanden().LeesBestand(S(*naam), std::size_t{16} << 20, bytes)) {
    g.Fout(T("%1 kan niet gelezen worden: %2").arg(QFileInfo(*naam).fileName(), Q(*f)));
    return;
  }
  const TVolgordeTekst t =
      VolgordeRegels(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!t.Fout.empty()) {
    g.Fout(QFileInfo(*naam).fileName() + QStringLiteral(": ") + Q(t.Fout));
    return;
  }
  QStringList regels;
  for (const std::string& r : t.Regels) regels << Q(r);
  // The lines are joined with '\n' before entering the box, and that text change triggers Lees.
  Tekst->setPlainText(regels.join(QLatin1Char('\n')));
}

// Replaces the box's whole text instead of inserting at the cursor.
void TRijderImport::Plakken() { Tekst->setPlainText(QGuiApplication::clipboard()->text()); }

TRijderKolommen TRijderImport::Kolommen() const {
  TRijderKolommen k;
  k.Naam = GekozenKolom(*NaamKolom);
  k.Voornaam = GekozenKolom(*VoornaamKolom);
  k.Achternaam = GekozenKolom(*AchternaamKolom);
  k.Nummer = GekozenKolom(*NummerKolom);
  for (std::size_t j = 0; j < k.Extra.size(); ++j)
    k.Extra[j] = ExtraKolom[j]->isEnabled() ? GekozenKolom(*ExtraKolom[j]) : 0;
  k.Klasse = GekozenKolom(*KlasseKolom);
  k.Kopregel = Kopregel->isChecked();
  return k;
}

// Each picker is refilled from tabel_ with the header setting of the checkbox; VulKolomKeuze
// clamps a column beyond the new width.
void TRijderImport::VulKiezers(const TRijderKolommen& k) {
  const bool kop = Kopregel->isChecked();
  VulKolomKeuze(*NaamKolom, tabel_, kop, k.Naam);
  VulKolomKeuze(*VoornaamKolom, tabel_, kop, k.Voornaam);
  VulKolomKeuze(*AchternaamKolom, tabel_, kop, k.Achternaam);
  VulKolomKeuze(*NummerKolom, tabel_, kop, k.Nummer);
  for (std::size_t j = 0; j < k.Extra.size(); ++j)
    VulKolomKeuze(*ExtraKolom[j], tabel_, kop, k.Extra[j]);
  VulKolomKeuze(*KlasseKolom, tabel_, kop, k.Klasse);
}

void TRijderImport::Lees() {
  tabel_ = LeesTabel(S(Tekst->toPlainText()));
  // An empty table has an empty first row, which differs from any remembered non-empty header.
  const std::vector<std::string> kop =
      tabel_.Rijen.empty() ? std::vector<std::string>{} : tabel_.Rijen.front();
  // An empty table is detected again every time, so clearing the box resets the pickers.
  if (kop != kop_ || tabel_.Rijen.empty()) {
    kop_ = kop;
    TRijderKolommen k = HerkenRijderKolommen(ctx_.Competitie(), tabel_);
    // The header checkbox is ticked only when detection found at least one column, which presumes
    // it recognised header cells.
    k.Kopregel = k.Naam || k.Voornaam || k.Achternaam || k.Nummer || k.Klasse || k.Extra[0] ||
                 k.Extra[1] || k.Extra[2];
    // A single unrecognised column is taken as names: one column, no header match, Naam becomes 1.
    if (!k.Kopregel && AantalKolommen(tabel_) == 1) k.Naam = 1;  // a list of names
    {
      // Blocked so the toggled lambda does not refill and replan before VulKiezers and Vernieuw
      // below.
      const QSignalBlocker stil(Kopregel);
      Kopregel->setChecked(k.Kopregel);
    }
    VulKiezers(k);
  } else if (AantalKolommen(tabel_) != NummerKolom->count() - 1) {
    VulKiezers(Kolommen());  // a row with more cells: more columns to choose
  }
  Vernieuw();
}

void TRijderImport::Vernieuw() {
  const TCompetitie& comp = ctx_.Competitie();
  // Rows without a class column go to the target class, read from the item data, which holds a tab
  // index.
  plan_ = PlanRijders(comp, DoelKlasse->currentData().toInt(), tabel_, Kolommen());
  QStringList koppen{T("Klasse"), T("Naam"), T("Startnr.")};
  for (std::size_t j = 0; j < ExtraKolom.size(); ++j) {
    QString kop = Q(comp.Club.Veldnaam[j].Get()).trimmed();
    while (kop.endsWith(QLatin1Char(':'))) kop = kop.chopped(1).trimmed();
    koppen << kop;
  }
  Lijst->clear();
  Lijst->setColumnCount(static_cast<int>(koppen.size()));
  Lijst->setHorizontalHeaderLabels(koppen);
  Lijst->setRowCount(static_cast<int>(plan_.Rijders.size()));
  for (std::size_t i = 0; i < plan_.Rijders.size(); ++i) {
    const TNieuweRijder& n = plan_.Rijders[i];
    // Each row shows the class name, name and start number, followed by the rider's free-field
    // values in order.
    QStringList cellen{Q(comp.Tabs[static_cast<std::size_t>(n.Tab)]->Naam()), Q(n.Naam), Q(n.Nr)};
    for (const std::string& e : n.Extra) cellen << Q(e);
    for (int j = 0; j < cellen.size(); ++j)
      Lijst->setItem(static_cast<int>(i), j, new QTableWidgetItem(cellen[j]));
  }
  Lijst->resizeColumnsToContents();

  QStringList tekst;
  // An empty table shows an empty finding instead of an error.
  if (tabel_.Rijen.empty()) {
    // Nothing pasted or chosen yet is nothing to refuse.
  } else if (!plan_.Fout.empty()) {
    tekst << Q(plan_.Fout);
    // Under the refusal, each entry of plan_.Wie is shown on its own line.
    for (const std::string& w : plan_.Wie) tekst << Q(w);
  } else {
    tekst << (plan_.Rijders.size() == 1
                  ? T("1 rijder")
                  : T("%1 rijders").arg(static_cast<qsizetype>(plan_.Rijders.size())));
  }
  Bevinding->setText(tekst.join(QLatin1Char('\n')));
}

bool TRijderImport::Toepassen() {
  // Replanning first makes the checked plan, and the one Plan() returns, match the widgets as they
  // are now.
  Vernieuw();
  IGebruiker& g = ctx_.Gebruiker();
  if (!plan_.Fout.empty()) {
    QStringList tekst{Q(plan_.Fout)};
    for (const std::string& w : plan_.Wie) tekst << Q(w);
    g.Fout(tekst.join(QLatin1Char('\n')));
    return false;
  }
  if (plan_.Rijders.empty()) {
    g.Fout(T("Er zijn geen rijders om toe te voegen: plak de rijders of kies een bestand."));
    return false;
  }
  return true;
}

}  // namespace kzo
