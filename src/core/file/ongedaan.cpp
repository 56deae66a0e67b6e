#include "core/file/ongedaan.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/file/bestand.h"

namespace kzo {

std::vector<std::uint8_t> Momentopname(const TCompetitie& comp) {
  // No date: a snapshot is free of the time it was taken.
  return GestempeldeBytes(comp, {comp.Club.Lettertype, 0});
}

TOngedaan::TOngedaan(std::size_t maxStappen, std::size_t minStappen, std::size_t budget)
    : maxStappen_(std::max<std::size_t>(maxStappen, 1)),
      minStappen_(std::min(minStappen, maxStappen_)),
      budget_(budget) {}

void TOngedaan::Begin(const TCompetitie& comp, TCelPositie pos) {
  huidig_ = Momentopname(comp);
  club_ = comp.Club;
  gewijzigd_ = comp.Gewijzigd();
  pos_ = pos;
  naam_.clear();
  samen_ = 0;
  terug_.clear();
  vooruit_.clear();
  geheugen_ = 0;
  bewaard_ = comp.IsGewijzigd() ? std::nullopt : std::optional<std::size_t>(0);
  begonnen_ = true;
}

bool TOngedaan::Noteer(const TCompetitie& comp, TCelPositie pos, std::string naam,
                       std::uint64_t samen) {
  if (!begonnen_) {
    Begin(comp, pos);
    return false;
  }
  auto nieuw = Momentopname(comp);
  if (nieuw == huidig_) {
    // Same data: the flag and header as they are now belong to this state.
    club_ = comp.Club;
    gewijzigd_ = comp.Gewijzigd();
    return false;
  }
  if (samen != 0 && samen == samen_ && !terug_.empty() && vooruit_.empty() && !OpBewaard()) {
    // Part of the step before: that step now goes from its older state to this one.
    TStap& vorige = terug_.back();
    geheugen_ -= vorige.verschil.midden.size();
    vorige.verschil = Verschil(nieuw, Pas(huidig_, vorige.verschil));
    geheugen_ += vorige.verschil.midden.size();
  } else {
    terug_.push_back(TStap{Verschil(nieuw, huidig_), club_, gewijzigd_, pos_, naam_, samen_});
    geheugen_ += terug_.back().verschil.midden.size();
    for (const TStap& s : vooruit_) geheugen_ -= s.verschil.midden.size();
    vooruit_.clear();
    // The saved state was one of the redo steps: no state is the file any more.
    if (bewaard_ && *bewaard_ >= terug_.size()) bewaard_.reset();
    naam_ = std::move(naam);
    samen_ = samen;
    pos_ = pos;
  }
  huidig_ = std::move(nieuw);
  club_ = comp.Club;
  gewijzigd_ = comp.Gewijzigd();
  Begrens();
  return true;
}

void TOngedaan::Bewaard(const TCompetitie& comp) {
  if (!begonnen_) {
    Begin(comp, pos_);
    return;
  }
  // Saving wrote the header's font, which the snapshot holds: the neighbours' differences
  // are taken from the state as saved.
  if (auto nieuw = Momentopname(comp); nieuw != huidig_) Herbaseer(std::move(nieuw));
  club_ = comp.Club;
  gewijzigd_ = comp.Gewijzigd();
  // Every other state differs from the file now.
  for (auto* stappen : {&terug_, &vooruit_})
    for (TStap& s : *stappen)
      if (s.gewijzigd == 0) s.gewijzigd = GewijzigdData;
  bewaard_ = terug_.size();
}

void TOngedaan::Herbaseer(std::vector<std::uint8_t> nieuw) {
  for (auto* stappen : {&terug_, &vooruit_}) {
    if (stappen->empty()) continue;
    TVerschil& v = stappen->back().verschil;
    geheugen_ -= v.midden.size();
    v = Verschil(nieuw, Pas(huidig_, v));
    geheugen_ += v.midden.size();
  }
  huidig_ = std::move(nieuw);
}

std::optional<TCelPositie> TOngedaan::Ongedaan(TCompetitie& comp) {
  return Stap(comp, terug_, vooruit_, true);
}

std::optional<TCelPositie> TOngedaan::Opnieuw(TCompetitie& comp) {
  return Stap(comp, vooruit_, terug_, false);
}

namespace {

// Lengths of the common start and end, a block at a time: a snapshot of the largest
// competition is megabytes, and a cell edit leaves nearly all of it as it was.
constexpr std::size_t kBlok = 256;

std::size_t GelijkVoor(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  std::size_t i = 0;
  while (i + kBlok <= n && std::memcmp(a + i, b + i, kBlok) == 0) i += kBlok;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// a and b point just past the ends.
std::size_t GelijkAchter(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  std::size_t i = 0;
  while (i + kBlok <= n && std::memcmp(a - i - kBlok, b - i - kBlok, kBlok) == 0) i += kBlok;
  while (i < n && a[-1 - static_cast<std::ptrdiff_t>(i)] == b[-1 - static_cast<std::ptrdiff_t>(i)])
    ++i;
  return i;
}

}  // namespace

TOngedaan::TVerschil TOngedaan::Verschil(const std::vector<std::uint8_t>& van,
                                         const std::vector<std::uint8_t>& naar) {
  const std::size_t n = std::min(van.size(), naar.size());
  TVerschil v;
  v.begin = GelijkVoor(van.data(), naar.data(), n);
  v.eind = GelijkAchter(van.data() + van.size(), naar.data() + naar.size(), n - v.begin);
  v.midden.assign(naar.begin() + static_cast<std::ptrdiff_t>(v.begin),
                  naar.end() - static_cast<std::ptrdiff_t>(v.eind));
  return v;
}

std::vector<std::uint8_t> TOngedaan::Pas(const std::vector<std::uint8_t>& van, const TVerschil& v) {
  std::vector<std::uint8_t> naar;
  naar.reserve(v.begin + v.midden.size() + v.eind);
  naar.insert(naar.end(), van.begin(), van.begin() + static_cast<std::ptrdiff_t>(v.begin));
  naar.insert(naar.end(), v.midden.begin(), v.midden.end());
  naar.insert(naar.end(), van.end() - static_cast<std::ptrdiff_t>(v.eind), van.end());
  return naar;
}

// The current state as a step seen from naar.
TOngedaan::TStap TOngedaan::Huidige(const std::vector<std::uint8_t>& naar) const {
  return TStap{Verschil(naar, huidig_), club_, gewijzigd_, pos_, naam_, samen_};
}

std::optional<TCelPositie> TOngedaan::Stap(TCompetitie& comp, std::vector<TStap>& van,
                                           std::vector<TStap>& naar, bool terug) {
  if (van.empty()) return std::nullopt;
  TStap stap = std::move(van.back());
  van.pop_back();
  auto bytes = Pas(huidig_, stap.verschil);
  geheugen_ -= stap.verschil.midden.size();
  naar.push_back(Huidige(bytes));
  geheugen_ += naar.back().verschil.midden.size();
  // Undo shows where the undone change was made; redo where the redone one was.
  const TCelPositie toon = terug ? pos_ : stap.pos;

  // Undo never touches the file on disk: the file name stays whatever loading does.
  const std::string naam = comp.Bestandsnaam;
  BestandLaden(comp, bytes);
  comp.Bestandsnaam = naam;
  comp.Club = stap.club;
  comp.WisGewijzigd();
  if (!OpBewaard()) comp.MarkeerGewijzigd(stap.gewijzigd != 0 ? stap.gewijzigd : GewijzigdData);
  comp.ActieveTab = std::clamp(toon.tab, 0, std::max(0, static_cast<int>(comp.Tabs.size()) - 1));

  huidig_ = std::move(bytes);
  club_ = stap.club;
  gewijzigd_ = comp.Gewijzigd();
  pos_ = stap.pos;
  naam_ = std::move(stap.naam);
  samen_ = stap.samen;
  return toon;
}

void TOngedaan::Begrens() {
  std::size_t weg = 0;
  auto over = [&] { return terug_.size() - weg; };
  while (over() > maxStappen_ || (over() > minStappen_ && geheugen_ > budget_)) {
    geheugen_ -= terug_[weg].verschil.midden.size();
    ++weg;
  }
  terug_.erase(terug_.begin(), terug_.begin() + static_cast<std::ptrdiff_t>(weg));
  if (bewaard_) {
    if (*bewaard_ < weg)
      bewaard_.reset();
    else
      *bewaard_ -= weg;
  }
}

}  // namespace kzo
