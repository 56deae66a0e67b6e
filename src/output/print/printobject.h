#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/records/records.h"

class QPagedPaintDevice;
class QPrinter;

namespace kzo {

// Paper and PDF share one resolution, so a list breaks at the same rows on both.
inline constexpr int kPrintDpi = 600;

// A stored colour (0x00BBGGRR, system colours 0xFF0000nn) on paper: system colours come from
// the same fixed table as the HTML export, so a list looks the same on every machine.
QColor AfdrukKleur(TColor kleur);

// A PDF printer ready for a run: A4, 600 dpi, the whole sheet as drawing area.
std::unique_ptr<QPrinter> MaakPdfPrinter(const QString& bestand);
// A system printer made ready the same way (resolution, full sheet); its orientation stays.
void ZetPrinterKlaar(QPrinter& printer);

// One list column, measured by the list layout.
struct TColumnRecord {
  int x = 0;       // left edge of the text area, from LeftMargin
  int width = 0;   // width of the text area
  int P = 0;       // grid column of the class shown
  int M = 0;       // column kind
  int D = 0;       // result number of a result column
  int widest = 0;  // 0 not measured, a row, or -1 when the caption was widest
};

// Metrics of the current font on the measuring device.
struct TTextMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int externalLeading = 0;
};

// The page engine: millimetres and page pixels (at the printer's resolution) on the
// printer, a PDF, or a preview image. The layout is always made in printer pixels with the
// printer's font metrics; the preview image is painted scaled from them, so it shows the
// printed pages.
class TPrintObject {
 public:
  TPrintObject();
  ~TPrintObject();
  TPrintObject(const TPrintObject&) = delete;
  TPrintObject& operator=(const TPrintObject&) = delete;

  int TopMargin = 0, BottomMargin = 0, LeftMargin = 0, RightMargin = 0;
  int PixelsPerInchVertical = 0, PixelsPerInchHorizontal = 0;
  int TotalPageWidthPixels = 0, TotalPageHeightPixels = 0;
  int GutterLeft = 0, GutterRight = 0, GutterTop = 0, GutterBottom = 0;
  int DetailTop = 0;
  int DetailBottom = 0;
  bool AutoPaging = false;
  int TotalWidth = 0;
  int ColumnSpace = 0;
  int TopOfList = 0, BottomOfList = 0;
  std::uint16_t lineWidthH = 0, LineWidthV = 0, LineSpace = 0;
  int GraySet = 255;
  int Tnr = 0;
  int PagNum = 0, AantalPaginas = 0;
  bool normaal = true;
  bool DoPrint = true;
  QString CurrentFontName;
  int PixelsPrinter = 0;
  int CelHoogte = 0;
  int CurrentFontSize = 0;
  int CurrentFontStyle = 0;
  TTextMetrics TextMetrics;
  int Columns = 0;
  std::array<TColumnRecord, 110> ColumnInformation{};  // numbered from 1
  bool Preview = false;
  int Kophoogte = 0;
  int LastYPosition = 0;

  // Closes the page's list with its vertical lines before a page break (set by the list).
  std::function<void(TPrintObject&)> VertLinesLijst;
  // Preview: a finished page, and the page total so far; returns false once the preview
  // was cancelled.
  std::function<bool(const QImage& pagina, int aantalPaginas)> PaginaKlaar;

  // A run on the printer (or PDF): begins the job. False when the job cannot begin.
  bool Start(QPagedPaintDevice& printer);
  // A run that only counts: the printer's page and fonts, nothing drawn, no job begun.
  void StartTellen(QPagedPaintDevice& printer);
  // A run on a preview image at beeldDpi, laid out on the printer's page.
  bool StartVoorbeeld(QPagedPaintDevice& printer, int beeldDpi);
  // Ends the run: the job is finished while drawing, else discarded (a PDF leaves no file).
  // False when the job could not be finished.
  bool Quit();
  void Abort();
  // A page could not be added or the job could not end.
  bool Mislukt() const { return mislukt_; }

  void PreviewPrint(bool aan, int aantal);
  const QImage& Beeld() const { return beeld_; }

  void CalculateMeasurements();
  int PrinterPixelToScreen(int p) const;
  int MMtoPixelsHor(double mm) const;
  int MMtoPixelsVer(double mm) const;
  void PageSize(int& hoogteMM, int& breedteMM) const;
  int PageWidth() const;
  int PageHeight() const;
  int GetLineHeightPixels() const;
  int GetTextWidth(const QString& tekst) const;

  void SetMargins(double top, double bottom, double left, double right);

  // Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
  void SetFontInformation(const QString& naam, int punten, int stijl, TColor kleur = 0);
  void SaveCurrentFont();
  void RestoreCurrentFont();
  const QFont& Font() const { return font_; }

  void WriteLine(int x, int y, const QString& tekst);
  void WriteLineRight(int y, const QString& tekst);
  void WriteLineCenter(int y, const QString& tekst);
  void WriteLineColumn(int kolom, int y, const QString& tekst);
  void WriteLineColumnRight(int kolom, int y, const QString& tekst);
  void WriteLineColumnCenter(int kolom, int y, const QString& tekst);
  int HelftLineWidthV() const;

  void DrawLine(int topX, int topY, int bottomX, int bottomY, int lineWidth);
  void FillArea(int x1, int y1, int x2, int y2, const QColor& kleur);
  void DrawBox(int xTop, int yTop, int xBottom, int yBottom, int lineWidth);
  void DrawBoxShaded(int xTop, int yTop, int xBottom, int yBottom, int lineWidth, int shading);

  bool NewPage(bool vline);
  void SetTopOfPage() { LastYPosition = TopMargin; }
  void NextLine() { LastYPosition += GetLineHeightPixels(); }
  void SetYPosition(int y) { LastYPosition = y; }
  int GetYPosition() const { return LastYPosition; }
  bool Doorgaan() const { return !annuleerd_; }

 private:
  void BeginRun(QPagedPaintDevice& printer);
  void Begin();
  void Schrijf(int x, int y, const QString& tekst);
  void Kader(int xTop, int yTop, int xBottom, int yBottom, int lineWidth, const QColor& vul);
  void BeginBeeld();

  QPagedPaintDevice* printer_ = nullptr;  // the device the layout is measured on
  bool naarPrinter_ = false;
  QPainter painter_;
  QImage beeld_;
  int beeldDpi_ = 0;
  int oorsprongX_ = 0, oorsprongY_ = 0;
  QFont font_;
  QFontMetrics fm_;
  QColor tekstKleur_ = Qt::black;
  QString bewaardNaam_;
  int bewaardMaat_ = 0, bewaardStijl_ = 0;
  TColor bewaardKleur_ = 0, kleur_ = 0;
  bool mislukt_ = false;
  bool annuleerd_ = false;
};

}  // namespace kzo
