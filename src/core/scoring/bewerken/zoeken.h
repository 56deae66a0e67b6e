#pragma once

// Finding a rider: the quick search of one class as the user types, and the extended
// search over the stored fields of one class or all of them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/competitie.h"
#include "core/model/klasse.h"
#include "core/records/records.h"

namespace kzo {

// The text as Windows-1252 bytes with every letter of that code page folded to one case
// (é = É, š = Š, ß = ss); what 1252 cannot hold becomes "?".
std::string VouwTekst(std::string_view utf8);

// Whether veld holds zoek at its start, or anywhere in it with bevat. Without
// hoofdletters the case is ignored. An empty zoek matches nothing.
bool TekstPast(std::string_view veld, std::string_view zoek, bool bevat, bool hoofdletters);

// The quick search: the displayed name (VeldNaam) or start number (VeldStartnr).
struct TSnelZoekVraag {
  int Veld = VeldNaam;
  std::string Tekst;
  bool Bevat = true;  // "&Resultaat bevat tekst"
};

inline constexpr int SnelNiets = -1;  // nothing to search: no text or fewer than two rows

// The first rider row from row 1 (een) or from the row after the current one (past the
// last row: row 1) that matches; 0 when none does up to the last row (no wrap-around);
// SnelNiets when there is nothing to search.
int SnelZoeken(const TKlasse& k, const TClubInfo& club, const TSnelZoekVraag& v, bool een);

// The extended search over the stored texts (the name as typed, before any swapping).
struct TZoekAllVraag {
  enum { Naam, Startnr, Extra1, Extra2, Extra3 };
  std::array<std::string, 5> Tekst;
  bool Alle = false;          // "&Alle ingevulde velden"; else one of them
  bool AlleKlassen = true;    // "Zoek in alle &klassen"
  bool Hoofdletters = false;  // "H&oofdletter gevoelig"
  bool Bevat = true;          // "&Resultaat bevat zoek tekst"

  int Gevuld() const;
};

struct TZoekAllVondst {
  int Tab = 0;
  int Rij = 0;
  int Kol = -1;  // the column for the cursor; -1 leaves the class's column as it is
};

// The next matching rider: from the first row of the first tab (vanafBegin) or from the
// row after the active class's current row; tabs without a class and rows without a
// rider are skipped. None when nothing matches up to the last tab (no wrap-around) or no
// field is filled in (Gevuld() == 0).
std::optional<TZoekAllVondst> ZoekAll(const TCompetitie& comp, const TZoekAllVraag& v,
                                      bool vanafBegin);

// The column for a rider found: the name column when a name was sought or no start number,
// else the start-number column, at least the first non-fixed column; -1 when the class
// has no such column.
int ZoekKolom(const TKlasse& k, const TClubInfo& club, bool naam, bool startnr);

}  // namespace kzo
