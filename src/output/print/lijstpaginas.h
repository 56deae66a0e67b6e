#pragma once

// The class lists page by page: page header line, class head, caption line, rider rows,
// table lines, result information and end text. The pages are laid out once on the engine,
// which keeps them, so the count, the pages and every "k/N" agree.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "output/print/lijstkolommen.h"

namespace kzo {

// Added to the print question when a list does not fit the paper.
inline constexpr const char* kLijstTeBreed = "\n\rLijst is te breed met gekozen lettergrootte.";

struct TLijstUitkomst {
  int Paginas = 0;       // pages of the run (also when it only counted)
  QString Waarschuwing;  // kLijstTeBreed or empty
  bool Gestopt = false;  // stopped by the progress, the preview or a failing printer
};

// Lays out keuze.Klassen on po, which was started for printing, counting or preview; the
// progress hears every page laid out. The automatic font size and field space are written
// into inst; with no class nothing is laid out or changed. The caller ends the run (Quit,
// which prints or shows the pages, or Abort when Gestopt).
TLijstUitkomst PrintLijsten(TPrintObject& po, TCompetitie& comp, TInstellingen& inst,
                            const TLijstKeuze& keuze, const TVoortgang& voortgang = {});

// The page operations of one run, public for the day classification and the tests.
class TLijstPaginas : public TLijstKolommen {
 public:
  TLijstPaginas(TPrintObject& po, TCompetitie& comp, TInstellingen& inst, const TLijstKeuze& keuze,
                const TVoortgang& voortgang);

  // The whole class nr: columns, head, riders, lines and what follows the list.
  void PrintKlasse(int nr, bool eerste, bool laatste);

  void PrintExtraInfo();
  void PrintKolomnamen(bool ok);
  void PrintUitslagKop(int kolom);
  void LijstRegel(int nr, int rg);
  void PrintUitslag(int rg, int kolom);
  void VertLinesLijst();
  bool NieuwePagina(bool vline, bool np);
  // The first line of tekst, taken off it.
  QString LineBreak(QString& tekst) const;
  // Header text (kl 1) or end text (kl 2) of class Tnr in lines.
  QStringList TekstRegels(int kl) const;
  // The championship rules of class Tnr's standing in lines; none without rules.
  QStringList RegelsRegels() const;
  bool PrintUitslagenInfo();
  void EindInfo(bool laatste);
  // The rows printed of class nr: rows with a rider, by the rider choice.
  std::vector<int> Rijen(int nr) const;

  bool Gestopt() const { return stop_; }
  // Stops the layout: the engine keeps nothing more.
  void Stop() {
    stop_ = true;
    po_.Stop();
  }

 private:
  void RijScheiding();
  int Limiet() const;
  // The width texts are aligned over: the list's, at most the paper's.
  int Zichtbaar() const;
  int KopHoogte(int regels) const;
  void Schrijf(int x, const QString& tekst, int stijl, TColor kleur);
  bool Achtergrond(TColor kleur) const;

  TVoortgang voortgang_;
  bool stop_ = false;
  bool inhoud_ = false;  // something below the page header line on this page
  std::int32_t vandaag_ = 0;
  QString regels_;  // the championship rules in force, empty when none
};

}  // namespace kzo
