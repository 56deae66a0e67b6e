/*
 * Registers the general settings, information and help commands; the first two open a modal dialog
 * through the context. Help opens topic 10 when a class is active, and topic 1 otherwise.
 */
#include "ui/main/commando/algemeencommando.h"

#include <QToolBar>

#include "core/file/gebruikersinstellingen.h"
#include "ui/dialogs/algemeen/overkzo.h"
#include "ui/dialogs/algemeen/setextra.h"
#include "ui/main/commando/commando.h"
#include "ui/main/venster/status.h"
#include "ui/widgets/context.h"

namespace kzo {

TAlgemeenCommando::TAlgemeenCommando(TContext& ctx, TCommando& commando, QObject* ouder)
    : QObject(ouder), ctx_(ctx), commando_(commando) {}

void TAlgemeenCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Algemeen, this, [this] { Algemeen(); });
  c.Registreer(actie::Informatie, this, [this] { Informatie(); });
  c.Registreer(actie::Help, this, [this] { ctx_.Hulp(ctx_.Klasse() ? 10 : 1); });
}

void TAlgemeenCommando::Algemeen() {
  TSetExtra d(ctx_.Instellingen(), ctx_.Gebruiker(), ctx_.Venster());
  ctx_.Open(d);
  // This is read only after the dialog has closed, so a toolbar setting changed in it shows or
  // hides the toolbar at once.
  commando_.Knoppenbalk()->setVisible(KnoppenbalkZichtbaar(ctx_.Instellingen()));
}

void TAlgemeenCommando::Informatie() {
  const TCompetitie& comp = ctx_.Competitie();
  ToverKzo d(comp, comp.AantalKlassen(), AantalRijders(comp), ctx_.Venster());
  ctx_.Open(d);
}

}  // namespace kzo
