/*
 * Runs the publish command. It parses the arguments, loads the competition, settles the standing
 * and out-of-competition choice, computes the site pages and writes them into a folder. An
 * explicit --standing or --bm wins over the choice remembered in the competition, because
 * OnthoudenStand fills in only what was not given. Messages from the computation go to standard
 * error before the site is written.
 */
#include "kzo_tool_publiceer.h"

#include <cstdio>

#include "core/file/keuzes.h"
#include "core/scoring/meldlijst.h"
#include "kzo_tool_stand.h"
#include "output/publiceer/publiceer.h"
#include "output/publiceer/schrijfsite.h"
#include "platform/qtbestandsopslag.h"

namespace kzo {

namespace {

// Adds the input file, the output folder and the class selection to the shared standing options;
// the selection stays "all" unless --classes sets it.
struct TPubliceerOpdracht : TToolStand {
  std::string invoer, map;
  std::string klassen = "all";
};

// Returns an empty string when the arguments are valid, else the usage message; options may stand
// anywhere among the two free arguments.
std::string LeesArgumenten(const std::vector<std::string>& args, TPubliceerOpdracht& op) {
  std::vector<std::string> vrij;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool heeftWaarde = i + 1 < args.size();
    // The next argument is read ahead, but only the value options consume it with ++i.
    const std::string w = heeftWaarde ? args[i + 1] : std::string();
    if (a == "--classes") {
      if (!heeftWaarde) return "--classes verwacht all, current of een lijst";
      op.klassen = w;
      ++i;
    } else if (a == "--standing") {
      const std::optional<int> k = heeftWaarde ? StandKeuze(w) : std::nullopt;
      // "none" maps to -1 in StandKeuze and is refused here.
      if (!k || *k < 0) return "--standing verwacht net, gross, net+gross, day of average";
      op.eindOptie = *k;
      op.standGegeven = true;
      ++i;
    } else if (a == "--bm") {
      // Without a following argument w is empty, which BMKeuzeVan rejects.
      const std::optional<int> bm = BMKeuzeVan(w);
      if (!bm) return "--bm verwacht 0, 1, 2 of 3";
      op.bm = *bm;
      op.bmGegeven = true;
      ++i;
    } else if (a.size() > 1 && a[0] == '-') {
      return "onbekende optie " + a;
    } else {
      vrij.push_back(a);
    }
  }
  if (vrij.size() != 2) return "publish verwacht COMPETITIE en MAP";
  op.invoer = vrij[0];
  op.map = vrij[1];
  return {};
}

}  // namespace

int PubliceerOpdracht(const std::vector<std::string>& args, const TToolDiensten& d) {
  TPubliceerOpdracht op;
  if (std::string fout = LeesArgumenten(args, op); !fout.empty()) return d.Gebruiksfout(fout);
  TCompetitie comp;
  if (!d.Laad(op.invoer, comp)) return 1;
  OnthoudenStand(op, LeesKeuzes(comp.MynData));
  // A site always shows a standing.
  if (!op.eindOptie) op.eindOptie = EindBrutoNetto | EindNetto | EindBruto;
  TPubliceerKeuze keuze;
  // The bm choice is shifted into the bits above the standing; bm 2 gives 2 << 4 = 32 before
  // masking with EindBMVeld.
  keuze.EindOptie = *op.eindOptie | ((op.bm << 4) & EindBMVeld);
  if (op.klassen == "current") {
    // "current" is passed as the single entry 0; for "all" Klassen keeps its default.
    keuze.Klassen = {0};
  } else if (op.klassen != "all") {
    const auto tabs = d.TabLijst(op.klassen, comp);
    if (!tabs) return d.Gebruiksfout("--classes: geen klasse " + op.klassen);
    keuze.Klassen = *tabs;
  }
  TMeldLijst lijst;
  const std::vector<TSiteBestand> site = Publiceer(comp, keuze, d.Decimaal, &lijst);
  for (const auto& r : lijst.Regels()) std::fprintf(stderr, "%s\n", r.Tekst.c_str());
  d.Meld(BMRegel(op));
  TQtBestandsOpslag opslag;
  // A failed write is reported and gives status 3.
  if (TFout f = SchrijfSite(opslag, op.map, site)) {
    d.Meld(*f);
    return 3;
  }
  return 0;
}

}  // namespace kzo
