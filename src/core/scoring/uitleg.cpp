/*
 * Explains why neighbouring riders in a netto, bruto or day standing stand in their order.
 * LegGelijkenUit rebuilds each rider's sort key on a copy with NettoPunten, recording how the key
 * was built in TSleutelOpbouw. For each adjacent pair it first checks the two rules that put a
 * rider behind one with no fewer points: not classified, and penalty or bonus. Otherwise, for
 * equal positive totals, it finds the first differing key character, maps it to its tie-break step
 * with StapVan, and has Beschrijf turn that step's values into text. LegStandUit takes its mode
 * and counts from the last computed column.
 */
#include "core/scoring/uitleg.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/records/punten.h"
#include "core/scoring/netto.h"
#include "core/scoring/sorteren.h"

namespace kzo {

namespace {

std::string Rangtelwoord(int n) { return std::to_string(n) + "e"; }

// A working value as the user knows it. 507 stands for an "x" and for a DQ that may not
// be discarded alike: the key holds no more than that.
std::string WaardeTekst(int v, int min) {
  switch (v) {
    case Sentinel507:
      return "x of DQ";
    case SentinelDQ:
      return "DQ";
    case UitDQ:
      return "DQ";
    case UitDnf:
      return "dnf";
    case UitDns:
      return "dns";
    case UitX:
      return "x";
    case UitGeen:
      return "geen uitslag";
    default:
      break;
  }
  if (v > min && v <= 500) return v == 1 ? "1 punt" : std::to_string(v) + " punten";
  return "geen plaats die telt";
}

std::string PuntenTekst(int p) { return p == 1 ? "1 punt" : std::to_string(p) + " punten"; }

// A value of a list that stands for a dnf, dns or DQ with fixed points: the rule decided.
std::string VastTekst(int bron, int v, const TStandRegels* regels) {
  const std::optional<int> p = regels ? regels->VastePunten(bron) : std::nullopt;
  // Example: a dnf with a rule of 5 gives "dnf (vaste 5 punten)". Without the rule, the list's own
  // value v is shown.
  return WaardeTekst(bron, -1) + " (vaste " + PuntenTekst(p ? *p : v) + ")";
}

// A stored result as its points (the last-result step reads the stored value).
std::string UitslagTekst(int s, const TClubInfo& club, const TStandRegels* regels) {
  // The fixed rule goes first, so a stored dnf with fixed points does not read as a plain dnf.
  if (regels && regels->VastePunten(s)) return VastTekst(s, 0, regels);
  if (s < 0) return WaardeTekst(s, -1);
  // When the club stores places, a positive value is converted to points before it is shown.
  return WaardeTekst(SlaatPlaatsenOp(club) ? PlaatsNaarPunten(club, s) : s, -1);
}

// "0012,5" as 12,5: the average of the key without its leading zeros.
std::string Gemiddelde(const std::string& deel) {
  std::size_t i = 0;
  // A zero is kept before a non-digit. Example: "0000,5" stops at offset 3 and gives "0,5".
  while (i + 1 < deel.size() && deel[i] == '0' &&
         std::isdigit(static_cast<unsigned char>(deel[i + 1])))
    ++i;
  return deel.substr(i);
}

// The rider's name, the key the sort compares and how it was built.
struct TOpgebouwd {
  std::string Naam;
  std::string Sleutel;
  // -1 stays for rows without a rider.
  int Totaal = -1;
  // A copy of the rider, so that computing the key leaves the class's rider untouched.
  TRijder Kopie;
  TSleutelOpbouw Opbouw;
};

// The step of key offset p, by a's layout (the keys are equal before p, so both layouts
// agree up to there); -1 before the first step.
int StapVan(const TSleutelOpbouw& a, int p) {
  // Begin holds a start per step plus one end. Example: Begin {10, 16, 20} maps p 17 to step 1 and
  // p 5 to -1.
  for (int i = a.Stappen - 1; i >= 0; --i)
    if (a.Begin[i] <= p && p < a.Begin[i + 1]) return i;
  return -1;
}

// The index (0-based) of the value at key offset p in a list step starting at begin: a
// number takes three characters, a marker two.
int WaardeIndex(const std::string& sleutel, int begin, int p) {
  int i = 0;
  for (int o = begin; o < static_cast<int>(sleutel.size()); ++i) {
    // Example: a step holding a number, a two-character marker and a number puts offset begin+6 in
    // the third entry, index 2.
    const int breed =
        std::isdigit(static_cast<unsigned char>(sleutel[static_cast<std::size_t>(o)])) ? 3 : 2;
    if (p < o + breed) return i;
    o += breed;
  }
  // An offset past the key's end yields the number of entries walked.
  return i;
}

void Beschrijf(TGelijkUitleg& u, const TOpgebouwd& a, const TOpgebouwd& b, const TClubInfo& club,
               const TStandRegels* regels, int stap, int mode, int un, int p) {
  const TSleutelOpbouw& oa = a.Opbouw;
  const TSleutelOpbouw& ob = b.Opbouw;
  u.Stap = stap;
  // A day classification is always described as decided on the last result.
  if (mode == VeldDag) {
    u.Soort = TBandSoort::LaatsteUitslag;
  } else {
    u.Soort = BandSoort(club, stap);
    u.Parameter = club.MethRek[stap][1];
  }
  std::string detail;
  switch (u.Soort) {
    case TBandSoort::BesteUitslagen:
    case TBandSoort::AantalPlaatsen:
    case TBandSoort::GeschrapteUitslagen: {
      const int idx = WaardeIndex(a.Sleutel, oa.Begin[stap], p);
      const bool geschrapt = u.Soort == TBandSoort::GeschrapteUitslagen;
      // The discarded list begins after the un counting results. Example: with un 5, index 0 is
      // result 6 in the discarded step and result 1 in the others.
      const int v = (geschrapt ? std::max(un + 1, 1) : 1) + idx;
      // For the places step, a value not above the points of place Parameter+1 reads as "geen
      // plaats die telt".
      const int min =
          u.Soort == TBandSoort::AantalPlaatsen ? PlaatsNaarPunten(club, u.Parameter + 1) : -1;
      u.Plaats = idx + 1;
      // A dnf, dns or DQ with fixed points: a marker among the places, else its points.
      auto tekst = [&](const TSleutelOpbouw& o) -> std::string {
        // The value lies beyond this rider's list, so nothing is shown for it.
        if (v > o.Aantal) return "";
        if (u.Soort == TBandSoort::AantalPlaatsen) return WaardeTekst(o.Plaatsen[v], min);
        if (o.Bron[v] == 0) return WaardeTekst(o.Waarden[v], min);
        return VastTekst(o.Bron[v], o.Waarden[v], regels);
      };
      u.WaardeVoor = tekst(oa);
      u.WaardeNa = tekst(ob);
      detail = u.WaardeVoor + " tegen " + u.WaardeNa + " als " + Rangtelwoord(u.Plaats) +
               (geschrapt ? " geschrapte uitslag" : " beste uitslag");
      break;
    }
    case TBandSoort::LaatsteUitslag: {
      const int n = oa.LaatsteNr;
      u.Plaats = n;
      const bool ok = n >= 1 && n <= MaxUitslagen;
      // Both riders are compared on a's last result number, the same n for both.
      u.WaardeVoor = ok ? UitslagTekst(a.Kopie.Uitslag(n), club, regels) : "geen uitslag";
      u.WaardeNa = ok ? UitslagTekst(b.Kopie.Uitslag(n), club, regels) : "geen uitslag";
      detail = u.WaardeVoor + " tegen " + u.WaardeNa + " in uitslag " + std::to_string(n);
      break;
    }
    case TBandSoort::LaatstBehaald:
      u.WaardeVoor = WaardeTekst(oa.Laatste, -1);
      u.WaardeNa = WaardeTekst(ob.Laatste, -1);
      detail = u.WaardeVoor + " tegen " + u.WaardeNa;
      break;
    case TBandSoort::BrutoPunten:
      u.WaardeVoor = std::to_string(a.Kopie.Bruto);
      u.WaardeNa = std::to_string(b.Kopie.Bruto);
      detail = u.WaardeVoor + " tegen " + u.WaardeNa + " punten";
      break;
    case TBandSoort::Gemiddelde: {
      auto deel = [stap](const TOpgebouwd& x) {
        // Each rider's own layout bounds its part of the key, since the lengths can differ after
        // p.
        const int van = x.Opbouw.Begin[stap], tot = x.Opbouw.Begin[stap + 1];
        return Gemiddelde(
            x.Sleutel.substr(static_cast<std::size_t>(van), static_cast<std::size_t>(tot - van)));
      };
      u.WaardeVoor = deel(a);
      u.WaardeNa = deel(b);
      detail = u.WaardeVoor + " tegen " + u.WaardeNa;
      break;
    }
    case TBandSoort::MeesteUitslagen:
    case TBandSoort::MinsteUitslagen:
      u.WaardeVoor = std::to_string(oa.Geteld);
      u.WaardeNa = std::to_string(ob.Geteld);
      detail = u.WaardeVoor + " tegen " + u.WaardeNa + " uitslagen";
      break;
    default:
      break;
  }
  // Appended after the "Gelijk op" text that LegGelijkenUit set.
  u.Zin +=
      "; " + u.Voor + " vóór " + u.Na + " door '" + BandNaam(u.Soort, u.Parameter) + "': " + detail;
}

}  // namespace

std::string BandNaam(TBandSoort soort, int parameter) {
  switch (soort) {
    case TBandSoort::BesteUitslagen:
      return "Beste uitslagen";
    case TBandSoort::AantalPlaatsen: {
      std::string t = "Aantal ";
      // Example: parameter 2 gives "Aantal 1e en 2e plaatsen", 3 gives "Aantal 1e, 2e en 3e
      // plaatsen", and 5 is replaced by "Aantal 1e t/m 5e plaatsen".
      for (int p = 1; p <= parameter && p <= 3; ++p)
        t += (p == 1 ? "" : p == parameter ? " en " : ", ") + Rangtelwoord(p);
      if (parameter > 3) t = "Aantal 1e t/m " + Rangtelwoord(parameter);
      if (parameter < 1) return "Aantal 1e, 2e, ... plaatsen";
      return t + " plaatsen";
    }
    case TBandSoort::GeschrapteUitslagen:
      return "Geschrapte uitslagen";
    case TBandSoort::LaatsteUitslag:
      return "Laatste uitslag";
    case TBandSoort::LaatstBehaald:
      return "Laatst behaalde uitslag";
    case TBandSoort::BrutoPunten:
      return "Bruto punten";
    case TBandSoort::Gemiddelde:
      return "Gemiddelde";
    case TBandSoort::MeesteUitslagen:
      return "Meeste uitslagen";
    case TBandSoort::MinsteUitslagen:
      return "Minste uitslagen";
    default:
      return {};
  }
}

std::vector<TGelijkUitleg> LegGelijkenUit(const TKlasse& k, const TRekenContext& ctx, int mode,
                                          int un, int max) {
  std::vector<TGelijkUitleg> uit;
  if (mode != VeldNetto && mode != VeldBruto && mode != VeldDag) return uit;
  if (un > max) un = max;
  const int net = mode == VeldNetto ? NetNetto : mode == VeldBruto ? NetBruto : NetDag;
  // A table of its own, so that explaining leaves ctx.Tellend as it is.
  TTellend tellend;
  VulTellend(k, tellend);
  TStandRegels eigen;
  const TStandRegels* regels = ctx.Regels;
  if (!regels && ctx.MynData) {
    eigen = LeesStandRegels(*ctx.MynData);
    regels = &eigen;
  }
  // No MynData and no message list, so building keys neither reads finishing places nor adds tie
  // lines.
  const TRekenContext c{ctx.club, tellend, ctx.EindOptie, ctx.decimaal, nullptr, nullptr, regels};

  // The keys exactly as Sorteren builds them (SetSortString: marks off, then NettoPunten),
  // on copies: the class keeps its marks and totals.
  const int n = k.SG.RowCount() - 1;
  // Indexed by row number; slot 0 and rows without a rider stay default.
  std::vector<TOpgebouwd> rij(static_cast<std::size_t>(std::max(n, 0)) + 1);
  for (int r = 1; r <= n; ++r) {
    const TRijder* rd = k.Rijder(r);
    if (!rd) continue;
    TOpgebouwd& o = rij[static_cast<std::size_t>(r)];
    o.Kopie = *rd;
    // Clears the marks first, as SetSortString does for standing modes.
    o.Kopie.ResetUitslagen();
    NettoPunten(o.Kopie, c, un, max, net, &o.Opbouw);
    o.Sleutel = o.Kopie.SortStr;
    o.Totaal = net == NetNetto ? o.Kopie.Netto : o.Kopie.Bruto;
    o.Naam = rd->VeldStr(VeldNaam, 0, ctx.club, ctx.decimaal);
  }

  // Only neighbouring rows are compared, in their current order.
  for (int r = 1; r < n; ++r) {
    if (!k.Rijder(r) || !k.Rijder(r + 1)) continue;
    const TOpgebouwd& a = rij[static_cast<std::size_t>(r)];
    const TOpgebouwd& b = rij[static_cast<std::size_t>(r) + 1];
    TGelijkUitleg u;
    u.Rij = r;
    u.Voor = a.Naam;
    u.Na = b.Naam;
    u.Totaal = a.Totaal;
    // The rules that put a rider behind one with fewer points (or as many).
    const bool nk = !a.Kopie.NietGeklasseerd && b.Kopie.NietGeklasseerd;
    const int zonderA = a.Opbouw.ZonderStraf, zonderB = b.Opbouw.ZonderStraf;
    if (nk && b.Totaal >= a.Totaal && b.Totaal > 0) {
      u.Opgelost = true;
      u.Zin = u.Voor + " vóór " + u.Na + ": " + u.Na + " is niet geklasseerd (" +
              std::to_string(b.Opbouw.Gestart) + " van de minimaal " +
              std::to_string(b.Opbouw.Minimum) + " uitslagen)";
      uit.push_back(std::move(u));
      continue;
    }
    // Applies when a is ahead or level only through the penalties: without them, b had more.
    if (!nk && a.Totaal >= b.Totaal && zonderB > zonderA &&
        (a.Kopie.StrafBonus != 0 || b.Kopie.StrafBonus != 0)) {
      u.Opgelost = true;
      u.Zin = u.Voor + " vóór " + u.Na + " door straf/bonus: " + std::to_string(a.Totaal) +
              " tegen " + std::to_string(b.Totaal) + " punten, zonder straf/bonus " +
              std::to_string(zonderA) + " tegen " + std::to_string(zonderB);
      uit.push_back(std::move(u));
      continue;
    }
    // Pairs with different totals, or a non-positive total, need no tie explanation.
    if (a.Totaal <= 0 || a.Totaal != b.Totaal) continue;
    u.Zin = "Gelijk op " + std::to_string(a.Totaal) + (a.Totaal == 1 ? " punt" : " punten");
    const auto [pa, pb] =
        std::mismatch(a.Sleutel.begin(), a.Sleutel.end(), b.Sleutel.begin(), b.Sleutel.end());
    if (pa == a.Sleutel.end() && pb == b.Sleutel.end()) {
      u.Zin += "; " + u.Voor + " en " + u.Na + " zijn in elke stap gelijk: niet beslist";
    } else {
      u.Opgelost = true;
      const int p = static_cast<int>(pa - a.Sleutel.begin());
      const int stap = StapVan(a.Opbouw, p);
      // A difference before the first recorded step is read as b not taking part.
      if (p == 0 || stap < 0)
        u.Zin += "; " + u.Na + " doet niet mee aan de eindstand";
      else
        Beschrijf(u, a, b, ctx.club, regels, stap, mode, un, p);
    }
    uit.push_back(std::move(u));
  }
  return uit;
}

std::vector<TGelijkUitleg> LegStandUit(const TKlasse& k, const TRekenContext& ctx) {
  const int laatste = k.SG.ColCount() - 1;
  // Only classes with computed columns are explained. The last column's Data serves as un and the
  // number of results as max.
  const TColData* cd = k.BN > 0 && laatste >= 0 ? k.SG.Kolom(laatste) : nullptr;
  if (!cd) return {};
  return LegGelijkenUit(k, ctx, cd->mode, cd->Data, k.AantalUitslagen());
}

}  // namespace kzo
