#pragma once

#include <QObject>

class QWidget;

namespace kzo {

class TCommando;
class TContext;
class TSnelZoeken;

// "&Snelzoeken" (F3) with its modeless window, made once and hidden, and "&Uitgebreid
// zoeken …". Searching changes nothing in the competition; it only moves the cursor.
class TZoekCommando : public QObject {
  Q_OBJECT

 public:
  TZoekCommando(TContext& ctx, QWidget* venster);

  void Registreer(TCommando& c);
  TSnelZoeken& Venster() { return *snel_; }

  // Hidden: shown with an empty text; showing: brought up and searching on.
  void Snelzoeken();
  void UitgebreidZoeken();

 private:
  TContext& ctx_;
  TSnelZoeken* snel_;  // owned by the main window
};

}  // namespace kzo
