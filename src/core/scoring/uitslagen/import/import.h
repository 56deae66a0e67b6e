#pragma once

// Finishing orders from timing programs and spreadsheets: a CSV/TXT table, the results XML
// of MYLAPS Orbits and a saved RMonitor scoreboard log, read into rows and turned into the
// lines of the quick results entry, so that every check of the entry applies to them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kzo {

// A table of text cells from CSV/TXT bytes: the encoding (UTF-8 with or without its mark,
// UTF-16 with one, else Windows-1252) and the separator (";", "," or tab, whichever the
// first lines hold most consistently) found by themselves; quoted cells as spreadsheets
// write them.
struct TCelTabel {
  std::vector<std::vector<std::string>> Rijen;  // UTF-8, cells trimmed; empty lines left out
  char Scheiding = 0;                           // 0: one column
  std::string Fout;                             // why the bytes are no table (Dutch)
};
TCelTabel LeesTabel(std::string_view bytes);

// The cells of one line, trimmed; quotes as spreadsheets write them ("a;b", "say ""hi""").
// scheiding 0: the line is one cell.
std::vector<std::string> Cellen(std::string_view regel, char scheiding);

// Cell kolom (1-based) of a row; empty beyond the row or for column 0 (none chosen).
std::string Cel(const std::vector<std::string>& rij, int kolom);
// First and last name as one name, one blank between them when both are there.
std::string VolleNaam(std::string_view voor, std::string_view achter);

// A header cell compared as the user may have typed it: case and blanks ignored.
std::string KopSleutel(std::string_view cel);
// The 1-based column of the header row whose cell is one of the words, 0 when none.
int ZoekKolom(const std::vector<std::string>& kop, const std::vector<std::string_view>& woorden);

// The header words of a start-number column.
inline const std::vector<std::string_view> kNummerKoppen = {"nr", "startnr", "startnummer",
                                                            "no", "number",  "bib"};
inline const std::vector<std::string_view> kKlasseKoppen = {"klasse", "class"};

struct TImportRij {
  std::string Startnr;
  int Waarde = 1;             // 1 a finisher; UitDnf, UitDns or UitDQ
  std::optional<int> Plaats;  // from a position column
  std::string Klasse, Naam;
};

struct TImport {
  std::vector<TImportRij> Rijen;
  std::string Fout;  // why nothing could be read (Dutch); no rows then
};

// Columns of a CSV table, 1-based; 0: found by the header row, or none.
struct TImportKolommen {
  int Nummer = 0, Status = 0, Klasse = 0, Positie = 0;
};

TImport ImporteerCsv(std::string_view bytes, const TImportKolommen& kolommen = {});

// The columns of a table as the header row names them, given ones taking their place;
// whether the first row is a header (a known word, or no digit where the rows below have
// one). A table of one column without a header is a start number a line.
struct TKolomKeuze {
  TImportKolommen Kolommen;
  int Naam = 0, Voornaam = 0, Achternaam = 0;
  bool Kopregel = false;
};
TKolomKeuze HerkenKolommen(const TCelTabel& t, const TImportKolommen& gegeven = {});
// The rows of a table with exactly these columns (0: none); refused without a start number.
TImport ImporteerTabel(const TCelTabel& t, const TKolomKeuze& k);

// What the bytes are, by their content: the results XML of Orbits, an RMonitor log, or
// else a CSV/TXT table.
enum class TImportFormaat { Csv, Orbits, RMonitor };
TImportFormaat HerkenFormaat(std::string_view bytes);
// Every <result .../> element; entities are only the predefined and numeric ones: nothing
// is fetched or expanded from a DOCTYPE.
TImport ImporteerOrbits(std::string_view bytes);
// The last $G line of every registration number gives the order; $COMP (or $A) gives its
// start number, name and class number, $C the class's name.
TImport ImporteerRMonitor(std::string_view bytes);

// A status word in the program's notation: DNF, DNS, DQ/DSQ/DISQ; anything else (NC,
// "1 Lap", a time) is a finisher (1).
int StatusWaarde(std::string_view woord);

// The rows of class klasse (every row when the file names no class) in finishing order, as
// quick-entry lines: start number, keyword, tab and name. fout says why there are none.
std::vector<std::string> ImportRegels(const TImport& imp, std::string_view klasse,
                                      std::string& fout);

}  // namespace kzo
