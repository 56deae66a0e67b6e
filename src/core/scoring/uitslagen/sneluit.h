#pragma once

// Quick results entry: a race's finishing order, typed or pasted as one start number a
// line, becomes one result column of a class. The dialog and kzo-tool both use this.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/competitie.h"
#include "core/model/klasse.h"

namespace kzo {

// One line of a finishing order as read. Lines come from typing, spreadsheets and timing
// programs: start number, name and free fields separated by tabs or semicolons.
struct TSnelRegel {
  std::string Startnr;               // trimmed, an attached keyword removed ("12dnf" -> "12")
  int Lengte = 0;                    // characters of the start number
  bool Bijzonder = false;            // "*0", dnf, dns, DQ or x attached to the start number
  int Waarde = 0;                    // the result of a special line: 0, -4, -3, -5 or -2
  bool HeeftScheiding = false;       // blank, ";", tab, "/" or "-" somewhere in the line
  std::string Naam;                  // the name part; empty without separator
  std::array<std::string, 3> Extra;  // free fields 1-3
};

TSnelRegel LeesSnelRegel(std::string_view regel);

// The check on Enter: the 1-based number of the first other line with the same start
// number (upper case), 0 when there is none (message code 251 with that number).
int DubbelStartnr(const std::vector<std::string>& regels, int regel);

// The checks of "&Ok": empty lines are removed from regels; 0 when the order may be
// entered, else the message code 20, 21, 22 or 23.
std::uint32_t ControleerSnelRegels(std::vector<std::string>& regels);

struct TSnelKeuze {
  int Wijzig = 0;             // the result number to replace; 0 = "Als nieuwe uitslag"
  bool NieuweRijders = true;  // unknown start numbers as new riders, else "Negeren"
};

// How "&Ok" ended, and so whether the dialog stays open.
enum class TSnelAfloop {
  Klaar,       // entered, or no lines at all: the dialog closes
  Verbeteren,  // refused over the lines themselves: shown again, cleaned, to be corrected
  Geweigerd,   // refused otherwise: the message, and the dialog closes
};

struct TSnelUitkomst {
  TSnelAfloop Afloop = TSnelAfloop::Klaar;
  std::uint32_t Melding = 0;  // refused with this code (20-24, 60); nothing changed then
  int Uitslag = 0;            // the result number filled; 0 when nothing happened
  int NieuweRijders = 0;
  int Overgeslagen = 0;  // lines of unknown start numbers that were skipped
};

// "&Ok" on class k: the checks, then the order into a new result column or over result
// keuze.Wijzig. regels loses its empty lines (the dialog shows them corrected). No lines
// at all: nothing happens.
TSnelUitkomst SnelUitslagen(TCompetitie& comp, TKlasse& k, std::vector<std::string>& regels,
                            const TSnelKeuze& keuze);

// The quick entry needs start numbers: false when a class of more than 4 rider rows has
// fewer with a start number than a third of them (message code 525).
bool GenoegStartnummers(const TKlasse& k);

// "Haal uitslag": sorts the class on the finishing order of result n and gives the lines
// that enter it again (special results with their keyword, "*0" for a zero).
std::vector<std::string> HaalUitslag(TCompetitie& comp, TKlasse& k, int n);

}  // namespace kzo
