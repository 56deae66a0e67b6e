/*
 * Runs the quick-results dialog. Invoer gathers the memo's lines, the column choice and the choice
 * for each unknown start number into one TVolgordeInvoer. Controleer checks it against the active
 * class after every edit, and Toepassen hands it to VoerVolgordeIn inside ctx_.Wijzig. Laden sets
 * the result range and the preset column from the grid before the dialog is used. toevoegen_ holds
 * the user's choices for unknown numbers in upper case; changing the default clears them, and done
 * clears both the choices and the memo, so each opening starts empty.
 */
#include "ui/dialogs/snel/sneluitdialoog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/file/meldingen.h"
#include "core/records/cp1252.h"
#include "core/records/opties.h"
#include "core/scoring/uitslagen/sneluit.h"
#include "core/scoring/uitslagen/volgordecontrole.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

// Joins the lines with '\n' and no newline after the last one, so {"1","2","3"} becomes "1\n2\n3"
// and the memo gets no trailing empty line.
QString Samen(const std::vector<std::string>& regels) {
  QStringList l;
  for (const std::string& r : regels) l << Q(r);
  return l.join(QLatin1Char('\n'));
}

}  // namespace

TSnelUit::TSnelUit(TContext& ctx, QWidget* ouder)
    : TDialoog(T("Snel uitslagen toevoegen"), Help, ouder), ctx_(ctx), comp_(ctx.Competitie()) {
  Label3 = new QLabel(T("Startnrs volgens finish volgorde invoeren.\nEén per regel:"));
  Memo1 = new QPlainTextEdit;
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab is typed into the memo instead of moving focus; Controleer's emptiness check treats tabs
  // as blank.
  Memo1->setTabChangesFocus(false);
  // The filter lets eventFilter swallow Enter whenever EnterToegestaan refuses it.
  Memo1->installEventFilter(this);
  Label3->setBuddy(Memo1);
  Label1 = new QLabel(T("Positie :"));
  Label2 = new QLabel(QStringLiteral("1"));
  auto* positie = new QHBoxLayout;
  positie->addWidget(Label1);
  positie->addWidget(Label2);
  positie->addStretch();
  Bevindingen = new QLabel;
  Bevindingen->setWordWrap(true);
  Bevindingen->setTextFormat(Qt::PlainText);
  Bevindingen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Thirty riders missing from an order must not push the buttons off the screen.
  BevindingenVak = new QScrollArea;
  BevindingenVak->setWidget(Bevindingen);
  BevindingenVak->setWidgetResizable(true);
  BevindingenVak->setFrameShape(QFrame::NoFrame);
  BevindingenVak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The area is at most eight lines high; more findings scroll instead of growing the dialog.
  BevindingenVak->setMaximumHeight(Bevindingen->fontMetrics().lineSpacing() * 8);
  BevindingenVak->hide();
  Onbekend = new QListWidget;
  Onbekend->setMaximumHeight(Onbekend->fontMetrics().lineSpacing() * 6);
  Onbekend->hide();
  auto* links = new QVBoxLayout;
  links->addWidget(Label3);
  links->addWidget(Memo1, 1);
  links->addLayout(positie);
  links->addWidget(BevindingenVak);
  links->addWidget(Onbekend);

  RadioButton1 = new QRadioButton(T("Als nieuwe uitslag"));
  RadioButton2 = new QRadioButton(T("Wijzig uitslag kolom :"));
  auto* kolomKeuze = new QButtonGroup(this);
  kolomKeuze->addButton(RadioButton1);
  kolomKeuze->addButton(RadioButton2);
  SpinEdit1 = new QSpinBox;
  // This range is provisional; Laden narrows it to the class's result count.
  SpinEdit1->setRange(1, MaxUitslagen);
  Button4 = new QPushButton(T("Haal uitslag"));
  // With auto-default off, Enter never fires this button as the default, which would clear and
  // refill the memo.
  Button4->setAutoDefault(false);
  auto* kolom = new QGridLayout;
  kolom->addWidget(RadioButton1, 0, 0, 1, 2);
  kolom->addWidget(RadioButton2, 1, 0);
  kolom->addWidget(SpinEdit1, 1, 1);
  kolom->addWidget(Button4, 2, 1);

  RadioGroup1 = new QGroupBox(T("Startnr. dat niet voorkomt :"));
  NieuweRijderKnop = new QRadioButton(T("Als nieuwe rijder toevoegen"));
  NegerenKnop = new QRadioButton(T("Negeren"));
  auto* groep = new QVBoxLayout(RadioGroup1);
  groep->addWidget(NieuweRijderKnop);
  groep->addWidget(NegerenKnop);
  NieuweRijderKnop->setChecked(true);

  auto* rechts = new QVBoxLayout;
  rechts->addLayout(kolom);
  rechts->addSpacing(8);
  rechts->addWidget(RadioGroup1);
  rechts->addStretch();

  auto* boven = new QHBoxLayout;
  boven->addLayout(links, 1);
  boven->addLayout(rechts);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boven, 1);
  layout->addWidget(MaakKnoppen());
  Memo1->setMinimumSize(Memo1->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M'))),
                        Memo1->fontMetrics().lineSpacing() * 16);

  connect(RadioButton1, &QRadioButton::toggled, this, &TSnelUit::Inschakelen);
  connect(RadioButton2, &QRadioButton::toggled, this, &TSnelUit::Inschakelen);
  connect(Button4, &QPushButton::clicked, this, &TSnelUit::HaalUitslag);
  connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, &TSnelUit::ToonPositie);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TSnelUit::Controleer);
  // Only RadioButton1 is connected: in the two-button group a change of one always toggles the
  // other, so one signal covers both.
  connect(RadioButton1, &QRadioButton::toggled, this, &TSnelUit::Controleer);
  connect(SpinEdit1, &QSpinBox::valueChanged, this, &TSnelUit::Controleer);
  // A new default applies to every unknown number again.
  connect(NieuweRijderKnop, &QRadioButton::toggled, this, [this] {
    toevoegen_.clear();
    Controleer();
  });
  connect(Onbekend, &QListWidget::itemChanged, this, &TSnelUit::OnbekendGewijzigd);
}

// The controls go after this object's members: what they still say on the way out (the
// memo's text, a toggle) must not reach the findings.
TSnelUit::~TSnelUit() {
  for (QObject* o :
       std::initializer_list<QObject*>{Memo1, RadioButton1, SpinEdit1, NieuweRijderKnop, Onbekend})
    o->disconnect(this);
}

void TSnelUit::Laden() {
  TKlasse* k = comp_.Actief();
  const int n = k ? k->NR_Uit() : 0;
  // Results run from 1 to n. With none, the range is 1..1 and RadioButton2 is disabled just below.
  SpinEdit1->setRange(1, std::max(n, 1));
  int huidig = 1;
  if (k && k->SG.Col >= 0 && k->SG.Col < k->SG.ColCount()) {
    const TColData* cd = k->SG.Kolom(k->SG.Col);
    // Presets the result under the grid's cursor: a cursor on result 3 of 5 gives 3, and any other
    // column keeps 1.
    if (cd && cd->mode == VeldUitslag && cd->Data >= 1 && cd->Data <= n) huidig = cd->Data;
  }
  SpinEdit1->setValue(huidig);
  RadioButton1->setChecked(true);
  RadioButton2->setEnabled(n > 0);
  // At the maximum no new column can be added, so replacing is forced and the user is told.
  if (n >= MaxUitslagen) {
    RadioButton2->setChecked(true);
    RadioButton1->setEnabled(false);
    ctx_.Gebruiker().Melding(meld::MaxUitslagen);
  }
  Inschakelen();
  ToonPositie();
  Controleer();
}

void TSnelUit::Inschakelen() {
  const bool wijzig = RadioButton2->isChecked();
  SpinEdit1->setEnabled(wijzig);
  // Fetching is offered only in replace mode and only when SlaatPlaatsenOp holds for the club.
  Button4->setEnabled(wijzig && SlaatPlaatsenOp(comp_.Club));
}

void TSnelUit::ToonPositie() {
  // blockNumber counts from 0; the label shows the 1-based line, which is the finishing position
  // typed there.
  Label2->setText(QString::number(Memo1->textCursor().blockNumber() + 1));
}

std::vector<std::string> TSnelUit::Regels() const {
  QStringList blokken = Memo1->toPlainText().split(QLatin1Char('\n'));
  // A final '\n' leaves an empty last piece: "1\n2\n" gives {"1","2"}. An empty memo splits into
  // {""}, and removing that piece gives no lines.
  if (blokken.last().isEmpty()) blokken.removeLast();
  std::vector<std::string> regels;
  regels.reserve(static_cast<std::size_t>(blokken.size()));
  for (const QString& b : blokken) regels.push_back(S(b));
  return regels;
}

TVolgordeInvoer TSnelUit::Invoer() const {
  return {Regels(),
          {RadioButton2->isChecked() ? SpinEdit1->value() : 0, NieuweRijderKnop->isChecked()},
          toevoegen_};
}

void TSnelUit::Controleer() {
  const TKlasse* k = comp_.Actief();
  const TVolgordeInvoer invoer = Invoer();
  // Nothing typed yet is no refusal to show.
  const bool leeg = std::all_of(invoer.Regels.begin(), invoer.Regels.end(), [](const auto& r) {
    return r.find_first_not_of(" \t\r") == std::string::npos;
  });
  TVolgordeControle c;
  if (k && !leeg) c = ControleerVolgorde(comp_, *k, invoer);
  QStringList tekst;
  if (k && !leeg) {
    if (c.Melding) {
      // The refusal "&Ok" would give, with the start numbers it is about.
      tekst << Q(MeldingTekst(c.Melding));
      if (!c.Wie.empty()) tekst << Q(c.Wie);
    } else {
      tekst << Q(c.Samenvatting(*k));
      for (const std::string& t : c.Teksten()) tekst << Q(t);
    }
  }
  Bevindingen->setText(tekst.join(QLatin1Char('\n')));
  BevindingenVak->setVisible(!tekst.isEmpty());

  QStringList nummers;
  // The upper-case numbers are compared with the ones stored on the items to decide whether the
  // list must be rebuilt.
  for (const TOnbekendNr& o : c.Onbekend) nummers << Q(HoofdLetters(o.Startnr));
  QStringList getoond;
  for (int i = 0; i < Onbekend->count(); ++i)
    getoond << Onbekend->item(i)->data(Qt::UserRole).toString();
  // Blocked so that rebuilding the list and setting check states do not call OnbekendGewijzigd,
  // which would re-enter Controleer.
  const QSignalBlocker stil(Onbekend);
  // The list is rebuilt only when the unknown numbers change, so ticking an item does not recreate
  // the list under the mouse.
  if (getoond != nummers) {
    Onbekend->clear();
    for (const TOnbekendNr& o : c.Onbekend) {
      auto* item = new QListWidgetItem(T("%1 als nieuwe rijder toevoegen").arg(Q(o.Startnr)));
      item->setData(Qt::UserRole, Q(HoofdLetters(o.Startnr)));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      Onbekend->addItem(item);
    }
  }
  // Item i matches c.Onbekend[i], because the rebuild above runs whenever the numbers differ;
  // check states follow c every time.
  for (std::size_t i = 0; i < c.Onbekend.size(); ++i)
    Onbekend->item(static_cast<int>(i))
        ->setCheckState(c.Onbekend[i].Toevoegen ? Qt::Checked : Qt::Unchecked);
  Onbekend->setVisible(!c.Onbekend.empty());
}

void TSnelUit::OnbekendGewijzigd(QListWidgetItem* item) {
  // Keyed by the upper-case number in UserRole, so "a12" and "A12" share one choice.
  toevoegen_[S(item->data(Qt::UserRole).toString())] = item->checkState() == Qt::Checked;
  Controleer();
}

bool TSnelUit::EnterToegestaan() {
  std::vector<std::string> blokken;
  // Unlike Regels, this keeps the trailing empty piece, so the caret's blockNumber always indexes
  // an element.
  for (const QString& b : Memo1->toPlainText().split(QLatin1Char('\n'))) blokken.push_back(S(b));
  const int regel = Memo1->textCursor().blockNumber();
  // A line with nothing typed yet has no start number to compare; the rule below
  // decides whether another empty line may follow.
  const bool leeg = LeesSnelRegel(blokken[static_cast<std::size_t>(regel)]).Startnr.empty();
  // A nonzero pos from DubbelStartnr is reported with the message and Enter is swallowed, leaving
  // the caret on that line.
  if (const int pos = leeg ? 0 : DubbelStartnr(blokken, regel)) {
    ctx_.Gebruiker().Melding(PakPositie(meld::StartnrBestaat, static_cast<std::uint32_t>(pos)));
    return false;
  }
  const std::vector<std::string> regels = Regels();
  // Enter is refused once the counted lines end in an empty one. With "1\n", Regels is {"1"} and
  // Enter is allowed; with "1\n\n" it is {"1",""} and Enter is refused. An empty memo allows it.
  return regels.empty() || !regels.back().empty();
}

bool TSnelUit::eventFilter(QObject* o, QEvent* e) {
  if (o == Memo1 && e->type() == QEvent::KeyPress) {
    const int toets = static_cast<QKeyEvent*>(e)->key();
    // Returning true consumes the key, so the memo never receives it.
    if ((toets == Qt::Key_Return || toets == Qt::Key_Enter) && !EnterToegestaan()) return true;
  }
  return TDialoog::eventFilter(o, e);
}

void TSnelUit::HaalUitslag() {
  TKlasse* k = comp_.Actief();
  // Cleared first, so without an active class the memo stays empty.
  Memo1->clear();
  if (!k) return;
  // The grid behind now shows the class in that order; an order is no reason to save.
  ctx_.Wijzig({}, voor::Niets, [&] {
    Memo1->setPlainText(Samen(kzo::HaalUitslag(comp_, *k, SpinEdit1->value())));
    return TWijziging{TWijziging::TSoort::Cellen, comp_.ActieveTab, false};
  });
}

bool TSnelUit::Toepassen() {
  TKlasse* k = comp_.Actief();
  if (!k) return true;
  TVolgordeInvoer invoer = Invoer();
  TSnelUitkomst u;
  ctx_.Wijzig({}, voor::Niets, [&]() -> std::optional<TWijziging> {
    u = VoerVolgordeIn(comp_, *k, invoer);
    // Without a result column (Uitslag <= 0), the lambda reports no TWijziging.
    if (u.Uitslag <= 0) return std::nullopt;
    return TWijziging{TWijziging::TSoort::Klasse, comp_.ActieveTab};
  });
  // Open again on the lines as checked, empty ones gone.
  if (u.Afloop == TSnelAfloop::Verbeteren) Memo1->setPlainText(Samen(invoer.Regels));
  if (u.Melding != 0) ctx_.Gebruiker().Melding(u.Melding);
  // Only the Verbeteren outcome keeps the dialog open for correction; every other outcome closes
  // it.
  return u.Afloop != TSnelAfloop::Verbeteren;
}

void TSnelUit::done(int r) {
  // Clearing on every close, whatever the result, means the next opening starts with no order and
  // no leftover choices.
  Memo1->clear();
  toevoegen_.clear();
  TDialoog::done(r);
}

}  // namespace kzo
