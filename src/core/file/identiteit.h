#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/file/opslag.h"

namespace kzo {

// What the program knows of the file it opened or last saved, to tell whether something
// else (kzo-tool, a second computer, a synchronised folder) wrote it since.
struct TBestandsIdentiteit {
  TBestandsStempel stempel;
  std::uint64_t hash = 0;  // of the bytes

  bool operator==(const TBestandsIdentiteit&) const = default;
};

// FNV-1a, 64 bits: enough to tell two versions of one file apart.
std::uint64_t BytesHash(std::span<const std::uint8_t> bytes);

enum class TSchijfStaat {
  Ongewijzigd,
  Gewijzigd,  // other bytes than remembered
  Verdwenen,  // no file of that name any more
};

// The file naam on disk against what was remembered of it. With the size and time as
// remembered it is unchanged without being read; otherwise its bytes decide, so that the
// same bytes written again are no change (herinnerd then takes the new time). A file that
// cannot be read counts as changed.
TSchijfStaat VergelijkMetSchijf(TBestandsIdentiteit& herinnerd, const std::string& naam,
                                IBestandsOpslag& opslag);

// The identity of the file naam as it is now; none when it is not there or cannot be read.
std::optional<TBestandsIdentiteit> LeesIdentiteit(const std::string& naam, IBestandsOpslag& opslag);

}  // namespace kzo
