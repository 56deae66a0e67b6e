#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/file/instellingenopslag.h"
#include "core/file/ongedaan.h"
#include "core/file/opslag.h"
#include "core/model/competitie.h"
#include "core/model/wijziging.h"
#include "core/records/datum.h"
#include "core/scoring/rekencontext.h"

namespace kzo {

class IGebruiker;
class TDialoog;

// What a change needs done before it runs (TContext::Wijzig).
namespace voor {
inline constexpr unsigned Niets = 0;
// The grid's in-place edit stored and closed; a refused value keeps it open.
inline constexpr unsigned Bewerking = 1u << 0;
// As Bewerking, but a refused start number is dropped: the class shown changes.
inline constexpr unsigned Tabwissel = 1u << 1;
// The standings of every class removed: they are working values, not data.
inline constexpr unsigned Eindstanden = 1u << 2;
// The modeless windows' pending edits stored; they stay open.
inline constexpr unsigned Opslaan = 1u << 3;
// The modeless windows stored and hidden.
inline constexpr unsigned Vensters = 1u << 4;
// Nothing shows a class any more: classes are about to be freed or moved.
inline constexpr unsigned Loslaten = 1u << 5;
// Before a dialog that reorganises data.
inline constexpr unsigned Herindeling = Tabwissel | Eindstanden | Vensters;
}  // namespace voor

// What the commands, dialogs and windows of the program work with: the open
// competition, the prompt interface, the settings and disk stores, the clock, the one
// computation state and the undo history. Every change goes through one door, Wijzig;
// the main window, the grid, the commands and the modeless windows follow its one signal.
class TContext : public QObject {
  Q_OBJECT

 public:
  TContext(IGebruiker& gebruiker, IInstellingenOpslag& instellingen, IBestandsOpslag& bestanden,
           const TKlok& klok, QObject* ouder = nullptr);

  TCompetitie& Competitie() { return comp_; }
  const TCompetitie& Competitie() const { return comp_; }
  IGebruiker& Gebruiker() { return gebruiker_; }
  IInstellingenOpslag& Instellingen() { return instellingen_; }
  IBestandsOpslag& Bestanden() { return bestanden_; }
  const TKlok& Klok() const { return klok_; }
  // EindOptie of the last standings run and the counting-results table: one for all.
  TRekenStaat& Staat() { return staat_; }
  // The user's decimal separator, for averages.
  char Decimaal() const { return decimaal_; }

  // The folder the file dialogs start in.
  const QString& BeginMap() const { return beginMap_; }
  void ZetBeginMap(const QString& map) { beginMap_ = map; }
  // Taken at start-up; messages between the windows carry it.
  std::int32_t StartStempel() const { return startStempel_; }
  void ZetStartStempel(std::int32_t s) { startStempel_ = s; }

  // The main window: the parent of the dialogs.
  QWidget* Venster() const { return venster_; }
  void ZetVenster(QWidget* venster) { venster_ = venster; }

  // The active class, or none; its table holds the current cell.
  TKlasse* Klasse() { return comp_.Actief(); }
  const TKlasse* Klasse() const;

  // Runs a modal dialog through the prompt interface, its help requests answered.
  bool Open(TDialoog& dialoog);

  // The change fn returns what it changed, or nothing when nothing changed (cancelled).
  using TWijzigFn = std::function<std::optional<TWijziging>()>;
  // The one door for a change: does the steps voor names, runs fn, marks the competition
  // modified (unless the change says not to), records the undo step named stap and emits
  // Gewijzigd once. A change with the same nonzero samen as the step before joins it. A
  // door taken inside fn shows its change at once; the outer one records the one step.
  std::optional<TWijziging> Wijzig(const QString& stap, unsigned voor, const TWijzigFn& fn,
                                   std::uint64_t samen = 0);
  // The steps before a change alone, for a command that reads what an edit holds.
  void Voorbereiden(unsigned voor);
  // The active class and its current cell moved: no data changed, no step.
  void Ga(int tab, int col, int row);
  // Undo and redo; false when there was nothing to take.
  bool Ongedaan() { return Stap(true); }
  bool Opnieuw() { return Stap(false); }
  const TOngedaan& Geschiedenis() const { return geschiedenis_; }
  // Where a change is made now: the active tab and its class's current cell.
  TCelPositie Positie() const;

  void Hulp(int context) { emit HulpGevraagd(context); }
  // The keyboard back to the grid of the main window.
  void GeefGridFocus() { emit GridFocusGevraagd(); }
  // A message between the program's windows; only one with the start stamp counts.
  void Bericht(int soort, std::int32_t stempel) { emit BerichtOntvangen(soort, stempel); }

 signals:
  // What a change through the door touched; everything that shows the competition follows.
  void Gewijzigd(const TWijziging& w);
  // The steps before a change (voor): the grid's edit closed, the modeless windows' edits
  // stored (and the windows hidden), nothing showing a class.
  void BewerkingSluiten(bool doorTabwissel);
  void VenstersOpslaan(bool verbergen);
  void KlassenLoslaten();
  void HulpGevraagd(int context);
  void GridFocusGevraagd();
  void BerichtOntvangen(int soort, std::int32_t stempel);

 private:
  void Noteer(const TWijziging& w, const QString& stap, std::uint64_t samen);
  bool Stap(bool terug);

  IGebruiker& gebruiker_;
  IInstellingenOpslag& instellingen_;
  IBestandsOpslag& bestanden_;
  const TKlok& klok_;
  TCompetitie comp_;
  TRekenStaat staat_;
  char decimaal_ = ',';
  QString beginMap_;
  std::int32_t startStempel_ = 0;
  QWidget* venster_ = nullptr;
  TOngedaan geschiedenis_;
  int diepte_ = 0;             // doors open inside each other
  bool binnenGemeld_ = false;  // a door inside the outer one changed something
};

// Message 250 or 251 (with the other row) when another rider of the class shown has this
// name or start number; false then.
bool ControleerUniek(TContext& ctx, const QString& tekst, int kind, int skip);

// Whether the cell under the grid's cursor may get a DQ, dnf or dns: a result cell, with
// results stored as finishing places.
bool DQToegestaan(const TContext& ctx);

}  // namespace kzo
