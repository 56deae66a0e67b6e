/*
 * Owns the rider data window and ties it to the class grid. While visible, the window follows the
 * grid's cursor and is raised when the grid asks for it. It closes or runs SafeTekst when the
 * context stores its windows, and it opens for the rider commands. Adding a rider either starts
 * the grid's own editor on a new row or fills the row in through the window.
 */
#include "ui/main/commando/rijdercommando.h"

#include <QLineEdit>

#include "ui/dialogs/rijder/rijderdata.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TRijderCommando::TRijderCommando(TContext& ctx, TKlasseGrid& grid, QWidget* venster)
    : QObject(venster), ctx_(ctx), grid_(grid), venster_(new TRijderData(ctx, venster)) {
  connect(venster_, &TRijderData::Zichtbaar, &grid_, &TKlasseGrid::ZetRijderDataZichtbaar);
  connect(venster_, &TRijderData::Hulp, &ctx_, &TContext::Hulp);
  connect(venster_, &TRijderData::Vol, this, [this] { ctx_.Gebruiker().Piep(); });
  // A request to hide closes the window; otherwise SafeTekst runs, and only while the window
  // shows.
  connect(&ctx_, &TContext::VenstersOpslaan, this, [this](bool verbergen) {
    if (verbergen)
      Sluiten();
    else
      SafeTekst();
  });
  // While it shows, the window follows the grid's cursor.
  connect(&grid_, &TKlasseGrid::CelGekozen, this, [this](int, int r) {
    if (Zichtbaar()) venster_->SetTekst(r);
  });
  connect(&grid_, &TKlasseGrid::RijderDataFocus, this, [this] {
    if (!Zichtbaar()) return;
    venster_->raise();
    venster_->activateWindow();
    // The first edit field gets focus only when nothing inside the window has it, so a field the
    // user was in keeps it.
    if (!venster_->focusWidget()) venster_->Edit1->setFocus(Qt::OtherFocusReason);
  });
}

void TRijderCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Rijder, this, [this] { GegevensRijder(); });
  c.Registreer(actie::RijderToevoegen, this, [this] { RijderToevoegen(); });
}

bool TRijderCommando::Zichtbaar() const { return venster_->isVisible(); }

void TRijderCommando::GegevensRijder() {
  ctx_.Voorbereiden(voor::Tabwissel);
  if (!grid_.Klasse()) return;
  venster_->Open();
}

void TRijderCommando::RijderToevoegen() {
  TKlasse* k = ctx_.Klasse();
  if (!k || !grid_.Klasse()) return;
  // With the window open, the window itself adds the rider and no change is wrapped here.
  if (Zichtbaar()) {
    ctx_.Voorbereiden(voor::Bewerking);
    venster_->Toevoegen();
    venster_->activateWindow();
    return;
  }
  // Without the usual fixed columns the name is typed in the grid itself.
  const bool inGrid = grid_.Grid()->FixedCols() < 2;
  const auto w =
      ctx_.Wijzig(T("Rijder toevoegen"), voor::Bewerking, [&]() -> std::optional<TWijziging> {
        const int rij = NieuweRijderRij(*k, ctx_.Competitie().Club.IDCounter);
        // A negative row means none could be made; the empty result leaves w empty, which the beep
        // below reports.
        if (rij < 0) return std::nullopt;
        if (inGrid) k->SG.Col = 1;
        k->SG.Row = rij;
        // An empty rider is no data yet.
        return TWijziging{TWijziging::TSoort::Cellen, ctx_.Competitie().ActieveTab, false};
      });
  if (!w) {
    ctx_.Gebruiker().Piep();  // the class is full
  } else if (inGrid) {
    grid_.Grid()->setFocus();
    grid_.StartBewerken(QChar());
    return;
  }
  // Reached both when the row is filled in outside the grid and after the beep for a full class.
  venster_->Open();
  venster_->Edit1->setFocus(Qt::OtherFocusReason);
}

void TRijderCommando::SafeTekst() {
  if (Zichtbaar()) venster_->SafeTekst();
}

void TRijderCommando::Sluiten() { venster_->Sluiten(); }

}  // namespace kzo
