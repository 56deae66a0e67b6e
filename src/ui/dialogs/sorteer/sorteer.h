#pragma once

#include <array>

#include "core/model/competitie.h"
#include "core/scoring/bewerken/weergave.h"
#include "core/scoring/rekencontext.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace kzo {

// "Sorteren": the riders of the active class sorted on one key, ascending or descending;
// the key starts from the column under the grid's cursor.
class TSorteer : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 430;

  TSorteer(TCompetitie& comp, TRekenStaat& staat, char decimaal, QWidget* ouder = nullptr);

  // The key and direction from the current column of the active class.
  void Laden() override;
  // The choice the controls show now.
  TSorteerKeuze Keuze() const;
  // After "&Ok": the class sorted.
  void Afronden() override;

  // "&Volgorde invoer", "&Naam", "&Startnummer", "Op &uitslag :" and the three extra
  // fields: button m + 1 sorts in mode m.
  std::array<QRadioButton*, 7> SorteerOp{};
  QSpinBox* UitslagSpin = nullptr;  // the result of "Op &uitslag :"
  QCheckBox* WisselNaam = nullptr;  // "&Wissel naam"
  QRadioButton* Oplopend = nullptr;
  QRadioButton* Aflopend = nullptr;

 private:
  // The click rules of the key buttons.
  void Gekozen(int knop);

  TCompetitie& comp_;
  TRekenStaat& staat_;
  char decimaal_;
};

}  // namespace kzo
