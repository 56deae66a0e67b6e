/*
 * Builds and runs the print dialog for the competition's result lists: four tabs of options, a
 * preview check, and buttons to print or save as PDF. Laden fills the controls from the stored
 * print settings (TInstellingen) and the opening list choice. Keuze and Instellingen read the
 * controls back into the two values that the layout runs use. Uitvoeren takes both, runs either
 * the preview or a direct print with a progress box, and keeps the run's settings in vastTeLeggen_
 * when the outcome says to record them. ZetStaat keeps dependent controls enabled in step with
 * their checks, and merk_ tracks whether the header box holds the user's text or the standard
 * description.
 */
#include "ui/dialogs/afdruk/afdruk.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/file/keuzes.h"
#include "core/scoring/sorteren.h"
#include "ui/dialogs/afdruk/prnpreview.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/stringgrid_kleur.h"

namespace kzo {

namespace {

// Helpers that create unparented widgets; the layouts they are added to give them their parent.
QSpinBox* Spin(int min, int max, int waarde = 0) {
  auto* s = new QSpinBox;
  s->setRange(min, max);
  s->setValue(waarde);
  return s;
}

// lengte caps the characters typed; a breedte of 0 leaves the width free.
QLineEdit* Regel(int lengte, int breedte = 0) {
  auto* e = new QLineEdit;
  e->setMaxLength(lengte);
  if (breedte > 0) e->setMaximumWidth(breedte);
  return e;
}

// A stored memo text in the box: the box breaks lines with a line feed only.
QString NaarMemo(const std::string& tekst) {
  // For example, "a\r\nb" shows as "a\nb".
  return Q(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// And back, with the line ends the stored text had (CR LF unless it had bare line feeds).
std::string UitMemo(QString t, const std::string& vorig) {
  // kaal holds only when the old text had a line feed and no carriage return. An empty or
  // single-line old text counts as CR LF, so "a\nb" is stored as "a\r\nb".
  const bool kaal = vorig.find('\n') != std::string::npos && vorig.find('\r') == std::string::npos;
  if (!kaal) t.replace(u'\n', QStringLiteral("\r\n"));
  return S(t);
}

int Stijl(const QFont& f) {
  // Packs the style as bits: bold 1, italic 2, underline 4, strike-out 8, so bold italic gives 3.
  // Laden unpacks the same bits.
  return (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) |
         (f.strikeOut() ? 8 : 0);
}

}  // namespace

Tafdruk::Tafdruk(TCompetitie& comp, IGebruiker& gebruiker, QPrinter& printer, char decimaal,
                 QWidget* ouder)
    : TDialoog(T("Uitslagen printen"), Help, ouder),
      comp_(comp),
      gebruiker_(gebruiker),
      printer_(printer),
      decimaal_(decimaal) {
  // Every widget exists after this, before Laden fills any of them.
  BouwOp();
}

Tafdruk::~Tafdruk() = default;

// The first tab: which classes and which columns. Laden fills CheckListBox1 with the classes.
QWidget* Tafdruk::BouwWat() {
  auto* klassen = new QGroupBox(T("Print klasse"));
  auto* klassenLaag = new QVBoxLayout(klassen);
  HuidigeKlasse = new QRadioButton(T("Hui&dige klasse"));
  AlleKlassen = new QRadioButton(T("Alle k&lassen"));
  SelectieKlassen = new QRadioButton(T("Sele&ctie van klassen:"));
  CheckListBox1 = new QListWidget;
  CheckListBox1->setMinimumHeight(90);
  for (QWidget* w : std::initializer_list<QWidget*>{HuidigeKlasse, AlleKlassen, SelectieKlassen})
    klassenLaag->addWidget(w);
  klassenLaag->addWidget(CheckListBox1, 1);

  auto* inclusief = new QGroupBox(T("Print bewerkscherm  inclusief :"));
  auto* inclusiefLaag = new QGridLayout(inclusief);
  Uitslagen = new QCheckBox(T("&Uitslagen"));
  Startnummer = new QCheckBox(T("&Startnummer"));
  Netto = new QCheckBox(T("&Netto"));
  Bruto = new QCheckBox(T("&Bruto"));
  Totaal = new QCheckBox(T("T&otaal"));
  AantalUitslagen = new QCheckBox(T("&Aantal uitslagen"));
  Gemiddelde = new QCheckBox(T("&Gemiddelde"));
  inclusiefLaag->addWidget(Uitslagen, 0, 0);
  inclusiefLaag->addWidget(Startnummer, 1, 0);
  inclusiefLaag->addWidget(Netto, 2, 0);
  inclusiefLaag->addWidget(Bruto, 3, 0);
  inclusiefLaag->addWidget(Totaal, 0, 1);
  inclusiefLaag->addWidget(AantalUitslagen, 1, 1);
  inclusiefLaag->addWidget(Gemiddelde, 2, 1);

  auto* diverse = new QGroupBox(T("Diverse :"));
  auto* diverseLaag = new QVBoxLayout(diverse);
  Informatie = new QCheckBox(T("&Informatie uitslagen printen"));
  Geselecteerd = new QCheckBox(T("Geselecteerde rijders"));
  KlasseNaam = new QCheckBox(T("Naam klasse p&rinten"));
  WisselNaam = new QCheckBox(T("Wissel &naam"));
  for (QCheckBox* c : {Informatie, Geselecteerd, KlasseNaam, WisselNaam}) diverseLaag->addWidget(c);

  auto* rechts = new QVBoxLayout;
  rechts->addWidget(inclusief);
  rechts->addWidget(diverse);
  rechts->addStretch();
  auto* pagina = new QWidget;
  auto* laag = new QHBoxLayout(pagina);
  laag->addWidget(klassen, 1);
  laag->addLayout(rechts, 1);
  return pagina;
}

QWidget* Tafdruk::BouwOpmaak() {
  auto* uitslagen = new QGroupBox(T("Uitslagen :"));
  auto* uitslagenLaag = new QGridLayout(uitslagen);
  NulLeeg = new QCheckBox(T("&Uitslagen met nul punten = Leeg"));
  LeegPrint = new QCheckBox(T("U&itslag leeg, Print :"));
  // At most four characters, in a narrow box.
  LeegTekst = Regel(4, 60);
  TussenPrint = new QCheckBox(T("&Karakter tussen uitslagen printen :"));
  TussenTekst = Regel(4, 60);
  uitslagenLaag->addWidget(NulLeeg, 0, 0, 1, 2);
  uitslagenLaag->addWidget(LeegPrint, 1, 0);
  uitslagenLaag->addWidget(LeegTekst, 1, 1, Qt::AlignLeft);
  uitslagenLaag->addWidget(TussenPrint, 2, 0);
  uitslagenLaag->addWidget(TussenTekst, 2, 1, Qt::AlignLeft);
  uitslagenLaag->setColumnStretch(1, 1);

  auto* opmaak = new QGroupBox(T("Opmaak"));
  auto* opmaakLaag = new QGridLayout(opmaak);
  KoptekstRegel = new QCheckBox(T("Print r&egel met verklarende tekst"));
  GrijsLabel = new QLabel(T("Grijs arcering verklarende tekst: "));
  Grijs = Spin(0, 100);
  GrijsLabel->setBuddy(Grijs);
  VerticaleLijn = new QCheckBox(T("&Verticale lijn tussen de velden"));
  HorizontaleLijn = new QCheckBox(T("&Rijders scheiden met een horizontale lijn"));
  Kleuren = new QCheckBox(T("&Gebruik kleuren van bewerkscherm"));
  NieuwePagina = new QCheckBox(T("&Elke klasse op nieuwe pagina"));
  Centreren = new QCheckBox(T("&Centreer print horizontaal"));
  opmaakLaag->addWidget(KoptekstRegel, 0, 0, 1, 2);
  opmaakLaag->addWidget(GrijsLabel, 1, 0, Qt::AlignRight);
  opmaakLaag->addWidget(Grijs, 1, 1, Qt::AlignLeft);
  // The five checks take one row each from row 2, below the grey shading row.
  int r = 2;
  for (QCheckBox* c : {VerticaleLijn, HorizontaleLijn, Kleuren, NieuwePagina, Centreren})
    opmaakLaag->addWidget(c, r++, 0, 1, 2);
  opmaakLaag->setColumnStretch(1, 1);

  auto* kop = new QGroupBox(T("Koptekst :"));
  auto* kopLaag = new QGridLayout(kop);
  Datum = new QCheckBox(T("&Datum van print"));
  Clubnaam = new QCheckBox(T("Clu&bnaam"));
  PaginaNummers = new QCheckBox(T("Paginanu&mmers"));
  EigenTekst = new QCheckBox(T("Eigen tek&st:"));
  EigenTekstVeld = Regel(50);
  kopLaag->addWidget(Datum, 0, 0);
  kopLaag->addWidget(Clubnaam, 1, 0);
  kopLaag->addWidget(PaginaNummers, 2, 0);
  kopLaag->addWidget(EigenTekst, 3, 0);
  kopLaag->addWidget(EigenTekstVeld, 4, 0, 1, 2);
  EigenTekstVeld->setMinimumWidth(180);
  kopLaag->setColumnStretch(1, 1);

  auto* rijders = new QGroupBox(T("Print rijders :"));
  auto* rijdersLaag = new QGridLayout(rijders);
  NulOfMeer = new QRadioButton(T("Met &nul of meer punten"));
  AlleRijders = new QRadioButton(T("A&lle rijders"));
  EersteRijders = new QRadioButton(T("&1 t/m :"));
  // From 1 to 200 riders; enabled only with "1 t/m" chosen.
  Aantal = Spin(1, 200, 1);
  rijdersLaag->addWidget(NulOfMeer, 0, 0, 1, 2);
  rijdersLaag->addWidget(AlleRijders, 1, 0, 1, 2);
  rijdersLaag->addWidget(EersteRijders, 2, 0);
  rijdersLaag->addWidget(Aantal, 2, 1, Qt::AlignLeft);
  rijdersLaag->setColumnStretch(1, 1);

  auto* links = new QVBoxLayout;
  links->addWidget(uitslagen);
  links->addWidget(opmaak);
  links->addStretch();
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(kop);
  rechts->addWidget(rijders);
  rechts->addStretch();
  auto* pagina = new QWidget;
  auto* laag = new QHBoxLayout(pagina);
  laag->addLayout(links, 1);
  laag->addLayout(rechts, 1);
  return pagina;
}

QWidget* Tafdruk::BouwPapier() {
  auto* stand = new QGroupBox(T("Afdrukstand :"));
  auto* standLaag = new QVBoxLayout(stand);
  Staand = new QRadioButton(T("&Staand"));
  Liggend = new QRadioButton(T("&Liggend"));
  standLaag->addWidget(Staand);
  standLaag->addWidget(Liggend);

  auto* marges = new QGroupBox(T("Marges (in mm) :"));
  auto* margesLaag = new QGridLayout(marges);
  // The label order matches Marge[0..3], which Laden and Instellingen map one to one to
  // inst.Marge[0..3].
  const char* namen[] = {"&Boven", "O&nder", "Lin&ks", "Re&chts"};
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::size_t>(i);
    Marge[u] = Spin(0, 9999);
    auto* l = new QLabel(T(namen[i]));
    l->setBuddy(Marge[u]);
    margesLaag->addWidget(l, i, 0);
    margesLaag->addWidget(Marge[u], i, 1, Qt::AlignLeft);
  }
  PrinterInstelling = new QPushButton(T("Printer &instelling"));
  margesLaag->addWidget(PrinterInstelling, 4, 0, 1, 2, Qt::AlignLeft);
  margesLaag->setColumnStretch(1, 1);

  auto* letter = new QGroupBox(T("Lettertype"));
  auto* letterLaag = new QGridLayout(letter);
  Voorbeeld = new QLineEdit;
  Voorbeeld->setReadOnly(true);
  Voorbeeld->setFocusPolicy(Qt::NoFocus);
  Lettertype = new QPushButton(T("&Lettertype"));
  AutoLetter = new QCheckBox(T("Automatisch &font grootte bepalen"));
  letterLaag->addWidget(Voorbeeld, 0, 0, 1, 2);
  letterLaag->addWidget(Lettertype, 1, 0, Qt::AlignLeft);
  letterLaag->addWidget(AutoLetter, 2, 0, 1, 2);

  auto* ruimte = new QGridLayout;
  auto* regelLabel = new QLabel(T("E&xtra ruimte tussen regels :"));
  // RegelRuimte and Ruimte are stored as inst.Marge[4] and inst.Marge[5].
  RegelRuimte = Spin(0, 999);
  regelLabel->setBuddy(RegelRuimte);
  AutoRuimte = new QCheckBox(T("&Ruimte tussen velden auto."));
  RuimteLabel = new QLabel(T("Ruimte tussen velden"));
  Ruimte = Spin(0, 999);
  RuimteLabel->setBuddy(Ruimte);
  ruimte->addWidget(regelLabel, 0, 0);
  ruimte->addWidget(RegelRuimte, 0, 1, Qt::AlignLeft);
  ruimte->addWidget(AutoRuimte, 1, 0, 1, 2);
  ruimte->addWidget(RuimteLabel, 2, 0);
  ruimte->addWidget(Ruimte, 2, 1, Qt::AlignLeft);
  ruimte->setColumnStretch(1, 1);

  auto* links = new QVBoxLayout;
  links->addWidget(stand);
  links->addWidget(marges);
  links->addStretch();
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(letter);
  rechts->addLayout(ruimte);
  rechts->addStretch();
  auto* pagina = new QWidget;
  auto* laag = new QHBoxLayout(pagina);
  laag->addLayout(links, 1);
  laag->addLayout(rechts, 1);
  return pagina;
}

QWidget* Tafdruk::BouwTeksten() {
  auto* koppen = new QGroupBox(T("Tekst verklaring van de velden :"));
  auto* koppenLaag = new QGridLayout(koppen);
  // Shown in this order; stored in the order of meaning.
  const std::pair<const char*, int> velden[] = {
      {"Plaats :", 0}, {"Naam :", 1},   {"Startnr :", 2},         {"Bruto :", 4},
      {"Netto :", 3},  {"Totaal :", 6}, {"Aantal uitslagen:", 5}, {"Gemiddelde :", 7}};
  int i = 0;
  // plek is the stored index, so Bruto, shown fourth, lands in Kolomkop[4] and Netto in
  // Kolomkop[3]. The fields fill four rows per column pair, so i = 5 goes to row 1, columns 2 and
  // 3.
  for (const auto& [naam, plek] : velden) {
    auto* e = Regel(20);
    Kolomkop[static_cast<std::size_t>(plek)] = e;
    auto* l = new QLabel(T(naam));
    l->setBuddy(e);
    koppenLaag->addWidget(l, i % 4, i / 4 * 2);
    koppenLaag->addWidget(e, i % 4, i / 4 * 2 + 1);
    ++i;
  }

  auto* kop = new QGroupBox;
  auto* kopLaag = new QGridLayout(kop);
  PrintKoptekst = new QCheckBox(T("Print &koptekst"));
  StandaardKoptekst = new QCheckBox(T("&Standaard koptekst"));
  Koptekst = new QPlainTextEdit;
  kopLaag->addWidget(PrintKoptekst, 0, 0);
  kopLaag->addWidget(StandaardKoptekst, 0, 1);
  kopLaag->addWidget(Koptekst, 1, 0, 1, 3);
  kopLaag->setColumnStretch(2, 1);

  auto* eind = new QGroupBox;
  auto* eindLaag = new QGridLayout(eind);
  PrintEindtekst = new QCheckBox(T("Print &eindtekst"));
  NaElke = new QRadioButton(T("Na elke klasse"));
  NaLaatste = new QRadioButton(T("Na laatste klasse"));
  Eindtekst = new QPlainTextEdit;
  eindLaag->addWidget(PrintEindtekst, 0, 0);
  eindLaag->addWidget(NaElke, 0, 1);
  eindLaag->addWidget(NaLaatste, 0, 2);
  eindLaag->addWidget(Eindtekst, 1, 0, 1, 4);
  eindLaag->setColumnStretch(3, 1);

  auto* pagina = new QWidget;
  auto* laag = new QVBoxLayout(pagina);
  laag->addWidget(koppen);
  laag->addWidget(kop, 1);
  laag->addWidget(eind, 1);
  return pagina;
}

void Tafdruk::BouwOp() {
  Paginas = new QTabWidget;
  Paginas->addTab(BouwWat(), T("&Wat te printen"));
  Paginas->addTab(BouwOpmaak(), T("Print &opmaak"));
  Paginas->addTab(BouwPapier(), T("&Papier / Lettertype"));
  Paginas->addTab(BouwTeksten(), T("&Teksten"));
  Afdrukvoorbeeld = new QCheckBox(T("Afdrukvoorbeeld"));
  Afdrukvoorbeeld->setChecked(true);

  // Ok becomes "Af&drukken". The PDF button is not auto-default, so giving it focus does not make
  // it the Enter button.
  QDialogButtonBox* knoppen = MaakKnoppen(OkHelpAnnuleer, T("Af&drukken"));
  PdfKnop = knoppen->addButton(T("Als PD&F bewaren …"), QDialogButtonBox::ActionRole);
  PdfKnop->setToolTip(T("De lijsten als PDF-bestand bewaren, precies zoals op papier"));
  PdfKnop->setAutoDefault(false);
  auto* onder = new QHBoxLayout;
  onder->addWidget(Afdrukvoorbeeld);
  onder->addStretch();
  onder->addWidget(knoppen);
  auto* laag = new QVBoxLayout(this);
  laag->addWidget(Paginas, 1);
  laag->addLayout(onder);

  // Radio buttons of two questions in one dialog need their own groups.
  auto groep = [this](std::initializer_list<QRadioButton*> radios) {
    auto* g = new QButtonGroup(this);
    for (QRadioButton* r : radios) g->addButton(r);
  };
  groep({HuidigeKlasse, AlleKlassen, SelectieKlassen});
  groep({NulOfMeer, AlleRijders, EersteRijders});
  groep({Staand, Liggend});
  groep({NaElke, NaLaatste});

  // Each check that enables other controls reruns ZetStaat on any change.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           Uitslagen, LeegPrint, TussenPrint, KoptekstRegel, EigenTekst, EersteRijders, AutoRuimte,
           PrintEindtekst})
    connect(b, &QAbstractButton::toggled, this, &Tafdruk::ZetStaat);
  // Only the radio that turns on reacts, so one click runs KlassenKeuze once and not again for the
  // radio turning off.
  for (QRadioButton* b : {HuidigeKlasse, AlleKlassen, SelectieKlassen})
    connect(b, &QAbstractButton::toggled, this, [this](bool aan) {
      if (aan) KlassenKeuze();
    });
  // Turning the header off first drops the standard text; that handler runs synchronously, before
  // ZetStaat greys the box.
  connect(PrintKoptekst, &QAbstractButton::toggled, this, [this](bool aan) {
    if (!aan) StandaardKoptekst->setChecked(false);
    ZetStaat();
  });
  connect(StandaardKoptekst, &QAbstractButton::toggled, this, &Tafdruk::StandaardBijwerken);
  // Opening the tab that holds the header box redoes the standard text when it is on.
  connect(Paginas, &QTabWidget::currentChanged, this, [this](int p) {
    if (Paginas->widget(p)->isAncestorOf(Koptekst)) StandaardBijwerken();
  });
  connect(Koptekst, &QPlainTextEdit::textChanged, this, &Tafdruk::KoptekstGewijzigd);
  // Only Staand is connected: in the exclusive pair, Staand toggles whichever radio is clicked, so
  // one signal covers both.
  connect(Staand, &QAbstractButton::toggled, this, &Tafdruk::ZetAfdrukstand);
  connect(PrinterInstelling, &QPushButton::clicked, this, &Tafdruk::PrinterInstellen);
  connect(Lettertype, &QPushButton::clicked, this, &Tafdruk::KiesLetter);
  connect(PdfKnop, &QPushButton::clicked, this, &Tafdruk::NaarPdf);
}

// Check boxes paired with their bit in OptieA. Laden sets the checks from these bits and
// Instellingen sets the bits from the checks, so this one table keeps both directions in step.
std::array<std::pair<QCheckBox*, std::uint16_t>, 14> Tafdruk::VakjesA() const {
  return {{{Informatie, PrAInformatie},
           {KlasseNaam, PrAKlasseNaam},
           {KoptekstRegel, PrAKoptekstRegel},
           {VerticaleLijn, PrAVerticaleLijnen},
           {HorizontaleLijn, PrAHorizontaleLijn},
           {Kleuren, PrAKleuren},
           {NieuwePagina, PrANieuwePagina},
           {Centreren, PrACentreren},
           {LeegPrint, PrALeegTekst},
           {TussenPrint, PrATussenTekst},
           {Datum, PrADatum},
           {PaginaNummers, PrAPaginaNummers},
           {Clubnaam, PrAClubnaam},
           {EigenTekst, PrAEigenTekst}}};
}

// The same for OptieB. Staand and NaLaatste are radios and take their bits separately in
// Instellingen.
std::array<std::pair<QCheckBox*, std::uint16_t>, 6> Tafdruk::VakjesB() const {
  return {{{AutoRuimte, PrBAutoRuimte},
           {AutoLetter, PrBAutoLetter},
           {PrintKoptekst, PrBKoptekst},
           {StandaardKoptekst, PrBStandaardKoptekst},
           {PrintEindtekst, PrBEindtekst},
           {Geselecteerd, PrBGeselecteerd}}};
}

// Can run any number of times: it only reads checks and sets enabling, apart from the two unchecks
// below.
void Tafdruk::ZetStaat() {
  const bool uit = Uitslagen->isChecked();
  CheckListBox1->setEnabled(SelectieKlassen->isChecked());
  NulLeeg->setEnabled(uit);
  LeegPrint->setEnabled(uit);
  LeegTekst->setEnabled(uit && LeegPrint->isChecked());
  // With results off, the separator check is also cleared, so Instellingen does not store its bit.
  if (!uit) TussenPrint->setChecked(false);
  TussenPrint->setEnabled(uit);
  TussenTekst->setEnabled(uit && TussenPrint->isChecked());
  GrijsLabel->setEnabled(KoptekstRegel->isChecked());
  Grijs->setEnabled(KoptekstRegel->isChecked());
  EigenTekstVeld->setEnabled(EigenTekst->isChecked());
  const bool huidig = HuidigeKlasse->isChecked();
  // "1 t/m" is only possible for the current class; with another class choice it falls back to all
  // riders.
  if (!huidig && EersteRijders->isChecked()) AlleRijders->setChecked(true);
  EersteRijders->setEnabled(huidig);
  Aantal->setEnabled(huidig && EersteRijders->isChecked());
  RuimteLabel->setEnabled(!AutoRuimte->isChecked());
  Ruimte->setEnabled(!AutoRuimte->isChecked());
  Koptekst->setEnabled(PrintKoptekst->isChecked());
  const bool eind = PrintEindtekst->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{NaElke, NaLaatste, Eindtekst})
    w->setEnabled(eind);
}

void Tafdruk::KlassenKeuze() {
  ZetStaat();
  // With Selectie the first row becomes current; otherwise the list's highlight is cleared.
  if (SelectieKlassen->isChecked()) {
    if (CheckListBox1->count() > 0) CheckListBox1->setCurrentRow(0);
  } else {
    CheckListBox1->clearSelection();
  }
}

// The standard header is the text NettoMethodeTekst gives for the active class.
QString Tafdruk::Beschrijving() const { return Q(NettoMethodeTekst(comp_, comp_.ActieveTab)); }

void Tafdruk::StandaardBijwerken() {
  // Standard on: the user's own text is saved (at most 250 characters) and the description is put
  // in. The Geplaatst mark lets the textChanged from setPlainText pass without marking the text as
  // the user's. Standard off: the saved text comes back only while the box still shows the
  // unchanged description.
  if (StandaardKoptekst->isChecked()) {
    PrintKoptekst->setChecked(true);
    // Saved only while the box holds the user's own text, so switching on twice does not overwrite
    // it with the description.
    if (merk_ == TMerk::Eigen) koptekst_ = Koptekst->toPlainText().left(250);
    // Placing the text is the one change the mark lets pass.
    merk_ = TMerk::Geplaatst;
    Koptekst->setPlainText(Beschrijving());
    // Whether or not textChanged already moved it on, the mark ends at Getoond.
    if (merk_ == TMerk::Geplaatst) merk_ = TMerk::Getoond;
  } else {
    if (merk_ != TMerk::Eigen && Koptekst->toPlainText() == Beschrijving()) {
      // Set to Eigen before restoring, so the textChanged from setPlainText finds nothing to do.
      merk_ = TMerk::Eigen;
      Koptekst->setPlainText(koptekst_);
    }
    merk_ = TMerk::Eigen;
  }
}

void Tafdruk::KoptekstGewijzigd() {
  // Geplaatst means the change came from StandaardBijwerken placing the description.
  if (merk_ == TMerk::Geplaatst) {
    merk_ = TMerk::Getoond;
  } else if (merk_ == TMerk::Getoond) {
    // The user writes a text of their own over the description.
    merk_ = TMerk::Eigen;
    // Blocked so the uncheck does not run StandaardBijwerken.
    const QSignalBlocker stil(StandaardKoptekst);
    StandaardKoptekst->setChecked(false);
  }
}

void Tafdruk::ToonLetter() {
  // The text names the real size while the sample is drawn smaller. A 36-point font is named with
  // 36 but drawn at 20, and a font without a point size (pointSize 0 or less) is drawn at 10.
  const QString tekst = letter_.family() + u' ' + QString::number(letter_.pointSize());
  QFont getoond = letter_;
  // A large list font would blow the dialog up; the sample shows at most 20 points.
  getoond.setPointSize(std::min(letter_.pointSize() > 0 ? letter_.pointSize() : 10, 20));
  Voorbeeld->setFont(getoond);
  Voorbeeld->setText(tekst);
  Voorbeeld->setToolTip(tekst);
  Voorbeeld->setCursorPosition(0);
}

void Tafdruk::KiesLetter() {
  if (const auto f = gebruiker_.KiesLettertype(letter_)) {
    letter_ = *f;
    // A font without a point size gets 10, so the sample and the stored LetterGrootte have a
    // positive size.
    if (letter_.pointSize() <= 0) letter_.setPointSize(10);
    ToonLetter();
  }
}

void Tafdruk::ZetAfdrukstand() {
  // Applied to the printer at once, so the next run and the printer dialog start from it.
  printer_.setPageOrientation(Staand->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void Tafdruk::PrinterInstellen() {
  QPrintDialog instelling(&printer_, this);
  instelling.setWindowTitle(T("Printer instelling"));
  if (gebruiker_.Toon(instelling) != QDialog::Accepted) return;
  // After the user accepts, ZetPrinterKlaar prepares the printer, and the radios then follow the
  // chosen orientation.
  ZetPrinterKlaar(printer_);
  // Blocked so setting the radio does not call ZetAfdrukstand and write the orientation back.
  const QSignalBlocker stil(Staand);
  (printer_.pageLayout().orientation() == QPageLayout::Landscape ? Liggend : Staand)
      ->setChecked(true);
}

void Tafdruk::Laden() {
  CheckListBox1->clear();
  // Empty tabs are skipped, so row numbers can differ from tab indexes. Each item keeps its tab
  // index in UserRole for Keuze.
  for (int t = 0; t < static_cast<int>(comp_.Tabs.size()); ++t) {
    const TKlasse* k = comp_.Tabs[static_cast<std::size_t>(t)].get();
    if (!k) continue;
    auto* item = new QListWidgetItem(Q(k->Naam()), CheckListBox1);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, t);
  }

  // The opening list choice gives the totals and the rider choice. A total it leaves off is also
  // disabled, so it cannot be chosen here.
  const TLijstKeuze k = LijstKeuzeBijOpenen(comp_);
  (LeesKeuzes(comp_.MynData).PrintAlleKlassen.value_or(false) ? AlleKlassen : HuidigeKlasse)
      ->setChecked(true);
  // Results and start numbers always start checked, whatever was chosen last time.
  Uitslagen->setChecked(true);
  Startnummer->setChecked(true);
  const std::pair<QCheckBox*, bool> totalen[] = {{Netto, k.Netto},
                                                 {Bruto, k.Bruto},
                                                 {Totaal, k.Totaal},
                                                 {AantalUitslagen, k.AantalUitslagen},
                                                 {Gemiddelde, k.Gemiddelde}};
  for (const auto& [vakje, aan] : totalen) {
    vakje->setChecked(aan);
    vakje->setEnabled(aan);
  }
  (k.Rijders == TLijstKeuze::TRijders::NulOfMeer ? NulOfMeer : AlleRijders)->setChecked(true);
  // Always back to 1 when the dialog opens.
  Aantal->setValue(1);
  WisselNaam->setChecked(k.WisselNaam);
  NulLeeg->setChecked(k.NulLeeg);

  const TInstellingen& inst = comp_.Instellingen;
  // Texts, margins, spacing, column heads and grey shading come straight from the stored settings.
  LeegTekst->setText(Q(inst.LeegTekst.Get()));
  TussenTekst->setText(Q(inst.TussenTekst.Get()));
  EigenTekstVeld->setText(Q(inst.EigenTekst.Get()));
  for (std::size_t i = 0; i < 4; ++i) Marge[i]->setValue(inst.Marge[i]);
  RegelRuimte->setValue(inst.Marge[4]);
  Ruimte->setValue(inst.Marge[5]);
  for (std::size_t i = 0; i < Kolomkop.size(); ++i) Kolomkop[i]->setText(Q(inst.Kolomkop[i].Get()));
  Grijs->setValue(inst.Grijs);
  Eindtekst->setPlainText(NaarMemo(inst.Eindtekst.Get()));
  // The header starts as the user's own text; Koptekst's signals are blocked so KoptekstGewijzigd
  // does not run while the box is filled.
  merk_ = TMerk::Eigen;
  koptekst_ = NaarMemo(inst.Koptekst.Get());
  {
    const QSignalBlocker stil(Koptekst);
    Koptekst->setPlainText(koptekst_);
  }

  // A stored font is rebuilt from its name, its size clamped to 1..kGrootsteLetter (so 0 becomes
  // 1), and the style bits that Stijl packs.
  if (!inst.LetterNaam.Leeg()) {
    letter_ = QFont(Q(inst.LetterNaam.Get()));
    letter_.setPointSize(std::clamp<int>(inst.LetterGrootte, 1, kGrootsteLetter));
    letter_.setBold(inst.LetterStijl & 1);
    letter_.setItalic(inst.LetterStijl & 2);
    letter_.setUnderline(inst.LetterStijl & 4);
    letter_.setStrikeOut(inst.LetterStijl & 8);
    letterKleur_ = inst.LetterKleur;
  } else {
    // The font of the class grid, in black.
    letter_ = LetterNaarFont(comp_.Club.Lettertype, QApplication::font());
    if (letter_.pointSize() <= 0) letter_.setPointSize(10);
    letterKleur_ = 0;
  }
  ToonLetter();

  {
    // The Part's checks and radios, without the reactions meant for the user.
    const QSignalBlocker stil1(StandaardKoptekst), stil2(PrintKoptekst);
    for (const auto& [vakje, bit] : VakjesA()) vakje->setChecked((inst.OptieA & bit) != 0);
    for (const auto& [vakje, bit] : VakjesB()) vakje->setChecked((inst.OptieB & bit) != 0);
  }
  ((inst.OptieB & PrBEindNaLaatste) ? NaLaatste : NaElke)->setChecked(true);
  {
    // The radios follow the printer's current orientation, not the stored PrBStaand bit.
    const QSignalBlocker stil(Staand);
    (printer_.pageLayout().orientation() == QPageLayout::Landscape ? Liggend : Staand)
        ->setChecked(true);
  }
  // Runs here, after every check is set, so the description replaces the header only once the
  // loaded state is complete.
  if (StandaardKoptekst->isChecked()) StandaardBijwerken();
  // KlassenKeuze also runs ZetStaat, which brings the enabling in line with all the loaded checks.
  KlassenKeuze();
}

TLijstKeuze Tafdruk::Keuze() const {
  TLijstKeuze k;
  // Current class gives only the active tab. Otherwise every listed tab is taken for Alle, or only
  // the checked ones for Selectie, by their stored tab index.
  if (HuidigeKlasse->isChecked()) {
    k.Klassen = {comp_.ActieveTab};
  } else {
    for (int i = 0; i < CheckListBox1->count(); ++i) {
      const QListWidgetItem* item = CheckListBox1->item(i);
      if (AlleKlassen->isChecked() || item->checkState() == Qt::Checked)
        k.Klassen.push_back(item->data(Qt::UserRole).toInt());
    }
  }
  k.Uitslagen = Uitslagen->isChecked();
  k.Startnummer = Startnummer->isChecked();
  k.Netto = Netto->isChecked();
  k.Bruto = Bruto->isChecked();
  k.Totaal = Totaal->isChecked();
  k.AantalUitslagen = AantalUitslagen->isChecked();
  k.Gemiddelde = Gemiddelde->isChecked();
  k.Rijders = NulOfMeer->isChecked()       ? TLijstKeuze::TRijders::NulOfMeer
              : EersteRijders->isChecked() ? TLijstKeuze::TRijders::Eerste
                                           : TLijstKeuze::TRijders::Alle;
  // Aantal is copied whatever the rider choice.
  k.Eerste = Aantal->value();
  k.WisselNaam = WisselNaam->isChecked();
  k.NulLeeg = NulLeeg->isChecked();
  k.Decimaal = decimaal_;
  return k;
}

TInstellingen Tafdruk::Instellingen() const {
  const TInstellingen& oud = comp_.Instellingen;
  // Starts from a zeroed record, so every bit and field not set below is 0 and not the old value.
  // Only the line ends of the texts look at the old record.
  auto n = NulRecord<TInstellingen>();
  for (const auto& [vakje, bit] : VakjesA())
    if (vakje->isChecked()) n.OptieA |= bit;
  for (const auto& [vakje, bit] : VakjesB())
    if (vakje->isChecked()) n.OptieB |= bit;
  if (Staand->isChecked()) n.OptieB |= PrBStaand;
  if (NaLaatste->isChecked()) n.OptieB |= PrBEindNaLaatste;
  n.LeegTekst.Set(S(LeegTekst->text()));
  n.TussenTekst.Set(S(TussenTekst->text()));
  n.EigenTekst.Set(S(EigenTekstVeld->text()));
  for (std::size_t i = 0; i < 4; ++i) n.Marge[i] = static_cast<std::uint16_t>(Marge[i]->value());
  n.Marge[4] = static_cast<std::uint16_t>(RegelRuimte->value());
  n.Marge[5] = static_cast<std::uint16_t>(Ruimte->value());
  n.LetterNaam.Set(S(letter_.family()));
  n.LetterGrootte = letter_.pointSize();
  n.LetterKleur = letterKleur_;
  n.LetterStijl = static_cast<std::uint8_t>(Stijl(letter_));
  for (std::size_t i = 0; i < Kolomkop.size(); ++i) n.Kolomkop[i].Set(S(Kolomkop[i]->text()));
  n.Grijs = static_cast<std::uint16_t>(Grijs->value());
  // With the description showing, the user's own header text stays stored.
  if (merk_ == TMerk::Eigen) {
    n.Koptekst.Set(UitMemo(Koptekst->toPlainText(), oud.Koptekst.Get()));
  } else {
    // With the description showing, the saved koptekst_ is stored, not the description.
    n.Koptekst.Set(UitMemo(koptekst_, oud.Koptekst.Get()));
  }
  n.Eindtekst.Set(UitMemo(Eindtekst->toPlainText(), oud.Eindtekst.Get()));
  return n;
}

// With totaal 0, pages are still being counted, so the range runs one past the count and the bar
// never fills: page 3 gives a range of 0..4. With a total the label reads like "Pagina 3 van 10".
// Returns false once the user cancels; without a progress box it always continues.
bool Tafdruk::Stap(int pagina, int totaal) {
  if (Voortgang) {
    if (totaal == 0) {
      Voortgang->setLabelText(T("Pagina's tellen: %1").arg(pagina));
      Voortgang->setRange(0, pagina + 1);
    } else {
      Voortgang->setLabelText(T("Pagina %1 van %2").arg(pagina).arg(totaal));
      Voortgang->setRange(0, totaal);
    }
    Voortgang->setValue(pagina);
  }
  emit PaginaBegonnen(pagina, totaal);
  return !Voortgang || !Voortgang->wasCanceled();
}

// The lambda lays out the lists each time TPrnPreview needs its pages.
TAfdrukUitkomst Tafdruk::Voorbeeldrun(const TInstellingen& inst, const TLijstKeuze& keuze) {
  TAfdrukUitkomst u;
  u.Instellingen = inst;
  // Every pass lays out from the dialog's settings, as the first did.
  TPrnPreview voorbeeld(
      printer_,
      [this, &u, &inst, keuze](TPrintObject& po) {
        // PrintLijsten gets u.Instellingen by reference, so each pass resets it and u keeps the
        // last pass's result.
        u.Instellingen = inst;
        return !PrintLijsten(po, comp_, u.Instellingen, keuze).Gestopt;
      },
      this);
  // Help requests from the preview go out through this dialog's own Hulp signal.
  connect(&voorbeeld, &TDialoog::Hulp, this, &TDialoog::Hulp);
  // Each preview outcome maps to one state; a preview closed without printing becomes Geweigerd.
  switch (voorbeeld.Open(gebruiker_)) {
    case TPrnPreview::TUitkomst::Afgedrukt:
      u.Staat = TAfdrukUitkomst::TStaat::Afgedrukt;
      break;
    case TPrnPreview::TUitkomst::Geannuleerd:
      u.Staat = TAfdrukUitkomst::TStaat::Geweigerd;
      break;
    case TPrnPreview::TUitkomst::Mislukt:
      u.Staat = TAfdrukUitkomst::TStaat::Mislukt;
      break;
  }
  return u;
}

TAfdrukUitkomst Tafdruk::Printrun(QPrinter& printer, const TInstellingen& inst,
                                  const TLijstKeuze& keuze) {
  TAfdrukUitkomst u;
  {
    // The range is 0..1 until Stap knows the pages. The box shows only after half a second, and
    // with autoReset and autoClose off it stays up through both the counting and the printing.
    QProgressDialog voortgang(T("Pagina's tellen …"), T("Annuleren"), 0, 1, this);
    voortgang.setWindowTitle(T("Uitslagen printen"));
    voortgang.setWindowModality(Qt::WindowModal);
    voortgang.setMinimumDuration(500);
    voortgang.setAutoReset(false);
    voortgang.setAutoClose(false);
    voortgang.setValue(0);
    // Stap reads the box through Voortgang, which is cleared below before the box is destroyed at
    // the end of the block.
    Voortgang = &voortgang;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Called by AfdrukRun with the page count and a warning. The cursor and progress box go away
    // while the question shows and come back afterwards.
    const auto vraag = [&](int paginas, const QString& waarschuwing) {
      QApplication::restoreOverrideCursor();
      voortgang.reset();
      voortgang.hide();
      const bool ja =
          gebruiker_.VraagMetTitel(T("Uitslagen Printen"), AfdrukVraag(paginas, waarschuwing),
                                   IGebruiker::Knoppen::JaNee,
                                   IGebruiker::Icoon::Vraag) == IGebruiker::Antwoord::Ja;
      QApplication::setOverrideCursor(Qt::WaitCursor);
      // Printing has its own half second before the progress shows again.
      voortgang.setValue(0);
      return ja;
    };
    // AfdrukRun reports each page through Stap, which can cancel, and asks its question through
    // vraag.
    u = AfdrukRun(
        printer, comp_, inst, keuze,
        [this](int pagina, int totaal) { return Stap(pagina, totaal); }, vraag);
    // One restore for the set before the run; vraag restores and sets the cursor in pairs, so the
    // overrides stay balanced.
    QApplication::restoreOverrideCursor();
    Voortgang = nullptr;
  }
  // The progress box is gone before the report: a modal box above it would block the OK.
  if (u.Staat == TAfdrukUitkomst::TStaat::Mislukt) gebruiker_.Fout(u.Fout);
  return u;
}

// Shared by printing and by PDF: takes the choice and settings from the controls and runs. On a
// recorded outcome it keeps the run's settings and shows the run's font in the sample.
bool Tafdruk::Uitvoeren(QPrinter& printer, bool voorbeeld) {
  const TLijstKeuze keuze = Keuze();
  if (keuze.Klassen.empty()) {
    // Nothing is laid out, so nothing is stored either.
    gebruiker_.Informatie(T("Er is geen klasse gekozen om te printen."));
    return false;
  }
  const TInstellingen inst = Instellingen();
  const TAfdrukUitkomst u = voorbeeld ? Voorbeeldrun(inst, keuze) : Printrun(printer, inst, keuze);
  // Only an outcome that says to record keeps its settings; otherwise nothing of this run is kept.
  if (!u.Vastleggen()) return false;
  // vastTeLeggen_ gets the settings the run ended with, not the dialog's.
  vastTeLeggen_ = u.Instellingen;
  // The automatic font size of the run shows in the sample.
  if (AutoLetter->isChecked())
    letter_.setPointSize(std::clamp<int>(u.Instellingen.LetterGrootte, 1, kGrootsteLetter));
  ToonLetter();
  // A preview closed without printing keeps the dialog open.
  return !(voorbeeld && u.Staat == TAfdrukUitkomst::TStaat::Geweigerd);
}

// Af&drukken: a preview or a direct print on the dialog's printer, as the Afdrukvoorbeeld check
// says.
bool Tafdruk::Toepassen() { return Uitvoeren(printer_, Afdrukvoorbeeld->isChecked()); }

bool Tafdruk::NaarPdf() {
  QString map;
  QString naam = T("uitslagen.pdf");
  // Suggests the competition file's folder and name with .pdf, so "club.kzo" gives "club.pdf". An
  // unsaved competition suggests "uitslagen.pdf" with no folder.
  if (!comp_.Bestandsnaam.empty()) {
    const QFileInfo f(Q(comp_.Bestandsnaam));
    map = f.absolutePath();
    naam = f.completeBaseName() + T(".pdf");
  }
  auto bestand = gebruiker_.BewaarBestand(T("Uitslagen als PDF bewaren"), map,
                                          T("PDF-bestanden (*.pdf)"), T("pdf"), naam);
  // A cancelled dialog or an empty name stops without a run.
  if (!bestand || bestand->isEmpty()) return false;
  QString pad = *bestand;
  // The extension is added only when missing; "Lijst.PDF" is kept as it is.
  if (!pad.endsWith(T(".pdf"), Qt::CaseInsensitive)) pad += T(".pdf");
  auto pdf = MaakPdfPrinter(pad);
  // The PDF printer takes its orientation from the radios, not from printer_.
  pdf->setPageOrientation(Staand->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
  // Always a direct run without a preview; the dialog closes only when the run succeeds.
  if (!Uitvoeren(*pdf, false)) return false;
  accept();
  return true;
}

}  // namespace kzo
