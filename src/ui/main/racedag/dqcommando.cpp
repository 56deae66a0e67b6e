#include "ui/main/racedag/dqcommando.h"

#include "ui/dialogs/disq/disq.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"

namespace kzo {

TDQCommando::TDQCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TDQCommando::Registreer(TCommando& c) {
  c.Registreer(actie::DQ, this, [this] { Diskwalificatie(0); });
}

void TDQCommando::Diskwalificatie(int preset) {
  ctx_.SluitBewerking(true);
  TKlasse* k = ctx_.Klasse();
  if (!k) return;
  // The places are those of the race, not of a standing: the standings go first.
  TTabel& sg = k->SG;
  const int kol = sg.Col;
  VerwijderEindstand(*k);
  if (kol < sg.ColCount()) sg.Col = kol;
  ctx_.MeldKlasseGewijzigd();
  if (!DQToegestaan(ctx_) || !k->Rijder(sg.Row)) return;

  TDisQ d(ctx_.Competitie(), *k, preset, ctx_.Venster());
  if (!ctx_.Open(d)) return;
  ctx_.MeldKlasseGewijzigd();
  if (d.Gewijzigd()) ctx_.MeldGewijzigd();
}

}  // namespace kzo
