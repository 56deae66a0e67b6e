#include "core/scoring/regels.h"

#include <string_view>

#include "core/model/rijder.h"
#include "core/records/getal.h"

namespace kzo {

namespace {

// No rider key ("R" + 8 hex digits), day key ("TmP") or remembered choice ("Keuze") starts so.
constexpr std::string_view kID = "Regel";
enum : int { kMinAantal = 1, kMinProcent = 2, kDnf = 3, kDns = 4, kDQ = 5 };
constexpr int kStrafNr = 0;
constexpr char kSep = '\x04';

std::optional<int> Getal(std::string_view s, int van, int tot) {
  const TLeesGetal g = LeesGeheelGetal(std::string(s));
  if (s.empty() || !g.ok || g.waarde < van || g.waarde > tot) return std::nullopt;
  return g.waarde;
}

std::optional<int> Regel(TMynData& md, int nr, int van, int tot) {
  return Getal(md.GetData(kID, nr), van, tot);
}

void Zet(TMynData& md, int nr, const std::optional<int>& v) {
  if (v)
    md.SetData(kID, nr, std::to_string(*v));
  else
    md.DelData(kID, nr);
}

}  // namespace

TKlasseringRegels LeesRegels(TMynData& md) {
  TKlasseringRegels r;
  r.MinAantal = Regel(md, kMinAantal, 1, MaxUitslagen).value_or(0);
  r.MinProcent = Regel(md, kMinProcent, 1, 100).value_or(0);
  r.PuntenDnf = Regel(md, kDnf, 0, 500);
  r.PuntenDns = Regel(md, kDns, 0, 500);
  r.PuntenDQ = Regel(md, kDQ, 0, 500);
  return r;
}

void BewaarRegels(TMynData& md, const TKlasseringRegels& r) {
  Zet(md, kMinAantal, r.MinAantal > 0 ? std::optional<int>(r.MinAantal) : std::nullopt);
  Zet(md, kMinProcent, r.MinProcent > 0 ? std::optional<int>(r.MinProcent) : std::nullopt);
  Zet(md, kDnf, r.PuntenDnf);
  Zet(md, kDns, r.PuntenDns);
  Zet(md, kDQ, r.PuntenDQ);
}

std::optional<TStrafBonus> LeesStrafBonus(TMynData& md, std::uint32_t idnum) {
  const std::string s = md.GetData(RijderSleutel(idnum), kStrafNr);
  if (s.empty()) return std::nullopt;
  const std::size_t sep = s.find(kSep);
  const auto p = Getal(std::string_view(s).substr(0, sep), -9999, 9999);
  if (!p) return std::nullopt;
  TStrafBonus b;
  b.Punten = *p;
  if (sep != std::string::npos) b.Opmerking = MeerdereRegels(s.substr(sep + 1));
  return b;
}

void BewaarStrafBonus(TMynData& md, std::uint32_t idnum, const std::optional<TStrafBonus>& s) {
  const std::string key = RijderSleutel(idnum);
  if (!s || (s->Punten == 0 && s->Opmerking.empty())) {
    md.DelData(key, kStrafNr);
    return;
  }
  std::string opm = EnkeleRegel(s->Opmerking);
  std::erase(opm, kSep);  // the separator cannot be part of the remark
  md.SetData(key, kStrafNr, std::to_string(s->Punten) + kSep + opm);
}

}  // namespace kzo
