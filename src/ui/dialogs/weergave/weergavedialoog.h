#pragma once

#include <QColor>
#include <array>

#include "core/model/competitie.h"
#include "core/scoring/bewerken/weergave.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kzo {

class IGebruiker;

// "Kzobaan - weergave": how the class grids show the competition, kept in the header.
// The font applies to every grid at once; the rest on "&Ok".
class Tweergave : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 720;
  static constexpr int HelpAlgemeen = 730;
  static constexpr int HelpRijders = 740;

  Tweergave(TCompetitie& comp, IGebruiker& gebruiker, QWidget* ouder = nullptr);

  // The controls from the header.
  void Laden() override;
  // The choice the controls show now.
  TWeergaveKeuze Keuze() const;
  // After "&Ok": the header and the grids from the controls.
  void Afronden() override;
  // Whether the grids must be shown anew: after "&Ok" when the layout changed, and after
  // either button once a font or a colour was picked.
  bool Herteken() const { return herteken_; }

  // The colour a panel shows: 0 first column, 1 second column, 2 discarded results.
  TColor PaneelKleur(int i) const { return kleuren_[static_cast<std::size_t>(i)]; }

 signals:
  // A font was picked: it is in every class already, the grid behind may show it now.
  void LettertypeGekozen();

 public:
  QTabWidget* Paginas = nullptr;
  // Page "Alge&meen".
  QRadioButton* Punten = nullptr;          // "&Punten"
  QRadioButton* Finishvolgorde = nullptr;  // "&Finish volgorde"
  QCheckBox* WisselNaam = nullptr;         // "&Wissel naam"
  QCheckBox* NulLeeg = nullptr;            // "&Uitslag met nul punten niet tonen"
  QCheckBox* VasteKolommen = nullptr;      // "&Veld Naam en Startnummer "vast""
  QCheckBox* Jaartal = nullptr;            // "&Jaartal bij uitslag informatie"
  QCheckBox* GeschraptTonen = nullptr;     // "&Toon geschrapte uitslagen met:"
  QCheckBox* InfoKleuren = nullptr;        // "&Gebruik uitslag informatie kleuren"
  QCheckBox* SchrapKleur = nullptr;        // "Kleur"
  QCheckBox* Doorstrepen = nullptr;        // "Doorstrepen"
  QPushButton* Lettertype = nullptr;       // "&Lettertype"
  std::array<QPushButton*, 3> Panelen{};   // the colour panels, as PaneelKleur
  // Page "&Rijdergegevens".
  std::array<QCheckBox*, 3> ExtraVelden{};     // "&1 - " ... with the field names
  QRadioButton* NaamEerst = nullptr;           // "Naam rij&der / startnummer"
  QRadioButton* NummerEerst = nullptr;         // "&Startnummer / naam rijder"
  std::array<QRadioButton*, 6> Statusregel{};  // "Gegevens op statusregel:"

 protected:
  int F1Context() const override;

 private:
  void KiesLettertype();
  void KiesKleur(int i);
  void ToonKleur(int i);
  // At least one way of marking a discarded result stays on.
  void Markering(QCheckBox* uit, QCheckBox* ander);

  TCompetitie& comp_;
  IGebruiker& gebruiker_;
  std::array<TColor, 3> kleuren_{};
  int statusVeld_ = 0;
  bool herteken_ = false;
};

}  // namespace kzo
