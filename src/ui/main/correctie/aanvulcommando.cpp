#include "ui/main/correctie/aanvulcommando.h"

#include "core/file/meldingen.h"
#include "core/records/opties.h"
#include "ui/dialogs/aanvul/aanvuldialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TAanvulCommando::TAanvulCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TAanvulCommando::Registreer(TCommando& c) {
  c.Registreer(actie::KlasseToevoegen, this, [this] { KlasseToevoegen(); });
}

void TAanvulCommando::KlasseToevoegen() {
  ctx_.SluitBewerking();
  // The copied results are places that this competition turns into its own points.
  if (!SlaatPlaatsenOp(ctx_.Competitie().Club)) {
    ctx_.Gebruiker().Melding(meld::GeenFinishvolgorde);
    return;
  }
  TAanvul d(ctx_, ctx_.Venster());
  if (!d.Open()) return;
  ctx_.MeldCompetitieVervangen();
  ctx_.MeldGewijzigd();
}

}  // namespace kzo
