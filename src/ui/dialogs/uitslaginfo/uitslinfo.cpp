/*
 * Edits the date, remark and not-counting flag of a series of results in the active class. A
 * series runs from result SpinEerste to result SpinLaatste. Ci_ holds the column whose series is
 * loaded, and -2 forces the next Load to read again. Load fills the form from that column's info
 * record, or empties it. Bewaar sends the form through BewaarReeksInfo inside a ctx_.Wijzig
 * change, which asks the overlap question. Volgende, Vorige, Synchro and "&Ok" each save first and
 * stop when the answer is Annuleren. An event filter on every child routes Enter and Page Up/Down
 * through Toets.
 */
#include "ui/dialogs/uitslaginfo/uitslinfo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/klasse.h"
#include "core/records/opties.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

QSpinBox* MaakSpin() {
  auto* s = new QSpinBox;
  // The range 1 to 500 only applies until Laden; Laden lowers the maximum to the class's number of
  // results.
  s->setRange(1, 500);
  s->setValue(1);
  // A number being typed ("1" on the way to "13") must not move the other spin.
  s->setKeyboardTracking(false);
  return s;
}

// Any answer other than Ja or Nee, such as closing the question, counts as Annuleren, so the walk
// or close is stopped.
TInfoAntwoord AlsInfoAntwoord(IGebruiker::Antwoord a) {
  switch (a) {
    case IGebruiker::Antwoord::Ja:
      return TInfoAntwoord::Ja;
    case IGebruiker::Antwoord::Nee:
      return TInfoAntwoord::Nee;
    default:
      return TInfoAntwoord::Annuleren;
  }
}

}  // namespace

TUitslInfo::TUitslInfo(TContext& ctx, QWidget* ouder)
    : TDialoog(T("Informatie uitslagen"), Help, ouder),
      ctx_(ctx),
      k_(ctx.Competitie().Actief()),
      Ui_(NulRecord<TUitslagInfo>()) {
  auto* betreft = new QGroupBox(T("Betreft informatie voor:"));
  auto* betreftLayout = new QHBoxLayout(betreft);
  SpinEerste = MaakSpin();
  SpinLaatste = MaakSpin();
  auto* uitslagLabel = new QLabel(T("&Uitslag"));
  uitslagLabel->setBuddy(SpinEerste);
  auto* tmLabel = new QLabel(T("&t/m"));
  tmLabel->setBuddy(SpinLaatste);
  VorigeKnop = new QToolButton;
  VorigeKnop->setArrowType(Qt::LeftArrow);
  VorigeKnop->setToolTip(T("Vorige"));
  VolgendeKnop = new QToolButton;
  VolgendeKnop->setArrowType(Qt::RightArrow);
  VolgendeKnop->setToolTip(T("Volgende"));
  betreftLayout->addWidget(uitslagLabel);
  betreftLayout->addWidget(SpinEerste);
  betreftLayout->addWidget(tmLabel);
  betreftLayout->addWidget(SpinLaatste);
  betreftLayout->addStretch();
  betreftLayout->addWidget(VorigeKnop);
  betreftLayout->addWidget(VolgendeKnop);

  auto* info = new QGroupBox(T("Uitslag informatie"));
  auto* infoLayout = new QGridLayout(info);
  DatumEdit = new QLineEdit;
  DatumEdit->setToolTip(T("dag-maand-jaar"));
  DatumEdit->setMaxLength(10);
  // Day, month and year as the date is read: "-" between the parts, or the digits alone
  // ("12042027") as a masked date field takes them.
  DatumEdit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,8}|[0-9 ]{0,2}(-[0-9 ]{0,2}(-[0-9 ]{0,4})?)?")),
      DatumEdit));
  // The field is sized to fit the widest date text plus 16 pixels of margin.
  DatumEdit->setMaximumWidth(
      DatumEdit->fontMetrics().horizontalAdvance(QStringLiteral("88-88-8888")) + 16);
  auto* datumLabel = new QLabel(T("&Datum :"));
  datumLabel->setBuddy(DatumEdit);
  NietTellendBox = new QCheckBox(T("&Niet tellende uitslag(en)"));
  OpmerkingEdit = new QLineEdit;
  OpmerkingEdit->setMaxLength(60);
  // The field is about 40 average characters wide, while it accepts up to 60.
  OpmerkingEdit->setMinimumWidth(OpmerkingEdit->fontMetrics().averageCharWidth() * 40);
  auto* opmerkingLabel = new QLabel(T("Op&merking :"));
  opmerkingLabel->setBuddy(OpmerkingEdit);
  infoLayout->addWidget(datumLabel, 0, 0);
  infoLayout->addWidget(DatumEdit, 0, 1);
  infoLayout->addWidget(NietTellendBox, 0, 2);
  infoLayout->addWidget(opmerkingLabel, 1, 0);
  infoLayout->addWidget(OpmerkingEdit, 1, 1, 1, 2);
  infoLayout->setColumnStretch(2, 1);

  QDialogButtonBox* knoppen = MaakKnoppen();
  SynchroKnop = knoppen->addButton(T("&Synchro"), QDialogButtonBox::ActionRole);
  SynchroKnop->setToolTip(T("Informatie uitslagen synchroniseren"));
  // This keeps the button from becoming the default one when it takes focus.
  SynchroKnop->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(betreft);
  layout->addWidget(info);
  layout->addWidget(knoppen);

  // The two handlers keep first <= last. Typing 5 as first while last is 3 raises last to 5, and
  // the second handler then finds nothing to correct, so they do not loop.
  connect(SpinEerste, &QSpinBox::valueChanged, this, [this](int v) {
    if (v > SpinLaatste->value()) SpinLaatste->setValue(v);
  });
  connect(SpinLaatste, &QSpinBox::valueChanged, this, [this](int v) {
    if (v < SpinEerste->value()) SpinEerste->setValue(v);
  });
  // textEdited only fires on user input and not on setText, so a date that Load fills in is never
  // reformatted on leaving the field.
  connect(DatumEdit, &QLineEdit::textEdited, this, [this] { datumGetypt_ = true; });
  connect(DatumEdit, &QLineEdit::editingFinished, this, [this] {
    if (datumGetypt_) DatumVerlaten();
  });
  // The flag counts as a change of the date: a save then stores it.
  connect(NietTellendBox, &QCheckBox::clicked, this, [this] { DatumEdit->setModified(true); });
  connect(VorigeKnop, &QToolButton::clicked, this, &TUitslInfo::Vorige);
  connect(VolgendeKnop, &QToolButton::clicked, this, &TUitslInfo::Volgende);
  connect(SynchroKnop, &QPushButton::clicked, this, &TUitslInfo::Synchro);

  // Only the children that exist now are filtered. The filter lets Toets see keys before a child
  // acts on them; a spin box, for example, would otherwise use Page Up/Down to step its value.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void TUitslInfo::Laden() {
  if (!k_) return;
  // The value is at least 1, so the spins keep a valid range even when the class has no results.
  const int n = std::max(k_->NR_Uit(), 1);
  SpinEerste->setMaximum(n);
  SpinLaatste->setMaximum(n);
  const TColData* cd =
      k_->SG.Col >= 0 && k_->SG.Col < k_->SG.ColCount() ? k_->SG.Kolom(k_->SG.Col) : nullptr;
  // When the grid cursor is off a result column, it is moved to column UitslPos before the series
  // is looked up.
  if (!cd || cd->mode != VeldUitslag) Cursor(k_->UitslPos);
  // Clearing Ci_ makes Load read again even when the same column was shown when the dialog was
  // last open.
  Ci_ = -2;
  Load(ReeksBegin(*k_, k_->SG.Col));
}

void TUitslInfo::Cursor(int kolom) { ctx_.Ga(ctx_.Competitie().ActieveTab, kolom, k_->SG.Row); }

void TUitslInfo::Load(int c) {
  // A repeated load of the same column keeps what is in the fields, unless the caller reset Ci_ to
  // -2.
  if (!k_ || c == Ci_) return;
  Ci_ = c;
  // Columns 0 to 2 and columns out of range are treated as having no info record.
  const TColData* cd = c > 2 && c < k_->SG.ColCount() ? k_->SG.Kolom(c) : nullptr;
  if (cd && cd->info) {
    Ui_ = *cd->info;
    // First is set before last, so the handlers can drag last along. Going from 1..1 to 4..6,
    // first = 4 pulls last to 4, and then last becomes 6.
    SpinEerste->setValue(Ui_.Uitsl[0]);
    SpinLaatste->setValue(Ui_.Uitsl[1]);
    OpmerkingEdit->setText(Q(Ui_.Opmerking.Get()));
    DatumEdit->setText(Q(InfoDatumTekst(Ui_.Datum.Raw())));
    NietTellendBox->setChecked((Ui_.Optie & ReeksNietTellend) != 0);
  } else {
    // An empty form for the result under the cursor.
    OpmerkingEdit->clear();
    DatumEdit->clear();
    NietTellendBox->setChecked(false);
    Ui_ = NulRecord<TUitslagInfo>();
    // The result number comes from the cursor column. With UitslPos 4 and Col 6 that gives 6 - 3 =
    // 3. Last is only raised when it would fall below first.
    SpinEerste->setValue(std::max(k_->SG.Col - (k_->UitslPos - 1), 1));
    if (SpinLaatste->value() < SpinEerste->value()) SpinLaatste->setValue(SpinEerste->value());
  }
  datumGetypt_ = false;
}

// Converts the typed text with the clock to its stored form, then shows it in display form.
// setText resets the modified flag, so the flag is saved beforehand and put back afterwards.
void TUitslInfo::DatumVerlaten() {
  datumGetypt_ = false;
  Ui_.Datum.Set(InfoDatumOpslag(S(DatumEdit->text()), ctx_.Klok()));
  const bool gewijzigd = DatumEdit->isModified();
  DatumEdit->setText(Q(InfoDatumTekst(Ui_.Datum.Raw())));
  DatumEdit->setModified(gewijzigd);
}

TInfoAntwoord TUitslInfo::Bewaar() {
  if (!k_) return TInfoAntwoord::Ja;
  // A date still being typed counts, as when the focus had left the field.
  if (datumGetypt_) DatumVerlaten();
  // The date counts as changed only when the field or the not-counting box was touched.
  TInfoInvoer invoer{SpinEerste->value(), SpinLaatste->value(), S(OpmerkingEdit->text()),
                     NietTellendBox->isChecked(), DatumEdit->isModified()};
  IGebruiker& g = ctx_.Gebruiker();
  // a stays Nee unless the change function runs and sets it.
  TInfoAntwoord a = TInfoAntwoord::Nee;
  // Takes effect at once: the grid shows the series' colours behind the dialog.
  ctx_.Wijzig(T("Informatie uitslagen"), voor::Niets, [&]() -> std::optional<TWijziging> {
    a = BewaarReeksInfo(ctx_.Competitie(), *k_, Ci_, Ui_, invoer, [&g] {
      return AlsInfoAntwoord(
          g.Vraag(T("De gekozen reeks uitslagen zal andere\nbestaande uitslag informatie "
                    "overschrijven !\nNieuwe uitslag informatie accepteren ?"),
                  IGebruiker::Knoppen::JaNeeAnnuleren));
    });
    // Any answer other than Ja records no change. Ja records a cell change on the active tab.
    if (a != TInfoAntwoord::Ja) return std::nullopt;
    return TWijziging{TWijziging::TSoort::Cellen, ctx_.Competitie().ActieveTab};
  });
  SpinEerste->setValue(invoer.eerste);
  SpinLaatste->setValue(invoer.laatste);
  return a;
}

// A Nee answer also closes the dialog, leaving the info unsaved; only Annuleren keeps it open.
bool TUitslInfo::Toepassen() { return Bewaar() != TInfoAntwoord::Annuleren; }

void TUitslInfo::Volgende() {
  // When the save is cancelled, the dialog stays on the current series.
  if (!k_ || Bewaar() == TInfoAntwoord::Annuleren) return;
  const TReeksStap stap = VolgendeReeks(*k_, Ui_);
  // When a new series is reached, Load is forced to read it even if its column equals Ci_.
  if (stap.reeks) Ci_ = -2;
  Cursor(stap.kolom);
  Load(stap.kolom);
}

void TUitslInfo::Vorige() {
  if (!k_ || Bewaar() == TInfoAntwoord::Annuleren) return;
  const int begin = VorigeReeks(*k_, Ui_, k_->SG.Col);
  // A negative begin means there is no earlier series, so nothing moves.
  if (begin < 0) return;
  Ci_ = -2;
  Cursor(begin);
  Load(begin);
}

void TUitslInfo::Synchro() {
  if (!k_ || Bewaar() == TInfoAntwoord::Annuleren) return;
  setResult(QDialog::Accepted);
  // The main window opens the synchronisation and runs it to its end before this returns.
  ctx_.Bericht(2, ctx_.StartStempel());
  // The synchronisation may have rewritten the info, so the series at the cursor is read again
  // before the dialog closes.
  Ci_ = -2;
  Load(ReeksBegin(*k_, k_->SG.Col));
  accept();
}

// Moving focus to the button first makes the field being left emit editingFinished. That
// normalises a typed date, and commits a spin value since keyboard tracking is off, before the
// step saves. Focus returns afterwards when there was a focused widget.
void TUitslInfo::Stap(QToolButton* knop, void (TUitslInfo::*stap)()) {
  QWidget* terug = focusWidget();
  knop->setFocus(Qt::OtherFocusReason);
  (this->*stap)();
  if (terug) terug->setFocus(Qt::OtherFocusReason);
}

bool TUitslInfo::Toets(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageUp:
      Stap(VorigeKnop, &TUitslInfo::Vorige);
      return true;
    case Qt::Key_PageDown:
      Stap(VolgendeKnop, &TUitslInfo::Volgende);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // On a button Enter still presses it.
      if (qobject_cast<QAbstractButton*>(focusWidget()) && !qobject_cast<QCheckBox*>(focusWidget()))
        return false;
      focusNextChild();
      return true;
    default:
      return false;
  }
}

bool TUitslInfo::eventFilter(QObject* o, QEvent* e) {
  // Keys that Toets handles are eaten; all other events go to the normal filter.
  if (e->type() == QEvent::KeyPress && Toets(static_cast<QKeyEvent*>(e))) return true;
  return TDialoog::eventFilter(o, e);
}

// Covers keys that reach the dialog itself rather than a filtered child. Unhandled keys keep the
// dialog's normal behaviour, such as Escape.
void TUitslInfo::keyPressEvent(QKeyEvent* e) {
  if (!Toets(e)) TDialoog::keyPressEvent(e);
}

}  // namespace kzo
