#include "core/scoring/uitslagen/sneluit.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "core/model/dqrecord.h"
#include "core/records/cp1252.h"
#include "core/records/getal.h"
#include "core/records/meldcodes.h"
#include "core/records/punten.h"
#include "core/scoring/rekencontext.h"
#include "core/scoring/sorteren.h"
#include "core/scoring/uitslagen/kolommen.h"

namespace kzo {

namespace {

constexpr std::string_view kScheidingen = " ;\t/-";
constexpr int kMaxStartnr = 5;
constexpr std::size_t kNaamLengte = 30;

struct TSleutelwoord {
  std::string_view klein, groot;
  int waarde;
};
// Searched in this order, each as written and then in upper case; no other spellings.
constexpr TSleutelwoord kSleutels[] = {
    {"*0", "*0", 0}, {"dnf", "DNF", UitDnf}, {"dns", "DNS", UitDns}, {"dq", "DQ", UitDQ}};

struct TVondst {
  std::size_t pos, len;
  int waarde;
};

// The first keyword found, in the order above; its first occurrence.
std::optional<TVondst> ZoekSleutel(std::string_view s) {
  for (const TSleutelwoord& w : kSleutels)
    for (std::string_view v : {w.klein, w.groot})
      if (std::size_t p = s.find(v); p != std::string_view::npos)
        return TVondst{p, v.size(), w.waarde};
  return std::nullopt;
}

// The fields between tabs, or semicolons where no tab is left in the rest of the line.
std::vector<std::string_view> Velden(std::string_view s) {
  std::vector<std::string_view> v;
  for (;;) {
    std::size_t p = s.find('\t');
    if (p == std::string_view::npos) p = s.find(';');
    if (p == std::string_view::npos) break;
    v.push_back(s.substr(0, p));
    s.remove_prefix(p + 1);
  }
  v.push_back(s);
  return v;
}

// Start number of the rider as the lines are matched against it.
std::string RijderStartnr(const TRijder& r) { return HoofdLetters(Trim(r.Rijder.RijNr.Get())); }

std::vector<TSnelRegel> LeesRegels(const std::vector<std::string>& regels) {
  std::vector<TSnelRegel> v;
  v.reserve(regels.size());
  for (const std::string& r : regels) v.push_back(LeesSnelRegel(r));
  return v;
}

std::uint32_t Controleer(const std::vector<TSnelRegel>& regels) {
  for (const TSnelRegel& r : regels)
    if (r.Lengte > kMaxStartnr) return meld::StartnrTeLang;
  if (regels.empty()) return meld::GeenStartnrs;
  const auto nummers = std::count_if(regels.begin(), regels.end(), [](const TSnelRegel& r) {
    return StrNaarGetal(r.Startnr) > 0;
  });
  if (nummers < static_cast<std::ptrdiff_t>(regels.size() / 2)) return meld::GeenNummers;
  std::unordered_set<std::string> gezien;
  for (const TSnelRegel& r : regels)
    if (!gezien.insert(HoofdLetters(r.Startnr)).second) return meld::DubbeleStartnrs;
  return 0;
}

bool IsLeegRegel(const std::string& s) { return Trim(s).empty(); }

}  // namespace

TSnelRegel LeesSnelRegel(std::string_view utf8) {
  // Characters are counted and cut as the file stores them: in Windows-1252.
  const std::string regel = Utf8NaarCp1252(utf8);
  const std::string_view s = regel;
  TSnelRegel r;
  const std::size_t sep = s.find_first_of(kScheidingen);
  r.HeeftScheiding = sep != std::string_view::npos;

  std::string nr(Trim(s.substr(0, sep)));
  if (auto w = ZoekSleutel(nr); w && w->pos > 0) nr = std::string(Trim(nr.erase(w->pos, w->len)));
  r.Lengte = static_cast<int>(nr.size());
  r.Startnr = Cp1252NaarUtf8(nr);

  // '12dnf Jansen' is a dnf; '12 dnf' a plain finisher.
  if (auto w = ZoekSleutel(s); w && (!r.HeeftScheiding || w->pos < sep)) {
    r.Bijzonder = true;
    r.Waarde = w->waarde;
  } else if (nr.size() > 1 && (nr.back() == 'x' || nr.back() == 'X')) {
    // "Haal uitslag" lists an "x" as '12x'; read only right behind the number, so that a
    // start number such as 'X5' and a name such as 'xander' stay what they are.
    nr = std::string(Trim(nr.substr(0, nr.size() - 1)));
    r.Lengte = static_cast<int>(nr.size());
    r.Startnr = Cp1252NaarUtf8(nr);
    r.Bijzonder = true;
    r.Waarde = UitX;
  }

  if (r.HeeftScheiding) {
    std::string_view naam = Trim(s.substr(sep + 1, kNaamLengte));
    std::size_t eind = naam.find('\t');
    if (eind == std::string_view::npos) eind = naam.find(';');
    if (eind != std::string_view::npos && eind > 0) naam = naam.substr(0, eind);
    for (const TSleutelwoord& w : kSleutels)
      if (naam.starts_with(w.klein)) {
        naam.remove_prefix(w.klein.size());
        break;
      }
    r.Naam = Cp1252NaarUtf8(Trim(naam));
  }

  const std::vector<std::string_view> velden = Velden(s);
  for (std::size_t j = 1; j <= r.Extra.size(); ++j)
    if (velden.size() > j + 1) r.Extra[j - 1] = Cp1252NaarUtf8(velden[j + 1]);
  return r;
}

int DubbelStartnr(const std::vector<std::string>& regels, int regel) {
  if (regel < 0 || regel >= static_cast<int>(regels.size())) return 0;
  const std::string nr =
      HoofdLetters(LeesSnelRegel(regels[static_cast<std::size_t>(regel)]).Startnr);
  for (int i = 0; i < static_cast<int>(regels.size()); ++i)
    if (i != regel &&
        HoofdLetters(LeesSnelRegel(regels[static_cast<std::size_t>(i)]).Startnr) == nr)
      return i + 1;
  return 0;
}

std::uint32_t ControleerSnelRegels(std::vector<std::string>& regels) {
  std::erase_if(regels, IsLeegRegel);
  return Controleer(LeesRegels(regels));
}

TSnelUitkomst SnelUitslagen(TCompetitie& comp, TKlasse& k, std::vector<std::string>& regels,
                            const TSnelKeuze& keuze) {
  TSnelUitkomst uit;
  if (regels.empty()) return uit;
  std::erase_if(regels, IsLeegRegel);
  const std::vector<TSnelRegel> lijst = LeesRegels(regels);
  if ((uit.Melding = Controleer(lijst)) != 0) {
    // Lines too long, repeated or without numbers are put right in the lines; none at all
    // is not.
    uit.Afloop =
        uit.Melding == meld::GeenStartnrs ? TSnelAfloop::Geweigerd : TSnelAfloop::Verbeteren;
    return uit;
  }

  TTabel& sg = k.SG;
  TClubInfo& club = comp.Club;
  TMynData& md = comp.MynData;
  int n = keuze.Wijzig;
  if (n == 0) {
    if (VoegUitslagKolommenToe(k, club, md, 1) != 1) {
      uit.Melding = meld::MaxUitslagen;
      uit.Afloop = TSnelAfloop::Geweigerd;
      return uit;
    }
    n = k.NR_Uit();
  } else {
    if (n < 1 || n > k.NR_Uit()) {
      uit.Melding = meld::OngeldigUitslagnr;
      uit.Afloop = TSnelAfloop::Geweigerd;
      return uit;
    }
    // The old order goes entirely, with what its special results replaced.
    for (int r = 1; r < sg.RowCount(); ++r)
      if (TRijder* rd = sg.Rijder(r)) {
        rd->Uitslag(n) = UitGeen;
        WisDQRecord(md, *rd, n);
      }
  }
  uit.Uitslag = n;

  const bool plaatsen = SlaatPlaatsenOp(club);
  std::vector<std::string> startnrs(static_cast<std::size_t>(sg.RowCount()));
  std::vector<char> heeftRijder(startnrs.size(), 0);
  for (int r = 1; r < sg.RowCount(); ++r)
    if (const TRijder* rd = sg.Rijder(r)) {
      startnrs[static_cast<std::size_t>(r)] = RijderStartnr(*rd);
      heeftRijder[static_cast<std::size_t>(r)] = 1;
    }
  auto zoek = [&](const std::string& nr) {
    for (std::size_t r = 1; r < startnrs.size(); ++r)
      if (heeftRijder[r] && startnrs[r] == nr) return static_cast<int>(r);
    return -1;
  };

  int P = 1;
  int bijzonder = 0;
  for (std::size_t i = 0; i < lijst.size(); ++i) {
    const TSnelRegel& l = lijst[i];
    int rij = zoek(HoofdLetters(l.Startnr));
    const bool nieuw = rij < 0;
    if (nieuw) {
      // A full class takes no one: the line is skipped as with "Negeren".
      if (keuze.NieuweRijders && sg.RowCount() - 1 < MaxRijders)
        rij = NieuweRijderRij(k, club.IDCounter);
      if (rij < 0) {
        ++uit.Overgeslagen;
        continue;
      }
    }
    TRijder& rd = *sg.Rijder(rij);
    if (!l.Bijzonder) {
      rd.Uitslag(n) = static_cast<std::int16_t>(plaatsen ? P : PlaatsNaarPunten(club, P));
      ++P;
    } else {
      rd.Uitslag(n) = static_cast<std::int16_t>(l.Waarde);
      // The place the rider would have taken, the others already moved up; and its place
      // in the order as typed, which tells apart the special results before the same place.
      // An "x" took part: it has no place to give back.
      if (plaatsen && l.Waarde < UitX) SchrijfDQRecord(md, rd, n, {P, true, {}, P + bijzonder++});
    }
    if (nieuw) {
      ++uit.NieuweRijders;
      rd.Rijder.RijNr.Set(l.Startnr);
      rd.Rijder.Naam.Set(l.Naam.empty() ? "?? >" + regels[i] + "< ??" : l.Naam);
      for (std::size_t j = 0; j < l.Extra.size(); ++j) rd.Rijder.Extra[j].Set(l.Extra[j]);
      if (static_cast<std::size_t>(rij) >= startnrs.size()) {
        startnrs.resize(static_cast<std::size_t>(rij) + 1);
        heeftRijder.resize(startnrs.size(), 0);
      }
      startnrs[static_cast<std::size_t>(rij)] = RijderStartnr(rd);
      heeftRijder[static_cast<std::size_t>(rij)] = 1;
    }
  }
  comp.MarkeerGewijzigd();
  return uit;
}

bool GenoegStartnummers(const TKlasse& k) {
  const int rijen = k.SG.RowCount() - 1;
  int met = 0;
  for (int r = 1; r <= rijen; ++r)
    if (const TRijder* rd = k.Rijder(r); rd && !rd->Rijder.RijNr.Leeg()) ++met;
  return rijen <= 4 || met >= rijen / 3;
}

std::vector<std::string> HaalUitslag(TCompetitie& comp, TKlasse& k, int n) {
  std::vector<std::string> regels;
  if (n < 1 || n > MaxUitslagen) return regels;
  // The raw stored values: places as numbers, specials as "DQ", "dnf", "dns", "x".
  TClubInfo kaal = comp.Club;
  kaal.AlgOptie = 0;
  TTabel& sg = k.SG;
  auto tekst = [&](const TRijder& rd) { return rd.VeldStr(VeldUitslag, n, kaal, '.'); };

  int aantal = 0;
  for (int r = 1; r < sg.RowCount(); ++r)
    if (const TRijder* rd = sg.Rijder(r); rd && !tekst(*rd).empty()) ++aantal;
  if (aantal > 0) aantal = PlaatsNaarPunten(comp.Club, aantal);

  // With storage bit clear the sort reads the places that the special results replaced.
  TTellend tellend{};
  const TRekenContext ctx{kaal, tellend, EindOptieStart, '.', &comp.MynData, nullptr};
  Sorteren(k, ctx, VeldUitslag, n, 999, 0);

  for (int r = 1; r < sg.RowCount(); ++r) {
    const TRijder* rd = sg.Rijder(r);
    if (!rd || rd->Rijder.RijNr.Leeg()) continue;
    const std::string t = tekst(*rd);
    if (t.empty()) continue;
    std::string regel = rd->Rijder.RijNr.Get();
    const TLeesGetal g = LeesGeheelGetal(t);
    if (g.ok && g.waarde == 0) {
      if (aantal >= 1) regel += "*0";
    } else if (!g.ok) {
      regel += t;
    }
    regels.push_back(std::move(regel));
  }
  return regels;
}

}  // namespace kzo
