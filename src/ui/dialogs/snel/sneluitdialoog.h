#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/model/competitie.h"
#include "ui/widgets/dialoog.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace kzo {

class TContext;
struct TVolgordeInvoer;

// "Snel uitslagen toevoegen": a finishing order typed or pasted as one start number a
// line becomes a new result column of the active class or replaces result N. What the
// order would do shows under the memo as it is typed, before anything is stored.
class TSnelUit : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 240;

  explicit TSnelUit(TContext& ctx, QWidget* ouder = nullptr);
  ~TSnelUit() override;

  // The result choices from the active class and the grid's current column.
  void Laden() override;
  // "&Ok": the checks, then the order into the class; refused orders keep it open.
  bool Toepassen() override;
  void done(int r) override;

  // "Haal uitslag": the memo from result N's finishing order.
  void HaalUitslag();
  void Inschakelen();
  void ToonPositie();
  // The memo's lines as the checks count them: the empty line the caret sits on after
  // the last Enter is no line yet.
  std::vector<std::string> Regels() const;
  // The findings under the memo and the list of unknown numbers, from the order as it is.
  void Controleer();

  // Per unknown start number: checked, the rider is added; unchecked, the line is ignored.
  void OnbekendGewijzigd(QListWidgetItem* item);

  QLabel* Label3 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // "Als nieuwe uitslag"
  QRadioButton* RadioButton2 = nullptr;  // "Wijzig uitslag kolom :"
  QSpinBox* SpinEdit1 = nullptr;
  QPushButton* Button4 = nullptr;  // "Haal uitslag"
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* NieuweRijderKnop = nullptr;  // "Als nieuwe rijder toevoegen"
  QRadioButton* NegerenKnop = nullptr;       // "Negeren"
  QLabel* Bevindingen = nullptr;             // the findings, one a line
  QScrollArea* BevindingenVak = nullptr;     // holds them: a long list scrolls
  QListWidget* Onbekend = nullptr;           // the unknown start numbers, checked: added

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Enter in the memo: false swallows it.
  bool EnterToegestaan();
  TVolgordeInvoer Invoer() const;

  TContext& ctx_;
  TCompetitie& comp_;
  // The user's choice per unknown start number (upper case); others follow the default.
  std::map<std::string, bool> toevoegen_;
};

}  // namespace kzo
