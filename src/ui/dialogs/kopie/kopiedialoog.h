#pragma once

#include <QString>

#include "core/model/klasse.h"
#include "core/records/records.h"
#include "core/scoring/bewerken/kopie.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QMimeData;
class QRadioButton;

namespace kzo {

// The clipboard format of one copied rider record: registered by name on Windows, a MIME
// type of ours elsewhere.
QString KopieFormaat();
// The format beside it that says how the record's results are stored ("punten" or
// "plaatsen"), registered and named the same way.
QString OpslagFormaat();
// Whether the clipboard data holds a copied rider record.
bool HeeftKopieRecord(const QMimeData* data);
// The storage method beside the record; Onbekend when another program put the record there.
TOpslagMethode KopieOpslag(const QMimeData* data);

// "Rijdergegevens kopiëren": the rider of the current row as a record of our own format,
// or the rider, the whole class or its selected riders as tab-separated text.
class TKopie : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 235;

  // sel: the class has selected riders.
  TKopie(const TKlasse& k, int rij, const TClubInfo& club, char decimaal, bool sel,
         QWidget* ouder = nullptr);

  // "&Ok": the data on the clipboard once the dialog has closed.
  void Afronden() override;
  // "Kopieer als:" clicked.
  void KeuzeGewijzigd();

  QGroupBox* GroupBox1 = nullptr;  // "Kopieer gegevens van :"
  QLabel* Label1 = nullptr;        // "(row) name"
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* KzoKnop = nullptr;    // "&KZO gegevens"
  QRadioButton* TekstKnop = nullptr;  // "&Tekst"
  QCheckBox* CheckBox1 = nullptr;     // "&Inclusief uitslagen"
  QCheckBox* CheckBox2 = nullptr;     // "&Kopieer klasse"
  QCheckBox* CheckBox3 = nullptr;     // "Selectie"

 private:
  const TKlasse& k_;
  int rij_;
  const TClubInfo& club_;
  char decimaal_;
  bool sel_;
};

}  // namespace kzo
