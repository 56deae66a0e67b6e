#pragma once

// The day classification on paper: the day window's rows as a list with a running number,
// laid out with the list pages of the class lists on a copy of the print settings.

#include <QString>

#include "core/model/competitie.h"
#include "core/scoring/dagklassement.h"
#include "output/daguitvoer.h"
#include "output/print/lijstpaginas.h"

namespace kzo {

// The choices of a day print: the check boxes, the font and "&Font grootte auto.".
struct TDagAfdrukKeuze {
  TDagUitOpties Opties;
  bool FontAuto = false;
  QString LetterNaam;  // empty: the list font of the print settings
  int LetterGrootte = 11;
  int LetterStijl = 0;  // 1 bold, 2 italic, 4 underline, 8 strike-out
  TColor LetterKleur = 0;
};

// Lays out the day classification of the active class on po, which was started for
// printing, counting or preview; the engine keeps the pages, so the page total is right
// from the first page. The day list's options live on a copy
// of the settings block, so the competition does not change. The caller ends the run.
TLijstUitkomst PrintDagklassement(TPrintObject& po, TCompetitie& comp, const TDagKlassement& dag,
                                  const TDagAfdrukKeuze& keuze, char decimaal,
                                  const TVoortgang& voortgang = {});

}  // namespace kzo
