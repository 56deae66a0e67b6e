/*
 * Maps command-line words for the final standing and the out-of-competition setting to option
 * values. It merges in the choice remembered in the competition and states where the bm setting
 * came from. OnthoudenStand reads the given flags, so it must run after the arguments are parsed.
 */
#include "kzo_tool_stand.h"

#include "core/records/opties.h"
#include "core/scoring/eindstand.h"

namespace kzo {

std::optional<int> StandKeuze(std::string_view s) {
  if (s == "none") return -1;
  if (s == "net") return EindBrutoNetto | EindNetto;
  if (s == "gross") return EindBrutoNetto | EindBruto;
  if (s == "net+gross") return EindBrutoNetto | EindNetto | EindBruto;
  if (s == "day") return EindBrutoNetto | EindBruto | EindDag;
  if (s == "average") return EindNetto | EindBruto;
  return std::nullopt;
}

std::optional<int> BMKeuzeVan(std::string_view s) {
  // Only one digit from 0 to 3 is accepted; "2" gives 2, while "12" or "" give none.
  if (s.size() != 1 || s[0] < '0' || s[0] > '3') return std::nullopt;
  return s[0] - '0';
}

void OnthoudenStand(TToolStand& s, const TKeuzes& k) {
  // The tool always computes every class; the dialog's class choice is no standing.
  if (k.EindOptie && !s.standGegeven)
    s.eindOptie = *k.EindOptie & (EindBrutoNetto | EindNetto | EindBruto | EindDag);
  s.bmOnthouden = k.EindOptie && !s.bmGegeven;
  if (s.bmOnthouden) s.bm = BMKeuze(*k.EindOptie);
}

// The source is named in order of precedence: the flag, then the remembered choice, then the
// default.
std::string BMRegel(const TToolStand& s) {
  return std::string("buitenmededinging: ") + BMKeuzeTekst(s.bm) +
         (s.bmGegeven     ? " (--bm)"
          : s.bmOnthouden ? " (onthouden keuze)"
                          : " (standaard)");
}

}  // namespace kzo
