#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "core/file/ongedaan.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"

namespace kzo {

class TContext;

// "&Ongedaan maken" and "&Opnieuw": every change of the competition since it was opened or
// saved, taken back and done again. A change is noticed after each command and whenever
// the context reports one outside a command (grid edits, the modeless windows).
class TOngedaanCommando : public QObject {
  Q_OBJECT

 public:
  TOngedaanCommando(TContext& ctx, TKlasseGrid& grid, TCommando& commando, QObject* ouder);

  void Registreer(TCommando& c);
  void Ongedaan();
  void Opnieuw();
  const TOngedaan& Geschiedenis() const { return geschiedenis_; }

 private:
  void Kijk(int nr = 0);
  void Stap(bool terug);
  TCelPositie Positie() const;
  void Bijwerken();

  TContext& ctx_;
  // Both go before this command when the window closes.
  QPointer<TKlasseGrid> grid_;
  QPointer<TCommando> commando_;
  TOngedaan geschiedenis_;
  std::string naam_;
  bool gewijzigd_ = false;
  bool bezig_ = false;
};

}  // namespace kzo
