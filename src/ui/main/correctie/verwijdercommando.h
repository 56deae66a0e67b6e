#pragma once

#include <QObject>

namespace kzo {

class TCommando;
class TContext;
class TRijderCommando;

// "R&ijder verwijderen …" (also the rider data window's delete button) and
// "&Verwijder rijder buitenmededingen …".
class TVerwijderCommando : public QObject {
  Q_OBJECT

 public:
  TVerwijderCommando(TContext& ctx, TRijderCommando& rijder, QObject* ouder);

  void Registreer(TCommando& c);
  // The rider of the grid's current row; true when it was removed.
  bool RijderVerwijderen();
  void VerwijderBM();

 private:
  // The class shown again (its columns may have gone), then the rider data window on
  // the current row.
  void Na();

  TContext& ctx_;
  TRijderCommando& rijder_;
};

}  // namespace kzo
