#pragma once

#include <QObject>

namespace kzo {

class TCommando;
class TContext;
class TKlasseGrid;

// "&Kopieer rijdergegevens / Klasse …" and "&Plakken rijdersgegevens": a rider to the
// clipboard and a copied rider into the class shown. Pasting is there only while the
// clipboard holds a copied rider and a class shows.
class TKopieCommando : public QObject {
  Q_OBJECT

 public:
  TKopieCommando(TContext& ctx, TKlasseGrid& grid, QObject* ouder);

  void Registreer(TCommando& c);
  void Kopieer();
  void Plakken();

 private:
  void KlembordGewijzigd();
  void Bijwerken();

  TContext& ctx_;
  TKlasseGrid& grid_;
  TCommando* commando_ = nullptr;
  bool kopieOpKlembord_ = false;  // asked once per change: the clipboard may be remote
};

}  // namespace kzo
