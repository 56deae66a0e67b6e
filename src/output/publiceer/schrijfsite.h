#pragma once

// The published site on disk, for kzo-tool publish and the program's "Publiceren" alike.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/file/opslag.h"
#include "core/model/competitie.h"
#include "output/publiceer/publiceer.h"

namespace kzo {

// After each file of the site: how many of how many are done.
using TSiteVoortgang = std::function<void(std::size_t gedaan, std::size_t totaal)>;

// Writes the site into the folder map, made when it is missing. Every file is written as an
// export is: whole or not at all. A file whose bytes are already there is left alone, so
// its date stays and an upload copies only what changed. A map that is no folder, or that
// cannot be made, writes nothing. Stops at the first failure; its text names the folder or
// the file.
TFout SchrijfSite(IBestandsOpslag& opslag, const std::string& map,
                  const std::vector<TSiteBestand>& site, const TSiteVoortgang& voortgang = {});

// The competition as a save would write it, to publish the open one without touching what
// it shows: its standings left out, the results a BM choice moved back as they are stored.
std::unique_ptr<TCompetitie> BewaardeKopie(const TCompetitie& comp);

}  // namespace kzo
