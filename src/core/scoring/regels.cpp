/*
 * Stores and reads the championship rules and each rider's penalty or bonus as keyed text lines in
 * TMynData. The rules live under the key kID with rule numbers 1 to 5, and a penalty lives under
 * the rider's own key with number 0, as points, kSep and a remark. LeesRegels and BewaarRegels
 * handle the rules alone, and the straf-bonus pair handles one rider. LeesStandRegels collects the
 * rules and every nonzero penalty in one pass over the lines. Text that does not read as a number
 * within its rule's range leaves that rule unset.
 */
#include "core/scoring/regels.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "core/model/rijder.h"
#include "core/records/getal.h"
#include "core/records/opties.h"

namespace kzo {

namespace {

// No rider key ("R" + 8 hex digits), day key ("TmP") or remembered choice ("Keuze") starts so.
constexpr std::string_view kID = IdRegel;
// Rule numbers under kID; LeesRegels walks them from kMinAantal to kDQ, so they must stay
// contiguous.
enum : int { kMinAantal = 1, kMinProcent = 2, kDnf = 3, kDns = 4, kDQ = 5 };
// Number 0 under a rider key, which no result number uses.
constexpr int kStrafNr = 0;
// Splits the points from the remark in a penalty line.
constexpr char kSep = '\x04';

// The value of s only when it parses and lies in [van, tot]; otherwise nullopt.
std::optional<int> Getal(std::string_view s, int van, int tot) {
  const TLeesGetal g = LeesGeheelGetal(std::string(s));
  if (s.empty() || !g.ok || g.waarde < van || g.waarde > tot) return std::nullopt;
  return g.waarde;
}

// Rule nr from its data text; one that does not read stays unset.
void ZetRegel(TKlasseringRegels& r, int nr, std::string_view data) {
  // A number outside 1..5 is ignored, so a stray line under kID changes nothing.
  switch (nr) {
    case kMinAantal:
      // 0 means no minimum, so unreadable or out-of-range text falls back to no minimum.
      r.MinAantal = Getal(data, 1, MaxUitslagen).value_or(0);
      break;
    case kMinProcent:
      r.MinProcent = Getal(data, 1, 100).value_or(0);
      break;
    case kDnf:
      // Fixed points stay an optional: a stored 0 is a real rule, while a bad line leaves it
      // unset.
      r.PuntenDnf = Getal(data, 0, 500);
      break;
    case kDns:
      r.PuntenDns = Getal(data, 0, 500);
      break;
    case kDQ:
      r.PuntenDQ = Getal(data, 0, 500);
      break;
    default:
      break;
  }
}

// A missing value deletes the line instead of writing an empty one.
void Zet(TMynData& md, int nr, const std::optional<int>& v) {
  if (v)
    md.SetData(kID, nr, std::to_string(*v));
  else
    md.DelData(kID, nr);
}

std::optional<TStrafBonus> StrafUit(const std::string& s) {
  if (s.empty()) return std::nullopt;
  const std::size_t sep = s.find(kSep);
  // With no separator, npos makes substr take the whole text, so a line of bare points reads with
  // an empty remark.
  const auto p = Getal(std::string_view(s).substr(0, sep), -9999, 9999);
  if (!p) return std::nullopt;
  TStrafBonus b;
  b.Punten = *p;
  // Everything after the first separator is the remark and goes through MeerdereRegels, the read
  // side of EnkeleRegel in BewaarStrafBonus.
  if (sep != std::string::npos) b.Opmerking = MeerdereRegels(s.substr(sep + 1));
  return b;
}

std::string Punten(int p) { return std::to_string(p) + (p == 1 ? " punt" : " punten"); }

}  // namespace

int MinimumUitslagen(const TKlasseringRegels& r, int tellend, const TClubInfo& club) {
  if (tellend <= 0) return 0;
  // A negative MinAantal counts as 0.
  long long n = std::max(r.MinAantal, 0);
  if (r.MinProcent > 0) {
    // As the net count: a remainder of 1 hundredth or less is no fraction.
    const long long x100 = static_cast<long long>(tellend) * r.MinProcent;
    long long p = x100 / 100;
    // Example: tellend 7 at 50 % gives 350, so p is 3 with remainder 50, and 4 when rounding up.
    // Tellend 67 at 3 % gives 201, and the remainder 1 leaves p at 2.
    if (!AfrondenOmlaag(club) && x100 % 100 > 1) ++p;
    n = std::max(n, p);
  }
  // A standing after a race day has fewer results than the season: asking for more than
  // there are would leave nobody classified.
  return static_cast<int>(std::min<long long>(n, tellend));
}

std::string RegelsTekst(const TKlasseringRegels& r) {
  std::vector<std::string> delen;
  std::string min;
  if (r.MinAantal > 0)
    min = std::to_string(r.MinAantal) + (r.MinAantal == 1 ? " uitslag" : " uitslagen");
  if (r.MinProcent > 0) {
    if (!min.empty()) min += " en ";
    min += std::to_string(r.MinProcent) + " % van de tellende uitslagen";
  }
  if (!min.empty()) delen.push_back("minimaal " + min);
  // A fixed 0 is still set and shows as "dnf 0 punten".
  if (r.PuntenDnf) delen.push_back("dnf " + Punten(*r.PuntenDnf));
  if (r.PuntenDns) delen.push_back("dns " + Punten(*r.PuntenDns));
  if (r.PuntenDQ) delen.push_back("DQ " + Punten(*r.PuntenDQ));
  if (delen.empty()) return {};
  std::string s = "Klassering: ";
  // Example: MinAantal 3 and PuntenDns 0 give "Klassering: minimaal 3 uitslagen; dns 0 punten".
  for (std::size_t i = 0; i < delen.size(); ++i) s += (i ? "; " : "") + delen[i];
  return s;
}

TKlasseringRegels LeesRegels(TMynData& md) {
  TKlasseringRegels r;
  for (int nr = kMinAantal; nr <= kDQ; ++nr) ZetRegel(r, nr, md.GetData(kID, nr));
  return r;
}

void BewaarRegels(TMynData& md, const TKlasseringRegels& r) {
  // Only positive minimums are written, matching the 0 = none reading in ZetRegel.
  Zet(md, kMinAantal, r.MinAantal > 0 ? std::optional<int>(r.MinAantal) : std::nullopt);
  Zet(md, kMinProcent, r.MinProcent > 0 ? std::optional<int>(r.MinProcent) : std::nullopt);
  Zet(md, kDnf, r.PuntenDnf);
  Zet(md, kDns, r.PuntenDns);
  Zet(md, kDQ, r.PuntenDQ);
}

std::optional<TStrafBonus> LeesStrafBonus(TMynData& md, std::uint32_t idnum) {
  return StrafUit(md.GetData(RijderSleutel(idnum), kStrafNr));
}

void BewaarStrafBonus(TMynData& md, std::uint32_t idnum, const std::optional<TStrafBonus>& s) {
  const std::string key = RijderSleutel(idnum);
  // Such an entry would read back as no effect, so its line is removed.
  if (!s || (s->Punten == 0 && s->Opmerking.empty())) {
    md.DelData(key, kStrafNr);
    return;
  }
  std::string opm = EnkeleRegel(s->Opmerking);
  // Without this, a separator in the remark would split it on reading.
  std::erase(opm, kSep);  // the separator cannot be part of the remark
  md.SetData(key, kStrafNr, std::to_string(s->Punten) + kSep + opm);
}

TStandRegels LeesStandRegels(const TMynData& md) {
  TStandRegels uit;
  // Rider keys have a fixed length, taken from the key of id 0.
  const std::size_t lengte = RijderSleutel(0).size();
  for (const std::string& regel : md.Regels()) {
    // This parse reads a stored line as the key, then the one-digit number, then '#', then the
    // data.
    const std::size_t hek = regel.find('#');
    if (hek == std::string::npos) continue;
    const std::string_view sleutel = std::string_view(regel).substr(0, hek);
    const std::string data = regel.substr(hek + 1);
    if (sleutel.size() == kID.size() + 1 && sleutel.starts_with(kID)) {
      // The last key character is the rule number as a digit.
      ZetRegel(uit.Regels, sleutel.back() - '0', data);
    } else if (sleutel.size() == lengte + 1 && sleutel[0] == 'R' && sleutel.back() == '0') {
      std::uint32_t id = 0;
      const char* van = sleutel.data() + 1;
      const char* tot = sleutel.data() + lengte;
      // The hex id lies between 'R' and the trailing number. It counts only when it parses and
      // uses every character up to the number.
      const auto [eind, fout] = std::from_chars(van, tot, id, 16);
      const auto straf = StrafUit(data);
      // Zero-point entries are left out, since StrafVan already yields 0 for a missing id.
      if (fout == std::errc() && eind == tot && straf && straf->Punten != 0)
        uit.Straf[id] = straf->Punten;
    }
  }
  return uit;
}

}  // namespace kzo
