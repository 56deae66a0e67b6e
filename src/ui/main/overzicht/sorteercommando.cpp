#include "ui/main/overzicht/sorteercommando.h"

#include "ui/dialogs/sorteer/sorteer.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TSorteerCommando::TSorteerCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TSorteerCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Sorteren, this, [this] { Sorteren(); });
}

void TSorteerCommando::Sorteren() {
  TCompetitie& comp = ctx_.Competitie();
  if (!comp.Actief()) return;
  // An open edit belongs to the rider of its row, who may move. The cell stays where it
  // was; the rider under it changes. An order is no reason to save.
  ctx_.Wijzig(T("Sorteren"), voor::Bewerking, [&]() -> std::optional<TWijziging> {
    TSorteer d(comp, ctx_.Staat(), ctx_.Decimaal(), ctx_.Venster());
    if (!ctx_.Open(d)) return std::nullopt;
    return TWijziging{TWijziging::TSoort::Cellen, comp.ActieveTab, false};
  });
}

}  // namespace kzo
