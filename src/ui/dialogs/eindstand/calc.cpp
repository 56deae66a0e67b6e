/*
 * Lets the user choose what the final standings show and for which classes, then has them computed
 * on OK. The constructor only builds and wires the controls. Laden fills them from the club's
 * remembered choice, or else from the state's option word, and from the active class. Inschakelen
 * enables or hides controls according to those choices. It runs once after Laden and again after
 * every toggle. Afronden reads the choices back through Keuze, hands the option word to Bewaren
 * first and then computes the standings.
 */
#include "ui/dialogs/eindstand/calc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/file/keuzes.h"
#include "core/records/instellingen.h"
#include "core/records/opties.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

// The check boxes under a radio button sit a little to the right of it.
QHBoxLayout* Ingesprongen(QWidget* w) {
  // The 20-pixel spacing makes the indent, and stretch factor 1 gives the widget the rest of the
  // row.
  auto* rij = new QHBoxLayout;
  rij->addSpacing(20);
  rij->addWidget(w, 1);
  return rij;
}

}  // namespace

// Any n below 2, including 0, gets the singular line; 3 gives "Er zijn 3 tellende uitslagen.".
QString TCalc::AantalTekst(int n) {
  return n < 2 ? T("Er is 1 tellende uitslag.") : T("Er zijn %1 tellende uitslagen.").arg(n);
}

// A club that drops results shows its drop count. Otherwise it shows the percentage, plus the
// extra count only when that is positive: 75 and 2 give "… 75% van de ingevoerde uitslagen + 2.".
QString TCalc::NettoRegelTekst(const TClubInfo& club) {
  if (Schrappen(club)) return T("Schrapresultaten = %1").arg(club.Schrap);
  QString t = T("Netto bereken met %1% van de ingevoerde uitslagen").arg(club.RekPercentage);
  if (club.RekPlus1 > 0) t += T(" + %1").arg(club.RekPlus1);
  return t + QStringLiteral(".");
}

// Only the part of the option word that says how riders out of competition are treated is shown,
// decoded through BMKeuze.
QString TCalc::LaatsteTekst(std::optional<int> eindOptie) {
  if (!eindOptie) return T("Laatste berekening: Nog niet berekend");
  return T("Laatste berekening: BM-rijders: %1").arg(T(BMKeuzeTekst(BMKeuze(*eindOptie))));
}

TCalc::TCalc(TCompetitie& comp, TRekenStaat& staat, char decimaal, TMeldLijst* meldingen,
             QWidget* ouder)
    : TDialoog(T("Eindstanden berekenen"), Help, ouder),
      comp_(comp),
      staat_(staat),
      decimaal_(decimaal),
      meldingen_(meldingen) {
  auto* bereken = new QGroupBox(T("Bereken :"));
  auto* berekenLayout = new QVBoxLayout(bereken);
  BrutoNettoKnop = new QRadioButton(T("&Eindstand met bruto / netto punten"));
  NettoBox = new QCheckBox(T("&Netto totaal"));
  BrutoBox = new QCheckBox(T("&Bruto totaal"));
  DagBox = new QCheckBox(T("Als dagklasse&ment"));
  GemiddeldeKnop = new QRadioButton(T("&Gemiddelde punten"));
  GemiddeldeLabel = new QLabel;
  GemiddeldeLabel->setToolTip(T("Zie Club gegevens, gemiddelde."));
  berekenLayout->addWidget(BrutoNettoKnop);
  berekenLayout->addLayout(Ingesprongen(NettoBox));
  berekenLayout->addLayout(Ingesprongen(BrutoBox));
  berekenLayout->addLayout(Ingesprongen(DagBox));
  berekenLayout->addSpacing(6);
  berekenLayout->addWidget(GemiddeldeKnop);
  berekenLayout->addLayout(Ingesprongen(GemiddeldeLabel));
  berekenLayout->addStretch();

  auto* uitrekenen = new QGroupBox(T("Uitrekenen voor :"));
  auto* uitLayout = new QVBoxLayout(uitrekenen);
  AlleKlassenKnop = new QRadioButton(T("Alle &klassen"));
  NettoRegelLabel = new QLabel;
  NettoRegelLabel->setWordWrap(true);
  NettoRegelLabel->setToolTip(T("Zie Club gegevens, rekenmethode."));
  HuidigeKlasseKnop = new QRadioButton(T("&De huidige klasse"));
  NettoGroep = new QGroupBox(T("Netto berekening"));
  auto* nettoLayout = new QGridLayout(NettoGroep);
  AantalLabel = new QLabel;
  NettoSpin = new QSpinBox;
  // The upper bound here only limits typing; Laden lowers the maximum to the active class's
  // counting results.
  NettoSpin->setRange(1, 500);
  NettoSpin->setValue(1);
  NettoSpin->setMinimumWidth(NettoSpin->fontMetrics().horizontalAdvance(QStringLiteral("888")) +
                             40);
  auto* overLabel = new QLabel(T("Netto punten bereken over"));
  overLabel->setBuddy(NettoSpin);
  nettoLayout->addWidget(AantalLabel, 0, 0, 1, 3);
  nettoLayout->addWidget(overLabel, 1, 0);
  nettoLayout->addWidget(NettoSpin, 1, 1);
  nettoLayout->addWidget(new QLabel(T("uitslagen")), 1, 2);
  nettoLayout->setColumnStretch(3, 1);
  uitLayout->addWidget(AlleKlassenKnop);
  uitLayout->addLayout(Ingesprongen(NettoRegelLabel));
  uitLayout->addWidget(HuidigeKlasseKnop);
  uitLayout->addWidget(NettoGroep);
  uitLayout->addStretch();

  BMLijst = new QComboBox;
  // Four entries with indices 0 to 3, the range Keuze clamps to.
  for (int i = 0; i < 4; ++i) BMLijst->addItem(T(BMKeuzeTekst(i)));
  auto* bmLabel = new QLabel(T("&Voor rijders buitenmededinging geldt :"));
  bmLabel->setBuddy(BMLijst);
  auto* bm = new QHBoxLayout;
  bm->addWidget(bmLabel);
  bm->addWidget(BMLijst, 1);
  // The list shows what the next run does, this line what the last one did: after reopening
  // a file the club's rule is there to see.
  LaatsteLabel = new QLabel;

  QDialogButtonBox* knoppen = MaakKnoppen();

  auto* boven = new QHBoxLayout;
  boven->addWidget(bereken, 1);
  boven->addWidget(uitrekenen, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boven);
  layout->addLayout(bm);
  layout->addWidget(LaatsteLabel);
  layout->addWidget(knoppen);
  // The net-rule label comes and goes: the dialog keeps its size.
  NettoRegelLabel->setMinimumHeight(NettoRegelLabel->fontMetrics().lineSpacing() * 2);
  QSizePolicy beleid = NettoRegelLabel->sizePolicy();
  beleid.setRetainSizeWhenHidden(true);
  NettoRegelLabel->setSizePolicy(beleid);
  // The word-wrapped label would let the layout squeeze the spin's captions.
  overLabel->setMinimumWidth(overLabel->sizeHint().width());
  // The count text for 500, the spin's upper bound, gives the label its widest width, so the
  // layout does not jump when the count changes.
  AantalLabel->setMinimumWidth(AantalLabel->fontMetrics().horizontalAdvance(AantalTekst(500)));

  // The two pairs of radio buttons live in separate groups, so each is exclusive.
  for (QRadioButton* k : {BrutoNettoKnop, GemiddeldeKnop, AlleKlassenKnop, HuidigeKlasseKnop})
    connect(k, &QRadioButton::toggled, this, &TCalc::Inschakelen);
  // At least one total stays checked.
  connect(NettoBox, &QCheckBox::toggled, this, [this](bool aan) {
    // Unchecking one total checks the other. That box then toggles on and does not bounce back, so
    // the pair never ends with both unchecked.
    if (!aan) BrutoBox->setChecked(true);
    Inschakelen();
  });
  connect(BrutoBox, &QCheckBox::toggled, this, [this](bool aan) {
    if (!aan) NettoBox->setChecked(true);
    Inschakelen();
  });
}

void TCalc::Laden() {
  // The club's remembered choice wins; the option word in the computation state is only the
  // fallback. LaatsteLabel uses only the remembered word, so without it the label says nothing has
  // been computed yet.
  const std::optional<int> bewaard = LeesKeuzes(comp_.MynData).EindOptie;
  const TEindKeuze k = EindKeuzeVan(bewaard.value_or(staat_.EindOptie));
  LaatsteLabel->setText(LaatsteTekst(bewaard));
  {
    // The rules run once, after all controls are set.
    QObject* const knoppen[] = {BrutoNettoKnop, GemiddeldeKnop,  NettoBox,
                                BrutoBox,       AlleKlassenKnop, HuidigeKlasseKnop};
    // The blockers live until the end of the block. Without them, each setChecked would run
    // Inschakelen, and the total boxes would force each other on while only half loaded.
    std::vector<QSignalBlocker> stil;
    for (QObject* o : knoppen) stil.emplace_back(o);
    (k.BrutoNetto ? BrutoNettoKnop : GemiddeldeKnop)->setChecked(true);
    NettoBox->setChecked(k.Netto);
    BrutoBox->setChecked(k.Bruto);
    DagBox->setChecked(k.Dag);
    (k.AlleKlassen ? AlleKlassenKnop : HuidigeKlasseKnop)->setChecked(true);
  }
  BMLijst->setCurrentIndex(k.BM);

  TKlasse* actief = comp_.Actief();
  // With no active class the count is 0, and the spin's maximum still stays at 1.
  const int n = actief ? actief->AantalUitslagen() : 0;
  AantalLabel->setText(AantalTekst(n));
  NettoRegelLabel->setText(NettoRegelTekst(comp_.Club));
  GemiddeldeLabel->setText(Q(GemiddeldeTekst(comp_.Club.GemidOptie)));
  // The caller made sure there is a counting result; the spin never goes below 1.
  NettoSpin->setMaximum(std::max(n, 1));
  // NettoAantal is capped to the class's count: with 8 counting results and a rule asking for 10,
  // the spin shows 8.
  NettoSpin->setValue(std::min(NettoAantal(actief, comp_.Club), n));
  Inschakelen();
}

// Radio buttons toggle twice per change, once off and once on, so the rules recompute everything
// from the current check states each time.
void TCalc::Inschakelen() {
  const bool brutoNetto = BrutoNettoKnop->isChecked();
  const bool gemidNetto = comp_.Club.GemidOptie == 2;
  NettoBox->setEnabled(brutoNetto);
  BrutoBox->setEnabled(brutoNetto);
  NettoRegelLabel->setVisible(brutoNetto ? NettoBox->isChecked() : gemidNetto);
  GemiddeldeLabel->setEnabled(!brutoNetto);
  // The spin group matters only for the current class and only when a net figure is computed. When
  // it is enabled, the club's rule label is greyed out because the spin overrides that rule.
  const bool nettoNodig =
      HuidigeKlasseKnop->isChecked() && ((NettoBox->isChecked() && NettoBox->isEnabled()) ||
                                         (GemiddeldeKnop->isChecked() && gemidNetto));
  NettoGroep->setEnabled(nettoNodig);
  NettoRegelLabel->setEnabled(!nettoNodig);
  DagBox->setEnabled(BrutoBox->isChecked() && !NettoBox->isChecked());
}

TEindKeuze TCalc::Keuze() const {
  TEindKeuze k;
  k.BrutoNetto = BrutoNettoKnop->isChecked();
  k.Netto = NettoBox->isChecked();
  k.Bruto = BrutoBox->isChecked();
  k.Dag = DagBox->isChecked();
  // currentIndex is -1 when nothing is selected; the clamp keeps BM within the four entries.
  k.BM = std::clamp(BMLijst->currentIndex(), 0, 3);
  k.AlleKlassen = AlleKlassenKnop->isChecked();
  return k;
}

void TCalc::Afronden() {
  // Bewaren is optional and runs before the computation, so the choice is kept even if the
  // computation reports problems.
  if (Bewaren) Bewaren(EindOptieWoord(Keuze()));
  BerekenEindstanden(comp_, staat_, Keuze(), NettoSpin->value(), decimaal_, meldingen_);
}

}  // namespace kzo
