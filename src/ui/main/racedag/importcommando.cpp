/*
 * Imports a timing file into the quick results entry of each class it names, and a rider list into
 * the classes. The result import reads the file up to a size cap and checks a CSV table before the
 * import dialog opens. It then takes the dialog's orders one class at a time through the quick
 * entry, each class in its own undo step. map_ keeps the folder of the last file chosen between
 * calls. The rider import is one step, and it records nothing when no rider was added.
 */
#include "ui/main/racedag/importcommando.h"

#include <QFileInfo>
#include <QPlainTextEdit>

#include "core/file/meldingen.h"
#include "core/file/opslag.h"
#include "core/scoring/uitslagen/import/import.h"
#include "core/scoring/uitslagen/import/rijders.h"
#include "core/scoring/uitslagen/sneluit.h"
#include "ui/dialogs/import/rijderimport.h"
#include "ui/dialogs/import/uitslagimport.h"
#include "ui/dialogs/snel/sneluitdialoog.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

namespace {

// Far above any timing file; a file this large is no finishing order.
constexpr std::size_t kMaxImport = std::size_t{64} << 20;

// Joins the lines with newlines, each converted through Q; for example {"12", "7"} becomes
// "12\n7", the text the quick entry's memo receives.
QString Samen(const std::vector<std::string>& regels) {
  QStringList l;
  for (const std::string& r : regels) l << Q(r);
  return l.join(QLatin1Char('\n'));
}

}  // namespace

TImportCommando::TImportCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

void TImportCommando::Registreer(TCommando& c) {
  c.Registreer(actie::UitslagImporteren, this, [this] { UitslagImporteren(); });
  c.Registreer(actie::RijdersImporteren, this, [this] { RijdersImporteren(); });
}

void TImportCommando::UitslagImporteren() {
  ctx_.Voorbereiden(voor::Bewerking);
  TCompetitie& comp = ctx_.Competitie();
  if (!comp.Actief()) return;
  IGebruiker& g = ctx_.Gebruiker();
  if (map_.isEmpty()) map_ = ctx_.BeginMap();
  const auto naam = g.OpenBestand(
      T("Uitslag importeren"), map_,
      T("Uitslagen (*.csv *.CSV *.txt *.TXT *.xml *.XML *.log *.LOG);;Alle bestanden (*)"));
  if (!naam) return;
  map_ = QFileInfo(*naam).absolutePath();
  const QString kort = QFileInfo(*naam).fileName();
  std::vector<std::uint8_t> data;
  if (const TFout f = ctx_.Bestanden().LeesBestand(S(*naam), kMaxImport, data)) {
    g.Fout(T("%1 kan niet gelezen worden: %2").arg(kort, Q(*f)));
    return;
  }
  std::string bytes(data.begin(), data.end());
  // Only a CSV file is parsed here, so a table with an error or no rows is reported by file name
  // before the dialog opens. Other formats go straight to the dialog.
  if (HerkenFormaat(bytes) == TImportFormaat::Csv) {
    const TCelTabel t = LeesTabel(bytes);
    if (!t.Fout.empty() || t.Rijen.empty()) {
      g.Fout(t.Fout.empty() ? T("%1 is leeg.").arg(kort) : kort + QStringLiteral(": ") + Q(t.Fout));
      return;
    }
  }

  TUitslagImport d(ctx_, *naam, std::move(bytes), ctx_.Venster());
  if (!ctx_.Open(d)) return;
  // Each class's order in the quick entry, one after another: every check and its summary
  // apply, each class is confirmed and undone on its own; a cancel ends the import.
  for (const TUitslagImport::TVolgorde& v : d.Volgorden) {
    // A tab the dialog named that no longer holds a class is skipped.
    TKlasse* k = comp.Klasse(v.Tab);
    if (!k) continue;
    // Goes to the class at its current cell before its start-number check and its quick entry.
    ctx_.Ga(v.Tab, k->SG.Col, k->SG.Row);
    if (!GenoegStartnummers(*k)) {
      g.Melding(meld::TeWeinigStartnrs);
      continue;
    }
    bool verder = true;
    ctx_.Wijzig(T("Uitslag importeren"), voor::Herindeling, [&] {
      TSnelUit s(ctx_, ctx_.Venster());
      s.setWindowTitle(T("Uitslag importeren — %1").arg(Q(k->Naam())));
      s.Memo1->setPlainText(Samen(v.Regels));
      verder = ctx_.Open(s);
      // The class is laid out again even after a cancel, just as the quick entry command does.
      return TWijziging{TWijziging::TSoort::Klasse, v.Tab, false};
    });
    // A cancel leaves the later classes unimported. The classes before it keep their own steps.
    if (!verder) break;
  }
}

void TImportCommando::RijdersImporteren() {
  ctx_.Voorbereiden(voor::Bewerking);
  TCompetitie& comp = ctx_.Competitie();
  if (comp.Tabs.empty()) return;
  if (map_.isEmpty()) map_ = ctx_.BeginMap();
  ctx_.Wijzig(T("Rijders importeren"), voor::Herindeling, [&]() -> std::optional<TWijziging> {
    TRijderImport d(ctx_, map_, ctx_.Venster());
    if (!ctx_.Open(d)) return std::nullopt;
    // When the plan adds no riders, nothing is returned, so no step is recorded.
    if (VoegRijdersToe(comp, d.Plan()).Toegevoegd == 0) return std::nullopt;
    return TWijziging{TWijziging::TSoort::Klassen, comp.ActieveTab};
  });
}

}  // namespace kzo
