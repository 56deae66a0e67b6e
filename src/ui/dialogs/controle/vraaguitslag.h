#pragma once

#include "ui/widgets/dialoog.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace kzo {

class TContext;

// "Controle uitslagen": chooses the result columns of the active class to check; the
// findings go to the message list window, where a click moves the grid's cursor to them.
class TVraagUitslag : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 270;

  explicit TVraagUitslag(TContext& ctx, QWidget* ouder = nullptr);

  using TDialoog::Open;
  // Max: the number of result columns of the active class.
  bool Open(int Max);

  // The spins from Max and the current column.
  void Laden() override;
  // After "&Ok": the check, then its findings or message 510.
  void Afronden() override;

  // The result numbers the controls choose.
  int Eerste() const;
  int Laatste() const;

  // "Controleer uitslagen:"
  QCheckBox* CheckBox1 = nullptr;  // "All&e uitslagen"
  QLabel* Label1 = nullptr;        // "&Uitslag"
  QSpinBox* SpinEdit1 = nullptr;
  QLabel* Label2 = nullptr;  // "&t/m"
  QSpinBox* SpinEdit2 = nullptr;

 private:
  void Inschakelen();
  void EersteGewijzigd();
  void LaatsteGewijzigd();

  TContext& ctx_;
  int max_ = 1;
};

}  // namespace kzo
