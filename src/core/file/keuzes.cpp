/*
 * Keeps the remembered choices as numbered lines under one keyed-text identifier: 1 the standings
 * option, 2 export and 3 print. Reading checks each line on its own; writing touches only the
 * choices that are set.
 */
#include "core/file/keuzes.h"

#include <string>

#include "core/records/getal.h"

namespace kzo {

namespace {

// The identifier of the lines: no rider key ("R" + 8 hex digits) or day key ("TmP") starts so.
constexpr std::string_view kID = IdKeuze;
enum : int { kEindOptie = 1, kExport = 2, kPrint = 3 };

std::optional<int> Getal(TMynData& md, int nr) {
  const std::string s = md.GetData(kID, nr);
  const TLeesGetal g = LeesGeheelGetal(s);
  // Empty or non-numeric text reads as absent.
  if (s.empty() || !g.ok) return std::nullopt;
  return g.waarde;
}

std::optional<bool> Vlag(TMynData& md, int nr) {
  const auto v = Getal(md, nr);
  // Only 0 and 1 count, so "2" reads as absent rather than true.
  if (!v || (*v != 0 && *v != 1)) return std::nullopt;
  return *v == 1;
}

}  // namespace

TKeuzes LeesKeuzes(TMynData& md) {
  TKeuzes k;
  // The standings option is kept only in 0..0x7F, so 200 reads as absent.
  if (const auto v = Getal(md, kEindOptie); v && *v >= 0 && *v <= 0x7F) k.EindOptie = v;
  k.ExportAlleKlassen = Vlag(md, kExport);
  k.PrintAlleKlassen = Vlag(md, kPrint);
  return k;
}

void BewaarKeuzes(TMynData& md, const TKeuzes& k) {
  if (k.EindOptie) md.SetData(kID, kEindOptie, std::to_string(*k.EindOptie));
  if (k.ExportAlleKlassen) md.SetData(kID, kExport, *k.ExportAlleKlassen ? "1" : "0");
  if (k.PrintAlleKlassen) md.SetData(kID, kPrint, *k.PrintAlleKlassen ? "1" : "0");
}

}  // namespace kzo
