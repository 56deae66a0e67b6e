#pragma once

#include <QString>
#include <vector>

#include "core/scoring/uitleg.h"
#include "ui/widgets/dialoog.h"

class QLabel;
class QListWidget;

namespace kzo {

class TContext;

// The tie explanations of the standing a class shows, from the keys its sort compared.
std::vector<TGelijkUitleg> StandUitleg(TContext& ctx, const TKlasse& k);
// What explains row rij: its ties with the rider above and below, one per line; empty
// when it is tied with neither.
QString UitlegBijRij(const std::vector<TGelijkUitleg>& uitleg, int rij);

// "Waarom deze volgorde?": why the riders of a class with equal totals stand in the order
// shown. Modal: it explains one computed standing, which any change takes away. Clicking
// an explanation moves the main grid to the pair.
class TWaaromVenster : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 316;

  TWaaromVenster(TContext& ctx, int tab, QWidget* ouder = nullptr);

  void Laden() override;
  // What a click on line i does.
  void Klik(int i);
  const std::vector<TGelijkUitleg>& Uitleg() const { return uitleg_; }

  QLabel* Kop = nullptr;
  QListWidget* Lijst = nullptr;

 private:
  TContext& ctx_;
  int tab_;
  std::vector<TGelijkUitleg> uitleg_;
};

}  // namespace kzo
