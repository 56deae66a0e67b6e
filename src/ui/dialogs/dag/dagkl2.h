#pragma once

#include "core/model/competitie.h"
#include "core/scoring/dagklassement.h"
#include "ui/dialogs/dag/daguit.h"
#include "ui/widgets/dialoog.h"
#include "ui/widgets/stringgrid.h"

class QPushButton;

namespace kzo {

class IGebruiker;

// "Dagklassement": the day grid of a day classification. Rows are dragged by their fixed
// cells and renumbered; "&Toepassen" replaces the day range by one result column after
// the question; the temporary remarks go on every close.
class TDagKL2 : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 330;

  TDagKL2(TCompetitie& comp, TDagKlassement& dag, IGebruiker& gebruiker, TDagUitKeuze& uitvoer,
          const QString& map, char decimaal, QWidget* ouder = nullptr);

  // The grid's size, font and column widths from the class grid; the window's width.
  void Laden() override;
  // After "&Toepassen": the question, then the day range replaced; clean-up.
  void Afronden() override;
  void Annuleren() override;
  bool Toegepast() const { return toegepast_; }

  // "&Exporteren": TDagUit on this day grid.
  void Exporteren();
  // A row dragged from van to naar: renumbered and drawn again.
  void RijVerplaatst(int van, int naar);

  TDagKlassement& Dag() { return dag_; }

  TStringGrid* StringGrid1 = nullptr;
  QPushButton* ExporteerKnop = nullptr;

 private:
  void TekenCel(QPainter& p, int c, int r, const QRect& rect, TCelStaat staat);

  TCompetitie& comp_;
  TDagKlassement& dag_;
  IGebruiker& gebruiker_;
  TDagUitKeuze& uitvoer_;
  QString map_;
  char decimaal_;
  bool toegepast_ = false;
};

}  // namespace kzo
