#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kzo {

class TContext;

// "Snelzoeken": the modeless window that finds a rider of the class shown by name or start
// number while the user types, and moves the grid's cursor to that rider. Made once,
// hidden; the command shows it.
class TSnelZoeken : public QWidget {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 410;

  explicit TSnelZoeken(TContext& ctx, QWidget* ouder = nullptr);

  // Shows the window; the search text is cleared when een or when it was hidden.
  void Open(bool een);
  // From the first rider row (een) or from the row after the cursor. No match up to the
  // last row: the text is cleared and a beep sounds.
  void Zoeken(bool een);

  QGroupBox* RadioGroup1 = nullptr;  // "Zoek:"
  QRadioButton* NaamKnop = nullptr;
  QRadioButton* NummerKnop = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;  // "&Volgende zoeken"
  QCheckBox* CheckBox3 = nullptr;  // "&Resultaat bevat tekst"
  QPushButton* Button2 = nullptr;  // "&Annuleren"
  QPushButton* Button3 = nullptr;  // "&Help"

 signals:
  void Hulp(int context);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void VeldGekozen();

  TContext& ctx_;
  bool geplaatst_ = false;
};

}  // namespace kzo
