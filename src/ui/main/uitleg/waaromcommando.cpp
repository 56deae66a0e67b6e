/*
 * Opens the tie explanations window for the active tab after committing pending input. It takes no
 * undo step, and without a class nothing opens.
 */
#include "ui/main/uitleg/waaromcommando.h"

#include "ui/dialogs/uitleg/waaromvenster.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"

namespace kzo {

TWaaromCommando::TWaaromCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TWaaromCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Waarom, this, [this] { Uitvoeren(); });
}

void TWaaromCommando::Uitvoeren() {
  ctx_.Voorbereiden(voor::Bewerking);
  if (!ctx_.Klasse()) return;
  TWaaromVenster v(ctx_, ctx_.Competitie().ActieveTab, ctx_.Venster());
  ctx_.Open(v);
}

}  // namespace kzo
