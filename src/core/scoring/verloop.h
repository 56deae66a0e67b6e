#pragma once

// The course of a season: the race days of a class and the position of every rider after
// each of them.

#include <unordered_map>
#include <vector>

#include "core/model/klasse.h"
#include "core/scoring/eindstand.h"
#include "core/scoring/rekencontext.h"

namespace kzo {

// A race day: a result-information series, or a single result outside any series.
struct TRaceDag {
  int Van = 0, Tot = 0;                // its result numbers
  const TUitslagInfo* Info = nullptr;  // the series' information; none for a single result
  bool Gereden = false;                // some rider has a result in it
};

// The race days of the class in result order.
std::vector<TRaceDag> RaceDagen(const TKlasse& k);

struct TVerloop {
  std::vector<TRaceDag> Dagen;
  // Per rider (the rider objects stay while the rows move): its position after each day,
  // the standing as if the season had ended with that day. 0: no position (out of
  // competition, no result yet, or nothing counted yet).
  std::unordered_map<const TRijder*, std::vector<int>> Posities;

  const std::vector<int>& Van(const TRijder* r) const;
};

// The positions after each race day, and then the class in its final standing exactly as
// BerekenEindstand(k, i, ctx, keuze, netUn) leaves it. Each day's standing takes the
// counting results up to that day, with the net count the club's rule gives for them.
TVerloop BerekenVerloop(TKlasse& k, int i, const TRekenContext& ctx, const TEindKeuze& keuze,
                        int netUn);

}  // namespace kzo
