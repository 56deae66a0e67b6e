#pragma once

// Result information: the date, remark and not-counting flag that a series of results
// shares, kept on the column of the series' first result. What the result-information
// dialog and its synchronisation change in the competition.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/competitie.h"
#include "core/model/klasse.h"
#include "core/records/datum.h"
#include "core/records/records.h"

namespace kzo {

enum class TInfoAntwoord { Ja, Nee, Annuleren };

// The date field as typed (day-month-year, "-" between the parts, or the digits alone as
// ddmm, ddmmyy or ddmmyyyy) in its stored form: missing parts completed from today, empty
// unless day, month and year are positive.
std::string InfoDatumOpslag(std::string_view tekst, const TKlok& klok);
// A stored date as the date field shows it: day-month-year with the year.
std::string InfoDatumTekst(std::string_view opgeslagen);

// What the dialog shows when it saves the series it loaded.
struct TInfoInvoer {
  int eerste = 1, laatste = 1;  // the result numbers of the two spins
  std::string opmerking;
  bool nietTellend = false;
  bool datumGewijzigd = false;  // the date field's modified state (the flag marks it too)
};

// Saves the series: ui is the record as loaded (its Datum already read from the date
// field), loaded the column it was loaded from (-2 none, -1 the cursor was in no series).
// Another series in the new range is deleted after vraag answers Ja (asked once; Nee or
// Annuleren store nothing and are returned). A record without date and remark is not
// kept. The spins are corrected into the result columns; ui becomes what was stored.
TInfoAntwoord BewaarReeksInfo(TCompetitie& comp, TKlasse& k, int loaded, TUitslagInfo& ui,
                              TInfoInvoer& invoer, const std::function<TInfoAntwoord()>& vraag);

// "Volgende": the column to move to and whether it starts a series (then the dialog
// loads it afresh).
struct TReeksStap {
  int kolom;
  bool reeks;
};
TReeksStap VolgendeReeks(const TKlasse& k, const TUitslagInfo& ui);
// "Vorige": the first column of the series before the one loaded, or -1.
int VorigeReeks(const TKlasse& k, const TUitslagInfo& ui, int huidigeKolom);

// The tab indices of the classes that can take the information of class bron: every
// other class with as many result columns.
std::vector<int> SynchroDoelen(const TCompetitie& comp, int bron);

struct TSynchroKeuze {
  int bron = -1;            // tab index of the source class
  std::vector<int> doelen;  // tab indices of the checked targets
  bool datum = true, opmerking = true;
  bool aanvullen = false;  // "Aanv&ullen": keep what a target has; else "O&verschrijven"
};

// Copies the result information of the source class to the targets after bevestig
// agrees; a target's standings go first. False when nothing was copied.
bool SynchroniseerInfo(TCompetitie& comp, const TSynchroKeuze& keuze,
                       const std::function<bool()>& bevestig);

}  // namespace kzo
