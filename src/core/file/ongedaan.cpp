#include "core/file/ongedaan.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/file/bestand.h"
#include "core/records/datum.h"

namespace kzo {

std::vector<std::uint8_t> Momentopname(TCompetitie& comp) {
  // The writer stamps the header; a fixed clock and the header put back keep a snapshot
  // free of the time it was taken and leave the live header as it was.
  static const TVasteKlok kKlok(TDatumTijd{});
  const TClubInfo club = comp.Club;
  try {
    auto bytes = BestandBytes(comp, club.Lettertype, kKlok);
    comp.Club = club;
    return bytes;
  } catch (...) {
    comp.Club = club;
    throw;
  }
}

TOngedaan::TOngedaan(std::size_t maxStappen, std::size_t minStappen, std::size_t budget)
    : maxStappen_(std::max<std::size_t>(maxStappen, 1)),
      minStappen_(std::min(minStappen, maxStappen_)),
      budget_(budget) {}

void TOngedaan::Begin(TCompetitie& comp, TCelPositie pos) {
  huidig_ = Momentopname(comp);
  club_ = comp.Club;
  gewijzigd_ = comp.Gewijzigd();
  pos_ = pos;
  terug_.clear();
  vooruit_.clear();
  geheugen_ = 0;
  begonnen_ = true;
}

bool TOngedaan::Noteer(TCompetitie& comp, TCelPositie pos) {
  if (!begonnen_) {
    Begin(comp, pos);
    return false;
  }
  auto nieuw = Momentopname(comp);
  TVerschil terug = Verschil(nieuw, huidig_);
  if (nieuw.size() == huidig_.size() && terug.begin == nieuw.size()) {
    // Same data: the flag and header as they are now belong to this state.
    club_ = comp.Club;
    gewijzigd_ = comp.Gewijzigd();
    return false;
  }
  terug_.push_back(TStap{std::move(terug), club_, gewijzigd_, pos_});
  geheugen_ += terug_.back().verschil.midden.size();
  for (const TStap& s : vooruit_) geheugen_ -= s.verschil.midden.size();
  vooruit_.clear();
  huidig_ = std::move(nieuw);
  club_ = comp.Club;
  gewijzigd_ = comp.Gewijzigd();
  pos_ = pos;
  Begrens();
  return true;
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
  return TStap{Verschil(naar, huidig_), club_, gewijzigd_, pos_};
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
  if (stap.gewijzigd != 0) comp.MarkeerGewijzigd(stap.gewijzigd);
  comp.ActieveTab = std::clamp(toon.tab, 0, std::max(0, static_cast<int>(comp.Tabs.size()) - 1));

  huidig_ = std::move(bytes);
  club_ = stap.club;
  gewijzigd_ = stap.gewijzigd;
  pos_ = stap.pos;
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
}

}  // namespace kzo
