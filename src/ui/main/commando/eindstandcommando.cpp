#include "ui/main/commando/eindstandcommando.h"

#include "core/file/meldingen.h"
#include "ui/dialogs/eindstand/calc.h"
#include "ui/dialogs/eindstand/toonbox.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TEindstandCommando::TEindstandCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TEindstandCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Eindstanden, this, [this] { Eindstanden(); });
  c.Registreer(actie::VerwijderEindstanden, this, [this] { ctx_.Voorbereiden(voor::Eindstanden); });
}

void TEindstandCommando::Eindstanden() {
  ctx_.Voorbereiden(voor::Bewerking);
  TCompetitie& comp = ctx_.Competitie();
  TKlasse* k = comp.Actief();
  if (!k || k->AantalUitslagen() <= 0) {
    ctx_.Gebruiker().Melding(meld::GeenTellende);
    return;
  }

  // The message list collects the ties while the standings are computed.
  TToonBox box(ctx_, ctx_.Venster());
  // Standings are working values: shown, but no step and no change of the file.
  ctx_.Wijzig(T("Eindstanden"), voor::Niets, [&]() -> std::optional<TWijziging> {
    TCalc d(comp, ctx_.Staat(), ctx_.Decimaal(), &box.Lijst(), ctx_.Venster());
    if (!ctx_.Open(d)) return std::nullopt;
    return TWijziging{TWijziging::TSoort::Klasse, comp.ActieveTab, false};
  });
  if (box.HebTekst()) box.Gelijken();
}

}  // namespace kzo
