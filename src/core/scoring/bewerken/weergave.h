#pragma once

// What the sort dialog and the display settings change in a competition: a class sorted
// on one key with the chosen name comparison, and the display options of the header with
// the grids that follow them (fixed columns, extra-field columns, font).

#include <cstdint>

#include "core/model/competitie.h"
#include "core/model/klasse.h"
#include "core/records/records.h"
#include "core/scoring/rekencontext.h"

namespace kzo {

// AlgOptie bit 4 for as long as the object lives: names typed as last name, comma, first
// name compared as first name, last name (wisselNaam) or as typed. The old word comes back
// on leaving the scope, also when the sort in between throws.
class TNaamVergelijking {
 public:
  TNaamVergelijking(TClubInfo& club, bool wisselNaam);
  ~TNaamVergelijking();
  TNaamVergelijking(const TNaamVergelijking&) = delete;
  TNaamVergelijking& operator=(const TNaamVergelijking&) = delete;

 private:
  TClubInfo& club_;
  std::int32_t oud_;
};

// One sort of the sort dialog: mode 0 order of entry, 1 name, 2 start number, 3 result
// uitslag, 4..6 extra field 1..3.
struct TSorteerKeuze {
  int mode = 0;
  int uitslag = 1;
  bool aflopend = false;
  bool wisselNaam = false;
};

// Sorts the class as the sort dialog asks; only the row order changes, AlgOptie is the
// same afterwards whatever happened.
void SorteerKlasse(TCompetitie& comp, TKlasse& k, TRekenStaat& staat, char decimaal,
                   const TSorteerKeuze& keuze);

// The settings of the display dialog, one field per control.
struct TWeergaveKeuze {
  bool alsPunten = true;  // "&Punten" in "Uitslag tonen als"
  bool wisselNaam = false;
  bool nulLeeg = false;
  bool vasteKolommen = false;
  int statusVeld = 0;            // "Gegevens op statusregel:", 0..5
  std::int32_t displayInfo = 0;  // the DisplayInfo bits the controls show
  TColor kolKleur1 = 0;
  TColor kolKleur2 = 0;
  TColor schrKleur = 0;
};

// The dialog's controls as the header sets them.
TWeergaveKeuze WeergaveVan(const TClubInfo& club);

// Every class grid with more than n columns gets n fixed columns; true when at least one
// grid has more than n columns.
bool ZetVasteKolommen(TCompetitie& comp, int n);

// "&Ok" of the display settings: the header from the choice, the grids following. True
// when the grids must be laid out again (fixed columns or extra-field columns changed).
// Sets the modified flag.
bool ZetWeergave(TCompetitie& comp, const TWeergaveKeuze& keuze);

// The grid font of every class.
void ZetLettertype(TCompetitie& comp, const Tletter& letter);

}  // namespace kzo
