#include "ui/dialogs/dag/daguit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/dialogs/uitvoer/uitvoerbestand.h"
#include "ui/widgets/gebruiker.h"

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
    connect(k, &QRadioButton::toggled, this, &TDagUit::Inschakelen);
  }
  // Printing comes with the print engine.
  Printer->setEnabled(false);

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
  const TDagUitKeuze k = onthouden_.Aanwezig ? onthouden_ : TDagUitKeuze{};
  const bool extraAan = ExtraVeldenGetoond(comp_.Club);
  // The printer is not there yet: the clipboard stands in as the first choice.
  const int bestemming = k.Bestemming == 0 ? 1 : k.Bestemming;
  (bestemming == 1 ? Klembord : bestemming == 2 ? Tekstbestand : HtmlBestand)->setChecked(true);
  Startnummer->setChecked(k.Opties.Startnummer);
  Vervang->setChecked(k.Opties.Vervang);
  ZonderPunten->setChecked(k.Opties.ZonderPunten);
  Extra->setChecked(extraAan && k.Opties.Extra);
  Extra->setEnabled(extraAan);
  Informatie->setChecked(k.Opties.Informatie);
  FontAuto->setChecked(k.FontAuto);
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
  k.Bestemming = Klembord->isChecked()       ? 1
                 : Tekstbestand->isChecked() ? 2
                 : HtmlBestand->isChecked()  ? 3
                                             : 0;
  k.Opties.Startnummer = Startnummer->isChecked();
  k.Opties.Vervang = Vervang->isChecked();
  k.Opties.ZonderPunten = ZonderPunten->isChecked();
  k.Opties.Extra = Extra->isEnabled() && Extra->isChecked();
  k.Opties.Informatie = Informatie->isChecked();
  k.FontAuto = FontAuto->isChecked();
  return k;
}

QString TDagUit::Filter(bool html) {
  const QString tekst = T("Tekstbestand (*.txt)"), htm = T("HTML bestand (*.htm *.html)");
  return html ? htm + T(";;") + tekst : tekst + T(";;") + htm;
}

bool TDagUit::Bestand(bool html) {
  const TDagUitKeuze k = Keuze();
  return SchrijfUitvoerBestand(gebruiker_, map_, Filter(html), html, [&](const std::string& pad) {
    return SchrijfDagUitvoer(pad, html ? DagHtml(dag_, comp_, k.Opties, decimaal_)
                                       : DagTekstBestand(dag_, comp_, k.Opties, decimaal_));
  });
}

void TDagUit::Afronden() {
  const TDagUitKeuze k = Keuze();
  onthouden_ = k;
  switch (k.Bestemming) {
    case 1:
      QGuiApplication::clipboard()->setText(Q(DagKlembordTekst(dag_, comp_, k.Opties, decimaal_)));
      break;
    case 2:
    case 3:
      Bestand(k.Bestemming == 3);
      break;
    default:
      break;
  }
}

}  // namespace kzo
