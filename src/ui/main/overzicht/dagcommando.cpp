#include "ui/main/overzicht/dagcommando.h"

#include "ui/dialogs/dag/dagkl1.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TDagCommando::TDagCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TDagCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Dagklassement, this, [this] { Dagklassement(); });
}

void TDagCommando::Dagklassement() {
  ctx_.SluitBewerking();
  // The day totals live in the riders' computed values: no standings may show meanwhile.
  ctx_.VerwijderEindstanden();
  TCompetitie& comp = ctx_.Competitie();
  TKlasse* k = comp.Actief();
  if (!k || k->NR_Uit() <= 0) return;
  TDagKL1 d(comp, ctx_.Gebruiker(), uitvoer_, ctx_.BeginMap(), ctx_.Decimaal(), ctx_.Venster());
  ctx_.Open(d);
  if (d.Toegepast()) ctx_.MeldGewijzigd();
  // Laid out again: the result columns, their series colours and the commands.
  ctx_.KiesKlasse(comp.ActieveTab);
}

}  // namespace kzo
