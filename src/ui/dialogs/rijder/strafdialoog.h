#pragma once

#include "core/scoring/regels.h"
#include "ui/widgets/dialoog.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace kzo {

// "Straf/bonus": a jury decision on one rider, points added after the net total
// (negative = penalty) and a remark. Works on a copy; the rider window stores it.
class TStrafDialoog : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int MaxPunten = 999;

  TStrafDialoog(const QString& rijder, const TStrafBonus& waarde, int helpContext,
                QWidget* ouder = nullptr);

  void Laden() override;
  bool Toepassen() override;
  // What "&Ok" took; 0 points and no remark is none.
  const TStrafBonus& Keuze() const { return keuze_; }

  QLabel* RijderLabel = nullptr;
  QSpinBox* SEpunten = nullptr;
  QLineEdit* EditOpmerking = nullptr;

 private:
  TStrafBonus keuze_;
};

}  // namespace kzo
