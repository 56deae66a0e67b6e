#include "ui/widgets/context.h"

#include <QLocale>
#include <algorithm>
#include <exception>

#include "core/file/meldingen.h"
#include "ui/widgets/dialoog.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TContext::TContext(IGebruiker& gebruiker, IInstellingenOpslag& instellingen,
                   IBestandsOpslag& bestanden, const TKlok& klok, QObject* ouder)
    : QObject(ouder),
      gebruiker_(gebruiker),
      instellingen_(instellingen),
      bestanden_(bestanden),
      klok_(klok) {
  const QString punt = QLocale().decimalPoint();
  if (!punt.isEmpty() && punt.at(0).unicode() < 128) decimaal_ = punt.at(0).toLatin1();
}

bool TContext::Open(TDialoog& dialoog) {
  const auto verbinding = connect(&dialoog, &TDialoog::Hulp, this, &TContext::Hulp);
  const bool ok = dialoog.Open(gebruiker_);
  disconnect(verbinding);
  return ok;
}

namespace {

TKlasse* KlasseVan(const TCompetitie& comp, int tab) {
  if (tab < 0 || tab >= static_cast<int>(comp.Tabs.size())) return nullptr;
  return comp.Tabs[static_cast<std::size_t>(tab)].get();
}

}  // namespace

const TKlasse* TContext::Klasse() const { return KlasseVan(comp_, comp_.ActieveTab); }

TCelPositie TContext::Positie() const {
  const TKlasse* k = KlasseVan(comp_, comp_.ActieveTab);
  return {comp_.ActieveTab, k ? k->SG.Col : 0, k ? k->SG.Row : 0};
}

void TContext::Voorbereiden(unsigned v) {
  if (v & (voor::Bewerking | voor::Tabwissel)) emit BewerkingSluiten((v & voor::Tabwissel) != 0);
  if (v & (voor::Opslaan | voor::Vensters)) emit VenstersOpslaan((v & voor::Vensters) != 0);
  // Standings are no data: their removal is shown, but it is no step and no change.
  if ((v & voor::Eindstanden) && kzo::VerwijderEindstanden(comp_))
    emit Gewijzigd(TWijziging{TWijziging::TSoort::Cellen, -1, false});
  if (v & voor::Loslaten) emit KlassenLoslaten();
}

std::optional<TWijziging> TContext::Wijzig(const QString& stap, unsigned voor, const TWijzigFn& fn,
                                           std::uint64_t samen) {
  Voorbereiden(voor);
  if (diepte_ == 0) binnenGemeld_ = false;
  std::optional<TWijziging> w;
  {
    struct TDiepte {
      int& d;
      explicit TDiepte(int& v) : d(v) { ++d; }
      ~TDiepte() { --d; }
    } diepte(diepte_);
    w = fn();
  }
  using Soort = TWijziging::TSoort;
  if (w && w->markeer && w->soort != Soort::Positie && w->soort != Soort::Bestand &&
      w->soort != Soort::Bewaard)
    comp_.MarkeerGewijzigd();
  if (diepte_ > 0) {
    binnenGemeld_ = binnenGemeld_ || (w && w->soort != Soort::Positie);
  } else if (w) {
    Noteer(*w, stap, samen);
  } else if (binnenGemeld_) {
    // Cancelled after a change that already showed: whatever stayed is still one step.
    Noteer(TWijziging{}, stap, samen);
  }
  if (w) emit Gewijzigd(*w);
  return w;
}

void TContext::Noteer(const TWijziging& w, const QString& stap, std::uint64_t samen) {
  using Soort = TWijziging::TSoort;
  try {
    switch (w.soort) {
      case Soort::Positie:
        break;
      case Soort::Bestand:
        geschiedenis_.Begin(comp_, Positie());
        break;
      case Soort::Bewaard:
        geschiedenis_.Bewaard(comp_);
        break;
      default:
        // Standings shown are working values no file holds: the step waits until they go.
        if (!HeeftEindstanden(comp_)) geschiedenis_.Noteer(comp_, Positie(), S(stap), samen);
        break;
    }
  } catch (const std::exception&) {
    // A competition the writer refuses cannot be saved either: nothing can be undone from
    // here on, which the undo command then shows.
    geschiedenis_ = TOngedaan();
  }
}

void TContext::Ga(int tab, int col, int row) {
  const bool wissel = tab != comp_.ActieveTab;
  Wijzig({}, wissel ? voor::Tabwissel | voor::Opslaan : voor::Bewerking, [&] {
    if (TKlasse* k = KlasseVan(comp_, tab)) {
      comp_.ActieveTab = tab;
      k->SG.Col = col;
      k->SG.Row = row;
    }
    return TWijziging{TWijziging::TSoort::Positie, comp_.ActieveTab, false};
  });
}

bool TContext::Stap(bool terug) {
  // An edit still open or pending in a window is a step of its own, undone first.
  Voorbereiden(voor::Bewerking | voor::Eindstanden | voor::Opslaan);
  // What changed while standings showed waited for them to go: a step of its own too.
  Noteer(TWijziging{}, {}, 0);
  if (terug ? !geschiedenis_.KanOngedaan() : !geschiedenis_.KanOpnieuw()) return false;
  // Every class is made anew from the snapshot.
  emit KlassenLoslaten();
  const auto pos = terug ? geschiedenis_.Ongedaan(comp_) : geschiedenis_.Opnieuw(comp_);
  if (pos)
    if (TKlasse* k = KlasseVan(comp_, comp_.ActieveTab)) {
      k->SG.Col = std::clamp(pos->col, 0, std::max(k->SG.ColCount() - 1, 0));
      k->SG.Row = std::clamp(pos->row, 0, std::max(k->SG.RowCount() - 1, 0));
    }
  emit Gewijzigd(TWijziging{TWijziging::TSoort::Klassen, comp_.ActieveTab, false});
  return pos.has_value();
}

bool ControleerUniek(TContext& ctx, const QString& tekst, int kind, int skip) {
  const TKlasse* k = ctx.Klasse();
  if (!k) return true;
  const int r = ZoekDubbel(*k, ctx.Competitie().Club, S(tekst), kind, skip);
  if (r == 0) return true;
  ctx.Gebruiker().Melding(PakPositie(kind == VeldNaam ? meld::NaamBestaat : meld::StartnrBestaat,
                                     static_cast<std::uint32_t>(r)));
  return false;
}

bool DQToegestaan(const TContext& ctx) {
  const TKlasse* k = ctx.Klasse();
  if (!k) return false;
  const TTabel& sg = k->SG;
  if (sg.Row < 1 || sg.Row >= sg.RowCount() || sg.Col < 0 || sg.Col >= sg.ColCount()) return false;
  const TColData* cd = sg.Kolom(sg.Col);
  return cd && cd->mode == VeldUitslag && SlaatPlaatsenOp(ctx.Competitie().Club);
}

}  // namespace kzo
