#pragma once

// kzo-tool publish: the season as a static website in a folder.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/competitie.h"

namespace kzo {

// What the tool's other commands share with publish.
struct TToolDiensten {
  std::function<bool(const std::string&, TCompetitie&)> Laad;  // reports itself
  std::function<void(const std::string&)> Meld;
  std::function<int(const std::string&)> Gebruiksfout;  // returns the usage status
  std::function<std::optional<std::vector<int>>(const std::string&, const TCompetitie&)> TabLijst;
  char Decimaal = ',';
};

// kzo-tool publish COMPETITIE.kzo MAP [--standing …] [--bm …] [--classes …]; without
// --standing or --bm the club's remembered choice, else net+gross and "Geen eindklassing".
// The exit status as the tool's other commands: 0, 1 not read, 2 wrong usage, 3 not written.
int PubliceerOpdracht(const std::vector<std::string>& args, const TToolDiensten& d);

}  // namespace kzo
