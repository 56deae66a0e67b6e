#include "ui/main/overzicht/dagcommando.h"

#include "ui/dialogs/dag/dagkl1.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TDagCommando::TDagCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TDagCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Dagklassement, this, [this] { Dagklassement(); });
}

void TDagCommando::Dagklassement() {
  TCompetitie& comp = ctx_.Competitie();
  // The day totals live in the riders' computed values: no standings may show meanwhile.
  ctx_.Wijzig(T("Dagklassement"), voor::Bewerking | voor::Eindstanden,
              [&]() -> std::optional<TWijziging> {
                TKlasse* k = comp.Actief();
                if (!k || k->NR_Uit() <= 0) return std::nullopt;
                TDagKL1 d(comp, ctx_.Gebruiker(), uitvoer_, ctx_.BeginMap(), ctx_.Decimaal(),
                          ctx_.Venster());
                ctx_.Open(d);
                // Laid out again: the result columns, their series colours and the commands.
                return TWijziging{TWijziging::TSoort::Klasse, comp.ActieveTab, d.Toegepast()};
              });
}

}  // namespace kzo
