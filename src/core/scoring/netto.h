#pragma once

// Points and net totals. Operations the behaviour calls methods of TRijder are
// free functions taking the rider first (the model cannot depend on scoring).
// PlaatsNaarPunten and PuntenNaarPlaats live in core/records/punten.h.

#include <string>

#include "core/model/klasse.h"
#include "core/model/rijder.h"
#include "core/scoring/rekencontext.h"

namespace kzo {

// Net mode of NettoPunten.
inline constexpr int NetBruto = 0;  // gross standing
inline constexpr int NetNetto = 1;  // net standing
inline constexpr int NetDag = 2;    // gross total in column order (day classification)

// The 507 sentinel: an "x" or a DQ that may not be discarded. It takes a counting slot
// (it sorts above every real value) but adds nothing to a total.
inline constexpr int Sentinel507 = 507;
// A DQ with fixed points that may not be discarded: it takes its counting slot first as
// 507 does, but adds its fixed points.
inline constexpr int SentinelDQ = 508;

// The working value of a stored result of a counting column.
int Werkwaarde(int opgeslagen, const TClubInfo& club);
// The same under the championship rules: a dnf, dns or DQ with fixed points is worth them.
int Werkwaarde(int opgeslagen, const TClubInfo& club, const TStandRegels* regels);

// Step 2 of NettoPunten: v[1..n] in descending order (exactly what the behaviour's Shell
// sort leaves, see netto.cpp).
void SorteerAflopend(int* v, int n);

// How NettoPunten built a key: where each tie-break step's part begins and the values it
// was built from, so that a tie can be explained from the very key the sort compared.
struct TSleutelOpbouw {
  int Stappen = 0;                      // tie-break steps that added a part (NetDag: 1)
  int Begin[6] = {};                    // offset of each step's part; Begin[Stappen] = the end
  int Waarden[MaxUitslagen + 1] = {};   // v[1..Aantal]: best first, in column order for NetDag
  int Bron[MaxUitslagen + 1] = {};      // the dnf, dns or DQ a fixed-points value stands for; 0
  int Plaatsen[MaxUitslagen + 1] = {};  // "Aantal plaatsen": a dnf, dns or DQ as its marker
  int Gestart = 0;                      // counting results started (the minimum counts these)
  int Minimum = 0;                      // results needed to be classified; 0 = no minimum
  int ZonderStraf = -1;                 // the standing's total before a penalty or bonus
  int Aantal = 0;                       // values taken
  int LaatsteNr = 0;                    // the result number of the last value taken
  int Laatste = -1;                     // the last obtained value (507 read as 0)
  int Geteld = 0;                       // values of 0 or more
};

// Bruto, Netto and the sort key SortStr of the rider: in nine steps.
// aNet = net count, aUitsl = counting results to consider (0 = all), net = NetBruto,
// NetNetto or NetDag. Marks discarded results when DisplayInfo bit 4 is set. With opbouw
// also says how the key was built.
// Under the championship rules (ctx.Regels) fixed points count as the points they are; in
// a net or gross standing the rider's penalty or bonus is added to both totals afterwards
// (never below 0; StrafBonus says what it was), and with a minimum a second digit after the
// validity digit puts riders below it ("NK", NietGeklasseerd) after every classified one.
void NettoPunten(TRijder& r, const TRekenContext& ctx, int aNet, int aUitsl, int net,
                 TSleutelOpbouw* opbouw = nullptr);

// Appends one value to the rider's SortStr: "++" for 507 and -5, three digits above
// minvalue up to 500, ".." dnf, "**" dns, "--" x, "##" none, "//" for the rest.
void SortValue(TRijder& r, int aSort, int minvalue);
void SortValue(std::string& sortStr, int aSort, int minvalue);

// Appends the last-result key of result n: "//" for a negative value (and for a result
// number outside 1..99), else the points in three digits.
void SortStrLaatsteUitslag(TRijder& r, const TClubInfo& club, int n);

// An average as a 6-character key text: a / b with one decimal, halves to the even
// neighbour, zeros in front; 0 when b <= 0 or a < 0.
std::string GemiddeldeStr(int a, int b, char decimaal);

// Average standing (mode 9): Bruto = the sum, Netto = the divisor, SortStr = average
// key + divisor; with a minimum the classified digit in front. No penalty or bonus.
void Gemiddelde(TRijder& r, const TRekenContext& ctx, int aNet, int aUitsl);

// Day total over results uitsl1..uitsl2 (no Tellend filter; outside 1..99 ignored):
// Netto = total, Bruto = -1, SortStr = total + points of the last result of the range.
void DagKlassement(TRijder& r, const TClubInfo& club, int uitsl1, int uitsl2);

// The highest result number of the grid's result columns (0..99): the results the class
// has, whatever computed or extra-field columns follow them.
int HoogsteUitslag(const TTabel& sg);

// A stored result of another rider with the BM rider's result bm taken out of the order:
// one place up when it lies behind bm (both above 0), else unchanged.
int EenPlaatsOmhoog(int waarde, int bm, const TClubInfo& club);

// Takes the BM rider of row out of the finishing order of the other valid riders of
// the grid over the class's results, then marks it invalid (which with EindOptie bits
// 4-5 both set clears its results).
void BMPlaatsenAanpassen(TTabel& sg, int row, const TClubInfo& club, int eindOptie);

}  // namespace kzo
