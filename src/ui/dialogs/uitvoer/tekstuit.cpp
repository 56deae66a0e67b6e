/*
 * Builds the dialog that exports class grids to a text or HTML file. BouwOp creates the controls
 * and connects the toggles to ZetStaat, which enables only the controls that matter for the
 * current choices. Laden fills the class list, enables the total columns the competition has, and
 * sets the controls from OptiesBijOpenen; a class choice stored in the competition overrides the
 * remembered one. Opties packs the radio buttons into WoordA bits and the check boxes into WoordB
 * bits. Vakjes gives Laden and Opties one shared mapping of boxes to bits. Afronden remembers the
 * options, reports the class choice through Bewaren, then asks for a file and writes it.
 */
#include "ui/dialogs/uitvoer/tekstuit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/file/keuzes.h"
#include "ui/dialogs/uitvoer/uitvoerbestand.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {}  // namespace

TTekstUit::TTekstUit(TCompetitie& comp, IGebruiker& gebruiker, TTekstUitOpties& onthouden,
                     const QString& map, char decimaal, QWidget* ouder)
    : TDialoog(T("Uitvoer tekst / HTML bestand"), Help, ouder),
      comp_(comp),
      gebruiker_(gebruiker),
      onthouden_(onthouden),
      map_(map),
      decimaal_(decimaal) {
  // Laden must run after this, because the controls only exist once BouwOp is done.
  BouwOp();
}

void TTekstUit::BouwOp() {
  auto* type = new QGroupBox(T("Type bestand:"));
  auto* typeLaag = new QVBoxLayout(type);
  Tekstbestand = new QRadioButton(T("Tekstbestand"));
  HtmlBestand = new QRadioButton(T("HTML bestand"));
  typeLaag->addWidget(Tekstbestand);
  typeLaag->addWidget(HtmlBestand);

  auto* klassen = new QGroupBox(T("Uit te voeren klassen"));
  auto* klassenLaag = new QVBoxLayout(klassen);
  HuidigeKlasse = new QRadioButton(T("Hui&dige klasse"));
  AlleKlassen = new QRadioButton(T("Alle k&lassen"));
  SelectieKlassen = new QRadioButton(T("Sele&ctie van klassen:"));
  CheckListBox1 = new QListWidget;
  CheckListBox1->setMinimumHeight(90);
  klassenLaag->addWidget(HuidigeKlasse);
  klassenLaag->addWidget(AlleKlassen);
  klassenLaag->addWidget(SelectieKlassen);
  klassenLaag->addWidget(CheckListBox1, 1);

  auto* scheiden = new QGroupBox(T("Velden scheiden met :"));
  auto* scheidenLaag = new QGridLayout(scheiden);
  Tabteken = new QRadioButton(T("&Tabteken"));
  Puntkomma = new QRadioButton(T("&Puntkomma"));
  ElkVeldRegel = new QRadioButton(T("&Elk veld op nieuwe regel"));
  Karakter = new QRadioButton(T("&Karakter:"));
  KarakterTekst = new QLineEdit;
  KarakterTekst->setMaximumWidth(60);
  scheidenLaag->addWidget(Tabteken, 0, 0, 1, 2);
  scheidenLaag->addWidget(Puntkomma, 1, 0, 1, 2);
  scheidenLaag->addWidget(ElkVeldRegel, 2, 0, 1, 2);
  scheidenLaag->addWidget(Karakter, 3, 0);
  scheidenLaag->addWidget(KarakterTekst, 3, 1, Qt::AlignLeft);
  scheidenLaag->setColumnStretch(1, 1);

  auto* inclusief = new QGroupBox(T("Uitvoer bewerkscherm  inclusief :"));
  auto* inclusiefLaag = new QGridLayout(inclusief);
  Uitslagen = new QCheckBox(T("&Uitslagen"));
  Startnummer = new QCheckBox(T("&Startnummer"));
  Netto = new QCheckBox(T("Netto"));
  Bruto = new QCheckBox(T("Bruto"));
  Totaal = new QCheckBox(T("Totaal"));
  AantalUitslagen = new QCheckBox(T("Aantal uitslagen"));
  Gemiddelde = new QCheckBox(T("Gemiddelde"));
  inclusiefLaag->addWidget(Uitslagen, 0, 0);
  inclusiefLaag->addWidget(Startnummer, 1, 0);
  inclusiefLaag->addWidget(Netto, 2, 0);
  inclusiefLaag->addWidget(Bruto, 3, 0);
  inclusiefLaag->addWidget(Totaal, 0, 1);
  inclusiefLaag->addWidget(AantalUitslagen, 1, 1);
  inclusiefLaag->addWidget(Gemiddelde, 2, 1);

  auto* diverse = new QGroupBox(T("Diverse :"));
  auto* diverseLaag = new QVBoxLayout(diverse);
  Informatie = new QCheckBox(T("&Informatie uitslagen uitvoeren"));
  WisselNaam = new QCheckBox(T("&Wissel naam"));
  Clubnaam = new QCheckBox(T("Clubnaam uitvoeren"));
  KlasseNaam = new QCheckBox(T("Naam klasse uitvoeren"));
  AlleenGeselecteerd = new QCheckBox(T("Alleen geselecteerde rijders"));
  for (QCheckBox* c : {Informatie, WisselNaam, Clubnaam, KlasseNaam, AlleenGeselecteerd})
    diverseLaag->addWidget(c);

  auto* uitslagen = new QGroupBox(T("Uitslagen :"));
  auto* uitslagenLaag = new QGridLayout(uitslagen);
  NulLeeg = new QCheckBox(T("Uitslagen met &nul punten = Leeg"));
  LeegPrint = new QCheckBox(T("Uitslag leeg, Print :"));
  LeegTekst = new QLineEdit;
  LeegTekst->setMaxLength(4);
  LeegTekst->setMaximumWidth(60);
  EenVeld = new QCheckBox(T("&Beschouw alle uitslagen als 1 veld"));
  TussenLabel = new QLabel(T("Ka&rakter(s) tussen uitslagen: "));
  TussenTekst = new QLineEdit;
  TussenTekst->setMaximumWidth(60);
  TussenLabel->setBuddy(TussenTekst);
  uitslagenLaag->addWidget(NulLeeg, 0, 0, 1, 2);
  uitslagenLaag->addWidget(LeegPrint, 1, 0);
  uitslagenLaag->addWidget(LeegTekst, 1, 1, Qt::AlignLeft);
  uitslagenLaag->addWidget(EenVeld, 2, 0, 1, 2);
  uitslagenLaag->addWidget(TussenLabel, 3, 0, Qt::AlignRight);
  uitslagenLaag->addWidget(TussenTekst, 3, 1, Qt::AlignLeft);
  uitslagenLaag->setColumnStretch(1, 1);

  // Radio buttons in one box but of two questions need their own groups.
  auto groep = [this](std::initializer_list<QRadioButton*> knoppen) {
    // The group is exclusive by default and is parented to the dialog, which deletes it.
    auto* g = new QButtonGroup(this);
    for (QRadioButton* k : knoppen) g->addButton(k);
  };
  groep({Tekstbestand, HtmlBestand});
  groep({HuidigeKlasse, AlleKlassen, SelectieKlassen});
  groep({Tabteken, Puntkomma, ElkVeldRegel, Karakter});

  auto* links = new QVBoxLayout;
  links->addWidget(type);
  links->addWidget(klassen, 1);
  links->addWidget(scheiden);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(inclusief);
  rechts->addWidget(diverse);
  rechts->addWidget(uitslagen);
  rechts->addStretch();
  auto* kolommen = new QHBoxLayout;
  kolommen->addLayout(links, 1);
  kolommen->addLayout(rechts, 1);
  auto* laag = new QVBoxLayout(this);
  laag->addLayout(kolommen);
  laag->addWidget(MaakKnoppen());

  // toggled fires both for the button turned off and for the one turned on, so a radio switch runs
  // ZetStaat twice with the same outcome. Among the check boxes, only these three change what is
  // enabled.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           Tekstbestand, HtmlBestand, Uitslagen, LeegPrint, EenVeld, Tabteken, Puntkomma,
           ElkVeldRegel, Karakter})
    connect(b, &QAbstractButton::toggled, this, &TTekstUit::ZetStaat);
  // Only the button turned on calls KlassenKeuze, so one switch gives one call.
  for (QRadioButton* b : {HuidigeKlasse, AlleKlassen, SelectieKlassen})
    connect(b, &QAbstractButton::toggled, this, [this](bool aan) {
      if (aan) KlassenKeuze();
    });
}

void TTekstUit::ZetStaat() {
  const bool tekst = Tekstbestand->isChecked();
  const bool uit = Uitslagen->isChecked();
  CheckListBox1->setEnabled(SelectieKlassen->isChecked());
  NulLeeg->setEnabled(uit);
  LeegPrint->setEnabled(uit);
  // The placeholder text needs both "&Uitslagen" and "Uitslag leeg, Print :" checked.
  LeegTekst->setEnabled(uit && LeegPrint->isChecked());
  // Joined results and field separators mean nothing in an HTML table.
  EenVeld->setEnabled(uit && tekst);
  // With HTML chosen, the join box and its separator text are disabled even when the box stays
  // checked.
  TussenLabel->setEnabled(uit && tekst && EenVeld->isChecked());
  TussenTekst->setEnabled(TussenLabel->isEnabled());
  for (QRadioButton* b : {Tabteken, Puntkomma, ElkVeldRegel, Karakter}) b->setEnabled(tekst);
  KarakterTekst->setEnabled(tekst && Karakter->isChecked());
}

void TTekstUit::KlassenKeuze() {
  ZetStaat();
  if (SelectieKlassen->isChecked()) {
    // Selecting the first row and focusing the list lets the classes be checked from the keyboard.
    // Leaving "Selectie" clears only the selection, not the check marks, and Opties still reports
    // checked classes.
    if (CheckListBox1->count() > 0) CheckListBox1->setCurrentRow(0);
    CheckListBox1->setFocus();
  } else {
    CheckListBox1->clearSelection();
  }
}

void TTekstUit::Laden() {
  CheckListBox1->clear();
  for (int t = 0; t < static_cast<int>(comp_.Tabs.size()); ++t) {
    const TKlasse* k = comp_.Tabs[static_cast<std::size_t>(t)].get();
    if (!k) continue;
    auto* item = new QListWidgetItem(Q(k->Naam()), CheckListBox1);
    // The flags make each class row checkable; the tab index stays in the item data because empty
    // tabs are skipped.
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, t);
  }

  const TTotaalKeuzes totalen = TotaalKeuzes(comp_);
  Netto->setEnabled(totalen.Netto);
  Bruto->setEnabled(totalen.Bruto);
  // A disabled box still takes its remembered state from Vakjes below, and Opties still reads it.
  for (QCheckBox* c : {Totaal, AantalUitslagen, Gemiddelde}) c->setEnabled(totalen.Gemiddelde);

  const TTekstUitOpties o = OptiesBijOpenen(comp_, onthouden_);
  (o.Html() ? HtmlBestand : Tekstbestand)->setChecked(true);
  (o.A(UitAAlleKlassen)       ? AlleKlassen
   : o.A(UitASelectieKlassen) ? SelectieKlassen
                              : HuidigeKlasse)
      ->setChecked(true);
  // A stored choice overrides the remembered one, including a remembered "Selectie". A stored
  // false, for example, gives "Hui&dige klasse".
  if (const auto alle = LeesKeuzes(comp_.MynData).ExportAlleKlassen)
    (*alle ? AlleKlassen : HuidigeKlasse)->setChecked(true);
  (o.A(UitAPuntkomma)      ? Puntkomma
   : o.A(UitAElkVeldRegel) ? ElkVeldRegel
   : o.A(UitAKarakter)     ? Karakter
                           : Tabteken)
      ->setChecked(true);
  // Each box is checked when its bit is set in WoordB.
  for (const auto& [vakje, bit] : Vakjes()) vakje->setChecked(o.B(bit));
  // The rider subset is never restored; it starts unchecked each time.
  AlleenGeselecteerd->setChecked(false);
  LeegTekst->setText(Q(o.LeegTekst));
  TussenTekst->setText(Q(o.TussenTekst));
  KarakterTekst->setText(Q(o.KarakterTekst));
  // Runs after all values are set, so the enabled states match the loaded choices.
  KlassenKeuze();
}

// Laden and Opties both read this table, so one box always maps to the same bit both ways. The
// array length must equal the number of pairs, because a missing pair would leave a null box for
// both to use.
std::array<std::pair<QCheckBox*, std::uint16_t>, 14> TTekstUit::Vakjes() const {
  return {{{Uitslagen, UitBUitslagen},
           {Startnummer, UitBStartnummer},
           {Totaal, UitBTotaal},
           {AantalUitslagen, UitBAantalUitslagen},
           {NulLeeg, UitBNulLeeg},
           {EenVeld, UitBEenVeld},
           {Gemiddelde, UitBGemiddelde},
           {Informatie, UitBInformatie},
           {WisselNaam, UitBWisselNaam},
           {LeegPrint, UitBLeegPrint},
           {Clubnaam, UitBClubnaam},
           {KlasseNaam, UitBKlasseNaam},
           {Netto, UitBNetto},
           {Bruto, UitBBruto}}};
}

TTekstUitOpties TTekstUit::Opties() const {
  TTekstUitOpties o;
  // This base bit is always set. Text output has no bit of its own and means only that UitAHtml is
  // absent.
  std::uint16_t a = UitAAanwezig;
  if (HtmlBestand->isChecked()) a |= UitAHtml;
  const std::pair<QRadioButton*, std::uint16_t> knoppen[] = {{HuidigeKlasse, UitAHuidigeKlasse},
                                                             {AlleKlassen, UitAAlleKlassen},
                                                             {SelectieKlassen, UitASelectieKlassen},
                                                             {Tabteken, UitATabteken},
                                                             {Puntkomma, UitAPuntkomma},
                                                             {ElkVeldRegel, UitAElkVeldRegel},
                                                             {Karakter, UitAKarakter}};
  // Each checked radio button adds its bit, which gives one class bit and one separator bit.
  for (const auto& [knop, bit] : knoppen)
    if (knop->isChecked()) a |= bit;
  std::uint16_t b = 0;
  for (const auto& [vakje, bit] : Vakjes())
    if (vakje->isChecked()) b |= bit;
  o.WoordA = a;
  o.WoordB = b;
  o.LeegTekst = S(LeegTekst->text());
  o.TussenTekst = S(TussenTekst->text());
  o.KarakterTekst = S(KarakterTekst->text());
  // Checked classes are collected whatever class choice is made, each as its tab index.
  for (int i = 0; i < CheckListBox1->count(); ++i) {
    const QListWidgetItem* item = CheckListBox1->item(i);
    if (item->checkState() == Qt::Checked) o.Klassen.push_back(item->data(Qt::UserRole).toInt());
  }
  o.AlleenGeselecteerd = AlleenGeselecteerd->isChecked();
  return o;
}

QString TTekstUit::Filter() {
  return T(
      "Tekstbestanden [*.txt] (*.txt);;HTML bestand [*.html / *.htm] (*.html *.htm);;"
      "Alle bestanden (*)");
}

bool TTekstUit::Uitvoeren(const TTekstUitOpties& o, const QString& map, char decimaal) {
  // The writer is called with the path chosen in the save dialog, and its result becomes the
  // return value.
  return SchrijfUitvoerBestand(gebruiker_, map, Filter(), o.Html(), [&](const std::string& pad) {
    return SchrijfTekstUitvoer(pad, comp_, o, decimaal);
  });
}

void TTekstUit::Afronden() {
  const TTekstUitOpties o = Opties();
  // The choices are remembered before the save dialog opens, so they are kept even if it is
  // cancelled.
  onthouden_ = OptiesOnthouden(o);
  // Bewaren is optional and is not called for "Selectie".
  if (Bewaren && !SelectieKlassen->isChecked()) Bewaren(AlleKlassen->isChecked());
  Uitvoeren(o, map_, decimaal_);
}

}  // namespace kzo
