#pragma once

// kzo-tool results: the order checked and summarised before it is entered, and orders read
// from timing files (--from).

#include <string>
#include <string_view>
#include <vector>

#include "core/model/competitie.h"
#include "core/scoring/uitslagen/import/import.h"
#include "core/scoring/uitslagen/sneluit.h"

namespace kzo {

// The quick-entry lines of class k from a timing file of formaat "csv", "orbits" or
// "rmonitor"; none, with the reason in fout, when the file holds none for the class.
std::vector<std::string> ImportVolgorde(std::string_view formaat, const TImportKolommen& kolommen,
                                        std::string_view bytes, const TKlasse& k,
                                        std::string& fout);

struct TResultsRun {
  int Status = 0;                   // 0, or 4 when the entry refused the order
  std::vector<std::string> Fouten;  // for standard error: the refusal, the findings
  std::string Samenvatting;         // for standard output, after saving
};

// The order checked against class k and, unless proef, entered (the file is not written
// here). On a refusal nothing changed.
TResultsRun ControleerEnVoerIn(TCompetitie& comp, TKlasse& k, std::vector<std::string> regels,
                               const TSnelKeuze& keuze, bool proef);

}  // namespace kzo
