#pragma once

// Files named by a user or a script (a competition, an order, an output), checked before
// they are opened, with the reason in our own words when they cannot be used.

#include <cstddef>
#include <optional>
#include <string>

namespace kzo {

// A system error (an errno value) as the user should read it: our own Dutch words for the
// common causes (niet gevonden, geen toestemming, een map, schijf vol, alleen-lezen).
std::string FoutReden(int systeemFout);

// Reads the whole regular file naam. A folder, a pipe or a device is refused before it is
// opened (reading a pipe would wait for a writer forever); a file larger than maxGrootte
// too. None on success, else the reason.
std::optional<std::string> LeesGewoonBestand(const std::string& naam, std::size_t maxGrootte,
                                             std::string& bytes);

// Whether naam can be written as a regular file: its folder exists, and naam is no folder,
// pipe or device. None when it can, else the reason.
std::optional<std::string> DoelReden(const std::string& naam);

}  // namespace kzo
