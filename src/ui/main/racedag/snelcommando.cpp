/*
 * Opens the quick results entry on the active class as one undo step prepared with
 * voor::Herindeling. It first checks that enough riders have a start number.
 */
#include "ui/main/racedag/snelcommando.h"

#include "core/file/meldingen.h"
#include "core/scoring/uitslagen/sneluit.h"
#include "ui/dialogs/snel/sneluitdialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TSnelCommando::TSnelCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TSnelCommando::Registreer(TCommando& c) {
  c.Registreer(actie::SnelUitslagen, this, [this] { SnelUitslagen(); });
}

void TSnelCommando::SnelUitslagen() {
  // A start number still being typed counts.
  ctx_.Voorbereiden(voor::Bewerking);
  TCompetitie& comp = ctx_.Competitie();
  TKlasse* k = comp.Actief();
  if (!k) return;
  // When GenoegStartnummers refuses, the user gets the TeWeinigStartnrs message, and no dialog
  // opens and no step is made.
  if (!GenoegStartnummers(*k)) {
    ctx_.Gebruiker().Melding(meld::TeWeinigStartnrs);
    return;
  }
  ctx_.Wijzig(T("Snel uitslagen toevoegen"), voor::Herindeling, [&] {
    TSnelUit d(ctx_, ctx_.Venster());
    ctx_.Open(d);
    // Also after a cancel: "Haal uitslag" may have sorted the class.
    return TWijziging{TWijziging::TSoort::Klasse, comp.ActieveTab, false};
  });
}

}  // namespace kzo
