/*
 * Case-folds texts the way the file stores them and matches riders on that folded form. The quick
 * search walks one class's displayed name or start number, and the extended search walks the
 * stored texts of one or all classes. Both fold the field and the sought text with VouwTekst
 * before Past compares them. A found rider's cursor column comes from ZoekKolom.
 */
#include "core/scoring/bewerken/zoeken.h"

#include <algorithm>

#include "core/records/cp1252.h"
#include "core/records/opties.h"

namespace kzo {

std::string VouwTekst(std::string_view utf8) {
  // Folding works on single 1252 bytes, so the UTF-8 text is converted first; the folded result is
  // 1252 bytes, not UTF-8.
  const std::string bytes = Utf8NaarCp1252(utf8);
  std::string uit;
  uit.reserve(bytes.size());
  for (const char ch : bytes) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<unsigned char>(c + 0x20);
    } else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {  // À..Þ, not ×
      c = static_cast<unsigned char>(c + 0x20);
    } else if (c == 0x8A || c == 0x8C || c == 0x8E) {  // Š Œ Ž
      // In 1252 these three capitals sit 0x10 below their small letters, e.g. Š 0x8A and š 0x9A.
      c = static_cast<unsigned char>(c + 0x10);
    } else if (c == 0x9F) {  // Ÿ
      c = 0xFF;
    } else if (c == 0xDF) {  // ß folds to two letters
      // The folded text can be longer than the input, so "Straße" and "STRASSE" both fold to
      // "strasse".
      uit += "ss";
      continue;
    }
    uit += static_cast<char>(c);
  }
  return uit;
}

namespace {

bool Past(std::string_view veld, std::string_view zoek, bool bevat) {
  return bevat ? veld.find(zoek) != std::string_view::npos : veld.starts_with(zoek);
}

// A character the file cannot store is in no stored field; folded it would read as "?".
bool Opslaanbaar(std::string_view utf8) { return Cp1252NaarUtf8(Utf8NaarCp1252(utf8)) == utf8; }

}  // namespace

bool TekstPast(std::string_view veld, std::string_view zoek, bool bevat, bool hoofdletters) {
  if (zoek.empty()) return false;
  // Case-sensitive matching compares the UTF-8 bytes as given, without any conversion.
  if (hoofdletters) return Past(veld, zoek, bevat);
  // A sought text with an unstorable character would fold to "?" and could match a stored literal
  // "?".
  if (!Opslaanbaar(zoek)) return false;
  return Past(VouwTekst(veld), VouwTekst(zoek), bevat);
}

int SnelZoeken(const TKlasse& k, const TClubInfo& club, const TSnelZoekVraag& v, bool een) {
  const int rijen = k.SG.RowCount();
  // rijen - 1 is the number of rider rows, since row 0 is the header.
  if (rijen - 1 < 2 || v.Tekst.empty()) return SnelNiets;
  // Unstorable text is a search that finds nothing (0), not a search with nothing to do
  // (SnelNiets).
  if (!Opslaanbaar(v.Tekst)) return 0;
  int begin = een ? 1 : k.SG.Row + 1;
  if (begin >= rijen || begin < 1) begin = 1;
  const std::string zoek = VouwTekst(v.Tekst);
  for (int r = begin; r < rijen; ++r) {
    const TRijder* rd = k.Rijder(r);
    if (rd && Past(VouwTekst(rd->VeldStr(v.Veld, 0, club, ',')), zoek, v.Bevat)) return r;
  }
  return 0;
}

int TZoekAllVraag::Gevuld() const {
  int f = 0;
  for (const auto& t : Tekst) f += t.empty() ? 0 : 1;
  return f;
}

namespace {

bool RijderPast(const TRijderInfo& r, const TZoekAllVraag& v) {
  const std::string velden[5] = {r.Naam.Get(), r.RijNr.Get(), r.Extra[0].Get(), r.Extra[1].Get(),
                                 r.Extra[2].Get()};
  for (std::size_t i = 0; i < 5; ++i) {
    if (v.Tekst[i].empty()) continue;
    const bool past = TekstPast(velden[i], v.Tekst[i], v.Bevat, v.Hoofdletters);
    // With Alle, every filled field must match; without it, one match is enough, and the loop
    // stops at the first deciding field.
    if (past && !v.Alle) return true;
    if (!past && v.Alle) return false;
  }
  // Reached when no field decided: with Alle all filled fields matched; without Alle none did.
  return v.Alle;
}

}  // namespace

std::optional<TZoekAllVondst> ZoekAll(const TCompetitie& comp, const TZoekAllVraag& v,
                                      bool vanafBegin) {
  if (v.Gevuld() == 0) return std::nullopt;
  const int tabs = static_cast<int>(comp.Tabs.size());
  const int actief = comp.ActieveTab;
  const int eerste = v.AlleKlassen && vanafBegin ? 0 : actief;
  const int laatste = v.AlleKlassen ? tabs - 1 : actief;
  for (int t = std::max(eerste, 0); t <= laatste && t < tabs; ++t) {
    const TKlasse* k = comp.Tabs[static_cast<std::size_t>(t)].get();
    if (!k) continue;
    const int begin = !vanafBegin && t == actief ? k->SG.Row + 1 : 1;
    for (int r = std::max(begin, 1); r < k->SG.RowCount(); ++r) {
      const TRijder* rd = k->Rijder(r);
      if (!rd || !RijderPast(rd->Rijder, v)) continue;
      const bool naam = !v.Tekst[TZoekAllVraag::Naam].empty();
      const bool nr = !v.Tekst[TZoekAllVraag::Startnr].empty();
      return TZoekAllVondst{t, r, ZoekKolom(*k, comp.Club, naam, nr)};
    }
  }
  return std::nullopt;
}

int ZoekKolom(const TKlasse& k, const TClubInfo& club, bool naam, bool startnr) {
  const bool nrEerst = Heeft(club.DisplayInfo, NummerVoorNaam);
  const bool naamKolom = naam || !startnr;
  // When name and number are both shown, the sought field takes column 2 if it is displayed first,
  // else column 3; e.g. a name search with NummerVoorNaam gives column 3.
  int kol = naamKolom == nrEerst ? 3 : 2;
  // The cursor must not land in a fixed column.
  if (kol < k.SG.FixedCols) kol = k.SG.FixedCols;
  return kol < k.SG.ColCount() ? kol : -1;
}

}  // namespace kzo
