#pragma once

#include <QObject>

namespace kzo {

class TCommando;
class TContext;

// "&Klasse uit bestand toevoegen …": classes of another competition file appended as new
// tabs.
class TAanvulCommando : public QObject {
  Q_OBJECT

 public:
  TAanvulCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void KlasseToevoegen();

 private:
  TContext& ctx_;
};

}  // namespace kzo
