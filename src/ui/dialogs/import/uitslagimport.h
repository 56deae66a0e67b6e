#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "core/scoring/uitslagen/import/import.h"
#include "ui/widgets/dialoog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTableWidget;

namespace kzo {

class TContext;
class TCompetitie;

// "Uitslag importeren": a timing file read as a finishing order per class. The format is
// found by the content and can be changed; a CSV/TXT table shows its first rows and the
// columns to take; every class the file names is matched to a class of the competition.
// "&Ok" gives the orders; the quick entry checks and stores each of them.
class TUitslagImport : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 242;

  TUitslagImport(TContext& ctx, const QString& bestand, std::string bytes,
                 QWidget* ouder = nullptr);

  void Laden() override;
  // Refuses a file without start numbers and a mapping that takes no class or one twice.
  bool Toepassen() override;

  // The format chosen: the file read again.
  void Lees();
  // A column chosen: the rows, the classes and the findings again.
  void Vernieuw();

  // One class's order in the file, for the quick entry of class Tab.
  struct TVolgorde {
    int Tab = -1;
    std::string Klasse;  // as the file names it; empty when it names none
    std::vector<std::string> Regels;
  };
  // After "&Ok": the orders in the order of the mapping table.
  std::vector<TVolgorde> Volgorden;

  // The competition class chosen in row rij of the mapping table: -1 "(overslaan)".
  QComboBox* KlasseKeuze(int rij) const;

  QLabel* BestandLabel = nullptr;
  QComboBox* Formaat = nullptr;  // items in the order of TImportFormaat
  QGroupBox* KolomGroep = nullptr;
  QTableWidget* Voorbeeld = nullptr;
  QCheckBox* Kopregel = nullptr;
  QComboBox* NummerKolom = nullptr;
  QComboBox* PositieKolom = nullptr;
  QComboBox* KlasseKolom = nullptr;
  QComboBox* StatusKolom = nullptr;
  QTableWidget* Klassen = nullptr;  // file's class, riders, class of the competition
  QLabel* Bevinding = nullptr;

 private:
  TKolomKeuze Keuze() const;
  void VulKlassen();

  TContext& ctx_;
  const TCompetitie& comp_;
  std::string bytes_;
  TCelTabel tabel_;
  TKolomKeuze herkend_;  // names and what the header says, beside the user's choices
  TImport imp_;
  std::vector<std::string> bestandKlassen_;  // as the file first names each
  std::map<std::string, int> gekozen_;       // the user's mapping, by the file's class
};

}  // namespace kzo
