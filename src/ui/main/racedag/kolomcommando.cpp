#include "ui/main/racedag/kolomcommando.h"

#include "core/file/meldingen.h"
#include "core/records/records.h"
#include "ui/dialogs/kolommen/koltoevoeg.h"
#include "ui/dialogs/kolommen/wisuitslag.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TKolomCommando::TKolomCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TKolomCommando::Registreer(TCommando& c) {
  c.Registreer(actie::UitslagKolommen, this, [this] { KolommenToevoegen(); });
  c.Registreer(actie::UitslagenWissen, this, [this] { UitslagenWissen(); });
}

void TKolomCommando::KolommenToevoegen() {
  ctx_.SluitBewerking();
  ctx_.VerwijderEindstanden();
  TCompetitie& comp = ctx_.Competitie();
  if (TKlasse* k = comp.Actief(); k && k->NR_Uit() >= MaxUitslagen) {
    ctx_.Gebruiker().Melding(meld::MaxUitslagen);
    return;
  }
  TKolToevoeg d(comp, ctx_.Gebruiker(), ctx_.Venster());
  ctx_.Open(d);
  Na(d.Toegevoegd() > 0);
}

void TKolomCommando::UitslagenWissen() {
  ctx_.SluitBewerking();
  ctx_.VerwijderEindstanden();
  TWisUitslag d(ctx_.Competitie(), ctx_.Gebruiker(), ctx_.Venster());
  ctx_.Open(d);
  Na(d.Gewijzigd());
}

// Switching to the class again lays out its grid, colours its series and sets the
// result-dependent commands, whatever the dialog did.
void TKolomCommando::Na(bool gewijzigd) {
  if (gewijzigd) ctx_.MeldGewijzigd();
  ctx_.KiesKlasse(ctx_.Competitie().ActieveTab);
}

}  // namespace kzo
