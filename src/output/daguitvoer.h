#pragma once

// The day classification as the day window shows it, written out: lines for a text file
// and the clipboard, and an HTML page. The rows are read through the day grid's row
// mapping, as the window draws them.

#include <string>
#include <string_view>
#include <vector>

#include "core/model/competitie.h"
#include "core/scoring/dagklassement.h"
#include "output/tekstuitvoer.h"

namespace kzo {

// The check boxes of "Gegevens uitvoeren inclusief :".
struct TDagUitOpties {
  bool Startnummer = true;    // "&Startnummer"
  bool Vervang = false;       // "&Vervang punten"
  bool ZonderPunten = false;  // "&Rijders zonder punten"
  bool Extra = false;         // "&Extra rijdergegevens"; only counts while an extra field shows
  bool Informatie = false;    // "Informatie &uitslagen"
};

// Whether any extra field has a column (the "&Extra rijdergegevens" box is enabled).
bool ExtraVeldenGetoond(const TClubInfo& club);

// The club name, " - " and the active class's name.
std::string DagTitel(const TCompetitie& comp);

// "Info uitslag" with ", first[+last]: date remark" for each series that starts on a
// result column of the day grid.
std::string DagInfoRegel(const TDagKlassement& d, const TCompetitie& comp);

// The day rows written: every row with a rider, or without "&Rijders zonder punten" only
// up to the last rider with a day total or replacement points.
std::vector<int> DagUitRijen(const TDagKlassement& d, const TDagUitOpties& o, char decimaal);

// Title, the result-information line when chosen, the header line and one line per row,
// fields separated by a tab; UTF-8.
std::vector<std::string> DagTekstRegels(const TDagKlassement& d, const TCompetitie& comp,
                                        const TDagUitOpties& o, char decimaal);

// The text file's bytes: the lines in Windows-1252, each ending in CR LF.
std::string DagTekstBestand(const TDagKlassement& d, const TCompetitie& comp,
                            const TDagUitOpties& o, char decimaal);

// The clipboard text: the same lines, UTF-8, each ending in CR LF.
std::string DagKlembordTekst(const TDagKlassement& d, const TCompetitie& comp,
                             const TDagUitOpties& o, char decimaal);

// The HTML page's bytes (Windows-1252, CR LF); texts escaped as in the standings export.
std::string DagHtml(const TDagKlassement& d, const TCompetitie& comp, const TDagUitOpties& o,
                    char decimaal);

// Writes bytes to exactly that path (the dialog first applies UitvoerBestandsnaam).
TSchrijfUitkomst SchrijfDagUitvoer(const std::string& pad, std::string_view bytes);

}  // namespace kzo
