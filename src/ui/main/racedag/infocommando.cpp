#include "ui/main/racedag/infocommando.h"

#include <QPushButton>

#include "core/model/klasse.h"
#include "ui/dialogs/uitslaginfo/synchro.h"
#include "ui/dialogs/uitslaginfo/uitslinfo.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"

namespace kzo {

TInfoCommando::TInfoCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {
  connect(&ctx_, &TContext::BerichtOntvangen, this, &TInfoCommando::Bericht);
}

void TInfoCommando::Registreer(TCommando& c) {
  c.Registreer(actie::InformatieUitslagen, this, [this] { InformatieUitslagen(); });
}

void TInfoCommando::InformatieUitslagen() {
  ctx_.SluitBewerking();
  TCompetitie& comp = ctx_.Competitie();
  TKlasse* k = comp.Actief();
  if (!k || k->NR_Uit() <= 0) return;
  VerwijderEindstand(*k);
  ctx_.MeldKlasseGewijzigd();

  TUitslInfo d(ctx_, ctx_.Venster());
  d.SynchroKnop->setEnabled(comp.Tabs.size() > 1);
  ctx_.Open(d);
  // Saved or not: what earlier saves stored shows, with its colours and status text.
  ctx_.MeldGewijzigd();
  ctx_.KiesKlasse(comp.ActieveTab);
}

void TInfoCommando::Bericht(int soort, std::int32_t stempel) {
  if (soort != 2 || stempel == 0 || stempel != ctx_.StartStempel()) return;
  Synchroniseren();
}

void TInfoCommando::Synchroniseren() {
  TCompetitie& comp = ctx_.Competitie();
  if (!TSynchro::Nodig(comp)) return;
  TSynchro d(comp, ctx_.Gebruiker(), ctx_.Venster());
  if (!ctx_.Open(d)) return;
  ctx_.MeldGewijzigd();
  ctx_.MeldKlasseGewijzigd();
}

}  // namespace kzo
