// The JSON of the published site: competitie.json and standings.json per class. The
// fields are documented in the help and the README; PubliceerJsonVersie grows when one
// changes meaning.

#include <string>

#include "output/publiceer/publiceer.h"
#include "output/publiceer/site.h"

namespace kzo::site {

namespace {

std::string J(const std::string& s) {
  std::string t = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        t += "\\\"";
        break;
      case '\\':
        t += "\\\\";
        break;
      case '\n':
        t += "\\n";
        break;
      case '\r':
        t += "\\r";
        break;
      case '\t':
        t += "\\t";
        break;
      default:
        if (c < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          t += b;
        } else {
          t += static_cast<char>(c);
        }
    }
  }
  return t + "\"";
}

std::string Getal(int v) { return std::to_string(v); }

// A position text as a number; null for "BM" or none.
std::string Positie(const std::string& p) {
  // Only a non-empty text of digits alone is written bare as a JSON number. "BM", an empty text or
  // a text such as "3=" all become null.
  if (p.empty() || p.find_first_not_of("0123456789") != std::string::npos) return "null";
  return p;
}

// Special result values map to short labels. Any value not listed, a finish included, gives
// "finish", but the caller only asks for negative values.
std::string SoortTekst(int waarde) {
  switch (waarde) {
    case UitDQ:
      return "DQ";
    case UitDnf:
      return "dnf";
    case UitDns:
      return "dns";
    case UitX:
      return "x";
    case UitGeen:
      return "geen";
    default:
      return "finish";
  }
}

}  // namespace

std::string CompetitieJson(const TSite& s) {
  std::string t = "{\n  \"versie\": " + Getal(PubliceerJsonVersie) + ",\n  \"club\": " + J(s.Club) +
                  ",\n  \"koptekst\": " + J(s.Koptekst) +
                  ",\n  \"bijgewerkt\": " + J(s.Bijgewerkt) + ",\n  \"klassen\": [";
  for (std::size_t i = 0; i < s.Klassen.size(); ++i) {
    const TKlasse& k = s.Klassen[i];
    // The leader is the first rider whose position text is exactly "1". When no rider has it, the
    // field stays null.
    std::string leider = "null";
    for (const TRijder& r : k.Rijders)
      if (r.Positie == "1") {
        leider = J(r.Naam);
        break;
      }
    // This is null only when the class has no race days. Otherwise the last entry of Dagen gives
    // the date.
    const TDag* laatste = k.Dagen.empty() ? nullptr : &k.Dagen.back();
    // The comma goes before every element except the first, so the array never has a trailing
    // comma. The same pattern is used in every array below.
    t += std::string(i ? "," : "") + "\n    {\"naam\": " + J(k.Naam) +
         ", \"pagina\": " + J(k.Map + "/index.html") +
         ", \"stand\": " + J(k.Map + "/standings.json") + ", \"leider\": " + leider +
         ", \"racedagen\": " + Getal(static_cast<int>(k.Dagen.size())) +
         ", \"laatste_racedag\": " + (laatste ? J(DatumIso(laatste->Datum)) : "null") + "}";
  }
  return t + "\n  ]\n}\n";
}

std::string StandJson(const TSite& s, const TKlasse& k) {
  std::string t = "{\n  \"versie\": " + Getal(PubliceerJsonVersie) + ",\n  \"club\": " + J(s.Club) +
                  ",\n  \"klasse\": " + J(k.Naam) + ",\n  \"bijgewerkt\": " + J(s.Bijgewerkt) +
                  ",\n  \"methode\": " + J(k.Methode);
  // Only with rules, so that a site without them stays the same bytes.
  if (!k.Regels.empty()) t += ",\n  \"regels\": " + J(k.Regels);
  t += ",\n  \"totalen\": [";
  // Column headings of the totals, each written as a JSON string in stored order.
  for (std::size_t i = 0; i < k.TotaalKoppen.size(); ++i)
    t += (i ? ", " : "") + J(k.TotaalKoppen[i]);
  t += "],\n  \"racedagen\": [";
  for (std::size_t i = 0; i < k.Dagen.size(); ++i) {
    const TDag& d = k.Dagen[i];
    // "van" and "tot" are the inclusive range of result numbers of the day. "datum" is null when
    // the stored date is not eight digits, and "telt" is the negation of NietTellend.
    t += std::string(i ? "," : "") + "\n    {\"van\": " + Getal(d.Van) +
         ", \"tot\": " + Getal(d.Tot) +
         ", \"datum\": " + (DatumIso(d.Datum).empty() ? "null" : J(DatumIso(d.Datum))) +
         ", \"opmerking\": " + J(d.Opmerking) +
         ", \"telt\": " + (d.NietTellend ? "false" : "true") + ", \"pagina\": " + J(d.Pagina) + "}";
  }
  t += "\n  ],\n  \"stand\": [";
  for (std::size_t i = 0; i < k.Rijders.size(); ++i) {
    const TRijder& r = k.Rijders[i];
    // The "nk" key only appears for riders with NK set, so it is absent rather than false.
    t += std::string(i ? "," : "") + "\n    {\"positie\": " + Positie(r.Positie) +
         ", \"bm\": " + (r.BM ? "true" : "false") + (r.NK ? ", \"nk\": true" : "") +
         ", \"startnummer\": " + J(r.Startnr) + ", \"naam\": " + J(r.Naam) +
         ", \"pagina\": " + J(r.Pagina) + ", \"totalen\": [";
    // Totals are written as strings, exactly as displayed, not as numbers.
    for (std::size_t j = 0; j < r.Totalen.size(); ++j) t += (j ? ", " : "") + J(r.Totalen[j]);
    t += "]";
    // As "nk" and "geschrapt": only where there is one.
    if (r.StrafBonus != 0) {
      t += ", \"strafbonus\": " + Getal(r.StrafBonus);
      if (!r.StrafOpmerking.empty()) t += ", \"strafbonus_opmerking\": " + J(r.StrafOpmerking);
    }
    // "verschil" is either the string "nieuw" or an integer, so a reader must accept both types.
    t += ", \"verschil\": " + (r.Nieuw ? std::string("\"nieuw\"") : Getal(r.Verschil)) +
         ", \"verloop\": [";
    for (std::size_t j = 0; j < r.Verloop.size(); ++j)
      t += (j ? ", " : "") + (r.Verloop[j] > 0 ? Getal(r.Verloop[j]) : std::string("null"));
    t += "],\n     \"uitslagen\": [";
    bool eerste = true;
    for (const TUitslag& u : r.Uitslagen) {
      // Skipping UitGeen makes this array non-positional: "nummer" is the only link from an entry
      // to its result column.
      if (u.Waarde == UitGeen) continue;
      // Compact: 99 results of 500 riders in 20 classes. A finish has no "soort", a
      // result that counts no "geschrapt".
      t += eerste ? "{\"nummer\":" : ",{\"nummer\":";
      t += std::to_string(u.Nummer);
      // Special kinds are the negative values, and only those carry a "soort".
      if (u.Waarde < 0) t += ",\"soort\":" + J(SoortTekst(u.Waarde));
      t += ",\"tekst\":" + J(u.Tekst) + ",\"punten\":";
      // Negative points mean no points and are written as null.
      t += u.Punten >= 0 ? std::to_string(u.Punten) : std::string("null");
      if (u.Geschrapt) t += ",\"geschrapt\":true";
      if (!u.Opmerking.empty()) t += ",\"opmerking\":" + J(u.Opmerking);
      t += '}';
      eerste = false;
    }
    t += "]}";
  }
  // One entry per tie explanation; "beslist" comes from Opgelost and "uitleg" is the sentence
  // shown on the class page.
  t += "\n  ],\n  \"gelijk\": [";
  for (std::size_t i = 0; i < k.Gelijk.size(); ++i) {
    const TGelijkUitleg& g = k.Gelijk[i];
    t += std::string(i ? "," : "") + "\n    {\"voor\": " + J(g.Voor) + ", \"na\": " + J(g.Na) +
         ", \"punten\": " + Getal(g.Totaal) + ", \"beslist\": " + (g.Opgelost ? "true" : "false") +
         ", \"uitleg\": " + J(g.Zin) + "}";
  }
  return t + "\n  ]\n}\n";
}

}  // namespace kzo::site
