/*
 * Runs the result-information dialog on the active class and answers the dialog's request to
 * synchronise result information across classes. The dialog runs inside one named step, and within
 * it a nested unnamed step first removes the class's standing. A synchronisation request arrives
 * through the context's BerichtOntvangen signal. The synchronisation dialog opens only when
 * TSynchro::Nodig says it is needed.
 */
#include "ui/main/racedag/infocommando.h"

#include <QPushButton>

#include "core/model/klasse.h"
#include "ui/dialogs/uitslaginfo/synchro.h"
#include "ui/dialogs/uitslaginfo/uitslinfo.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TInfoCommando::TInfoCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {
  connect(&ctx_, &TContext::BerichtOntvangen, this, &TInfoCommando::Bericht);
}

void TInfoCommando::Registreer(TCommando& c) {
  c.Registreer(actie::InformatieUitslagen, this, [this] { InformatieUitslagen(); });
}

void TInfoCommando::InformatieUitslagen() {
  using enum TWijziging::TSoort;
  TCompetitie& comp = ctx_.Competitie();
  // Every save in the dialog is a change that shows at once; together they are one step.
  ctx_.Wijzig(T("Informatie uitslagen"), voor::Bewerking, [&]() -> std::optional<TWijziging> {
    TKlasse* k = comp.Actief();
    // A class with no result columns (NR_Uit zero or less) has nothing to show, so no step is
    // made.
    if (!k || k->NR_Uit() <= 0) return std::nullopt;
    ctx_.Wijzig({}, voor::Niets, [&] {
      VerwijderEindstand(*k);
      return TWijziging{Cellen, comp.ActieveTab, false};
    });
    TUitslInfo d(ctx_, ctx_.Venster());
    // Synchronising needs another class, so the button stays off when there is a single tab.
    d.SynchroKnop->setEnabled(comp.Tabs.size() > 1);
    ctx_.Open(d);
    // Saved or not: what earlier saves stored shows, with its colours and status text.
    return TWijziging{Klasse, comp.ActieveTab, false};
  });
}

void TInfoCommando::Bericht(int soort, std::int32_t stempel) {
  // Only message kind 2 carrying this run's start stamp is handled. A zero stamp means the run has
  // not started.
  if (soort != 2 || stempel == 0 || stempel != ctx_.StartStempel()) return;
  Synchroniseren();
}

void TInfoCommando::Synchroniseren() {
  TCompetitie& comp = ctx_.Competitie();
  if (!TSynchro::Nodig(comp)) return;
  ctx_.Wijzig(T("Informatie uitslagen gelijk maken"), voor::Niets,
              [&]() -> std::optional<TWijziging> {
                TSynchro d(comp, ctx_.Gebruiker(), ctx_.Venster());
                if (!ctx_.Open(d)) return std::nullopt;
                return TWijziging{TWijziging::TSoort::Klassen, comp.ActieveTab};
              });
}

}  // namespace kzo
