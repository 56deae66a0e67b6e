#pragma once

// Championship rules beyond the points table: a minimum number of results to be
// classified, fixed points for a dnf, dns or DQ, and a penalty or bonus per rider.
// Each is a keyed-text line of its own, so every reader of the format passes them by;
// a file without them has none and computes exactly as before.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/model/mijndata.h"
#include "core/records/records.h"

namespace kzo {

struct TKlasseringRegels {
  int MinAantal = 0;             // results needed to be classified; 0 = no minimum
  int MinProcent = 0;            // or a percentage of the counting results; 0 = none
  std::optional<int> PuntenDnf;  // fixed points; none = as today
  std::optional<int> PuntenDns;
  std::optional<int> PuntenDQ;
  bool Actief() const {
    return MinAantal > 0 || MinProcent > 0 || PuntenDnf || PuntenDns || PuntenDQ;
  }
  bool operator==(const TKlasseringRegels&) const = default;
};

// The results a rider needs to be classified in a class with tellend counting results:
// the number, or the percentage rounded like the net count (without its "+1"), the larger
// when both are set; never more than there are. 0 = no minimum.
int MinimumUitslagen(const TKlasseringRegels& r, int tellend, const TClubInfo& club);

// One line saying the rules in force, for the headers of lists; empty when none is set.
std::string RegelsTekst(const TKlasseringRegels& r);

// What the store holds; a line that does not read as its rule counts as absent.
TKlasseringRegels LeesRegels(TMynData& md);
// Writes every rule; one that is not set loses its line.
void BewaarRegels(TMynData& md, const TKlasseringRegels& r);

// A jury decision on one rider: points added after the net total (negative = penalty).
struct TStrafBonus {
  int Punten = 0;
  std::string Opmerking;
  bool operator==(const TStrafBonus&) const = default;
};

// Stored under the rider's own key with number 0 (results are 1..99), so that deleting a
// rider or taking its class into another file carries the line along.
std::optional<TStrafBonus> LeesStrafBonus(TMynData& md, std::uint32_t idnum);
// None (or 0 points with no remark) removes the line.
void BewaarStrafBonus(TMynData& md, std::uint32_t idnum, const std::optional<TStrafBonus>& s);

// What a standing applies, read once per computation: the rules and every rider's penalty
// or bonus.
struct TStandRegels {
  TKlasseringRegels Regels;
  std::unordered_map<std::uint32_t, int> Straf;  // rider identity -> points, none = 0

  int StrafVan(std::uint32_t idnum) const {
    const auto it = Straf.find(idnum);
    return it == Straf.end() ? 0 : it->second;
  }
  // The fixed points of a stored dnf, dns or DQ; none for every other value.
  std::optional<int> VastePunten(int opgeslagen) const {
    switch (opgeslagen) {
      case UitDnf:
        return Regels.PuntenDnf;
      case UitDns:
        return Regels.PuntenDns;
      case UitDQ:
        return Regels.PuntenDQ;
      default:
        return std::nullopt;
    }
  }
  bool VasteUitslagen() const { return Regels.PuntenDnf || Regels.PuntenDns || Regels.PuntenDQ; }
};

// One pass over the store, which stays as it is (lists read it from a competition they may
// not change).
TStandRegels LeesStandRegels(const TMynData& md);

}  // namespace kzo
