#include "ui/main/commando/ongedaancommando.h"

#include <exception>

#include "core/model/competitie.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/context.h"
#include "ui/widgets/stringgrid.h"

namespace kzo {

TOngedaanCommando::TOngedaanCommando(TContext& ctx, TKlasseGrid& grid, TCommando& commando,
                                     QObject* ouder)
    : QObject(ouder), ctx_(ctx), grid_(&grid), commando_(&commando) {
  connect(commando_, &TCommando::Uitgevoerd, this, [this](int nr) { Kijk(nr); });
  for (auto signaal : {&TContext::WijzigingGemeld, &TContext::KlasseGewijzigd,
                       &TContext::CompetitieVervangen, &TContext::EindstandenVerwijderd})
    connect(&ctx_, signaal, this, [this] { Kijk(); });
}

void TOngedaanCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Ongedaan, this, [this] { Ongedaan(); });
  c.Registreer(actie::Opnieuw, this, [this] { Opnieuw(); });
}

void TOngedaanCommando::Ongedaan() { Stap(true); }
void TOngedaanCommando::Opnieuw() { Stap(false); }

TCelPositie TOngedaanCommando::Positie() const {
  const int tab = ctx_.Competitie().ActieveTab;
  if (!grid_) return {tab, 0, 0};
  const TStringGrid* g = grid_->Grid();
  return {tab, g->Col(), g->Row()};
}

// nr: the command that just ended, 0 for a report from elsewhere.
void TOngedaanCommando::Kijk(int nr) {
  // Within a command the state is half-way; the command's end is looked at.
  if (!commando_ || !grid_ || bezig_ || (nr == 0 && commando_->Bezig())) return;
  TCompetitie& comp = ctx_.Competitie();
  // Standings shown are no data and no file holds them: the step waits until they go.
  if (HeeftEindstanden(comp)) return;
  try {
    const bool nieuwBegin = !geschiedenis_.Begonnen() || comp.Bestandsnaam != naam_ ||
                            (gewijzigd_ && !comp.IsGewijzigd()) ||
                            ((nr == actie::Nieuw || nr == actie::Openen) &&
                             Momentopname(comp) != geschiedenis_.Huidig());
    if (nieuwBegin)
      geschiedenis_.Begin(comp, Positie());
    else
      geschiedenis_.Noteer(comp, Positie());
  } catch (const std::exception&) {
    // A competition the writer refuses cannot be saved either; the history stays as it was.
  }
  Bijwerken();
}

void TOngedaanCommando::Stap(bool terug) {
  ctx_.SluitBewerking();
  // Standings go first, as before saving; the edit just closed becomes a step of its own.
  ctx_.DialoogVoorbereiden();
  Kijk(-1);
  bezig_ = true;
  ctx_.LaatKlassenLos();
  TCompetitie& comp = ctx_.Competitie();
  const auto pos = terug ? geschiedenis_.Ongedaan(comp) : geschiedenis_.Opnieuw(comp);
  ctx_.MeldCompetitieVervangen();
  if (pos) {
    ctx_.KiesKlasse(pos->tab);
    ctx_.KiesCel(pos->col, pos->row);
  }
  ctx_.MeldGewijzigd();
  bezig_ = false;
  Bijwerken();
}

void TOngedaanCommando::Bijwerken() {
  naam_ = ctx_.Competitie().Bestandsnaam;
  gewijzigd_ = ctx_.Competitie().IsGewijzigd();
  commando_->ZetOngedaan(geschiedenis_.KanOngedaan(), geschiedenis_.KanOpnieuw());
}

}  // namespace kzo
