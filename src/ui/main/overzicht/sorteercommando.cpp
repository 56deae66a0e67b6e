#include "ui/main/overzicht/sorteercommando.h"

#include "ui/dialogs/sorteer/sorteer.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/context.h"
#include "ui/widgets/stringgrid.h"

namespace kzo {

TSorteerCommando::TSorteerCommando(TContext& ctx, TKlasseGrid& grid, QObject* ouder)
    : QObject(ouder), ctx_(ctx), grid_(grid) {}

void TSorteerCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Sorteren, this, [this] { Sorteren(); });
}

void TSorteerCommando::Sorteren() {
  TCompetitie& comp = ctx_.Competitie();
  if (!comp.Actief()) return;
  // An open edit belongs to the rider of its row, who may move.
  ctx_.SluitBewerking();
  TSorteer d(comp, ctx_.Staat(), ctx_.Decimaal(), ctx_.Venster());
  if (!ctx_.Open(d)) return;
  ctx_.MeldKlasseGewijzigd();
  // The cell stays where it was; the rider under it changed.
  emit grid_.CelGekozen(grid_.Grid()->Col(), grid_.Grid()->Row());
}

}  // namespace kzo
