#pragma once

// Adding empty result columns to a class, at the end or in front of a result; the
// result-columns dialog and the quick results entry use it.

#include "core/model/competitie.h"
#include "core/model/klasse.h"
#include "core/model/mijndata.h"

namespace kzo {

// Adds up to aantal empty result columns (never beyond 99 results), at the end or, with
// voor >= 1, in front of result voor; returns how many were added.
int VoegUitslagKolommenToe(TKlasse& k, const TClubInfo& club, TMynData& md, int aantal,
                           int voor = 0);

// On the class of tab index; sets the modified flag when columns were added.
int VoegUitslagKolommenToe(TCompetitie& comp, int index, int aantal, int voor = 0);

}  // namespace kzo
