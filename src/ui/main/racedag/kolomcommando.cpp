/*
 * Opens the dialogs that add result columns and that clear or remove results. Each runs as a named
 * undo step prepared with voor::Eindstanden. Both end through Na, which lays out the active class
 * again. Na marks the competition changed only when the dialog reports that it added or changed
 * something.
 */
#include "ui/main/racedag/kolomcommando.h"

#include "core/file/meldingen.h"
#include "core/records/records.h"
#include "ui/dialogs/kolommen/koltoevoeg.h"
#include "ui/dialogs/kolommen/wisuitslag.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TKolomCommando::TKolomCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TKolomCommando::Registreer(TCommando& c) {
  c.Registreer(actie::UitslagKolommen, this, [this] { KolommenToevoegen(); });
  c.Registreer(actie::UitslagenWissen, this, [this] { UitslagenWissen(); });
}

void TKolomCommando::KolommenToevoegen() {
  TCompetitie& comp = ctx_.Competitie();
  ctx_.Wijzig(T("Uitslag kolommen toevoegen"), voor::Bewerking | voor::Eindstanden,
              [&]() -> std::optional<TWijziging> {
                // A class that already has MaxUitslagen result columns is full: the message shows,
                // and no dialog opens and no step is made. Without an active class the dialog
                // still opens.
                if (TKlasse* k = comp.Actief(); k && k->NR_Uit() >= MaxUitslagen) {
                  ctx_.Gebruiker().Melding(meld::MaxUitslagen);
                  return std::nullopt;
                }
                TKolToevoeg d(comp, ctx_.Gebruiker(), ctx_.Venster());
                ctx_.Open(d);
                return Na(d.Toegevoegd() > 0);
              });
}

void TKolomCommando::UitslagenWissen() {
  ctx_.Wijzig(T("Uitslagen wissen / verwijderen"), voor::Bewerking | voor::Eindstanden, [this] {
    TWisUitslag d(ctx_.Competitie(), ctx_.Gebruiker(), ctx_.Venster());
    ctx_.Open(d);
    return Na(d.Gewijzigd());
  });
}

// The class is laid out again whatever the dialog did: its columns, the series colours and
// the result-dependent commands.
TWijziging TKolomCommando::Na(bool gewijzigd) {
  return TWijziging{TWijziging::TSoort::Klasse, ctx_.Competitie().ActieveTab, gewijzigd};
}

}  // namespace kzo
