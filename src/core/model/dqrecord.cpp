/*
 * Stores a TDQRecord as code-4-separated text in the keyed store, one record per rider key and
 * result column, and reads it back with tolerant parsing.
 */
#include "core/model/dqrecord.h"

#include <algorithm>
#include <charconv>

#include "core/model/mijndata.h"
#include "core/model/rijder.h"

namespace kzo {

namespace {

// The whole text as a decimal integer, or nothing.
std::optional<int> AlsGetal(const std::string& s) {
  int w = 0;
  const char* eind = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), eind, w);
  // The whole text must be a number: "12a", " 12" and "" all give nothing.
  if (s.empty() || ec != std::errc() || p != eind) return std::nullopt;
  return w;
}

}  // namespace

std::optional<TDQRecord> LeesDQRecord(TMynData& data, const TRijder& r, int kol, int nietGetal) {
  const std::string tekst = data.GetData(r.Sleutel(), kol);
  // An absent record gives none, which tells it apart from a stored empty one.
  if (!data.DataRead) return std::nullopt;
  TDQRecord rec;
  rec.Plaats = AlsGetal(DeelTekst(tekst, 1)).value_or(nietGetal);
  rec.Verschoven = DeelTekst(tekst, 2) == "1";
  rec.Opmerking = MeerdereRegels(DeelTekst(tekst, 3));
  // A missing, non-numeric or negative fourth field reads as 0, "not known".
  rec.Origineel = std::max(AlsGetal(DeelTekst(tekst, 4)).value_or(0), 0);
  return rec;
}

std::string DQRecordTekst(const TDQRecord& rec) {
  std::string opm;
  for (char c : rec.Opmerking)
    if (c != '\0' && c != '\x04') opm += c;
  // A code 4 followed by a blank is no separator: a remark may not start with one.
  opm.erase(0, opm.find_first_not_of(' '));
  std::string tekst = std::to_string(rec.Plaats) + '\x04' + (rec.Verschoven ? "1" : "0") + '\x04' +
                      EnkeleRegel(opm);
  // A record with Origineel 0 keeps the three fields older versions wrote.
  if (rec.Origineel > 0) tekst += '\x04' + std::to_string(rec.Origineel);
  return tekst;
}

void SchrijfDQRecord(TMynData& data, const TRijder& r, int kol, const TDQRecord& rec) {
  data.SetData(r.Sleutel(), kol, DQRecordTekst(rec));
}

void WisDQRecord(TMynData& data, const TRijder& r, int kol) { data.DelData(r.Sleutel(), kol); }

}  // namespace kzo
