#pragma once

#include "core/model/competitie.h"
#include "core/scoring/uitslagen/uitslaginfo.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;

namespace kzo {

class IGebruiker;

// "Informatie uitslagen synchroniseren": copies the result information of one class to
// the classes with as many result columns, after a question.
class TSynchro : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 265;

  TSynchro(TCompetitie& comp, IGebruiker& gebruiker, QWidget* ouder = nullptr);

  // Only worth opening with two classes or more.
  static bool Nodig(const TCompetitie& comp) { return comp.AantalKlassen() > 1; }

  // The class names in tab order; the active class the source.
  void Laden() override;
  // Copies when "&Datum" or "O&pmerking" is checked and the question is answered Ja.
  void Afronden() override;
  // The classes with as many result columns as the source checked, the others disabled.
  void DoelRegel();
  TSynchroKeuze Keuze() const;

  QComboBox* BronLijst = nullptr;    // "&Bron klasse:"
  QListWidget* DoelLijst = nullptr;  // "&Doel klasse:"
  QCheckBox* DatumBox = nullptr;
  QCheckBox* OpmerkingBox = nullptr;
  QRadioButton* OverschrijvenKnop = nullptr;
  QRadioButton* AanvullenKnop = nullptr;

 private:
  TCompetitie& comp_;
  IGebruiker& gebruiker_;
};

}  // namespace kzo
