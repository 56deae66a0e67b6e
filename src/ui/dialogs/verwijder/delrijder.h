#pragma once

#include "core/model/competitie.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QLabel;

namespace kzo {

class IGebruiker;

// "Rijder verwijderen": asks before the rider of one row of the class goes.
class TDelRijder : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 230;

  TDelRijder(TCompetitie& comp, TKlasse& k, int RecNr, IGebruiker& gebruiker,
             QWidget* ouder = nullptr);

  // Whether the row holds a rider; without one the dialog is not shown.
  bool Geldig() const;
  // The beep, and the row number with the rider's stored name.
  void Laden() override;
  // After "&Ok": the rider removed.
  void Afronden() override;
  bool Verwijderd() const { return verwijderd_; }

  QLabel* Paneel = nullptr;
  QCheckBox* Aanpassen = nullptr;  // "&Uitslagen aanpassen"

 private:
  TCompetitie& comp_;
  TKlasse& klasse_;
  int rij_;
  IGebruiker& gebruiker_;
  bool verwijderd_ = false;
};

}  // namespace kzo
