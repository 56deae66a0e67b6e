/*
 * Checks a finishing order before the quick entry takes it, and then enters it. ControleerVolgorde
 * repeats the quick-entry checks on a copy of the lines and matches each start number to the first
 * row holding it. It reports unknown numbers with the numbers probably meant, riders expected but
 * absent, and an existing result the order would equal. Teksten and Samenvatting turn that check
 * into messages and one summary line. VoerVolgordeIn drops the lines chosen to be ignored and
 * gives the rest to SnelUitslagen with new riders allowed.
 */
#include "core/scoring/uitslagen/volgordecontrole.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/records/cp1252.h"
#include "core/records/getal.h"
#include "core/records/meldcodes.h"
#include "core/records/punten.h"
#include "core/scoring/uitslagen/controle.h"

namespace kzo {

namespace {

// Joins the strings with tussen between them; an empty vector gives an empty string.
std::string Lijst(const std::vector<std::string>& v, std::string_view tussen = ", ") {
  std::string s;
  for (const std::string& x : v) {
    if (!s.empty()) s += tussen;
    s += x;
  }
  return s;
}

// "144", "144 of 141", "144, 141 of 411".
std::string OfLijst(const std::vector<std::string>& v) {
  // With fewer than two numbers the plain list is returned. Example: {"144", "141", "411"} joins
  // "144, 141" and adds " of 411".
  if (v.size() < 2) return Lijst(v);
  return Lijst(std::vector<std::string>(v.begin(), v.end() - 1)) + " of " + v.back();
}

// Did not start and "x" are no ride; a DQ or dnf is.
bool Reed(int v) { return v >= 0 || v == UitDnf || v == UitDQ; }

// The results whose riders are expected in result n: the others of its series, else the one
// before it.
std::vector<int> Verwacht(const TKlasse& k, int n) {
  std::vector<int> uit;
  for (int c = 1; c < k.SG.ColCount(); ++c) {
    const TColData* cd = k.SG.Kolom(c);
    if (!cd || cd->mode != VeldUitslag || !cd->info) continue;
    const int van = cd->info->Uitsl[0], tot = cd->info->Uitsl[1];
    // Only a series of at least two results counts, and the first such column found decides.
    // Example: a series 3..5 with n = 4 gives {3, 5}.
    if (van <= n && n <= tot && tot > van) {
      // The series bounds are kept within the class's result columns.
      for (int u = std::max(van, 1); u <= std::min(tot, k.NR_Uit()); ++u)
        if (u != n) uit.push_back(u);
      return uit;
    }
  }
  // Without a series the result before n is expected. For a new result, n is NR_Uit() + 1, so this
  // is the last existing result.
  if (n - 1 >= 1 && n - 1 <= k.NR_Uit()) uit.push_back(n - 1);
  return uit;
}

// The name a new rider gets from a line, as the record will hold it.
std::string NieuweNaam(const TSnelRegel& l, const std::string& regel) {
  decltype(TRijderInfo::Naam) naam{};
  // Uses the same fallback as SnelUitslagen: the whole line, framed, when it has no name.
  naam.Set(l.Naam.empty() ? "?? >" + regel + "< ??" : l.Naam);
  return naam.Get();
}

// True when the text comes back unchanged through Windows-1252, the form in which lines are read
// and stored.
bool KanOpslaan(std::string_view utf8) { return Cp1252NaarUtf8(Utf8NaarCp1252(utf8)) == utf8; }

// The start numbers the refusal code is about.
std::string Wie(std::uint32_t code, const std::vector<TSnelRegel>& lijst) {
  std::vector<std::string> v;
  std::set<std::string> gezien, dubbel;
  for (const TSnelRegel& l : lijst) {
    const std::string nr = HoofdLetters(l.Startnr);
    // Code 20 lists start numbers longer than five characters; any other code not handled here
    // gives an empty list.
    if (code == 20 && l.Lengte > 5) v.push_back(l.Startnr);
    if (code == 23 && StrNaarGetal(l.Startnr) <= 0) v.push_back(l.Startnr);
    // Each repeated number is listed once, at its second occurrence. Example: 12, 7, 12, 12 gives
    // "12".
    if (code == 22 && !gezien.insert(nr).second && dubbel.insert(nr).second) v.push_back(l.Startnr);
  }
  return Lijst(v);
}

}  // namespace

// Returns known numbers of the same length that differ from nr in exactly one character, or in two
// neighbouring characters swapped. Example: "114" matches "144" (one character) and "141" (swap).
// The caller passes both sides in upper case.
std::vector<std::string> BedoeldeNummers(const std::string& nr,
                                         const std::vector<std::string>& bekend) {
  std::vector<std::string> uit;
  for (const std::string& b : bekend) {
    if (b.size() != nr.size() || b == nr) continue;
    std::vector<std::size_t> anders;
    // Counting stops at three differences, which already rules a number out.
    for (std::size_t i = 0; i < b.size() && anders.size() <= 2; ++i)
      if (b[i] != nr[i]) anders.push_back(i);
    const bool eenTeken = anders.size() == 1;
    const bool gewisseld = anders.size() == 2 && anders[1] == anders[0] + 1 &&
                           b[anders[0]] == nr[anders[1]] && b[anders[1]] == nr[anders[0]];
    if ((eenTeken || gewisseld) && std::find(uit.begin(), uit.end(), b) == uit.end())
      uit.push_back(b);
  }
  return uit;
}

TVolgordeControle ControleerVolgorde(const TCompetitie& comp, const TKlasse& k,
                                     const TVolgordeInvoer& invoer) {
  TVolgordeControle c;
  std::vector<std::string> regels = invoer.Regels;
  // Empty lines are removed from this copy only, so lijst and regels share indices; Regel numbers
  // count the lines left.
  c.Melding = ControleerSnelRegels(regels);
  std::vector<TSnelRegel> lijst;
  lijst.reserve(regels.size());
  for (const std::string& r : regels) lijst.push_back(LeesSnelRegel(r));
  if (c.Melding) {
    c.Wie = Wie(c.Melding, lijst);
    return c;
  }
  const int wijzig = invoer.Keuze.Wijzig;
  // These are the refusals the entry itself would give, found here without changing the class.
  if (wijzig == 0 && k.NR_Uit() >= MaxUitslagen) c.Melding = 60;
  if (wijzig != 0 && (wijzig < 1 || wijzig > k.NR_Uit())) c.Melding = 24;
  if (c.Melding) return c;
  // A new order fills the next result column.
  c.Uitslag = wijzig != 0 ? wijzig : k.NR_Uit() + 1;

  // The first row of every start number, as the entry matches them.
  const TTabel& sg = k.SG;
  std::unordered_map<std::string, int> rijVan;
  std::vector<std::string> bekend;
  int rijen = sg.RowCount() - 1;
  for (int r = 1; r < sg.RowCount(); ++r)
    if (const TRijder* rd = sg.Rijder(r)) {
      const std::string nr = HoofdLetters(Trim(rd->Rijder.RijNr.Get()));
      // A repeated start number keeps only its first row, the row the entry's lookup finds.
      if (rijVan.emplace(nr, r).second) bekend.push_back(nr);
    }
  std::set<std::string> inVolgorde;
  for (const TSnelRegel& l : lijst) inVolgorde.insert(HoofdLetters(l.Startnr));
  // Only numbers absent from the order stay as suggestions, since a present one cannot be what was
  // meant.
  std::erase_if(bekend, [&](const std::string& b) { return inVolgorde.contains(b); });

  // The value every known rider gets, to compare with the results there are.
  const bool plaatsen = SlaatPlaatsenOp(comp.Club);
  // The value each row would get: rows not in the order stay UitGeen.
  std::vector<int> nieuw(static_cast<std::size_t>(sg.RowCount()), UitGeen);
  int P = 1;
  for (std::size_t i = 0; i < lijst.size(); ++i) {
    const TSnelRegel& l = lijst[i];
    const std::string nr = HoofdLetters(l.Startnr);
    const auto gevonden = rijVan.find(nr);
    if (gevonden == rijVan.end()) {
      TOnbekendNr o;
      o.Regel = static_cast<int>(i) + 1;
      o.Startnr = l.Startnr;
      o.Bedoeld = BedoeldeNummers(nr, bekend);
      const auto keuze = invoer.Toevoegen.find(nr);
      // A full class takes no one: the line is skipped as with "Negeren".
      o.Toevoegen =
          (keuze != invoer.Toevoegen.end() ? keuze->second : invoer.Keuze.NieuweRijders) &&
          rijen < MaxRijders;
      if (o.Toevoegen) {
        o.Naam = NieuweNaam(l, regels[i]);
        o.NaamGewijzigd = !KanOpslaan(regels[i]);
        ++rijen;
      }
      c.Onbekend.push_back(std::move(o));
      // An ignored line neither counts as a rider nor takes a place.
      if (!c.Onbekend.back().Toevoegen) continue;
    } else {
      nieuw[static_cast<std::size_t>(gevonden->second)] = l.Bijzonder ? l.Waarde
                                                          : plaatsen
                                                              ? P
                                                              : PlaatsNaarPunten(comp.Club, P);
    }
    ++c.Rijders;
    if (!l.Bijzonder) ++P;
  }

  std::vector<char> rijdtMee(nieuw.size(), 0);
  for (const TSnelRegel& l : lijst)
    if (const auto g = rijVan.find(HoofdLetters(l.Startnr)); g != rijVan.end())
      rijdtMee[static_cast<std::size_t>(g->second)] = 1;
  const std::vector<int> verwacht = Verwacht(k, c.Uitslag);
  for (int r = 1; r < sg.RowCount(); ++r) {
    const TRijder* rd = sg.Rijder(r);
    // Riders named in the order are never missing.
    if (!rd || rijdtMee[static_cast<std::size_t>(r)]) continue;
    for (int u : verwacht)
      if (Reed(GecontroleerdeWaarde(*rd, u))) {
        c.Ontbrekend.push_back(
            {std::string(Trim(rd->Rijder.RijNr.Get())), rd->Rijder.Naam.Get(), u});
        break;
      }
  }

  // A new rider has no earlier result, so only an order of known riders can be a copy.
  const bool nieuweRijders = std::any_of(c.Onbekend.begin(), c.Onbekend.end(),
                                         [](const TOnbekendNr& o) { return o.Toevoegen; });
  // Every row must match the other result exactly; the first equal result is reported.
  if (!nieuweRijders && c.Rijders > 0) {
    for (int u = 1; u <= k.NR_Uit() && c.GelijkAan == 0; ++u) {
      if (u == c.Uitslag) continue;
      bool gelijk = true;
      for (int r = 1; r < sg.RowCount() && gelijk; ++r)
        if (const TRijder* rd = sg.Rijder(r))
          gelijk = GecontroleerdeWaarde(*rd, u) == nieuw[static_cast<std::size_t>(r)];
      if (gelijk) c.GelijkAan = u;
    }
  }
  return c;
}

// Each unknown line gives one message, plus a second when its name changes in storage. Missing
// riders and the copy come after.
std::vector<std::string> TVolgordeControle::Teksten() const {
  std::vector<std::string> t;
  for (const TOnbekendNr& o : Onbekend) {
    std::string s = "Regel " + std::to_string(o.Regel) + ": " + o.Startnr;
    s +=
        o.Bedoeld.empty() ? " is onbekend." : " \xE2\x80\x94 bedoelt u " + OfLijst(o.Bedoeld) + "?";
    s += o.Toevoegen ? " Wordt een nieuwe rijder." : " Regel wordt genegeerd.";
    t.push_back(std::move(s));
    if (o.NaamGewijzigd)
      t.push_back("Regel " + std::to_string(o.Regel) + ": de naam wordt bewaard als \"" + o.Naam +
                  "\" (tekens die het bestand niet kan bewaren).");
  }
  for (const TOntbrekend& o : Ontbrekend)
    t.push_back("Ontbreekt: " + (o.Startnr.empty() ? o.Naam : o.Startnr + " " + o.Naam) +
                " (reed uitslag " + std::to_string(o.Uitslag) + ").");
  if (GelijkAan)
    t.push_back("Deze volgorde is gelijk aan uitslag " + std::to_string(GelijkAan) + ".");
  return t;
}

// Start numbers are joined by blanks; a missing rider without a start number is shown by the name
// in quotes.
std::string TVolgordeControle::Samenvatting(const TKlasse& k) const {
  std::string s = "Klasse " + k.Naam() + ", uitslag " + std::to_string(Uitslag) + ": " +
                  std::to_string(Rijders) + (Rijders == 1 ? " rijder" : " rijders");
  std::vector<std::string> nieuw, genegeerd, ontbreekt;
  for (const TOnbekendNr& o : Onbekend) (o.Toevoegen ? nieuw : genegeerd).push_back(o.Startnr);
  for (const TOntbrekend& o : Ontbrekend)
    ontbreekt.push_back(o.Startnr.empty() ? "\"" + o.Naam + "\"" : o.Startnr);
  if (!nieuw.empty()) s += ", nieuw " + Lijst(nieuw, " ");
  if (!genegeerd.empty()) s += ", genegeerd " + Lijst(genegeerd, " ");
  if (!ontbreekt.empty()) s += ", ontbreekt " + Lijst(ontbreekt, " ");
  if (GelijkAan) s += ", gelijk aan uitslag " + std::to_string(GelijkAan);
  return s;
}

TSnelUitkomst VoerVolgordeIn(TCompetitie& comp, TKlasse& k, TVolgordeInvoer& invoer) {
  TSnelUitkomst uit;
  // No lines at all: Klaar, and nothing changes.
  if (invoer.Regels.empty()) return uit;
  // The checks look at the order as typed, before lines are left out.
  if ((uit.Melding = ControleerSnelRegels(invoer.Regels)) != 0) {
    // As the quick entry: lines to put right keep the dialog open, no lines at all do not.
    uit.Afloop =
        uit.Melding == meld::GeenStartnrs ? TSnelAfloop::Geweigerd : TSnelAfloop::Verbeteren;
    return uit;
  }
  std::set<std::string> bekend;
  for (int r = 1; r < k.SG.RowCount(); ++r)
    if (const TRijder* rd = k.Rijder(r)) bekend.insert(HoofdLetters(Trim(rd->Rijder.RijNr.Get())));
  // Lines to ignore go now; every unknown number left becomes a rider. The entry skips an
  // ignored line without advancing the place, so leaving it out gives the same result.
  std::vector<std::string> regels;
  int genegeerd = 0;
  for (const std::string& r : invoer.Regels) {
    const std::string nr = HoofdLetters(LeesSnelRegel(r).Startnr);
    const auto keuze = invoer.Toevoegen.find(nr);
    const bool toevoegen =
        keuze != invoer.Toevoegen.end() ? keuze->second : invoer.Keuze.NieuweRijders;
    // Known numbers always stay; an unknown number stays only when it is to be added.
    if (!bekend.contains(nr) && !toevoegen) {
      ++genegeerd;
      continue;
    }
    regels.push_back(r);
  }
  // When every line is ignored, nothing is entered and only the skipped count is returned.
  if (regels.empty()) {
    uit.Overgeslagen = genegeerd;
    return uit;
  }
  // New riders are allowed because only wanted unknown numbers remain. Lines skipped for a full
  // class are added to the ignored ones.
  uit = SnelUitslagen(comp, k, regels, {invoer.Keuze.Wijzig, true});
  uit.Overgeslagen += genegeerd;
  return uit;
}

}  // namespace kzo
