#pragma once

#include <QObject>
#include <memory>

class QPrinter;

namespace kzo {

class TCommando;
class TContext;

// "P&rinteen …": the print dialog on the system printer, which keeps the orientation and
// set-up chosen for the rest of the program run.
class TAfdrukCommando : public QObject {
  Q_OBJECT

 public:
  TAfdrukCommando(TContext& ctx, QObject* ouder);
  ~TAfdrukCommando() override;

  void Registreer(TCommando& c);
  void Uitvoeren();
  // The printer the dialog prints on; made on first use.
  QPrinter& Printer();
  // Another printer in its place (a PDF printer, in the tests).
  void ZetPrinter(std::unique_ptr<QPrinter> printer);

 private:
  TContext& ctx_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace kzo
