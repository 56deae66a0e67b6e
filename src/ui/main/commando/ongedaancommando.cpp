/*
 * Keeps the undo and redo commands in step with the context's history. Registering, and every
 * change the context reports, refresh both commands' availability and menu texts. The handlers
 * only pass the request on to the context.
 */
#include "ui/main/commando/ongedaancommando.h"

#include <QAction>

#include "core/model/competitie.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TOngedaanCommando::TOngedaanCommando(TContext& ctx, TCommando& commando, QObject* ouder)
    : QObject(ouder), ctx_(ctx), commando_(&commando) {
  connect(&ctx_, &TContext::Gewijzigd, this, &TOngedaanCommando::Bijwerken);
}

void TOngedaanCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Ongedaan, this, [this] { Ongedaan(); });
  c.Registreer(actie::Opnieuw, this, [this] { Opnieuw(); });
  Bijwerken();
}

void TOngedaanCommando::Ongedaan() { ctx_.Ongedaan(); }
void TOngedaanCommando::Opnieuw() { ctx_.Opnieuw(); }

QString TOngedaanCommando::Tekst(bool terug, const QString& stap) {
  const QString kaal = terug ? T("&Ongedaan maken") : T("Opni&euw");
  return stap.isEmpty() ? kaal : kaal + QStringLiteral(": ") + stap;
}

void TOngedaanCommando::Bijwerken() {
  // The command set is held through a QPointer, so once it has been destroyed this refresh does
  // nothing.
  if (!commando_) return;
  const TOngedaan& g = ctx_.Geschiedenis();
  commando_->ZetOngedaan(g.KanOngedaan(), g.KanOpnieuw());
  commando_->Actie(actie::Ongedaan)->setText(Tekst(true, Q(g.OngedaanNaam())));
  commando_->Actie(actie::Opnieuw)->setText(Tekst(false, Q(g.OpnieuwNaam())));
}

}  // namespace kzo
