#pragma once

#include <QObject>
#include <cstdint>

namespace kzo {

class TCommando;
class TContext;

// "I&nformatie uitslagen …": the result-information dialog on the class shown, and the
// synchronisation of result information across the classes that dialog asks for.
class TInfoCommando : public QObject {
  Q_OBJECT

 public:
  TInfoCommando(TContext& ctx, QObject* ouder);

  void Registreer(TCommando& c);
  void InformatieUitslagen();
  // The synchronisation dialog on the classes, when there are two or more.
  void Synchroniseren();

 private:
  // The message of the result-information dialog: 2 asks for the synchronisation.
  void Bericht(int soort, std::int32_t stempel);

  TContext& ctx_;
};

}  // namespace kzo
