#include "ui/main/overzicht/zoekcommando.h"

#include "ui/dialogs/zoeken/snelzoeken.h"
#include "ui/dialogs/zoeken/zoekall.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"

namespace kzo {

TZoekCommando::TZoekCommando(TContext& ctx, QWidget* venster)
    : QObject(venster), ctx_(ctx), snel_(new TSnelZoeken(ctx, venster)) {
  connect(snel_, &TSnelZoeken::Hulp, &ctx_, &TContext::Hulp);
  // Stays open over a change and its undo; only a reorganisation hides it.
  connect(&ctx_, &TContext::VenstersOpslaan, snel_, [this](bool verbergen) {
    if (verbergen) snel_->hide();
  });
}

void TZoekCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Snelzoeken, this, [this] { Snelzoeken(); });
  // F3 searches on also while the user types in the search window, a window of its own.
  snel_->addAction(c.Actie(actie::Snelzoeken));
  c.Registreer(actie::UitgebreidZoeken, this, [this] { UitgebreidZoeken(); });
}

void TZoekCommando::Snelzoeken() {
  if (!snel_->isVisible()) {
    snel_->Open(true);
    return;
  }
  snel_->raise();
  snel_->activateWindow();
  snel_->Zoeken(false);
}

void TZoekCommando::UitgebreidZoeken() {
  TZoekAll d(ctx_, ctx_.Venster());
  d.Open();
}

}  // namespace kzo
