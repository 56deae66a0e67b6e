#pragma once

#include "core/model/competitie.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace kzo {

class IGebruiker;

// "Uitslagen wissen/verwijderen": empties results (the columns stay) or deletes result
// columns, for one column, a range or all results, in the active class or in every class.
class TWisUitslag : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 255;

  TWisUitslag(TCompetitie& comp, IGebruiker& gebruiker, QWidget* ouder = nullptr);

  // The spins from the active class and its current column.
  void Laden() override;
  // After "&Ok": the confirmation, and on Yes the results erased or deleted.
  void Afronden() override;
  void Inschakelen();
  // The confirmation question for the choices the controls show.
  QString VraagTekst() const;

  // Whether a class was changed.
  bool Gewijzigd() const { return gewijzigd_; }

  // "Uitslagen :"
  QRadioButton* Wissen = nullptr;       // "&Wissen"
  QRadioButton* Verwijderen = nullptr;  // "&Verwijderen"
  // "Voer uit in :"
  QRadioButton* ActieveKlasse = nullptr;  // "A&ctieve klasse"
  QRadioButton* AlleKlassen = nullptr;    // "All&e klassen"
  // "Wis, verwijder :"
  QRadioButton* AlleUitslagen = nullptr;  // "Alle uit&slagen !!!"
  QRadioButton* UitslagKolom = nullptr;   // "&Uitslag kolom :"
  QSpinBox* EersteSpin = nullptr;
  QCheckBox* TmBox = nullptr;  // "&t/m :"
  QSpinBox* LaatsteSpin = nullptr;

 private:
  void EersteGewijzigd();
  void LaatsteGewijzigd();

  TCompetitie& comp_;
  IGebruiker& gebruiker_;
  bool gewijzigd_ = false;
};

}  // namespace kzo
