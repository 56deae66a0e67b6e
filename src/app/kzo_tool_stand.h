#pragma once

// The standing a kzo-tool command computes and its rule for riders out of competition: what
// the command line says, else what the club chose last in "Eindstanden …" (kept in the
// competition), else the command's own default. export, print and publish share it, so that
// a script gets the standing the club sees.

#include <optional>
#include <string>
#include <string_view>

#include "core/file/keuzes.h"

namespace kzo {

struct TToolStand {
  std::optional<int> eindOptie;  // the standing bits of EindOptie; none: no standings
  int bm = 1;
  bool standGegeven = false, bmGegeven = false;
  bool bmOnthouden = false;  // bm is the club's remembered choice
};

// --standing's word: its standing bits, -1 for "none"; none for an unknown word.
std::optional<int> StandKeuze(std::string_view s);
// --bm's word: 0..3; none for anything else.
std::optional<int> BMKeuzeVan(std::string_view s);

// The club's remembered standing and rule where the command line said nothing.
void OnthoudenStand(TToolStand& s, const TKeuzes& k);

// For standard error: "buitenmededinging: Geen eindklassing (standaard)".
std::string BMRegel(const TToolStand& s);

}  // namespace kzo
