#pragma once

// The columns of a printed class list: declared from the class grid and the run's
// choices, measured on the engine's font, fitted to the paper and centred.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/model/competitie.h"
#include "core/records/records.h"
#include "output/print/printobject.h"

namespace kzo {

// Print option bits A (TInstellingen::OptieA).
enum : std::uint16_t {
  PrAInformatie = 0x0001,       // result information after each list
  PrAKlasseNaam = 0x0004,       // class name in the class head
  PrAKoptekstRegel = 0x0008,    // caption line
  PrAVerticaleLijnen = 0x0010,  // vertical lines between the fields
  PrAHorizontaleLijn = 0x0020,  // horizontal line between riders
  PrAKleuren = 0x0040,          // colours of the edit screen
  PrANieuwePagina = 0x0080,     // each class on a new page
  PrACentreren = 0x0100,        // centre horizontally
  PrALeegTekst = 0x0400,        // an empty result prints the empty-result text
  PrATussenTekst = 0x0800,      // all results in one column, this text between them
  PrADatum = 0x1000,            // date in the page header line
  PrAPaginaNummers = 0x2000,    // "k/N" in the page header line
  PrAClubnaam = 0x4000,         // club name in the page header line
  PrAEigenTekst = 0x8000,       // own text in the page header line
};

// Print option bits B (TInstellingen::OptieB).
enum : std::uint16_t {
  PrBStaand = 0x0008,
  PrBAutoRuimte = 0x0010,         // space between fields from the font
  PrBAutoLetter = 0x0020,         // font size chosen to fit the paper
  PrBKoptekst = 0x0040,           // header text in the class head
  PrBStandaardKoptekst = 0x0080,  // the header text is the class's net-method description
  PrBEindtekst = 0x0100,
  PrBEindNaLaatste = 0x0200,  // end text after the last class only
  PrBGeselecteerd = 0x0400,   // only the selected riders (when a class has any)
};

// One list column, measured by the list layout.
struct TColumnRecord {
  int x = 0;       // left edge of the text area, from LeftMargin
  int width = 0;   // width of the text area
  int P = 0;       // grid column of the class shown
  int M = 0;       // column kind
  int D = 0;       // result number of a result column
  int widest = 0;  // 0 not measured, a row, or -1 when the caption was widest
};

// The list's measures on the page, kept by the list layout (the engine knows only the page).
struct TLijstMaat {
  int Tnr = 0;          // index of the class being laid out
  bool normaal = true;  // class lists; false for the day classification
  int GraySet = 255;    // grey level 0..255 of the caption line (255 none)
  std::uint16_t lineWidthH = 0, LineWidthV = 0, LineSpace = 0;
  int TotalWidth = 0;   // from the left margin
  int ColumnSpace = 0;  // on each side of a column's text
  int TopOfList = 0, BottomOfList = 0;
  int CelHoogte = 0;  // one row
  int Kophoogte = 0;  // a class head
  int DetailTop = 0;  // running number of the day rows
  int PagNum = 0;     // the page being laid out
  int Columns = 0;
  std::array<TColumnRecord, 110> ColumnInformation{};  // numbered from 1
};

// The automatic font size never goes below this.
inline constexpr int kKleinsteLetter = 5;
// Where a stored font size is used it is kept within these.
inline constexpr int kGrootsteLetter = 200;
inline constexpr int kMaxKolommen = 109;

// The choices of a print run that the settings block does not hold.
struct TLijstKeuze {
  // Tab indexes of the classes printed, in this order.
  std::vector<int> Klassen;

  // "Print bewerkscherm inclusief :"
  bool Uitslagen = true;
  bool Startnummer = true;
  bool Netto = true;
  bool Bruto = true;
  bool Totaal = true;
  bool AantalUitslagen = true;
  bool Gemiddelde = true;

  // "Print rijders :"
  enum class TRijders { NulOfMeer, Alle, Eerste };
  TRijders Rijders = TRijders::Alle;
  int Eerste = 1;  // the number of "&1 t/m :"

  bool WisselNaam = true;  // "Wissel &naam"
  bool NulLeeg = false;    // "&Uitslagen met nul punten = Leeg"

  char Decimaal = ',';
  // Today as a date-time stamp for the page header line; 0 = the system clock.
  std::int32_t Vandaag = 0;
};

// The choices the print dialog opens with: the current class, the total columns the
// classes have, only riders with a result once a standing shows, and the name order and
// empty zeros of the competition.
TLijstKeuze LijstKeuzeBijOpenen(const TCompetitie& comp);

// Declaring and measuring the columns of one class at a time on the engine.
class TLijstKolommen {
 public:
  // inst receives the automatic font size and field space.
  TLijstKolommen(TPrintObject& po, TCompetitie& comp, TInstellingen& inst,
                 const TLijstKeuze& keuze);

  // The engine's lines, spacing and font from the settings, for class nr.
  void SetLijstOpties(int nr);
  void CreateColumn(int nummer, int m, int d, int p);
  // SetLijstOpties, the margins, the series colours and a column per kept grid column;
  // returns the number of columns.
  int DeclareerKolommen(int nr);
  QString Kolomnaam(int m) const;
  void SetColumns(int nr, int koloms);
  // One result cell: "88", or "888" when the first place scores 100 or more; never
  // narrower than the empty-result text when that is printed.
  int UitslagCel() const;
  int SPuitslagLengte() const;
  // How much of the text fits the paper; below 1 the list is too wide.
  double Scale() const;
  int AutoFit(int nr, int koloms);
  void CentreerLijst();

  void WriteLineColumn(int kolom, int y, const QString& tekst);
  void WriteLineColumnRight(int kolom, int y, const QString& tekst);
  void WriteLineColumnCenter(int kolom, int y, const QString& tekst);
  // Half the vertical line width, at least 1.
  int HelftLineWidthV() const;
  const TLijstMaat& Maat() const { return m_; }

  const TKlasse& Klasse() const;
  TKlasse& Klasse();
  bool A(std::uint16_t bit) const { return (inst_.OptieA & bit) != 0; }
  bool B(std::uint16_t bit) const { return (inst_.OptieB & bit) != 0; }

 protected:
  QString Tekst(const TRijder& rd, int kind, int un) const;
  const TColumnRecord& Kolom(int nr) const;
  QString LeegTekst() const;
  QString TussenTekst() const;
  int LetterGrootte() const;
  void ZetLijstLetter(int punten);

  TPrintObject& po_;
  TLijstMaat m_;
  TCompetitie& comp_;
  TInstellingen& inst_;
  const TLijstKeuze keuze_;
  TClubInfo club_;      // with the run's name order and empty zeros
  QString letterNaam_;  // the list font, uncut
};

}  // namespace kzo
