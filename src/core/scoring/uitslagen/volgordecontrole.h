#pragma once

// A finishing order checked against its class before anything is stored: the typos,
// the riders left out and the order entered twice that volunteers really make. The quick
// entry, the imports and kzo-tool results all show these findings and then enter the
// order through VoerVolgordeIn.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/model/competitie.h"
#include "core/model/klasse.h"
#include "core/scoring/uitslagen/sneluit.h"

namespace kzo {

struct TVolgordeInvoer {
  std::vector<std::string> Regels;  // as typed, pasted or imported; empty lines allowed
  TSnelKeuze Keuze;                 // target result and the default for unknown numbers
  // Per unknown start number (upper case): add the rider (true) or ignore the line.
  // Numbers not named here follow Keuze.NieuweRijders.
  std::map<std::string, bool> Toevoegen;
};

struct TOnbekendNr {
  int Regel = 0;  // 1-based, among the non-empty lines
  std::string Startnr;
  std::vector<std::string> Bedoeld;  // known numbers one typo away, not in the order
  bool Toevoegen = true;             // the choice that applies to the line
  std::string Naam;                  // the new rider's name as it will be stored
  bool NaamGewijzigd = false;        // characters Windows-1252 cannot hold became "?"
};

struct TOntbrekend {
  std::string Startnr, Naam;
  int Uitslag = 0;  // the result of the series (or the previous one) the rider rode
};

struct TVolgordeControle {
  std::uint32_t Melding = 0;  // the entry would refuse with this code
  std::string Wie;            // the start numbers the refusal is about: "12, 31"
  int Uitslag = 0;            // the result number the order goes into
  int Rijders = 0;            // riders the result will hold
  std::vector<TOnbekendNr> Onbekend;
  std::vector<TOntbrekend> Ontbrekend;
  int GelijkAan = 0;  // an existing result with exactly this order, 0 when none

  // The findings as the summary under the memo shows them, one a line.
  std::vector<std::string> Teksten() const;
  // One line: "Klasse MX2, uitslag 5: 18 rijders, nieuw 199, ontbreekt 52".
  std::string Samenvatting(const TKlasse& k) const;
};

TVolgordeControle ControleerVolgorde(const TCompetitie& comp, const TKlasse& k,
                                     const TVolgordeInvoer& invoer);

// The order entered with the per-line choices; regels loses its empty lines.
TSnelUitkomst VoerVolgordeIn(TCompetitie& comp, TKlasse& k, TVolgordeInvoer& invoer);

// The known numbers one typo away from nr: one character different or two neighbours
// swapped, in the order of the class.
std::vector<std::string> BedoeldeNummers(const std::string& nr,
                                         const std::vector<std::string>& bekend);

}  // namespace kzo
