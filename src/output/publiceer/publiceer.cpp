/*
 * Builds the published site of a competition. For each chosen class it computes the standing, the
 * day classifications and each rider's positions over the season into a site::TKlasse, then
 * renders every page and JSON file into a list of named files. Publiceer turns on the display of
 * discarded results, and it puts DisplayInfo and ActieveTab back afterwards, because Dagklassement
 * changes ActieveTab while the classes are gathered. Class folders share one set of taken names,
 * so no two classes get the same folder. GelijkUitlegRegels reads the tie explanations of every
 * class from the standings already in comp.
 */
#include "output/publiceer/publiceer.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/model/mijndata.h"
#include "core/records/datum.h"
#include "core/records/punten.h"
#include "core/scoring/dagklassement.h"
#include "core/scoring/eindstand.h"
#include "core/scoring/regels.h"
#include "core/scoring/sorteren.h"
#include "core/scoring/verloop.h"
#include "output/publiceer/site.h"

namespace kzo {

namespace {

// The folder of a class: its name in lower-case ASCII letters and digits, other runs of
// characters as one "-"; a second class of the same folder name gets "-2" and so on.
std::string MapNaam(const std::string& naam, std::set<std::string>& bezet) {
  std::string m;
  for (unsigned char c : naam) {
    // The c < 0x80 test keeps out bytes above ASCII even where the locale counts them as letters.
    // They act as separators like any other character, so "Jeugd (<12)" becomes "jeugd-12" once
    // the trailing "-" is stripped.
    if (std::isalnum(c) && c < 0x80)
      m += static_cast<char>(std::tolower(c));
    else if (!m.empty() && m.back() != '-')
      m += '-';
  }
  while (!m.empty() && m.back() == '-') m.pop_back();
  // An empty name, or one without any ASCII letter or digit, gets this folder name.
  if (m.empty()) m = "klasse";
  std::string uit = m;
  // bezet holds the folders handed out so far, and insert fails on a taken name, so the first free
  // name of m, m-2, m-3 and so on is recorded and used. Two classes named "Heren" get "heren" and
  // "heren-2".
  for (int i = 2; !bezet.insert(uit).second; ++i) uit = m + "-" + std::to_string(i);
  return uit;
}

// Gives the indexes of the existing (non-null) classes in tab order, limited to klassen unless
// that list is empty. An index in klassen without a class is skipped.
std::vector<int> GekozenTabs(const TCompetitie& comp, const std::vector<int>& klassen) {
  std::vector<int> tabs;
  for (int t = 0; t < static_cast<int>(comp.Tabs.size()); ++t)
    if (comp.Tabs[static_cast<std::size_t>(t)] &&
        (klassen.empty() || std::find(klassen.begin(), klassen.end(), t) != klassen.end()))
      tabs.push_back(t);
  return tabs;
}

// Builds one result of a rider for the site. When the club stores places, a place converts to
// points and stays the place. Otherwise the value is points, and the place derived from it is
// clamped at 0.
site::TUitslag Uitslag(const TRijder& rd, int u, TCompetitie& comp, char decimaal) {
  const TClubInfo& club = comp.Club;
  site::TUitslag s;
  s.Nummer = u;
  s.Waarde = Onbemerkt(rd.Uitslag(u));
  s.Tekst = rd.VeldStr(VeldUitslag, u, club, decimaal);
  if (s.Waarde >= 0)
    s.Punten = SlaatPlaatsenOp(club) && s.Waarde >= 1 ? PlaatsNaarPunten(club, s.Waarde) : s.Waarde;
  if (s.Waarde >= 1)
    s.Plaats = SlaatPlaatsenOp(club) ? s.Waarde : std::max(PuntenNaarPlaats(club, s.Waarde), 0);
  s.Geschrapt = rd.Unused(u);
  // Values at or below UitDns take as remark part 3 of the club data held for this rider and this
  // result.
  if (s.Waarde <= UitDns)
    s.Opmerking = MeerdereRegels(DeelTekst(comp.MynData.GetData(rd.Sleutel(), u), 3));
  return s;
}

struct TDagRegel {
  std::string Positie;
  const TRijder* Rijder;
  int Totaal;
};

// The day classification of a series of two or more results, as the day window makes it:
// on the class without a standing, as the window is only opened then.
std::vector<TDagRegel> Dagklassement(TCompetitie& comp, int tab, const TRaceDag& d, int eindOptie) {
  std::vector<TDagRegel> regels;
  // A day of a single result (Tot <= Van), or one not ridden, gets no classification.
  if (d.Tot <= d.Van || !d.Gereden) return regels;
  // TDagKlassement works on the active tab, so it is set here; Publiceer restores the previous one
  // afterwards.
  comp.ActieveTab = tab;
  TDagKlassement dk(comp, d.Van, d.Tot, BMKeuze(eindOptie) != 0);
  // Row 0 is the header; rows without a rider, or with a negative Netto, are left out.
  for (int r = 1; r < dk.RowCount(); ++r)
    if (const TRijder* rd = dk.Rijder(r); rd && rd->Netto >= 0)
      regels.push_back({dk.Positie(r), rd, rd->Netto});
  return regels;
}

// Gathers one class: its folder, results, standing texts and tie notes, the ridden race days with
// their day classifications, and per rider the totals, results and position history.
site::TKlasse Klasse(TCompetitie& comp, int tab, const TPubliceerKeuze& keuze, char decimaal,
                     const TStandRegels& regels, TMeldLijst* meldingen,
                     std::set<std::string>& mappen) {
  TKlasse& k = *comp.Tabs[static_cast<std::size_t>(tab)];
  const TClubInfo& club = comp.Club;
  site::TKlasse s;
  s.Naam = k.Naam();
  s.Map = MapNaam(s.Naam, mappen);
  s.Uitslagen = std::min(k.NR_Uit(), MaxUitslagen);

  // The standing is removed before the day classifications are made, because their window needs
  // the class without one.
  VerwijderEindstand(k);
  std::map<int, std::vector<TDagRegel>> dagKlassement;
  for (const TRaceDag& d : RaceDagen(k))
    dagKlassement[d.Van] = Dagklassement(comp, tab, d, keuze.EindOptie);

  TVerloop verloop;
  TTellend tellend{};
  const TRekenContext ctx{club,          tellend,   keuze.EindOptie, decimaal,
                          &comp.MynData, meldingen, &regels};
  // Only a class with at least one result gets a standing. Otherwise the race days still come from
  // RaceDagen, so the pages can list them.
  if (k.AantalUitslagen() >= 1) {
    verloop = BerekenVerloop(k, tab, ctx, EindKeuzeVan(keuze.EindOptie), NettoAantal(&k, club));
    s.Stand = true;
    s.Methode = VulTekstIn(NettoMethodeTekst(comp, tab), comp, tab);
    s.Regels = RegelsTekst(regels.Regels);
    s.Gelijk = LegStandUit(k, ctx);
  } else {
    verloop.Dagen = RaceDagen(k);
  }
  // The last k.BN grid columns are the totals. Their headers and kinds are copied once for the
  // class (-1 for a column without data), and each rider gets one value per column below.
  const int totaalVan = k.SG.ColCount() - k.BN;
  for (int c = totaalVan; c < k.SG.ColCount(); ++c) {
    const TColData* cd = k.SG.Kolom(c);
    s.TotaalKoppen.push_back(k.SG.Kop(c));
    s.TotaalSoorten.push_back(cd ? cd->mode : -1);
  }

  // The ridden race days, and of the riders the position after each of them.
  std::vector<std::size_t> gereden;
  // gereden keeps the indexes into verloop.Dagen of the ridden days only, so each rider's Verloop
  // lines up with s.Dagen.
  for (std::size_t d = 0; d < verloop.Dagen.size(); ++d) {
    const TRaceDag& rd = verloop.Dagen[d];
    if (!rd.Gereden) continue;
    gereden.push_back(d);
    site::TDag dag;
    dag.Van = rd.Van;
    dag.Tot = rd.Tot;
    if (rd.Info) {
      dag.Datum = rd.Info->Datum.Get();
      dag.Opmerking = rd.Info->Opmerking.Get();
      dag.NietTellend = (rd.Info->Optie & ReeksNietTellend) != 0;
    }
    dag.Pagina = "dag-" + std::to_string(rd.Van) + ".html";
    s.Dagen.push_back(std::move(dag));
  }

  std::vector<const TRijder*> volgorde;
  // Maps a grid row to the rider's place in volgorde and s.Rijders, or -1 for a row without a
  // rider. Tie notes name rows and are turned into that place through it.
  std::vector<int> index(static_cast<std::size_t>(k.SG.RowCount()), -1);  // row -> rider
  std::set<std::string> paginas;
  for (int r = 1; r < k.SG.RowCount(); ++r) {
    const TRijder* rd = k.Rijder(r);
    if (!rd) continue;
    index[static_cast<std::size_t>(r)] = static_cast<int>(volgorde.size());
    volgorde.push_back(rd);
    site::TRijder sr;
    sr.Id = rd->Rijder.IDnum;
    sr.Naam = rd->VeldStr(VeldNaam, 0, club, decimaal);
    sr.Startnr = rd->Rijder.RijNr.Get();
    // The identity names the page, so that its address stays from season to season; a
    // damaged file may hold one twice.
    std::string pagina = "rijder-" + std::to_string(sr.Id);
    // A second rider with identity 42 gets "rijder-42-2".
    for (int i = 2; !paginas.insert(pagina).second; ++i)
      pagina = "rijder-" + std::to_string(sr.Id) + "-" + std::to_string(i);
    sr.Pagina = pagina + ".html";
    sr.BM = rd->BM();
    // Position, NK and penalty or bonus are only filled when a standing was computed.
    if (s.Stand) {
      sr.Positie = k.SG.Rij(r).positie;
      sr.NK = rd->NietGeklasseerd;
      sr.StrafBonus = rd->StrafBonus;
      if (sr.StrafBonus != 0)
        if (const auto sb = LeesStrafBonus(comp.MynData, rd->Rijder.IDnum))
          sr.StrafOpmerking = sb->Opmerking;
    }
    for (int c = totaalVan; c < k.SG.ColCount(); ++c) {
      const TColData* cd = k.SG.Kolom(c);
      sr.Totalen.push_back(cd ? rd->VeldStr(cd->mode, cd->Data, club, decimaal) : "");
    }
    for (int u = 1; u <= s.Uitslagen; ++u) sr.Uitslagen.push_back(Uitslag(*rd, u, comp, decimaal));
    const std::vector<int>& pos = verloop.Van(rd);
    for (std::size_t d : gereden) {
      // A day past the end of the rider's history counts as 0, no position.
      sr.Verloop.push_back(d < pos.size() ? pos[d] : 0);
      // LaagstePositie ends as the largest position number any rider held after any ridden day.
      s.LaagstePositie = std::max(s.LaagstePositie, sr.Verloop.back());
    }
    // Movement compares the last two ridden days. Positions 5 then 3 give Verschil 2; 0 then 4
    // marks the rider Nieuw.
    if (sr.Verloop.size() >= 2) {
      const int voor = sr.Verloop[sr.Verloop.size() - 2], na = sr.Verloop.back();
      sr.Nieuw = voor == 0 && na > 0;
      if (voor > 0 && na > 0) sr.Verschil = voor - na;
    }
    s.Rijders.push_back(std::move(sr));
  }
  // Tie explanation i concerns grid rows Rij and Rij + 1. The riders on both rows get footnote i +
  // 1, 1-based.
  for (std::size_t i = 0; i < s.Gelijk.size(); ++i)
    for (int r : {s.Gelijk[i].Rij, s.Gelijk[i].Rij + 1})
      if (const int x = index[static_cast<std::size_t>(r)]; x >= 0)
        s.Rijders[static_cast<std::size_t>(x)].Voetnoten.push_back(static_cast<int>(i + 1));
  // Day classification riders are found by pointer in volgorde, which gives their index in
  // s.Rijders; one not found there is dropped.
  for (site::TDag& d : s.Dagen)
    for (const TDagRegel& g : dagKlassement[d.Van])
      if (const auto p = std::find(volgorde.begin(), volgorde.end(), g.Rijder); p != volgorde.end())
        d.Klassement.push_back(
            {g.Positie, static_cast<std::size_t>(p - volgorde.begin()), std::to_string(g.Totaal)});
  return s;
}

}  // namespace

// Fills a site::TSite from the chosen classes, then renders the index, the style sheet and the
// competition JSON, followed per class by its page, its standings JSON, each day page and each
// rider page. Classes come in tab order and riders in grid order, so the same input gives the same
// list.
std::vector<TSiteBestand> Publiceer(TCompetitie& comp, const TPubliceerKeuze& keuze, char decimaal,
                                    TMeldLijst* meldingen) {
  site::TSite s;
  s.Club = comp.Club.Clubnaam.Get();
  s.Koptekst = comp.Instellingen.Koptekst.Get();
  s.Bijgewerkt = BestandsDatumTekst(comp.Club.UpDate, 2, false);
  // Discarded results are marked on the site whatever the grid shows.
  const std::int32_t weergave = comp.Club.DisplayInfo;
  // This holds only while the classes are gathered. The old bits and the active tab are put back
  // before anything is rendered.
  comp.Club.DisplayInfo |= ToonGeschrapt;
  const int actief = comp.ActieveTab;
  // "stijl" is taken from the start, so no class folder gets that name.
  std::set<std::string> mappen = {"stijl"};
  // The championship rules are read once and shared by every class.
  const TStandRegels regels = LeesStandRegels(comp.MynData);
  for (int tab : GekozenTabs(comp, keuze.Klassen))
    s.Klassen.push_back(Klasse(comp, tab, keuze, decimaal, regels, meldingen, mappen));
  comp.Club.DisplayInfo = weergave;
  comp.ActieveTab = actief;

  std::vector<TSiteBestand> uit;
  uit.push_back({"index.html", site::IndexPagina(s)});
  uit.push_back({"stijl.css", site::StijlBlad()});
  uit.push_back({"competitie.json", site::CompetitieJson(s)});
  for (const site::TKlasse& k : s.Klassen) {
    uit.push_back({k.Map + "/index.html", site::KlassePagina(s, k)});
    uit.push_back({k.Map + "/standings.json", site::StandJson(s, k)});
    for (const site::TDag& d : k.Dagen)
      uit.push_back({k.Map + "/" + d.Pagina, site::DagPagina(s, k, d)});
    for (const site::TRijder& r : k.Rijders)
      uit.push_back({k.Map + "/" + r.Pagina, site::RijderPagina(s, k, r)});
  }
  return uit;
}

// Runs LegStandUit on each existing class and puts the class name before each sentence. There is
// no club data and no report list in the context, since only the explanations are wanted.
std::vector<std::string> GelijkUitlegRegels(const TCompetitie& comp, int eindOptie, char decimaal) {
  std::vector<std::string> regels;
  TTellend tellend{};
  // The explanations name the rules where they decided, as the standing applied them.
  const TStandRegels standRegels = LeesStandRegels(comp.MynData);
  const TRekenContext ctx{comp.Club, tellend, eindOptie, decimaal, nullptr, nullptr, &standRegels};
  for (const auto& k : comp.Tabs) {
    if (!k) continue;
    for (const TGelijkUitleg& u : LegStandUit(*k, ctx)) regels.push_back(k->Naam() + ": " + u.Zin);
  }
  return regels;
}

}  // namespace kzo
