#pragma once

#include "core/records/records.h"
#include "core/scoring/uitslagen/uitslaginfo.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kzo {

class TContext;
class TKlasse;

// "Informatie uitslagen": date, remark and not-counting flag of the series under the
// grid's cursor in the class shown, walking from series to series. Every save takes
// effect at once; "&Annuleren" only closes.
class TUitslInfo : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 260;

  TUitslInfo(TContext& ctx, QWidget* ouder = nullptr);

  // Opening: the cursor on a result column, the series there loaded.
  void Laden() override;
  // "&Ok": closes unless the save was cancelled.
  bool Toepassen() override;

  // The fields into the class; the overlap question's answer, or Ja.
  TInfoAntwoord Bewaar();
  void Volgende();
  void Vorige();
  // Saves, has the main window synchronise the classes, then closes.
  void Synchro();
  // Shows the series that starts on column c, or an empty form for the cursor's result.
  void Load(int c);
  // Leaving the date field: the typed date in its stored form, shown as stored.
  void DatumVerlaten();

  int Ci() const { return Ci_; }
  const TUitslagInfo& Ui() const { return Ui_; }

  QSpinBox* SpinEerste = nullptr;   // "&Uitslag"
  QSpinBox* SpinLaatste = nullptr;  // "&t/m"
  QToolButton* VorigeKnop = nullptr;
  QToolButton* VolgendeKnop = nullptr;
  QLineEdit* DatumEdit = nullptr;  // "&Datum :", day-month-year
  QCheckBox* NietTellendBox = nullptr;
  QLineEdit* OpmerkingEdit = nullptr;
  QPushButton* SynchroKnop = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Enter to the next field, Page Up/Down as "Vorige"/"Volgende"; true when handled.
  bool Toets(QKeyEvent* e);
  // A walk button as if clicked: the focus goes there first and comes back.
  void Stap(QToolButton* knop, void (TUitslInfo::*stap)());
  void Cursor(int kolom);

  TContext& ctx_;
  TKlasse* k_;
  TUitslagInfo Ui_;
  int Ci_ = -2;
  bool datumGetypt_ = false;  // typed in the date field since it was last read
};

}  // namespace kzo
