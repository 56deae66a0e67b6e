#pragma once

#include <QString>

#include "core/model/competitie.h"
#include "output/publiceer/publiceer.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kzo {

class IBestandsOpslag;
class IGebruiker;

// What the publish dialog remembers for the rest of the program run.
struct TPubliceerOnthouden {
  QString Map;
  int EindOptie = TPubliceerKeuze{}.EindOptie;
  bool Openen = true;
};

// "Publiceren": the season as a website in a folder, made as kzo-tool publish makes it of
// the competition's file. The open competition is not touched: the site is made of a copy.
class TPubliceerDialoog : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 65;

  TPubliceerDialoog(const TCompetitie& comp, IGebruiker& gebruiker, IBestandsOpslag& opslag,
                    TPubliceerOnthouden& onthouden, const QString& beginMap, char decimaal,
                    QWidget* ouder = nullptr);

  void Laden() override;
  // The choices the controls show: the standing, the BM rule and the classes.
  TPubliceerKeuze Keuze() const;
  // "&Ok": the site written; a folder that cannot be written keeps the dialog open.
  bool Toepassen() override;
  // The site's index in the browser, when asked for.
  void Afronden() override;

  QLineEdit* Map = nullptr;
  QPushButton* Bladeren = nullptr;
  QComboBox* Stand = nullptr;
  QComboBox* BMLijst = nullptr;
  QRadioButton* AlleKlassen = nullptr;
  QRadioButton* SelectieKlassen = nullptr;
  QListWidget* Klassen = nullptr;
  QCheckBox* Openen = nullptr;

 private:
  void KiesMap();
  bool Schrijf(const QString& map, const TPubliceerKeuze& keuze);

  const TCompetitie& comp_;
  IGebruiker& gebruiker_;
  IBestandsOpslag& opslag_;
  TPubliceerOnthouden& onthouden_;
  QString beginMap_;
  char decimaal_;
};

}  // namespace kzo
