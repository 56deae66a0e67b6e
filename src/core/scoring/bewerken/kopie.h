#pragma once

// Copying riders to the clipboard and pasting them back: the 368-byte rider record of
// the private format, the tab-separated text for spreadsheets, and the paste of a record
// into a class.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/competitie.h"
#include "core/model/klasse.h"
#include "core/model/rijder.h"
#include "core/records/records.h"

namespace kzo {

inline constexpr std::size_t KopieGrootte = sizeof(TRijderInfo);
// TRijderInfo.Optie in a copied record: the results came along.
inline constexpr std::uint8_t RijderMetUitslagen = 0x02;

// The record of the rider as the file stores it: a saved copy taken by a standing wins,
// discard marks are taken off. Without results all 99 are -1 and the Optie bits stay as
// the rider has them.
std::vector<std::uint8_t> KopieRecord(const TRijder& rd, bool metUitslagen);

// Tab-separated lines, each ended by CR LF: the rider of row rij, or (klasse) a header
// line and every rider row, or only the selected riders (selectie). Result columns only
// with metUitslagen. Empty fields stay as empty columns; a TAB, CR or LF inside a field
// becomes a space.
std::string KopieTekst(const TKlasse& k, int rij, const TClubInfo& club, char decimaal,
                       bool metUitslagen, bool klasse, bool selectie);

// The record does not say whether its results are places or points, so the storage method
// of the competition it came from goes on the clipboard beside it, in a format of its own.
enum class TOpslagMethode { Onbekend, Punten, Plaatsen };

TOpslagMethode OpslagMethode(const TClubInfo& club);
// What the clipboard holds for a method: "punten" or "plaatsen"; anything else reads as
// Onbekend.
std::string OpslagTekst(TOpslagMethode m);
TOpslagMethode LeesOpslagTekst(std::string_view tekst);

struct TPlakUitkomst {
  enum TSoort { Geplakt, Ongeldig, Dubbel, Vol };
  // What became of the copied results.
  enum TUitslagen {
    Zonder,       // none came along
    Overgenomen,  // stored the same way in both competitions
    Omgezet,      // converted exactly to the other storage method
    GeenMethode,  // left out: nothing says whether they are places or points
    NietExact,    // left out: points that no place of this competition scores
  };
  TSoort soort = Ongeldig;
  int rij = 0;  // the new rider's row, or the row that has the start number already
  TUitslagen uitslagen = Zonder;
  int uitslag = 0;  // NietExact: the first result number that could not be converted
  int punten = 0;   // and its points
};

// Adds the copied rider to the class as a new rider with a fresh identity: the results
// only when the record says they came along and only as far as the class has result
// columns, the BM mark kept, the selection mark cleared; sets the modified flag. Results
// of the other storage method are converted exactly (places to points through this
// competition's points table, points to places only where PuntenNaarPlaats gives them
// back) or left out as a whole, as they are without the method (bron Onbekend): never
// read as the other kind. Refused without change on bytes too short for a record, on a
// start number the class has already and on a full class. The class shows no standing.
TPlakUitkomst PlakRecord(TCompetitie& comp, TKlasse& k, std::span<const std::uint8_t> bytes,
                         TOpslagMethode bron);

// What the user is told after a paste that left the results out; empty otherwise.
std::string PlakMelding(const TPlakUitkomst& u);

}  // namespace kzo
