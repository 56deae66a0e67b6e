/*
 * Deletes the current rider, or the riders buitenmededingen of the competition, each through its
 * dialog inside one recorded change. Afterwards Na brings the rider data window in line with the
 * class. The rider window's delete button triggers the same action, so it obeys that action's
 * enabled state.
 */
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
#include "ui/widgets/tekst.h"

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
  using enum TWijziging::TSoort;
  const auto w = ctx_.Wijzig(
      T("Rijder verwijderen"), voor::Bewerking | voor::Opslaan, [&]() -> std::optional<TWijziging> {
        TKlasse* k = ctx_.Klasse();
        if (!k) return std::nullopt;
        const int tab = ctx_.Competitie().ActieveTab;
        // The row is the one the user sees; removing the standing leaves the rows in place.
        const int rij = k->SG.Row;
        // A nested, unnamed change takes the standing away before the dialog opens, and by itself
        // it gives no reason to save.
        ctx_.Wijzig({}, voor::Niets, [&] {
          VerwijderEindstand(*k);
          return TWijziging{Cellen, tab, false};
        });
        TDelRijder d(ctx_.Competitie(), *k, rij, ctx_.Gebruiker(), ctx_.Venster());
        // An invalid or cancelled dialog returns nothing, so the outer Wijzig is empty and the
        // method returns false without calling Na.
        if (!d.Geldig()) return std::nullopt;
        ctx_.Open(d);
        if (!d.Verwijderd()) return std::nullopt;
        return TWijziging{Klasse, tab};
      });
  if (!w) return false;
  Na();
  return true;
}

void TVerwijderCommando::VerwijderBM() {
  bool ok = false;
  int aantal = 0;
  ctx_.Wijzig(T("Verwijder rijder buitenmededingen"),
              voor::Bewerking | voor::Opslaan | voor::Eindstanden,
              [&]() -> std::optional<TWijziging> {
                TDelBuitenmededinging d(ctx_.Competitie(), ctx_.Venster());
                ok = ctx_.Open(d);
                aantal = d.Aantal();
                // Cancelling, or finding no riders, returns nothing. Only a cancel skips the
                // message below, so a run that removed none still reports its count.
                if (!ok || aantal == 0) return std::nullopt;
                return TWijziging{TWijziging::TSoort::Klassen, ctx_.Competitie().ActieveTab};
              });
  if (!ok) return;
  if (aantal > 0) Na();
  ctx_.Gebruiker().Informatie(Q(BMVerwijderdTekst(aantal)));
}

// The rider window shows the rider now in the row, or closes when the class has none left.
void TVerwijderCommando::Na() {
  if (!rijder_.Zichtbaar()) return;
  TKlasse* k = ctx_.Klasse();
  bool rijders = false;
  // Row 0 is the header, so the rows from 1 on are scanned for any rider left.
  for (int r = 1; k && r < k->SG.RowCount(); ++r) rijders |= k->Rijder(r) != nullptr;
  if (rijders)
    rijder_.Venster().SetTekst(k->SG.Row);
  else
    rijder_.Sluiten();
}

}  // namespace kzo
