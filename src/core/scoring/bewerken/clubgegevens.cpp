#include "core/scoring/bewerken/clubgegevens.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace kzo {

namespace {

static_assert(sizeof(TClubKeuze::MethRek) == sizeof(TClubInfo::MethRek));

int Binnen(int v, int min, int max, int anders) { return v < min || v > max ? anders : v; }

// A class made in the dialog: its grid, and one empty rider to type in.
std::unique_ptr<TKlasse> NieuweKlasse(TCompetitie& comp, const std::string& naam) {
  auto k = std::make_unique<TKlasse>(naam, comp.Club);
  k->SetupSG(comp.Club);
  k->SG.SetRowCount(2);
  k->SG.Rij(1).positie = "1";
  auto rd = std::make_unique<TRijder>();
  rd->Rijder.IDnum = comp.NieuwID();
  k->SG.Rij(1).rijder = std::move(rd);
  return k;
}

// The tabs in the order of the lines; a class no line takes is freed with the old tabs.
void ZetKlassen(TCompetitie& comp, const std::vector<TKlasseRegel>& regels, TClubUitkomst& uit) {
  std::vector<std::unique_ptr<TKlasse>> oud;
  std::vector<std::pair<const TKlasse*, std::string>> voor;
  for (auto& k : comp.Tabs)
    if (k) {
      voor.emplace_back(k.get(), k->Naam());
      oud.push_back(std::move(k));
    }
  comp.Tabs.clear();
  for (const TKlasseRegel& regel : regels) {
    std::unique_ptr<TKlasse> k;
    if (regel.Klasse >= 0 && regel.Klasse < static_cast<int>(oud.size()))
      k = std::move(oud[static_cast<std::size_t>(regel.Klasse)]);
    // A line that names a class taken already gets a new one, as a new line does.
    if (!k) {
      k = NieuweKlasse(comp, regel.Naam);
      ++uit.NieuweKlassen;
    }
    k->InfoKlasse.Naam.Set(regel.Naam);
    comp.Tabs.push_back(std::move(k));
  }
  uit.VerwijderdeKlassen = static_cast<int>(
      std::count_if(oud.begin(), oud.end(), [](const auto& k) { return k != nullptr; }));
  oud.clear();
  comp.ActieveTab = 0;
  comp.Club.aantalklasse = static_cast<std::int32_t>(comp.Tabs.size());

  bool zelfde = voor.size() == comp.Tabs.size();
  for (std::size_t i = 0; zelfde && i < voor.size(); ++i)
    zelfde = voor[i].first == comp.Tabs[i].get() && voor[i].second == comp.Tabs[i]->Naam();
  uit.KlassenGewijzigd = !zelfde;
}

// Gaps close up; a place outside 1..MaxPuntenPerPlaats is no entry.
void ZetPuntTabel(TClubInfo& club, const std::array<int, 10>& punten) {
  std::uint8_t tabel[11] = {};
  std::uint8_t n = 0;
  for (int v : punten)
    if (v > 0 && v <= MaxPuntenPerPlaats) tabel[++n] = static_cast<std::uint8_t>(v);
  tabel[0] = n;
  std::memcpy(club.punttel, tabel, sizeof tabel);
}

// The rules from a copy: a lookup sorts the store, which would change the file's bytes
// with nothing changed.
TKlasseringRegels RegelsVan(const TMynData& md) {
  TMynData kopie = md;
  return LeesRegels(kopie);
}

// What the store can read back: a rule out of its range is no rule.
TKlasseringRegels BinnenBereik(TKlasseringRegels r) {
  r.MinAantal = Binnen(r.MinAantal, 0, MaxUitslagen, 0);
  r.MinProcent = Binnen(r.MinProcent, 0, 100, 0);
  for (std::optional<int>* p : {&r.PuntenDnf, &r.PuntenDns, &r.PuntenDQ})
    if (*p && (**p < 0 || **p > MaxVastePunten)) p->reset();
  return r;
}

}  // namespace

TClubKeuze ClubKeuzeVan(const TCompetitie& comp) {
  const TClubInfo& club = comp.Club;
  TClubKeuze k;
  k.Clubnaam = club.Clubnaam.Get();
  int i = 0;
  for (const auto& kl : comp.Tabs)
    if (kl) k.Klassen.push_back({kl->Naam(), i++});
  const int n = std::min<int>(club.punttel[0], 10);
  for (int p = 1; p <= n; ++p) k.Punten[static_cast<std::size_t>(p - 1)] = club.punttel[p];
  k.PuntAftrek = club.PuntAftrek;
  k.RekMethode = club.RekMethode;
  std::memcpy(k.MethRek.data(), club.MethRek, sizeof club.MethRek);
  k.RekWarn = club.RekWarn;
  k.Schrappen = Schrappen(club);
  k.Schrap = club.Schrap;
  k.RekPercentage = club.RekPercentage;
  k.RekPlus1 = club.RekPlus1;
  k.Afronding = club.RekOptie & RekAfrondenKeuze;
  k.Minimaal1Punt = Minimaal1Punt(club);
  k.DQSchrapbaar = DQSchrapbaar(club);
  k.GemidOptie = club.GemidOptie;
  for (std::size_t f = 0; f < k.Veldnamen.size(); ++f) k.Veldnamen[f] = club.Veldnaam[f].Get();
  k.StatusVeld = StatusVeld(club);
  k.Regels = RegelsVan(comp.MynData);
  return k;
}

TClubUitkomst ZetClubGegevens(TCompetitie& comp, const TClubKeuze& keuze) {
  TClubUitkomst uit;
  if (keuze.Klassen.empty()) return uit;
  uit.Toegepast = true;
  TClubInfo& club = comp.Club;
  club.Clubnaam.Set(keuze.Clubnaam);
  ZetKlassen(comp, keuze.Klassen, uit);

  ZetPuntTabel(club, keuze.Punten);
  club.PuntAftrek = static_cast<std::uint16_t>(Binnen(keuze.PuntAftrek, 1, 10, 1));
  club.RekMethode =
      static_cast<std::uint8_t>(Binnen(keuze.RekMethode, RekMethodeBeste, RekMethodeEigen, 0));
  std::memcpy(club.MethRek, keuze.MethRek.data(), sizeof club.MethRek);
  club.RekWarn = keuze.RekWarn;
  club.Schrap = Binnen(keuze.Schrap, 0, 20, 0);
  club.RekPercentage = Binnen(keuze.RekPercentage, 0, 100, 0);
  club.RekPlus1 = Binnen(keuze.RekPlus1, 0, 20, 0);
  club.GemidOptie = Binnen(keuze.GemidOptie, 0, 3, 0);
  std::int32_t rekOptie = Binnen(keuze.Afronding, 0, RekAfrondenOmlaag, 0);
  if (keuze.Schrappen) rekOptie |= RekSchrappen;
  if (keuze.Minimaal1Punt) rekOptie |= RekMinimaal1Punt;
  if (keuze.DQSchrapbaar) rekOptie |= RekDQSchrapbaar;
  club.RekOptie = rekOptie;
  for (std::size_t f = 0; f < keuze.Veldnamen.size(); ++f) club.Veldnaam[f].Set(keuze.Veldnamen[f]);
  // A renamed field shows under its new name at once.
  for (auto& k : comp.Tabs)
    if (k) k->ZetVeldKoppen(club);

  // After the points table: converting to points takes the new one.
  if (keuze.Opslag && *keuze.Opslag != SlaatPlaatsenOp(club)) {
    ZetOpslagMethode(comp, *keuze.Opslag);
    uit.Omgezet = true;
  }
  club.AlgOptie = (club.AlgOptie & ~AlgStatusVeld) | Binnen(keuze.StatusVeld, 0, 5, 0);
  if (const TKlasseringRegels r = BinnenBereik(keuze.Regels); r != RegelsVan(comp.MynData))
    BewaarRegels(comp.MynData, r);
  comp.MarkeerGewijzigd(GewijzigdClub);
  return uit;
}

}  // namespace kzo
