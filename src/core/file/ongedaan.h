#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/competitie.h"
#include "core/records/records.h"

namespace kzo {

// Where the user was: tab, grid column and row.
struct TCelPositie {
  int tab = 0, col = 0, row = 0;
  bool operator==(const TCelPositie&) const = default;
};

// The competition as file bytes: the same competition gives the same bytes whatever the
// clock says.
std::vector<std::uint8_t> Momentopname(const TCompetitie& comp);

// Undo and redo by snapshots of the competition. Only the current state is kept in full;
// every other step is the difference to its neighbour (the bytes between the common start
// and the common end), so an edit of one cell costs a few hundred bytes, not the file.
// Memory stays bounded: at most maxStappen steps, and beyond minStappen the oldest go as
// soon as the differences together pass budget. Saving keeps the history and only moves
// the saved mark: the state at the mark is the file on disk, so it is not modified.
class TOngedaan {
 public:
  static constexpr std::size_t kMinStappen = 50;
  static constexpr std::size_t kMaxStappen = 100;
  static constexpr std::size_t kBudget = std::size_t{64} << 20;

  explicit TOngedaan(std::size_t maxStappen = kMaxStappen, std::size_t minStappen = kMinStappen,
                     std::size_t budget = kBudget);

  // A new starting point (opened, new, closed): nothing to undo or redo. An unmodified
  // competition is the file on disk.
  void Begin(const TCompetitie& comp, TCelPositie pos);
  bool Begonnen() const { return begonnen_; }
  // After a possible change: a step named naam when the competition differs from the
  // current state; the redo steps are gone then. A change with the same nonzero samen as
  // the step before it joins that step (one visit of a window is one step), unless that
  // step is the saved state. The first call without Begin starts instead.
  bool Noteer(const TCompetitie& comp, TCelPositie pos, std::string naam = {},
              std::uint64_t samen = 0);
  // The competition as it is now was written to its file: the saved mark moves here.
  void Bewaard(const TCompetitie& comp);
  bool OpBewaard() const { return bewaard_ == terug_.size(); }

  bool KanOngedaan() const { return !terug_.empty(); }
  bool KanOpnieuw() const { return !vooruit_.empty(); }
  std::size_t AantalOngedaan() const { return terug_.size(); }
  std::size_t AantalOpnieuw() const { return vooruit_.size(); }
  // The bytes of the differences held, without the current state.
  std::size_t Geheugen() const { return geheugen_; }
  const std::vector<std::uint8_t>& Huidig() const { return huidig_; }
  // The names of the step undo and redo would take.
  const std::string& OngedaanNaam() const { return naam_; }
  std::string OpnieuwNaam() const {
    return vooruit_.empty() ? std::string() : vooruit_.back().naam;
  }

  // Puts the competition back one step (its header and modified flag included, the file
  // name kept) and gives the place of the change undone or redone; nothing when there is
  // no step. At the saved mark the competition is not modified; elsewhere it is.
  std::optional<TCelPositie> Ongedaan(TCompetitie& comp);
  std::optional<TCelPositie> Opnieuw(TCompetitie& comp);

 private:
  struct TVerschil {
    std::size_t begin = 0, eind = 0;  // lengths of the common start and end
    std::vector<std::uint8_t> midden;
  };
  struct TStap {
    TVerschil verschil;  // from the current state to this one
    TClubInfo club;
    std::uint8_t gewijzigd = 0;
    TCelPositie pos;
    std::string naam;  // of the change that made this state
    std::uint64_t samen = 0;
  };

  static TVerschil Verschil(const std::vector<std::uint8_t>& van,
                            const std::vector<std::uint8_t>& naar);
  static std::vector<std::uint8_t> Pas(const std::vector<std::uint8_t>& van, const TVerschil& v);
  TStap Huidige(const std::vector<std::uint8_t>& naar) const;
  std::optional<TCelPositie> Stap(TCompetitie& comp, std::vector<TStap>& van,
                                  std::vector<TStap>& naar, bool terug);
  void Begrens();
  void Herbaseer(std::vector<std::uint8_t> nieuw);

  std::size_t maxStappen_, minStappen_, budget_;
  bool begonnen_ = false;
  std::vector<std::uint8_t> huidig_;
  TClubInfo club_{};
  std::uint8_t gewijzigd_ = 0;
  TCelPositie pos_;
  std::string naam_;
  std::uint64_t samen_ = 0;
  std::vector<TStap> terug_, vooruit_;  // the last entry is the nearest step
  std::size_t geheugen_ = 0;
  // The number of undo steps at the saved state; none when that state is gone.
  std::optional<std::size_t> bewaard_;
};

}  // namespace kzo
