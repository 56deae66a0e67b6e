#pragma once

#include <QObject>

namespace kzo {

class TCommando;
class TContext;

// "&Waarom deze volgorde? …": the tie explanations of the standing the active class shows.
// Reading only: no door.
class TWaaromCommando : public QObject {
  Q_OBJECT

 public:
  TWaaromCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void Uitvoeren();

 private:
  TContext& ctx_;
};

}  // namespace kzo
