#pragma once

#include <QObject>

#include "ui/dialogs/publiceer/publiceerdialoog.h"

namespace kzo {

class TCommando;
class TContext;

// "&Publiceren …": the season as a website. It changes nothing in the competition, so it
// takes no door; the dialog's choices are remembered for the rest of the program run.
class TPubliceerCommando : public QObject {
  Q_OBJECT

 public:
  TPubliceerCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void Uitvoeren();

 private:
  TContext& ctx_;
  TPubliceerOnthouden onthouden_;
};

}  // namespace kzo
