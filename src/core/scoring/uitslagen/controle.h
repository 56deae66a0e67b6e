#pragma once

// The result check: finishing places typed twice, places missing and (with points
// storage) values that no place earns, over a range of result columns of one class; and
// the slips of race day: a rider missing from one heat of a series he rode, and a result
// that repeats another.

#include "core/model/klasse.h"
#include "core/records/records.h"
#include "core/scoring/meldlijst.h"

namespace kzo {

// The value of result u as stored by the user: a standing's BM treatment may have moved
// places in the working copy, the check looks at what was typed.
int GecontroleerdeWaarde(const TRijder& rd, int u);

// Checks the result numbers eerste..laatste of class k and appends a line per finding,
// with the result number as its data number. Nothing is checked when eerste is below 1,
// laatste beyond the class's result columns or the range is empty.
void ControleUitslagen(const TKlasse& k, const TClubInfo& club, int eerste, int laatste,
                       TMeldLijst& lijst);

}  // namespace kzo
