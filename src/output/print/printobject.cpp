#include "output/print/printobject.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "output/tekstuitvoer.h"

namespace kzo {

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

int Afgekapt(int resolutie, double mm) {
  // The quotient in single precision, as the lists were always measured.
  return static_cast<int>(resolutie * static_cast<double>(static_cast<float>(mm / 25.4)));
}

}  // namespace

TPrintObject::TPrintObject() : fm_(font_) {}

TPrintObject::~TPrintObject() {
  if (painter_.isActive()) painter_.end();
  Preview = false;
}

void TPrintObject::BeginRun(QPagedPaintDevice& printer) {
  printer_ = &printer;
  DoPrint = true;
  mislukt_ = false;
  annuleerd_ = false;
  const QPageLayout lay = printer.pageLayout();
  // A device that does not draw on the full sheet puts its origin at the printable corner.
  if (lay.mode() == QPageLayout::FullPageMode) {
    oorsprongX_ = oorsprongY_ = 0;
  } else {
    oorsprongX_ = lay.paintRectPixels(printer.logicalDpiX()).left();
    oorsprongY_ = lay.paintRectPixels(printer.logicalDpiY()).top();
  }
}

bool TPrintObject::Start(QPagedPaintDevice& printer) {
  BeginRun(printer);
  Preview = false;
  naarPrinter_ = painter_.begin(&printer);
  Begin();
  if (!naarPrinter_) {
    mislukt_ = true;
    DoPrint = false;
  }
  return naarPrinter_;
}

void TPrintObject::StartTellen(QPagedPaintDevice& printer) {
  BeginRun(printer);
  Preview = false;
  naarPrinter_ = false;
  Begin();
  DoPrint = false;
}

bool TPrintObject::StartVoorbeeld(QPagedPaintDevice& printer, int beeldDpi) {
  BeginRun(printer);
  Preview = true;
  naarPrinter_ = false;
  beeldDpi_ = std::max(1, beeldDpi);
  Begin();
  BeginBeeld();
  return painter_.isActive();
}

void TPrintObject::Begin() {
  AutoPaging = true;
  // Measure the font on this run's device, whatever it was measured on before.
  if (CurrentFontSize == 0)
    SetFontInformation(QStringLiteral("Arial"), 10, 0);
  else
    SetFontInformation(font_.family(), CurrentFontSize, CurrentFontStyle, kleur_);
  CalculateMeasurements();
  SetMargins(0, 0, 0, 0);
  DetailBottom = GutterBottom;
  LastYPosition = Kophoogte = PagNum = AantalPaginas = 0;
}

void TPrintObject::BeginBeeld() {
  const int b = std::max(1, static_cast<int>(std::lround(1.0 * TotalPageWidthPixels * beeldDpi_ /
                                                         std::max(1, PixelsPerInchHorizontal))));
  const int h = std::max(1, static_cast<int>(std::lround(1.0 * TotalPageHeightPixels * beeldDpi_ /
                                                         std::max(1, PixelsPerInchVertical))));
  beeld_ = QImage(b, h, QImage::Format_RGB32);
  beeld_.fill(Qt::white);
  if (!painter_.begin(&beeld_)) return;
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // The layout stays in printer pixels; the image shows it scaled.
  painter_.scale(1.0 * b / std::max(1, TotalPageWidthPixels),
                 1.0 * h / std::max(1, TotalPageHeightPixels));
}

bool TPrintObject::Quit() {
  bool ok = !mislukt_;
  if (Preview) {
    if (painter_.isActive()) painter_.end();
    if (DoPrint) {
      const bool verder = PaginaKlaar ? PaginaKlaar(beeld_, AantalPaginas) : true;
      annuleerd_ = !verder;
    }
  } else if (naarPrinter_) {
    auto* printer = dynamic_cast<QPrinter*>(printer_);
    if (DoPrint && !mislukt_) {
      ok = painter_.end();
      if (!ok) mislukt_ = true;
    } else if (printer && !printer->outputFileName().isEmpty()) {
      // A file job cannot be aborted: finish it and leave no file behind.
      painter_.end();
      QFile::remove(printer->outputFileName());
      ok = false;
    } else {
      if (printer) printer->abort();
      painter_.end();
      ok = false;
    }
  }
  naarPrinter_ = false;
  DoPrint = true;
  return ok;
}

void TPrintObject::Abort() {
  DoPrint = false;
  Quit();
}

void TPrintObject::PreviewPrint(bool aan, int aantal) {
  Preview = aan;
  if (aan) AantalPaginas = aantal < 0 ? 1 : aantal;
}

void TPrintObject::CalculateMeasurements() {
  const QFontMetrics& fm = fm_;
  TextMetrics = {fm.height(), fm.ascent(), fm.descent(), fm.leading()};
  if (printer_ == nullptr) return;
  PixelsPerInchHorizontal = printer_->logicalDpiX();
  PixelsPerInchVertical = printer_->logicalDpiY();
  PixelsPrinter = PixelsPerInchVertical;
  const QPageLayout lay = printer_->pageLayout();
  // From the paper's size in millimetres: Qt's whole points make A4 3 pixels too narrow.
  QSizeF vel = lay.pageSize().size(QPageSize::Millimeter);
  if (lay.orientation() == QPageLayout::Landscape) vel.transpose();
  TotalPageWidthPixels =
      static_cast<int>(std::lround(vel.width() / 25.4 * PixelsPerInchHorizontal));
  TotalPageHeightPixels =
      static_cast<int>(std::lround(vel.height() / 25.4 * PixelsPerInchVertical));
  QPageLayout mm = lay;
  mm.setUnits(QPageLayout::Millimeter);
  const QMarginsF rand = mm.minimumMargins();
  auto px = [](double m, int dpi) { return static_cast<int>(std::lround(m / 25.4 * dpi)); };
  GutterLeft = px(rand.left(), PixelsPerInchHorizontal);
  GutterRight = px(rand.right(), PixelsPerInchHorizontal);
  GutterTop = px(rand.top(), PixelsPerInchVertical);
  GutterBottom = px(rand.bottom(), PixelsPerInchVertical);
  TopMargin = std::max(TopMargin, GutterTop);
  BottomMargin = std::max(BottomMargin, GutterBottom);
  LeftMargin = std::max(LeftMargin, GutterLeft);
  RightMargin = std::max(RightMargin, GutterRight);
}

int TPrintObject::PrinterPixelToScreen(int p) const {
  // The preview is laid out in printer pixels too, so nothing is converted.
  return p;
}

int TPrintObject::MMtoPixelsHor(double mm) const { return Afgekapt(PixelsPerInchHorizontal, mm); }

int TPrintObject::MMtoPixelsVer(double mm) const { return Afgekapt(PixelsPerInchVertical, mm); }

void TPrintObject::PageSize(int& hoogteMM, int& breedteMM) const {
  if (printer_ == nullptr || PixelsPerInchVertical <= 0 || PixelsPerInchHorizontal <= 0) {
    hoogteMM = 297;
    breedteMM = 210;
    return;
  }
  hoogteMM = static_cast<int>(1.0 * TotalPageHeightPixels / PixelsPerInchVertical * 25.4);
  breedteMM = static_cast<int>(1.0 * TotalPageWidthPixels / PixelsPerInchHorizontal * 25.4);
}

int TPrintObject::PageWidth() const { return TotalPageWidthPixels - GutterLeft - GutterRight; }

int TPrintObject::PageHeight() const { return TotalPageHeightPixels - GutterTop - GutterBottom; }

int TPrintObject::GetLineHeightPixels() const {
  return TextMetrics.height + PrinterPixelToScreen(TextMetrics.externalLeading);
}

int TPrintObject::GetTextWidth(const QString& tekst) const { return fm_.horizontalAdvance(tekst); }

void TPrintObject::SetMargins(double top, double bottom, double left, double right) {
  int t = Afgekapt(PixelsPerInchVertical, top), b = Afgekapt(PixelsPerInchVertical, bottom);
  int l = Afgekapt(PixelsPerInchHorizontal, left), r = Afgekapt(PixelsPerInchHorizontal, right);
  if (l + r >= TotalPageWidthPixels) {
    l = GutterLeft;
    r = GutterRight;
  }
  if (l < 1) l = GutterLeft;
  if (r < 1) r = GutterRight;
  if (t + b >= TotalPageHeightPixels) {
    t = GutterTop;
    b = GutterBottom;
  }
  if (t < 1) t = GutterTop;
  if (b < 1) b = GutterBottom;
  TopMargin = std::max(t, GutterTop);
  BottomMargin = std::max(b, GutterBottom);
  LeftMargin = std::max(l, GutterLeft);
  RightMargin = std::max(r, GutterRight);
}

void TPrintObject::SetFontInformation(const QString& naam, int punten, int stijl, TColor kleur) {
  CurrentFontName = naam.left(30);
  CurrentFontSize = punten;
  CurrentFontStyle = stijl;
  kleur_ = kleur;
  QFont f(naam);
  // Pixels of the page, so the preview image scales the printed glyphs exactly.
  const int dpi = PixelsPerInchVertical > 0 ? PixelsPerInchVertical : kPrintDpi;
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::max(punten, 1) * dpi / 72.0))));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setBold(stijl & 1);
  f.setItalic(stijl & 2);
  f.setUnderline(stijl & 4);
  f.setStrikeOut(stijl & 8);
  font_ = f;
  fm_ = printer_ != nullptr ? QFontMetrics(font_, printer_) : QFontMetrics(font_);
  tekstKleur_ = AfdrukKleur(kleur);
  CalculateMeasurements();
}

void TPrintObject::SaveCurrentFont() {
  bewaardNaam_ = CurrentFontName;
  bewaardMaat_ = CurrentFontSize;
  bewaardStijl_ = CurrentFontStyle;
  bewaardKleur_ = kleur_;
}

void TPrintObject::RestoreCurrentFont() {
  SetFontInformation(bewaardNaam_, bewaardMaat_, bewaardStijl_, bewaardKleur_);
}

void TPrintObject::Schrijf(int x, int y, const QString& tekst) {
  if (!DoPrint || !painter_.isActive()) return;
  painter_.setFont(font_);
  painter_.setPen(tekstKleur_);
  painter_.drawText(QPoint(x - oorsprongX_, y - oorsprongY_ + TextMetrics.ascent), tekst);
}

void TPrintObject::WriteLine(int x, int y, const QString& tekst) {
  const int px = std::max(x + LeftMargin, GutterLeft);
  int py = LastYPosition;
  if (y >= 0) {
    py = std::max(y, GutterTop);
    if (py > TotalPageHeightPixels) py = TotalPageHeightPixels - GutterBottom;
    LastYPosition = py;
  }
  Schrijf(px, py, tekst);
}

void TPrintObject::WriteLineRight(int y, const QString& tekst) {
  WriteLine(TotalPageWidthPixels - LeftMargin - RightMargin - GetTextWidth(tekst), y, tekst);
}

void TPrintObject::WriteLineCenter(int y, const QString& tekst) {
  WriteLine(
      (TotalPageWidthPixels + GutterLeft - GutterRight) / 2 - GetTextWidth(tekst) / 2 - LeftMargin,
      y, tekst);
}

namespace {

const TColumnRecord& Kolom(const std::array<TColumnRecord, 110>& k, int nr) {
  return k[static_cast<std::size_t>(std::clamp(nr, 0, 109))];
}

}  // namespace

void TPrintObject::WriteLineColumn(int kolom, int y, const QString& tekst) {
  WriteLine(Kolom(ColumnInformation, kolom).x, y, tekst);
}

void TPrintObject::WriteLineColumnRight(int kolom, int y, const QString& tekst) {
  const TColumnRecord& c = Kolom(ColumnInformation, kolom);
  WriteLine(c.x + c.width - GetTextWidth(tekst), y, tekst);
}

void TPrintObject::WriteLineColumnCenter(int kolom, int y, const QString& tekst) {
  const TColumnRecord& c = Kolom(ColumnInformation, kolom);
  WriteLine(c.x + (c.width - GetTextWidth(tekst)) / 2 + HelftLineWidthV(), y, tekst);
}

int TPrintObject::HelftLineWidthV() const { return LineWidthV <= 1 ? 1 : LineWidthV / 2; }

void TPrintObject::DrawLine(int topX, int topY, int bottomX, int bottomY, int lineWidth) {
  if (!DoPrint || !painter_.isActive()) return;
  painter_.setPen(QPen(Qt::black, lineWidth));
  painter_.drawLine(QPoint(topX - oorsprongX_, topY - oorsprongY_),
                    QPoint(bottomX - oorsprongX_, bottomY - oorsprongY_));
}

void TPrintObject::FillArea(int x1, int y1, int x2, int y2, const QColor& kleur) {
  if (!DoPrint || !painter_.isActive()) return;
  const int rechts = TotalPageWidthPixels - RightMargin;
  if (x1 >= rechts) return;
  x2 = std::min(x2, rechts);
  painter_.fillRect(QRect(x1 - oorsprongX_, y1 - oorsprongY_, x2 - x1, y2 - y1), kleur);
}

void TPrintObject::Kader(int xTop, int yTop, int xBottom, int yBottom, int lineWidth,
                         const QColor& vul) {
  if (!DoPrint || !painter_.isActive()) return;
  painter_.setPen(QPen(Qt::black, lineWidth));
  painter_.setBrush(vul);
  painter_.drawRect(QRect(xTop - oorsprongX_, yTop - oorsprongY_, xBottom - xTop, yBottom - yTop));
  painter_.setBrush(Qt::NoBrush);
}

void TPrintObject::DrawBox(int xTop, int yTop, int xBottom, int yBottom, int lineWidth) {
  Kader(xTop, yTop, xBottom, yBottom, lineWidth, Qt::white);
}

void TPrintObject::DrawBoxShaded(int xTop, int yTop, int xBottom, int yBottom, int lineWidth,
                                 int shading) {
  const int g = std::clamp(shading, 0, 255);
  Kader(xTop, yTop, xBottom, yBottom, lineWidth, QColor(g, g, g));
}

bool TPrintObject::NewPage(bool vline) {
  if (vline && VertLinesLijst) VertLinesLijst(*this);
  LastYPosition = TopMargin;
  if (!DoPrint) {
    ++AantalPaginas;
  } else if (Preview) {
    if (!normaal) AantalPaginas = std::max(AantalPaginas, 2);
    if (painter_.isActive()) painter_.end();
    const bool verder = PaginaKlaar ? PaginaKlaar(beeld_, AantalPaginas) : true;
    annuleerd_ = !verder;
    // A fresh image: the shown page may still be held by the preview.
    BeginBeeld();
    DoPrint = verder;
  } else if (naarPrinter_) {
    if (!printer_->newPage()) {
      mislukt_ = true;
      DoPrint = false;
    }
  }
  return Doorgaan() && !mislukt_;
}

}  // namespace kzo
