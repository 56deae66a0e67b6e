// The results XML of MYLAPS Orbits, as it writes it for a results page:
//   <results><result position="1" no="144" class="MX2" firstname="Piet" lastname="Peters"
//   status="" .../></results>
// A small tolerant reader of elements and attributes, no XML library: a DOCTYPE, comments,
// processing instructions and CDATA are skipped, and only the predefined and numeric
// entities are replaced, so nothing outside the file is ever read or expanded.

#include <map>

#include "core/records/cp1252.h"
#include "core/records/records.h"
#include "core/scoring/uitslagen/import/import.h"
#include "core/scoring/uitslagen/volgorde.h"

namespace kzo {

namespace {

bool IsSpatie(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// An entity at s[i] ("&amp;", "&#233;", "&#xE9;"); unknown ones stay as they are.
std::size_t Entiteit(std::string_view s, std::size_t i, std::string& uit) {
  const std::size_t eind = s.find(';', i);
  if (eind == std::string_view::npos || eind - i > 10) {
    uit += '&';
    return i + 1;
  }
  const std::string_view naam = s.substr(i + 1, eind - i - 1);
  static const std::map<std::string_view, char> vast = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  if (const auto v = vast.find(naam); v != vast.end()) {
    uit += v->second;
    return eind + 1;
  }
  if (naam.size() >= 2 && naam[0] == '#') {
    const bool hex = naam[1] == 'x' || naam[1] == 'X';
    char32_t c = 0;
    bool goed = naam.size() > (hex ? 2u : 1u);
    for (char d : naam.substr(hex ? 2 : 1)) {
      int w = d >= '0' && d <= '9' ? d - '0' : -1;
      if (hex && d >= 'a' && d <= 'f') w = d - 'a' + 10;
      if (hex && d >= 'A' && d <= 'F') w = d - 'A' + 10;
      if (w < 0 || c > 0x10FFFF) goed = false;
      if (goed) c = c * (hex ? 16 : 10) + static_cast<char32_t>(w);
    }
    if (goed && c > 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF)) {
      SchrijfUtf8(uit, c);
      return eind + 1;
    }
  }
  uit += '&';
  return i + 1;
}

// The attributes of the start tag that begins after its name at s[i]; i ends after ">".
std::map<std::string, std::string> Attributen(std::string_view s, std::size_t& i) {
  std::map<std::string, std::string> a;
  while (i < s.size()) {
    while (i < s.size() && IsSpatie(s[i])) ++i;
    if (i >= s.size()) break;
    if (s[i] == '>' || s[i] == '/') {
      const std::size_t eind = s.find('>', i);
      i = eind == std::string_view::npos ? s.size() : eind + 1;
      break;
    }
    const std::size_t begin = i;
    while (i < s.size() && !IsSpatie(s[i]) && s[i] != '=' && s[i] != '>' && s[i] != '/') ++i;
    std::string naam(s.substr(begin, i - begin));
    while (i < s.size() && IsSpatie(s[i])) ++i;
    if (i >= s.size() || s[i] != '=') {
      if (i == begin) ++i;  // a stray character: never stand still
      continue;
    }
    ++i;
    while (i < s.size() && IsSpatie(s[i])) ++i;
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) continue;
    const char quote = s[i++];
    std::string waarde;
    while (i < s.size() && s[i] != quote) {
      if (s[i] == '&') {
        i = Entiteit(s, i, waarde);
      } else {
        // Attribute values are normalized: a line break is a blank.
        waarde += IsSpatie(s[i]) ? ' ' : s[i];
        ++i;
      }
    }
    ++i;
    for (char& c : naam)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    a[naam] = std::move(waarde);
  }
  return a;
}

std::string Attribuut(const std::map<std::string, std::string>& a, std::string_view naam) {
  const auto v = a.find(std::string(naam));
  return v == a.end() ? std::string() : v->second;
}

}  // namespace

TImport ImporteerOrbits(std::string_view bytes) {
  TImport imp;
  const TVolgordeTekst t = VolgordeRegels(bytes);
  if (!t.Fout.empty()) {
    imp.Fout = t.Fout;
    return imp;
  }
  std::string tekst;
  for (const std::string& r : t.Regels) tekst += r + "\n";
  const std::string_view s = tekst;
  bool element = false;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t open = s.find('<', i);
    if (open == std::string_view::npos) break;
    i = open + 1;
    // What is no element is skipped whole: its text could look like one.
    for (auto [begin, eind] : {std::pair<std::string_view, std::string_view>{"!--", "-->"},
                               {"![CDATA[", "]]>"},
                               {"?", "?>"}}) {
      if (s.substr(i).starts_with(begin)) {
        const std::size_t e = s.find(eind, i + begin.size());
        i = e == std::string_view::npos ? s.size() : e + eind.size();
        break;
      }
    }
    if (i != open + 1) continue;
    if (s.substr(i).starts_with("!")) {  // a DOCTYPE, with its internal subset
      int diepte = 0;
      for (; i < s.size(); ++i) {
        if (s[i] == '[') ++diepte;
        if (s[i] == ']') --diepte;
        if (s[i] == '>' && diepte <= 0) break;
      }
      continue;
    }
    std::size_t naamEind = i;
    while (naamEind < s.size() && !IsSpatie(s[naamEind]) && s[naamEind] != '>' &&
           s[naamEind] != '/')
      ++naamEind;
    std::string naam(s.substr(i, naamEind - i));
    for (char& c : naam)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    i = naamEind;
    if (naam != "result") continue;
    element = true;
    const auto a = Attributen(s, i);
    TImportRij r;
    r.Startnr = Attribuut(a, "no");
    if (r.Startnr.empty()) r.Startnr = Attribuut(a, "number");
    if (r.Startnr.empty()) continue;
    const std::string positie = Attribuut(a, "position");
    r.Waarde = StatusWaarde(Attribuut(a, "status"));
    if (r.Waarde == 1) r.Waarde = StatusWaarde(positie);
    int plaats = 0;
    bool getal = !positie.empty() && positie.size() <= 6;
    for (char c : positie) {
      if (c < '0' || c > '9') getal = false;
      if (getal) plaats = plaats * 10 + (c - '0');
    }
    if (getal) r.Plaats = plaats;
    r.Klasse = Attribuut(a, "class");
    r.Naam = Attribuut(a, "firstname");
    if (const std::string achter = Attribuut(a, "lastname"); !achter.empty())
      r.Naam += (r.Naam.empty() ? "" : " ") + achter;
    if (r.Naam.empty()) r.Naam = Attribuut(a, "name");
    imp.Rijen.push_back(std::move(r));
  }
  if (!element) imp.Fout = "Het bestand bevat geen <result>-regels van Orbits.";
  return imp;
}

}  // namespace kzo
