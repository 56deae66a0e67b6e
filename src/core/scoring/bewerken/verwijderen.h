#pragma once

// Removing riders: one row of a class, or every rider riding out of competition.

#include <string>

#include "core/model/competitie.h"
#include "core/model/klasse.h"
#include "core/model/mijndata.h"

namespace kzo {

// Removes the rider of row rij: its keyed texts go; with aanpassen the places of the
// others behind it move up first (and so do the places their DQ records kept). The
// rows below move up and are numbered anew. A class keeps at least one row: its only
// rider is emptied instead (identity kept) and the class loses its result columns.
// False when the row holds no rider.
bool VerwijderRijderRij(TKlasse& k, TMynData& md, const TClubInfo& club, int rij, bool aanpassen);

// Every BM rider of the class removed; the number removed.
int VerwijderBMRijders(TKlasse& k, TMynData& md, const TClubInfo& club, bool aanpassen);

// The same on tab index of the competition; both set the modified flag when a rider went.
bool VerwijderRijder(TCompetitie& comp, int index, int rij, bool aanpassen);
// The BM riders of the active class, or of every class in tab order.
int VerwijderBMRijders(TCompetitie& comp, bool alleKlassen, bool aanpassen);

// The message after removing BM riders: "Geen rijders verwijderd." or the count.
std::string BMVerwijderdTekst(int aantal);

}  // namespace kzo
