#pragma once

#include <QObject>

namespace kzo {

class TCommando;
class TContext;

// "S&orteren …": the active class sorted through the sort dialog; the status line and the
// rider data window follow the rider now under the cursor.
class TSorteerCommando : public QObject {
  Q_OBJECT

 public:
  TSorteerCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void Sorteren();

 private:
  TContext& ctx_;
};

}  // namespace kzo
