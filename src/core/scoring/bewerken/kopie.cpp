/*
 * Copies a rider either as the raw bytes of its record or as tab-separated text lines, and pastes
 * such a record back into a class. Text copying walks the grid's columns, so the header line and
 * every rider line list the same columns in grid order. Pasting first checks the start number,
 * then takes a row from NieuweRijderRij and gives the rider an identity. It then converts the
 * results to the competition's storage method, dropping them when that cannot be done exactly.
 */
#include "core/scoring/bewerken/kopie.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/records/opties.h"
#include "core/records/punten.h"

namespace kzo {

namespace {

// A field may hold nothing that would start a new column or line.
void VoegVeld(std::string& regel, bool& eerste, std::string veld) {
  // Tabs and line breaks become spaces, so a field holding them still fills a single cell of a
  // single line.
  for (char& c : veld)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  if (!eerste) regel += '\t';
  regel += veld;
  eerste = false;
}

std::string RijderRegel(const TKlasse& k, int r, const TClubInfo& club, char decimaal,
                        bool metUitslagen) {
  const TRijder& rd = *k.Rijder(r);
  std::string regel;
  bool eerste = true;
  // Column 0 is skipped. Column 1 carries the row's position text, and a result column carries its
  // result number in Data. Any other column gives its field number in mode, or 0 when the column
  // has no data.
  for (int c = 1; c < k.SG.ColCount(); ++c) {
    const TColData* kol = k.SG.Kolom(c);
    const int mode = kol ? kol->mode : 0;
    if (c == 1)
      VoegVeld(regel, eerste, k.SG.Rij(r).positie);
    else if (mode == VeldUitslag) {
      if (metUitslagen) VoegVeld(regel, eerste, rd.VeldStr(VeldUitslag, kol->Data, club, decimaal));
    } else {
      VoegVeld(regel, eerste, rd.VeldStr(mode, 0, club, decimaal));
    }
  }
  return regel + "\r\n";
}

std::string KopRegel(const TKlasse& k, bool metUitslagen) {
  std::string regel;
  bool eerste = true;
  for (int c = 1; c < k.SG.ColCount(); ++c) {
    const TColData* kol = k.SG.Kolom(c);
    // Result columns are skipped under the same condition as in RijderRegel, so the header stays
    // aligned with the rider lines.
    if (kol && kol->mode == VeldUitslag && !metUitslagen) continue;
    VoegVeld(regel, eerste, k.SG.Kop(c));
  }
  return regel + "\r\n";
}

template <std::size_t N>
void Herstel(ShortStr<N>& s) {
  const std::string raw(s.Raw());
  s.SetRaw(raw);
}

}  // namespace

std::vector<std::uint8_t> KopieRecord(const TRijder& rd, bool metUitslagen) {
  TRijderInfo r = rd.Rijder;
  if (metUitslagen) {
    // What the file holds: a standing may have changed the results or marked discards.
    for (int u = 0; u < MaxUitslagen; ++u) {
      // Onbemerkt strips the marks, so a stored 1047 is copied as 47.
      const int v = rd.SavedUitslagen() ? rd.SaveUitslag[u] : rd.Rijder.uitslag[u];
      r.uitslag[u] = static_cast<std::int16_t>(Onbemerkt(v));
    }
    r.Optie |= RijderMetUitslagen;
  } else {
    for (auto& u : r.uitslag) u = UitGeen;
  }
  std::vector<std::uint8_t> bytes(KopieGrootte);
  std::memcpy(bytes.data(), &r, KopieGrootte);
  return bytes;
}

std::string KopieTekst(const TKlasse& k, int rij, const TClubInfo& club, char decimaal,
                       bool metUitslagen, bool klasse, bool selectie) {
  // A single rider gives one line with no header, or an empty text when the row holds no rider.
  if (!klasse) return k.Rijder(rij) ? RijderRegel(k, rij, club, decimaal, metUitslagen) : "";
  std::string tekst = KopRegel(k, metUitslagen);
  // Rows start at 1. A row without a rider gives no line, and with selectie neither does one whose
  // rider is not selected.
  for (int r = 1; r < k.SG.RowCount(); ++r) {
    const TRijder* rd = k.Rijder(r);
    if (!rd || (selectie && !rd->Geselecteerd())) continue;
    tekst += RijderRegel(k, r, club, decimaal, metUitslagen);
  }
  return tekst;
}

TOpslagMethode OpslagMethode(const TClubInfo& club) {
  return SlaatPlaatsenOp(club) ? TOpslagMethode::Plaatsen : TOpslagMethode::Punten;
}

std::string OpslagTekst(TOpslagMethode m) {
  switch (m) {
    case TOpslagMethode::Punten:
      return "punten";
    case TOpslagMethode::Plaatsen:
      return "plaatsen";
    case TOpslagMethode::Onbekend:
      break;
  }
  return {};
}

TOpslagMethode LeesOpslagTekst(std::string_view tekst) {
  if (tekst == "punten") return TOpslagMethode::Punten;
  if (tekst == "plaatsen") return TOpslagMethode::Plaatsen;
  // Any text other than the two that OpslagTekst gives, the empty text included, reads as
  // Onbekend.
  return TOpslagMethode::Onbekend;
}

namespace {

// The results 1..n of the record in the storage method of club, or why they cannot be.
TPlakUitkomst::TUitslagen ZetUitslagenOm(TRijderInfo& info, int n, TOpslagMethode bron,
                                         const TClubInfo& club, TPlakUitkomst& uit) {
  if (bron == TOpslagMethode::Onbekend) return TPlakUitkomst::GeenMethode;
  const TOpslagMethode doel = OpslagMethode(club);
  // The results are converted into om and copied back only when all n convert. A failure partway
  // therefore leaves info.uitslag as it came.
  std::int16_t om[MaxUitslagen];
  for (int u = 1; u <= n; ++u) {
    int v = Onbemerkt(info.uitslag[u - 1]);
    // Only places and points convert; no result, "x", dns, dnf, DQ and 0 mean the same in both.
    if (bron != doel && v > 0) {
      if (doel == TOpslagMethode::Punten) {
        v = PlaatsNaarPunten(club, v);
      } else {
        const int p = PuntenNaarPlaats(club, v);
        // A points value converts only when its place gives the same points back. Otherwise the
        // result number and its points are reported, and no result is kept.
        if (p < 1 || PlaatsNaarPunten(club, p) != v) {
          uit.uitslag = u;
          uit.punten = v;
          return TPlakUitkomst::NietExact;
        }
        v = p;
      }
    }
    om[u - 1] = static_cast<std::int16_t>(v);
  }
  std::copy(om, om + n, info.uitslag);
  return bron == doel ? TPlakUitkomst::Overgenomen : TPlakUitkomst::Omgezet;
}

}  // namespace

TPlakUitkomst PlakRecord(TCompetitie& comp, TKlasse& k, std::span<const std::uint8_t> bytes,
                         TOpslagMethode bron) {
  // A platform may round a clipboard block up; the record is its start.
  if (bytes.size() < KopieGrootte) return {TPlakUitkomst::Ongeldig, 0};
  TRijderInfo info;
  std::memcpy(&info, bytes.data(), KopieGrootte);
  // The bytes may come from anywhere: lengths beyond a field are cut to the field.
  Herstel(info.Naam);
  Herstel(info.RijNr);
  for (auto& e : info.Extra) Herstel(e);

  // A start number already present in the class stops the paste, and the row that holds it is
  // reported.
  if (const int d = ZoekDubbel(k, comp.Club, info.RijNr.Get(), VeldStartnr, 0); d > 0)
    return {TPlakUitkomst::Dubbel, d};
  // IDCounter is read before NieuweRijderRij. If the call moves it, the row got a rider with a
  // fresh identity, and the paste keeps that identity.
  const std::uint32_t teller = comp.Club.IDCounter;
  const int r = NieuweRijderRij(k, comp.Club.IDCounter);
  if (r < 0) return {TPlakUitkomst::Vol, 0};
  TPlakUitkomst uit{TPlakUitkomst::Geplakt, r};
  // A reused empty row may have had keyed text under its identity: a new one then.
  info.IDnum = comp.Club.IDCounter != teller ? k.Rijder(r)->Rijder.IDnum : comp.NieuwID();

  // n is the class's number of results. Results past n are cleared to UitGeen, and so are all of
  // them when none were copied or converted.
  const int n = std::clamp(k.NR_Uit(), 0, MaxUitslagen);
  bool metUitslagen = (info.Optie & RijderMetUitslagen) != 0;
  if (metUitslagen) {
    uit.uitslagen = ZetUitslagenOm(info, n, bron, comp.Club, uit);
    metUitslagen =
        uit.uitslagen == TPlakUitkomst::Overgenomen || uit.uitslagen == TPlakUitkomst::Omgezet;
  }
  for (int u = 1; u <= MaxUitslagen; ++u)
    if (!metUitslagen || u > n) info.uitslag[u - 1] = UitGeen;
  // The selection mark and the results flag that KopieRecord set do not carry into the class.
  info.Optie = static_cast<std::uint8_t>(info.Optie & ~(RijderGeselecteerd | RijderMetUitslagen));
  k.SG.Rij(r).rijder = std::make_unique<TRijder>(info);
  if (k.SG.Rij(r).marker.empty()) k.SG.Rij(r).marker = " ";
  comp.MarkeerGewijzigd();
  return uit;
}

std::string PlakMelding(const TPlakUitkomst& u) {
  // Only a paste that went through can have dropped its results. Every other outcome, and a paste
  // that kept its results, gives no message.
  if (u.soort != TPlakUitkomst::Geplakt) return {};
  switch (u.uitslagen) {
    case TPlakUitkomst::GeenMethode:
      return "De rijder is zonder uitslagen geplakt: bij de gekopieerde gegevens staat niet of "
             "de uitslagen punten of finishplaatsen zijn.";
    case TPlakUitkomst::NietExact:
      return "De rijder is zonder uitslagen geplakt: uitslag " + std::to_string(u.uitslag) + " (" +
             std::to_string(u.punten) +
             " punten) hoort bij geen finishplaats van de puntentelling van deze competitie.";
    default:
      return {};
  }
}

}  // namespace kzo
