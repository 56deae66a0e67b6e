#pragma once

#include <QObject>

#include "core/model/wijziging.h"

namespace kzo {

class TCommando;
class TContext;

// "&Uitslag kolommen toevoegen …" and "Ui&tslagen wissen / verwijderen …": the result-column
// dialogs, on a competition without standings; the grid and the result-dependent commands
// follow afterwards.
class TKolomCommando : public QObject {
  Q_OBJECT

 public:
  TKolomCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void KolommenToevoegen();
  void UitslagenWissen();

 private:
  TWijziging Na(bool gewijzigd);

  TContext& ctx_;
};

}  // namespace kzo
