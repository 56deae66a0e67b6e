#pragma once

#include <QObject>
#include <QPointer>

#include "ui/main/commando/commando.h"

namespace kzo {

class TContext;
struct TWijziging;

// "&Ongedaan maken" and "&Opnieuw": the context's history, taken back and done again. The
// menu items name the step they take.
class TOngedaanCommando : public QObject {
  Q_OBJECT

 public:
  TOngedaanCommando(TContext& ctx, TCommando& commando, QObject* ouder);

  void Registreer(TCommando& c);
  void Ongedaan();
  void Opnieuw();

  // "&Ongedaan maken" or "Opni&euw", with ": " and the step's name when it has one.
  static QString Tekst(bool terug, const QString& stap);

 private:
  void Bijwerken();

  TContext& ctx_;
  QPointer<TCommando> commando_;  // goes before this command when the window closes
};

}  // namespace kzo
