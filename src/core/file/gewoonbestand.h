#pragma once

// Files named by a user or a script (a competition, an order, an output), checked before
// they are opened, with the reason in our own words when they cannot be used.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "core/file/opslag.h"

namespace kzo {

// std::fopen for a UTF-8 name: on Windows through the UTF-16 name the system keeps (fopen
// would take the bytes for the ANSI code page).
std::FILE* OpenBestand(const std::string& naam, const char* modus);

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

// Makes the folder naam and those above it that are missing. None when naam is a folder
// afterwards, else the reason ("geen map" when it is something else).
std::optional<std::string> MaakMap(const std::string& naam);

// An output file (an export, a PDF) written the way a competition is saved, without the
// ".BAK": the bytes go to a temporary file in the same folder, synced, which then replaces
// naam in one rename. A failure or a killed run leaves the earlier file under naam as it
// was and removes the temporary file; the failure names naam. A link stays a link.
TFout SchrijfUitvoerBestand(IBestandsOpslag& opslag, const std::string& naam,
                            std::span<const std::uint8_t> bytes);

// The last steps of that for a temporary file written by someone else (the PDF writer):
// synced, renamed over doel, the folder synced. On failure tijdelijk is removed.
TFout PlaatsUitvoer(IBestandsOpslag& opslag, const std::string& tijdelijk, const std::string& doel);

}  // namespace kzo
