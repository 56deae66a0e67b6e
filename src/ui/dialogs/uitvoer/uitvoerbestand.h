#pragma once

#include <QString>
#include <functional>
#include <string>

#include "output/tekstuitvoer.h"

namespace kzo {

class IGebruiker;

// Asks for the file through the save dialog (starting on the filter of the kind), gives it
// the extension of the kind and writes it with schrijf. A file that cannot be created is
// left without a word; a failed write is reported. True when the file was written.
bool SchrijfUitvoerBestand(IGebruiker& gebruiker, const QString& map, const QString& filter,
                           bool html,
                           const std::function<TSchrijfUitkomst(const std::string& pad)>& schrijf);

}  // namespace kzo
