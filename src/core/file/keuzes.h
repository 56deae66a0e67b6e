#pragma once

// The club's choices remembered in the competition: the standings choice (EindOptie, with
// the rule for riders out of competition) and the class choice of the export and the print
// dialog. Each is a keyed-text line of its own, so that every reader of the format keeps
// reading the file; a file without them has none and behaves as before.

#include <optional>

#include "core/model/mijndata.h"

namespace kzo {

struct TKeuzes {
  std::optional<int> EindOptie;           // the standings dialog's last "&Ok"
  std::optional<bool> ExportAlleKlassen;  // "Alle klassen"; false: "Huidige klasse"
  std::optional<bool> PrintAlleKlassen;
};

// What the store holds; a line that does not read as its choice counts as absent.
TKeuzes LeesKeuzes(TMynData& md);
// Stores every choice that is set; one that is not keeps what the store holds.
void BewaarKeuzes(TMynData& md, const TKeuzes& k);

}  // namespace kzo
