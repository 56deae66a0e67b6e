#pragma once

#include "core/scoring/bewerken/zoeken.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kzo {

class TContext;

// "Zoeken": finds a rider by name, start number and the extra fields, in the class shown
// or in all classes, and moves the main window to that rider. It stays open between
// searches, so "&Nogmaals" steps through the matches.
class TZoekAll : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 420;

  explicit TZoekAll(TContext& ctx, QWidget* ouder = nullptr);

  bool Open();
  void Laden() override;

  // "&Zoek" (vanafBegin) and "&Nogmaals"; no match: a beep, nothing moves.
  void Zoek(bool vanafBegin);
  // "&Wis": the fields emptied, the focus in the name.
  void Wis();
  TZoekAllVraag Vraag() const;

  QLineEdit* Edit1 = nullptr;  // "Naa&m :"
  QLineEdit* Edit2 = nullptr;  // "&Startnr. :"
  QLineEdit* Edit3 = nullptr;  // the extra fields
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QRadioButton* EenKnop = nullptr;   // "&Eén van ingevulde velden"
  QRadioButton* AlleKnop = nullptr;  // "&Alle ingevulde velden"
  QCheckBox* CheckBox1 = nullptr;    // "Zoek in alle &klassen"
  QCheckBox* CheckBox2 = nullptr;    // "H&oofdletter gevoelig"
  QCheckBox* CheckBox3 = nullptr;    // "&Resultaat bevat zoek tekst"
  QPushButton* ZoekKnop = nullptr;
  QPushButton* NogmaalsKnop = nullptr;
  QPushButton* WisKnop = nullptr;

 private:
  TContext& ctx_;
};

}  // namespace kzo
