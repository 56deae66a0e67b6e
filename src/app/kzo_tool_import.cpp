/*
 * Brings outside data into a competition: it turns timing files into quick-entry lines for one
 * class, checks an order and, unless it is a trial, enters it, and adds riders to a class from a
 * file. Riders does all loading, locking, reading, saving and messages through the TImportDiensten
 * callbacks. It runs in this order: lock, load, class check, read, import, save. So nothing is
 * written when an earlier step fails. Its exit statuses are 0 done, 1 not read, 4 import refused
 * and 3 output not printed, and the callbacks return their own.
 */
#include "kzo_tool_import.h"

#include <cstdio>

#include "core/file/meldingen.h"
#include "core/scoring/uitslagen/import/rijders.h"
#include "core/scoring/uitslagen/volgordecontrole.h"

namespace kzo {

std::vector<std::string> ImportVolgorde(std::string_view formaat, const TImportKolommen& kolommen,
                                        std::string_view bytes, const TKlasse& k,
                                        std::string& fout) {
  TImport imp;
  // Any formaat other than "csv" or "orbits" is parsed as rmonitor, so an unknown format gives a
  // rmonitor parse rather than an error.
  if (formaat == "csv")
    imp = ImporteerCsv(bytes, kolommen);
  else if (formaat == "orbits")
    imp = ImporteerOrbits(bytes);
  else
    imp = ImporteerRMonitor(bytes);
  // A parse error ends here with no lines; otherwise ImportRegels selects the class's lines by its
  // name and may set fout itself.
  if (!imp.Fout.empty()) {
    fout = imp.Fout;
    return {};
  }
  return ImportRegels(imp, k.Naam(), fout);
}

TResultsRun ControleerEnVoerIn(TCompetitie& comp, TKlasse& k, std::vector<std::string> regels,
                               const TSnelKeuze& keuze, bool proef) {
  TResultsRun run;
  TVolgordeInvoer invoer{std::move(regels), keuze, {}};
  const TVolgordeControle c = ControleerVolgorde(comp, k, invoer);
  // A refusal from the check gives status 4 with its message and, when present, whom it concerns,
  // before comp or k is touched.
  if (c.Melding) {
    run.Status = 4;
    run.Fouten.push_back(MeldingTekst(c.Melding));
    if (!c.Wie.empty()) run.Fouten.push_back(c.Wie);
    return run;
  }
  run.Fouten = c.Teksten();
  run.Samenvatting = c.Samenvatting(k);
  // A trial run returns the findings and summary before VoerVolgordeIn changes anything.
  if (proef) return run;
  const TSnelUitkomst u = VoerVolgordeIn(comp, k, invoer);
  if (u.Melding || u.Uitslag == 0) {
    // Every line ignored: nothing to enter, as with an empty order.
    run.Status = 4;
    // When the entry gave no message of its own, message 21 is reported.
    run.Fouten = {MeldingTekst(u.Melding ? u.Melding : 21)};
  }
  return run;
}

int Riders(const std::vector<std::string>& args, const TImportDiensten& d) {
  int klasse = 0;
  bool forceer = false;
  std::vector<std::string> vrij;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--class") {
      // A --class at the end of args yields an empty value and so a usage error.
      const std::string w = i + 1 < args.size() ? args[++i] : std::string();
      // At most three digits keeps stoi from overflowing; "0" or "000" fail the < 1 test.
      if (w.empty() || w.size() > 3 || w.find_first_not_of("0123456789") != std::string::npos ||
          (klasse = std::stoi(w)) < 1)
        return d.Gebruiksfout("--class verwacht een tabnummer (1, 2, ...)");
    } else if (a == "--force") {
      forceer = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return d.Gebruiksfout("onbekende optie " + a);
    } else {
      vrij.push_back(a);
    }
  }
  if (klasse == 0) return d.Gebruiksfout("riders verwacht --class");
  if (vrij.size() < 2 || vrij.size() > 3)
    return d.Gebruiksfout("riders verwacht COMPETITIE, BESTAND en eventueel UIT.kzo");
  // Without UIT.kzo the competition file itself is the output, and the lock is taken on that path.
  const std::string uitvoer = vrij.size() > 2 ? vrij[2] : vrij[0];
  int status = 0;
  // The lock lives in slot until the function returns, so it covers the save.
  const std::shared_ptr<void> slot = d.Slot(uitvoer, forceer, status);
  if (!slot) return status;
  TCompetitie comp;
  if (!d.Laad(vrij[0], comp)) return 1;
  // Classes are numbered from 1 on the command line and a null tab counts as absent; with two
  // tabs, --class 3 is refused.
  if (klasse > static_cast<int>(comp.Tabs.size()) ||
      !comp.Tabs[static_cast<std::size_t>(klasse - 1)])
    return d.Gebruiksfout("--class: geen klasse " + std::to_string(klasse));
  std::string bytes;
  if (const auto reden = d.LeesInvoer(vrij[1], bytes)) {
    d.Meld(vrij[1] + ": kan het bestand niet lezen (" + *reden + ")");
    return 1;
  }
  const TRijdersUitkomst u = ImporteerRijders(comp, klasse - 1, bytes);
  if (!u.Fout.empty()) {
    d.Meld(vrij[1] + ": " + u.Fout);
    for (const std::string& w : u.Wie) d.Meld(w);
    return 4;
  }
  if (const int s = d.Bewaar(comp, uitvoer)) return s;
  const std::string uit =
      std::to_string(u.Toegevoegd) + (u.Toegevoegd == 1 ? " rijder" : " rijders") + " toegevoegd\n";
  // Status 3 when the count cannot be printed, even though the file was already saved.
  return std::fputs(uit.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 3;
}

}  // namespace kzo
