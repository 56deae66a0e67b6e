#pragma once

#include <array>

#include "core/model/competitie.h"
#include "core/scoring/uitslagen/diskwalificatie.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace kzo {

// "Diskwalificatie": turns the result under the grid's cursor into DQ, dnf or dns, or back
// into the place it replaced, optionally moving the other riders' places with it, and
// keeps a remark with it.
class TDisQ : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 11;
  static constexpr int MaxOpmerking = 1024;

  // The current cell of the class; index < -2 preselects that special result, anything
  // else shows the rider's current result.
  TDisQ(TCompetitie& comp, TKlasse& k, int index, QWidget* ouder = nullptr);

  void Laden() override;
  // "OK": applied after the dialog closed.
  void Afronden() override;
  // The check box after every change of the choice.
  void Vinkje();
  int Keuze() const;
  // Whether "OK" changed the competition.
  bool Gewijzigd() const { return gewijzigd_; }

  int RecNr = 0;  // grid row of the rider
  int KOL = 0;    // result number
  int FPmem = UitGeen;

  QLabel* Label1 = nullptr;  // "Startnr:"
  QLabel* Label2 = nullptr;  // start number and name
  QGroupBox* RadioGroup1 = nullptr;
  std::array<QRadioButton*, 4> Items{};  // "Geen", DQ, dnf, dns
  QCheckBox* CheckBox1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

 private:
  void Begrens();

  TCompetitie& comp_;
  TKlasse& k_;
  int index_;
  TDQStaat staat_;
  bool gewijzigd_ = false;
};

}  // namespace kzo
