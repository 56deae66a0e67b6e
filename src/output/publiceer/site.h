#pragma once

// What the pages and the JSON of a published site are made of, gathered once from the
// computed standings (internal to the site writer).

#include <cstdint>
#include <string>
#include <vector>

#include "core/scoring/uitleg.h"

namespace kzo::site {

struct TUitslag {
  int Nummer = 0;
  int Waarde = UitGeen;    // the stored value, marks removed
  std::string Tekst;       // as the grid shows it
  int Punten = -1;         // the points it brings, -1 none
  int Plaats = 0;          // the finishing place when known, else 0
  bool Geschrapt = false;  // a discarded result of the net standing
  std::string Opmerking;   // the remark of a DQ, dnf or dns
};

struct TRijder {
  std::uint32_t Id = 0;
  std::string Naam, Startnr, Pagina;
  std::string Positie;  // "1", "BM", "NK" or empty
  bool BM = false;
  bool NK = false;                   // below the minimum number of results: not classified
  int StrafBonus = 0;                // points the standing added after the net total
  std::string StrafOpmerking;        // the jury's remark on it
  std::vector<std::string> Totalen;  // one per total column of the class
  std::vector<TUitslag> Uitslagen;   // results 1..n
  std::vector<int> Verloop;          // position after each ridden race day, 0 none
  int Verschil = 0;                  // places gained since the previous race day
  bool Nieuw = false;                // no position after the previous race day
  std::vector<int> Voetnoten;        // tie explanations (1-based) that concern this rider
};

struct TDagRegel {
  std::string Positie;
  std::size_t Rijder = 0;  // index in the class's riders
  std::string Totaal;
};

struct TDag {
  int Van = 0, Tot = 0;
  std::string Datum;  // "yyyymmdd" or empty
  std::string Opmerking, Pagina;
  bool NietTellend = false;
  std::vector<TDagRegel> Klassement;  // the day classification of a series of two or more
};

struct TKlasse {
  std::string Naam, Map;  // Map: the class's folder in the site
  std::string Methode;    // the net-method sentence of the export
  std::string Regels;     // the championship rules in force, empty when none
  bool Stand = false;     // a standing was computed
  std::vector<std::string> TotaalKoppen;
  std::vector<int> TotaalSoorten;  // the column kind of each total column
  int Uitslagen = 0;
  int LaagstePositie = 0;        // the highest position number after any race day
  std::vector<TRijder> Rijders;  // in the order of the standing
  std::vector<TDag> Dagen;       // the ridden race days
  std::vector<TGelijkUitleg> Gelijk;
};

struct TSite {
  std::string Club, Koptekst, Bijgewerkt;
  std::vector<TKlasse> Klassen;
};

// "20240407" as "7 april 2024"; what is no date stays as it is.
std::string DatumLang(const std::string& d);
// "20240407" as "2024-04-07", empty when it is no date.
std::string DatumIso(const std::string& d);

std::string StijlBlad();
std::string IndexPagina(const TSite& s);
std::string KlassePagina(const TSite& s, const TKlasse& k);
std::string DagPagina(const TSite& s, const TKlasse& k, const TDag& d);
std::string RijderPagina(const TSite& s, const TKlasse& k, const TRijder& r);
std::string CompetitieJson(const TSite& s);
std::string StandJson(const TSite& s, const TKlasse& k);

}  // namespace kzo::site
