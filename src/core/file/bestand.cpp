#include "core/file/bestand.h"

#include <exception>
#include <memory>

#include "core/file/gebruikersinstellingen.h"
#include "core/file/meldingen.h"
#include "core/model/bytestroom.h"
#include "core/records/cp1252.h"
#include "core/records/instellingen.h"

namespace kzo {

std::int32_t BestandVersie(const TCompetitie& comp) {
  const TClubInfo& c = comp.Club;
  std::int32_t v = (c.PuntAftrek == 1 && c.RekMethode < 2) ? 2 : 3;
  if (c.RekMethode == 3) v = 4;
  if (comp.MynData.HeeftTekst()) v = 5;
  return v | kVersie99;
}

namespace {

// Room for the whole file at once: the largest competition is several megabytes.
std::size_t GeschatteGrootte(const TCompetitie& comp) {
  std::size_t n = kEersteKlasse;
  for (const auto& k : comp.Tabs)
    if (k)
      n += sizeof(TKlasseInfo) + static_cast<std::size_t>(k->SG.RowCount()) * sizeof(TRijderInfo) +
           static_cast<std::size_t>(k->SG.ColCount()) * sizeof(TUitslagInfo);
  n += 4;
  for (const auto& regel : comp.MynData.Regels()) n += regel.size() + 2;
  return n;
}

}  // namespace

std::vector<std::uint8_t> GestempeldeBytes(const TCompetitie& comp, const TBestandStempel& stempel,
                                           TClubInfo* kop) {
  TClubInfo club = comp.Club;
  club.versie = BestandVersie(comp);
  club.UpDate = stempel.datum;
  club.Lettertype = stempel.lettertype;
  club.aantalklasse = 0;
  for (const auto& k : comp.Tabs)
    if (k) ++club.aantalklasse;

  TByteSchrijver s;
  s.Reserveer(GeschatteGrootte(comp));
  s.SchrijfRecord(club);
  s.SchrijfNullen(kGereserveerd);
  s.SchrijfRecord(comp.Instellingen);
  for (const auto& k : comp.Tabs)
    if (k) k->SchrijfKlasse(s);
  // An empty store leaves MynDpos as it was: files keep the offset they had.
  if (comp.MynData.HeeftTekst()) {
    club.MynDpos = static_cast<std::uint32_t>(s.Positie());
    comp.MynData.SaveData(s);
    s.Zoek(0);
    s.SchrijfRecord(club);
    s.ZoekEinde();
  }
  if (kop) *kop = club;
  return s.Neem();
}

namespace {

// A save takes the written header and the class records' counts into the competition.
void NeemOver(TCompetitie& comp, const TClubInfo& kop) {
  comp.Club = kop;
  for (auto& k : comp.Tabs)
    if (k) k->WerkInfoBij();
}

}  // namespace

std::vector<std::uint8_t> BestandBytes(TCompetitie& comp, const Tletter& lettertype,
                                       const TKlok& klok) {
  TClubInfo kop;
  auto bytes = GestempeldeBytes(comp, {lettertype, DatumNu(klok)}, &kop);
  NeemOver(comp, kop);
  return bytes;
}

namespace {

void LeesKlassen(TCompetitie& comp, TByteLezer& s) {
  const TClubInfo& club = comp.Club;
  // The program never makes more; a count beyond it is damage, and reading it would let a
  // small file claim a great many grids.
  if (club.aantalklasse > MaxKlassen) throw TLeesFout("too many classes");
  const bool all99 = (club.versie & kVersie99) != 0;
  for (std::int32_t i = 0; i < club.aantalklasse; ++i) {
    auto k = std::make_unique<TKlasse>("", club);
    k->LaadKlasse(s, all99, club);
    if (VasteKolommen(club) && k->SG.ColCount() > 3) k->SG.FixedCols = 3;
    comp.VoegKlasseToe(std::move(k));
  }
}

}  // namespace

TLaadUitslag BestandLaden(TCompetitie& comp, std::span<const std::uint8_t> bytes) {
  BestandSluiten(comp);
  comp.WisGewijzigd();
  TByteLezer s(bytes);
  try {
    comp.Club = s.LeesRecord<TClubInfo>();
    TClubInfo& club = comp.Club;
    const int versie = club.versie & 0xFF;
    if (versie < 2 || versie > 5) return {false, meld::VersieOnjuist};
    if (versie < 3) club.PuntAftrek = 1;
    if (versie < 4) MethodeVoorkeur(club, club.RekMethode);
    s.Zoek(kInstellingenPos);
    comp.Instellingen = s.LeesRecord<TInstellingen>();
    LeesKlassen(comp, s);
    // The section follows the last class directly; MynDpos is not used for reading.
    if (versie == 5 && s.Rest() > 0) comp.MynData.LoadData(s);
  } catch (const std::exception&) {
    return {false, meld::NietTeOpenen};
  }
  return {true, 0};
}

namespace {

// The identity of bytes just read from or written to naam.
TBestandsIdentiteit Identiteit(IBestandsOpslag& opslag, const std::string& naam,
                               std::span<const std::uint8_t> bytes) {
  TBestandsIdentiteit id{opslag.Stempel(naam).value_or(TBestandsStempel{}), BytesHash(bytes)};
  id.stempel.grootte = bytes.size();
  return id;
}

}  // namespace

bool IsKzoNaam(std::string_view naam) {
  return HoofdLetters(naam).find(".KZO", 1) != std::string::npos;
}

namespace {

// Position of the extension's dot, or npos when the last path part has none.
std::size_t ExtensiePunt(std::string_view naam) {
  std::size_t punt = naam.find_last_of(".\\/:");
  if (punt == std::string_view::npos || naam[punt] != '.') return std::string_view::npos;
  return punt;
}

}  // namespace

std::string BakNaam(std::string_view naam) {
  return std::string(naam.substr(0, ExtensiePunt(naam))) + ".BAK";
}

std::optional<std::string> BewaarAlsNaam(std::string_view naam) {
  std::size_t punt = ExtensiePunt(naam);
  if (punt == std::string_view::npos) return std::string(naam) + ".kzo";
  if (HoofdLetters(naam.substr(punt)) != ".KZO") return std::nullopt;
  // The extension keeps the case it was chosen with: on a file system that tells cases
  // apart, "X.KZO" must replace that file, not start a second one beside it.
  return std::string(naam);
}

TLaadUitslag BestandLaden(TCompetitie& comp, const std::string& naam, IBestandsOpslag& opslag,
                          IInstellingenOpslag& instellingen, TBestandsIdentiteit* identiteit) {
  if (!IsKzoNaam(naam) || !opslag.Bestaat(naam)) return {};
  std::vector<std::uint8_t> bytes;
  if (opslag.LeesBestand(naam, kMaxBestandGrootte, bytes)) {
    BestandSluiten(comp);
    comp.WisGewijzigd();
    return {false, meld::NietTeOpenen};
  }
  TLaadUitslag r = BestandLaden(comp, bytes);
  if (!r.ok) return r;
  comp.Bestandsnaam = naam;
  if (identiteit) *identiteit = Identiteit(opslag, naam, bytes);
  try {
    // In full: "Laad laatste bestand" may run from another folder.
    BewaarLaatsteBestand(instellingen, opslag.VolledigeNaam(naam));
  } catch (const std::exception&) {
    return {false, meld::NietTeOpenen};  // the competition was read whole; it keeps its name
  }
  return r;
}

namespace {

bool ZelfdeNaamHoofdletterOngevoelig(std::string_view a, std::string_view b) {
  return a.size() == b.size() && VergelijkTekst(a, b) == 0;
}

// The disk steps up to the moment the new file is in place; nothing under naam changes
// before the last step. naam is the file itself, never a link to it.
TFout SchrijfVeilig(IBestandsOpslag& opslag, const std::string& naam,
                    std::span<const std::uint8_t> bytes) {
  // Before anything is written: a write-protected file is refused, not replaced.
  if (opslag.Bestaat(naam))
    if (TFout f = opslag.MagVervangen(naam)) return f;
  std::string tijdelijk, nieuweBak, oudeBak;
  auto mislukt = [&](TFout fout) {
    for (const std::string* t : {&tijdelijk, &nieuweBak, &oudeBak})
      if (!t->empty()) opslag.Verwijder(*t);
    return fout;
  };
  if (TFout f = opslag.SchrijfTijdelijk(naam, bytes, tijdelijk)) return mislukt(f);
  if (TFout f = opslag.Synchroniseer(tijdelijk)) return mislukt(f);
  const std::string bak = BakNaam(naam);
  // A file that itself ends in ".bak" must never be sent to the trash as its own backup.
  if (opslag.Bestaat(naam) && !ZelfdeNaamHoofdletterOngevoelig(bak, naam)) {
    // The new backup is made under a temporary name and renamed over the old one, so that a
    // save killed at any moment leaves a ".BAK"; the older one reaches the trash through a
    // second name of its own meanwhile.
    if (TFout f = opslag.MaakKopie(naam, bak, nieuweBak)) return mislukt(f);
    if (opslag.Bestaat(bak)) {
      if (TFout f = opslag.MaakKopie(bak, bak, oudeBak)) return mislukt(f);
      if (TFout f = opslag.NaarPrullenbak(oudeBak)) return mislukt(f);
      oudeBak.clear();
    }
    if (TFout f = opslag.Hernoem(nieuweBak, bak)) return mislukt(f);
    nieuweBak.clear();
  }
  if (TFout f = opslag.Hernoem(tijdelijk, naam)) return mislukt(f);
  return std::nullopt;
}

}  // namespace

TFout BestandBewaren(TCompetitie& comp, const std::string& naam, const Tletter& lettertype,
                     const TKlok& klok, IBestandsOpslag& opslag, IInstellingenOpslag& instellingen,
                     TBestandsIdentiteit* identiteit) {
  TClubInfo kop;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = GestempeldeBytes(comp, {lettertype, DatumNu(klok)}, &kop);
  } catch (const std::exception& e) {
    return std::string("Kan het bestand niet bewaren: ") + e.what();
  }
  // A link stays a link: the temporary file, the backup and the rename work on the file it
  // points to. Replacing the link itself would leave that file with the old season.
  const std::string doel = opslag.EchteNaam(naam);
  // A failure leaves the header as the file on disk still has it.
  if (TFout f = SchrijfVeilig(opslag, doel, bytes)) return f;
  // The new file is in place from here on; the competition is what it holds.
  NeemOver(comp, kop);
  comp.Bestandsnaam = naam;
  if (identiteit) *identiteit = Identiteit(opslag, doel, bytes);
  if (TFout f = opslag.SynchroniseerMap(doel)) return f;
  try {
    BewaarLaatsteBestand(instellingen, opslag.VolledigeNaam(naam));
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  comp.WisGewijzigd();
  return std::nullopt;
}

}  // namespace kzo
