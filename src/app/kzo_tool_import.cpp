#include "kzo_tool_import.h"

#include "core/file/meldingen.h"
#include "core/scoring/uitslagen/volgordecontrole.h"

namespace kzo {

std::vector<std::string> ImportVolgorde(std::string_view formaat, const TImportKolommen& kolommen,
                                        std::string_view bytes, const TKlasse& k,
                                        std::string& fout) {
  TImport imp;
  if (formaat == "csv")
    imp = ImporteerCsv(bytes, kolommen);
  else if (formaat == "orbits")
    imp = ImporteerOrbits(bytes);
  else
    imp = ImporteerRMonitor(bytes);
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
  if (c.Melding) {
    run.Status = 4;
    run.Fouten.push_back(MeldingTekst(c.Melding));
    if (!c.Wie.empty()) run.Fouten.push_back(c.Wie);
    return run;
  }
  run.Fouten = c.Teksten();
  run.Samenvatting = c.Samenvatting(k);
  if (proef) return run;
  const TSnelUitkomst u = VoerVolgordeIn(comp, k, invoer);
  if (u.Melding || u.Uitslag == 0) {
    // Every line ignored: nothing to enter, as with an empty order.
    run.Status = 4;
    run.Fouten = {MeldingTekst(u.Melding ? u.Melding : 21)};
  }
  return run;
}

}  // namespace kzo
