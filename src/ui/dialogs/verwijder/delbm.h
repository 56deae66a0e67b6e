#pragma once

#include "core/model/competitie.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QRadioButton;

namespace kzo {

// "Verwijder rijders buitenmededinging": removes every BM rider of the active class or of
// all classes.
class TDelBuitenmededinging : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 232;

  explicit TDelBuitenmededinging(TCompetitie& comp, QWidget* ouder = nullptr);

  // After "&Ok": the riders removed.
  void Afronden() override;
  // The number removed.
  int Aantal() const { return aantal_; }

  QRadioButton* HuidigeKlasse = nullptr;  // "&Van huidige klasse"
  QRadioButton* AlleKlassen = nullptr;    // "Van alle &Klassen"
  QCheckBox* Aanpassen = nullptr;         // "&Uitslagen aanpassen"

 private:
  TCompetitie& comp_;
  int aantal_ = 0;
};

}  // namespace kzo
