#pragma once

// The club's rider list from a spreadsheet: CSV/TXT with a header row, added as new riders
// with fresh identities. All or nothing: a duplicate start number or an unknown class
// refuses the whole file.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/competitie.h"

namespace kzo {

struct TRijdersUitkomst {
  std::string Fout;              // why nothing was added (Dutch); empty when added
  std::vector<std::string> Wie;  // the riders the refusal is about, a line each
  int Toegevoegd = 0;
};

struct TCelTabel;

// The columns of a rider list, 1-based; 0: none.
struct TRijderKolommen {
  int Naam = 0, Voornaam = 0, Achternaam = 0, Nummer = 0, Klasse = 0;
  std::array<int, 3> Extra{};
  bool Kopregel = true;  // the first row names the columns and is no rider
};
// The columns as the header row names them (see below).
TRijderKolommen HerkenRijderKolommen(const TCompetitie& comp, const TCelTabel& t);

struct TNieuweRijder {
  int Tab = 0;
  std::string Naam, Nr;
  std::array<std::string, 3> Extra;
};
// The riders a table would add, or why it adds none (Fout, Wie), without adding them.
struct TRijdersPlan {
  std::vector<TNieuweRijder> Rijders;
  std::string Fout;
  std::vector<std::string> Wie;
};
TRijdersPlan PlanRijders(const TCompetitie& comp, int tab, const TCelTabel& t,
                         const TRijderKolommen& k);
// The plan's riders added as new rows with fresh identities; a refused plan adds nothing.
TRijdersUitkomst VoegRijdersToe(TCompetitie& comp, const TRijdersPlan& plan);

// Columns by their header (case and blanks ignored): name "naam"/"name" or "voornaam" and
// "achternaam"; start number as for results; the extra fields by the competition's own
// captions; "klasse"/"class" sends a row to the class of that name instead of tab.
TRijdersUitkomst ImporteerRijders(TCompetitie& comp, int tab, std::string_view bytes);

}  // namespace kzo
