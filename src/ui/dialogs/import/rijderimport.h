#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/scoring/uitslagen/import/import.h"
#include "core/scoring/uitslagen/import/rijders.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace kzo {

class TContext;

// "Rijders importeren": the club's rider list from a CSV/TXT file or cells pasted from a
// spreadsheet, the columns chosen (found by their header first), previewed as the riders
// that will be added. "&Ok" refuses what the core refuses (a start number twice, a class
// the competition lacks), naming the riders; the command adds the plan.
class TRijderImport : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 244;

  // map: the folder the file dialog starts in, the chosen file's folder afterwards.
  TRijderImport(TContext& ctx, QString& map, QWidget* ouder = nullptr);

  void Laden() override;
  bool Toepassen() override;

  // "&Bestand …": a file's text into the box.
  void Bestand();
  // "&Plakken": the clipboard's text into the box.
  void Plakken();
  // The text changed: read again, the columns found again when the first row changed.
  void Lees();
  // The riders as they would be added.
  void Vernieuw();

  // The riders "&Ok" accepted.
  const TRijdersPlan& Plan() const { return plan_; }

  QPlainTextEdit* Tekst = nullptr;
  QPushButton* BestandKnop = nullptr;
  QPushButton* PlakKnop = nullptr;
  QCheckBox* Kopregel = nullptr;
  QComboBox* NaamKolom = nullptr;
  QComboBox* VoornaamKolom = nullptr;
  QComboBox* AchternaamKolom = nullptr;
  QComboBox* NummerKolom = nullptr;
  std::array<QComboBox*, 3> ExtraKolom{};
  QComboBox* KlasseKolom = nullptr;
  QComboBox* DoelKlasse = nullptr;  // for the rows without a class column
  QTableWidget* Lijst = nullptr;
  QLabel* Bevinding = nullptr;

 private:
  std::vector<QComboBox*> Kiezers() const;
  TRijderKolommen Kolommen() const;
  void VulKiezers(const TRijderKolommen& k);

  TContext& ctx_;
  QString& map_;
  TCelTabel tabel_;
  std::vector<std::string> kop_;  // the first row the columns were found for
  TRijdersPlan plan_;
  std::array<QLabel*, 3> extraLabels_{};
};

}  // namespace kzo
