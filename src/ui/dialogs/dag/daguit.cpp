/*
 * Exports a day classification to the printer, the clipboard, a text file or an HTML file. The
 * choices are kept in a TDagUitKeuze owned by the caller, so the next opening starts from them.
 * Laden fills the controls from that record, or from defaults and the competition's print font on
 * the first opening; Keuze reads the controls back, and Afronden stores them and dispatches on
 * Bestemming. The printer is a shared QPrinter that AfdrukPrinter creates on first use and stores
 * in both the dialog and the record, so its set-up carries over to later openings. The font and
 * printer controls are enabled only while the printer is the destination.
 */
#include "ui/dialogs/dag/daguit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "output/print/dagafdruk.h"
#include "ui/dialogs/afdruk/prnpreview.h"
#include "ui/dialogs/uitvoer/uitvoerbestand.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/stringgrid_kleur.h"

namespace kzo {

TDagUit::TDagUit(TCompetitie& comp, const TDagKlassement& dag, IGebruiker& gebruiker,
                 TDagUitKeuze& onthouden, const QString& map, char decimaal, QWidget* ouder)
    : TDialoog(T("Dagklassement exporteren"), Help, ouder),
      comp_(comp),
      dag_(dag),
      gebruiker_(gebruiker),
      onthouden_(onthouden),
      map_(map),
      decimaal_(decimaal) {
  auto* naar = new QGroupBox(T("Uitvoeren naar :"));
  auto* naarLayout = new QVBoxLayout(naar);
  Printer = new QRadioButton(T("&Printer"));
  Klembord = new QRadioButton(T("&Windows klembord"));
  Tekstbestand = new QRadioButton(T("&Tekstbestand"));
  HtmlBestand = new QRadioButton(T("HT&ML-bestand"));
  for (QRadioButton* k : {Printer, Klembord, Tekstbestand, HtmlBestand}) {
    naarLayout->addWidget(k);
    // Toggled fires both for the button turned off and for the one turned on, so Inschakelen may
    // run twice per click.
    connect(k, &QRadioButton::toggled, this, &TDagUit::Inschakelen);
  }

  auto* gegevens = new QGroupBox(T("Gegevens uitvoeren inclusief :"));
  auto* gegevensLayout = new QVBoxLayout(gegevens);
  Startnummer = new QCheckBox(T("&Startnummer"));
  Vervang = new QCheckBox(T("&Vervang punten"));
  ZonderPunten = new QCheckBox(T("&Rijders zonder punten"));
  Extra = new QCheckBox(T("&Extra rijdergegevens"));
  Informatie = new QCheckBox(T("Informatie &uitslagen"));
  for (QCheckBox* b : {Startnummer, Vervang, ZonderPunten, Extra, Informatie})
    gegevensLayout->addWidget(b);

  auto* print = new QGroupBox(T("Print instelling"));
  auto* printLayout = new QVBoxLayout(print);
  FontAuto = new QCheckBox(T("&Font grootte auto."));
  FontAuto->setToolTip(T("Automatisch font grootte bepalen"));
  Lettertype = new QPushButton(T("&Lettertype"));
  PrinterKnop = new QPushButton(T("Pri&nter"));
  printLayout->addWidget(FontAuto);
  printLayout->addWidget(Lettertype);
  printLayout->addWidget(PrinterKnop);
  connect(Lettertype, &QPushButton::clicked, this, &TDagUit::KiesLetter);
  connect(PrinterKnop, &QPushButton::clicked, this, &TDagUit::PrinterInstellen);

  auto* links = new QVBoxLayout;
  links->addWidget(naar);
  links->addWidget(print);
  auto* boven = new QHBoxLayout;
  boven->addLayout(links);
  boven->addWidget(gegevens);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boven);
  layout->addWidget(MaakKnoppen());
}

void TDagUit::Laden() {
  // On the first opening a default TDagUitKeuze is used: Bestemming 0 selects the printer, and the
  // options keep their default values.
  const TDagUitKeuze k = onthouden_.Aanwezig ? onthouden_ : TDagUitKeuze{};
  // Extra rider data can only be chosen when the club shows extra fields.
  const bool extraAan = ExtraVeldenGetoond(comp_.Club);
  (k.Bestemming == 1   ? Klembord
   : k.Bestemming == 2 ? Tekstbestand
   : k.Bestemming == 3 ? HtmlBestand
                       : Printer)
      ->setChecked(true);
  if (onthouden_.Aanwezig) {
    letter_ = k.Letter;
    letterKleur_ = k.LetterKleur;
  } else {
    // The list font of the print settings, else the class grid's font in black; 11 points.
    const TInstellingen& inst = comp_.Instellingen;
    if (!inst.LetterNaam.Leeg()) {
      letter_ = QFont(Q(inst.LetterNaam.Get()));
      // LetterStijl is a bit set: 1 bold, 2 italic, 4 underline, 8 strike-out, so 5 means bold and
      // underlined. Printen writes the same encoding back.
      letter_.setBold(inst.LetterStijl & 1);
      letter_.setItalic(inst.LetterStijl & 2);
      letter_.setUnderline(inst.LetterStijl & 4);
      letter_.setStrikeOut(inst.LetterStijl & 8);
      letterKleur_ = inst.LetterKleur;
    } else {
      letter_ = LetterNaarFont(comp_.Club.Lettertype, QFont());
      letterKleur_ = 0;
    }
    letter_.setPointSize(11);
  }
  // The printer outlives a cancelled dialog, as its set-up does; a new one is portrait.
  if (!printer_) printer_ = onthouden_.Printer;
  // Orientation is set back to portrait on every opening, also for a remembered printer.
  if (printer_) printer_->setPageOrientation(QPageLayout::Portrait);
  Startnummer->setChecked(k.Opties.Startnummer);
  Vervang->setChecked(k.Opties.Vervang);
  ZonderPunten->setChecked(k.Opties.ZonderPunten);
  // A remembered Extra shows unticked when the club has no extra fields.
  Extra->setChecked(extraAan && k.Opties.Extra);
  Extra->setEnabled(extraAan);
  Informatie->setChecked(k.Opties.Informatie);
  FontAuto->setChecked(k.FontAuto);
  // Setting an already checked radio emits nothing, so the enabled state is brought up to date
  // here.
  Inschakelen();
}

void TDagUit::Inschakelen() {
  const bool printer = Printer->isChecked();
  FontAuto->setEnabled(printer);
  Lettertype->setEnabled(printer);
  PrinterKnop->setEnabled(printer);
}

TDagUitKeuze TDagUit::Keuze() const {
  TDagUitKeuze k;
  k.Aanwezig = true;
  // This mapping must mirror the one in Laden: 1 clipboard, 2 text, 3 HTML, otherwise printer.
  k.Bestemming = Klembord->isChecked()       ? 1
                 : Tekstbestand->isChecked() ? 2
                 : HtmlBestand->isChecked()  ? 3
                                             : 0;
  k.Opties.Startnummer = Startnummer->isChecked();
  k.Opties.Vervang = Vervang->isChecked();
  k.Opties.ZonderPunten = ZonderPunten->isChecked();
  // A disabled Extra is stored as off whatever its tick.
  k.Opties.Extra = Extra->isEnabled() && Extra->isChecked();
  k.Opties.Informatie = Informatie->isChecked();
  k.FontAuto = FontAuto->isChecked();
  k.Letter = letter_;
  k.LetterKleur = letterKleur_;
  k.Printer = printer_;
  return k;
}

QPrinter& TDagUit::AfdrukPrinter() {
  if (!printer_) {
    // Made once per dialog and also stored in onthouden_ straight away, so a later dialog reuses
    // it even if this one is cancelled.
    printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
    ZetPrinterKlaar(*printer_);
    onthouden_.Printer = printer_;
  }
  return *printer_;
}

void TDagUit::KiesLetter() {
  if (const auto f = gebruiker_.KiesLettertype(letter_)) {
    letter_ = *f;
    // A font chosen without a point size (for example, a pixel-sized one) falls back to 11 points.
    if (letter_.pointSize() <= 0) letter_.setPointSize(11);
  }
}

void TDagUit::PrinterInstellen() {
  // The set-up dialog edits the shared printer itself, creating it first if needed.
  QPrintDialog instelling(&AfdrukPrinter(), this);
  instelling.setWindowTitle(T("Printer instelling"));
  // ZetPrinterKlaar runs again only when the set-up is accepted.
  if (gebruiker_.Toon(instelling) == QDialog::Accepted) ZetPrinterKlaar(AfdrukPrinter());
}

bool TDagUit::Printen() {
  const TDagUitKeuze k = Keuze();
  TDagAfdrukKeuze dk;
  dk.Opties = k.Opties;
  dk.FontAuto = k.FontAuto;
  dk.LetterNaam = letter_.family();
  // The same 11-point fallback as in KiesLetter, for a font without a point size.
  dk.LetterGrootte = letter_.pointSize() > 0 ? letter_.pointSize() : 11;
  dk.LetterStijl = (letter_.bold() ? 1 : 0) | (letter_.italic() ? 2 : 0) |
                   (letter_.underline() ? 4 : 0) | (letter_.strikeOut() ? 8 : 0);
  dk.LetterKleur = letterKleur_;
  TPrnPreview voorbeeld(
      AfdrukPrinter(),
      [this, dk](TPrintObject& po) {
        // The lambda holds its own copy of dk; it reports success unless the print was stopped.
        return !PrintDagklassement(po, comp_, dag_, dk, decimaal_).Gestopt;
      },
      parentWidget());
  connect(&voorbeeld, &TDialoog::Hulp, this, &TDialoog::Hulp);
  // True only when the preview reports that the pages were actually printed.
  return voorbeeld.Open(gebruiker_) == TPrnPreview::TUitkomst::Afgedrukt;
}

QString TDagUit::Filter(bool html) {
  const QString tekst = T("Tekstbestand (*.txt)"), htm = T("HTML bestand (*.htm *.html)");
  // The chosen type's filter comes first, so the save dialog starts on it: html true gives the
  // HTML filter, then the text filter.
  return html ? htm + T(";;") + tekst : tekst + T(";;") + htm;
}

bool TDagUit::Bestand(bool html) {
  const TDagUitKeuze k = Keuze();
  // The contents are built only once the save dialog has returned a path.
  return SchrijfUitvoerBestand(gebruiker_, map_, Filter(html), html, [&](const std::string& pad) {
    return SchrijfDagUitvoer(pad, html ? DagHtml(dag_, comp_, k.Opties, decimaal_)
                                       : DagTekstBestand(dag_, comp_, k.Opties, decimaal_));
  });
}

void TDagUit::Afronden() {
  const TDagUitKeuze k = Keuze();
  // The choice is remembered before any output runs, so it is kept even if printing or saving is
  // cancelled.
  onthouden_ = k;
  switch (k.Bestemming) {
    case 1:
      QGuiApplication::clipboard()->setText(Q(DagKlembordTekst(dag_, comp_, k.Opties, decimaal_)));
      break;
    case 2:
    case 3:
      // Bestemming 3 writes HTML; 2 writes plain text.
      Bestand(k.Bestemming == 3);
      break;
    default:
      Printen();
      break;
  }
}

}  // namespace kzo
