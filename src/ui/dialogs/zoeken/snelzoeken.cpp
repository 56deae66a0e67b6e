/*
 * A modeless, always-on-top quick search for the class the context shows. Each key release in
 * Edit1 searches from the first row, "&Volgende zoeken" continues after the cursor, and a hit
 * moves the grid through ctx_.Ga. Return, Enter and Escape hand the keyboard back to the grid
 * without closing the window, which is built once and reused.
 */
#include "ui/dialogs/zoeken/snelzoeken.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/model/klasse.h"
#include "core/scoring/bewerken/zoeken.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekens.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TSnelZoeken::TSnelZoeken(TContext& ctx, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      ctx_(ctx) {
  setWindowTitle(T("Snelzoeken"));
  setObjectName(QStringLiteral("SnelZoeken"));

  RadioGroup1 = new QGroupBox(T("Zoek:"), this);
  NaamKnop = new QRadioButton(T("&Naam rijder"), RadioGroup1);
  NummerKnop = new QRadioButton(T("&Startnummer"), RadioGroup1);
  NaamKnop->setChecked(true);
  auto* keuze = new QVBoxLayout(RadioGroup1);
  keuze->addWidget(NaamKnop);
  keuze->addWidget(NummerKnop);

  auto* tekstGroep = new QGroupBox(T("Zoek tekst:"), this);
  Edit1 = new QLineEdit(tekstGroep);
  Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 28);
  CheckBox3 = new QCheckBox(T("&Resultaat bevat tekst"), tekstGroep);
  CheckBox3->setChecked(true);
  auto* tekst = new QVBoxLayout(tekstGroep);
  tekst->addWidget(Edit1);
  tekst->addWidget(CheckBox3);

  Button1 = new QPushButton(T("&Volgende zoeken"), this);
  Button2 = new QPushButton(T("&Annuleren"), this);
  Button3 = new QPushButton(T("&Help"), this);
  auto* knoppen = new QVBoxLayout;
  knoppen->addWidget(Button1);
  knoppen->addWidget(Button2);
  knoppen->addWidget(Button3);
  knoppen->addStretch();

  auto* links = new QVBoxLayout;
  links->addWidget(RadioGroup1);
  links->addWidget(tekstGroep);
  auto* laag = new QHBoxLayout(this);
  laag->addLayout(links, 1);
  laag->addLayout(knoppen);

  connect(NaamKnop, &QRadioButton::toggled, this, &TSnelZoeken::VeldGekozen);
  connect(Button1, &QPushButton::clicked, this, [this] { Zoeken(false); });
  // Cancel only hides the window, so it and its settings stay for the next Open.
  connect(Button2, &QPushButton::clicked, this, &QWidget::hide);
  connect(Button3, &QPushButton::clicked, this, [this] { emit Hulp(HelpContext); });
  // F1 reaches the same help context as the Help button while focus is in this window.
  auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
  connect(f1, &QShortcut::activated, this, [this] { emit Hulp(HelpContext); });

  Edit1->installEventFilter(this);
  BewaakTekens(*Edit1, ctx_.Gebruiker());
}

void TSnelZoeken::Open(bool een) {
  // Reopening a visible window without een keeps the typed text.
  if (een || !isVisible()) Edit1->clear();
  if (!geplaatst_) {
    // Centred on the screen the first time; after that where the user left it.
    adjustSize();
    if (const QScreen* s = screen())
      move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    geplaatst_ = true;
  }
  show();
  raise();
  activateWindow();
  Edit1->setFocus(Qt::OtherFocusReason);
}

void TSnelZoeken::Zoeken(bool een) {
  const TKlasse* k = ctx_.Klasse();
  if (!k) return;
  const TSnelZoekVraag v{NummerKnop->isChecked() ? VeldStartnr : VeldNaam, S(Edit1->text()),
                         CheckBox3->isChecked()};
  const int rij = SnelZoeken(*k, ctx_.Competitie().Club, v, een);
  // SnelNiets ends quietly and a positive row is a hit. Any other value means no match and falls
  // through to clear and beep.
  if (rij == SnelNiets) return;
  if (rij > 0) {
    ctx_.Ga(ctx_.Competitie().ActieveTab, k->SG.Col, rij);
    return;
  }
  Edit1->clear();
  ctx_.Gebruiker().Piep();
}

// Connected to NaamKnop's toggled signal, so it runs once for each switch in either direction.
void TSnelZoeken::VeldGekozen() {
  Edit1->clear();
  Edit1->setFocus(Qt::OtherFocusReason);
}

bool TSnelZoeken::eventFilter(QObject* o, QEvent* e) {
  if (o == Edit1 && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
    const int toets = static_cast<QKeyEvent*>(e)->key();
    const bool terug = toets == Qt::Key_Return || toets == Qt::Key_Enter || toets == Qt::Key_Escape;
    if (terug) {
      // The window stays open; the keyboard goes back to the grid.
      if (e->type() == QEvent::KeyPress) ctx_.GeefGridFocus();
      // Both press and release of these keys are swallowed, so neither reaches the edit or starts
      // a search. Only the press moves the focus, so it happens once.
      return true;
    }
    // The cursor follows the typing; function keys leave it where it is.
    if (e->type() == QEvent::KeyRelease && !(toets >= Qt::Key_F1 && toets <= Qt::Key_F35))
      Zoeken(true);
  }
  return QWidget::eventFilter(o, e);
}

bool TSnelZoeken::event(QEvent* e) {
  // Activating the window puts the focus in the text field, so typing can start right away.
  if (e->type() == QEvent::WindowActivate) Edit1->setFocus(Qt::ActiveWindowFocusReason);
  return QWidget::event(e);
}

}  // namespace kzo
