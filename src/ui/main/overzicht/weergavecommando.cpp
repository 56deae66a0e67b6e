#include "ui/main/overzicht/weergavecommando.h"

#include "core/records/opties.h"
#include "ui/dialogs/weergave/weergavedialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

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
  using enum TWijziging::TSoort;
  TCompetitie& comp = ctx_.Competitie();
  const bool punten = InvoerAlsPunten(comp.Club);
  ctx_.Wijzig(T("Weergave"), voor::Herindeling, [&] {
    Tweergave d(comp, ctx_.Gebruiker(), ctx_.Venster());
    // The font shows at once, behind the open dialog.
    connect(&d, &Tweergave::LettertypeGekozen, this, [this, &comp] {
      ctx_.Wijzig({}, voor::Niets, [&] {
        return TWijziging{Instellingen, comp.ActieveTab, false};
      });
    });
    const bool ok = ctx_.Open(d);
    // A new layout or input mode lays the class out again; else the cells are drawn anew.
    const bool herteken = d.Herteken() || punten != InvoerAlsPunten(comp.Club);
    return TWijziging{herteken ? Instellingen : Cellen, comp.ActieveTab, ok};
  });
  ctx_.GeefGridFocus();
}

}  // namespace kzo
