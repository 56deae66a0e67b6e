#pragma once

#include <QObject>

namespace kzo {

class TCommando;
class TContext;

// "&Weergave …": the display settings; the grid is laid out again when they changed what
// it shows, else drawn again.
class TWeergaveCommando : public QObject {
  Q_OBJECT

 public:
  TWeergaveCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void Weergave();

 private:
  TContext& ctx_;
};

}  // namespace kzo
