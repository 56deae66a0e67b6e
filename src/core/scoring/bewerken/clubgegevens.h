#pragma once

// "&Ok" of "Club gegevens": the club name, the class list, the points table, the storage
// method and the rules of counting, taken as one choice and applied to a competition.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/competitie.h"
#include "core/records/opties.h"
#include "core/scoring/regels.h"

namespace kzo {

// Highest points a place can get: the points table holds one byte a place.
inline constexpr int MaxPuntenPerPlaats = 255;
// Highest fixed points for a dnf, dns or DQ, as the store reads them back.
inline constexpr int MaxVastePunten = 500;

// One line of the class list.
struct TKlasseRegel {
  std::string Naam;
  int Klasse = -1;  // the class it was (0 = the first class in tab order), -1 a new one
};

struct TClubKeuze {
  std::string Clubnaam;
  std::vector<TKlasseRegel> Klassen;  // the new tab order; a class no line names goes
  std::array<int, 10> Punten{};       // places 1..10; 0 or out of range: no entry
  int PuntAftrek = 1;
  int RekMethode = RekMethodeBeste;
  // The tie-break sequence: the preset of RekMethode, or the own one.
  std::array<std::array<std::uint8_t, 2>, 5> MethRek{};
  std::uint8_t RekWarn = 0;
  bool Schrappen = false;  // "&Schrapresultaten :", else counting results
  int Schrap = 0;
  int RekPercentage = 0;
  int RekPlus1 = 0;
  int Afronding = 0;  // 0 up, 1 down
  bool Minimaal1Punt = false;
  bool DQSchrapbaar = false;
  int GemidOptie = 0;
  std::array<std::string, 3> Veldnamen;
  int StatusVeld = 0;
  // Results converted to finishing places (true) or to points (false); none leaves them.
  std::optional<bool> Opslag;
  // Who is classified and what a dnf, dns or DQ scores: lines of the keyed-text store.
  TKlasseringRegels Regels;
};

// The choice as the competition stands: applying it changes nothing but the modified flag.
// Reading leaves the keyed-text store as it is (a lookup would sort it).
TClubKeuze ClubKeuzeVan(const TCompetitie& comp);

struct TClubUitkomst {
  bool Toegepast = false;         // false: an empty class list, nothing was applied
  bool KlassenGewijzigd = false;  // added, removed, renamed or reordered: the tabs anew
  int NieuweKlassen = 0;
  int VerwijderdeKlassen = 0;
  bool Omgezet = false;  // the stored results went to the other storage method
};

// Applies the choice. A new class gets its grid and one empty rider with a fresh identity;
// the points table closes its gaps; values outside their range are stored as the file
// expects (PuntAftrek 1, the others 0). The rules are written only when they differ, so
// that the same choice leaves the data as it was. Sets the modified flag (club settings),
// also when nothing else changed. An empty class list applies nothing.
TClubUitkomst ZetClubGegevens(TCompetitie& comp, const TClubKeuze& keuze);

}  // namespace kzo
