/*
 * Lays pages out once in printer pixels and keeps each page as a list of drawings, which Quit then
 * plays on a printer job, a PDF file or scaled preview images. A run starts in BeginRun, through
 * one of the Start calls, which measures the sheet, its border and the fonts on the device. The
 * Write, Draw and Fill calls then record text, lines and boxes, and NewPage opens the next page.
 * While only counting, the position and the page count still advance but nothing is kept. A text
 * that ends in the page total gets that total only at play time, when all pages are laid out.
 */
#include "output/print/printobject.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "output/tekstuitvoer.h"

namespace kzo {

// The 24-bit value from KleurRGB is split with red in bits 16-23, green in 8-15 and blue in 0-7.
QColor AfdrukKleur(TColor kleur) {
  const std::uint32_t rgb = KleurRGB(kleur);
  return QColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

std::unique_ptr<QPrinter> MaakPdfPrinter(const QString& bestand) {
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->setOutputFormat(QPrinter::PdfFormat);
  p->setOutputFileName(bestand);
  p->setPageSize(QPageSize(QPageSize::A4));
  p->setPageOrientation(QPageLayout::Portrait);
  p->setCreator(QStringLiteral("Kzobaan"));
  ZetPrinterKlaar(*p);
  return p;
}

void ZetPrinterKlaar(QPrinter& printer) {
  printer.setResolution(kPrintDpi);
  // The page's own margins (10 mm for a PDF) are no unprintable border: the lists set theirs.
  printer.setFullPage(true);
}

namespace {

// Truncates toward zero rather than rounding: 10 mm at 600 dpi gives 600 × 0.39370078 = 236.2, so
// 236 pixels.
int Afgekapt(int resolutie, double mm) {
  // The quotient in single precision, as the lists were always measured.
  return static_cast<int>(resolutie * static_cast<double>(static_cast<float>(mm / 25.4)));
}

}  // namespace

TPrintObject::TPrintObject() { SetFontInformation(QStringLiteral("Arial"), 10, 0); }

// A job still open when the object dies is ended without finishing it, so a PDF file is removed.
TPrintObject::~TPrintObject() {
  if (opdracht_ && opdracht_->isActive()) EindeOpdracht(false);
}

// Any job left from an earlier run is ended without finishing before the new device is taken on.
// The order matters: Meet sets the resolution that SetFontInformation needs for its pixel size,
// and SetMargins(0, 0, 0, 0) turns every margin into its gutter.
void TPrintObject::BeginRun(QPagedPaintDevice& printer, TDoel doel) {
  if (opdracht_ && opdracht_->isActive()) EindeOpdracht(false);
  opdracht_.reset();
  printer_ = &printer;
  doel_ = doel;
  mislukt_ = paginaMislukt_ = false;
  gestopt_ = false;
  klaar_ = nullptr;
  pagina_.clear();
  const QPageLayout lay = printer.pageLayout();
  // A device that does not draw on the full sheet puts its origin at the printable corner.
  if (lay.mode() == QPageLayout::FullPageMode) {
    oorsprongX_ = oorsprongY_ = 0;
  } else {
    oorsprongX_ = lay.paintRectPixels(printer.logicalDpiX()).left();
    oorsprongY_ = lay.paintRectPixels(printer.logicalDpiY()).top();
  }
  Meet();
  // Measure the font on this run's device, whatever it was measured on before.
  letters_.clear();
  letterIndex_.clear();
  SetFontInformation(naam_, maat_, stijl_, kleur_);
  CalculateMeasurements();
  SetMargins(0, 0, 0, 0);
  y_ = 0;
  // The first page is open from the start; a counting run keeps no page vectors, only the count.
  paginas_ = 1;
  if (doel_ != TDoel::Tellen) pagina_.emplace_back();
}

void TPrintObject::StartTellen(QPagedPaintDevice& printer) { BeginRun(printer, TDoel::Tellen); }

void TPrintObject::StartOpname(QPagedPaintDevice& printer) { BeginRun(printer, TDoel::Opname); }

// The run is recorded as Opname first; BeginOpdracht then turns it into a Printer run, or leaves
// it as Opname when the painter cannot begin.
bool TPrintObject::Start(QPagedPaintDevice& printer) {
  BeginRun(printer, TDoel::Opname);
  return BeginOpdracht();
}

bool TPrintObject::StartVoorbeeld(QPagedPaintDevice& printer, int beeldDpi, TPaginaKlaar klaar) {
  BeginRun(printer, TDoel::Voorbeeld);
  // A non-positive resolution becomes 1, so the image size in NaarVoorbeeld stays at least one
  // pixel.
  beeldDpi_ = std::max(1, beeldDpi);
  klaar_ = std::move(klaar);
  return true;
}

bool TPrintObject::BeginOpdracht() {
  // Counting and preview runs never get a job; after a failed begin, mislukt_ stays set until the
  // next run.
  if (printer_ == nullptr || doel_ == TDoel::Tellen || doel_ == TDoel::Voorbeeld) return false;
  doel_ = TDoel::Printer;
  opdracht_ = std::make_unique<QPainter>();
  if (!opdracht_->begin(printer_)) {
    opdracht_.reset();
    mislukt_ = true;
    return false;
  }
  return true;
}

// There are three endings: finish the job (removing the file when end fails), discard a file job
// by ending it and removing the file, or abort a printer job before ending the painter.
void TPrintObject::EindeOpdracht(bool afmaken) {
  if (!opdracht_) return;
  auto* printer = dynamic_cast<QPrinter*>(printer_);
  if (afmaken) {
    if (!opdracht_->end()) {
      mislukt_ = true;
      // Half a PDF is no PDF.
      if (printer && !printer->outputFileName().isEmpty()) QFile::remove(printer->outputFileName());
    }
  } else if (printer && !printer->outputFileName().isEmpty()) {
    // A file job cannot be aborted: finish it and leave no file behind.
    opdracht_->end();
    QFile::remove(printer->outputFileName());
  } else {
    if (printer) printer->abort();
    opdracht_->end();
  }
  opdracht_.reset();
}

// Counting and Opname runs give no output here, and their kept pages are dropped. BeginOpdracht
// must therefore come before Quit if the kept pages are to be printed.
bool TPrintObject::Quit(const TVoortgang& voortgang) {
  bool ok = !mislukt_;
  if (doel_ == TDoel::Printer) {
    // Pages are played only when nothing stopped or failed; that result decides whether
    // EindeOpdracht finishes or discards the job.
    ok = !gestopt_ && !mislukt_ && NaarPrinter(voortgang);
    EindeOpdracht(ok);
    ok = ok && !mislukt_;
  } else if (doel_ == TDoel::Voorbeeld && !gestopt_) {
    NaarVoorbeeld();
  }
  pagina_.clear();
  // Once the job is ended, the run goes back to Opname so that a later Quit does not end a job
  // that is gone.
  if (doel_ == TDoel::Printer) doel_ = TDoel::Opname;
  return ok;
}

// Setting gestopt_ first makes Quit discard the job and skip the preview.
void TPrintObject::Abort() {
  gestopt_ = true;
  Quit();
}

bool TPrintObject::NaarPrinter(const TVoortgang& voortgang) {
  const int n = static_cast<int>(pagina_.size());
  for (int i = 0; i < n; ++i) {
    // The progress hears page i + 1 of n before that page is played and may stop the run there.
    if (voortgang && !voortgang(i + 1, n)) {
      gestopt_ = true;
      return false;
    }
    // QPainter::begin already opened the first page, so newPage is called only between pages.
    if (i > 0 && !printer_->newPage()) {
      mislukt_ = paginaMislukt_ = true;
      return false;
    }
    Speel(*opdracht_, pagina_[static_cast<std::size_t>(i)]);
  }
  return true;
}

bool TPrintObject::NaarVoorbeeld() {
  // The image matches the sheet at the preview resolution: a 4961-pixel-wide A4 sheet at 600 dpi
  // shown at 96 dpi gives 4961 × 96 / 600 = 793.8, so 794 pixels.
  const int b =
      std::max(1, static_cast<int>(std::lround(1.0 * sheetW_ * beeldDpi_ / std::max(1, dpiH_))));
  const int h =
      std::max(1, static_cast<int>(std::lround(1.0 * sheetH_ * beeldDpi_ / std::max(1, dpiV_))));
  const int n = static_cast<int>(pagina_.size());
  for (const TPagina& pagina : pagina_) {
    // A fresh image for every page: the shown page may still be held by the preview.
    QImage beeld(b, h, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
      QPainter p;
      if (!p.begin(&beeld)) return false;
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      // The layout stays in printer pixels; the image shows it scaled.
      p.scale(1.0 * b / std::max(1, sheetW_), 1.0 * h / std::max(1, sheetH_));
      Speel(p, pagina);
    }
    // Each finished image goes to the preview with the page total; a false answer stops the
    // remaining pages.
    if (klaar_ && !klaar_(beeld, n)) {
      gestopt_ = true;
      return false;
    }
  }
  return true;
}

void TPrintObject::Speel(QPainter& p, const TPagina& pagina) const {
  // Only what changes is set: a PDF writes every change of font or colour into the page.
  int letter = -1;
  QRgb kleur = 0;
  bool pen = false;
  // The total is the number of pages kept, read at play time, so every Totaal text shows the final
  // count.
  const int totaal = static_cast<int>(pagina_.size());
  for (const TTeken& t : pagina) {
    switch (t.soort) {
      case TTeken::TSoort::Tekst:
      case TTeken::TSoort::Totaal: {
        const TLetter& l = letters_[static_cast<std::size_t>(t.letter)];
        if (t.letter != letter) {
          p.setFont(l.font);
          letter = t.letter;
        }
        if (!pen || kleur != t.kleur) {
          p.setPen(QColor::fromRgb(t.kleur));
          kleur = t.kleur;
          pen = true;
        }
        if (t.soort == TTeken::TSoort::Tekst) {
          p.drawText(QPoint(t.x1, t.y1), t.tekst);
        } else {
          const QString tekst = t.tekst + QString::number(totaal);
          // The text ends at x2, but its left edge never goes past x1, the left gutter.
          p.drawText(QPoint(std::max(t.x2 - l.fm.horizontalAdvance(tekst), t.x1), t.y1), tekst);
        }
        break;
      }
      case TTeken::TSoort::Lijn:
        // A line or frame replaces the text pen, so pen is cleared and the next text sets its
        // colour again.
        p.setPen(QPen(Qt::black, t.breedte));
        pen = false;
        p.drawLine(QPoint(t.x1, t.y1), QPoint(t.x2, t.y2));
        break;
      case TTeken::TSoort::Vlak:
        p.fillRect(QRect(t.x1, t.y1, t.x2 - t.x1, t.y2 - t.y1), QColor::fromRgb(t.kleur));
        break;
      case TTeken::TSoort::Kader:
        p.setPen(QPen(Qt::black, t.breedte));
        pen = false;
        p.setBrush(QColor::fromRgb(t.kleur));
        p.drawRect(QRect(t.x1, t.y1, t.x2 - t.x1, t.y2 - t.y1));
        // The brush is cleared so that the fill does not carry over to later drawings.
        p.setBrush(Qt::NoBrush);
        break;
    }
  }
}

void TPrintObject::Bewaar(TTeken t) {
  // Drawings are dropped while counting or after a stop, and when no page is open.
  if (!DoPrint() || pagina_.empty()) return;
  pagina_.back().push_back(std::move(t));
}

void TPrintObject::Meet() {
  if (printer_ == nullptr) return;
  dpiH_ = printer_->logicalDpiX();
  dpiV_ = printer_->logicalDpiY();
  const QPageLayout lay = printer_->pageLayout();
  // From the paper's size in millimetres: Qt's whole points make A4 3 pixels too narrow.
  QSizeF vel = lay.pageSize().size(QPageSize::Millimeter);
  if (lay.orientation() == QPageLayout::Landscape) vel.transpose();
  // A4 at 600 dpi: 210 / 25.4 × 600 = 4960.6, which rounds to 4961; 297 mm gives 7016.
  sheetW_ = static_cast<int>(std::lround(vel.width() / 25.4 * dpiH_));
  sheetH_ = static_cast<int>(std::lround(vel.height() / 25.4 * dpiV_));
  QPageLayout mm = lay;
  mm.setUnits(QPageLayout::Millimeter);
  const QMarginsF rand = mm.minimumMargins();
  // The unprintable border of the device, turned from millimetres into pixels by rounding.
  auto px = [](double m, int dpi) { return static_cast<int>(std::lround(m / 25.4 * dpi)); };
  gutterL_ = px(rand.left(), dpiH_);
  gutterR_ = px(rand.right(), dpiH_);
  gutterT_ = px(rand.top(), dpiV_);
  gutterB_ = px(rand.bottom(), dpiV_);
}

void TPrintObject::CalculateMeasurements() {
  // The sheet was measured when the run began; the font's metrics follow the font.
  metrics_ = Letter().metrics;
  // Whatever margins were set, none ends up inside the device border.
  top_ = std::max(top_, gutterT_);
  bottom_ = std::max(bottom_, gutterB_);
  left_ = std::max(left_, gutterL_);
  right_ = std::max(right_, gutterR_);
}

int TPrintObject::PrinterPixelToScreen(int p) const {
  // The preview is laid out in printer pixels too, so nothing is converted.
  return p;
}

int TPrintObject::MMtoPixelsHor(double mm) const { return Afgekapt(dpiH_, mm); }

int TPrintObject::MMtoPixelsVer(double mm) const { return Afgekapt(dpiV_, mm); }

void TPrintObject::PageSize(int& hoogteMM, int& breedteMM) const {
  // Without a measured device the sheet is taken as A4 portrait; otherwise the millimetres are
  // truncated.
  if (printer_ == nullptr || dpiV_ <= 0 || dpiH_ <= 0) {
    hoogteMM = 297;
    breedteMM = 210;
    return;
  }
  hoogteMM = static_cast<int>(1.0 * sheetH_ / dpiV_ * 25.4);
  breedteMM = static_cast<int>(1.0 * sheetW_ / dpiH_ * 25.4);
}

int TPrintObject::PageWidth() const { return sheetW_ - gutterL_ - gutterR_; }

int TPrintObject::PageHeight() const { return sheetH_ - gutterT_ - gutterB_; }

int TPrintObject::GetLineHeightPixels() const {
  return metrics_.height + PrinterPixelToScreen(metrics_.externalLeading);
}

int TPrintObject::GetTextWidth(const QString& tekst) const {
  const TLetter& l = Letter();
  // Only texts of up to 8 characters are cached, one hash per font; longer texts are measured
  // every time.
  if (tekst.size() > 8) return l.fm.horizontalAdvance(tekst);
  auto it = l.breedtes.constFind(tekst);
  if (it == l.breedtes.cend()) it = l.breedtes.insert(tekst, l.fm.horizontalAdvance(tekst));
  return *it;
}

void TPrintObject::SetMargins(double top, double bottom, double left, double right) {
  int t = Afgekapt(dpiV_, top), b = Afgekapt(dpiV_, bottom);
  int l = Afgekapt(dpiH_, left), r = Afgekapt(dpiH_, right);
  // Margins that leave no width, or are below 1 pixel, fall back to the gutter, and every margin
  // is at least its gutter.
  if (l + r >= sheetW_) {
    l = gutterL_;
    r = gutterR_;
  }
  if (l < 1) l = gutterL_;
  if (r < 1) r = gutterR_;
  if (t + b >= sheetH_) {
    t = gutterT_;
    b = gutterB_;
  }
  if (t < 1) t = gutterT_;
  if (b < 1) b = gutterB_;
  top_ = std::max(t, gutterT_);
  bottom_ = std::max(b, gutterB_);
  left_ = std::max(l, gutterL_);
  right_ = std::max(r, gutterR_);
}

void TPrintObject::CentreerHorizontaal(int breedte) {
  const int w = sheetW_;
  // With a 4961-pixel sheet and a 4000-pixel list: left is 480 and right is 481. When the right
  // side falls below its gutter, the list is centred between the gutters instead, with left never
  // below its gutter.
  left_ = std::max((w - breedte) / 2, gutterL_);
  right_ = w - breedte - left_;
  if (right_ < gutterR_) {
    const int bedrukbaar = w - gutterL_ - gutterR_;
    left_ = std::max((bedrukbaar - breedte) / 2 + gutterL_, gutterL_);
    right_ = gutterR_;
  }
}

void TPrintObject::SetFontInformation(const QString& naam, int punten, int stijl, TColor kleur) {
  naam_ = naam.left(30);
  maat_ = punten;
  stijl_ = stijl;
  kleur_ = kleur;
  tekstKleur_ = AfdrukKleur(kleur).rgb();
  // Pixels of the page, so the preview image scales the printed glyphs exactly.
  const int dpi = dpiV_ > 0 ? dpiV_ : kPrintDpi;
  // Points become device pixels: 10 points at 600 dpi gives 10 × 600 / 72 = 83.3, so 83 pixels.
  const int pixels = std::max(1, static_cast<int>(std::lround(std::max(punten, 1) * dpi / 72.0)));
  // The key holds the font name, the pixel size and the four style bits. The colour is not in it,
  // so fonts that differ only in colour share one measured letter.
  const QString sleutel =
      naam + u'\x1f' + QString::number(pixels) + u'\x1f' + QString::number(stijl & 0x0F);
  if (const auto it = letterIndex_.constFind(sleutel); it != letterIndex_.cend()) {
    letter_ = *it;
  } else {
    QFont f(naam);
    f.setPixelSize(pixels);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold(stijl & 1);
    f.setItalic(stijl & 2);
    f.setUnderline(stijl & 4);
    f.setStrikeOut(stijl & 8);
    // Metrics come from the printer when there is one, so the layout matches the printed glyphs.
    QFontMetrics fm = printer_ != nullptr ? QFontMetrics(f, printer_) : QFontMetrics(f);
    const TTextMetrics m{fm.height(), fm.ascent(), fm.descent(), fm.leading()};
    letters_.push_back(TLetter{f, fm, m, {}});
    letter_ = static_cast<int>(letters_.size()) - 1;
    letterIndex_.insert(sleutel, letter_);
  }
  CalculateMeasurements();
}

const QFont& TPrintObject::Font() const { return Letter().font; }

void TPrintObject::SaveCurrentFont() {
  bewaardNaam_ = naam_;
  bewaardMaat_ = maat_;
  bewaardStijl_ = stijl_;
  bewaardKleur_ = kleur_;
}

void TPrintObject::RestoreCurrentFont() {
  SetFontInformation(bewaardNaam_, bewaardMaat_, bewaardStijl_, bewaardKleur_);
}

// x is counted from the left margin and clamped at the left gutter. A negative y keeps the current
// line; any other y becomes the current line, at least the top gutter, and below the sheet it is
// moved to the bottom gutter. y_ moves even when nothing is kept, so counting breaks pages like
// printing.
void TPrintObject::WriteLine(int x, int y, const QString& tekst) {
  const int px = std::max(x + left_, gutterL_);
  int py = y_;
  if (y >= 0) {
    py = std::max(y, gutterT_);
    if (py > sheetH_) py = sheetH_ - gutterB_;
    y_ = py;
  }
  if (!DoPrint()) return;
  TTeken t;
  t.letter = letter_;
  t.x1 = px - oorsprongX_;
  // drawText places the baseline, so the ascent is added to the line's top.
  t.y1 = py - oorsprongY_ + metrics_.ascent;
  t.kleur = tekstKleur_;
  t.tekst = tekst;
  Bewaar(std::move(t));
}

void TPrintObject::WriteLineMetTotaal(int rechts, const QString& voor) {
  if (!DoPrint()) return;
  TTeken t;
  t.soort = TTeken::TSoort::Totaal;
  t.letter = letter_;
  // The left gutter is kept as the left limit for the right-aligned text and total.
  t.x1 = gutterL_ - oorsprongX_;
  t.x2 = rechts + left_ - oorsprongX_;
  t.y1 = y_ - oorsprongY_ + metrics_.ascent;
  t.kleur = tekstKleur_;
  t.tekst = voor;
  Bewaar(std::move(t));
}

void TPrintObject::WriteLineRight(int y, const QString& tekst) {
  // WriteLine adds left_ back, so the text ends at the right margin.
  WriteLine(sheetW_ - left_ - right_ - GetTextWidth(tekst), y, tekst);
}

void TPrintObject::WriteLineCenter(int y, const QString& tekst) {
  // The midpoint between the two gutters, less half the text width, less left_, which WriteLine
  // adds again.
  WriteLine((sheetW_ + gutterL_ - gutterR_) / 2 - GetTextWidth(tekst) / 2 - left_, y, tekst);
}

// These coordinates are absolute sheet pixels, not relative to the margins.
void TPrintObject::DrawLine(int topX, int topY, int bottomX, int bottomY, int lineWidth) {
  if (!DoPrint()) return;
  TTeken t;
  t.soort = TTeken::TSoort::Lijn;
  t.x1 = topX - oorsprongX_;
  t.y1 = topY - oorsprongY_;
  t.x2 = bottomX - oorsprongX_;
  t.y2 = bottomY - oorsprongY_;
  t.breedte = lineWidth;
  Bewaar(std::move(t));
}

void TPrintObject::FillArea(int x1, int y1, int x2, int y2, const QColor& kleur) {
  if (!DoPrint()) return;
  // The area is cut off at the right margin, and an area that starts beyond it is dropped.
  const int rechts = sheetW_ - right_;
  if (x1 >= rechts) return;
  x2 = std::min(x2, rechts);
  TTeken t;
  t.soort = TTeken::TSoort::Vlak;
  t.x1 = x1 - oorsprongX_;
  t.y1 = y1 - oorsprongY_;
  t.x2 = x2 - oorsprongX_;
  t.y2 = y2 - oorsprongY_;
  t.kleur = kleur.rgb();
  Bewaar(std::move(t));
}

void TPrintObject::Kader(int xTop, int yTop, int xBottom, int yBottom, int lineWidth,
                         const QColor& vul) {
  if (!DoPrint()) return;
  TTeken t;
  t.soort = TTeken::TSoort::Kader;
  t.x1 = xTop - oorsprongX_;
  t.y1 = yTop - oorsprongY_;
  t.x2 = xBottom - oorsprongX_;
  t.y2 = yBottom - oorsprongY_;
  t.breedte = lineWidth;
  t.kleur = vul.rgb();
  Bewaar(std::move(t));
}

void TPrintObject::DrawBox(int xTop, int yTop, int xBottom, int yBottom, int lineWidth) {
  Kader(xTop, yTop, xBottom, yBottom, lineWidth, Qt::white);
}

void TPrintObject::DrawBoxShaded(int xTop, int yTop, int xBottom, int yBottom, int lineWidth,
                                 int shading) {
  // The shading is a grey level, limited to 0..255 before it becomes the fill.
  const int g = std::clamp(shading, 0, 255);
  Kader(xTop, yTop, xBottom, yBottom, lineWidth, QColor(g, g, g));
}

bool TPrintObject::NewPage() {
  // The line goes back to the top margin even when the run has stopped; the count grows during
  // counting as well.
  y_ = top_;
  if (!Doorgaan()) return false;
  ++paginas_;
  if (doel_ != TDoel::Tellen) pagina_.emplace_back();
  return true;
}

}  // namespace kzo
