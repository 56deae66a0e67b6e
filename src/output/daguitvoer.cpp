/*
 * Builds the day classification's outputs from one list of cells per row. Cellen picks the day
 * grid's columns that the options keep, adds the extra rider fields and gives each cell an
 * alignment. The tab-separated lines of DagTekstRegels become the clipboard text, which stays
 * UTF-8, or the text file. DagHtml places the same cells in a table. Regel turns each text-file
 * and HTML line into Windows-1252 with CR LF, and SchrijfDagUitvoer writes those bytes unchanged.
 */
#include "output/daguitvoer.h"

#include <algorithm>
#include <cstdio>

#include "core/file/gewoonbestand.h"
#include "core/records/cp1252.h"
#include "core/records/datum.h"
#include "core/records/opties.h"

namespace kzo {

namespace {

enum class TUitlijn { Links, Midden, Rechts };

// The alignment only matters for HTML; TabRegel drops it, so both outputs can share one Cellen
// call per row.
struct TCel {
  std::string tekst;
  TUitlijn uitlijn;
};

// Returns null when ActieveTab is negative or past the tabs, so callers must handle having no
// class.
const TKlasse* Actief(const TCompetitie& comp) {
  return comp.ActieveTab >= 0 && comp.ActieveTab < static_cast<int>(comp.Tabs.size())
             ? comp.Tabs[static_cast<std::size_t>(comp.ActieveTab)].get()
             : nullptr;
}

bool MetExtra(const TClubInfo& club, const TDagUitOpties& o) {
  return o.Extra && ExtraVeldenGetoond(club);
}

// The cells of the header row (r == 0) or of day row r, in the day grid's column order.
std::vector<TCel> Cellen(const TDagKlassement& d, const TCompetitie& comp, const TDagUitOpties& o,
                         int r, char decimaal) {
  const TClubInfo& club = comp.Club;
  const TRijder* rd = r > 0 ? d.Rijder(r) : nullptr;
  std::vector<TCel> cellen;
  cellen.push_back({d.CelTekst(0, r, decimaal), TUitlijn::Links});
  // Starts true when no extra fields are wanted, so the extra block runs at most once, just before
  // the first result column; a grid with no result column never writes them.
  bool extraGedaan = !MetExtra(club, o);
  for (int c = 1; c < d.ColCount(); ++c) {
    const TDagKolom& kol = d.Kolom(c);
    const std::string tekst = d.CelTekst(c, r, decimaal);
    switch (kol.mode) {
      case VeldNaam:
        cellen.push_back({tekst, TUitlijn::Links});
        break;
      case VeldNetto:
        // The header cell stays left-aligned while the numbers below it align right; the start
        // number and gross columns do the same.
        cellen.push_back({tekst, r == 0 ? TUitlijn::Links : TUitlijn::Rechts});
        break;
      case VeldStartnr:
        if (o.Startnummer) cellen.push_back({tekst, r == 0 ? TUitlijn::Links : TUitlijn::Midden});
        break;
      case VeldUitslag:
        if (!extraGedaan) {
          extraGedaan = true;
          for (int f = 1; f <= 3; ++f) {
            if (!ToonExtraVeld(club, f)) continue;
            // The header takes field f's name from the club; a day row without a rider gets an
            // empty cell so the columns stay lined up.
            cellen.push_back({r == 0 ? club.Veldnaam[f - 1].Get()
                              : rd   ? rd->VeldStr(VeldExtra1 + f - 1, 1, club, decimaal)
                                     : std::string(),
                              TUitlijn::Links});
          }
        }
        cellen.push_back({tekst, TUitlijn::Midden});
        break;
      case VeldBruto:
        if (o.Vervang) cellen.push_back({tekst, r == 0 ? TUitlijn::Links : TUitlijn::Rechts});
        break;
      // Any other column mode is left out of both outputs.
      default:
        break;
    }
  }
  return cellen;
}

std::string TabRegel(const std::vector<TCel>& cellen) {
  std::string regel;
  for (const TCel& cel : cellen) {
    if (!regel.empty()) regel += '\t';
    regel += cel.tekst;
  }
  return regel;
}

// The input is UTF-8; every line of the file and the HTML goes through here, which is what makes
// their bytes Windows-1252.
void Regel(std::string& uit, std::string_view utf8) {
  uit += Utf8NaarCp1252(utf8);
  uit += "\r\n";
}

void HtmlRij(std::string& uit, std::string_view tr, const std::vector<TCel>& cellen) {
  Regel(uit, tr);
  for (const TCel& cel : cellen) {
    // An empty or single-space cell becomes a non-breaking space rather than an empty td.
    if (cel.tekst.empty() || cel.tekst == " ") {
      Regel(uit, "<td>&nbsp</td>");
      continue;
    }
    const char* td = cel.uitlijn == TUitlijn::Midden   ? "<td align=center>"
                     : cel.uitlijn == TUitlijn::Rechts ? "<td align=right>"
                                                       : "<td>";
    // The text is escaped before conversion, and the tr and td markup is added around it
    // unescaped.
    Regel(uit, td + HtmlTekst(cel.tekst) + "</td>");
  }
  Regel(uit, "</tr>");
}

}  // namespace

bool ExtraVeldenGetoond(const TClubInfo& club) {
  return ToonExtraVeld(club, 1) || ToonExtraVeld(club, 2) || ToonExtraVeld(club, 3);
}

std::string DagTitel(const TCompetitie& comp) {
  const TKlasse* k = Actief(comp);
  return comp.Club.Clubnaam.Get() + " - " + (k ? k->Naam() : std::string());
}

std::string DagInfoRegel(const TDagKlassement& d, const TCompetitie& comp) {
  std::string regel = "Info uitslag";
  const TKlasse* k = Actief(comp);
  if (!k) return regel;
  const bool metJaar = ToonJaar(comp.Club);
  int tot = 0;  // the last result of the group listed last
  for (int c = 1; c < d.ColCount(); ++c) {
    const TDagKolom& kol = d.Kolom(c);
    // tot skips the later columns of a series already listed. For example, series 3+5 is listed at
    // result 3 and sets tot to 5, so results 4 and 5 are skipped and result 6 is checked again.
    if (kol.mode != VeldUitslag || kol.Data <= tot) continue;
    const int kolom = k->UitslKolom(kol.Data);
    // Guards a day column whose result has no column in the class grid.
    const TColData* cd = kolom < k->SG.ColCount() ? k->SG.Kolom(kolom) : nullptr;
    if (!cd || !cd->info) continue;
    const TUitslagInfo& i = *cd->info;
    regel += ", " + std::to_string(i.Uitsl[0]);
    if (i.Uitsl[0] < i.Uitsl[1]) regel += "+" + std::to_string(i.Uitsl[1]);
    regel += ": ";
    if (!i.Datum.Leeg()) regel += DatumTekst(i.Datum.Get(), 0, false, metJaar);
    if (!i.Opmerking.Leeg()) regel += " " + i.Opmerking.Get();
    tot = std::max<int>(kol.Data, i.Uitsl[1]);
  }
  return regel;
}

std::vector<int> DagUitRijen(const TDagKlassement& d, const TDagUitOpties& o, char decimaal) {
  // The day total and the replacement points are the grid's last two columns.
  const int totaal = d.ColCount() - 2, vervang = d.ColCount() - 1;
  int laatste = d.RowCount() - 1;
  if (!o.ZonderPunten) {
    laatste = 0;
    // Rows without points before the last row that has points are still written; only the trailing
    // ones are dropped. For example, with totals in rows 2 and 4 of 6, rows 1 to 4 are written.
    for (int r = 1; r < d.RowCount(); ++r)
      if (d.Rijder(r) &&
          (!d.CelTekst(totaal, r, decimaal).empty() || !d.CelTekst(vervang, r, decimaal).empty()))
        laatste = r;
  }
  std::vector<int> rijen;
  for (int r = 1; r <= laatste; ++r)
    if (d.Rijder(r)) rijen.push_back(r);
  return rijen;
}

std::vector<std::string> DagTekstRegels(const TDagKlassement& d, const TCompetitie& comp,
                                        const TDagUitOpties& o, char decimaal) {
  std::vector<std::string> regels;
  regels.push_back(DagTitel(comp));
  if (o.Informatie) regels.push_back(DagInfoRegel(d, comp));
  regels.push_back(TabRegel(Cellen(d, comp, o, 0, decimaal)));
  for (int r : DagUitRijen(d, o, decimaal))
    regels.push_back(TabRegel(Cellen(d, comp, o, r, decimaal)));
  return regels;
}

std::string DagTekstBestand(const TDagKlassement& d, const TCompetitie& comp,
                            const TDagUitOpties& o, char decimaal) {
  std::string uit;
  for (const std::string& regel : DagTekstRegels(d, comp, o, decimaal)) Regel(uit, regel);
  return uit;
}

std::string DagKlembordTekst(const TDagKlassement& d, const TCompetitie& comp,
                             const TDagUitOpties& o, char decimaal) {
  std::string uit;
  for (const std::string& regel : DagTekstRegels(d, comp, o, decimaal)) uit += regel + "\r\n";
  return uit;
}

std::string DagHtml(const TDagKlassement& d, const TCompetitie& comp, const TDagUitOpties& o,
                    char decimaal) {
  // The escaped title is reused in the page title and in the heading.
  const std::string titel = HtmlTekst(DagTitel(comp));
  std::string uit;
  Regel(uit, "<html>");
  Regel(uit, "<head>");
  Regel(uit, "<title>" + titel + " dagklassement</title>");
  Regel(uit, "<META name=\"generator\" content=\"Kzobaan voor Windows\">");
  // The bytes are Windows-1252, as in the standings export.
  Regel(uit, "<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
  Regel(uit, "</head>");
  Regel(uit, "");
  Regel(uit, "<body>");
  if (o.Informatie) {
    Regel(uit, "<p>Dagklassement: " + titel + "<br>");
    Regel(uit, HtmlTekst(DagInfoRegel(d, comp)) + "</p>");
  } else {
    Regel(uit, "<p>Dagklassement: " + titel + "</p>");
  }
  Regel(uit, "<table border=1 cellspacing=0 cellpadding=2>");
  HtmlRij(uit, "<tr bgcolor=\"silver\">", Cellen(d, comp, o, 0, decimaal));
  for (int r : DagUitRijen(d, o, decimaal)) HtmlRij(uit, "<tr>", Cellen(d, comp, o, r, decimaal));
  Regel(uit, "</table>");
  Regel(uit, "</body>");
  Regel(uit, "</html>");
  return uit;
}

TSchrijfUitkomst SchrijfDagUitvoer(const std::string& pad, std::string_view bytes) {
  std::FILE* f = OpenBestand(pad, "wb");
  if (!f) return TSchrijfUitkomst::NietAangemaakt;
  // The file is opened in binary mode, so the CR LF already in bytes is written as it is.
  bool goed = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fflush and fclose are called before goed is tested, so the file is always closed; a failure at
  // any step gives SchrijfFout.
  goed = std::fflush(f) == 0 && goed;
  goed = std::fclose(f) == 0 && goed;
  return goed ? TSchrijfUitkomst::Goed : TSchrijfUitkomst::SchrijfFout;
}

}  // namespace kzo
