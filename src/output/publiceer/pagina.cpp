// The HTML pages and the style sheet of the published site. Every text that comes from the
// competition goes through E(); links are relative; no script.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "output/publiceer/site.h"
#include "output/tekstuitvoer.h"

namespace kzo::site {

namespace {

std::string E(const std::string& s) { return HtmlTekst(s); }

// The pages of the largest competition are hundreds of megabytes: the rows are appended
// piece by piece, without a temporary string per cell.
void Voeg(std::string& t, std::initializer_list<std::string_view> delen) {
  // The pieces are appended in order. A temporary std::string passed in, such as the result of
  // CelKlasse, lives until the end of the full expression and so outlasts the call.
  for (std::string_view d : delen) t.append(d);
}

// Escapes &, <, > and the double quote. Runs of plain bytes between special characters go out in
// one append each, and van marks the start of the pending run. Example: "a<b" appends "a", then
// "&lt;", then "b". The single quote is not escaped; the attributes built here all use double
// quotes.
void VoegE(std::string& t, std::string_view s) {
  std::size_t van = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char* v = nullptr;
    switch (s[i]) {
      case '&':
        v = "&amp;";
        break;
      case '<':
        v = "&lt;";
        break;
      case '>':
        v = "&gt;";
        break;
      case '"':
        v = "&quot;";
        break;
      default:
        continue;
    }
    t.append(s.substr(van, i - van));
    t.append(v);
    van = i + 1;
  }
  t.append(s.substr(van));
}

void VoegGetal(std::string& t, long long v) {
  char b[24];
  // 24 bytes hold the 19 digits and sign of any long long, and r.ptr marks the end of the written
  // digits.
  const auto r = std::to_chars(b, b + sizeof b, v);
  t.append(b, r.ptr);
}

// A coordinate with one decimal, without printf.
void VoegCoord(std::string& t, double v) {
  // The value is rounded to tenths as an integer first, so the sign and the single decimal digit
  // come from integer arithmetic. Example: -2.46 gives -25 and "-2.5"; 12.34 gives 123 and "12.3";
  // -0.04 rounds to 0 and gives "0.0" without a minus sign.
  long long tiende = std::llround(v * 10);
  if (tiende < 0) {
    t += '-';
    tiende = -tiende;
  }
  VoegGetal(t, tiende / 10);
  t += '.';
  t += static_cast<char>('0' + tiende % 10);
}

const char* const kMaanden[12] = {"januari",   "februari", "maart",    "april",
                                  "mei",       "juni",     "juli",     "augustus",
                                  "september", "oktober",  "november", "december"};

// wortel is the prefix back to the site root: "" for the index page and "../" for pages inside a
// class folder. The title and club are escaped, the prefix is not. A page is Kop, then its body,
// then Voet, which closes the main element opened here.
std::string Kop(const TSite& s, const std::string& titel, const std::string& wortel) {
  return "<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta name=\"generator\" content=\"Kzobaan\">\n<title>" +
         E(titel) + "</title>\n<link rel=\"stylesheet\" href=\"" + wortel +
         "stijl.css\">\n</head>\n<body>\n<header><p class=\"club\"><a href=\"" + wortel +
         "index.html\">" + E(s.Club.empty() ? std::string("Kzobaan") : s.Club) +
         "</a></p></header>\n<main>\n";
}

std::string Voet(const TSite& s) {
  std::string t = "</main>\n<footer>";
  if (!s.Bijgewerkt.empty()) t += "Bijgewerkt " + E(s.Bijgewerkt) + " &middot; ";
  return t + "gemaakt met Kzobaan</footer>\n</body>\n</html>\n";
}

// Returns the first race day whose inclusive range Van..Tot holds result number u, or null when no
// day covers it.
const TDag* DagVan(const TKlasse& k, int u) {
  for (const TDag& d : k.Dagen)
    if (u >= d.Van && u <= d.Tot) return &d;
  return nullptr;
}

// A day with a date is named by that date in long form. Without one it becomes "Uitslag 3", or
// "Uitslagen 3 t/m 5" for a range.
std::string DagNaam(const TDag& d) {
  if (!d.Datum.empty()) return DatumLang(d.Datum);
  return d.Van == d.Tot ? "Uitslag " + std::to_string(d.Van)
                        : "Uitslagen " + std::to_string(d.Van) + " t/m " + std::to_string(d.Tot);
}

// The CSS class of a result cell: its special kind and whether it was discarded.
std::string CelKlasse(const TUitslag& u) {
  std::string k;
  // Each check may overwrite the last, but a result has only one value, so at most one kind is
  // set. A discarded dnf gives "dnf geschrapt".
  if (u.Waarde == UitDQ) k = "dq";
  if (u.Waarde == UitDnf) k = "dnf";
  if (u.Waarde == UitDns) k = "dns";
  if (u.Geschrapt) k += k.empty() ? "geschrapt" : " geschrapt";
  return k;
}

void UitslagCel(std::string& t, const TUitslag& u) {
  t += "<td";
  // Only values below UitX or discarded results get a class attribute, so ordinary finishes stay a
  // bare <td>.
  if (u.Waarde < UitX || u.Geschrapt) Voeg(t, {" class=\"", CelKlasse(u), "\""});
  if (!u.Opmerking.empty()) {
    t += " title=\"";
    VoegE(t, u.Opmerking);
    t += '"';
  }
  t += '>';
  if (u.Geschrapt) t += "<s>";
  VoegE(t, u.Tekst);
  t += u.Geschrapt ? "</s></td>" : "</td>";
}

std::string Verschil(const TRijder& r) {
  // A new rider overrides any difference. Otherwise a gain shows an up triangle with the count, a
  // loss a down triangle with the absolute count, and zero an empty cell.
  if (r.Nieuw) return "<td class=\"wijziging nieuw\">nieuw</td>";
  if (r.Verschil > 0)
    return "<td class=\"wijziging op\">&#9650;" + std::to_string(r.Verschil) + "</td>";
  if (r.Verschil < 0)
    return "<td class=\"wijziging neer\">&#9660;" + std::to_string(-r.Verschil) + "</td>";
  return "<td class=\"wijziging\"></td>";
}

const char* const kKleuren[6] = {"#1f5fa8", "#c0392b", "#2e8b57", "#8e44ad", "#d35400", "#2c3e50"};

// The positions of some riders after each race day as lines: position 1 at the top.
std::string Grafiek(const TKlasse& k, const std::vector<const TRijder*>& rijders, int breedte,
                    int hoogte, bool legenda) {
  const int dagen = static_cast<int>(k.Dagen.size());
  // The leaders' chart spans their own positions; a rider's the whole field.
  int maxPos = 2;
  if (legenda) {
    for (const TRijder* r : rijders)
      for (int p : r->Verloop) maxPos = std::max(maxPos, p);
  } else {
    maxPos = std::max(maxPos, k.LaagstePositie);
  }
  // Margins in viewBox units: the left one holds the position labels, the bottom one the day
  // numbers.
  const int links = 34, rechts = 12, boven = 12, onder = 26;
  // Example: width 640 with 10 days gives dx = (640-34-12)/9 = 66, so day 0 sits at x 34 and day 9
  // at x 628. With a single day, dx stays 0 and X centres it.
  const double dx = dagen > 1 ? double(breedte - links - rechts) / (dagen - 1) : 0;
  // Example: height 240 with maxPos 12 gives dy = 202/11, about 18.4, so position 1 is at y 12 and
  // position 12 at y 214, which is the bottom margin.
  const double dy = double(hoogte - boven - onder) / (maxPos - 1);
  auto X = [&](int d) { return dagen > 1 ? links + d * dx : (links + breedte - rechts) / 2.0; };
  auto Y = [&](int p) { return boven + (p - 1) * dy; };
  auto G = [](double v) {
    std::string b;
    VoegCoord(b, v);
    return b;
  };
  std::string t =
      "<figure class=\"grafiek\">\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
      std::to_string(breedte) + " " + std::to_string(hoogte) +
      "\" role=\"img\" aria-label=\"Positie na elke racedag\">\n";
  // Only two guide lines, at position 1 and at maxPos, each labelled at the left edge.
  for (int p : {1, maxPos}) {
    t += "<line class=\"as\" x1=\"" + std::to_string(links) + "\" y1=\"" + G(Y(p)) + "\" x2=\"" +
         std::to_string(breedte - rechts) + "\" y2=\"" + G(Y(p)) + "\"/>";
    t += "<text x=\"" + std::to_string(links - 6) + "\" y=\"" + G(Y(p) + 4) +
         "\" text-anchor=\"end\">" + std::to_string(p) + "</text>\n";
  }
  // Day numbers along the bottom are one-based, 8 units above the lower edge.
  for (int d = 0; d < dagen; ++d)
    t += "<text x=\"" + G(X(d)) + "\" y=\"" + std::to_string(hoogte - 8) +
         "\" text-anchor=\"middle\">" + std::to_string(d + 1) + "</text>";
  t += "\n";
  for (std::size_t i = 0; i < rijders.size(); ++i) {
    const TRijder& r = *rijders[i];
    // Colours repeat after six riders. The leaders' chart takes at most five riders, so each of
    // its lines gets its own colour.
    const std::string kleur = kKleuren[i % 6];
    t += "<g stroke=\"" + kleur + "\" fill=\"" + kleur + "\"><title>" + E(r.Naam) + "</title>";
    // A day without a position breaks the line.
    std::string punten;
    // A polyline is written only when the pending points contain a space, meaning at least two
    // points. A lone point is left as its circle.
    auto lijn = [&] {
      if (punten.find(' ') != std::string::npos)
        t += "<polyline fill=\"none\" points=\"" + punten + "\"/>";
      punten.clear();
    };
    // Stops at the shorter of the day count and the rider's Verloop.
    for (int d = 0; d < dagen && d < static_cast<int>(r.Verloop.size()); ++d) {
      const int p = r.Verloop[static_cast<std::size_t>(d)];
      // A missing position flushes the current segment, so the line is not drawn across the gap.
      if (p <= 0) {
        lijn();
        continue;
      }
      if (!punten.empty()) punten += ' ';
      VoegCoord(punten, X(d));
      punten += ',';
      VoegCoord(punten, Y(p));
      t += "<circle cx=\"";
      VoegCoord(t, X(d));
      t += "\" cy=\"";
      VoegCoord(t, Y(p));
      t += "\" r=\"3\"/>";
    }
    // Flushes the segment that is still open after the last day.
    lijn();
    t += "</g>\n";
  }
  t += "</svg>\n";
  if (legenda) {
    t += "<figcaption><ul class=\"reeks\">";
    for (std::size_t i = 0; i < rijders.size(); ++i)
      t += "<li><span class=\"kleur\" style=\"background:" + std::string(kKleuren[i % 6]) +
           "\"></span>" + E(rijders[i]->Naam) + "</li>";
    t += "</ul>Positie na elke racedag</figcaption>\n";
  } else {
    t += "<figcaption>Positie na elke racedag</figcaption>\n";
  }
  return t + "</figure>\n";
}

// pad goes before each day's page name in the link. A class without days gets nothing, not even
// the heading.
std::string DagenLijst(const TKlasse& k, const std::string& pad) {
  if (k.Dagen.empty()) return {};
  std::string t = "<h2>Racedagen</h2>\n<ol class=\"dagen\">\n";
  for (const TDag& d : k.Dagen) {
    t += "<li><a href=\"" + pad + d.Pagina + "\">" + E(DagNaam(d)) + "</a>";
    if (!d.Opmerking.empty()) t += " &ndash; " + E(d.Opmerking);
    t += "</li>\n";
  }
  return t + "</ol>\n";
}

}  // namespace

std::string DatumLang(const std::string& d) {
  // Expects YYYYMMDD; any other text is returned unchanged. Example: "20240915" becomes "15
  // september 2024", and stoi drops the leading zero of the day.
  if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos) return d;
  const int dag = std::stoi(d.substr(6, 2)), maand = std::stoi(d.substr(4, 2));
  if (maand < 1 || maand > 12 || dag < 1) return d;
  return std::to_string(dag) + " " + kMaanden[maand - 1] + " " + d.substr(0, 4);
}

std::string DatumIso(const std::string& d) {
  // Same shape check as DatumLang, but failure gives an empty string. Example: "20240915" becomes
  // "2024-09-15".
  if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos) return {};
  return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2);
}

std::string IndexPagina(const TSite& s) {
  std::string t = Kop(s, s.Club.empty() ? "Stand" : s.Club + " - stand", "");
  t += "<h1>" + E(s.Club) + "</h1>\n";
  if (!s.Koptekst.empty()) t += "<p>" + E(s.Koptekst) + "</p>\n";
  // The last race day of the season, over every class.
  const TDag* laatste = nullptr;
  // Dates are compared as strings, which for YYYYMMDD matches calendar order. An empty date sorts
  // below any other, and on equal dates the first day found stays.
  for (const TKlasse& k : s.Klassen)
    for (const TDag& d : k.Dagen)
      if (!laatste || d.Datum > laatste->Datum) laatste = &d;
  if (laatste && !laatste->Datum.empty()) {
    t += "<p class=\"laatste\">Laatste racedag: " + E(DatumLang(laatste->Datum));
    if (!laatste->Opmerking.empty()) t += " &ndash; " + E(laatste->Opmerking);
    t += "</p>\n";
  }
  t += "<table class=\"klassen\">\n<thead><tr><th>Klasse</th><th>Leider</th><th>Racedagen</th>"
       "</tr></thead>\n<tbody>\n";
  for (const TKlasse& k : s.Klassen) {
    // The leader cell stays empty when no rider has position "1". The link is relative to the
    // root, as Map/Pagina.
    std::string leider;
    for (const TRijder& r : k.Rijders)
      if (r.Positie == "1") {
        leider = "<a href=\"" + k.Map + "/" + r.Pagina + "\">" + E(r.Naam) + "</a>";
        break;
      }
    t += "<tr><td><a href=\"" + k.Map + "/index.html\">" + E(k.Naam) + "</a></td><td>" + leider +
         "</td><td>" + std::to_string(k.Dagen.size()) + "</td></tr>\n";
  }
  t +=
      "</tbody>\n</table>\n<p class=\"data\"><a href=\"competitie.json\">competitie.json</a></p>\n";
  return t + Voet(s);
}

std::string KlassePagina(const TSite& s, const TKlasse& k) {
  // Class pages live one folder deep, so the header links and the style sheet need "../". Links to
  // the class's own pages do not.
  std::string t = Kop(s, k.Naam + " - " + s.Club, "../");
  t += "<h1>" + E(k.Naam) + "</h1>\n";
  if (!k.Methode.empty()) t += "<p class=\"methode\">" + E(k.Methode) + "</p>\n";
  if (!k.Regels.empty()) t += "<p class=\"methode\">" + E(k.Regels) + "</p>\n";
  t += "<div class=\"schuif\">\n<table class=\"stand\">\n<thead><tr><th class=\"pl\">Pl</th>"
       "<th class=\"wijziging\" title=\"Verschil met de vorige racedag\">&plusmn;</th>"
       "<th class=\"nr\">Nr</th><th class=\"naam\">Naam</th>";
  for (const std::string& kop : k.TotaalKoppen) t += "<th class=\"totaal\">" + E(kop) + "</th>";
  // One column per result number from 1 to k.Uitslagen. The column's title names the race day that
  // covers it, if there is one.
  for (int u = 1; u <= k.Uitslagen; ++u) {
    const TDag* d = DagVan(k, u);
    t += "<th class=\"uitslag\"" + (d ? " title=\"" + E(DagNaam(*d)) + "\"" : std::string()) + ">" +
         std::to_string(u) + "</th>";
  }
  t += "</tr></thead>\n<tbody>\n";
  // The reserve estimates about 200 bytes per row plus 12 per result cell, to limit reallocations
  // on very large pages.
  t.reserve(t.size() + k.Rijders.size() * (200 + 12 * static_cast<std::size_t>(k.Uitslagen)));
  for (const TRijder& r : k.Rijders) {
    t += r.BM ? "<tr class=\"bm\"><td>" : "<tr><td>";
    VoegE(t, r.Positie);
    // Footnote N links to anchor gelijk-N, which the tie list below gives to entry N-1 of
    // k.Gelijk. The numbers in Voetnoten are therefore one-based indexes into Gelijk.
    for (int v : r.Voetnoten) {
      t += "<sup><a href=\"#gelijk-";
      VoegGetal(t, v);
      t += "\">";
      VoegGetal(t, v);
      t += "</a></sup>";
    }
    t += "</td>";
    t += Verschil(r);
    t += "<td>";
    VoegE(t, r.Startnr);
    Voeg(t, {"</td><th><a href=\"", r.Pagina, "\">"});
    VoegE(t, r.Naam);
    t += "</a></th>";
    for (std::size_t i = 0; i < r.Totalen.size(); ++i) {
      t += "<td class=\"totaal\"";
      // The jury's remark on a penalty or bonus, as a result's remark.
      if (!r.StrafOpmerking.empty() && i < k.TotaalSoorten.size() &&
          k.TotaalSoorten[i] == VeldStrafBonus) {
        t += " title=\"";
        VoegE(t, r.StrafOpmerking);
        t += '"';
      }
      t += '>';
      VoegE(t, r.Totalen[i]);
      t += "</td>";
    }
    // One cell per entry, UitGeen included. The cells line up under the headings only when a
    // rider's Uitslagen holds k.Uitslagen entries in result order.
    for (const TUitslag& u : r.Uitslagen) UitslagCel(t, u);
    t += "</tr>\n";
  }
  t += "</tbody>\n</table>\n</div>\n";
  t += "<ul class=\"legenda\"><li><s>45</s> geschrapt resultaat</li><li><span class=\"dq\">DQ"
       "</span> gediskwalificeerd</li><li><span class=\"dnf\">dnf</span> niet gefinisht</li>"
       "<li><span class=\"dns\">dns</span> niet gestart</li><li><span class=\"bm\">BM</span> "
       "buiten mededinging</li><li>&#9650;&#9660; plaatsen gewonnen of verloren sinds de vorige "
       "racedag</li>";
  if (std::any_of(k.Rijders.begin(), k.Rijders.end(), [](const TRijder& r) { return r.NK; }))
    t += "<li>NK niet geklasseerd</li>";
  t += "</ul>\n";
  if (!k.Gelijk.empty()) {
    t += "<h2>Gelijke punten</h2>\n<ol class=\"voetnoten\">\n";
    for (std::size_t i = 0; i < k.Gelijk.size(); ++i)
      t += "<li id=\"gelijk-" + std::to_string(i + 1) + "\">" + E(k.Gelijk[i].Zin) + "</li>\n";
    t += "</ol>\n";
  }
  if (!k.Dagen.empty()) {
    std::vector<const TRijder*> leiders;
    for (const TRijder& r : k.Rijders)
      if (leiders.size() < 5 && !r.Verloop.empty() && r.Verloop.back() > 0) leiders.push_back(&r);
    if (!leiders.empty()) t += "<h2>Verloop</h2>\n" + Grafiek(k, leiders, 640, 240, true);
  }
  // Day pages sit in the same folder as the class page, so no prefix is needed.
  t += DagenLijst(k, "");
  t += "<p class=\"data\"><a href=\"standings.json\">standings.json</a></p>\n";
  return t + Voet(s);
}

std::string DagPagina(const TSite& s, const TKlasse& k, const TDag& d) {
  std::string t = Kop(s, k.Naam + " - " + DagNaam(d) + " - " + s.Club, "../");
  t += "<nav><a href=\"index.html\">" + E(k.Naam) + "</a></nav>\n";
  t += "<h1>" + E(k.Naam) + ": " + E(DagNaam(d)) + "</h1>\n";
  if (!d.Opmerking.empty()) t += "<p class=\"opmerking\">" + E(d.Opmerking) + "</p>\n";
  if (d.NietTellend)
    t += "<p class=\"opmerking\">Deze uitslagen tellen niet mee voor de stand.</p>\n";
  // One table per result number in the day's inclusive range.
  for (int u = d.Van; u <= d.Tot; ++u) {
    // The finishing order: places first, then the riders who did not finish, start or
    // were disqualified.
    std::vector<std::pair<const TRijder*, const TUitslag*>> rij;
    for (const TRijder& r : k.Rijders) {
      // Entry u-1 is taken as result u, so every rider needs at least d.Tot entries.
      const TUitslag& x = r.Uitslagen[static_cast<std::size_t>(u - 1)];
      // Finishes (non-negative values) and DQ, dnf and dns are listed. Other negative kinds, such
      // as x and geen, are left out.
      if (x.Waarde >= 0 || x.Waarde == UitDQ || x.Waarde == UitDnf || x.Waarde == UitDns)
        rij.push_back({&r, &x});
    }
    auto rang = [](const TUitslag* x) {
      // A placed finish ranks by place. An unplaced finish ranks at 100000 minus its points, so
      // more points come first: 40 points gives 99960. Special kinds are negative, so 200000 minus
      // the value puts them after every finish.
      if (x->Waarde >= 0) return x->Plaats > 0 ? x->Plaats : 100000 - x->Punten;
      return 200000 - x->Waarde;  // dnf, dns, DQ after every finish
    };
    // stable_sort keeps table order among riders with the same rank.
    std::stable_sort(rij.begin(), rij.end(),
                     [&](const auto& a, const auto& b) { return rang(a.second) < rang(b.second); });
    t += "<h2>Uitslag " + std::to_string(u) +
         "</h2>\n<div class=\"schuif\">\n<table class=\"dag\">\n<thead><tr><th>Pl</th><th>Nr</th>"
         "<th>Naam</th><th>Punten</th><th>Opmerking</th></tr></thead>\n<tbody>\n";
    t.reserve(t.size() + rij.size() * 120);
    for (const auto& [r, x] : rij) {
      t += "<tr><td>";
      // The place cell stays empty when there is no place.
      if (x->Plaats > 0) VoegGetal(t, x->Plaats);
      t += "</td><td>";
      VoegE(t, r->Startnr);
      Voeg(t, {"</td><td><a href=\"", r->Pagina, "\">"});
      VoegE(t, r->Naam);
      t += "</a></td>";
      // A finish shows its points. A special kind shows its text in a cell coloured by its kind.
      if (x->Waarde >= 0) {
        t += "<td>";
        VoegGetal(t, x->Punten);
      } else {
        Voeg(t, {"<td class=\"", CelKlasse(*x), "\">"});
        VoegE(t, x->Tekst);
      }
      t += "</td><td>";
      VoegE(t, x->Opmerking);
      t += "</td></tr>\n";
    }
    t += "</tbody>\n</table>\n</div>\n";
  }
  if (!d.Klassement.empty()) {
    t += "<h2>Dagklassement</h2>\n<table class=\"dagklassement\">\n<thead><tr><th>Pl</th>"
         "<th>Naam</th><th>Punten</th></tr></thead>\n<tbody>\n";
    for (const TDagRegel& g : d.Klassement) {
      // g.Rijder is an index into k.Rijders.
      const TRijder& r = k.Rijders[g.Rijder];
      t += "<tr><td>";
      VoegE(t, g.Positie);
      Voeg(t, {"</td><td><a href=\"", r.Pagina, "\">"});
      VoegE(t, r.Naam);
      t += "</a></td><td>";
      VoegE(t, g.Totaal);
      t += "</td></tr>\n";
    }
    t += "</tbody>\n</table>\n";
  }
  // Neighbouring race days.
  std::string buren;
  for (std::size_t i = 0; i < k.Dagen.size(); ++i) {
    // The day is found by address, so d must be an element of k.Dagen itself. For a copy, no
    // neighbour links are written.
    if (&k.Dagen[i] != &d) continue;
    if (i > 0)
      buren += "<a href=\"" + k.Dagen[i - 1].Pagina + "\">&larr; " + E(DagNaam(k.Dagen[i - 1])) +
               "</a> ";
    if (i + 1 < k.Dagen.size())
      buren +=
          "<a href=\"" + k.Dagen[i + 1].Pagina + "\">" + E(DagNaam(k.Dagen[i + 1])) + " &rarr;</a>";
  }
  if (!buren.empty()) t += "<nav class=\"buren\">" + buren + "</nav>\n";
  return t + Voet(s);
}

std::string RijderPagina(const TSite& s, const TKlasse& k, const TRijder& r) {
  std::string t = Kop(s, r.Naam + " - " + k.Naam + " - " + s.Club, "../");
  t += "<nav><a href=\"index.html\">" + E(k.Naam) + "</a></nav>\n";
  t += "<h1>" + E(r.Naam) + "</h1>\n<dl class=\"rijder\">";
  if (!r.Startnr.empty()) t += "<dt>Startnummer</dt><dd>" + E(r.Startnr) + "</dd>";
  if (!r.Positie.empty())
    t += "<dt>Positie</dt><dd>" + E(r.Positie) + (r.NK ? " (niet geklasseerd)" : "") + "</dd>";
  // Totals are paired with headings up to the shorter of the two lists.
  for (std::size_t i = 0; i < r.Totalen.size() && i < k.TotaalKoppen.size(); ++i) {
    // A rider without a penalty or bonus has nothing to say under it.
    if (r.Totalen[i].empty() && i < k.TotaalSoorten.size() && k.TotaalSoorten[i] == VeldStrafBonus)
      continue;
    t += "<dt>" + E(k.TotaalKoppen[i]) + "</dt><dd>" + E(r.Totalen[i]) + "</dd>";
  }
  if (!r.StrafOpmerking.empty())
    t += "<dt>Reden straf/bonus</dt><dd>" + E(r.StrafOpmerking) + "</dd>";
  if (r.BM) t += "<dt>Buiten mededinging</dt><dd>ja</dd>";
  t += "</dl>\n";
  t += "<h2>Uitslagen</h2>\n<div class=\"schuif\">\n<table class=\"rijder\">\n<thead><tr>"
       "<th>Uitslag</th><th>Racedag</th><th>Resultaat</th><th>Punten</th><th>Opmerking</th>"
       "</tr></thead>\n<tbody>\n";
  t.reserve(t.size() + r.Uitslagen.size() * 120);
  const TDag* d = nullptr;
  std::string dagNaam;
  for (const TUitslag& u : r.Uitslagen) {
    if (u.Waarde == UitGeen) continue;
    // The day lookup is cached: it is repeated only when the result number leaves the current
    // day's range. Consecutive results of one day then reuse the already escaped name.
    if (!d || u.Nummer < d->Van || u.Nummer > d->Tot) {
      d = DagVan(k, u.Nummer);
      dagNaam = d ? E(DagNaam(*d)) : std::string();
    }
    t += "<tr><td>";
    VoegGetal(t, u.Nummer);
    t += "</td><td>";
    if (d) Voeg(t, {"<a href=\"", d->Pagina, "\">", dagNaam, "</a>"});
    t += "</td>";
    UitslagCel(t, u);
    t += "<td>";
    // Negative points leave the cell empty.
    if (u.Punten >= 0) VoegGetal(t, u.Punten);
    t += "</td><td>";
    VoegE(t, u.Opmerking);
    t += "</td></tr>\n";
  }
  t += "</tbody>\n</table>\n</div>\n";
  if (!r.Verloop.empty()) {
    t += "<h2>Positie na elke racedag</h2>\n<table class=\"verloop\">\n<thead><tr><th>Racedag</th>"
         "<th class=\"pl\">Positie</th></tr></thead>\n<tbody>\n";
    // Rows go up to the shorter of Verloop and Dagen. A position of zero or less shows as a dash.
    for (std::size_t i = 0; i < r.Verloop.size() && i < k.Dagen.size(); ++i)
      t += "<tr><td><a href=\"" + k.Dagen[i].Pagina + "\">" + E(DagNaam(k.Dagen[i])) +
           "</a></td><td class=\"pl\">" +
           (r.Verloop[i] > 0 ? std::to_string(r.Verloop[i]) : std::string("&ndash;")) +
           "</td></tr>\n";
    t += "</tbody>\n</table>\n";
    // Without a legend, the rider's chart spans the whole field through LaagstePositie rather than
    // the rider's own positions.
    t += Grafiek(k, {&r}, 320, 130, false);
  }
  return t + Voet(s);
}

// Pages link this sheet as wortel + "stijl.css". Several rules select cells by their position in a
// row, for instance the Nr column hidden on narrow screens and the bold points columns. Changing
// the column order in the page builders means changing these selectors too.
std::string StijlBlad() {
  return R"(/* Kzobaan: the published standings. */
:root { --rand: #c8ccd2; --kop: #eef1f5; --tekst: #1b1f24; --zacht: #5b6470; }
* { box-sizing: border-box; }
body { margin: 0; font: 15px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, sans-serif;
  color: var(--tekst); background: #fff; }
header { background: #1f3b5a; padding: .5rem 1rem; }
header .club { margin: 0; font-weight: 600; }
header a { color: #fff; text-decoration: none; }
main { padding: .5rem 1rem 1rem; max-width: 80rem; }
h1 { font-size: 1.4rem; margin: .6rem 0; }
h2 { font-size: 1.1rem; margin: 1.2rem 0 .4rem; }
a { color: #1f5fa8; }
nav { margin: .4rem 0; }
.methode, .opmerking, .laatste, footer { color: var(--zacht); }
footer { padding: 1rem; font-size: .85rem; border-top: 1px solid var(--rand); }
.schuif { overflow-x: auto; -webkit-overflow-scrolling: touch; max-width: 100%; }
table { border-collapse: separate; border-spacing: 0; font-variant-numeric: tabular-nums; }
th, td { padding: .25rem .45rem; border-bottom: 1px solid var(--rand); text-align: center;
  white-space: nowrap; background: #fff; }
thead th { background: var(--kop); font-weight: 600; }
th.naam, tbody th { text-align: left; }
tbody th { font-weight: normal; }
/* The name stays in view while the results scroll; the totals come before the results. */
.stand th.naam, .stand tbody th { position: sticky; left: 0; z-index: 1;
  box-shadow: 1px 0 0 var(--rand); }
td.totaal, th.totaal { font-weight: 600; }
.stand td:first-child, .dag td:first-child, .dagklassement td:first-child,
.dag td:nth-child(4), .dagklassement td:nth-child(3), table.rijder td:nth-child(4) {
  font-weight: 600; }
.dag td:nth-child(3), .dagklassement td:nth-child(2), .dag td:nth-child(5) { text-align: left; }
td.wijziging { font-size: .8rem; }
.op { color: #1e7b34; }
.neer { color: #b3261e; }
.nieuw { color: var(--zacht); }
.dq { background: #f6d5d3; color: #8c1d18; }
.dnf { background: #fbe6c8; color: #7a4a00; }
.dns { background: #e3e6ea; color: #3c4450; }
.geschrapt { color: var(--zacht); }
tr.bm th, tr.bm td { color: var(--zacht); font-style: italic; }
span.bm { font-style: italic; color: var(--zacht); }
.legenda { display: flex; flex-wrap: wrap; gap: .3rem 1.2rem; padding: 0; list-style: none;
  font-size: .85rem; color: var(--zacht); }
.legenda span { padding: 0 .3rem; }
.voetnoten { font-size: .9rem; }
.grafiek { margin: .5rem 0; max-width: 40rem; }
.grafiek svg { width: 100%; height: auto; font: 11px system-ui, sans-serif; }
.grafiek svg text { fill: var(--zacht); stroke: none; }
.grafiek .as { stroke: var(--rand); }
.grafiek polyline { stroke-width: 2; }
.grafiek figcaption { font-size: .85rem; color: var(--zacht); }
.reeks { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: .2rem 1rem; }
.kleur { display: inline-block; width: .8rem; height: .8rem; margin-right: .3rem;
  vertical-align: middle; }
dl.rijder { display: grid; grid-template-columns: max-content auto; gap: .1rem 1rem; }
dl.rijder dt { color: var(--zacht); }
dl.rijder dd { margin: 0; font-weight: 600; }
.buren { display: flex; justify-content: space-between; gap: 1rem; }
@media (max-width: 40rem) {
  main { padding: .3rem .5rem; }
  th, td { padding: .2rem .3rem; }
  .stand td:nth-child(3), .stand th.nr { display: none; }
}
@media print {
  header, nav, .data, .grafiek { display: none; }
  body { font-size: 9pt; }
  .schuif { overflow: visible; }
  .stand th.naam, .stand tbody th { position: static; box-shadow: none; }
  a { color: inherit; text-decoration: none; }
  table { page-break-inside: auto; }
  tr { page-break-inside: avoid; }
}
)";
}

}  // namespace kzo::site
