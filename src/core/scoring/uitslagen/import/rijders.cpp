/*
 * Reads a rider list from CSV/TXT bytes and adds its rows as new riders to a competition's
 * classes. HerkenRijderKolommen maps the header cells to columns, PlanRijders turns the rows into
 * TNieuweRijder entries and checks them without touching the competition, and VoegRijdersToe
 * applies a plan only when it carries no error. ImporteerRijders runs LeesTabel and these three in
 * that order. Any refusal empties the plan, so a file adds all its riders or none.
 */
#include "core/scoring/uitslagen/import/rijders.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/records/cp1252.h"
#include "core/scoring/uitslagen/import/import.h"

namespace kzo {

// The first row is taken as the header; every column that is not found stays 0.
TRijderKolommen HerkenRijderKolommen(const TCompetitie& comp, const TCelTabel& t) {
  TRijderKolommen k;
  if (t.Rijen.empty()) return k;
  const std::vector<std::string>& kop = t.Rijen.front();
  k.Naam = ZoekKolom(kop, {"naam", "name"});
  k.Voornaam = ZoekKolom(kop, {"voornaam", "firstname"});
  k.Achternaam = ZoekKolom(kop, {"achternaam", "lastname", "surname"});
  k.Nummer = ZoekKolom(kop, kNummerKoppen);
  k.Klasse = ZoekKolom(kop, kKlasseKoppen);
  // Captions are often written "Woonplaats :", as the grid shows them; a spreadsheet's
  // header then says "Woonplaats".
  const auto zonderDubbelepunt = [](std::string s) {
    // KopSleutel drops case and blanks, then trailing colons go: "Woonplaats :" becomes
    // "woonplaats:" and then "woonplaats", which matches a header "Woonplaats".
    s = KopSleutel(s);
    while (!s.empty() && s.back() == ':') s.pop_back();
    return s;
  };
  for (std::size_t j = 0; j < k.Extra.size(); ++j) {
    const std::string veld = zonderDubbelepunt(comp.Club.Veldnaam[j].Get());
    // The first matching header column wins; an empty caption never matches, so that extra field
    // stays unset.
    for (std::size_t c = 0; c < kop.size() && !veld.empty() && !k.Extra[j]; ++c)
      if (zonderDubbelepunt(kop[c]) == veld) k.Extra[j] = static_cast<int>(c) + 1;
  }
  return k;
}

TRijdersUitkomst ImporteerRijders(TCompetitie& comp, int tab, std::string_view bytes) {
  TRijdersUitkomst uit;
  const TCelTabel t = LeesTabel(bytes);
  if (!t.Fout.empty()) {
    uit.Fout = t.Fout;
    return uit;
  }
  // A header alone counts as an empty file: at least one rider row must follow it.
  if (t.Rijen.size() < 2) {
    uit.Fout = "Het bestand bevat geen rijders (een kopregel en daaronder een rijder per regel).";
    return uit;
  }
  const TRijderKolommen k = HerkenRijderKolommen(comp, t);
  if (k.Naam == 0 && k.Voornaam == 0 && k.Achternaam == 0) {
    uit.Fout =
        "Geen kolom met namen gevonden: geef de kolom de kop \"naam\" (of \"voornaam\" en "
        "\"achternaam\").";
    return uit;
  }
  return VoegRijdersToe(comp, PlanRijders(comp, tab, t, k));
}

TRijdersPlan PlanRijders(const TCompetitie& comp, int tab, const TCelTabel& t,
                         const TRijderKolommen& k) {
  TRijdersPlan plan;
  if (!t.Fout.empty()) {
    plan.Fout = t.Fout;
    return plan;
  }
  if (k.Naam == 0 && k.Voornaam == 0 && k.Achternaam == 0) {
    plan.Fout = "Kies de kolom met namen (of de kolommen met voornaam en achternaam).";
    return plan;
  }
  std::vector<TNieuweRijder>& nieuw = plan.Rijders;
  std::vector<std::string> onbekend;
  // Row 0 is skipped only when the caller says it is a header.
  for (std::size_t i = k.Kopregel ? 1 : 0; i < t.Rijen.size(); ++i) {
    const std::vector<std::string>& rij = t.Rijen[i];
    TNieuweRijder n{tab, {}, Cel(rij, k.Nummer), {}};
    // A full-name column takes precedence over first and last name columns.
    n.Naam = k.Naam ? Cel(rij, k.Naam) : VolleNaam(Cel(rij, k.Voornaam), Cel(rij, k.Achternaam));
    for (std::size_t j = 0; j < k.Extra.size(); ++j) n.Extra[j] = Cel(rij, k.Extra[j]);
    // A row with neither a name nor a number is dropped quietly rather than refused.
    if (n.Naam.empty() && n.Nr.empty()) continue;
    // A class cell overrides tab, matched by KopSleutel; each unknown class name is collected
    // once, and the row is dropped, since the plan is refused further down anyway.
    if (const std::string kl = Cel(rij, k.Klasse); !kl.empty()) {
      n.Tab = -1;
      for (std::size_t c = 0; c < comp.Tabs.size(); ++c)
        if (comp.Tabs[c] && KopSleutel(comp.Tabs[c]->Naam()) == KopSleutel(kl))
          n.Tab = static_cast<int>(c);
      if (n.Tab < 0) {
        if (std::find(onbekend.begin(), onbekend.end(), kl) == onbekend.end())
          onbekend.push_back(kl);
        continue;
      }
    }
    nieuw.push_back(std::move(n));
  }
  // Clearing Rijders is what makes a refused plan add nothing in VoegRijdersToe.
  const auto weiger = [&plan](std::string fout) {
    plan.Fout = std::move(fout);
    plan.Rijders.clear();
    return plan;
  };
  if (!onbekend.empty()) {
    plan.Wie = onbekend;
    return weiger("Het bestand noemt klassen die de competitie niet heeft:");
  }
  const auto geldig = [&](int kl) {
    return kl >= 0 && kl < static_cast<int>(comp.Tabs.size()) &&
           comp.Tabs[static_cast<std::size_t>(kl)];
  };
  // Without a class cell a row keeps tab, so an out-of-range or empty tab refuses the whole file.
  if (!std::all_of(nieuw.begin(), nieuw.end(),
                   [&](const TNieuweRijder& n) { return geldig(n.Tab); }))
    return weiger("Geen klasse gekozen.");

  // Start numbers per class: those there are and those the file brings, compared as the
  // quick entry matches them.
  std::map<std::pair<int, std::string>, std::vector<std::string>> namen;
  for (const TNieuweRijder& n : nieuw) {
    if (n.Nr.empty()) continue;
    // Numbers compare uppercased per class, so "12a" and "12A" in one class collide; the class's
    // existing riders with that number are gathered once, on the key's first use.
    const auto sleutel = std::pair(n.Tab, HoofdLetters(n.Nr));
    if (namen.find(sleutel) == namen.end()) {
      const TKlasse& kl = *comp.Tabs[static_cast<std::size_t>(n.Tab)];
      namen[sleutel];
      // Grid row 0 is the header, so riders start at row 1.
      for (int r = 1; r < kl.SG.RowCount(); ++r)
        if (const TRijder* rd = kl.Rijder(r);
            rd && HoofdLetters(Trim(rd->Rijder.RijNr.Get())) == sleutel.second)
          namen[sleutel].push_back(rd->Rijder.Naam.Get() + " (in de klasse)");
    }
    namen[sleutel].push_back(n.Naam);
  }
  // A key with two or more names becomes one line, e.g. "MX2 12A: Piet (in de klasse), Jan".
  for (const auto& [sleutel, wie] : namen)
    if (wie.size() > 1) {
      std::string regel =
          comp.Tabs[static_cast<std::size_t>(sleutel.first)]->Naam() + " " + sleutel.second + ": ";
      for (std::size_t i = 0; i < wie.size(); ++i) regel += (i ? ", " : "") + wie[i];
      plan.Wie.push_back(std::move(regel));
    }
  if (!plan.Wie.empty()) return weiger("Er komen dubbele startnummers voor!");
  std::map<int, int> erbij;
  for (const TNieuweRijder& n : nieuw) ++erbij[n.Tab];
  // RowCount() - 1 riders already in the class plus the new ones must stay within MaxRijders,
  // checked per class.
  for (const auto& [kl, aantal] : erbij)
    if (comp.Tabs[static_cast<std::size_t>(kl)]->SG.RowCount() - 1 + aantal > MaxRijders)
      return weiger("Klasse " + comp.Tabs[static_cast<std::size_t>(kl)]->Naam() +
                    " kan niet meer dan " + std::to_string(MaxRijders) + " rijders hebben.");
  return plan;
}

TRijdersUitkomst VoegRijdersToe(TCompetitie& comp, const TRijdersPlan& plan) {
  TRijdersUitkomst uit;
  if (!plan.Fout.empty()) {
    uit.Fout = plan.Fout;
    uit.Wie = plan.Wie;
    return uit;
  }
  for (const TNieuweRijder& n : plan.Rijders) {
    TKlasse& k = *comp.Tabs[static_cast<std::size_t>(n.Tab)];
    const int r = NieuweRijderRij(k, comp.Club.IDCounter);
    if (r < 0) break;  // counted by the plan: cannot happen
    TRijder& rd = *k.Rijder(r);
    rd.Rijder.Naam.Set(n.Naam);
    rd.Rijder.RijNr.Set(n.Nr);
    for (std::size_t j = 0; j < n.Extra.size(); ++j) rd.Rijder.Extra[j].Set(n.Extra[j]);
    ++uit.Toegevoegd;
  }
  // The modified flag is set only when at least one rider was added.
  if (uit.Toegevoegd) comp.MarkeerGewijzigd();
  return uit;
}

}  // namespace kzo
