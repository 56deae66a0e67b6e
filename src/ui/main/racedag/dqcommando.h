#pragma once

#include <QObject>

namespace kzo {

class TCommando;
class TContext;

// "&Diskwalificatie (DQ), dnf, dns …": the disqualification dialog on the current cell,
// from the menus and from the letters D, Q, F and S typed on a result cell.
class TDQCommando : public QObject {
  Q_OBJECT

 public:
  TDQCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  // preset: 0 from a menu, or the result the typed letter chose (-5 DQ, -4 dnf, -3 dns).
  void Diskwalificatie(int preset);

 private:
  TContext& ctx_;
};

}  // namespace kzo
