#pragma once

#include <QObject>

#include "ui/dialogs/dag/daguit.h"

namespace kzo {

class TCommando;
class TContext;

// "&Dagklassement …": the day range chosen, the day window on it, the grid after.
class TDagCommando : public QObject {
  Q_OBJECT

 public:
  TDagCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void Dagklassement();

 private:
  TContext& ctx_;
  // The export choices, kept for the program run.
  TDagUitKeuze uitvoer_;
};

}  // namespace kzo
