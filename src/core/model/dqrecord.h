#pragma once

#include <optional>
#include <string>

namespace kzo {

class TMynData;
class TRijder;

// What a DQ, dnf or dns replaced: kept in the keyed text store under the rider key and
// the result number as fields separated by code 4: the place, the shift flag, the remark
// and, from this version on, the place in the original order. The fourth field comes
// after the remark so that older readers, which take the remark up to the next separator,
// see the three fields they know; when they write the record back it is simply gone.
struct TDQRecord {
  // The result the rider gets back when the special result is withdrawn now (a place, or
  // the points when results are stored as points); may be negative.
  int Plaats = -1;
  bool Verschoven = false;  // the other riders' places were shifted
  std::string Opmerking;    // the remark, with real line breaks
  // The rider's place in the order of the race as it finished, which no later DQ shifts;
  // it tells apart riders whose Plaats is the same. 0: not known (an older record).
  int Origineel = 0;
};

// The record of result kol, or none. A first field that is not a number reads as
// nietGetal (-1 when opening the dialog, 0 when a special result is withdrawn).
std::optional<TDQRecord> LeesDQRecord(TMynData& data, const TRijder& r, int kol,
                                      int nietGetal = -1);
// Stores the record; the remark is made single-line and loses the characters 0 and 4,
// which would break the line or its fields.
void SchrijfDQRecord(TMynData& data, const TRijder& r, int kol, const TDQRecord& rec);
void WisDQRecord(TMynData& data, const TRijder& r, int kol);
// The stored text of a record: place, code 4, "1" or "0", code 4, the encoded remark.
std::string DQRecordTekst(const TDQRecord& rec);

}  // namespace kzo
