/*
 * Turns a results file into lines for the result entry. LeesTabel decodes the bytes into lines,
 * votes on a separator and splits each line into cells. HerkenKolommen finds the start number,
 * status, class, position and name columns from the first row, and columns the caller gives
 * override it. ImporteerTabel then reads one TImportRij per row that has a start number.
 * ImportRegels keeps the riders of one class, orders them by place and writes each as start
 * number, status suffix and tab plus name. HerkenFormaat reads the start of the bytes to choose a
 * parser before any of this.
 */
#include "core/scoring/uitslagen/import/import.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/records/cp1252.h"
#include "core/records/records.h"
#include "core/scoring/uitslagen/volgorde.h"

namespace kzo {

namespace {

// Only ASCII A-Z is lowered; other bytes pass unchanged, so every case-blind comparison here is
// case-blind for ASCII only.
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names are compared trimmed and ASCII case-blind, so "  Jun " matches "jun".
bool GelijkeNaam(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Klein(x) == Klein(y); });
}

}  // namespace

// With separator 0 the whole trimmed line is one cell. A cell whose first non-space is a quote is
// read verbatim up to the closing quote, and a doubled quote inside gives one quote. Example: ` "a
// ""b""" ,c` gives `a "b"` and `c`.
std::vector<std::string> Cellen(std::string_view regel, char scheiding) {
  std::vector<std::string> uit;
  if (scheiding == 0) {
    uit.emplace_back(Trim(regel));
    return uit;
  }
  std::string cel;
  bool quote = false, wasQuote = false;
  for (std::size_t i = 0; i < regel.size(); ++i) {
    const char c = regel[i];
    if (quote) {
      if (c != '"') {
        cel += c;
      } else if (i + 1 < regel.size() && regel[i + 1] == '"') {
        cel += '"';
        ++i;
      } else {
        quote = false;
      }
    } else if (c == '"' && Trim(cel).empty() && !wasQuote) {
      cel.clear();
      quote = wasQuote = true;
    } else if (c == scheiding) {
      // A quoted cell is not trimmed, so spaces inside the quotes survive.
      uit.emplace_back(wasQuote ? cel : std::string(Trim(cel)));
      cel.clear();
      wasQuote = false;
    } else if (!wasQuote || c != ' ') {
      cel += c;
    }
  }
  // The last cell is pushed after the loop, so n separators always give n+1 cells, and a trailing
  // separator gives an empty last cell.
  uit.emplace_back(wasQuote ? cel : std::string(Trim(cel)));
  return uit;
}

namespace {

// Occurrences of c outside quotes.
int Aantal(std::string_view regel, char c) {
  // A doubled quote toggles twice, so the separators after it still count as inside the quotes.
  int n = 0;
  bool quote = false;
  for (char x : regel) {
    if (x == '"') quote = !quote;
    if (!quote && x == c) ++n;
  }
  return n;
}

// The separator most lines hold equally often; tab before ";" before ",". The first lines
// decide: a name with a comma further on does not make commas the separator.
char Scheiding(const std::vector<std::string>& regels) {
  // Example: ";" three times on 18 of 20 lines scores 18, and "," once on 5 lines scores 5, so ";"
  // wins. Only a strictly higher score replaces the best, so ties go to the earlier candidate.
  // When no candidate occurs at all, 0 makes each line one cell.
  const std::size_t n = std::min<std::size_t>(regels.size(), 20);
  char beste = 0;
  int besteScore = 0;
  for (char c : {'\t', ';', ','}) {
    std::map<int, int> hoeVaak;  // count per line -> lines
    for (std::size_t i = 0; i < n; ++i) ++hoeVaak[Aantal(regels[i], c)];
    // The most common count, as long as it is not zero.
    int score = 0;
    for (const auto& [aantal, regelsMet] : hoeVaak)
      if (aantal > 0 && regelsMet > score) score = regelsMet;
    if (score > besteScore) {
      beste = c;
      besteScore = score;
    }
  }
  return beste;
}

bool HeeftCijfer(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> Getal(std::string_view s) {
  s = Trim(s);
  // At most six digits, so the value always fits an int. Signs, decimals and "3." give no number.
  if (s.empty() || s.size() > 6) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

// Columns count from 1. Column 0 (not found) or one past the row's end reads as an empty string.
std::string Cel(const std::vector<std::string>& rij, int kolom) {
  return kolom >= 1 && static_cast<std::size_t>(kolom) <= rij.size()
             ? rij[static_cast<std::size_t>(kolom) - 1]
             : std::string();
}

// The space is added only between two non-empty parts: ("", "Smit") gives "Smit".
std::string VolleNaam(std::string_view voor, std::string_view achter) {
  std::string s(Trim(voor));
  if (!Trim(achter).empty()) s += (s.empty() ? "" : " ") + std::string(Trim(achter));
  return s;
}

TCelTabel LeesTabel(std::string_view bytes) {
  TCelTabel t;
  TVolgordeTekst tekst = VolgordeRegels(bytes);
  // A decoding error stops the work before splitting. Blank lines are removed first so they
  // neither vote on the separator nor become rows.
  if (!tekst.Fout.empty()) {
    t.Fout = tekst.Fout;
    return t;
  }
  std::erase_if(tekst.Regels, [](const std::string& r) { return Trim(r).empty(); });
  t.Scheiding = Scheiding(tekst.Regels);
  t.Rijen.reserve(tekst.Regels.size());
  for (const std::string& r : tekst.Regels) t.Rijen.push_back(Cellen(r, t.Scheiding));
  return t;
}

// Example: "Start_Nr." becomes "startnr", the form that the header word lists are written in.
std::string KopSleutel(std::string_view cel) {
  std::string s;
  for (char c : cel)
    if (c != ' ' && c != '\t' && c != '.' && c != '_') s += Klein(c);
  return s;
}

// The leftmost header cell that matches any of the words wins; the result counts from 1, and 0
// means none.
int ZoekKolom(const std::vector<std::string>& kop, const std::vector<std::string_view>& woorden) {
  for (std::size_t i = 0; i < kop.size(); ++i)
    for (std::string_view w : woorden)
      if (KopSleutel(kop[i]) == w) return static_cast<int>(i) + 1;
  return 0;
}

// Any other word, an empty cell included, gives 1, which ImporteerTabel reads as no status.
int StatusWaarde(std::string_view woord) {
  const std::string w = KopSleutel(woord);
  if (w == "dnf") return UitDnf;
  if (w == "dns") return UitDns;
  if (w == "dq" || w == "dsq" || w == "disq") return UitDQ;
  return 1;
}

TKolomKeuze HerkenKolommen(const TCelTabel& t, const TImportKolommen& gegeven) {
  // The header row also counts as a header when its start number cell has no digit but the second
  // row's does, for example "Rider" over "12".
  TKolomKeuze keuze;
  if (t.Rijen.empty()) return keuze;
  const std::vector<std::string>& kop = t.Rijen.front();
  TImportKolommen& k = keuze.Kolommen;
  k.Nummer = ZoekKolom(kop, kNummerKoppen);
  k.Status = ZoekKolom(kop, {"status"});
  k.Klasse = ZoekKolom(kop, kKlasseKoppen);
  k.Positie = ZoekKolom(kop, {"pos", "positie", "position", "plaats", "place", "rank"});
  keuze.Naam = ZoekKolom(kop, {"naam", "name"});
  keuze.Voornaam = ZoekKolom(kop, {"voornaam", "firstname"});
  keuze.Achternaam = ZoekKolom(kop, {"achternaam", "lastname", "surname"});
  keuze.Kopregel = k.Nummer || k.Status || k.Klasse || k.Positie || keuze.Naam || keuze.Voornaam ||
                   keuze.Achternaam;
  // Caller-chosen columns above 0 replace the detected ones. Kopregel has already been set from
  // the header words alone and does not change.
  for (auto [veld, waarde] : {std::pair{&k.Nummer, gegeven.Nummer},
                              {&k.Status, gegeven.Status},
                              {&k.Klasse, gegeven.Klasse},
                              {&k.Positie, gegeven.Positie}})
    if (waarde > 0) *veld = waarde;
  // One column and no header: a start number a line.
  if (k.Nummer == 0 && t.Scheiding == 0) k.Nummer = 1;
  // A first line without a digit in its start number over one with: a header of its own.
  if (!keuze.Kopregel && k.Nummer && t.Rijen.size() >= 2 && !HeeftCijfer(Cel(kop, k.Nummer)) &&
      HeeftCijfer(Cel(t.Rijen[1], k.Nummer)))
    keuze.Kopregel = true;
  return keuze;
}

TImport ImporteerTabel(const TCelTabel& t, const TKolomKeuze& keuze) {
  TImport imp;
  if (!t.Fout.empty()) {
    imp.Fout = t.Fout;
    return imp;
  }
  if (t.Rijen.empty()) return imp;
  const TImportKolommen& k = keuze.Kolommen;
  if (k.Nummer == 0) {
    imp.Fout =
        "Geen kolom met startnummers gevonden: geef de kolom een kop (\"nr\", \"startnr\", "
        "\"startnummer\", \"no\", \"number\" of \"bib\") of kies de kolom.";
    return imp;
  }
  imp.Rijen.reserve(t.Rijen.size());
  // Skipping index 0 drops the header row; rows with an empty start number cell are skipped below.
  for (std::size_t i = keuze.Kopregel ? 1 : 0; i < t.Rijen.size(); ++i) {
    const std::vector<std::string>& rij = t.Rijen[i];
    TImportRij r;
    r.Startnr = Cel(rij, k.Nummer);
    if (r.Startnr.empty()) continue;
    r.Waarde = StatusWaarde(Cel(rij, k.Status));
    const std::string pos = Cel(rij, k.Positie);
    // Plaats stays empty unless the cell is a plain number. When it is empty and the status column
    // gave nothing, the position text itself is tried as DNF, DNS or DQ.
    r.Plaats = Getal(pos);
    // A position column that says DNF or DQ instead of a place.
    if (!r.Plaats && r.Waarde == 1) r.Waarde = StatusWaarde(pos);
    r.Klasse = Cel(rij, k.Klasse);
    // A single name column takes precedence over separate first and last name columns.
    r.Naam = keuze.Naam ? Cel(rij, keuze.Naam)
                        : VolleNaam(Cel(rij, keuze.Voornaam), Cel(rij, keuze.Achternaam));
    imp.Rijen.push_back(std::move(r));
  }
  return imp;
}

TImport ImporteerCsv(std::string_view bytes, const TImportKolommen& gegeven) {
  const TCelTabel t = LeesTabel(bytes);
  return ImporteerTabel(t, HerkenKolommen(t, gegeven));
}

TImportFormaat HerkenFormaat(std::string_view bytes) {
  // The start is enough, read as ASCII: a UTF-16 file's zero bytes left out.
  std::string begin;
  // At most 4096 bytes are kept, lowered. Skipping zero bytes lets UTF-16 text match the same
  // ASCII patterns.
  for (std::size_t i = 0; i < bytes.size() && begin.size() < 4096; ++i)
    if (bytes[i] != '\0') begin += Klein(bytes[i]);
  if (begin.find("<result") != std::string::npos) return TImportFormaat::Orbits;
  // RMonitor lines are "$" and a record name up to a comma, at the start of a line.
  for (std::size_t p = 0; p < begin.size(); p = begin.find('\n', p) + 1) {
    // Leading spaces and carriage returns are skipped before looking for "$".
    std::size_t i = p;
    while (i < begin.size() && (begin[i] == ' ' || begin[i] == '\r')) ++i;
    if (i < begin.size() && begin[i] == '$') {
      std::size_t j = i + 1;
      while (j < begin.size() && begin[j] >= 'a' && begin[j] <= 'z') ++j;
      // At least one letter must follow "$", then a comma. Because the text is lowered, "$A," also
      // qualifies.
      if (j > i + 1 && j < begin.size() && begin[j] == ',') return TImportFormaat::RMonitor;
    }
    // The break is needed on the last line: find returns npos there, npos + 1 wraps to 0, and the
    // loop would start over.
    if (begin.find('\n', p) == std::string::npos) break;
  }
  return TImportFormaat::Csv;
}

std::vector<std::string> ImportRegels(const TImport& imp, std::string_view klasse,
                                      std::string& fout) {
  std::vector<const TImportRij*> rijen;
  std::vector<std::string> klassen;
  const bool metKlasse = std::any_of(imp.Rijen.begin(), imp.Rijen.end(),
                                     [](const TImportRij& r) { return !Trim(r.Klasse).empty(); });
  for (const TImportRij& r : imp.Rijen) {
    // Once any row names a class, rows with a blank class are dropped as well. The other classes
    // are collected once each for the message.
    if (metKlasse && !GelijkeNaam(r.Klasse, klasse)) {
      const std::string k(Trim(r.Klasse));
      if (std::find(klassen.begin(), klassen.end(), k) == klassen.end()) klassen.push_back(k);
      continue;
    }
    rijen.push_back(&r);
  }
  // The error text is set only when no row is left; otherwise it is untouched.
  if (rijen.empty()) {
    if (!metKlasse) {
      fout = "Het bestand bevat geen startnummers.";
    } else {
      fout = "Het bestand bevat geen rijders van klasse " + std::string(klasse) + " (wel van: ";
      for (std::size_t i = 0; i < klassen.size(); ++i) fout += (i ? ", " : "") + klassen[i];
      fout += ").";
    }
    return {};
  }
  // Places first in their order, the rows without one after them as the file has them.
  std::stable_sort(rijen.begin(), rijen.end(), [](const TImportRij* a, const TImportRij* b) {
    // Example: places 3, none, 1 sort as 1, 3, none. Rows without a place stay in file order
    // because the sort is stable.
    if (a->Plaats && b->Plaats) return *a->Plaats < *b->Plaats;
    return a->Plaats.has_value() && !b->Plaats.has_value();
  });
  std::vector<std::string> regels;
  regels.reserve(rijen.size());
  for (const TImportRij* r : rijen) {
    // The start number ends at the first separator of the entry's line grammar.
    std::string regel;
    // Spaces, control bytes, ";", "/" and "-" are removed, so " 12-A " becomes "12A".
    for (char c : Trim(r->Startnr))
      if (static_cast<unsigned char>(c) > ' ' && c != ';' && c != '/' && c != '-') regel += c;
    // The status is appended with no space, as in "12dnf".
    if (r->Waarde == UitDnf) regel += "dnf";
    if (r->Waarde == UitDns) regel += "dns";
    if (r->Waarde == UitDQ) regel += "DQ";
    // Tabs and semicolons would end the name in the entry's grammar.
    std::string naam = r->Naam;
    // A line break from a character reference would split the line.
    std::replace_if(
        naam.begin(), naam.end(),
        [](char c) { return static_cast<unsigned char>(c) < ' ' || c == ';'; }, ' ');
    // The tab and name are added only when the trimmed name is non-empty.
    if (!Trim(naam).empty()) regel += "\t" + std::string(Trim(naam));
    regels.push_back(std::move(regel));
  }
  return regels;
}

}  // namespace kzo
