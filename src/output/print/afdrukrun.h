#pragma once

// One print run of the class lists on a printer or PDF file, shared by the print dialog and
// kzo-tool: count, ask, print, end the job, and say in Dutch what went wrong.

#include <QString>
#include <cstdint>
#include <functional>

#include "output/print/lijstpaginas.h"

class QPrinter;

namespace kzo {

// The JS hash of the settings block: a print run that changed a choice marks the
// competition modified, one that changed nothing does not.
std::uint32_t BerekenHash(const TInstellingen& inst);

// The confirmation before the job begins: "Er zijn 3 pagina's te printen. Uitslagen
// printen ?", with the too-wide warning between the two sentences.
QString AfdrukVraag(int paginas, const QString& waarschuwing);

// Where a job goes, for the failure reports: the printer's name or the PDF file.
QString AfdrukBestemming(const QPrinter& printer);

struct TAfdrukUitkomst {
  enum class TStaat {
    Afgedrukt,   // the job ended; a PDF is complete
    GeenKlasse,  // no class chosen: nothing started, nothing changed
    Geweigerd,   // the question was declined before the job began
    Gestopt,     // cancelled through the progress: nothing printed
    Mislukt,     // the job could not begin, add a page or end (Fout says which)
  };
  TStaat Staat = TStaat::GeenKlasse;
  int Paginas = 0;       // counted before the question; the pages printed
  QString Waarschuwing;  // kLijstTeBreed or empty
  QString Fout;          // Dutch, for Mislukt

  bool Klaar() const { return Staat == TStaat::Afgedrukt; }
};

// Asked between counting and printing with the page count and the warning; false declines.
using TAfdrukVraag = std::function<bool(int paginas, const QString& waarschuwing)>;

// Counts the pages of keuze.Klassen on printer with drawing off (the same layout code),
// asks vraag (when given), then begins the job, lays out every page and ends it. The
// progress hears every page begun (totaal 0 while counting) and may stop the run.
// inst receives the automatic font size and field space; when the run stops or fails it
// is given back as it came, and a PDF leaves no file. A declined run keeps inst.
TAfdrukUitkomst AfdrukRun(QPrinter& printer, TCompetitie& comp, TInstellingen& inst,
                          const TLijstKeuze& keuze, const TVoortgang& voortgang = {},
                          const TAfdrukVraag& vraag = {});

}  // namespace kzo
