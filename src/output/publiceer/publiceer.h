#pragma once

// The season as a static website: an index, a page per class, per race day and per rider,
// season charts in SVG, a style sheet, and JSON for club sites. Standard C++; the same
// competition and choices give the same bytes, so an upload copies only what changed.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/competitie.h"
#include "core/records/opties.h"
#include "core/scoring/meldlijst.h"

namespace kzo {

// The version of the JSON files; it grows when a field changes meaning or goes.
inline constexpr int PubliceerJsonVersie = 1;

struct TPubliceerKeuze {
  // The standings dialog's choices (EindOptie, BM bits included): net and gross by default.
  int EindOptie = EindBrutoNetto | EindNetto | EindBruto | (1 << 4);
  std::vector<int> Klassen;  // tab indexes; empty = every class
};

// One file of the site; Naam is relative to the site's folder, with "/" between parts.
struct TSiteBestand {
  std::string Naam;
  std::string Inhoud;
};

// Computes the standings of the chosen classes in comp (as the standings dialog does with
// these choices; comp keeps them, its data is not changed) and returns every file of the
// site in a fixed order. Unresolved ties go to meldingen as the standings report them.
std::vector<TSiteBestand> Publiceer(TCompetitie& comp, const TPubliceerKeuze& keuze, char decimaal,
                                    TMeldLijst* meldingen = nullptr);

// The standing's tie explanations of the chosen classes, one line each ("class: sentence"),
// as kzo-tool export --explain writes them; comp must hold the standings.
std::vector<std::string> GelijkUitlegRegels(const TCompetitie& comp, int eindOptie, char decimaal);

}  // namespace kzo
