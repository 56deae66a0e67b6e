#pragma once

#include "core/model/competitie.h"
#include "ui/dialogs/dag/daguit.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace kzo {

class IGebruiker;

// "Dagklassement berekenen": chooses the day range of the active class and whether BM
// riders get replacement points, then opens the day window on it.
class TDagKL1 : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 320;

  TDagKL1(TCompetitie& comp, IGebruiker& gebruiker, TDagUitKeuze& uitvoer, const QString& map,
          char decimaal, QWidget* ouder = nullptr);

  // The spins from the current column: its result, or the whole series that holds it.
  void Laden() override;
  // After "&Ok": the day window on a valid range; the riders' day keys cleared after.
  void Afronden() override;
  // Whether the day window replaced the range.
  bool Toegepast() const { return toegepast_; }

  QSpinBox* SpinEdit1 = nullptr;   // "&Uitslag"
  QSpinBox* SpinEdit2 = nullptr;   // "&t/m"
  QCheckBox* CheckBox1 = nullptr;  // "&Rijders buitenmededinging"
  QLabel* Label3 = nullptr;        // "krijgen geen vervang punten"

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  TCompetitie& comp_;
  IGebruiker& gebruiker_;
  TDagUitKeuze& uitvoer_;
  QString map_;
  char decimaal_;
  bool toegepast_ = false;
};

}  // namespace kzo
