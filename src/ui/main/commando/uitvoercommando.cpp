#include "ui/main/commando/uitvoercommando.h"

#include "core/file/keuzes.h"
#include "ui/dialogs/uitvoer/tekstuit.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TUitvoerCommando::TUitvoerCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TUitvoerCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Uitvoer, this, [this] { Uitvoeren(); });
}

void TUitvoerCommando::Uitvoeren() {
  TCompetitie& comp = ctx_.Competitie();
  if (!comp.AantalKlassen()) return;
  TTekstUit d(comp, ctx_.Gebruiker(), onthouden_, ctx_.BeginMap(), ctx_.Decimaal(), ctx_.Venster());
  // The club's class choice is kept in the competition: a step only when it changed. None
  // kept is the current class, so a file the club never changed this in stays as it is.
  d.Bewaren = [&](bool alle) {
    if (LeesKeuzes(comp.MynData).ExportAlleKlassen.value_or(false) == alle) return;
    ctx_.Wijzig(T("Uitvoer"), voor::Niets, [&] {
      BewaarKeuzes(comp.MynData, TKeuzes{{}, alle, {}});
      return TWijziging{TWijziging::TSoort::Instellingen, comp.ActieveTab};
    });
  };
  ctx_.Open(d);
}

}  // namespace kzo
