#include "ui/main/overzicht/weergavecommando.h"

#include "core/records/opties.h"
#include "ui/dialogs/weergave/weergavedialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"

namespace kzo {

namespace {

// What the status bar's input-mode panel shows: points or finishing places.
bool InvoerAlsPunten(const TClubInfo& club) { return ToontPunten(club) || !SlaatPlaatsenOp(club); }

}  // namespace

TWeergaveCommando::TWeergaveCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TWeergaveCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Weergave, this, [this] { Weergave(); });
}

void TWeergaveCommando::Weergave() {
  ctx_.DialoogVoorbereiden();
  TCompetitie& comp = ctx_.Competitie();
  const bool punten = InvoerAlsPunten(comp.Club);
  Tweergave d(comp, ctx_.Gebruiker(), ctx_.Venster());
  // The font shows at once, behind the open dialog.
  connect(&d, &Tweergave::LettertypeGekozen, this,
          [this, &comp] { ctx_.KiesKlasse(comp.ActieveTab); });
  if (ctx_.Open(d)) ctx_.MeldGewijzigd();
  // Switching to the class again lays out the grid and sets the input-mode panel.
  if (d.Herteken() || punten != InvoerAlsPunten(comp.Club))
    ctx_.KiesKlasse(comp.ActieveTab);
  else
    ctx_.MeldKlasseGewijzigd();
  ctx_.GeefGridFocus();
}

}  // namespace kzo
