#include "ui/main/afdruk/afdrukcommando.h"

#include <QPrinter>
#include <QRadioButton>

#include "core/file/keuzes.h"
#include "output/print/afdrukrun.h"
#include "output/print/printobject.h"
#include "ui/dialogs/afdruk/afdruk.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TAfdrukCommando::TAfdrukCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {}

TAfdrukCommando::~TAfdrukCommando() = default;

void TAfdrukCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Printen, this, [this] { Uitvoeren(); });
}

QPrinter& TAfdrukCommando::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ZetPrinterKlaar(*printer_);
  }
  return *printer_;
}

void TAfdrukCommando::ZetPrinter(std::unique_ptr<QPrinter> printer) {
  printer_ = std::move(printer);
}

void TAfdrukCommando::Uitvoeren() {
  TCompetitie& comp = ctx_.Competitie();
  if (!comp.AantalKlassen()) return;
  Tafdruk d(comp, ctx_.Gebruiker(), Printer(), ctx_.Decimaal(), ctx_.Venster());
  ctx_.Open(d);
  // Printed, declined or previewed: the choices of that run go into the competition, as one
  // step; a run that failed or was cancelled left nothing to commit.
  const auto& inst = d.VastTeLeggen();
  if (!inst) return;
  // With them the club's class choice, kept in the competition; none kept is the current
  // class, so a file the club never changed this in stays as it is.
  std::optional<bool> alle;
  if (d.AlleKlassen->isChecked() || d.HuidigeKlasse->isChecked()) alle = d.AlleKlassen->isChecked();
  ctx_.Wijzig(T("Printen"), voor::Niets, [&]() -> std::optional<TWijziging> {
    bool anders = ZetAfdrukInstellingen(comp, *inst);
    if (alle && LeesKeuzes(comp.MynData).PrintAlleKlassen.value_or(false) != *alle) {
      BewaarKeuzes(comp.MynData, TKeuzes{{}, {}, alle});
      anders = true;
    }
    if (!anders) return std::nullopt;
    return TWijziging{TWijziging::TSoort::Instellingen, -1};
  });
}

}  // namespace kzo
