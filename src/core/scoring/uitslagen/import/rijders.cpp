#include "core/scoring/uitslagen/import/rijders.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/records/cp1252.h"
#include "core/scoring/uitslagen/import/import.h"

namespace kzo {

namespace {

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return std::string(s.substr(b, e - b));
}

std::string Cel(const std::vector<std::string>& rij, int kolom) {
  return kolom >= 1 && static_cast<std::size_t>(kolom) <= rij.size()
             ? Trim(rij[static_cast<std::size_t>(kolom) - 1])
             : std::string();
}

struct TNieuw {
  int tab;
  std::string naam, nr;
  std::array<std::string, 3> extra;
};

}  // namespace

TRijdersUitkomst ImporteerRijders(TCompetitie& comp, int tab, std::string_view bytes) {
  TRijdersUitkomst uit;
  const TCelTabel t = LeesTabel(bytes);
  if (!t.Fout.empty()) {
    uit.Fout = t.Fout;
    return uit;
  }
  if (t.Rijen.size() < 2) {
    uit.Fout = "Het bestand bevat geen rijders (een kopregel en daaronder een rijder per regel).";
    return uit;
  }
  const std::vector<std::string>& kop = t.Rijen.front();
  const int naam = ZoekKolom(kop, {"naam", "name"});
  const int voornaam = ZoekKolom(kop, {"voornaam", "firstname"});
  const int achternaam = ZoekKolom(kop, {"achternaam", "lastname", "surname"});
  const int nummer = ZoekKolom(kop, kNummerKoppen);
  const int klasse = ZoekKolom(kop, kKlasseKoppen);
  std::array<int, 3> extra{};
  for (std::size_t j = 0; j < extra.size(); ++j) {
    const std::string veld = KopSleutel(comp.Club.Veldnaam[j].Get());
    if (!veld.empty()) extra[j] = ZoekKolom(kop, {veld});
  }
  if (naam == 0 && voornaam == 0 && achternaam == 0) {
    uit.Fout =
        "Geen kolom met namen gevonden: geef de kolom de kop \"naam\" (of \"voornaam\" en "
        "\"achternaam\").";
    return uit;
  }

  std::vector<TNieuw> nieuw;
  std::vector<std::string> onbekend;
  for (std::size_t i = 1; i < t.Rijen.size(); ++i) {
    const std::vector<std::string>& rij = t.Rijen[i];
    TNieuw n{tab, {}, Cel(rij, nummer), {}};
    n.naam = naam ? Cel(rij, naam) : Trim(Cel(rij, voornaam) + " " + Cel(rij, achternaam));
    for (std::size_t j = 0; j < extra.size(); ++j) n.extra[j] = Cel(rij, extra[j]);
    if (n.naam.empty() && n.nr.empty()) continue;
    if (const std::string k = Cel(rij, klasse); !k.empty()) {
      n.tab = -1;
      for (std::size_t c = 0; c < comp.Tabs.size(); ++c)
        if (comp.Tabs[c] && KopSleutel(comp.Tabs[c]->Naam()) == KopSleutel(k))
          n.tab = static_cast<int>(c);
      if (n.tab < 0) {
        if (std::find(onbekend.begin(), onbekend.end(), k) == onbekend.end()) onbekend.push_back(k);
        continue;
      }
    }
    nieuw.push_back(std::move(n));
  }
  if (!onbekend.empty()) {
    uit.Fout = "Het bestand noemt klassen die de competitie niet heeft:";
    uit.Wie = onbekend;
    return uit;
  }
  const auto geldig = [&](int k) {
    return k >= 0 && k < static_cast<int>(comp.Tabs.size()) &&
           comp.Tabs[static_cast<std::size_t>(k)];
  };
  if (!std::all_of(nieuw.begin(), nieuw.end(), [&](const TNieuw& n) { return geldig(n.tab); })) {
    uit.Fout = "Geen klasse gekozen.";
    return uit;
  }

  // Start numbers per class: those there are and those the file brings, compared as the
  // quick entry matches them.
  std::map<std::pair<int, std::string>, std::vector<std::string>> namen;
  for (const TNieuw& n : nieuw) {
    if (n.nr.empty()) continue;
    const auto sleutel = std::pair(n.tab, HoofdLetters(n.nr));
    if (namen.find(sleutel) == namen.end()) {
      const TKlasse& k = *comp.Tabs[static_cast<std::size_t>(n.tab)];
      namen[sleutel];
      for (int r = 1; r < k.SG.RowCount(); ++r)
        if (const TRijder* rd = k.Rijder(r);
            rd && HoofdLetters(Trim(rd->Rijder.RijNr.Get())) == sleutel.second)
          namen[sleutel].push_back(rd->Rijder.Naam.Get() + " (in de klasse)");
    }
    namen[sleutel].push_back(n.naam);
  }
  for (const auto& [sleutel, wie] : namen)
    if (wie.size() > 1) {
      std::string regel =
          comp.Tabs[static_cast<std::size_t>(sleutel.first)]->Naam() + " " + sleutel.second + ": ";
      for (std::size_t i = 0; i < wie.size(); ++i) regel += (i ? ", " : "") + wie[i];
      uit.Wie.push_back(std::move(regel));
    }
  if (!uit.Wie.empty()) {
    uit.Fout = "Er komen dubbele startnummers voor!";
    return uit;
  }
  std::map<int, int> erbij;
  for (const TNieuw& n : nieuw) ++erbij[n.tab];
  for (const auto& [k, aantal] : erbij)
    if (comp.Tabs[static_cast<std::size_t>(k)]->SG.RowCount() - 1 + aantal > MaxRijders) {
      uit.Fout = "Klasse " + comp.Tabs[static_cast<std::size_t>(k)]->Naam() +
                 " kan niet meer dan " + std::to_string(MaxRijders) + " rijders hebben.";
      return uit;
    }

  for (const TNieuw& n : nieuw) {
    TKlasse& k = *comp.Tabs[static_cast<std::size_t>(n.tab)];
    const int r = NieuweRijderRij(k, comp.Club.IDCounter);
    if (r < 0) break;  // counted above: cannot happen
    TRijder& rd = *k.Rijder(r);
    rd.Rijder.Naam.Set(n.naam);
    rd.Rijder.RijNr.Set(n.nr);
    for (std::size_t j = 0; j < n.extra.size(); ++j) rd.Rijder.Extra[j].Set(n.extra[j]);
    ++uit.Toegevoegd;
  }
  if (uit.Toegevoegd) comp.MarkeerGewijzigd();
  return uit;
}

}  // namespace kzo
