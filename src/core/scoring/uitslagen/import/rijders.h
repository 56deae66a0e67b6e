#pragma once

// The club's rider list from a spreadsheet: CSV/TXT with a header row, added as new riders
// with fresh identities. All or nothing: a duplicate start number or an unknown class
// refuses the whole file.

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

// Columns by their header (case and blanks ignored): name "naam"/"name" or "voornaam" and
// "achternaam"; start number as for results; the extra fields by the competition's own
// captions; "klasse"/"class" sends a row to the class of that name instead of tab.
TRijdersUitkomst ImporteerRijders(TCompetitie& comp, int tab, std::string_view bytes);

}  // namespace kzo
