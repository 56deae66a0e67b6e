#pragma once

// DQ, dnf and dns on one rider's result: what the disqualification dialog shows when it
// opens, and everything its "OK" does to the class and the keyed text store.

#include <string>

#include "core/model/competitie.h"
#include "core/model/klasse.h"
#include "core/model/mijndata.h"

namespace kzo {

// The choice list of the dialog: item 0 "Geen", then DQ, dnf and dns.
enum TDQKeuze : int { DQGeen = 0, DQDiskwalificatie = 1, DQDnf = 2, DQDns = 3 };

// The result value of a choice (item - 6 for the special items), 0 for "Geen".
int DQWaarde(int keuze);
// The choice of a result value; DQGeen for anything that is not DQ, dnf or dns.
int DQKeuzeVan(int waarde);

// What the dialog loads for one rider's result.
struct TDQStaat {
  int Huidig = UitGeen;  // the rider's current result
  int FPmem = UitGeen;   // the finishing place that the special result replaces
  // The check box's memory of the record: 0 none, 1 a record, 2 a record of shifted places.
  int Tag = 0;
  bool Verschoven = false;  // field 2 of the record
  std::string Opmerking;    // the remark, with CR LF line breaks
};

// Result kol of the rider in row rij; an empty state when the row has no rider.
TDQStaat DQLaden(const TKlasse& k, TMynData& md, int rij, int kol);

// The place shown in the DQ item: the number, the text of a special value, or "-".
std::string DQPlaatsTekst(int fpmem, const TClubInfo& club);

struct TDQVinkje {
  bool Aan = false;  // enabled
  bool Gevinkt = false;
};

// The check box "Uitslagen andere deelnemers aanpassen" for a choice, with the rider's
// current result and the tag as loaded.
TDQVinkje DQVinkjeRegel(int huidig, int tag, int keuze);

// What the user chose in the dialog.
struct TDQInvoer {
  int Keuze = DQGeen;
  bool Verschuiven = false;  // the check box
  std::string Opmerking;     // line breaks of any kind
  bool OpmerkingGewijzigd = false;
};

// "OK" on result kol of the rider in row rij of a class without final standings: applies
// or withdraws the special result, shifts or unshifts the other riders' places (and the
// replaced places in their records), and saves or deletes the record. However DQs, dnfs
// and dnss with shifting are given and withdrawn, the finishers keep the places 1..n in
// the order they finished, and withdrawing them all gives every rider its place back.
// With results stored as points a place is the one PuntenNaarPlaats gives exactly; other
// points stay as they are. True when the modified flag must be set.
bool DQToepassen(TKlasse& k, TMynData& md, const TClubInfo& club, int rij, int kol,
                 const TDQInvoer& invoer);

// The same on the class of tab index; sets the modified flag.
bool DQToepassen(TCompetitie& comp, int index, int rij, int kol, const TDQInvoer& invoer);

}  // namespace kzo
