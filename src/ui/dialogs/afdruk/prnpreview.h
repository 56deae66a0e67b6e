#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "ui/widgets/dialoog.h"

class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;

namespace kzo {

class IGebruiker;
class TContext;
class TPrintObject;

// The page inside the scroll box: the 100 percent copy drawn enlarged (plain pixels), or
// the smoothed rendering of the current zoom once it is there.
class TPaginaBeeld : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  QImage Org;   // the page at 100 percent
  QImage Glad;  // the page resampled to the widget's size, below 200 percent

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// "Afdrukvoorbeeld": the pages of a print run one at a time, while the run is laid out.
// Every page is shown modally through the prompt interface; the user goes to the next page,
// restarts at the first, cancels, or has the whole run printed without being asked again.
class TPrnPreview : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 79;
  static constexpr int MinZoom = 5, MaxZoom = 500;

  // Lays out every page on a started engine, which shows or prints them when it ends;
  // false when the layout stopped early.
  using TRun = std::function<bool(TPrintObject&)>;
  enum class TUitkomst { Geannuleerd, Afgedrukt, Mislukt };

  TPrnPreview(QPrinter& printer, TRun run, QWidget* ouder = nullptr);
  ~TPrnPreview() override;

  // The preview passes until the user cancels or prints; each page is one Toon, so this and
  // not TContext::Open runs the window. Printing runs the same layout on the printer; a job
  // that cannot begin or end is reported.
  TUitkomst Open(IGebruiker& gebruiker);
  // The same with F1 answered by the context.
  TUitkomst Open(TContext& ctx);

  // A page at 100 percent into the window: fitted when the last page was, else 100 percent.
  void LaadGraph(const QImage& pagina);
  // The keys the window sees before its controls; false when the key is not one of them.
  bool Toets(int key, Qt::KeyboardModifiers mods);
  // Zoom to a percentage, keeping the centre of the view.
  void Zoomen(int procent);
  // The page fitted to the window; the following pages open fitted as well.
  void Passend();
  // The rendering of the current zoom (the timer's work).
  void Renderen();
  // The page at 100 percent to the clipboard.
  void NaarKlembord();

  int TrackPos() const { return trackPos_; }
  int PgCount() const { return pgCount_; }
  bool Clipped() const { return clipped_ & 1; }
  // The page at 100 percent, in window pixels.
  QSize PaginaMaat() const { return paginaMaat_; }

  QScrollArea* ScrollBox1 = nullptr;
  TPaginaBeeld* Image1 = nullptr;
  QPushButton* Afdrukken = nullptr;
  QLabel* Label1 = nullptr;  // "k/N"; a click goes to the next page
  QToolButton* SBnext = nullptr;
  QPushButton* Annuleer = nullptr;
  QTimer* EndZoom = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  enum class TActie { Geen, Volgende, Herstart, Annuleer, Afdrukken };

  void InitPrintPreview();
  bool OpenPrintPreview(const QImage& pagina, int totaal);
  void PreviewClear();
  void Sluit(TActie actie);
  void EersteMaat();
  void LegBalk();
  void Wachten(bool aan);
  bool Slepen(QEvent* e);
  TUitkomst Printen();

  QPrinter& printer_;
  TRun run_;
  IGebruiker* gebruiker_ = nullptr;
  QWidget* balk_ = nullptr;
  QSize paginaMaat_;  // Pwidth, PHeight
  int trackPos_ = 100;
  int clipped_ = 0;
  int pgCount_ = 1;
  bool directZoom_ = false;
  bool busy_ = false;
  bool mouseGrab_ = false;
  QPoint grabPunt_;  // Mx, My
  bool eersteKeer_ = true;
  bool wacht_ = false;
  TActie actie_ = TActie::Geen;
};

}  // namespace kzo
