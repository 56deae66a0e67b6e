#pragma once

#include <QString>
#include <cstdint>

#include "core/records/records.h"
#include "ui/widgets/dialoog.h"

class QLabel;
class QListWidget;

namespace kzo {

class TContext;

// "Klasse uit bestand toevoegen": picks another competition file, lists its classes and
// appends the checked ones as new tabs, their riders under fresh identities.
class TAanvul : public TDialoog {
  Q_OBJECT

 public:
  // The program's help has no page of its own for this dialog.
  static constexpr int Help = 0;

  explicit TAanvul(TContext& ctx, QWidget* ouder = nullptr);

  using TDialoog::Open;
  // The file dialog, the scan and the dialog; true when "&Ok" added what was checked
  // (the competition is then marked modified, also when nothing could be added).
  bool Open();

  // The labels from the scanned file.
  void Laden() override;
  // "&Ok": the file read again, the checked classes added.
  void Afronden() override;
  // "&Ok" can be pressed once a class is checked.
  void OkRegel();

  QLabel* Label1 = nullptr;        // "Selecteer de toe te voegen klasse,"
  QLabel* BestandLabel = nullptr;  // "Bestand: " and the file's name, the full path as hint
  QLabel* ClubLabel = nullptr;     // the other file's club name
  QListWidget* CheckListBox1 = nullptr;

  TClubInfo Hoofd = NulRecord<TClubInfo>();  // header of the other file
  std::uint32_t gelukt = 0;  // message code of the last scan, 0 when it could be used
  QString Bestand;           // the chosen file

 private:
  TContext& ctx_;
};

}  // namespace kzo
