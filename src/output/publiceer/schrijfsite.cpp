/*
 * Writes a list of site files under one folder, and makes a stored-state copy of a competition to
 * publish from. SchrijfSite makes the base folder, then goes through the files in order: it makes
 * each subfolder once, skips any file whose stored bytes equal the new content, and reports
 * progress after each file, written or skipped. BewaardeKopie reloads comp from the bytes a save
 * would write, then puts back, rider by rider in row order, the results a BM choice set aside.
 */
#include "output/publiceer/schrijfsite.h"

#include <cstdint>
#include <set>
#include <span>

#include "core/file/bestand.h"
#include "core/file/gewoonbestand.h"

namespace kzo {

namespace {

// The bytes are there already: the file is not written again.
bool Gelijk(IBestandsOpslag& opslag, const std::string& pad, const std::string& inhoud) {
  std::vector<std::uint8_t> bytes;
  // When LeesBestand returns true the bytes count as different, and the file is written.
  if (opslag.LeesBestand(pad, inhoud.size(), bytes)) return false;
  return bytes.size() == inhoud.size() &&
         std::equal(bytes.begin(), bytes.end(), inhoud.begin(),
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
}

}  // namespace

TFout SchrijfSite(IBestandsOpslag& opslag, const std::string& map,
                  const std::vector<TSiteBestand>& site, const TSiteVoortgang& voortgang) {
  std::string basis = map;
  while (basis.size() > 1 && (basis.back() == '/' || basis.back() == '\\')) basis.pop_back();
  // The reason "geen map" gets its own message; any other reason is reported as a folder that
  // could not be made.
  if (const auto reden = MaakMap(basis))
    return *reden == "geen map" ? TFout(basis + ": kan niet schrijven: geen map")
                                : TFout(basis + ": kan de map niet maken: " + *reden);
  // Subfolders already made, so each is made only once however many files it holds.
  std::set<std::string> gemaakt;
  for (std::size_t i = 0; i < site.size(); ++i) {
    const TSiteBestand& b = site[i];
    const std::string pad = basis + "/" + b.Naam;
    if (const std::size_t slash = b.Naam.rfind('/'); slash != std::string::npos) {
      const std::string sub = basis + "/" + b.Naam.substr(0, slash);
      if (gemaakt.insert(sub).second)
        if (const auto reden = MaakMap(sub))
          return TFout(sub + ": kan de map niet maken: " + *reden);
    }
    if (!Gelijk(opslag, pad, b.Inhoud))
      if (TFout f = SchrijfUitvoerBestand(
              opslag, pad,
              std::span(reinterpret_cast<const std::uint8_t*>(b.Inhoud.data()), b.Inhoud.size())))
        return f;
    // Progress is reported for skipped files too, so gedaan reaches totaal.
    if (voortgang) voortgang(i + 1, site.size());
  }
  return {};
}

std::unique_ptr<TCompetitie> BewaardeKopie(const TCompetitie& comp) {
  auto kopie = std::make_unique<TCompetitie>();
  // Reloading the bytes a save would write gives a copy without computed standings, stamped with
  // comp's Lettertype and UpDate.
  BestandLaden(*kopie, GestempeldeBytes(comp, {comp.Club.Lettertype, comp.Club.UpDate}));
  // The file holds the riders of each class in row order; a BM choice of the standings
  // moved results that the riders keep a copy of.
  std::size_t t = 0;
  for (const auto& k : comp.Tabs) {
    if (!k) continue;
    TKlasse* kk = t < kopie->Tabs.size() ? kopie->Tabs[t].get() : nullptr;
    ++t;
    if (!kk) continue;
    int rij = 1;
    for (int r = 1; r < k->SG.RowCount(); ++r) {
      const TRijder* rd = k->SG.Rijder(r);
      if (!rd) continue;
      TRijder* kr = rij < kk->SG.RowCount() ? kk->SG.Rijder(rij) : nullptr;
      ++rij;
      // Results a BM choice saved aside are written over the reloaded ones. Every matched rider
      // then gets ResetUitslagen.
      if (kr && rd->SavedUitslagen())
        for (int u = 0; u < MaxUitslagen; ++u) kr->Rijder.uitslag[u] = rd->SaveUitslag[u];
      if (kr) kr->ResetUitslagen();
    }
  }
  // The copy keeps comp's file name and active tab, and starts marked unchanged.
  kopie->Bestandsnaam = comp.Bestandsnaam;
  kopie->ActieveTab = comp.ActieveTab;
  kopie->WisGewijzigd();
  return kopie;
}

}  // namespace kzo
