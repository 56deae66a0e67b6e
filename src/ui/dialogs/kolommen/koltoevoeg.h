#pragma once

#include "core/model/competitie.h"
#include "ui/widgets/dialoog.h"

class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace kzo {

class IGebruiker;

// "Uitslag kolommen toevoegen": empty result columns at the end or in front of the
// grid's current column, in the active class or in every class.
class TKolToevoeg : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 250;

  TKolToevoeg(TCompetitie& comp, IGebruiker& gebruiker, QWidget* ouder = nullptr);

  // The count's maximum from the active class, and the enabling rules.
  void Laden() override;
  // After "&Ok": the columns added, or message 60 when they do not fit the active class.
  void Afronden() override;
  // "All&e klassen" adds at the end; "&Vóór gekozen kolom" needs a result column.
  void Inschakelen();

  // The columns added, over all classes.
  int Toegevoegd() const { return toegevoegd_; }

  QSpinBox* AantalSpin = nullptr;         // "Aa&ntal :"
  QRadioButton* ActieveKlasse = nullptr;  // "Actieve &klasse"
  QRadioButton* AlleKlassen = nullptr;    // "All&e klassen"
  QGroupBox* InvoegenGroep = nullptr;     // "Kolommen invoegen"
  QRadioButton* AchterLaatste = nullptr;  // "Achter &Laatste kolom"
  QRadioButton* VoorGekozen = nullptr;    // "&Vóór gekozen kolom"

 private:
  TCompetitie& comp_;
  IGebruiker& gebruiker_;
  int toegevoegd_ = 0;
};

}  // namespace kzo
