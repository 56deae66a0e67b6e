#include "ui/main/uitvoer/publiceercommando.h"

#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"

namespace kzo {

TPubliceerCommando::TPubliceerCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TPubliceerCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Publiceren, this, [this] { Uitvoeren(); });
}

void TPubliceerCommando::Uitvoeren() {
  // The site shows what is stored: the value still being typed belongs to it.
  ctx_.Voorbereiden(voor::Bewerking | voor::Opslaan);
  const TCompetitie& comp = ctx_.Competitie();
  if (!comp.AantalKlassen()) return;
  TPubliceerDialoog d(comp, ctx_.Gebruiker(), ctx_.Bestanden(), onthouden_, ctx_.BeginMap(),
                      ctx_.Decimaal(), ctx_.Venster());
  ctx_.Open(d);
}

}  // namespace kzo
