#include "ui/main/racedag/snelcommando.h"

#include "core/file/meldingen.h"
#include "core/scoring/uitslagen/sneluit.h"
#include "ui/dialogs/snel/sneluitdialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TSnelCommando::TSnelCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TSnelCommando::Registreer(TCommando& c) {
  c.Registreer(actie::SnelUitslagen, this, [this] { SnelUitslagen(); });
}

void TSnelCommando::SnelUitslagen() {
  ctx_.SluitBewerking();
  TCompetitie& comp = ctx_.Competitie();
  TKlasse* k = comp.Actief();
  if (!k) return;
  if (!GenoegStartnummers(*k)) {
    ctx_.Gebruiker().Melding(meld::TeWeinigStartnrs);
    return;
  }
  ctx_.DialoogVoorbereiden();
  TSnelUit d(ctx_, ctx_.Venster());
  ctx_.Open(d);
  // Also after a cancel: "Haal uitslag" may have sorted the class.
  ctx_.KiesKlasse(comp.ActieveTab);
}

}  // namespace kzo
