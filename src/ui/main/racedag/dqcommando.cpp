/*
 * Opens the disqualification dialog on the current cell of the active class in two undo steps. The
 * first step has no name and removes the class's standing. The second, named "Diskwalificatie",
 * runs the dialog. The menu action passes preset 0.
 */
#include "ui/main/racedag/dqcommando.h"

#include "ui/dialogs/disq/disq.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TDQCommando::TDQCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TDQCommando::Registreer(TCommando& c) {
  c.Registreer(actie::DQ, this, [this] { Diskwalificatie(0); });
}

void TDQCommando::Diskwalificatie(int preset) {
  using enum TWijziging::TSoort;
  TCompetitie& comp = ctx_.Competitie();
  // The places are those of the race, not of a standing: the standing goes first.
  const auto weg = ctx_.Wijzig({}, voor::Tabwissel, [&]() -> std::optional<TWijziging> {
    TKlasse* k = comp.Actief();
    if (!k) return std::nullopt;
    TTabel& sg = k->SG;
    const int kol = sg.Col;
    VerwijderEindstand(*k);
    // Removing the standing can change the grid, so the old column is put back only when it still
    // lies inside it.
    if (kol < sg.ColCount()) sg.Col = kol;
    return TWijziging{Cellen, comp.ActieveTab, false};
  });
  TKlasse* k = comp.Actief();
  if (!weg || !DQToegestaan(ctx_) || !k->Rijder(k->SG.Row)) return;
  ctx_.Wijzig(T("Diskwalificatie"), voor::Niets, [&]() -> std::optional<TWijziging> {
    TDisQ d(comp, *k, preset, ctx_.Venster());
    if (!ctx_.Open(d)) return std::nullopt;
    return TWijziging{Cellen, comp.ActieveTab, d.Gewijzigd()};
  });
}

}  // namespace kzo
