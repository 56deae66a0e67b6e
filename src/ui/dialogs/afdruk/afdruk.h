#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/model/competitie.h"
#include "output/print/afdrukrun.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QProgressDialog;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace kzo {

class IGebruiker;

// "Uitslagen printen": which classes, columns and riders are printed and how the lists
// look. "Af&drukken" makes the print settings from the controls, lays the lists out with
// them, asks with the page count and prints, or shows the preview. "Als PD&F bewaren …"
// does the same into a PDF file. The dialog never changes the competition: a run that was
// printed, declined or previewed leaves its settings in VastTeLeggen for the caller to
// commit; a run that fails or is cancelled leaves nothing there and the dialog open.
class Tafdruk : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 70;

  // printer: the system printer (its orientation is the dialog's).
  Tafdruk(TCompetitie& comp, IGebruiker& gebruiker, QPrinter& printer, char decimaal,
          QWidget* ouder = nullptr);
  ~Tafdruk() override;

  void Laden() override;
  // "Af&drukken": false keeps the dialog open.
  bool Toepassen() override;

  // The run's choices the controls show.
  TLijstKeuze Keuze() const;
  // The print settings the controls show.
  TInstellingen Instellingen() const;
  // The settings of the last run that printed, was declined or was previewed, with the
  // automatic font size and field space of that run.
  const std::optional<TInstellingen>& VastTeLeggen() const { return vastTeLeggen_; }
  // Print to a PDF file chosen through the save dialog; true when it was written.
  bool NaarPdf();

  // Shown during a long run, after about half a second; null outside a run.
  QProgressDialog* Voortgang = nullptr;

  QTabWidget* Paginas = nullptr;
  // "&Wat te printen"
  QRadioButton* HuidigeKlasse = nullptr;
  QRadioButton* AlleKlassen = nullptr;
  QRadioButton* SelectieKlassen = nullptr;
  QListWidget* CheckListBox1 = nullptr;
  QCheckBox* Uitslagen = nullptr;
  QCheckBox* Startnummer = nullptr;
  QCheckBox* Netto = nullptr;
  QCheckBox* Bruto = nullptr;
  QCheckBox* Totaal = nullptr;
  QCheckBox* AantalUitslagen = nullptr;
  QCheckBox* Gemiddelde = nullptr;
  QCheckBox* Informatie = nullptr;
  QCheckBox* Geselecteerd = nullptr;
  QCheckBox* KlasseNaam = nullptr;
  QCheckBox* WisselNaam = nullptr;
  QCheckBox* Afdrukvoorbeeld = nullptr;
  // "Print &opmaak"
  QCheckBox* NulLeeg = nullptr;
  QCheckBox* LeegPrint = nullptr;
  QLineEdit* LeegTekst = nullptr;
  QCheckBox* TussenPrint = nullptr;
  QLineEdit* TussenTekst = nullptr;
  QCheckBox* KoptekstRegel = nullptr;
  QLabel* GrijsLabel = nullptr;
  QSpinBox* Grijs = nullptr;
  QCheckBox* VerticaleLijn = nullptr;
  QCheckBox* HorizontaleLijn = nullptr;
  QCheckBox* Kleuren = nullptr;
  QCheckBox* NieuwePagina = nullptr;
  QCheckBox* Centreren = nullptr;
  QCheckBox* Datum = nullptr;
  QCheckBox* Clubnaam = nullptr;
  QCheckBox* PaginaNummers = nullptr;
  QCheckBox* EigenTekst = nullptr;
  QLineEdit* EigenTekstVeld = nullptr;
  QRadioButton* NulOfMeer = nullptr;
  QRadioButton* AlleRijders = nullptr;
  QRadioButton* EersteRijders = nullptr;
  QSpinBox* Aantal = nullptr;
  // "&Papier / Lettertype"
  QRadioButton* Staand = nullptr;
  QRadioButton* Liggend = nullptr;
  std::array<QSpinBox*, 4> Marge{};  // top, bottom, left, right
  QPushButton* PrinterInstelling = nullptr;
  QLineEdit* Voorbeeld = nullptr;  // the sample box
  QPushButton* Lettertype = nullptr;
  QCheckBox* AutoLetter = nullptr;
  QSpinBox* RegelRuimte = nullptr;
  QCheckBox* AutoRuimte = nullptr;
  QLabel* RuimteLabel = nullptr;
  QSpinBox* Ruimte = nullptr;
  // "&Teksten": captions in the order of the settings block (place, name, start number,
  // net, gross, number of results, total, average)
  std::array<QLineEdit*, 8> Kolomkop{};
  QCheckBox* PrintKoptekst = nullptr;
  QCheckBox* StandaardKoptekst = nullptr;
  QPlainTextEdit* Koptekst = nullptr;
  QCheckBox* PrintEindtekst = nullptr;
  QRadioButton* NaElke = nullptr;
  QRadioButton* NaLaatste = nullptr;
  QPlainTextEdit* Eindtekst = nullptr;

  QPushButton* PdfKnop = nullptr;

 signals:
  // A page of the run begun (totaal 0 while counting), after the progress heard of it.
  void PaginaBegonnen(int pagina, int totaal);

 private:
  // The header text box: the user's text, or the net-method description just placed or
  // shown there.
  enum class TMerk { Eigen, Geplaatst, Getoond };

  void BouwOp();
  QWidget* BouwWat();
  QWidget* BouwOpmaak();
  QWidget* BouwPapier();
  QWidget* BouwTeksten();
  std::array<std::pair<QCheckBox*, std::uint16_t>, 14> VakjesA() const;
  std::array<std::pair<QCheckBox*, std::uint16_t>, 6> VakjesB() const;
  void ZetStaat();
  void KlassenKeuze();
  void StandaardBijwerken();
  void KoptekstGewijzigd();
  void KiesLetter();
  void ToonLetter();
  void PrinterInstellen();
  void ZetAfdrukstand();
  QString Beschrijving() const;
  // Stores, runs on printer (the preview when asked) and reports; false keeps the dialog.
  bool Uitvoeren(QPrinter& printer, bool voorbeeld);
  // Counts, asks and prints under the progress box; reports a failure once the box is gone.
  TAfdrukUitkomst Printrun(QPrinter& printer, const TInstellingen& inst, const TLijstKeuze& keuze);
  // The preview of the run; printing from it goes to the system printer. Geweigerd when
  // the preview was closed without printing.
  TAfdrukUitkomst Voorbeeldrun(const TInstellingen& inst, const TLijstKeuze& keuze);
  bool Stap(int pagina, int totaal);

  TCompetitie& comp_;
  IGebruiker& gebruiker_;
  QPrinter& printer_;
  char decimaal_;
  QFont letter_;
  TColor letterKleur_ = 0;
  QString koptekst_;  // the user's own header text while the description shows
  TMerk merk_ = TMerk::Eigen;
  std::optional<TInstellingen> vastTeLeggen_;
};

}  // namespace kzo
