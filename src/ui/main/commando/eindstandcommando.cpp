#include "ui/main/commando/eindstandcommando.h"

#include "core/file/keuzes.h"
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
  TCalc d(comp, ctx_.Staat(), ctx_.Decimaal(), &box.Lijst(), ctx_.Venster());
  // The club's choice is remembered in the file: a step of its own, taken before the
  // standings show (a step waits while they do), and only when the choice changed.
  d.Bewaren = [&](int optie) {
    if (LeesKeuzes(comp.MynData).EindOptie == optie) return;
    ctx_.Wijzig(T("Eindstanden"), voor::Eindstanden, [&] {
      BewaarKeuzes(comp.MynData, TKeuzes{optie, {}, {}});
      return TWijziging{TWijziging::TSoort::Instellingen, comp.ActieveTab};
    });
  };
  const bool ok = ctx_.Open(d);
  ctx_.Wijzig(T("Eindstanden"), voor::Niets, [&]() -> std::optional<TWijziging> {
    if (!ok) return std::nullopt;
    return TWijziging{TWijziging::TSoort::Klasse, comp.ActieveTab, false};
  });
  if (box.HebTekst()) box.Gelijken();
}

}  // namespace kzo
