/*
 * Shows the help pages in one modeless window per owner: Van finds it among the owner's
 * descendants or makes it. Toon first picks the window's parent, which is the running modal dialog
 * if there is one and the owner otherwise. On the first showing it places the window, then loads
 * the page. Every link goes through LinkGekozen: local files open in the browser and anything else
 * goes to the desktop through the user interface. An event filter on the adopted dialog hands the
 * window back when that dialog hides, and gesloten_ remembers whether the user closed the window
 * so that it is not shown again then.
 */
#include "ui/dialogs/hulp/hulpvenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

namespace {

// An auto-raised tool button with the style's standard icon and the text beside it.
QToolButton* Knop(QWidget* ouder, const QString& tekst, const QString& hint,
                  QStyle::StandardPixmap icoon) {
  auto* k = new QToolButton(ouder);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setIcon(ouder->style()->standardIcon(icoon));
  k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  k->setAutoRaise(true);
  return k;
}

}  // namespace

// Qt::Window makes a top-level window that is still a child of the owner, so the owner deletes it
// and findChild can find it.
THulpVenster::THulpVenster(IGebruiker& gebruiker, QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Window), gebruiker_(gebruiker), eigenaar_(eigenaar) {
  setObjectName(QStringLiteral("HulpVenster"));
  setWindowTitle(T("Kzobaan - Help"));

  TerugKnop = Knop(this, T("&Terug"), T("Vorige pagina (Alt+Pijl links)"), QStyle::SP_ArrowBack);
  VooruitKnop =
      Knop(this, T("&Vooruit"), T("Volgende pagina (Alt+Pijl rechts)"), QStyle::SP_ArrowForward);
  InhoudKnop = Knop(this, T("&Inhoud"), T("Naar de inhoud van de help"), QStyle::SP_DirHomeIcon);
  // They start disabled; the browser's backwardAvailable and forwardAvailable signals switch them
  // on and off from then on.
  TerugKnop->setEnabled(false);
  VooruitKnop->setEnabled(false);

  auto* zoekLabel = new QLabel(T("&Zoeken in pagina:"), this);
  ZoekVeld = new QLineEdit(this);
  ZoekVeld->setPlaceholderText(T("Ctrl+F"));
  ZoekVeld->setClearButtonEnabled(true);
  ZoekVeld->setMinimumWidth(ZoekVeld->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 20);
  zoekLabel->setBuddy(ZoekVeld);
  VorigeKnop = Knop(this, T("V&orige"), T("Vorige plaats zoeken (Shift+F3)"), QStyle::SP_ArrowUp);
  VolgendeKnop = Knop(this, T("Vo&lgende"), T("Volgende plaats zoeken (F3)"), QStyle::SP_ArrowDown);
  ZoekMelding = new QLabel(this);

  Browser = new QTextBrowser(this);
  // Every link passes here: pages of the help in this window, the rest on the desktop.
  Browser->setOpenLinks(false);
  Browser->setOpenExternalLinks(false);

  auto* balk = new QHBoxLayout;
  balk->addWidget(TerugKnop);
  balk->addWidget(VooruitKnop);
  balk->addWidget(InhoudKnop);
  balk->addStretch(1);
  balk->addWidget(zoekLabel);
  balk->addWidget(ZoekVeld);
  balk->addWidget(VorigeKnop);
  balk->addWidget(VolgendeKnop);
  balk->addWidget(ZoekMelding);
  auto* laag = new QVBoxLayout(this);
  laag->addLayout(balk);
  laag->addWidget(Browser, 1);

  connect(TerugKnop, &QToolButton::clicked, Browser, &QTextBrowser::backward);
  connect(VooruitKnop, &QToolButton::clicked, Browser, &QTextBrowser::forward);
  connect(InhoudKnop, &QToolButton::clicked, this, &THulpVenster::NaarInhoud);
  connect(Browser, &QTextBrowser::backwardAvailable, TerugKnop, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, VooruitKnop, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::anchorClicked, this, &THulpVenster::LinkGekozen);
  // Each new page clears the old "Niet gevonden" note and takes its title from the page.
  connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
    ZoekMelding->clear();
    ZetTitel();
  });
  connect(VolgendeKnop, &QToolButton::clicked, this, [this] { ZoekVanuitVeld(false); });
  connect(VorigeKnop, &QToolButton::clicked, this, [this] { ZoekVanuitVeld(true); });
  connect(ZoekVeld, &QLineEdit::returnPressed, this, [this] { ZoekVanuitVeld(false); });
  // While typing the match grows from where the last one began.
  connect(ZoekVeld, &QLineEdit::textEdited, this, [this](const QString& tekst) {
    // Collapsing the selection to its start means the next find begins at the previous match.
    // Typing "ab" after "a" then stays on the same spot when it still matches, instead of jumping
    // to the next occurrence.
    QTextCursor c = Browser->textCursor();
    c.setPosition(c.selectionStart());
    Browser->setTextCursor(c);
    Zoek(tekst);
  });
  // The filter catches Shift+Enter for a backward search; plain Enter arrives through
  // returnPressed.
  ZoekVeld->installEventFilter(this);

  auto sneltoets = [this](const QKeySequence& toets, auto wat) {
    auto* s = new QShortcut(toets, this);
    connect(s, &QShortcut::activated, this, wat);
  };
  sneltoets(QKeySequence::Back, [this] { Browser->backward(); });
  sneltoets(QKeySequence::Forward, [this] { Browser->forward(); });
  sneltoets(QKeySequence(Qt::ALT | Qt::Key_Home), [this] { NaarInhoud(); });
  sneltoets(QKeySequence::Find, [this] {
    ZoekVeld->setFocus();
    ZoekVeld->selectAll();
  });
  sneltoets(QKeySequence::FindNext, [this] { ZoekVanuitVeld(false); });
  sneltoets(QKeySequence::FindPrevious, [this] { ZoekVanuitVeld(true); });
  // Escape closes the window, so closeEvent sets gesloten_ just as with the title bar.
  sneltoets(QKeySequence(Qt::Key_Escape), [this] { close(); });

  resize(780, 600);
}

THulpVenster& THulpVenster::Van(IGebruiker& gebruiker, QWidget* eigenaar) {
  // While a dialog has it, the window hangs below that dialog, which is the owner's.
  if (auto* w = eigenaar->findChild<THulpVenster*>()) return *w;
  // The new window is parented to the owner, which therefore owns it; later calls return this same
  // window.
  return *new THulpVenster(gebruiker, eigenaar);
}

void THulpVenster::Toon(const QUrl& pagina) {
  // Picking the owner comes first because a reparent hides the window and may move it to another
  // screen, before it is placed and shown.
  KiesEigenaar();
  if (!geplaatst_) Plaats();
  Browser->setSource(pagina);
  Browser->setFocus();
  show();
  raise();
  activateWindow();
}

QUrl THulpVenster::Pagina() const { return Browser->source(); }

void THulpVenster::NaarInhoud() {
  // Without a page shown there is nothing to resolve against, so the call does nothing.
  if (Browser->source().isEmpty()) return;
  // Resolving replaces the last path segment: …/help/kolommen.html becomes …/help/index.html.
  Browser->setSource(Browser->source().resolved(QUrl(QStringLiteral("index.html"))));
}

bool THulpVenster::Zoek(const QString& tekst, bool terug) {
  ZoekMelding->clear();
  // An empty search moves nothing and counts as found.
  if (tekst.isEmpty()) return true;
  const QTextDocument::FindFlags vlag =
      terug ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (Browser->find(tekst, vlag)) return true;
  // Round past the end (or the beginning) once.
  const QTextCursor was = Browser->textCursor();
  QTextCursor c = was;
  c.movePosition(terug ? QTextCursor::End : QTextCursor::Start);
  Browser->setTextCursor(c);
  if (Browser->find(tekst, vlag)) return true;
  // When the second try also fails, the cursor goes back to where it was, so a failed search does
  // not lose the reader's place.
  Browser->setTextCursor(was);
  ZoekMelding->setText(T("Niet gevonden"));
  return false;
}

bool THulpVenster::eventFilter(QObject* o, QEvent* e) {
  if (o == ZoekVeld && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        (k->modifiers() & Qt::ShiftModifier)) {
      ZoekVanuitVeld(true);
      // Returning true consumes the key, so returnPressed does not also search forward.
      return true;
    }
  }
  if (o == dialoog_ && e->type() == QEvent::Hide) {
    // The dialog is done: the window goes back to whoever runs now, and stays up unless
    // the user closed it.
    const bool open = !gesloten_;
    // The filter is removed and dialoog_ cleared before KiesEigenaar, so that call picks the owner
    // or a dialog still running below, not the one that just hid. Reparenting hides the window,
    // and show brings it back unless the user had closed it.
    dialoog_->removeEventFilter(this);
    dialoog_ = nullptr;
    KiesEigenaar();
    if (open) show();
  }
  return QWidget::eventFilter(o, e);
}

void THulpVenster::closeEvent(QCloseEvent* e) {
  // Set on every close, by Escape or by the title bar.
  gesloten_ = true;
  QWidget::closeEvent(e);
}

void THulpVenster::showEvent(QShowEvent* e) {
  // Any showing, also through Toon, clears the user's close.
  gesloten_ = false;
  QWidget::showEvent(e);
}

void THulpVenster::LinkGekozen(const QUrl& link) {
  // Relative links are resolved against the page shown before they are dispatched.
  const QUrl doel = Browser->source().resolved(link);
  if (doel.isLocalFile())
    Browser->setSource(doel);
  else
    gebruiker_.OpenLink(doel);
}

void THulpVenster::ZetTitel() {
  const QString titel = Browser->documentTitle();
  setWindowTitle(titel.isEmpty() ? T("Kzobaan - Help") : T("Kzobaan - Help: ") + titel);
}

void THulpVenster::ZoekVanuitVeld(bool terug) { Zoek(ZoekVeld->text(), terug); }

void THulpVenster::Plaats() {
  // The first time centred on the window the user works in, wholly on its screen with the
  // title bar; later where the user left it.
  geplaatst_ = true;
  QWidget* bij = QApplication::activeWindow();
  // When no other window is active, the window of the help window's current parent serves instead.
  if (!bij || bij == this) bij = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* scherm = bij ? bij->screen() : screen();
  if (!scherm) return;
  const QRect ruimte = scherm->availableGeometry();
  // Room for the frame and title bar the window system adds around the window.
  const QMargins rand(8, 40, 8, 8);
  const QRect binnen = ruimte.marginsRemoved(rand);
  // The current size, at least the minimum size hint, but never larger than the usable area.
  QRect r(QPoint(0, 0), size().expandedTo(minimumSizeHint()).boundedTo(binnen.size()));
  r.moveCenter(bij && bij->isVisible() ? bij->frameGeometry().center() : ruimte.center());
  // Example: on a 1920×1080 screen the usable area runs from x 8 to 1911 and y 40 to 1071. A
  // 780×600 window then keeps its left edge within 8..1132 and its top within 40..472.
  r.moveLeft(std::clamp(r.left(), binnen.left(), binnen.right() + 1 - r.width()));
  r.moveTop(std::clamp(r.top(), binnen.top(), binnen.bottom() + 1 - r.height()));
  setGeometry(r);
}

void THulpVenster::KiesEigenaar() {
  // A window outside a running modal dialog takes no input; so it joins that dialog.
  QWidget* modaal = QApplication::activeModalWidget();
  // The window itself, or a modal widget already hidden, is not a dialog to join.
  if (modaal == this || (modaal && modaal->isHidden())) modaal = nullptr;
  QWidget* nieuw = modaal ? modaal : eigenaar_;
  // Only a newly found dialog gets the filter, and a previous one loses it, so a single dialog is
  // watched at a time.
  if (modaal && modaal != dialoog_) {
    if (dialoog_) dialoog_->removeEventFilter(this);
    dialoog_ = modaal;
    dialoog_->installEventFilter(this);
  }
  if (parentWidget() == nieuw) return;
  // The geometry is saved and set again after setParent, so the window stays where it was.
  const QRect plaats = geometry();
  setParent(nieuw, Qt::Window);  // hides the window; Toon or the caller shows it again
  setGeometry(plaats);
}

}  // namespace kzo
