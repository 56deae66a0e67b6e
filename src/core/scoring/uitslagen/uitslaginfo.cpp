#include "core/scoring/uitslagen/uitslaginfo.h"

#include <algorithm>

#include "core/records/opties.h"

namespace kzo {

namespace {

// The column object of result r, when the class has that result column.
TColData* UitslagKolom(TKlasse& k, int r) {
  const long long c = 0LL + k.UitslPos + r - 1;
  if (r < 1 || c >= k.SG.ColCount()) return nullptr;
  TColData* cd = k.SG.Kolom(static_cast<int>(c));
  return cd && cd->mode == VeldUitslag ? cd : nullptr;
}

bool Overlapt(long long van1, long long tot1, long long van2, long long tot2) {
  return van1 <= tot2 && van2 <= tot1;
}

// No two series of a class may share a result: the other series that reach into the
// one on column kolom go.
void WisOverlappendeReeksen(TKlasse& k, int kolom) {
  const TUitslagInfo& nieuw = *k.SG.Kolom(kolom)->info;
  for (int c = k.UitslPos; c < k.SG.ColCount(); ++c) {
    TColData* cd = k.SG.Kolom(c);
    if (c == kolom || !cd || cd->mode != VeldUitslag || !cd->info) continue;
    if (Overlapt(cd->info->Uitsl[0], cd->info->Uitsl[1], nieuw.Uitsl[0], nieuw.Uitsl[1]))
      cd->DelInfo();
  }
}

}  // namespace

std::string InfoDatumOpslag(std::string_view tekst, const TKlok& klok) {
  // Digits only, as a masked field takes them: two for the day, two for the month, the
  // rest for the year.
  std::string delen;
  const bool cijfers = tekst.size() > 2 && tekst.find_first_not_of("0123456789") == tekst.npos;
  if (cijfers) {
    delen = std::string(tekst.substr(0, 2)) + '-' + std::string(tekst.substr(2, 2));
    if (tekst.size() > 4) delen += '-' + std::string(tekst.substr(4));
    tekst = delen;
  }
  TDatum d = LeesDatum(tekst, 0);
  VulDatumAan(0, d, klok);
  return DatumOpslag(d);
}

std::string InfoDatumTekst(std::string_view opgeslagen) {
  return DatumTekst(opgeslagen, 0, false, true);
}

TInfoAntwoord BewaarReeksInfo(TCompetitie& comp, TKlasse& k, int loaded, TUitslagInfo& ui,
                              TInfoInvoer& invoer, const std::function<TInfoAntwoord()>& vraag) {
  const int n = k.NR_Uit();
  if (n <= 0) return TInfoAntwoord::Ja;
  // Kept inside the result columns: a series beyond them would have no column to live on.
  invoer.eerste = std::clamp(invoer.eerste, 1, n);
  invoer.laatste = std::clamp(invoer.laatste, invoer.eerste, n);
  const int eerste = invoer.eerste, laatste = invoer.laatste;

  if (!invoer.datumGewijzigd && invoer.opmerking == ui.Opmerking.Get() && eerste == ui.Uitsl[0] &&
      laatste == ui.Uitsl[1])
    return TInfoAntwoord::Ja;

  // Another series in the range is asked about once; after Ja every one of them goes.
  const int offset = k.UitslPos - 1;
  bool gevraagd = false;
  for (int r = eerste; r <= laatste; ++r) {
    const int begin = ReeksBegin(k, r + offset);
    if (begin == -1 || begin == loaded) continue;
    if (!gevraagd) {
      gevraagd = true;
      const TInfoAntwoord a = vraag();
      if (a != TInfoAntwoord::Ja) return a;
    }
    k.SG.Kolom(begin)->DelInfo();
  }

  // The series moved or changed its length: its old record goes.
  if (Overlapt(eerste, laatste, ui.Uitsl[0], ui.Uitsl[1]))
    if (TColData* oud = UitslagKolom(k, ui.Uitsl[0])) oud->DelInfo();

  ui.Opmerking.Set(invoer.opmerking);
  ui.Uitsl[0] = eerste;
  ui.Uitsl[1] = laatste;
  ui.Optie = invoer.nietTellend ? ReeksNietTellend : 0;
  TColData* cd = UitslagKolom(k, eerste);
  if (cd) {
    // The flag alone is no series: a record needs a date or a remark.
    if (!ui.Opmerking.Leeg() || !ui.Datum.Leeg())
      cd->SetInfo(ui);
    else
      cd->DelInfo();
  }
  comp.MarkeerGewijzigd();
  ReeksKleuren(k, comp.Club);
  return TInfoAntwoord::Ja;
}

TReeksStap VolgendeReeks(const TKlasse& k, const TUitslagInfo& ui) {
  const int offset = k.UitslPos - 1, laatste = k.SG.ColCount() - 1;
  const long long na = 0LL + ui.Uitsl[1] + offset + 1;
  for (long long c = std::max(na, 0LL); c <= laatste; ++c) {
    const int begin = ReeksBegin(k, static_cast<int>(c));
    if (begin > 2) return {begin, true};
  }
  if (ui.Uitsl[1] > 0 && na <= laatste) return {static_cast<int>(na), false};
  return {k.UitslPos, false};
}

int VorigeReeks(const TKlasse& k, const TUitslagInfo& ui, int huidigeKolom) {
  const int offset = k.UitslPos - 1;
  long long a = 0LL + offset + ui.Uitsl[0];
  a = a >= 4 ? a - 1 : huidigeKolom - 1;
  for (long long c = std::min<long long>(a, k.SG.ColCount() - 1); c >= 3; --c) {
    const int begin = ReeksBegin(k, static_cast<int>(c));
    if (begin > 2) return begin;
  }
  return -1;
}

std::vector<int> SynchroDoelen(const TCompetitie& comp, int bron) {
  std::vector<int> doelen;
  const TKlasse* b = comp.Klasse(bron);
  if (!b) return doelen;
  const int n = b->NR_Uit();
  for (int t = 0; t < static_cast<int>(comp.Tabs.size()); ++t) {
    const TKlasse* k = comp.Klasse(t);
    if (t != bron && k && k->NR_Uit() == n) doelen.push_back(t);
  }
  return doelen;
}

bool SynchroniseerInfo(TCompetitie& comp, const TSynchroKeuze& keuze,
                       const std::function<bool()>& bevestig) {
  TKlasse* bron = comp.Klasse(keuze.bron);
  if (!bron || (!keuze.datum && !keuze.opmerking)) return false;
  const int n = bron->NR_Uit();
  if (n <= 0 || !bevestig()) return false;

  for (int t : keuze.doelen) {
    TKlasse* doel = comp.Klasse(t);
    if (!doel || t == keuze.bron || doel->NR_Uit() != n) continue;
    // The not-counting flags change: standings computed with them would lie.
    VerwijderEindstand(*doel);
    for (int r = 1; r <= n; ++r) {
      const TColData* bc = UitslagKolom(*bron, r);
      TColData* dc = UitslagKolom(*doel, r);
      if (!bc || !dc) continue;
      if (!bc->info) {
        if (!keuze.aanvullen) dc->DelInfo();
        continue;
      }
      TUitslagInfo kopie = *bc->info;
      kopie.Optie = 0;
      if (!keuze.datum) kopie.Datum.Set("");
      if (!keuze.opmerking) kopie.Opmerking.Set("");
      if (dc->info && keuze.aanvullen) {
        if (!dc->info->Datum.Leeg()) kopie.Datum = dc->info->Datum;
        if (!dc->info->Opmerking.Leeg()) kopie.Opmerking = dc->info->Opmerking;
      }
      dc->SetInfo(kopie);
      if (keuze.aanvullen) WisOverlappendeReeksen(*doel, doel->UitslKolom(r));
    }
    ReeksKleuren(*doel, comp.Club);
  }
  comp.MarkeerGewijzigd();
  return true;
}

}  // namespace kzo
