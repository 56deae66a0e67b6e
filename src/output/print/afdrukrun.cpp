#include "output/print/afdrukrun.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <algorithm>
#include <cstring>

namespace kzo {

std::uint32_t BerekenHash(const TInstellingen& inst) {
  unsigned char bytes[sizeof(TInstellingen)];
  std::memcpy(bytes, &inst, sizeof bytes);
  std::uint32_t h = 0x4E67C6A7u;
  for (unsigned char b : bytes) h ^= (h << 5) + b + (h >> 2);
  return h;
}

QString AfdrukVraag(int paginas, const QString& waarschuwing) {
  const QString telling = paginas == 1
                              ? QStringLiteral("Er is 1 pagina te printen.")
                              : QStringLiteral("Er zijn %1 pagina's te printen.").arg(paginas);
  return telling + waarschuwing + QStringLiteral(" Uitslagen printen ?");
}

QString AfdrukBestemming(const QPrinter& printer) {
  // Without any system printer Qt turns the printer into a PDF writer without a file name:
  // that is still the printer the user chose, not a file.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return QStringLiteral("het bestand \"%1\"")
        .arg(QDir::toNativeSeparators(printer.outputFileName()));
  if (printer.printerName().isEmpty())
    return QStringLiteral("de printer (er is geen printer ingesteld)");
  return QStringLiteral("de printer \"%1\"").arg(printer.printerName());
}

namespace {

TAfdrukUitkomst Mislukt(TAfdrukUitkomst u, const QString& fout) {
  u.Staat = TAfdrukUitkomst::TStaat::Mislukt;
  u.Fout = fout;
  return u;
}

}  // namespace

bool ZetAfdrukInstellingen(TCompetitie& comp, const TInstellingen& inst) {
  // The checksum decides, as it always has: the same choices leave the file unmodified.
  const bool anders = BerekenHash(inst) != BerekenHash(comp.Instellingen);
  comp.Instellingen = inst;
  if (anders) comp.MarkeerGewijzigd();
  return anders;
}

TAfdrukUitkomst AfdrukRun(QPrinter& printer, TCompetitie& comp, const TInstellingen& inst,
                          const TLijstKeuze& keuze, const TVoortgang& voortgang,
                          const TAfdrukVraag& vraag) {
  using TStaat = TAfdrukUitkomst::TStaat;
  TAfdrukUitkomst u;
  u.Instellingen = inst;
  const QString naar = AfdrukBestemming(printer);
  const bool eenKlasse = std::any_of(keuze.Klassen.begin(), keuze.Klassen.end(), [&](int t) {
    return t >= 0 && t < static_cast<int>(comp.Tabs.size()) &&
           comp.Tabs[static_cast<std::size_t>(t)];
  });
  if (!eenKlasse) return u;

  // Laid out once with the printer's page and fonts, before any job exists: the question
  // and the job get the same pages.
  TPrintObject po;
  po.StartOpname(printer);
  const TLijstUitkomst lijst = PrintLijsten(po, comp, u.Instellingen, keuze, voortgang);
  u.Paginas = lijst.Paginas;
  u.Waarschuwing = lijst.Waarschuwing;
  if (lijst.Gestopt) {
    po.Abort();
    u.Staat = TStaat::Gestopt;
    return u;
  }
  if (vraag && !vraag(u.Paginas, u.Waarschuwing)) {
    po.Abort();
    u.Staat = TStaat::Geweigerd;
    return u;
  }
  if (!po.BeginOpdracht()) {
    po.Abort();
    return Mislukt(u, QStringLiteral("Afdrukken is mislukt: de afdrukopdracht voor %1 kan niet "
                                     "beginnen.")
                          .arg(naar));
  }
  if (!po.Quit(voortgang)) {
    // Quit leaves no PDF behind when it stops or fails.
    if (!po.Mislukt()) {
      u.Staat = TStaat::Gestopt;
      return u;
    }
    if (po.PaginaMislukt())
      return Mislukt(u, QStringLiteral("Afdrukken is mislukt: er kon geen pagina worden "
                                       "toegevoegd aan de afdrukopdracht voor %1.")
                            .arg(naar));
    return Mislukt(u, QStringLiteral("Afdrukken is mislukt: de afdrukopdracht voor %1 kon niet "
                                     "worden afgerond.")
                          .arg(naar));
  }
  u.Staat = TStaat::Afgedrukt;
  return u;
}

}  // namespace kzo
