#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/competitie.h"
#include "core/records/records.h"

namespace kzo {

// Where the user was: tab, grid column and row.
struct TCelPositie {
  int tab = 0, col = 0, row = 0;
  bool operator==(const TCelPositie&) const = default;
};

// The competition as file bytes, without touching its header: the same competition gives
// the same bytes whatever the clock says.
std::vector<std::uint8_t> Momentopname(TCompetitie& comp);

// Undo and redo by snapshots of the competition. Only the current state is kept in full;
// every other step is the difference to its neighbour (the bytes between the common start
// and the common end), so an edit of one cell costs a few hundred bytes, not the file.
// Memory stays bounded: at most maxStappen steps, and beyond minStappen the oldest go as
// soon as the differences together pass budget.
class TOngedaan {
 public:
  static constexpr std::size_t kMinStappen = 50;
  static constexpr std::size_t kMaxStappen = 100;
  static constexpr std::size_t kBudget = std::size_t{64} << 20;

  explicit TOngedaan(std::size_t maxStappen = kMaxStappen, std::size_t minStappen = kMinStappen,
                     std::size_t budget = kBudget);

  // A new starting point (opened, new, saved): nothing to undo or redo.
  void Begin(TCompetitie& comp, TCelPositie pos);
  bool Begonnen() const { return begonnen_; }
  // After a possible change: a step when the competition differs from the current state;
  // the redo steps are gone then. The first call without Begin starts instead.
  bool Noteer(TCompetitie& comp, TCelPositie pos);

  bool KanOngedaan() const { return !terug_.empty(); }
  bool KanOpnieuw() const { return !vooruit_.empty(); }
  std::size_t AantalOngedaan() const { return terug_.size(); }
  std::size_t AantalOpnieuw() const { return vooruit_.size(); }
  // The bytes of the differences held, without the current state.
  std::size_t Geheugen() const { return geheugen_; }
  const std::vector<std::uint8_t>& Huidig() const { return huidig_; }

  // Puts the competition back one step (its header, modified flag and file name
  // included) and gives the place of the change undone or redone; nothing when there
  // is no step.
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
  };

  static TVerschil Verschil(const std::vector<std::uint8_t>& van,
                            const std::vector<std::uint8_t>& naar);
  static std::vector<std::uint8_t> Pas(const std::vector<std::uint8_t>& van, const TVerschil& v);
  TStap Huidige(const std::vector<std::uint8_t>& naar) const;
  std::optional<TCelPositie> Stap(TCompetitie& comp, std::vector<TStap>& van,
                                  std::vector<TStap>& naar, bool terug);
  void Begrens();

  std::size_t maxStappen_, minStappen_, budget_;
  bool begonnen_ = false;
  std::vector<std::uint8_t> huidig_;
  TClubInfo club_{};
  std::uint8_t gewijzigd_ = 0;
  TCelPositie pos_;
  std::vector<TStap> terug_, vooruit_;  // the last entry is the nearest step
  std::size_t geheugen_ = 0;
};

}  // namespace kzo
