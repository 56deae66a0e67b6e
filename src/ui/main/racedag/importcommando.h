#pragma once

#include <QObject>
#include <QString>

namespace kzo {

class TCommando;
class TContext;

// "Uits&lag importeren …" and "Rijders i&mporteren …": a timing file into the quick
// entry of each class it names, and the club's rider list from a spreadsheet.
class TImportCommando : public QObject {
  Q_OBJECT

 public:
  TImportCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void UitslagImporteren();
  void RijdersImporteren();

 private:
  TContext& ctx_;
  QString map_;  // the folder of the last file chosen; empty: the program's start folder
};

}  // namespace kzo
