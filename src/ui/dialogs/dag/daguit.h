#pragma once

#include <QFont>
#include <memory>

#include "core/model/competitie.h"
#include "core/scoring/dagklassement.h"
#include "output/daguitvoer.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace kzo {

class IGebruiker;

// The choices of "Dagklassement exporteren", remembered for the program run.
struct TDagUitKeuze {
  bool Aanwezig = false;
  int Bestemming = 0;  // 0 printer, 1 clipboard, 2 text file, 3 HTML file
  TDagUitOpties Opties;
  bool FontAuto = false;
  // The print font: family, point size and style in the QFont, the colour beside it.
  QFont Letter;
  TColor LetterKleur = 0;
  // The printer and its set-up, kept for the program run as the choices are.
  std::shared_ptr<QPrinter> Printer;
};

// "Dagklassement exporteren": the day grid to the printer (always through the preview),
// the clipboard, a text file or an HTML file.
class TDagUit : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 340;

  TDagUit(TCompetitie& comp, const TDagKlassement& dag, IGebruiker& gebruiker,
          TDagUitKeuze& onthouden, const QString& map, char decimaal, QWidget* ouder = nullptr);

  void Laden() override;
  TDagUitKeuze Keuze() const;
  // After "&Ok": the choices remembered, the chosen output run.
  void Afronden() override;
  // The save dialog, then the file; false when nothing was written.
  bool Bestand(bool html);

  static QString Filter(bool html);

  // "&Lettertype": the font dialog.
  void KiesLetter();
  // "Pri&nter": the printer set-up dialog.
  void PrinterInstellen();
  // The day print through the preview; true when it was printed.
  bool Printen();
  // The printer the day print goes to; made on first use.
  QPrinter& AfdrukPrinter();
  // Another printer in its place (a PDF printer, in the tests).
  void ZetPrinter(std::shared_ptr<QPrinter> printer) { printer_ = std::move(printer); }
  const QFont& Letter() const { return letter_; }

  // "Uitvoeren naar :"
  QRadioButton* Printer = nullptr;
  QRadioButton* Klembord = nullptr;
  QRadioButton* Tekstbestand = nullptr;
  QRadioButton* HtmlBestand = nullptr;
  // "Gegevens uitvoeren inclusief :"
  QCheckBox* Startnummer = nullptr;
  QCheckBox* Vervang = nullptr;
  QCheckBox* ZonderPunten = nullptr;
  QCheckBox* Extra = nullptr;
  QCheckBox* Informatie = nullptr;
  // "Print instelling"
  QCheckBox* FontAuto = nullptr;
  QPushButton* Lettertype = nullptr;
  QPushButton* PrinterKnop = nullptr;

 private:
  void Inschakelen();

  TCompetitie& comp_;
  const TDagKlassement& dag_;
  IGebruiker& gebruiker_;
  TDagUitKeuze& onthouden_;
  QString map_;
  char decimaal_;
  QFont letter_;
  TColor letterKleur_ = 0;
  std::shared_ptr<QPrinter> printer_;
};

}  // namespace kzo
