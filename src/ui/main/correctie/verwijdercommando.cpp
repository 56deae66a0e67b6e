#include "ui/main/correctie/verwijdercommando.h"

#include <QAction>

#include "core/scoring/bewerken/verwijderen.h"
#include "ui/dialogs/rijder/rijderdata.h"
#include "ui/dialogs/verwijder/delbm.h"
#include "ui/dialogs/verwijder/delrijder.h"
#include "ui/main/commando/commando.h"
#include "ui/main/commando/rijdercommando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TVerwijderCommando::TVerwijderCommando(TContext& ctx, TRijderCommando& rijder, QObject* ouder)
    : QObject(ouder), ctx_(ctx), rijder_(rijder) {}

void TVerwijderCommando::Registreer(TCommando& c) {
  c.Registreer(actie::RijderVerwijderen, this, [this] { RijderVerwijderen(); });
  c.Registreer(actie::VerwijderBM, this, [this] { VerwijderBM(); });
  // The window's button is the command itself, so it follows the command's rule too.
  connect(&rijder_.Venster(), &TRijderData::VerwijderGevraagd, c.Actie(actie::RijderVerwijderen),
          &QAction::trigger);
}

bool TVerwijderCommando::RijderVerwijderen() {
  rijder_.SafeTekst();
  ctx_.SluitBewerking();
  TKlasse* k = ctx_.Klasse();
  if (!k) return false;
  // The row is the one the user sees; removing the standings leaves the rows in place.
  const int rij = k->SG.Row;
  VerwijderEindstand(*k);
  ctx_.MeldKlasseGewijzigd();
  TDelRijder d(ctx_.Competitie(), *k, rij, ctx_.Gebruiker(), ctx_.Venster());
  if (!d.Geldig()) return false;
  ctx_.Open(d);
  if (!d.Verwijderd()) return false;
  ctx_.MeldGewijzigd();
  Na();
  return true;
}

void TVerwijderCommando::VerwijderBM() {
  rijder_.SafeTekst();
  ctx_.SluitBewerking();
  ctx_.VerwijderEindstanden();
  TDelBuitenmededinging d(ctx_.Competitie(), ctx_.Venster());
  if (!ctx_.Open(d)) return;
  if (d.Aantal() > 0) {
    ctx_.MeldGewijzigd();
    Na();
  }
  ctx_.Gebruiker().Informatie(Q(BMVerwijderdTekst(d.Aantal())));
}

void TVerwijderCommando::Na() {
  ctx_.KiesKlasse(ctx_.Competitie().ActieveTab);
  if (!rijder_.Zichtbaar()) return;
  TKlasse* k = ctx_.Klasse();
  bool rijders = false;
  for (int r = 1; k && r < k->SG.RowCount(); ++r) rijders |= k->Rijder(r) != nullptr;
  if (rijders)
    rijder_.Venster().SetTekst(k->SG.Row);
  else
    rijder_.Sluiten();
}

}  // namespace kzo
