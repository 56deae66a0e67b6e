#pragma once

#include <QObject>

namespace kzo {

class TCommando;
class TContext;

// "&Snel uitslagen toevoegen …": the quick results entry on the active class, refused
// (message code 525) when too few riders have a start number.
class TSnelCommando : public QObject {
  Q_OBJECT

 public:
  TSnelCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void SnelUitslagen();

 private:
  TContext& ctx_;
};

}  // namespace kzo
