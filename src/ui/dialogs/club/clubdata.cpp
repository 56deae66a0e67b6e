/*
 * Implements the "Club gegevens" dialog, with tabs for the class list, the calculation method, the
 * average and the extra rider fields. Laden fills the controls from the club and the competition
 * and saves the MethRek and RekWarn header fields, because the tie-break presets and
 * "Geavanceerd..." change those in comp_.Club at once; Annuleren puts them back. Toepassen checks
 * the points table, gathers every control into a TClubKeuze through Keuze and applies it inside
 * ctx_.Wijzig. Each class line stores in Qt::UserRole its 1-based position from Laden, or kNieuw,
 * so Keuze can tie lines back to existing classes. The fields kiezen_, klGewijzigd_ and curnr_
 * keep the name box and the selected line in step.
 */
#include "ui/dialogs/club/clubdata.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <tuple>

#include "core/records/instellingen.h"
#include "core/records/punten.h"
#include "core/scoring/bewerken/clubgegevens.h"
#include "ui/dialogs/club/rekavan.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/stringgrid.h"

namespace kzo {

namespace {

// Returns the index of the first checked button, or -1 when none is checked; callers turn -1 into
// 0 with std::max.
template <std::size_t N>
int Gekozen(const std::array<QRadioButton*, N>& knoppen) {
  for (std::size_t i = 0; i < N; ++i)
    if (knoppen[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

template <std::size_t N>
void Kies(const std::array<QRadioButton*, N>& knoppen, int i) {
  // An index outside the group is ignored, so the group keeps whatever it had checked, which can
  // be nothing.
  if (i >= 0 && i < static_cast<int>(N)) knoppen[static_cast<std::size_t>(i)]->setChecked(true);
}

// Creates one button per text, in order. N ties the number of texts to the array size at compile
// time.
template <std::size_t N>
QGroupBox* MaakGroep(const QString& titel, std::array<QRadioButton*, N>& knoppen,
                     const char* const (&teksten)[N]) {
  auto* g = new QGroupBox(titel);
  auto* l = new QVBoxLayout(g);
  for (std::size_t i = 0; i < N; ++i) {
    knoppen[i] = new QRadioButton(T(teksten[i]));
    l->addWidget(knoppen[i]);
  }
  return g;
}

QSpinBox* MaakSpin(int min, int max) {
  auto* s = new QSpinBox;
  s->setRange(min, max);
  return s;
}

// A label after a radio button that checks and focuses its button when clicked.
class TKlikLabel : public QLabel {
 public:
  TKlikLabel(const QString& tekst, QRadioButton* knop) : QLabel(tekst), knop_(knop) {}

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    // A label next to a disabled button does nothing. click() emits clicked, so the handlers
    // connected to the button run just as for a direct click.
    if (!knop_->isEnabled()) return;
    knop_->click();
    knop_->setFocus();
  }

 private:
  QRadioButton* knop_;
};

}  // namespace

TClubData::~TClubData() { disconnect(focusVerbinding_); }

TClubData::TClubData(TContext& ctx, QWidget* ouder)
    : TDialoog(T("Club gegevens"), Help, ouder),
      ctx_(ctx),
      comp_(ctx.Competitie()),
      gebruiker_(ctx.Gebruiker()) {
  // The tab order must match kPagina in F1Context.
  PageControl1 = new QTabWidget;
  PageControl1->addTab(MaakKlassenPagina(), T("&Klasse indeling"));
  PageControl1->addTab(MaakRekenPagina(), T("&Rekenmethode"));
  PageControl1->addTab(MaakGemiddeldePagina(), T("&Gemiddelde"));
  PageControl1->addTab(MaakExtraPagina(), T("&Extra"));

  QDialogButtonBox* knoppen = MaakKnoppen();
  // Enter belongs to the name box and the points table; "&Ok" is clicked, never implied.
  OkKnop->setDefault(false);
  for (QPushButton* k : {OkKnop, HelpKnop, AnnuleerKnop}) k->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addWidget(knoppen);
  // With SetFixedSize the dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TClubData::F1Context() const {
  static constexpr int kPagina[4] = {HelpKlassen, HelpRekenmethode, HelpGemiddelde, HelpExtra};
  // currentIndex is -1 without a current tab; the clamp sends that, and any index past 3, to a
  // valid help page.
  return kPagina[std::clamp(PageControl1->currentIndex(), 0, 3)];
}

// ---- pages ----

QWidget* TClubData::MaakKlassenPagina() {
  auto* pagina = new QWidget;
  EditCN = new QLineEdit;
  EditCN->setMaxLength(30);
  auto* clubLabel = new QLabel(T("&Club naam :"));
  clubLabel->setBuddy(EditCN);

  auto* groep = new QGroupBox(T("Klasse indeling"));
  ListBox1 = new QListWidget;
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  EditKL = new QLineEdit;
  EditKL->setMaxLength(30);
  EditKL->installEventFilter(this);
  Button4 = new QPushButton(T("&Toevoegen"));
  Button5 = new QPushButton(T("&Verwijderen"));
  SpeedButton1 = new QToolButton;
  SpeedButton2 = new QToolButton;
  SpeedButton1->setArrowType(Qt::UpArrow);
  SpeedButton2->setArrowType(Qt::DownArrow);
  SpeedButton1->setToolTip(T("Verplaats klasse omhoog"));
  SpeedButton2->setToolTip(T("Verplaats klasse omlaag"));

  auto* pijlen = new QVBoxLayout;
  pijlen->addStretch();
  pijlen->addWidget(SpeedButton1);
  pijlen->addWidget(SpeedButton2);
  pijlen->addStretch();
  auto* g = new QGridLayout(groep);
  g->addWidget(ListBox1, 0, 0);
  g->addLayout(pijlen, 0, 1);
  g->addWidget(EditKL, 1, 0);
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(Button4);
  knoppen->addWidget(Button5);
  knoppen->addStretch();
  g->addLayout(knoppen, 2, 0, 1, 2);

  auto* l = new QGridLayout(pagina);
  l->addWidget(clubLabel, 0, 0);
  l->addWidget(EditCN, 0, 1);
  l->addWidget(groep, 1, 0, 1, 2);

  // kiezen_ is true while the code changes the selection itself, so only the user's selections run
  // KlasseKiezen.
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
    if (!kiezen_) KlasseKiezen();
  });
  // A click on the chosen line still takes a typed name.
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { KlasseKiezen(); });
  // textEdited fires only on typing, not on setText, so a name loaded into the box is not taken as
  // a change.
  connect(EditKL, &QLineEdit::textEdited, this, [this] { klGewijzigd_ = true; });
  connect(Button4, &QPushButton::clicked, this, &TClubData::Toevoegen);
  connect(Button5, &QPushButton::clicked, this, &TClubData::Verwijderen);
  connect(SpeedButton1, &QToolButton::clicked, this, &TClubData::Omhoog);
  connect(SpeedButton2, &QToolButton::clicked, this, &TClubData::Omlaag);
  return pagina;
}

QWidget* TClubData::MaakRekenPagina() {
  auto* pagina = new QWidget;

  GroupPunten = new QGroupBox(T("Puntentelling"));
  MaakPuntenTabel();
  Label11 = new QLabel(T("Aftrek punten na plaats "));
  // The range 1 to 10 matches the ten points cells.
  SpinEdit1 = MaakSpin(1, 10);
  Label11->setBuddy(SpinEdit1);
  CheckBox1 = new QCheckBox(T("Gefinisht = &minimaal 1 punt"));
  auto* pl = new QGridLayout(GroupPunten);
  pl->addWidget(StringGrid1, 0, 0, 1, 3);
  pl->addWidget(Label11, 1, 0);
  pl->addWidget(SpinEdit1, 1, 1);
  pl->addWidget(CheckBox1, 1, 2, Qt::AlignRight);
  pl->setColumnStretch(2, 1);

  static const char* const kOpslag[2] = {"&Finish volgorde", "&Punten toekenning"};
  // RadioGroup4Items[0] is finishing order and [1] is points; Laden, OpslagGeklikt and Toepassen
  // rely on that order.
  RadioGroup4 = MaakGroep(T("Opslag methode uitslagen"), RadioGroup4Items, kOpslag);

  // Tie-break presets and the own sequence.
  auto* gelijk = new QGroupBox;
  RadioButton1 = new QRadioButton(T("De meeste &Beste uitslagen"));
  RadioButton2 = new QRadioButton(T("Ongebruikte &uitslagen erbij"));
  RadioButton5 = new QRadioButton(T("Aantal 1e, 2e en 3e plaatsen"));
  RadioButton6 = new QRadioButton;
  Button6 = new QPushButton(T("Geavanceerd..."));
  auto* gl = new QGridLayout(gelijk);
  gl->addWidget(RadioButton1, 0, 0);
  gl->addWidget(new TKlikLabel(T("bepaalt de uitslag"), RadioButton1), 0, 1);
  gl->addWidget(RadioButton2, 1, 0);
  gl->addWidget(new TKlikLabel(T("tellen totdat er verschil is."), RadioButton2), 1, 1);
  gl->addWidget(RadioButton5, 2, 0);
  gl->addWidget(new TKlikLabel(T("en de laatste uitslag"), RadioButton5), 2, 1);
  auto* eigen = new QHBoxLayout;
  eigen->addWidget(RadioButton6);
  eigen->addWidget(Button6);
  eigen->addStretch();
  gl->addLayout(eigen, 3, 0, 1, 2);
  gl->setColumnStretch(1, 1);

  // Net total: counting results or discards.
  auto* netto = new QGroupBox;
  RadioButton3 = new QRadioButton(T("Bereken &tellende uitslagen :"));
  SEproc = MaakSpin(0, 100);
  SEplm = MaakSpin(0, 500);
  procLabel_ = new QLabel(T("% &van ingevoerde uitslagen"));
  procLabel_->setBuddy(SEproc);
  plusLabel_ = new QLabel(T("+"));
  plmLabel_ = new QLabel(T("Uitslag(en)"));
  static const char* const kAfronding[2] = {"&Naar boven", "N&aar beneden"};
  RadioGroup1 = MaakGroep(T("Afronding procent berekening"), RadioGroup1Items, kAfronding);
  RadioButton4 = new QRadioButton(T("&Schrapresultaten :"));
  SEschrap = MaakSpin(0, 500);
  schrapLabel_ = new QLabel(T("Aantal te schrappen uitslagen"));
  CheckBox2 = new QCheckBox(T("Diskwalificatie (DQ) kan geschrapt worden"));
  CheckBox2->setToolTip(T("Uit = DQ telt altijd mee voor netto punten"));
  auto* nl = new QGridLayout(netto);
  nl->addWidget(RadioButton3, 0, 0, 1, 4);
  nl->addWidget(SEproc, 1, 0);
  nl->addWidget(procLabel_, 1, 1);
  nl->addWidget(plusLabel_, 1, 2);
  nl->addWidget(SEplm, 2, 0);
  nl->addWidget(plmLabel_, 2, 1);
  nl->addWidget(RadioGroup1, 1, 3, 2, 1);
  nl->addWidget(RadioButton4, 3, 0, 1, 4);
  nl->addWidget(SEschrap, 4, 0);
  nl->addWidget(schrapLabel_, 4, 1, 1, 3);
  nl->addWidget(CheckBox2, 5, 0, 1, 4);
  nl->setColumnStretch(3, 1);
  // One choice of two, whatever else shares their box: a second click never clears it.
  auto* nettoKeuze = new QButtonGroup(netto);
  nettoKeuze->addButton(RadioButton3);
  nettoKeuze->addButton(RadioButton4);

  // Radio buttons in different boxes are exclusive per box already.
  auto* links = new QVBoxLayout;
  links->addWidget(GroupPunten);
  links->addWidget(RadioGroup4);
  links->addWidget(gelijk);
  links->addStretch();
  auto* l = new QHBoxLayout(pagina);
  l->addLayout(links);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(netto);
  rechts->addWidget(MaakKlassering());
  rechts->addStretch();
  l->addLayout(rechts);

  const std::pair<QRadioButton*, int> kVoorkeur[] = {{RadioButton1, RekMethodeBeste},
                                                     {RadioButton2, RekMethodeOngebruikt},
                                                     {RadioButton5, RekMethodePlaatsen},
                                                     {RadioButton6, RekMethodeEigen}};
  for (const auto& [knop, n] : kVoorkeur)
    connect(knop, &QRadioButton::clicked, this, [this, n = n] { RekMethodeGeklikt(n); });
  connect(Button6, &QPushButton::clicked, this, [this] {
    // The advanced dialog edits comp_.Club directly; Annuleren undoes this through the copies
    // taken in Laden. Its help requests are passed on through this dialog's Hulp.
    TRekAvan d(comp_.Club, gebruiker_, this);
    connect(&d, &TDialoog::Hulp, this, &TDialoog::Hulp);
    d.Open(gebruiker_);
  });
  // nettoKeuze makes the two buttons exclusive, so checking RadioButton4 also toggles RadioButton3
  // off. This one connection therefore covers both.
  connect(RadioButton3, &QRadioButton::toggled, this, [this] { NettoMethode(); });
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { AftrekGewijzigd(); });
  for (QRadioButton* k : RadioGroup4Items)
    connect(k, &QRadioButton::clicked, this, [this] { OpslagGeklikt(); });
  return pagina;
}

QGroupBox* TClubData::MaakKlassering() {
  GroupKlassering = new QGroupBox(T("Klassering"));
  // Value 0 shows as "geen", that is, no minimum.
  SEminimum = MaakSpin(0, MaxUitslagen);
  SEminimum->setSpecialValueText(T("geen"));
  CBminimum = new QComboBox;
  CBminimum->addItems({T("uitslagen"), T("% van de tellende uitslagen")});
  auto* minLabel = new QLabel(T("Minimum voor k&lassering :"));
  minLabel->setBuddy(SEminimum);
  const QString uitleg =
      T("Wie minder uitslagen heeft, staat onder de geklasseerde rijders "
        "met NK (niet geklasseerd)");
  for (QWidget* w : std::initializer_list<QWidget*>{minLabel, SEminimum, CBminimum})
    w->setToolTip(uitleg);

  auto* vastLabel = new QLabel(T("Vaste punten (uit = geen vaste punten) :"));
  CheckDnf = new QCheckBox(T("Uitgevallen (&dnf)"));
  CheckDns = new QCheckBox(T("N&iet gestart (dns)"));
  CheckDQ = new QCheckBox(T("Diskwalificatie (D&Q)"));
  SEdnf = MaakSpin(0, MaxVastePunten);
  SEdns = MaakSpin(0, MaxVastePunten);
  SEdq = MaakSpin(0, MaxVastePunten);

  auto* g = new QGridLayout(GroupKlassering);
  g->addWidget(minLabel, 0, 0);
  auto* minimum = new QHBoxLayout;
  minimum->addWidget(SEminimum);
  minimum->addWidget(CBminimum);
  minimum->addStretch();
  g->addLayout(minimum, 0, 1);
  g->addWidget(vastLabel, 1, 0, 1, 2);
  const std::pair<QCheckBox*, QSpinBox*> vast[] = {
      {CheckDnf, SEdnf}, {CheckDns, SEdns}, {CheckDQ, SEdq}};
  int rij = 2;
  for (const auto& [vink, spin] : vast) {
    g->addWidget(vink, rij, 0);
    g->addWidget(spin, rij++, 1, Qt::AlignLeft);
    // Each spin box is usable only while its check box is ticked.
    connect(vink, &QCheckBox::toggled, spin, &QSpinBox::setEnabled);
  }
  g->setColumnStretch(1, 1);
  // The maximum is adjusted first, so NettoMethode sees the value as clamped by the new range.
  connect(CBminimum, &QComboBox::currentIndexChanged, this, [this] {
    MinimumSoort();
    NettoMethode();
  });
  connect(SEminimum, &QSpinBox::valueChanged, this, [this] { NettoMethode(); });
  return GroupKlassering;
}

void TClubData::MinimumSoort() {
  // In percentage mode the maximum is 100. QSpinBox clamps the current value to it, so a count of
  // 150 becomes 100 when switched to percent.
  SEminimum->setMaximum(CBminimum->currentIndex() == 1 ? 100 : MaxUitslagen);
}

QWidget* TClubData::MaakGemiddeldePagina() {
  auto* pagina = new QWidget;
  static const char* const kGemiddelde[4] = {"&Uitslagen met meer dan nul punten",
                                             "Uitslagen &met nul of meer punten",
                                             "&Van de netto uitslag", "Alle uitslage&n"};
  auto* l = new QVBoxLayout(pagina);
  l->addWidget(MaakGroep(T("Bereken gemiddelde over"), RadioGroup2Items, kGemiddelde));
  l->addStretch();
  return pagina;
}

QWidget* TClubData::MaakExtraPagina() {
  auto* pagina = new QWidget;
  auto* namen = new QGroupBox(T("Naam extra velden rijdergegevens"));
  auto* nl = new QGridLayout(namen);
  const char* kLabels[3] = {"E&xtra veld 1 :", "Extra ve&ld 2 :", "Extra vel&d 3 :"};
  // Pointers to the member pointers let the loop create Edit1, Edit2 and Edit3 in turn.
  QLineEdit** velden[3] = {&Edit1, &Edit2, &Edit3};
  for (int i = 0; i < 3; ++i) {
    *velden[i] = new QLineEdit;
    (*velden[i])->setMaxLength(15);
    auto* label = new QLabel(T(kLabels[i]));
    label->setBuddy(*velden[i]);
    nl->addWidget(label, i, 0);
    nl->addWidget(*velden[i], i, 1);
  }
  static const char* const kStatus[6] = {"Geen gegevens &tonen", "N&aam van de rijder",
                                         "Het &startnummer",     "Extra veld &1",
                                         "Extra veld &2",        "Extra veld &3"};
  auto* l = new QHBoxLayout(pagina);
  auto* links = new QVBoxLayout;
  links->addWidget(namen);
  links->addStretch();
  l->addLayout(links);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(MaakGroep(T("Toon gegevens op statusregel"), RadioGroup3Items, kStatus));
  rechts->addStretch();
  l->addLayout(rechts);
  return pagina;
}

// ---- loading ----

bool TClubData::Finishvolgorde() const { return SlaatPlaatsenOp(comp_.Club); }

void TClubData::Laden() {
  TClubInfo& club = comp_.Club;
  // This saves the header fields that the presets and "Geavanceerd..." overwrite in place, so
  // Annuleren can restore them.
  std::memcpy(tempRek_.data(), club.MethRek, sizeof club.MethRek);
  tempWrn_ = club.RekWarn;

  EditCN->setText(Q(club.Clubnaam.Get()));
  // Typing starts in the club name, not on a button that a space would press.
  EditCN->setFocus();
  {
    // The blocker keeps itemSelectionChanged, and so KlasseKiezen, from running while the list is
    // rebuilt.
    const QSignalBlocker stil(ListBox1);
    ListBox1->clear();
    int positie = 0;
    // Null entries are skipped, and the rest are renumbered from 1 with the same number stored on
    // their line. For classes [A, null, B], A gets 1 and B gets 2.
    for (auto& k : comp_.Tabs) {
      if (!k) continue;
      k->indexnr = ++positie;
      auto* regel = new QListWidgetItem(Q(k->Naam()), ListBox1);
      regel->setData(Qt::UserRole, positie);
    }
  }

  // punttel[0] holds the number of points used, capped at 10, and cells 1 to 10 hold the points.
  // With punttel[0] = 3 and points 20, 17, 15, cells 1 to 3 are filled and 4 to 10 stay empty; a
  // stored 0 also shows as an empty cell.
  const int n = std::min<int>(club.punttel[0], 10);
  for (int c = 1; c <= 10; ++c) {
    const int v = c <= n ? club.punttel[c] : 0;
    cellen_[static_cast<std::size_t>(c)] = v == 0 ? QString() : QString::number(v);
  }
  StringGrid1->InvalidateGrid();
  SpinEdit1->setValue(club.PuntAftrek);
  ZetLabel11();

  switch (club.RekMethode) {
    case RekMethodeOngebruikt:
      RadioButton2->setChecked(true);
      break;
    case RekMethodePlaatsen:
      RadioButton5->setChecked(true);
      break;
    case RekMethodeEigen:
      RadioButton6->setChecked(true);
      break;
    // Any value not listed, including RekMethodeBeste, checks the first preset.
    default:
      RadioButton1->setChecked(true);
      break;
  }
  Button6->setEnabled(RadioButton6->isChecked());
  SEschrap->setValue(club.Schrap);
  SEproc->setValue(club.RekPercentage);
  SEplm->setValue(club.RekPlus1);
  Kies(RadioGroup2Items, club.GemidOptie);
  // Only the RekAfrondenKeuze bits of RekOptie pick the rounding button.
  Kies(RadioGroup1Items, club.RekOptie & RekAfrondenKeuze);
  if (Schrappen(club))
    RadioButton4->setChecked(true);
  else
    RadioButton3->setChecked(true);
  // NettoMethode must run before CheckBox2 is set below, because it decides whether CheckBox2 is
  // enabled.
  NettoMethode();
  Edit1->setText(Q(club.Veldnaam[0].Get()));
  Edit2->setText(Q(club.Veldnaam[1].Get()));
  Edit3->setText(Q(club.Veldnaam[2].Get()));
  Kies(RadioGroup3Items, StatusVeld(club));

  // The DQ option is ticked only when it applies to the current net method.
  CheckBox2->setChecked(CheckBox2->isEnabled() && DQSchrapbaar(club));
  LaadRegels();

  // Stored as finishing places: the group starts disabled; changing the deduction and
  // back switches it on.
  if (Finishvolgorde()) {
    RadioGroup4Items[0]->setChecked(true);
    RadioGroup4->setEnabled(false);
  } else {
    RadioGroup4Items[1]->setChecked(true);
    RadioGroup4->setEnabled(true);
  }
  // "Minimaal 1 punt" applies only to results stored as finishing order.
  CheckBox1->setEnabled(RadioGroup4Items[0]->isChecked());
  CheckBox1->setChecked(CheckBox1->isEnabled() && Minimaal1Punt(club));
  StringGrid1->setEnabled(true);
  SpinEdit1->setEnabled(true);
  GroupPunten->unsetCursor();

  // A curnr_ of -1 means no line is picked, so a name typed into the empty box is added as a new
  // class by KlasseKiezen.
  curnr_ = -1;
  klGewijzigd_ = false;
  ZetKnoppenKlassen();
}

void TClubData::LaadRegels() {
  regels_ = ClubKeuzeVan(comp_).Regels;
  // A minimum above 0 percent means percentage mode; otherwise the count is used.
  const bool procent = regels_.MinProcent > 0;
  {
    // The blocker keeps the index change from running MinimumSoort and NettoMethode here.
    // MinimumSoort runs next, before setValue, so the value is not clamped by the previous mode's
    // maximum.
    const QSignalBlocker stil(CBminimum);
    CBminimum->setCurrentIndex(procent ? 1 : 0);
  }
  MinimumSoort();
  SEminimum->setValue(procent ? regels_.MinProcent : regels_.MinAantal);
  const std::tuple<QCheckBox*, QSpinBox*, const std::optional<int>&> vast[] = {
      {CheckDnf, SEdnf, regels_.PuntenDnf},
      {CheckDns, SEdns, regels_.PuntenDns},
      {CheckDQ, SEdq, regels_.PuntenDQ}};
  for (const auto& [vink, spin, punten] : vast) {
    vink->setChecked(punten.has_value());
    spin->setEnabled(punten.has_value());
    // A spin box whose check box is off still shows 0.
    spin->setValue(punten.value_or(0));
  }
}

TKlasseringRegels TClubData::Regels() const {
  TKlasseringRegels r = regels_;
  const bool procent = CBminimum->currentIndex() == 1;
  const int v = SEminimum->value();
  // Only what the box shows is the minimum; a file holding both keeps them until it changes.
  const bool zoals = procent ? regels_.MinProcent > 0 && v == regels_.MinProcent
                             : regels_.MinProcent == 0 && v == regels_.MinAantal;
  if (!zoals) {
    r.MinAantal = procent ? 0 : v;
    r.MinProcent = procent ? v : 0;
  }
  auto punten = [](const QCheckBox* vink, const QSpinBox* spin) {
    return vink->isChecked() ? std::optional<int>(spin->value()) : std::nullopt;
  };
  r.PuntenDnf = punten(CheckDnf, SEdnf);
  r.PuntenDns = punten(CheckDns, SEdns);
  r.PuntenDQ = punten(CheckDQ, SEdq);
  return r;
}

// ---- class list ----

void TClubData::ZetKnoppenKlassen() {
  // Deleting and moving need a selected line.
  const bool regel = !ListBox1->selectedItems().isEmpty();
  Button5->setEnabled(regel);
  SpeedButton1->setEnabled(regel);
  SpeedButton2->setEnabled(regel);
}

void TClubData::KiesRegel(int regel) {
  // kiezen_ keeps these selection changes from running KlasseKiezen back.
  kiezen_ = true;
  ListBox1->clearSelection();
  if (regel >= 0 && regel < ListBox1->count()) {
    ListBox1->setCurrentRow(regel);
    ListBox1->item(regel)->setSelected(true);
  }
  kiezen_ = false;
  ZetKnoppenKlassen();
}

void TClubData::KlasseKiezen() {
  // A pending typed name is committed first. With no line picked it is added as a class (Toevoegen
  // ignores an empty box); otherwise it renames the picked line, unless the box is empty.
  if (klGewijzigd_) {
    klGewijzigd_ = false;
    if (curnr_ < 0)
      Toevoegen();
    else if (curnr_ < ListBox1->count() && !EditKL->text().isEmpty())
      ListBox1->item(curnr_)->setText(EditKL->text());
  }
  const auto gekozen = ListBox1->selectedItems();
  const int regel = gekozen.isEmpty() ? -1 : ListBox1->row(gekozen.front());
  if (regel != curnr_) {
    if (regel < 0) {
      EditKL->clear();
      // Unlike -1, the value -5 never equals the row found when nothing is selected, so every
      // later call without a selection clears and focuses the box again.
      curnr_ = -5;
    } else {
      EditKL->setText(gekozen.front()->text());
      curnr_ = regel;
    }
    EditKL->setFocus();
  }
  ZetKnoppenKlassen();
}

void TClubData::Toevoegen() {
  // When the list already holds MaxKlassen lines, or the box is empty, nothing is added and no
  // message is shown.
  if (ListBox1->count() >= MaxKlassen || EditKL->text().isEmpty()) return;
  auto* regel = new QListWidgetItem(EditKL->text());
  // kNieuw marks a line without an existing class; Keuze turns it into -1.
  regel->setData(Qt::UserRole, kNieuw);
  kiezen_ = true;
  ListBox1->addItem(regel);
  kiezen_ = false;
  EditKL->clear();
  klGewijzigd_ = false;
  curnr_ = -1;
  // The selection is cleared while curnr_ stays -1, so the box stays ready for another new class.
  KiesRegel(-1);
}

void TClubData::Verwijderen() {
  // curnr_ can be -1 or -5 when no line is picked; then nothing is deleted.
  if (curnr_ < 0 || curnr_ >= ListBox1->count()) return;
  kiezen_ = true;
  // A deleted class stays until "&Ok", which frees every class no line refers to.
  delete ListBox1->takeItem(curnr_);
  kiezen_ = false;
  // After the last line is deleted, the new last line is picked; an emptied list gives -1.
  if (curnr_ >= ListBox1->count()) curnr_ = ListBox1->count() - 1;
  klGewijzigd_ = false;
  if (curnr_ >= 0) {
    EditKL->setText(ListBox1->item(curnr_)->text());
    KiesRegel(curnr_);
  } else {
    EditKL->clear();
    KiesRegel(-1);
  }
}

void TClubData::Omhoog() {
  const auto gekozen = ListBox1->selectedItems();
  if (gekozen.isEmpty()) return;
  const int regel = ListBox1->row(gekozen.front());
  if (regel <= 0) return;
  kiezen_ = true;
  // takeItem and insertItem move the item object itself, so its stored position moves with it.
  QListWidgetItem* item = ListBox1->takeItem(regel);
  ListBox1->insertItem(regel - 1, item);
  kiezen_ = false;
  curnr_ = regel - 1;
  KiesRegel(regel - 1);
}

void TClubData::Omlaag() {
  const auto gekozen = ListBox1->selectedItems();
  if (gekozen.isEmpty()) return;
  const int regel = ListBox1->row(gekozen.front());
  if (regel >= ListBox1->count() - 1) return;
  kiezen_ = true;
  QListWidgetItem* item = ListBox1->takeItem(regel);
  ListBox1->insertItem(regel + 1, item);
  kiezen_ = false;
  curnr_ = regel + 1;
  KiesRegel(regel + 1);
}

// ---- calculation page ----

void TClubData::RekMethodeGeklikt(int voorkeur) {
  Button6->setEnabled(RadioButton6->isChecked());
  // MethodeVoorkeur writes the preset into comp_.Club at once, which is why Keuze copies MethRek
  // from there.
  MethodeVoorkeur(comp_.Club, voorkeur);
}

void TClubData::NettoMethode() {
  const bool tellend = RadioButton3->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{SEproc, SEplm}) w->setEnabled(tellend);
  // A minimum as a percentage is rounded by the same choice, also while results are discarded.
  const bool procentMinimum =
      CBminimum && SEminimum && CBminimum->currentIndex() == 1 && SEminimum->value() > 0;
  RadioGroup1->setEnabled(tellend || procentMinimum);
  SEschrap->setEnabled(!tellend);
  for (QLabel* l : {procLabel_, plusLabel_, plmLabel_}) l->setEnabled(tellend);
  schrapLabel_->setEnabled(!tellend);
  // Counting 100 percent or discarding 0 results leaves nothing to drop, so the DQ option is
  // disabled. For example, SEproc at 100 disables it, and SEproc at 80 enables it.
  CheckBox2->setEnabled(tellend ? SEproc->value() < 100 : SEschrap->value() > 0);
}

void TClubData::OpslagGeklikt() {
  // anders is true when the chosen storage method differs from the one the file uses.
  const bool anders = RadioGroup4Items[0]->isChecked() != Finishvolgorde();
  // The points table and the storage method are never changed in one visit.
  StringGrid1->setEnabled(!anders);
  SpinEdit1->setEnabled(!anders);
  if (anders)
    GroupPunten->setCursor(Qt::ForbiddenCursor);
  else
    GroupPunten->unsetCursor();
}

void TClubData::AftrekGewijzigd() {
  // The storage group is usable only while the deduction equals the stored value.
  RadioGroup4->setEnabled(SpinEdit1->value() == comp_.Club.PuntAftrek);
}

// ---- closing ----

void TClubData::Annuleren() {
  // This restores the header fields saved by Laden, undoing the presets and the advanced dialog.
  std::memcpy(comp_.Club.MethRek, tempRek_.data(), sizeof comp_.Club.MethRek);
  comp_.Club.RekWarn = tempWrn_;
}

bool TClubData::Toepassen() {
  // A points cell still being edited counts as typed; a refused value keeps the dialog open.
  if (CelOpen() && !CelKlaar()) return false;
  // A table in the wrong order is warned about once; a second "&Ok" keeps it.
  if (!ControleerVolgorde()) return false;
  // With no class lines, nothing is applied and the dialog still closes.
  if (ListBox1->count() == 0) return true;
  TClubKeuze keuze = Keuze();
  const bool naarPlaatsen = RadioGroup4Items[0]->isChecked();
  // The question is asked only when the storage method changes. Answering no keeps the old storage
  // method, while the other settings are still applied.
  if (naarPlaatsen != Finishvolgorde() &&
      gebruiker_.Vraag(T("Opslag methode van de uitslagen wijzigen ?"),
                       IGebruiker::Knoppen::JaNee) == IGebruiker::Antwoord::Ja)
    keuze.Opslag = naarPlaatsen;
  // Classes are rebuilt: nothing may show them meanwhile. The club settings mark the
  // competition themselves.
  ctx_.Wijzig({}, voor::Loslaten, [&] {
    ZetClubGegevens(comp_, keuze);
    return TWijziging{TWijziging::TSoort::Club, 0, false};
  });
  return true;
}

TClubKeuze TClubData::Keuze() const {
  TClubKeuze k;
  k.Clubnaam = S(EditCN->text());
  for (int i = 0; i < ListBox1->count(); ++i) {
    const QListWidgetItem* regel = ListBox1->item(i);
    const int positie = regel->data(Qt::UserRole).toInt();
    // The stored 1-based position becomes a 0-based class index, so UserRole 3 becomes 2; a new
    // line gives -1.
    k.Klassen.push_back({S(regel->text()), positie == kNieuw ? -1 : positie - 1});
  }
  for (int c = 1; c <= 10; ++c) {
    bool ok = false;
    // An empty cell or one that does not parse stores 0.
    const int v = cellen_[static_cast<std::size_t>(c)].toInt(&ok);
    k.Punten[static_cast<std::size_t>(c - 1)] = ok ? v : 0;
  }
  k.PuntAftrek = SpinEdit1->value();
  k.RekMethode = RadioButton5->isChecked()   ? RekMethodePlaatsen
                 : RadioButton2->isChecked() ? RekMethodeOngebruikt
                 : RadioButton6->isChecked() ? RekMethodeEigen
                                             : RekMethodeBeste;
  // The preset buttons and "Geavanceerd..." changed the sequence in the header at once.
  std::memcpy(k.MethRek.data(), comp_.Club.MethRek, sizeof comp_.Club.MethRek);
  k.RekWarn = comp_.Club.RekWarn;
  k.Schrappen = RadioButton4->isChecked();
  k.Schrap = SEschrap->value();
  k.RekPercentage = SEproc->value();
  k.RekPlus1 = SEplm->value();
  // When no rounding button is checked, 0 is stored.
  k.Afronding = std::max(0, Gekozen(RadioGroup1Items));
  k.Minimaal1Punt = CheckBox1->isChecked();
  // The DQ option counts only while it is enabled, matching the rule in NettoMethode.
  k.DQSchrapbaar = CheckBox2->isEnabled() && CheckBox2->isChecked();
  k.GemidOptie = std::max(0, Gekozen(RadioGroup2Items));
  k.Veldnamen = {S(Edit1->text()), S(Edit2->text()), S(Edit3->text())};
  k.StatusVeld = std::max(0, Gekozen(RadioGroup3Items));
  k.Regels = Regels();
  return k;
}

}  // namespace kzo
