#include "core/scoring/netto.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/records/punten.h"
#include "core/scoring/getaltekst.h"

namespace kzo {

namespace {

bool Plaatsen(const TClubInfo& club) { return SlaatPlaatsenOp(club); }

// PlaatsNaarPunten with the table lookup inline: it runs once per result of every rider.
inline int Punten(const TClubInfo& club, int p) {
  const int n = club.punttel[0] > 10 ? 10 : club.punttel[0];
  return p >= 1 && p <= n ? club.punttel[p] : PlaatsNaarPunten(club, p);
}

// A sort key under construction. The longest key (five steps of 99 three-character
// values after the 6-character total) is well below the capacity.
class TSleutel {
 public:
  void Teken(char c) { b_[n_++] = c; }
  void Twee(const char* t) {
    b_[n_++] = t[0];
    b_[n_++] = t[1];
  }
  // VulNullen(v, 3), three digits for 0..999 without a detour.
  void Drie(int v) {
    if (v >= 0 && v <= 999) {
      b_[n_++] = static_cast<char>('0' + v / 100);
      b_[n_++] = static_cast<char>('0' + v / 10 % 10);
      b_[n_++] = static_cast<char>('0' + v % 10);
    } else {
      Getal(v, 3);
    }
  }
  void Getal(long long v, int w) {
    std::string t;
    VoegVulNullenToe(t, v, w);
    Tekst(t);
  }
  void Tekst(std::string_view t) {
    for (char c : t) b_[n_++] = c;
  }
  // SortValue: one value of a result list.
  void Waarde(int aSort, int minvalue) {
    if (aSort == Sentinel507 || aSort == SentinelDQ || aSort == UitDQ)
      Twee("++");
    else if (minvalue < aSort && aSort < 501)
      Drie(aSort);
    else if (aSort == UitDnf)
      Twee("..");
    else if (aSort == UitDns)
      Twee("**");
    else if (aSort == UitX)
      Twee("--");
    else if (aSort == UitGeen)
      Twee("##");
    else
      Twee("//");
  }
  // SortStrLaatsteUitslag: the points of result n, "//" for a negative value without
  // fixed points. lastNr stays 0 when no counting result was taken: there is no result to
  // read then.
  void LaatsteUitslag(const TRijder& r, const TClubInfo& club, int n,
                      const TStandRegels* regels = nullptr) {
    const int w = n >= 1 && n <= MaxUitslagen ? r.Uitslag(n) : -1;
    const std::optional<int> vast = regels ? regels->VastePunten(w) : std::nullopt;
    if (vast)
      Drie(*vast);
    else if (w < 0)
      Twee("//");
    else
      Drie(Plaatsen(club) ? Punten(club, w) : w);
  }
  void Zet(char c, int i) { b_[i] = c; }
  int Lengte() const { return n_; }
  void NaarTekst(std::string& s) const { s.assign(b_, static_cast<std::size_t>(n_)); }

 private:
  char b_[4096];
  int n_ = 0;
};

}  // namespace

// v[1..n] in descending order. The behaviour names a Shell sort for this, but v holds
// plain numbers: equal values are indistinguishable, so every correct sort leaves the
// very same sequence (a test checks it against the Shell sort). Counting takes a fraction
// of the Shell sort's time, which was most of a standing's. Only where rows with equal
// keys are ordered is the procedure itself part of the behaviour (Sorteren, the day grid).
void SorteerAflopend(int* v, int n) {
  constexpr int kLaag = UitDQ, kHoog = SentinelDQ;
  int lo = kHoog, hi = kLaag;
  for (int i = 1; i <= n; ++i) {
    if (v[i] < kLaag || v[i] > kHoog) {
      // Values only a damaged file holds: the general way.
      std::sort(v + 1, v + n + 1, [](int a, int b) { return a > b; });
      return;
    }
    lo = std::min(lo, v[i]);
    hi = std::max(hi, v[i]);
  }
  if (n < 2) return;
  std::uint8_t aantal[kHoog - kLaag + 1];  // at most 99 of a value
  std::memset(aantal + (lo - kLaag), 0, static_cast<std::size_t>(hi - lo + 1));
  for (int i = 1; i <= n; ++i) ++aantal[v[i] - kLaag];
  int k = 1;
  for (int w = hi; w >= lo; --w)
    for (int c = aantal[w - kLaag]; c > 0; --c) v[k++] = w;
}

int Werkwaarde(int opgeslagen, const TClubInfo& club) {
  if (Plaatsen(club) && opgeslagen >= 1) return Punten(club, opgeslagen);
  if (opgeslagen == UitX) return Sentinel507;
  if (opgeslagen == UitDQ && !DQSchrapbaar(club)) return Sentinel507;
  return opgeslagen;
}

int Werkwaarde(int opgeslagen, const TClubInfo& club, const TStandRegels* regels) {
  if (const std::optional<int> vast = regels ? regels->VastePunten(opgeslagen) : std::nullopt)
    return opgeslagen == UitDQ && !DQSchrapbaar(club) ? SentinelDQ : *vast;
  return Werkwaarde(opgeslagen, club);
}

void SortValue(std::string& s, int aSort, int minvalue) {
  TSleutel k;
  k.Waarde(aSort, minvalue);
  std::string t;
  k.NaarTekst(t);
  s += t;
}

void SortValue(TRijder& r, int aSort, int minvalue) { SortValue(r.SortStr, aSort, minvalue); }

void SortStrLaatsteUitslag(TRijder& r, const TClubInfo& club, int n) {
  TSleutel k;
  k.LaatsteUitslag(r, club, n);
  std::string t;
  k.NaarTekst(t);
  r.SortStr += t;
}

std::string GemiddeldeStr(int a, int b, char decimaal) {
  std::string t = a < 0 ? GemiddeldeTekst1(0, 0, decimaal) : GemiddeldeTekst1(a, b, decimaal);
  if (t.size() < 6) t.insert(0, std::string_view("0000.0").substr(0, 6 - t.size()));
  return t;
}

namespace {

// A result the minimum counts: one the rider started (a value, an "x", a dnf or a DQ).
bool Gestart(int opgeslagen) {
  return opgeslagen >= 0 || opgeslagen == UitX || opgeslagen < UitDns;
}

// The results started among the first aUitsl counting results, and how many were taken.
int TelGestart(const TRijder& r, const TTellend& tellend, int aUitsl, int& genomen) {
  int n = 0, u = 1;
  genomen = 0;
  do {
    if (tellend[u] == 1) {
      ++genomen;
      if (Gestart(r.Uitslag(u))) ++n;
    }
    ++u;
  } while (genomen != aUitsl && u <= MaxUitslagen);
  return n;
}

// The classified digit of a key under a minimum; none without one.
void ZetGeklasseerd(TRijder& r, const TStandRegels* regels, const TClubInfo& club, int gestart,
                    int tellend, int* minimum) {
  const int min = regels ? MinimumUitslagen(regels->Regels, tellend, club) : 0;
  r.NietGeklasseerd = min > 0 && gestart < min;
  if (minimum) *minimum = min;
}

// A working value and the dnf, dns or DQ it stands for (0 for any other).
struct TWaarde {
  int w, bron;
};

void NettoPuntenMet(TRijder& r, const TRekenContext& ctx, int aNet, int aUitsl, int net,
                    TSleutelOpbouw* opbouw, bool metStraf) {
  const TClubInfo& club = ctx.club;
  const TStandRegels* regels = ctx.Regels;
  const bool vast = regels && regels->VasteUitslagen();

  // 1. Collect. The walk always looks at result 1 first, so 0 (or less) takes every
  // counting result.
  int v[MaxUitslagen + 1];
  int bron[MaxUitslagen + 1];
  int genomen = 0, j = 0, c = 0, last = -1, lastNr = 0, gestart = 0;
  int u = 1;
  do {
    if (ctx.Tellend[u] == 1) {
      const int opgeslagen = r.Uitslag(u);
      const int w = vast ? Werkwaarde(opgeslagen, club, regels) : Werkwaarde(opgeslagen, club);
      v[++genomen] = w;
      bron[genomen] = vast && regels->VastePunten(opgeslagen) ? opgeslagen : 0;
      // A DQ with fixed points that may not be discarded is worth them.
      const int punten = w == SentinelDQ ? *regels->Regels.PuntenDQ : w;
      if (w >= 0) {
        ++j;
        last = w == Sentinel507 ? 0 : punten;
      }
      if (punten >= 1 && punten <= 500) ++c;
      if (Gestart(opgeslagen)) ++gestart;
      lastNr = u;
    }
    ++u;
  } while (genomen != aUitsl && u <= MaxUitslagen);
  // A count of 0 walks every empty slot; the minimum asks a share of the class's counting
  // results, and a class without any has none to ask.
  const int tellend = aUitsl > 0 ? genomen : 0;
  aUitsl = genomen;

  // 2. Descending. With fixed points a value keeps what it stands for: among equal values
  // a real one first, then a dns, a dnf and a DQ (equal pairs are indistinguishable, so
  // the order is the same whatever the sort).
  if (net == NetBruto || net == NetNetto) {
    if (vast) {
      TWaarde p[MaxUitslagen];
      for (int i = 0; i < aUitsl; ++i) p[i] = {v[i + 1], bron[i + 1]};
      std::sort(p, p + aUitsl, [](const TWaarde& a, const TWaarde& b) {
        return a.w != b.w ? a.w > b.w : a.bron > b.bron;
      });
      for (int i = 0; i < aUitsl; ++i) {
        v[i + 1] = p[i].w;
        bron[i + 1] = p[i].bron;
      }
    } else {
      SorteerAflopend(v, aUitsl);
    }
  }

  // The minimum, not in a day classification.
  int minimum = 0;
  if (net != NetDag)
    ZetGeklasseerd(r, regels, club, gestart, tellend, &minimum);
  else
    r.NietGeklasseerd = false;

  if (opbouw) {
    std::copy(v + 1, v + aUitsl + 1, opbouw->Waarden + 1);
    std::copy(bron + 1, bron + aUitsl + 1, opbouw->Bron + 1);
    opbouw->Aantal = aUitsl;
    opbouw->LaatsteNr = lastNr;
    opbouw->Laatste = last;
    opbouw->Geteld = j;
    opbouw->Gestart = gestart;
    opbouw->Minimum = minimum;
    opbouw->Stappen = 0;
  }

  // 3. Totals.
  int bruto = -1, netto = -1;
  for (int i = 1; i <= aUitsl; ++i) {
    const int t = v[i] == SentinelDQ ? *regels->Regels.PuntenDQ : v[i];
    if (t >= 0 && t <= 500) bruto = bruto < 0 ? t : bruto + t;
    if (i == aNet) netto = bruto;
  }
  // 4. BM riders under "Geen bruto / netto punten".
  if (r.BM() && BMKeuze(ctx.EindOptie) == 2) netto = bruto = -1;
  // The penalty or bonus after the totals, never discarded; the tie-break steps below
  // compare the results themselves. A total below 0 would sort as no total.
  // A rider without a total has nothing to add it to, and the column says what was applied.
  const bool heeftTotaal = (net == NetNetto ? netto : bruto) >= 0;
  r.StrafBonus =
      metStraf && regels && net != NetDag && heeftTotaal ? regels->StrafVan(r.Rijder.IDnum) : 0;
  if (opbouw) opbouw->ZonderStraf = net == NetNetto ? netto : bruto;
  r.Netto = netto < 0 ? netto : std::max(netto + r.StrafBonus, 0);
  r.Bruto = bruto < 0 ? bruto : std::max(bruto + r.StrafBonus, 0);

  // 5. Key: a place for the validity digit (step 9), the classified digit under a
  // minimum, then the total.
  TSleutel s;
  s.Teken('1');
  if (minimum > 0) s.Teken(r.NietGeklasseerd ? '0' : '1');
  s.Getal(net == NetNetto ? r.Netto : r.Bruto, 5);

  if (net == NetDag) {
    // 6. Day classification in the class: the last result of the walk.
    if (opbouw) opbouw->Begin[0] = s.Lengte();
    s.LaatsteUitslag(r, club, lastNr, regels);
    if (opbouw) {
      opbouw->Stappen = 1;
      opbouw->Begin[1] = s.Lengte();
    }
  } else {
    // 7. Tie-break steps.
    for (int stap = 0; stap < 5 && BandSoort(club, stap) != TBandSoort::Niets; ++stap) {
      if (opbouw) {
        opbouw->Begin[stap] = s.Lengte();
        opbouw->Stappen = stap + 1;
      }
      switch (BandSoort(club, stap)) {
        case TBandSoort::BesteUitslagen:
          for (int k = 1; k <= aUitsl; ++k) s.Waarde(v[k], -1);
          break;
        case TBandSoort::AantalPlaatsen: {
          const int min = PlaatsNaarPunten(club, club.MethRek[stap][1] + 1);
          // A dnf, dns or DQ is no place, whatever its points: its marker, where it stands
          // without fixed points. Left among the places by its points, a marker would
          // compare below the place after it and cost the rider that place.
          int p[MaxUitslagen + 1];
          for (int k = 1; k <= aUitsl; ++k) p[k] = bron[k] != 0 ? Werkwaarde(bron[k], club) : v[k];
          if (vast) SorteerAflopend(p, aUitsl);
          for (int k = 1; k <= aUitsl; ++k) s.Waarde(p[k], min);
          if (opbouw) std::copy(p + 1, p + aUitsl + 1, opbouw->Plaatsen + 1);
          break;
        }
        case TBandSoort::GeschrapteUitslagen:
          if (net == NetNetto)
            for (int k = std::max(aNet + 1, 1); k <= aUitsl; ++k) s.Waarde(v[k], -1);
          break;
        case TBandSoort::LaatsteUitslag:
          s.LaatsteUitslag(r, club, lastNr, regels);
          break;
        case TBandSoort::LaatstBehaald:
          s.Getal(last, 3);
          break;
        case TBandSoort::BrutoPunten:
          if (net == NetNetto) s.Getal(bruto, 5);
          break;
        case TBandSoort::Gemiddelde:
          switch (club.GemidOptie) {
            case 0:
              s.Tekst(GemiddeldeStr(bruto, c, ctx.decimaal));
              break;
            case 1:
              s.Tekst(GemiddeldeStr(bruto, j, ctx.decimaal));
              break;
            case 2:
              s.Tekst(GemiddeldeStr(netto, aNet, ctx.decimaal));
              break;
            case 3:
              s.Tekst(GemiddeldeStr(bruto, aUitsl, ctx.decimaal));
              break;
            default:
              break;
          }
          break;
        case TBandSoort::MeesteUitslagen:
          s.Getal(j, 3);
          break;
        case TBandSoort::MinsteUitslagen:
          s.Getal(500 - j, 3);
          break;
        default:
          break;
      }
    }

    if (opbouw) opbouw->Begin[opbouw->Stappen] = s.Lengte();

    // 8. Mark the discarded results for the grid.
    if (Heeft(club.DisplayInfo, ToonGeschrapt) && net == NetNetto && j >= aNet) {
      for (int k = std::max(aNet + 1, 1); k <= aUitsl; ++k) {
        const int w = v[k];
        if (bron[k] != 0) {
          // A dnf, dns or DQ with fixed points: it shows as itself, so it is marked.
          r.SetUnused(static_cast<std::int16_t>(bron[k]), ctx.Tellend);
          continue;
        }
        if (!(w > 0 || (w == 0 && !NulLeeg(club)) || w == UitDnf || w == UitDQ)) continue;
        int merk = w;
        if (Plaatsen(club) && w >= 1) {
          merk = PuntenNaarPlaats(club, w);
          // No place scores these points (a 507): the literal call would mark an empty
          // result of the rider as discarded.
          if (merk < 1) continue;
        }
        if (merk < -32768 || merk > 32767) continue;
        r.SetUnused(static_cast<std::int16_t>(merk), ctx.Tellend);
      }
    }
  }

  // 9. Validity digit.
  s.Zet(r.GeldigeRijder() ? '1' : '0', 0);
  s.NaarTekst(r.SortStr);
}

}  // namespace

void NettoPunten(TRijder& r, const TRekenContext& ctx, int aNet, int aUitsl, int net,
                 TSleutelOpbouw* opbouw) {
  NettoPuntenMet(r, ctx, aNet, aUitsl, net, opbouw, true);
}

void Gemiddelde(TRijder& r, const TRekenContext& ctx, int aNet, int aUitsl) {
  const TClubInfo& club = ctx.club;
  const TStandRegels* regels = ctx.Regels;
  if (club.GemidOptie == 2) {
    NettoPuntenMet(r, ctx, aNet, aUitsl, NetNetto, nullptr, false);
    r.Bruto = r.Netto;
    r.Netto = aNet;
  } else {
    const int drempel = club.GemidOptie == 1 ? -1 : 0;
    int bruto = -1, aantal = 0, genomen = 0;
    for (int u = 1; u <= MaxUitslagen; ++u) {
      const int s = r.Uitslag(u);
      if (ctx.Tellend[u] != 1) continue;
      const std::optional<int> vast = regels ? regels->VastePunten(s) : std::nullopt;
      if (s < 0 && !vast) continue;
      const int w = vast ? *vast : Plaatsen(club) ? Punten(club, s) : s;
      if (w > drempel) {
        bruto = bruto < 0 ? w : bruto + w;
        ++aantal;
      }
      // As in NettoPunten, a count of 0 (or less) takes every result.
      if (++genomen == aUitsl) break;
    }
    r.Bruto = bruto;
    r.Netto = club.GemidOptie == 3 ? aUitsl : aantal;
  }
  r.StrafBonus = 0;
  int genomen = 0;
  const int gestart = TelGestart(r, ctx.Tellend, aUitsl, genomen);
  int minimum = 0;
  ZetGeklasseerd(r, regels, club, gestart, aUitsl > 0 ? genomen : 0, &minimum);
  r.SortStr.clear();
  if (minimum > 0) r.SortStr = r.NietGeklasseerd ? "0" : "1";
  r.SortStr += GemiddeldeStr(r.Bruto, r.Netto, ctx.decimaal);
  VoegVulNullenToe(r.SortStr, r.Netto, 3);
}

void DagKlassement(TRijder& r, const TClubInfo& club, int uitsl1, int uitsl2) {
  int netto = -1, last = -1;
  for (int u = std::max(uitsl1, 1); u <= std::min(uitsl2, MaxUitslagen); ++u) {
    last = r.Uitslag(u);
    if (Plaatsen(club) && last >= 1) last = PlaatsNaarPunten(club, last);
    if (last >= 0) netto = netto < 0 ? last : netto + last;
  }
  r.Netto = netto;
  r.Bruto = -1;
  r.SortStr = VulNullenGetal(netto, 5);
  VoegVulNullenToe(r.SortStr, last, 3);
}

int HoogsteUitslag(const TTabel& sg) {
  int n = 0;
  for (int c = 0; c < sg.ColCount(); ++c)
    if (const TColData* cd = sg.Kolom(c); cd && cd->mode == VeldUitslag) n = std::max(n, cd->Data);
  return std::min(n, MaxUitslagen);
}

int EenPlaatsOmhoog(int waarde, int bm, const TClubInfo& club) {
  if (waarde <= 0 || bm <= 0) return waarde;
  if (Plaatsen(club)) return waarde > bm ? waarde - 1 : waarde;
  if (waarde >= bm) return waarde;
  // Points no place scores would become the "x" of PlaatsNaarPunten(-2), and the points
  // of place 1 the 0 of place 0: both stay as they are.
  const int p = PuntenNaarPlaats(club, waarde);
  return p >= 2 ? PlaatsNaarPunten(club, p - 1) : waarde;
}

void BMPlaatsenAanpassen(TTabel& sg, int row, const TClubInfo& club, int eindOptie) {
  TRijder* bm = sg.Rijder(row);
  if (!bm) return;
  // Only the results the class has: slots beyond them may hold leftovers.
  const int laatste = HoogsteUitslag(sg);
  for (int rij = 1; rij < sg.RowCount(); ++rij) {
    TRijder* ander = sg.Rijder(rij);
    if (rij == row || !ander || !ander->GeldigeRijder()) continue;
    for (int u = 1; u <= laatste; ++u)
      ander->Uitslag(u) =
          static_cast<std::int16_t>(EenPlaatsOmhoog(ander->Uitslag(u), bm->Uitslag(u), club));
  }
  bm->SetOnGeldigeRijder(true, eindOptie);
}

}  // namespace kzo
