/*
 * Appends classes from another competition file through the TAanvul dialog. The command is refused
 * with a message when SlaatPlaatsenOp says the club's setup does not hold places.
 */
#include "ui/main/correctie/aanvulcommando.h"

#include "core/file/meldingen.h"
#include "core/records/opties.h"
#include "ui/dialogs/aanvul/aanvuldialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TAanvulCommando::TAanvulCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TAanvulCommando::Registreer(TCommando& c) {
  c.Registreer(actie::KlasseToevoegen, this, [this] { KlasseToevoegen(); });
}

void TAanvulCommando::KlasseToevoegen() {
  ctx_.Voorbereiden(voor::Bewerking);
  // The copied results are places that this competition turns into its own points.
  if (!SlaatPlaatsenOp(ctx_.Competitie().Club)) {
    ctx_.Gebruiker().Melding(meld::GeenFinishvolgorde);
    return;
  }
  // The dialog runs inside the change, so a cancelled dialog returns nothing and records no step,
  // while a completed one reports the classes changed.
  ctx_.Wijzig(T("Klasse uit bestand toevoegen"), voor::Niets,
              [this]() -> std::optional<TWijziging> {
                TAanvul d(ctx_, ctx_.Venster());
                if (!d.Open()) return std::nullopt;
                return TWijziging{TWijziging::TSoort::Klassen, ctx_.Competitie().ActieveTab};
              });
}

}  // namespace kzo
