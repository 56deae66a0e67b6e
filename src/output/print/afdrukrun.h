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
  // The settings the run laid out with, the automatic font size and field space in them.
  TInstellingen Instellingen{};

  bool Klaar() const { return Staat == TStaat::Afgedrukt; }
  // Printed or declined: the user's choices stand and belong in the competition. A run
  // that stopped or failed leaves the competition as it was.
  bool Vastleggen() const { return Staat == TStaat::Afgedrukt || Staat == TStaat::Geweigerd; }
};

// Asked between counting and printing with the page count and the warning; false declines.
using TAfdrukVraag = std::function<bool(int paginas, const QString& waarschuwing)>;

// Lays out the pages of keuze.Klassen with inst on printer, asks vraag (when given) with
// their count, then begins the job and prints those same pages. The progress hears every
// page laid out (totaal 0) and every page printed, and may stop the run. The run works on
// its own copy of inst and never changes the competition's settings: the caller commits
// the outcome's Instellingen when Vastleggen() says so. A stopped or failed run leaves no
// PDF.
TAfdrukUitkomst AfdrukRun(QPrinter& printer, TCompetitie& comp, const TInstellingen& inst,
                          const TLijstKeuze& keuze, const TVoortgang& voortgang = {},
                          const TAfdrukVraag& vraag = {});

// The print settings into the competition; marks it modified when that changed a byte.
// True when it did.
bool ZetAfdrukInstellingen(TCompetitie& comp, const TInstellingen& inst);

}  // namespace kzo
