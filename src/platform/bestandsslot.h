#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

namespace kzo {

// Who holds the lock of a file, as its lock file says.
struct TSlotHouder {
  QString programma;  // the process name: "kzobaan", "kzo-tool", ...
  QString computer;
  qint64 pid = 0;
  QDateTime sinds;  // invalid where the file system keeps no creation time

  // "op de computer PC1, sinds 13-12-2026 14:02".
  QString Beschrijving() const;
  bool IsKzoTool() const { return programma == QLatin1String("kzo-tool"); }
};

// The lock beside a competition file ("<file>.lock"), held while the program has the file
// open and while a kzo-tool run writes it, so that neither writes over the other's work.
// A lock left by a killed process is removed by the next one that asks (on the same
// computer at once, from another one once it has not been refreshed for kVerouderdMs).
class TBestandsSlot {
 public:
  enum class TUitkomst { Genomen, Bezet, Onmogelijk };

  // A holder refreshes its lock well within this time (Ververs).
  static constexpr int kVerouderdMs = 5 * 60 * 1000;

  static QString SlotNaam(const QString& bestand);

  explicit TBestandsSlot(const QString& bestand);
  ~TBestandsSlot();
  TBestandsSlot(const TBestandsSlot&) = delete;
  TBestandsSlot& operator=(const TBestandsSlot&) = delete;

  const QString& Bestand() const { return bestand_; }
  // Onmogelijk: no lock file can be made there (a read-only folder); then nobody else can
  // write the file either.
  TUitkomst Neem(int wachtMs = 0);
  bool Vast() const;
  // Who holds it, after Neem said Bezet.
  std::optional<TSlotHouder> Houder() const;
  // Keeps a lock held for hours from looking abandoned to other computers.
  void Ververs();
  void LaatLos();

 private:
  QString bestand_;
  std::unique_ptr<QLockFile> slot_;
};

}  // namespace kzo
