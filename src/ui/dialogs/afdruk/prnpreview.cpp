/*
 * Shows a print run page by page in a modal dialog and, when asked, prints the same run on the
 * printer. Open repeats the run on a TPrintObject preview. Its page callback OpenPrintPreview
 * shows each page image and blocks until the user acts, and the action kept in actie_ decides
 * whether the run goes on, starts again, stops or is handed to Printen. TPaginaBeeld draws either
 * the smoothed copy made by Renderen or a plain enlargement of the page, while Zoomen sizes it,
 * keeps the view centred and leaves smoothing to the EndZoom timer. Keys and drags reach Toets and
 * Slepen through an event filter on the dialog and its children, and Wachten keeps the wait cursor
 * set and restored in pairs.
 */
#include "ui/dialogs/afdruk/prnpreview.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "output/print/afdrukrun.h"
#include "output/print/printobject.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

// For a PDF target the title carries only the file name. An invalid printer replaces the whole
// title with the warning.
QString Titel(const QPrinter& p) {
  const QString begin = T("Afdrukvoorbeeld - ");
  if (p.outputFormat() == QPrinter::PdfFormat)
    return begin + QFileInfo(p.outputFileName()).fileName();
  if (!p.isValid()) return T("GEEN PRINTER INGESTELD");
  return begin + p.printerName();
}

// Gives a percentage of a size, never below 1 pixel. For example, 75 percent of 794 is 59550 / 100
// = 595.
int Geschaald(int procent, int maat) { return std::max(1, std::abs(procent * maat / 100)); }

}  // namespace

// Only the exposed rectangle is cleared. Glad already has the widget's size, so it is drawn as it
// is; without it, Org is stretched to the widget; without either, the page stays white.
void TPaginaBeeld::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), Qt::white);
  if (!Glad.isNull()) {
    p.drawImage(QPoint(0, 0), Glad);
  } else if (!Org.isNull()) {
    // Plain pixel enlargement; only the exposed part is drawn.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRectF(rect()), Org);
  }
}

TPrnPreview::TPrnPreview(QPrinter& printer, TRun run, QWidget* ouder)
    : TDialoog(T("Afdrukvoorbeeld - "), Help, ouder), printer_(printer), run_(std::move(run)) {
  ScrollBox1 = new QScrollArea;
  ScrollBox1->setBackgroundRole(QPalette::Base);
  QPalette wit = ScrollBox1->palette();
  wit.setColor(QPalette::Base, Qt::white);
  ScrollBox1->setPalette(wit);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  Image1 = new TPaginaBeeld;
  Image1->resize(1, 1);
  ScrollBox1->setWidget(Image1);

  balk_ = new QWidget;
  Afdrukken = new QPushButton(T("Afdrukken"), balk_);
  Afdrukken->setToolTip(T("Alles afdrukken"));
  // The sample text gives the label a size, so the bar height can be measured before the first
  // page sets the real text.
  Label1 = new QLabel(T("88/88"), balk_);
  QFont vet = Label1->font();
  vet.setBold(true);
  Label1->setFont(vet);
  Label1->setCursor(Qt::PointingHandCursor);
  SBnext = new QToolButton(balk_);
  SBnext->setArrowType(Qt::RightArrow);
  SBnext->setToolTip(T("Volgende Pagina"));
  Annuleer = new QPushButton(T("Annuleren"), balk_);
  // Enter prints nothing: the keys belong to the page.
  Afdrukken->setAutoDefault(false);
  Annuleer->setAutoDefault(false);
  // The bar's controls are placed by hand in LegBalk, not by a layout. The bar is therefore the
  // tallest control plus 12 pixels, so each can be centred vertically.
  int hoogte = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{Afdrukken, Label1, SBnext, Annuleer}) {
    w->resize(w->sizeHint());
    hoogte = std::max(hoogte, w->height());
  }
  balk_->setFixedHeight(hoogte + 12);

  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(ScrollBox1, 1);
  lay->addWidget(balk_);
  setMinimumSize(300, 120);

  // Smoothing waits until 200 ms pass without a further zoom step, so quick key repeats only
  // resize.
  EndZoom = new QTimer(this);
  EndZoom->setSingleShot(true);
  EndZoom->setInterval(200);
  connect(EndZoom, &QTimer::timeout, this, &TPrnPreview::Renderen);
  connect(Afdrukken, &QPushButton::clicked, this, [this] { Sluit(TActie::Afdrukken); });
  connect(SBnext, &QToolButton::clicked, this, [this] { Sluit(TActie::Volgende); });
  connect(Annuleer, &QPushButton::clicked, this, [this] { Sluit(TActie::Annuleer); });

  // The window sees its keys before the controls do.
  installEventFilter(this);
  // Only the children that exist at this point get the filter.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  LegBalk();
}

// Restores the wait cursor if the dialog is destroyed while a run still holds it.
TPrnPreview::~TPrnPreview() { Wachten(false); }

// Help requests go to the context only while this preview is open.
TPrnPreview::TUitkomst TPrnPreview::Open(TContext& ctx) {
  const auto verbinding = connect(this, &TDialoog::Hulp, &ctx, &TContext::Hulp);
  const TUitkomst u = Open(ctx.Gebruiker());
  disconnect(verbinding);
  return u;
}

TPrnPreview::TUitkomst TPrnPreview::Open(IGebruiker& gebruiker) {
  gebruiker_ = &gebruiker;
  // The page image at the screen's resolution: 100 percent is the paper's real size.
  const double dpr = devicePixelRatioF();
  // The page is rendered at device pixels: at 96 logical dpi and ratio 1.5 it is rendered at 144
  // dpi. LaadGraph divides by the ratio again, so 100 percent shows the paper's real size.
  const int dpi = static_cast<int>(std::lround(logicalDpiY() * dpr));
  for (;;) {
    InitPrintPreview();
    Wachten(true);
    TPrintObject po;
    if (!po.StartVoorbeeld(printer_, dpi, [this](const QImage& pagina, int totaal) {
          return OpenPrintPreview(pagina, totaal);
        })) {
      Wachten(false);
      gebruiker.Fout(T("Het afdrukvoorbeeld kan niet worden gemaakt."));
      return TUitkomst::Mislukt;
    }
    // Laid out whole, then shown page by page.
    if (run_(po))
      po.Quit();
    else
      po.Abort();
    Wachten(false);
    // Printing from the preview runs the whole job again on the real printer.
    if (actie_ == TActie::Afdrukken) return Printen();
    // Past the last page, or Home: the run again from the first page.
    if (actie_ != TActie::Volgende && actie_ != TActie::Herstart) return TUitkomst::Geannuleerd;
  }
}

TPrnPreview::TUitkomst TPrnPreview::Printen() {
  Wachten(true);
  TPrintObject po;
  if (!po.Start(printer_)) {
    po.Abort();
    Wachten(false);
    gebruiker_->Fout(T("Afdrukken is mislukt: de afdrukopdracht voor %1 kan niet beginnen.")
                         .arg(AfdrukBestemming(printer_)));
    return TUitkomst::Mislukt;
  }
  // Only a run that finishes and whose Quit succeeds counts as printed. When it did not finish and
  // the print object reports no failure, the user cancelled and no message is shown.
  const bool klaar = run_(po) ? po.Quit() : (po.Abort(), false);
  Wachten(false);
  if (klaar) return TUitkomst::Afgedrukt;
  if (!po.Mislukt()) return TUitkomst::Geannuleerd;
  gebruiker_->Fout(T("Afdrukken is mislukt: de afdrukopdracht voor %1 kon niet worden afgerond.")
                       .arg(AfdrukBestemming(printer_)));
  return TUitkomst::Mislukt;
}

void TPrnPreview::InitPrintPreview() {
  // Each pass starts counting at page 1 and leaves fit mode, so its first page opens at 100
  // percent.
  pgCount_ = 1;
  clipped_ = 0;
  // Each pass opens centred on the owner ...
  setAttribute(Qt::WA_Moved, false);
  actie_ = TActie::Geen;
  setWindowTitle(Titel(printer_));
}

bool TPrnPreview::OpenPrintPreview(const QImage& pagina, int totaal) {
  // A day list raises its total only as pages begin: never "3/2".
  const int n = std::max(totaal, pgCount_);
  Label1->setText(QStringLiteral("%1/%2").arg(pgCount_).arg(n));
  Label1->setToolTip(T("Pagina %1 van %2 pagina's").arg(pgCount_).arg(n));
  Label1->resize(Label1->sizeHint());
  // LaadGraph comes first because EersteMaat needs the page size. eersteKeer_ is not reset per
  // pass, so the window is sized only once in the dialog's life.
  LaadGraph(pagina);
  if (eersteKeer_) {
    eersteKeer_ = false;
    EersteMaat();
  }
  LegBalk();
  // The normal cursor shows while the user looks at the page. Wachten(true) below sets the wait
  // cursor again while the run lays out the rest.
  Wachten(false);
  actie_ = TActie::Geen;
  // Closing the window without a button leaves Rejected, which maps to Annuleer below.
  setResult(QDialog::Rejected);
  ScrollBox1->setFocus();
  const int r = gebruiker_->Toon(*this);
  // ... and the next page shows where the user left the window.
  setAttribute(Qt::WA_Moved, true);
  // actie_ is still Geen only when the dialog closed without Sluit. Then the dialog result picks
  // between the next page and cancelling.
  if (actie_ == TActie::Geen) actie_ = r == QDialog::Accepted ? TActie::Volgende : TActie::Annuleer;
  Wachten(true);
  PreviewClear();
  // Returning false stops the run for Afdrukken, Herstart and Annuleer alike; Open then acts on
  // actie_.
  if (actie_ != TActie::Volgende) return false;
  ++pgCount_;
  return true;
}

void TPrnPreview::LaadGraph(const QImage& pagina) {
  Image1->Org = pagina;
  // With the ratio set, the logical size is pixels divided by the ratio: 1240 pixels at 1.5 give
  // 826.
  Image1->Org.setDevicePixelRatio(devicePixelRatioF());
  const QSizeF m = Image1->Org.deviceIndependentSize();
  paginaMaat_ =
      QSize(std::max(1, static_cast<int>(m.width())), std::max(1, static_cast<int>(m.height())));
  // Fit mode carries over from the previous page of the same pass.
  if (clipped_ & 1) {
    Passend();
  } else {
    directZoom_ = true;
    Zoomen(100);
  }
}

void TPrnPreview::PreviewClear() {
  // Dropping both images and the drag state between pages keeps no stale content. Each page opens
  // scrolled to its top left.
  EndZoom->stop();
  Image1->Org = QImage();
  Image1->Glad = QImage();
  busy_ = false;
  mouseGrab_ = false;
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);
}

void TPrnPreview::Zoomen(int procent) {
  EndZoom->stop();
  // A render in progress postpones this zoom through the timer.
  if (busy_) {
    EndZoom->start();
    return;
  }
  QScrollBar* h = ScrollBox1->horizontalScrollBar();
  QScrollBar* v = ScrollBox1->verticalScrollBar();
  const QSize oud = Image1->size();
  QSize view = ScrollBox1->viewport()->size();
  // The old centre in image coordinates: the middle of the visible part when the image overflows
  // the viewport, else the image's own middle.
  const int cx = oud.width() > view.width() ? h->value() + view.width() / 2 : oud.width() / 2;
  const int cy = oud.height() > view.height() ? v->value() + view.height() / 2 : oud.height() / 2;

  // Any zoom leaves fit mode; Passend sets the bit again after its own zoom.
  clipped_ &= ~1;
  trackPos_ = std::clamp(procent, MinZoom, MaxZoom);
  const QSize nieuw(Geschaald(trackPos_, paginaMaat_.width()),
                    Geschaald(trackPos_, paginaMaat_.height()));
  Image1->Glad = QImage();
  Image1->resize(nieuw);
  view = ScrollBox1->viewport()->size();
  Image1->setCursor(nieuw.width() > view.width() || nieuw.height() > view.height()
                        ? Qt::OpenHandCursor
                        : Qt::ArrowCursor);
  if (directZoom_)
    Renderen();
  else
    EndZoom->start();
  // Scales the old centre to the new size and puts it in the middle of the view. With cx 400, old
  // width 800, new 1600 and view 600, the scroll value is 800 - 300 = 500.
  if (nieuw.width() > view.width())
    h->setValue(std::max(0, cx * nieuw.width() / std::max(1, oud.width()) - view.width() / 2));
  if (nieuw.height() > view.height())
    v->setValue(std::max(0, cy * nieuw.height() / std::max(1, oud.height()) - view.height() / 2));
  directZoom_ = false;
  Image1->update();
}

void TPrnPreview::Renderen() {
  EndZoom->stop();
  if (Image1->Org.isNull()) return;
  busy_ = true;
  const QSize maat = Image1->size();
  // Only below 200 percent, and not at exactly the page size, is a smoothed copy made at device
  // pixels. Otherwise paintEvent enlarges Org directly.
  if (trackPos_ < 200 && maat != paginaMaat_) {
    const double dpr = Image1->Org.devicePixelRatio();
    Image1->Glad = Image1->Org.scaled(QSize(static_cast<int>(std::lround(maat.width() * dpr)),
                                            static_cast<int>(std::lround(maat.height() * dpr))),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Image1->Glad.setDevicePixelRatio(dpr);
  } else {
    // 100 percent is the page itself; from 200 percent on the pixels are only enlarged.
    Image1->Glad = QImage();
  }
  busy_ = false;
  Image1->update();
}

// Fits the width first, then falls back to the height if the page would be too tall. For a 600x400
// view and an 800x1100 page, a is 75 at first, but 825 > 400 gives 400 * 100 / 1100 = 36, then
// clamped.
void TPrnPreview::Passend() {
  const QSize view = ScrollBox1->maximumViewportSize();
  const QSize p = paginaMaat_;
  int a = 100;
  if (view.width() != p.width()) a = view.width() * 100 / std::max(1, p.width());
  if (view.height() < a * p.height() / 100) a = view.height() * 100 / std::max(1, p.height());
  directZoom_ = true;
  Zoomen(std::clamp(a, MinZoom, MaxZoom));
  // Set after Zoomen, which clears the bit.
  clipped_ = 1;
}

void TPrnPreview::NaarKlembord() {
  // Uses the page at its full pixel size. Without a page, the widget's current look is grabbed
  // instead.
  const QImage beeld = !Image1->Org.isNull() ? Image1->Org : Image1->grab().toImage();
  QImage kopie = beeld;
  // A ratio of 1 hands the clipboard the image at its plain pixel count.
  kopie.setDevicePixelRatio(1);
  QGuiApplication::clipboard()->setImage(kopie);
}

// Only Volgende accepts the dialog. The other actions reject it, and actie_ tells Open what
// followed.
void TPrnPreview::Sluit(TActie actie) {
  actie_ = actie;
  if (actie == TActie::Volgende)
    accept();
  else
    reject();
}

bool TPrnPreview::Toets(int key, Qt::KeyboardModifiers mods) {
  // The keypad flag is dropped so keypad plus, minus and digits count like the main keys.
  const Qt::KeyboardModifiers m = mods & ~Qt::KeypadModifier;
  const bool geen = m == Qt::NoModifier;
  // Zoom keys work plain or with Ctrl only; navigation keys need no modifier at all.
  const bool ctrl = geen || m == Qt::ControlModifier;
  // "+" needs Shift on many keyboards without a keypad.
  const bool plus = ctrl || m == Qt::ShiftModifier;
  QScrollBar* h = ScrollBox1->horizontalScrollBar();
  QScrollBar* v = ScrollBox1->verticalScrollBar();
  switch (key) {
    case Qt::Key_Escape:
      if (!geen) return false;
      Sluit(TActie::Annuleer);
      return true;
    case Qt::Key_PageDown:
      if (!geen) return false;
      Sluit(TActie::Volgende);
      return true;
    case Qt::Key_Home:
      if (!geen) return false;
      Sluit(TActie::Herstart);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      if (!geen) return false;
      QScrollBar* bar = key == Qt::Key_Left || key == Qt::Key_Right ? h : v;
      bar->setValue(bar->value() + (key == Qt::Key_Left || key == Qt::Key_Up ? -10 : 10));
      return true;
    }
    case Qt::Key_0:
      if (!ctrl) return false;
      Passend();
      return true;
    case Qt::Key_1:
      if (!ctrl) return false;
      directZoom_ = true;
      Zoomen(100);
      return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      if (!plus) return false;
      // Plus steps 10 percent up to MaxZoom. Minus acts only while above 50 percent.
      if (trackPos_ < MaxZoom) Zoomen(std::min(MaxZoom, trackPos_ + 10));
      return true;
    case Qt::Key_Minus:
      if (!ctrl) return false;
      if (trackPos_ > 50) Zoomen(trackPos_ - 10);
      return true;
    case Qt::Key_F11:
      if (!geen) return false;
      NaarKlembord();
      return true;
    default:
      return false;
  }
}

bool TPrnPreview::Slepen(QEvent* e) {
  auto* me = static_cast<QMouseEvent*>(e);
  const QPoint punt = me->position().toPoint();
  QScrollBar* h = ScrollBox1->horizontalScrollBar();
  QScrollBar* v = ScrollBox1->verticalScrollBar();
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      const QSize view = ScrollBox1->viewport()->size();
      // Dragging starts only when the page overflows the viewport; otherwise the press goes on to
      // other handlers.
      if (Image1->width() <= view.width() && Image1->height() <= view.height()) return false;
      mouseGrab_ = true;
      grabPunt_ = punt;
      Image1->setCursor(Qt::ClosedHandCursor);
      return true;
    }
    case QEvent::MouseMove:
      if (!mouseGrab_) return false;
      // A direction that does not scroll stays put; the grabbed point follows the pointer.
      if (h->maximum() > 0) h->setValue(h->value() - (punt.x() - grabPunt_.x()));
      if (v->maximum() > 0) v->setValue(v->value() - (punt.y() - grabPunt_.y()));
      return true;
    case QEvent::MouseButtonRelease:
      if (!mouseGrab_) return false;
      mouseGrab_ = false;
      Image1->setCursor(Qt::OpenHandCursor);
      return true;
    default:
      return false;
  }
}

// Keys are caught from every filtered widget. Mouse events count only on the page, where they
// drag, and on the page label, where a click goes to the next page. A resize of the bar lays it
// out again.
bool TPrnPreview::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (Toets(ke->key(), ke->modifiers())) return true;
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      if (o == Image1 && Slepen(e)) return true;
      if (o == Label1 && e->type() == QEvent::MouseButtonRelease) {
        Sluit(TActie::Volgende);
        return true;
      }
      break;
    case QEvent::Resize:
      if (o == balk_) LegBalk();
      break;
    default:
      break;
  }
  return TDialoog::eventFilter(o, e);
}

void TPrnPreview::LegBalk() {
  const int w = balk_->width();
  const int midden = balk_->height() / 2;
  auto zet = [midden](QWidget* c, int x) { c->move(x, midden - c->height() / 2); };
  Label1->resize(Label1->sizeHint());
  // The label ends at the bar's middle. Afdrukken sits left of it, past a gap the width of SBnext
  // plus 24; SBnext follows 4 pixels right of the label, and Annuleer 20 pixels after SBnext.
  const int label = w / 2 - Label1->width();
  zet(Label1, label);
  zet(Afdrukken, label - SBnext->width() - 24 - Afdrukken->width());
  zet(SBnext, label + Label1->width() + 4);
  zet(Annuleer, SBnext->x() + SBnext->width() + 20);
}

void TPrnPreview::EersteMaat() {
  // The page's width beside the scroll bar, the height of the main window.
  const int rand = 2 * ScrollBox1->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The width is the page plus the frame and scroll bar, at least 20 pixels. The height comes from
  // the top window found by walking up through owner dialogs, and both are capped by the available
  // screen.
  int b = paginaMaat_.width() + std::max(20, rand);
  // The main window, also when the owner is a dialog of its own (the day classification).
  QWidget* hoofd = parentWidget() ? parentWidget()->window() : nullptr;
  while (hoofd && hoofd->parentWidget()) hoofd = hoofd->parentWidget()->window();
  const QScreen* scherm = hoofd ? hoofd->screen() : screen();
  // Without any screen, a 1024x768 area is assumed.
  const QRect ruimte = scherm ? scherm->availableGeometry() : QRect(0, 0, 1024, 768);
  int h = hoofd ? hoofd->height() : ruimte.height() * 9 / 10;
  b = std::min(b, ruimte.width());
  h = std::min(h, ruimte.height());
  resize(std::max(b, minimumWidth()), std::max(h, minimumHeight()));
}

void TPrnPreview::Wachten(bool aan) {
  // Qt stacks override cursors, so wacht_ makes each set happen once and be matched by one
  // restore.
  if (aan == wacht_) return;
  wacht_ = aan;
  if (aan)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace kzo
