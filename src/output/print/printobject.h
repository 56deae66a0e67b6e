#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/records/records.h"

class QPagedPaintDevice;
class QPainter;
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

// Page pagina begun; totaal is 0 while the pages are still being laid out. False stops
// the run.
using TVoortgang = std::function<bool(int pagina, int totaal)>;
// Preview: a finished page and the page total; false once the preview was cancelled.
using TPaginaKlaar = std::function<bool(const QImage& pagina, int aantalPaginas)>;

// Metrics of the current font on the measuring device.
struct TTextMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int externalLeading = 0;
};

// The page engine: millimetres and page pixels (at the printer's resolution) on the
// printer, a PDF, or a preview image. A run lays its pages out once: what is drawn is kept
// per page, counted, and only then played on the printer or the preview image, so the
// count, the question and the printed pages come from one layout. The layout is always made
// in printer pixels with the printer's font metrics; the preview image is played scaled from
// them, so it shows the printed pages.
//
// The sheet, its border and the resolution come from the printer at the start of a run and
// do not change during it; the margins are never inside the border.
class TPrintObject {
 public:
  TPrintObject();
  ~TPrintObject();
  TPrintObject(const TPrintObject&) = delete;
  TPrintObject& operator=(const TPrintObject&) = delete;

  // A run that only counts: the printer's page and fonts, nothing kept, no job begun.
  void StartTellen(QPagedPaintDevice& printer);
  // A run whose pages are kept for Afdrukken: the printer's page and fonts, no job yet.
  void StartOpname(QPagedPaintDevice& printer);
  // A run on the printer (or PDF): begins the job now, prints at Quit. False when the job
  // cannot begin.
  bool Start(QPagedPaintDevice& printer);
  // A run shown as preview images at beeldDpi, laid out on the printer's page; each page
  // goes to klaar at Quit.
  bool StartVoorbeeld(QPagedPaintDevice& printer, int beeldDpi, TPaginaKlaar klaar);
  // After StartOpname and the layout: begins the job on the run's printer. False when it
  // cannot begin.
  bool BeginOpdracht();
  // Ends the run: the kept pages are printed (the progress hears each one and may stop
  // it) or shown, and the job is finished; a run that stopped or failed is discarded (a PDF
  // leaves no file). False when the job was not finished.
  bool Quit(const TVoortgang& voortgang = {});
  // Ends the run without output.
  void Abort();
  // A page could not be added or the job could not begin or end.
  bool Mislukt() const { return mislukt_; }
  // The job began but a page could not be added to it.
  bool PaginaMislukt() const { return paginaMislukt_; }
  // The pages laid out so far.
  int Paginas() const { return paginas_; }

  int TopMargin() const { return top_; }
  int BottomMargin() const { return bottom_; }
  int LeftMargin() const { return left_; }
  int RightMargin() const { return right_; }
  int PixelsPerInchVertical() const { return dpiV_; }
  int PixelsPerInchHorizontal() const { return dpiH_; }
  int PixelsPrinter() const { return dpiV_; }
  int TotalPageWidthPixels() const { return sheetW_; }
  int TotalPageHeightPixels() const { return sheetH_; }
  int GutterLeft() const { return gutterL_; }
  int GutterRight() const { return gutterR_; }
  int GutterTop() const { return gutterT_; }
  int GutterBottom() const { return gutterB_; }
  bool Preview() const { return doel_ == TDoel::Voorbeeld; }
  // Pages are kept (or printed); false while only counting or after the run stopped.
  bool DoPrint() const { return doel_ != TDoel::Tellen && !gestopt_; }

  void CalculateMeasurements();
  int PrinterPixelToScreen(int p) const;
  int MMtoPixelsHor(double mm) const;
  int MMtoPixelsVer(double mm) const;
  void PageSize(int& hoogteMM, int& breedteMM) const;
  int PageWidth() const;
  int PageHeight() const;
  int GetLineHeightPixels() const;
  int GetTextWidth(const QString& tekst) const;
  const TTextMetrics& TextMetrics() const { return metrics_; }

  void SetMargins(double top, double bottom, double left, double right);
  // A list breedte wide in the middle of the sheet, within the border.
  void CentreerHorizontaal(int breedte);

  // Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
  void SetFontInformation(const QString& naam, int punten, int stijl, TColor kleur = 0);
  void SaveCurrentFont();
  void RestoreCurrentFont();
  const QFont& Font() const;
  const QString& CurrentFontName() const { return naam_; }
  int CurrentFontSize() const { return maat_; }
  int CurrentFontStyle() const { return stijl_; }

  void WriteLine(int x, int y, const QString& tekst);
  // voor + the run's page total, ending at rechts (from LeftMargin) on the current line:
  // the total is known once every page is laid out.
  void WriteLineMetTotaal(int rechts, const QString& voor);
  void WriteLineRight(int y, const QString& tekst);
  void WriteLineCenter(int y, const QString& tekst);

  void DrawLine(int topX, int topY, int bottomX, int bottomY, int lineWidth);
  void FillArea(int x1, int y1, int x2, int y2, const QColor& kleur);
  void DrawBox(int xTop, int yTop, int xBottom, int yBottom, int lineWidth);
  void DrawBoxShaded(int xTop, int yTop, int xBottom, int yBottom, int lineWidth, int shading);

  // Closes the page and begins the next; false once the run stopped.
  bool NewPage();
  // Stops the layout: nothing more is kept, and Quit discards the run.
  void Stop() { gestopt_ = true; }
  bool Doorgaan() const { return !gestopt_ && !mislukt_; }
  void SetTopOfPage() { y_ = top_; }
  void NextLine() { y_ += GetLineHeightPixels(); }
  void SetYPosition(int y) { y_ = y; }
  int GetYPosition() const { return y_; }

 private:
  enum class TDoel { Tellen, Opname, Printer, Voorbeeld };
  struct TLetter {
    QFont font;
    QFontMetrics fm;
    TTextMetrics metrics;
    // List cells repeat the same few texts many times.
    mutable QHash<QString, int> breedtes;
  };
  // One drawing of a page, in device coordinates.
  struct TTeken {
    enum class TSoort : std::uint8_t { Tekst, Totaal, Lijn, Vlak, Kader };
    TSoort soort = TSoort::Tekst;
    int letter = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int breedte = 0;
    QRgb kleur = 0;
    QString tekst;
  };
  using TPagina = std::vector<TTeken>;

  void BeginRun(QPagedPaintDevice& printer, TDoel doel);
  void Meet();
  void Bewaar(TTeken t);
  void Kader(int xTop, int yTop, int xBottom, int yBottom, int lineWidth, const QColor& vul);
  void Speel(QPainter& p, const TPagina& pagina) const;
  bool NaarPrinter(const TVoortgang& voortgang);
  bool NaarVoorbeeld();
  void EindeOpdracht(bool afmaken);
  const TLetter& Letter() const { return letters_[static_cast<std::size_t>(letter_)]; }

  QPagedPaintDevice* printer_ = nullptr;
  TDoel doel_ = TDoel::Tellen;
  std::unique_ptr<QPainter> opdracht_;  // the printer job, once begun
  int beeldDpi_ = 0;
  TPaginaKlaar klaar_;
  int oorsprongX_ = 0, oorsprongY_ = 0;

  int top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
  int dpiV_ = 0, dpiH_ = 0;
  int sheetW_ = 0, sheetH_ = 0;
  int gutterL_ = 0, gutterR_ = 0, gutterT_ = 0, gutterB_ = 0;
  int y_ = 0;

  // Every font of the run measured once on the printer; the current one by index.
  std::vector<TLetter> letters_;
  QHash<QString, int> letterIndex_;
  int letter_ = -1;
  TTextMetrics metrics_;
  QString naam_;
  int maat_ = 0, stijl_ = 0;
  TColor kleur_ = 0;
  QRgb tekstKleur_ = 0xFF000000;
  QString bewaardNaam_;
  int bewaardMaat_ = 0, bewaardStijl_ = 0;
  TColor bewaardKleur_ = 0;

  std::vector<TPagina> pagina_;
  int paginas_ = 0;
  bool mislukt_ = false;
  bool paginaMislukt_ = false;
  bool gestopt_ = false;
};

}  // namespace kzo
