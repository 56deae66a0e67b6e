// A saved RMonitor scoreboard log, the lines a MYLAPS timing system sends to scoreboards:
//   $C,5,"MX2"                                      class number and name
//   $COMP,"1234BE","144",5,"Piet","Peters","NED",""  registration, start number, class, names
//   $A,"1234BE","144",5551212,"Piet","Peters","NED",5   the same, older systems
//   $G,3,"1234BE",14,"01:12:47.872"                  position, registration, laps, time
// The log repeats $G on every passing: the last one of each registration is its place.

#include <map>

#include "core/scoring/uitslagen/import/import.h"
#include "core/scoring/uitslagen/volgorde.h"

namespace kzo {

TImport ImporteerRMonitor(std::string_view bytes) {
  TImport imp;
  const TVolgordeTekst t = VolgordeRegels(bytes);
  if (!t.Fout.empty()) {
    imp.Fout = t.Fout;
    return imp;
  }
  struct TDeelnemer {
    std::string Startnr, Klasse, Naam;
  };
  std::map<std::string, std::string> klassen;
  std::map<std::string, TDeelnemer> deelnemers;
  std::map<std::string, int> plaats;  // the last $G of every registration
  std::vector<std::string> volgorde;  // registrations in the order of their first $G
  auto naam = [](const std::string& voor, const std::string& achter) {
    return voor.empty() ? achter : achter.empty() ? voor : voor + " " + achter;
  };
  for (const std::string& regel : t.Regels) {
    const std::vector<std::string> c = Cellen(regel, ',');
    const std::string& soort = c[0];
    if (soort == "$C" && c.size() >= 3) {
      klassen[c[1]] = c[2];
    } else if (soort == "$COMP" && c.size() >= 6) {
      deelnemers[c[1]] = {c[2], c[3], naam(c[4], c[5])};
    } else if (soort == "$A" && c.size() >= 6) {
      deelnemers[c[1]] = {c[2], c.size() >= 8 ? c[7] : std::string(), naam(c[4], c[5])};
    } else if (soort == "$G" && c.size() >= 3) {
      int p = 0;
      bool getal = !c[1].empty() && c[1].size() <= 6;
      for (char d : c[1]) {
        if (d < '0' || d > '9') getal = false;
        if (getal) p = p * 10 + (d - '0');
      }
      if (!getal || p < 1) continue;
      if (!plaats.contains(c[2])) volgorde.push_back(c[2]);
      plaats[c[2]] = p;
    }
  }
  if (volgorde.empty()) {
    imp.Fout = "Het bestand bevat geen $G-regels van RMonitor.";
    return imp;
  }
  for (const std::string& reg : volgorde) {
    const auto d = deelnemers.find(reg);
    TImportRij r;
    // Without $COMP the registration number is all there is.
    r.Startnr = d != deelnemers.end() && !d->second.Startnr.empty() ? d->second.Startnr : reg;
    r.Plaats = plaats[reg];
    if (d != deelnemers.end()) {
      const auto k = klassen.find(d->second.Klasse);
      r.Klasse = k != klassen.end() ? k->second : std::string();
      r.Naam = d->second.Naam;
    }
    imp.Rijen.push_back(std::move(r));
  }
  return imp;
}

}  // namespace kzo
