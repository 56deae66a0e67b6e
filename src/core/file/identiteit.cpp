/*
 * Builds a file's identity from its stamp plus a hash of its bytes, and compares a remembered
 * identity with the disk. A matching stamp is trusted without reading the file; otherwise
 * LeesIdentiteit reads and hashes it.
 */
#include "core/file/identiteit.h"

#include <vector>

#include "core/file/bestand.h"

namespace kzo {

std::uint64_t BytesHash(std::span<const std::uint8_t> bytes) {
  // These are the FNV-1a offset basis and prime; empty input returns the offset basis itself.
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

std::optional<TBestandsIdentiteit> LeesIdentiteit(const std::string& naam,
                                                  IBestandsOpslag& opslag) {
  const std::optional<TBestandsStempel> stempel = opslag.Stempel(naam);
  if (!stempel) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  // A failure result from LeesBestand means the bytes cannot be trusted, so there is no identity.
  if (opslag.LeesBestand(naam, kMaxBestandGrootte, bytes)) return std::nullopt;
  // Size as read: the file may have been written between the two looks.
  TBestandsIdentiteit id{*stempel, BytesHash(bytes)};
  id.stempel.grootte = bytes.size();
  return id;
}

TSchijfStaat VergelijkMetSchijf(TBestandsIdentiteit& herinnerd, const std::string& naam,
                                IBestandsOpslag& opslag) {
  const std::optional<TBestandsStempel> nu = opslag.Stempel(naam);
  if (!nu) return TSchijfStaat::Verdwenen;
  if (*nu == herinnerd.stempel) return TSchijfStaat::Ongewijzigd;
  const std::optional<TBestandsIdentiteit> id = LeesIdentiteit(naam, opslag);
  if (!id || id->hash != herinnerd.hash || id->stempel.grootte != herinnerd.stempel.grootte)
    return TSchijfStaat::Gewijzigd;
  // The stamp is updated so that the next comparison matches without reading the file again.
  herinnerd.stempel = *nu;  // touched or copied, the same bytes: no need to read it again
  return TSchijfStaat::Ongewijzigd;
}

}  // namespace kzo
