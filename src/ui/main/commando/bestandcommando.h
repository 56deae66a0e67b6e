#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/file/identiteit.h"
#include "core/records/records.h"

namespace kzo {

class TBestandsSlot;
class TCommando;
class TContext;
struct TSlotHouder;

// The file commands: "&Openen …", "&Bewaren"/"&Bewaar", "B&ewaar als …", opening a named
// file at start-up, the question to save before the competition goes, and closing it.
//
// While a file is open the program holds its lock (kzo-tool then writes nothing to it), and
// remembers what it read or last wrote, so that a change by anyone else is noticed before
// it would be saved over and when the window becomes active again. A file that another
// program has open can be opened read-only: it is then saved only under another name.
class TBestandCommando : public QObject {
  Q_OBJECT

 public:
  TBestandCommando(TContext& ctx, QObject* ouder);
  ~TBestandCommando() override;

  void Registreer(TCommando& c);

  // Opens a competition file and shows it. A name that is no competition file, or a
  // file that is not there, changes nothing; a damaged file gets its message.
  bool Laden(const QString& naam);
  void Openen();
  // A file from the recent list, opened as "&Openen …" would; one that has gone leaves the
  // list with a message.
  void OpenRecent(const QString& naam);
  // True when the competition was saved.
  bool Bewaren();
  bool BewaarAls();
  // "Gegevens zijn nog niet bewaard, Bewaren ?" when modified; true when the competition
  // may go (saved, or the user said no).
  bool VraagBewaren();
  // Back to no competition: one "?" tab.
  void Sluiten();
  // The window became active: when the file on disk changed since it was opened or saved,
  // say so once and offer to open it again.
  void ControleerSchijf();
  // Opened read-only: another program has the file open.
  bool AlleenLezen() const { return alleenLezen_; }

  static QString Filter();
  static QString VersieVraag();
  static QString RecentWegTekst(const QString& naam);
  // After a refusal to replace a write-protected file: "Bewaar als" instead?
  static QString SchrijfBeveiligdVraag(const QString& reden);
  // The file to be saved over was changed by another program: Ja another name, Nee
  // overwrite, Annuleren nothing.
  static QString GewijzigdVraag(const QString& naam);
  // The window became active and the file had changed: open it again?
  static QString OpnieuwOpenenVraag(const QString& naam);
  // "... is geopend in Kzobaan op de computer PC1, sinds ...", for the question and the refusal.
  static QString InGebruikTekst(const QString& naam, const std::optional<TSlotHouder>& houder);

 private:
  bool Bewaar(const std::string& naam);
  Tletter Lettertype();
  void OnthoudMap(const QString& bestand);
  // The lock of the file naam, waiting a little for a kzo-tool run that writes it; none
  // when someone else holds it (houder then says who).
  std::unique_ptr<TBestandsSlot> NeemSlot(const std::string& naam,
                                          std::optional<TSlotHouder>& houder, bool& bezet);
  // No file any more: its lock and what was known of it go.
  void LaatBestandLos();

  TContext& ctx_;
  std::unique_ptr<TBestandsSlot> slot_;
  std::optional<TBestandsIdentiteit> identiteit_;
  // The version on disk whose change was said at activation; not said again.
  std::optional<TBestandsStempel> gemeld_;
  bool alleenLezen_ = false;
  bool controleert_ = false;
};

}  // namespace kzo
