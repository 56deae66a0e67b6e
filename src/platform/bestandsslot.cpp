#include "platform/bestandsslot.h"

#include <QFile>
#include <QFileInfo>

namespace kzo {

QString TSlotHouder::Beschrijving() const {
  QString s = QStringLiteral("op de computer %1").arg(computer);
  // Without a creation time the description names only the computer.
  if (sinds.isValid())
    s += QStringLiteral(", sinds %1").arg(sinds.toLocalTime().toString("dd-MM-yyyy HH:mm"));
  return s;
}

QString TBestandsSlot::SlotNaam(const QString& bestand) {
  return bestand + QStringLiteral(".lock");
}

TBestandsSlot::TBestandsSlot(const QString& bestand)
    : bestand_(bestand), slot_(std::make_unique<QLockFile>(SlotNaam(bestand))) {
  // Qt treats a lock file older than this as abandoned and takes it over; Ververs keeps a held one
  // younger.
  slot_->setStaleLockTime(kVerouderdMs);
}

TBestandsSlot::~TBestandsSlot() = default;

TBestandsSlot::TUitkomst TBestandsSlot::Neem(int wachtMs) {
  // A lock this object already holds counts as taken, without asking Qt again.
  if (slot_->isLocked()) return TUitkomst::Genomen;
  if (slot_->tryLock(wachtMs)) return TUitkomst::Genomen;
  // Only LockFailedError means another process holds it; any other error means no lock file could
  // be made.
  return slot_->error() == QLockFile::LockFailedError ? TUitkomst::Bezet : TUitkomst::Onmogelijk;
}

bool TBestandsSlot::Vast() const { return slot_->isLocked(); }

std::optional<TSlotHouder> TBestandsSlot::Houder() const {
  TSlotHouder h;
  if (!slot_->getLockInfo(&h.pid, &h.computer, &h.programma)) return std::nullopt;
  const QFileInfo fi(SlotNaam(bestand_));
  // Ververs changes only the modification time, so the creation time still marks when the lock was
  // taken.
  h.sinds = fi.birthTime();
  return h;
}

void TBestandsSlot::Ververs() {
  // Windows keeps the file of a held lock from being written or removed by anyone else, so
  // there it never looks abandoned and this does nothing.
  if (!slot_->isLocked()) return;
  QFile f(SlotNaam(bestand_));
  // ExistingOnly keeps this from creating a lock file that has vanished.
  if (f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
    f.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

void TBestandsSlot::LaatLos() { slot_->unlock(); }

}  // namespace kzo
