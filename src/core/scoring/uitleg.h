#pragma once

// Why two riders with equal totals stand in the order shown. Read from the keys the sort
// compares, as NettoPunten builds them (TSleutelOpbouw): never from a second set of rules.

#include <string>
#include <vector>

#include "core/model/klasse.h"
#include "core/records/opties.h"
#include "core/scoring/rekencontext.h"

namespace kzo {

// One pair of adjacent riders with equal totals.
struct TGelijkUitleg {
  int Rij = 0;            // the upper row of the pair; the other is Rij + 1
  std::string Voor, Na;   // their names as the grid shows them
  int Totaal = 0;         // the total both have
  bool Opgelost = false;  // false: equal keys, the order is the sort's own
  int Stap = -1;          // the tie-break step (0..4) that separated them, -1 none
  TBandSoort Soort = TBandSoort::Niets;
  int Parameter = 0;  // of "Aantal 1e, 2e, ... plaatsen"
  // Where the keys first differ: for the lists of values the place in the list (1 = the
  // first value of the step), for "Laatste uitslag" the result number; 0 otherwise.
  int Plaats = 0;
  std::string WaardeVoor, WaardeNa;  // the values that decided, as the user reads them
  std::string Zin;                   // the whole explanation
};

// The name of a tie-break step as the club settings list it; "Aantal 1e, 2e, ... plaatsen"
// with its parameter: "Aantal 1e, 2e en 3e plaatsen".
std::string BandNaam(TBandSoort soort, int parameter);

// The explanations of a class sorted in mode 7 (net), 8 (gross) or 10 (day classification)
// with net count un over max counting results: one per pair of adjacent riders whose
// totals are equal and above 0, top down; and where a championship rule put a rider
// behind one with no more points (below the minimum) or turned an order round (a penalty
// or bonus). Works on copies of the riders; ctx.Tellend is
// not used (the class's own table is filled).
std::vector<TGelijkUitleg> LegGelijkenUit(const TKlasse& k, const TRekenContext& ctx, int mode,
                                          int un, int max);

// The same for the standing the class shows (its computed columns); none without one or
// for an average standing.
std::vector<TGelijkUitleg> LegStandUit(const TKlasse& k, const TRekenContext& ctx);

}  // namespace kzo
