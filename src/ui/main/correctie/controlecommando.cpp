/*
 * Opens the result check for the active class on its NR_Uit value, after the context has finished
 * any edit; it records no change.
 */
#include "ui/main/correctie/controlecommando.h"

#include "core/model/klasse.h"
#include "ui/dialogs/controle/vraaguitslag.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"

namespace kzo {

TControleCommando::TControleCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TControleCommando::Registreer(TCommando& c) {
  c.Registreer(actie::ControleUitslagen, this, [this] { ControleUitslagen(); });
}

void TControleCommando::ControleUitslagen() {
  // A value still being typed counts in the check.
  ctx_.Voorbereiden(voor::Bewerking);
  const TKlasse* k = ctx_.Competitie().Actief();
  // Without an active class there is nothing to check.
  if (!k) return;
  TVraagUitslag d(ctx_, ctx_.Venster());
  d.Open(k->NR_Uit());
}

}  // namespace kzo
