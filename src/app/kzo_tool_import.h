#pragma once

// kzo-tool results: the order checked and summarised before it is entered, and orders read
// from timing files (--from).

#include <functional>
#include <memory>
#include <optional>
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

// What a command of the tool needs of kzo_tool.cpp: reading, the lock, the safe save and
// the messages, so that every command does them the same way.
struct TImportDiensten {
  std::function<bool(const std::string&, TCompetitie&)> Laad;
  // The lock of the competition to write; none, with the status, when someone holds it.
  std::function<std::shared_ptr<void>(const std::string& naam, bool forceer, int& status)> Slot;
  // A regular file's bytes or, for "-", standard input's; the reason when they cannot be read.
  std::function<std::optional<std::string>(const std::string&, std::string&)> LeesInvoer;
  std::function<int(TCompetitie&, const std::string&)> Bewaar;  // 0 or the exit status
  std::function<int(const std::string&)> Gebruiksfout;
  std::function<void(const std::string&)> Meld;
};

// kzo-tool riders COMPETITIE.kzo --class K [--force] BESTAND [UIT.kzo]
int Riders(const std::vector<std::string>& args, const TImportDiensten& d);

}  // namespace kzo
