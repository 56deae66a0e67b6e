/*
 * A tool window that shows and edits the rider of the grid's current row in the active class. It
 * holds the name, the start number, three free fields titled by the club, the BM flag and a
 * penalty/bonus summary. SetTekst loads a row after first storing pending edits with SafeTekst.
 * SafeTekst writes the modified fields back through ctx_.Wijzig, keyed by bezoek_ so edits during
 * one visit to one rider merge. Navigation, Escape, leaving a field, deactivation and closing all
 * store before they act, and a refused start number stops navigation. The rider is remembered as
 * raw pointers that GetoondeRijder revalidates against the competition before each use. bezig_
 * blocks re-entry while storing is under way.
 */
#include "ui/dialogs/rijder/rijderdata.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/scoring/regels.h"
#include "ui/dialogs/rijder/strafdialoog.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekens.h"
#include "ui/widgets/tekst.h"

namespace kzo {

namespace {

enum class TPlaatje {
  Toevoegen,
  Verwijderen,
  Eerste,
  Vorige,
  Volgende,
  Laatste,
  SlotDicht,
  SlotOpen,
  Help
};

// The tool bar's pictures, drawn here so the window needs no image files.
QIcon Plaatje(TPlaatje soort) {
  // The picture is drawn at 32 pixels on a 16-unit grid (scale 2), so the 16-pixel tool bar icon
  // stays sharp on dense screens.
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(32.0 / 16.0, 32.0 / 16.0);
  const QColor lijn(60, 60, 70), blauw(45, 110, 200);
  // Draws a triangle 5 units wide and 10 high with its tip at x when pointing left. For example,
  // driehoek(6, true) has corners (11,3), (6,8) and (11,13).
  auto driehoek = [&](qreal x, bool links) {
    QPainterPath pad;
    pad.moveTo(links ? x + 5 : x, 3);
    pad.lineTo(links ? x : x + 5, 8);
    pad.lineTo(links ? x + 5 : x, 13);
    pad.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(blauw);
    p.drawPath(pad);
  };
  auto persoon = [&] {
    p.setPen(QPen(lijn, 0.8));
    p.setBrush(QColor(235, 200, 150));
    p.drawEllipse(QRectF(3, 2, 5, 5));
    p.setBrush(QColor(90, 120, 170));
    p.drawRoundedRect(QRectF(1.5, 8, 8, 6), 2, 2);
  };
  // The open lock has a shorter right leg, and its shackle is shifted by (3, -1.5) so it stands
  // apart from the body.
  auto slot = [&](bool dicht) {
    p.setPen(QPen(lijn, 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath beugel;
    beugel.moveTo(5, 8);
    beugel.lineTo(5, 5);
    beugel.arcTo(QRectF(5, 2, 6, 6), 180, -180);
    beugel.lineTo(11, dicht ? 8 : 5.5);
    if (!dicht) beugel.translate(3, -1.5);
    p.drawPath(beugel);
    p.setPen(QPen(lijn, 0.8));
    p.setBrush(QColor(235, 180, 40));
    p.drawRoundedRect(QRectF(3, 8, 10, 7), 1, 1);
  };
  switch (soort) {
    case TPlaatje::Toevoegen:
    case TPlaatje::Verwijderen: {
      persoon();
      // A green plus or a red minus is drawn beside the person.
      p.setPen(QPen(soort == TPlaatje::Toevoegen ? QColor(40, 150, 60) : QColor(205, 45, 40), 2));
      p.drawLine(QPointF(10, 5), QPointF(15, 5));
      if (soort == TPlaatje::Toevoegen) p.drawLine(QPointF(12.5, 2.5), QPointF(12.5, 7.5));
      break;
    }
    case TPlaatje::Eerste:
      p.fillRect(QRectF(3, 3, 1.6, 10), blauw);
      driehoek(6, true);
      break;
    case TPlaatje::Vorige:
      driehoek(5, true);
      break;
    case TPlaatje::Volgende:
      driehoek(6, false);
      break;
    case TPlaatje::Laatste:
      driehoek(5, false);
      p.fillRect(QRectF(11.4, 3, 1.6, 10), blauw);
      break;
    case TPlaatje::SlotDicht:
      slot(true);
      break;
    case TPlaatje::SlotOpen:
      slot(false);
      break;
    case TPlaatje::Help: {
      p.setPen(Qt::NoPen);
      p.setBrush(blauw);
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      QFont f = p.font();
      f.setBold(true);
      f.setPixelSize(10);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
  }
  return QIcon(pm);
}

}  // namespace

TRijderData::TRijderData(TContext& ctx, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::WindowStaysOnTopHint), ctx_(ctx), comp_(ctx.Competitie()) {
  setWindowTitle(T("Rijdergegevens"));
  setObjectName(QStringLiteral("RijderData"));

  ToolBar1 = new QToolBar(this);
  ToolBar1->setIconSize(QSize(16, 16));
  auto knop = [this](const char* tekst, const char* hint, TPlaatje plaatje) {
    auto* b = new QToolButton(ToolBar1);
    b->setText(T(tekst));
    b->setToolTip(T(hint));
    b->setIcon(Plaatje(plaatje));
    b->setAutoRaise(true);
    // Tool buttons take no focus, so a click leaves the caret in the field; their slots store the
    // fields themselves.
    b->setFocusPolicy(Qt::NoFocus);
    ToolBar1->addWidget(b);
    return b;
  };
  ToevoegKnop = knop("Rijder toevoegen", "Een rijder toevoegen", TPlaatje::Toevoegen);
  VerwijderKnop = knop("Rijder verwijderen", "Rijder verwijderen", TPlaatje::Verwijderen);
  ToolBar1->addSeparator();
  EersteKnop = knop("Naar eerste rijder", "Naar eerste rijder", TPlaatje::Eerste);
  VorigeKnop = knop("Vorige", "Vorige", TPlaatje::Vorige);
  VolgendeKnop = knop("Volgende", "Volgende", TPlaatje::Volgende);
  LaatsteKnop = knop("Naar laatste rijder", "Naar laatste rijder", TPlaatje::Laatste);
  ToolBar1->addSeparator();
  CheckBox1 = new QCheckBox(T("&Buitenmededinging"), ToolBar1);
  ToolBar1->addWidget(CheckBox1);
  ToolBar1->addSeparator();
  SlotKnop = knop("Altijd zichtbaar", "Altijd zichtbaar", TPlaatje::SlotDicht);
  HelpKnop = knop("Help", "Help", TPlaatje::Help);

  auto* velden = new QGridLayout;
  velden->setHorizontalSpacing(6);
  // The buddy lets a label's mnemonic move focus to its edit, and max caps the text length of the
  // field.
  auto regel = [velden](int rij, QLabel* label, QLineEdit* edit, int max) {
    edit->setMaxLength(max);
    label->setBuddy(edit);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    velden->addWidget(label, rij, 0);
    velden->addWidget(edit, rij, 1);
  };
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  Edit3 = new QLineEdit(this);
  Edit4 = new QLineEdit(this);
  Edit5 = new QLineEdit(this);
  Label3 = new QLabel(this);
  Label4 = new QLabel(this);
  Label5 = new QLabel(this);
  regel(0, new QLabel(T("&Naam :"), this), Edit1, 30);
  regel(1, new QLabel(T("&Startnr. :"), this), Edit2, 5);
  // These three labels get their text from the club's field names in ZetVeldnamen.
  regel(2, Label3, Edit3, 40);
  regel(3, Label4, Edit4, 40);
  regel(4, Label5, Edit5, 40);
  // The start number field is about seven digits wide, and the name field is about 32 characters
  // wide.
  Edit2->setMaximumWidth(Edit2->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
  Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
  StrafKnop = new QPushButton(T("Straf/bonus …"), this);
  StrafKnop->setAutoDefault(false);
  StrafLabel = new QLabel(this);
  auto* straf = new QHBoxLayout;
  straf->addWidget(StrafKnop);
  straf->addWidget(StrafLabel, 1);
  velden->addLayout(straf, 5, 1);
  velden->setColumnStretch(1, 1);

  auto* laag = new QVBoxLayout(this);
  laag->setContentsMargins(0, 0, 0, 8);
  laag->setSpacing(6);
  laag->addWidget(ToolBar1);
  auto* binnen = new QVBoxLayout;
  binnen->setContentsMargins(8, 0, 8, 0);
  binnen->addLayout(velden);
  laag->addLayout(binnen);
  laag->addStretch();

  connect(ToevoegKnop, &QToolButton::clicked, this, &TRijderData::Toevoegen);
  connect(VerwijderKnop, &QToolButton::clicked, this, &TRijderData::VerwijderGevraagd);
  connect(EersteKnop, &QToolButton::clicked, this, &TRijderData::Eerste);
  connect(VorigeKnop, &QToolButton::clicked, this, &TRijderData::Vorige);
  connect(VolgendeKnop, &QToolButton::clicked, this, &TRijderData::Volgende);
  connect(LaatsteKnop, &QToolButton::clicked, this, &TRijderData::Laatste);
  connect(SlotKnop, &QToolButton::clicked, this, &TRijderData::WisselAltijdZichtbaar);
  connect(StrafKnop, &QPushButton::clicked, this, &TRijderData::StrafBonus);
  connect(HelpKnop, &QToolButton::clicked, this, [this] { emit Hulp(HelpContext); });
  auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
  connect(f1, &QShortcut::activated, this, [this] { emit Hulp(HelpContext); });

  // The window sees keys before its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  BewaakTekens(*this, ctx_.Gebruiker());
  ZetVeldnamen();
  SetTekst(0);
  // Whatever changed the competition (undo included), the window shows what is there now.
  connect(&ctx_, &TContext::Gewijzigd, this, [this](const TWijziging& w) {
    // A save changes no data shown here. Changes made by SafeTekst itself are skipped through
    // bezig_, and a hidden window is refreshed by Open instead.
    if (w.soort == TWijziging::TSoort::Bewaard || bezig_ || !isVisible()) return;
    ZetVeldnamen();
    SetTekst(GridRij());
  });
}

void TRijderData::ZetVeldnamen() {
  Label3->setText(Q(comp_.Club.Veldnaam[0].Get()));
  Label4->setText(Q(comp_.Club.Veldnaam[1].Get()));
  Label5->setText(Q(comp_.Club.Veldnaam[2].Get()));
}

void TRijderData::Open() {
  // While hidden, SetTekst skips storing, so the fields are simply reloaded from the grid's
  // current row.
  SetTekst(GridRij());
  ZetVeldnamen();
  show();
  raise();
  activateWindow();
}

TRijder* TRijderData::GetoondeRijder(int* rij) const {
  // Only a rider still in the active class: rows move, and classes come and go.
  if (!rijder_ || !klasse_ || ctx_.Klasse() != klasse_) return nullptr;
  const bool bestaat = std::any_of(comp_.Tabs.begin(), comp_.Tabs.end(),
                                   [this](const auto& k) { return k.get() == klasse_; });
  if (!bestaat) return nullptr;
  for (int r = 1; r < klasse_->SG.RowCount(); ++r)
    if (klasse_->SG.Rijder(r) == rijder_) {
      if (rij) *rij = r;
      return rijder_;
    }
  return nullptr;
}

int TRijderData::GridRij() const {
  const TKlasse* k = ctx_.Klasse();
  // With no active class the row is 0.
  return k ? k->SG.Row : 0;
}

int TRijderData::Getoond() const {
  int r = 0;
  // 0 means no rider is shown.
  return GetoondeRijder(&r) ? r : 0;
}

void TRijderData::SetTekst(int RecNr) {
  // Not while the fields are being stored (a message box runs its own event loop).
  if (bezig_) return;
  // The previous rider's edits are stored before the fields are overwritten, but only while the
  // window is visible.
  if (isVisible()) SafeTekst();
  TKlasse* k = ctx_.Klasse();
  TRijder* rd = k ? k->Rijder(RecNr) : nullptr;
  // Another rider is another visit: its edits are a step of their own.
  if (rd != GetoondeRijder()) ++bezoek_;
  klasse_ = k;
  rijder_ = rd;
  const TRijderInfo leeg{};
  // With no rider the fields show empty values, and all editing controls are disabled.
  const TRijderInfo& r = rijder_ ? rijder_->Rijder : leeg;
  Edit1->setText(Q(r.Naam.Get()));
  Edit2->setText(Q(r.RijNr.Get()));
  Edit3->setText(Q(r.Extra[0].Get()));
  Edit4->setText(Q(r.Extra[1].Get()));
  Edit5->setText(Q(r.Extra[2].Get()));
  CheckBox1->setChecked((r.Optie & RijderBM) != 0);
  for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2),
                     static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Edit4),
                     static_cast<QWidget*>(Edit5), static_cast<QWidget*>(CheckBox1),
                     static_cast<QWidget*>(VerwijderKnop), static_cast<QWidget*>(StrafKnop)})
    w->setEnabled(rijder_ != nullptr);
  ZetStrafLabel();
}

void TRijderData::ZetStrafLabel() {
  // The label is empty when there is no rider or no stored penalty/bonus.
  const auto s = rijder_ ? LeesStrafBonus(comp_.MynData, rijder_->Rijder.IDnum) : std::nullopt;
  QString tekst;
  if (s) {
    // Example: 5 shows "+5", -3 shows "-3" and 0 shows "0", each followed by the remark in
    // parentheses when there is one.
    tekst = s->Punten > 0 ? QStringLiteral("+%1").arg(s->Punten) : QString::number(s->Punten);
    if (!s->Opmerking.empty()) tekst += QStringLiteral(" (%1)").arg(Q(s->Opmerking));
  }
  StrafLabel->setText(tekst);
}

void TRijderData::StrafBonus() {
  // Pending edits are stored first; a refused start number stops here.
  if (!SafeTekst()) return;
  const TRijder* rd = GetoondeRijder();
  if (!rd) return;
  // The id is taken before the dialog runs, because the lambda captures by reference.
  const std::uint32_t id = rd->Rijder.IDnum;
  // Shown standings would not hold the new total: they go, as for a result.
  ctx_.Wijzig(T("Straf/bonus"), voor::Bewerking | voor::Eindstanden,
              [&]() -> std::optional<TWijziging> {
                const TStrafBonus oud = LeesStrafBonus(comp_.MynData, id).value_or(TStrafBonus{});
                QString wie = Q(rd->Rijder.Naam.Get());
                if (!rd->Rijder.RijNr.Get().empty())
                  wie += QStringLiteral(" (%1)").arg(Q(rd->Rijder.RijNr.Get()));
                TStrafDialoog d(wie, oud, HelpContext, this);
                // Cancelling, or keeping the same choice, returns no change.
                if (!ctx_.Open(d) || d.Keuze() == oud) return std::nullopt;
                BewaarStrafBonus(comp_.MynData, id, d.Keuze());
                return TWijziging{TWijziging::TSoort::Cellen, comp_.ActieveTab};
              });
  ZetStrafLabel();
}

bool TRijderData::SafeTekst() {
  // A message box of the duplicate check deactivates this window: no second run.
  if (bezig_) return true;
  int rij = 0;
  TRijder* rd = GetoondeRijder(&rij);
  if (!rd) return true;
  QLineEdit* vrij[3] = {Edit3, Edit4, Edit5};
  // Only the BM bit follows the check box; every other option bit of the rider is kept.
  const std::uint8_t optie = static_cast<std::uint8_t>((rd->Rijder.Optie & ~RijderBM) |
                                                       (CheckBox1->isChecked() ? RijderBM : 0));
  // Nothing edited and the BM bit unchanged means there is nothing to store, which counts as
  // success.
  if (!Edit1->isModified() && !Edit2->isModified() && !vrij[0]->isModified() &&
      !vrij[1]->isModified() && !vrij[2]->isModified() && optie == rd->Rijder.Optie)
    return true;
  // This guard sets bezig_ for the rest of the call and clears it on every exit, the early return
  // from the lambda included.
  struct Bezig {
    bool& b;
    explicit Bezig(bool& v) : b(v) { b = true; }
    ~Bezig() { b = false; }
  } bezig(bezig_);

  const TClubInfo& club = comp_.Club;
  bool geldig = true;
  // One visit of the window to one rider is one step, all its fields together.
  ctx_.Wijzig(
      T("Rijdergegevens"), voor::Niets,
      [&]() -> std::optional<TWijziging> {
        const TWijziging cellen{TWijziging::TSoort::Cellen, comp_.ActieveTab};
        if (Edit1->isModified()) {
          // The modified flag is cleared before checking, so a refused value is not tried again
          // until it is edited again.
          Edit1->setModified(false);
          rd->SetVeld(S(Edit1->text()), VeldNaam, 0, club);
          // The name stays even when another rider has it.
          if (!ControleerUniek(ctx_, Q(rd->Rijder.Naam.Get()), VeldNaam, rij))
            Edit1->setFocus(Qt::OtherFocusReason);
        }
        if (Edit2->isModified()) {
          Edit2->setModified(false);
          // The start number is checked before it is stored, so a refused number never reaches the
          // rider while the field still shows it. A name changed just before stays stored, because
          // cellen is still returned.
          if (!ControleerUniek(ctx_, Edit2->text(), VeldStartnr, rij)) {
            // Refused: the fields after it wait for the next call.
            if (Edit2->isVisible()) Edit2->setFocus(Qt::OtherFocusReason);
            geldig = false;
            return cellen;
          }
          rd->SetVeld(S(Edit2->text()), VeldStartnr, 0, club);
        }
        for (int i = 0; i < 3; ++i) {
          if (!vrij[i]->isModified()) continue;
          vrij[i]->setModified(false);
          rd->SetVeld(S(vrij[i]->text()), VeldExtra1 + i, 0, club);
        }
        // The option byte is written on every store, changed or not.
        rd->Rijder.Optie = optie;
        return cellen;
      },
      bezoek_);
  // This is false only for a refused start number; NaarRij, Toevoegen and StrafBonus then stop.
  return geldig;
}

// Forgets the rider: a hidden window holds no pointer into classes that may go away.
void TRijderData::Losmaken() {
  klasse_ = nullptr;
  rijder_ = nullptr;
}

void TRijderData::Sluiten() {
  if (!isVisible()) return;
  SafeTekst();
  hide();
  // The rider is forgotten after hiding, as on close.
  Losmaken();
}

// ---- tool bar ----

void TRijderData::NaarRij(int rij) {
  if (!SafeTekst()) return;
  const TKlasse* k = ctx_.Klasse();
  // Fewer than two rows means there is no rider row to go to.
  if (!k || k->SG.RowCount() < 2) return;
  // Example with RowCount 10: Volgende from row 9 asks for 10 and is clamped to 9, and Vorige from
  // row 1 asks for 0 and gets 1.
  rij = std::clamp(rij, 1, k->SG.RowCount() - 1);
  // The grid moves within the same column; the new row then feeds SetTekst.
  ctx_.Ga(ctx_.Competitie().ActieveTab, k->SG.Col, rij);
  // The grid's own select-cell handling normally did this already.
  SetTekst(GridRij());
}

void TRijderData::Eerste() { NaarRij(1); }
void TRijderData::Vorige() { NaarRij(GridRij() - 1); }
void TRijderData::Volgende() { NaarRij(GridRij() + 1); }
void TRijderData::Laatste() {
  const TKlasse* k = ctx_.Klasse();
  NaarRij(k ? k->SG.RowCount() - 1 : 1);
}

bool TRijderData::Toevoegen() {
  if (!SafeTekst()) return false;
  TKlasse* k = ctx_.Klasse();
  if (!k) return false;
  // rij stays -1 when no row could be made, and that leads to Vol.
  int rij = -1;
  ctx_.Wijzig(T("Rijder toevoegen"), voor::Niets, [&]() -> std::optional<TWijziging> {
    rij = NieuweRijderRij(*k, comp_.Club.IDCounter);
    if (rij < 0) return std::nullopt;
    // The grid row is moved to the new rider so that GridRij and the window agree.
    k->SG.Row = rij;
    // An empty rider is no data yet.
    return TWijziging{TWijziging::TSoort::Cellen, comp_.ActieveTab, false};
  });
  if (rij < 0) {
    emit Vol();
    return false;
  }
  SetTekst(rij);
  Edit1->setFocus(Qt::OtherFocusReason);
  return true;
}

void TRijderData::WisselAltijdZichtbaar() {
  // tag_ 1 means always on top, which matches the closed lock icon.
  tag_ = tag_ == 1 ? 0 : 1;
  SlotKnop->setIcon(Plaatje(tag_ == 1 ? TPlaatje::SlotDicht : TPlaatje::SlotOpen));
  // Changing the flag re-creates the window: keep where it is.
  const bool zichtbaar = isVisible();
  const QRect plaats = geometry();
  // Changing a window flag hides the widget, so a visible window is shown again at its old place.
  setWindowFlag(Qt::WindowStaysOnTopHint, tag_ == 1);
  if (zichtbaar) {
    setGeometry(plaats);
    show();
  }
}

// ---- keys and window events ----

bool TRijderData::Toets(QKeyEvent* e) {
  // The keypad modifier is ignored so keypad keys act like the main keys. Shift or Alt
  // combinations pass through untouched.
  const auto mod = e->modifiers() & ~Qt::KeypadModifier;
  if (mod != Qt::NoModifier && mod != Qt::ControlModifier) return false;
  const bool ctrl = mod == Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_PageUp:
      ctrl ? Eerste() : Vorige();
      return true;
    case Qt::Key_PageDown:
      ctrl ? Laatste() : Volgende();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter moves to the next field, and the focus-out from that move stores the field it left.
      focusNextChild();
      return true;
    case Qt::Key_Escape:
      // Focus goes back to the grid only after the fields were accepted.
      if (SafeTekst()) ctx_.GeefGridFocus();
      return true;
    default:
      return false;
  }
}

bool TRijderData::eventFilter(QObject* o, QEvent* e) {
  // A handled key is consumed before the child control sees it.
  if (e->type() == QEvent::KeyPress && Toets(static_cast<QKeyEvent*>(e))) return true;
  if (e->type() == QEvent::FocusOut &&
      (o == Edit1 || o == Edit2 || o == Edit3 || o == Edit4 || o == Edit5)) {
    // Leaving a field stores it; after the focus change, so a refused number can take
    // the focus back. Leaving the window is handled by its deactivation.
    const Qt::FocusReason reden = static_cast<QFocusEvent*>(e)->reason();
    // Window switches are stored by WindowDeactivate, and a popup such as a context menu does not
    // count as leaving the field.
    if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason)
      QMetaObject::invokeMethod(
          this,
          [this] {
            // The window may have been hidden before the queued call runs.
            if (isVisible()) SafeTekst();
          },
          Qt::QueuedConnection);
  }
  return QWidget::eventFilter(o, e);
}

bool TRijderData::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      if (Toets(static_cast<QKeyEvent*>(e))) return true;
      break;
    case QEvent::WindowDeactivate:
      // Switching to another window, for example the grid, stores the fields.
      SafeTekst();
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

void TRijderData::closeEvent(QCloseEvent* e) {
  SafeTekst();
  e->accept();
  // The fields are stored before closing, then the pointers are dropped.
  Losmaken();
}

void TRijderData::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Spontaneous events come from the window system, for example when minimizing. Only show and
  // hide done by the program emit Zichtbaar.
  if (!e->spontaneous()) emit Zichtbaar(true);
}

void TRijderData::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (!e->spontaneous()) emit Zichtbaar(false);
}

}  // namespace kzo
