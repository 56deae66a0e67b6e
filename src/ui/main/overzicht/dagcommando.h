#pragma once

#include <QObject>
#include <memory>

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
  // The printer of the day print in place of the system printer (a PDF printer, in tests).
  void ZetPrinter(std::shared_ptr<QPrinter> printer) { uitvoer_.Printer = std::move(printer); }

 private:
  TContext& ctx_;
  // The export choices, kept for the program run.
  TDagUitKeuze uitvoer_;
};

}  // namespace kzo
