/*
 * Copies the current rider through the TKopie dialog and pastes a copied rider from the clipboard
 * into the class shown. Paste availability is recomputed from a cached clipboard check when the
 * clipboard, the grid's cell or the context's data changes. Registreer must run first, because it
 * stores the command set the refresh writes to and makes the connections.
 */
#include "ui/main/correctie/kopiecommando.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <span>

#include "core/file/meldingen.h"
#include "core/scoring/bewerken/kopie.h"
#include "ui/dialogs/kopie/kopiedialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TKopieCommando::TKopieCommando(TContext& ctx, TKlasseGrid& grid, QObject* ouder)
    : QObject(ouder), ctx_(ctx), grid_(grid) {}

void TKopieCommando::Registreer(TCommando& c) {
  commando_ = &c;
  c.Registreer(actie::Kopieer, this, [this] { Kopieer(); });
  c.Registreer(actie::Plakken, this, [this] { Plakken(); });
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &TKopieCommando::KlembordGewijzigd);
  // The grid says so whenever it shows a class; classes let go or replaced show none yet.
  connect(&grid_, &TKlasseGrid::CelGekozen, this, &TKopieCommando::Bijwerken);
  connect(&ctx_, &TContext::Gewijzigd, this, &TKopieCommando::Bijwerken);
  // The clipboard is read once now, so paste starts in the right state before any change signal
  // arrives.
  KlembordGewijzigd();
}

void TKopieCommando::KlembordGewijzigd() {
  kopieOpKlembord_ = HeeftKopieRecord(QGuiApplication::clipboard()->mimeData());
  Bijwerken();
}

void TKopieCommando::Bijwerken() {
  if (commando_)
    commando_->ZetPlakken(kopieOpKlembord_ && ctx_.Klasse() &&
                          ctx_.Competitie().AantalKlassen() > 0);
}

void TKopieCommando::Kopieer() {
  const TKlasse* k = ctx_.Klasse();
  if (!k) return;
  const int rij = k->SG.Row;
  const TRijder* rd = k->Rijder(rij);
  // An empty row or a blank rider has nothing to copy.
  if (!rd || rd->IsLeeg()) return;
  TKopie d(*k, rij, ctx_.Competitie().Club, ctx_.Decimaal(), k->Selected() > 0, ctx_.Venster());
  ctx_.Open(d);
}

void TKopieCommando::Plakken() {
  TPlakUitkomst u{};
  ctx_.Wijzig(T("Plakken rijdersgegevens"), voor::Bewerking, [&]() -> std::optional<TWijziging> {
    TKlasse* k = ctx_.Klasse();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard is read afresh here instead of using the cached flag; without a copy record or
    // a class nothing is recorded and u keeps its initial value.
    if (!k || !HeeftKopieRecord(data)) return std::nullopt;
    const QByteArray b = data->data(KopieFormaat());
    const TOpslagMethode opslag = KopieOpslag(data);
    // The new rider joins the plain class, not a standing.
    VerwijderEindstand(*k);
    u = PlakRecord(ctx_.Competitie(), *k,
                   std::span(reinterpret_cast<const std::uint8_t*>(b.constData()),
                             static_cast<std::size_t>(b.size())),
                   opslag);
    // The standing was already removed, so a change is returned either way, but only a real paste
    // counts as a reason to save and moves the cursor to the new row.
    const bool geplakt = u.soort == TPlakUitkomst::Geplakt;
    if (geplakt) k->SG.Row = u.rij;
    return TWijziging{TWijziging::TSoort::Cellen, ctx_.Competitie().ActieveTab, geplakt};
  });
  // The outcome is reported only after Wijzig has returned, so messages appear once the change is
  // recorded.
  switch (u.soort) {
    case TPlakUitkomst::Geplakt:
      if (const std::string m = PlakMelding(u); !m.empty()) ctx_.Gebruiker().Informatie(Q(m));
      break;
    case TPlakUitkomst::Dubbel:
      // The row value of the outcome is packed into the StartnrBestaat message.
      ctx_.Gebruiker().Melding(PakPositie(meld::StartnrBestaat, static_cast<std::uint32_t>(u.rij)));
      break;
    case TPlakUitkomst::Vol:
      ctx_.Gebruiker().Piep();
      break;
    case TPlakUitkomst::Ongeldig:
      break;
  }
}

}  // namespace kzo
