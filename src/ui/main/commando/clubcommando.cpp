/*
 * Runs the club settings dialog and starting a new competition, each inside one undoable change
 * made through the context. Nieuw first lets the file command ask to save. Only when classes exist
 * does it ask how to start anew. The chosen way resets the competition, and the club dialog then
 * opens within the same change.
 */
#include "ui/main/commando/clubcommando.h"

#include "core/file/bestand.h"
#include "ui/dialogs/club/clubdata.h"
#include "ui/dialogs/club/newfile.h"
#include "ui/main/commando/bestandcommando.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TClubCommando::TClubCommando(TContext& ctx, TBestandCommando& bestand, QObject* ouder)
    : QObject(ouder), ctx_(ctx), bestand_(bestand) {}

void TClubCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Nieuw, this, [this] { Nieuw(); });
  c.Registreer(actie::ClubGegevens, this, [this] { ClubGegevens(); });
}

void TClubCommando::ClubGegevens() {
  // The dialog shows over the first class.
  const TKlasse* eerste =
      ctx_.Competitie().Tabs.empty() ? nullptr : ctx_.Competitie().Tabs[0].get();
  // An empty competition skips the move, and the dialog opens where the view already is.
  if (eerste) ctx_.Ga(0, eerste->SG.Col, eerste->SG.Row);
  ctx_.Wijzig(T("Club gegevens"), voor::Herindeling, [this] { return ClubDialoog(); });
}

TWijziging TClubCommando::ClubDialoog() {
  TClubData d(ctx_, ctx_.Venster());
  ctx_.Open(d);
  // Whatever the outcome: the first class again.
  ctx_.Competitie().ActieveTab = 0;
  return TWijziging{TWijziging::TSoort::Club, 0, false};
}

void TClubCommando::Nieuw() {
  ctx_.Voorbereiden(voor::Bewerking);
  if (!bestand_.VraagBewaren()) return;
  TCompetitie& comp = ctx_.Competitie();
  int keuze = TNewFile::GeheelNieuw;
  if (comp.AantalKlassen() > 0) {
    ctx_.Voorbereiden(voor::Herindeling);
    TNewFile d(ctx_.Venster());
    // -1 marks a cancelled dialog and ends the command below. Without classes nothing is asked and
    // the choice stays GeheelNieuw.
    keuze = ctx_.Open(d) ? d.Keuze() : -1;
  }
  if (keuze < 0) return;
  // Another competition: the history starts afresh.
  ctx_.Wijzig(T("Nieuw"), voor::Herindeling | voor::Loslaten, [&] {
    if (keuze == TNewFile::GeheelNieuw) {
      // The open file and its lock are dropped before the defaults replace the competition.
      bestand_.Sluiten();
      comp.StandaardInstellingen(DatumNu(ctx_.Klok()));
    } else {
      // The other two choices keep the settings. The flag tells NieuwMetInstellingen whether
      // MetNamen was chosen.
      NieuwMetInstellingen(comp, keuze == TNewFile::MetNamen, DatumNu(ctx_.Klok()));
    }
    // The dialog's own change is ignored here. This step reports Bestand, so the new competition
    // and its club data form one change.
    ClubDialoog();
    return TWijziging{TWijziging::TSoort::Bestand, 0, false};
  });
}

}  // namespace kzo
