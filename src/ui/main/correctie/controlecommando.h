#pragma once

#include <QObject>

namespace kzo {

class TCommando;
class TContext;

// "&Controle uitslagen …": the result check of the active class. It changes nothing, so
// the standings and the grid stay as they are.
class TControleCommando : public QObject {
  Q_OBJECT

 public:
  TControleCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void ControleUitslagen();

 private:
  TContext& ctx_;
};

}  // namespace kzo
