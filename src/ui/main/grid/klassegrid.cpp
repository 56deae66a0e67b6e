/*
 * Shows the active class's table in a TStringGrid with a line editor over it, and keeps the
 * class's stored cursor in step with the grid. Header clicks, row drags and clicks on the mark
 * column become recorded changes. The context drives it: its change signal refreshes cells and
 * widths, its close-edit signal ends editing, and letting go of classes hides the grid. Column
 * widths come from measured text. Hints come from the standing explanation, the jury's penalty
 * remarks and the result column headers.
 */
#include "ui/main/grid/klassegrid.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/scoring/regels.h"
#include "ui/dialogs/uitleg/waaromvenster.h"
#include "ui/widgets/stringgrid_kleur.h"
#include "ui/widgets/tekst.h"

namespace kzo {

TKlasseGrid::TKlasseGrid(TContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), comp_(ctx.Competitie()), gebruiker_(ctx.Gebruiker()) {
  auto* laag = new QVBoxLayout(this);
  laag->setContentsMargins(0, 0, 0, 0);
  grid_ = new TStringGrid(this);
  laag->addWidget(grid_);
  grid_->SetRowMoving(true);
  // Cell painting and key handling are handed to this class's own methods.
  grid_->ZetTekenFunctie([this](QPainter& p, int c, int r, const QRect& rect, TCelStaat s) {
    ActiveSGDrawCell(p, c, r, rect, s);
  });
  grid_->ZetToetsVoorvertoning([this](QKeyEvent* e) { return FormKeyPress(e); });

  // The editor is a child of the viewport, so it is placed and clipped with the cells; it stays
  // hidden until editing starts.
  Edit1 = new QLineEdit(grid_->viewport());
  Edit1->setFrame(false);
  Edit1->hide();
  Edit1->installEventFilter(this);
  Edit1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Edit1, &QLineEdit::customContextMenuRequested, this, &TKlasseGrid::ToonEditorMenu);
  // A refused edit keeps the editor open: the grid must not move or scroll under it.
  grid_->viewport()->installEventFilter(this);
  grid_->verticalScrollBar()->installEventFilter(this);
  grid_->horizontalScrollBar()->installEventFilter(this);

  // A 30 ms one-shot redraw. Choosing a different cell restarts it and choosing the current cell
  // stops it, so a quick run of moves ends in one full redraw. IndicatorWacht reports whether it
  // is still pending.
  ScreenUpdateTimer = new QTimer(this);
  ScreenUpdateTimer->setInterval(30);
  connect(ScreenUpdateTimer, &QTimer::timeout, this, [this] {
    ScreenUpdateTimer->stop();
    grid_->InvalidateGrid();
  });

  connect(grid_, &TStringGrid::SelecteerCel, this, [this](int c, int r) {
    ScreenUpdateTimer->stop();
    if (c != grid_->Col() || r != grid_->Row()) ScreenUpdateTimer->start();
  });
  // Every cursor move is written into the class table, so Vernieuw can put the cursor back later.
  connect(grid_, &TStringGrid::HuidigeCelGewijzigd, this, [this](int c, int r) {
    if (klasse_) {
      klasse_->SG.Col = c;
      klasse_->SG.Row = r;
    }
    emit CelGekozen(c, r);
  });
  // A row dragged to another place: the order is saved, but is no reason to save.
  connect(grid_, &TStringGrid::RijVerplaatst, this, [this](int van, int naar) {
    if (!klasse_) return;
    ctx_.Wijzig(T("Rij verplaatsen"), voor::Niets, [&] {
      klasse_->SG.MoveRow(van, naar);
      klasse_->SG.Row = grid_->Row();
      return TWijziging{TWijziging::TSoort::Cellen, comp_.ActieveTab, false};
    });
  });
  connect(grid_, &TStringGrid::MuisLos, this, &TKlasseGrid::ActiveSGMouseUp);
  connect(grid_, &TStringGrid::MuisBeweegt, this, &TKlasseGrid::ActiveSGMouseMove);
  connect(grid_, &TStringGrid::MuisWeg, this, [this] { grid_->ZetHint({}, false); });
  grid_->hide();

  connect(&ctx_, &TContext::BewerkingSluiten, this, [this](bool doorTabwissel) {
    if (Bewerkt()) SluitBewerking(doorTabwissel);
  });
  connect(&ctx_, &TContext::KlassenLoslaten, this, [this] { ToonKlasse(nullptr); });
  connect(&ctx_, &TContext::Gewijzigd, this, &TKlasseGrid::NaWijziging);
}

// ---- showing a class ----

void TKlasseGrid::ToonKlasse(TKlasse* k) {
  // An open edit is closed first, as a tab switch, so the editor never stays open over another
  // class.
  if (Bewerkt()) SluitBewerking(true);
  klasse_ = k;
  // Column mode, the cached standing explanation and the hint all belong to the class being left.
  colMode_ = 0;
  uitleg_.reset();
  grid_->ZetHint({}, false);
  if (!k) {
    grid_->hide();
    return;
  }
  grid_->setFont(LetterNaarFont(k->SG.Font, font()));
  ReeksKleuren(*k, comp_.Club);
  SetSGwidth();
  Vernieuw();
  emit CelGekozen(grid_->Col(), grid_->Row());
}

// Cells and the cursor follow the class table; whatever else changed, the main window shows
// the class anew.
void TKlasseGrid::NaWijziging(const TWijziging& w) {
  using S = TWijziging::TSoort;
  uitleg_.reset();
  // A change to another tab, or one made while no class shows, leaves the grid alone.
  if ((w.soort != S::Cellen && w.soort != S::Positie) || !klasse_ || klasse_ != comp_.Actief())
    return;
  // A cell change may have made the current rider's name, start number or extra fields wider than
  // their columns; a position change alone never widens them.
  if (w.soort == S::Cellen)
    for (int kind : {VeldNaam, VeldStartnr, VeldExtra1, VeldExtra2, VeldExtra3})
      KolomVerbreden(kind);
  Vernieuw();
  emit CelGekozen(grid_->Col(), grid_->Row());
}

void TKlasseGrid::Vernieuw() {
  if (!klasse_) {
    grid_->hide();
    return;
  }
  TTabel& sg = klasse_->SG;
  grid_->setFont(LetterNaarFont(sg.Font, font()));
  Edit1->setFont(grid_->font());
  grid_->SetColCount(sg.ColCount());
  grid_->SetRowCount(sg.RowCount());
  // A table with only its header row gets no fixed row. Fixed columns are capped so at least one
  // column scrolls: with 3 columns and FixedCols 4, the grid gets 2.
  grid_->SetFixedRows(sg.RowCount() > 1 ? 1 : 0);
  grid_->SetFixedCols(std::min(sg.FixedCols, std::max(sg.ColCount() - 1, 0)));
  grid_->SetColWidths(sg.ColWidths);
  // The cursor is read back from the grid, so the class holds whichever cell the grid accepted.
  grid_->ZetHuidigeCel(sg.Col, sg.Row);
  sg.Col = grid_->Col();
  sg.Row = grid_->Row();
  grid_->show();
  grid_->InvalidateGrid();
}

void TKlasseGrid::SetSGwidth() {
  if (!klasse_) return;
  TTabel& sg = klasse_->SG;
  const TClubInfo& club = comp_.Club;
  const QFontMetrics fm(LetterNaarFont(sg.Font, font()));
  auto breedte = [&](const std::string& s) { return fm.horizontalAdvance(Q(s)); };
  // Missing widths start at 64; every width is overwritten below.
  sg.ColWidths.resize(static_cast<std::size_t>(sg.ColCount()), 64);
  // All result columns share one width, measured on "1888" when club.punttel[1] is 100 or more and
  // on "188" otherwise.
  const int uitslagBreedte = breedte(club.punttel[1] >= 100 ? "1888" : "188");
  for (int c = 0; c < sg.ColCount(); ++c) {
    const TColData* cd = sg.Kolom(c);
    const int kind = cd ? cd->mode : VeldNaam;
    int w;
    if (c == 0) {
      w = breedte("**");
    } else if (c == 1) {
      w = breedte("Pos") + 4;
    } else if (kind == VeldUitslag) {
      w = uitslagBreedte;
    } else {
      // Other columns take the wider of their header and their widest rider value, plus 4 pixels.
      w = breedte(sg.Kop(c)) + 4;
      const int un = cd ? cd->Data : 0;
      for (int r = 1; r < sg.RowCount(); ++r)
        if (const TRijder* rd = sg.Rijder(r))
          w = std::max(w, breedte(rd->VeldStr(kind, un, club, ctx_.Decimaal())) + 4);
    }
    sg.ColWidths[static_cast<std::size_t>(c)] = w;
  }
  grid_->SetDefaultRowHeight(fm.height() + 2);
  grid_->SetColCount(sg.ColCount());
  grid_->SetColWidths(sg.ColWidths);
  grid_->show();
}

void TKlasseGrid::KolomVerbreden(int kind) {
  if (!klasse_) return;
  TTabel& sg = klasse_->SG;
  const TRijder* rd = sg.Rijder(sg.Row);
  if (!rd) return;
  // Only columns up to UitslagOffset are searched, and only the first column of the given kind is
  // widened; it is never narrowed.
  for (int c = 1; c <= UitslagOffset() && c < sg.ColCount(); ++c) {
    const TColData* cd = sg.Kolom(c);
    if (!cd || cd->mode != kind) continue;
    const QFontMetrics fm(grid_->font());
    // The value is measured with data 1, unlike SetSGwidth, which uses each column's own Data.
    const int w = fm.horizontalAdvance(Q(rd->VeldStr(kind, 1, comp_.Club, ctx_.Decimaal()))) + 4;
    sg.ColWidths.resize(static_cast<std::size_t>(sg.ColCount()), 64);
    if (sg.ColWidths[static_cast<std::size_t>(c)] < w) {
      sg.ColWidths[static_cast<std::size_t>(c)] = w;
      grid_->SetColWidth(c, w);
    }
    return;
  }
}

bool TKlasseGrid::IndicatorWacht() const { return ScreenUpdateTimer->isActive(); }

// ---- mouse ----

void TKlasseGrid::ActiveSGMouseUp(Qt::MouseButton knop, Qt::KeyboardModifiers mod, QPoint pos) {
  if (!klasse_ || Bewerkt() || knop != Qt::LeftButton ||
      (mod & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
    return;
  const TTabel& sg = klasse_->SG;
  QPoint cel = grid_->MouseToCell(pos);
  int c = cel.x(), r = cel.y();
  if (c < 0 && grid_->ColCount() > 0) {
    // Just right of the last header still counts as that header.
    const int laatste = grid_->ColCount() - 1;
    const QRect kop = grid_->CellRect(laatste, 0);
    // The allowance is the grid line width plus 4 pixels to the right, and only within the header
    // row's height.
    if (!kop.isEmpty() && pos.x() > kop.right() &&
        pos.x() <= kop.right() + grid_->GridLineWidth() + 4 && pos.y() >= 0 &&
        pos.y() < grid_->DefaultRowHeight() + grid_->GridLineWidth()) {
      c = laatste;
      r = 0;
    }
  }
  if (c < 0 || r < 0 || c >= sg.ColCount() || r >= sg.RowCount()) return;
  // A header sort and the selection marks are saved, but are no reason to save.
  const TWijziging cellen{TWijziging::TSoort::Cellen, comp_.ActieveTab, false};
  if (r == 0) {
    // Sorting needs at least two rider rows: a RowCount of 3 (header plus two) sorts, 2 does not.
    if (sg.RowCount() - 1 >= 2)
      ctx_.Wijzig(T("Sorteren"), voor::Niets, [&] {
        KopSorteren(c);
        return cellen;
      });
    return;
  }
  // Clicks outside the fixed columns stop here; a click in column 0 on a rider toggles its mark as
  // a recorded step.
  if (c >= grid_->FixedCols()) return;
  if (c == 0) {
    if (TRijder* rd = klasse_->SG.Rijder(r)) {
      ctx_.Wijzig(T("Selecteren"), voor::Niets, [&] {
        rd->Rijder.Optie ^= RijderGeselecteerd;
        return cellen;
      });
      // The status bar counts again, as if this cell had been chosen.
      emit CelGekozen(c, r);
    }
  }
  // Any click in a fixed column ends by renumbering the positions and redrawing.
  Hernummeren();
  grid_->InvalidateGrid();
}

// Column 1 back in order after rows were dragged.
void TKlasseGrid::Hernummeren() {
  TTabel& sg = klasse_->SG;
  int pos = 1;
  // With BN 0 each row takes its row number. Otherwise BM riders show "BM", unclassified ones
  // "NK", and only the rest count up. For example, rows BM, rider, NK, rider become BM, 1, NK, 2.
  for (int r = 1; r < sg.RowCount(); ++r) {
    const TRijder* rd = sg.Rijder(r);
    if (klasse_->BN == 0)
      sg.Rij(r).positie = std::to_string(r);
    else if (rd && rd->BM())
      sg.Rij(r).positie = "BM";
    else if (rd && rd->NietGeklasseerd)  // below the minimum: no place to take
      sg.Rij(r).positie = "NK";
    else
      sg.Rij(r).positie = std::to_string(pos++);
  }
}

void TKlasseGrid::KopSorteren(int kol) {
  TColData* cd = klasse_->SG.Kolom(kol);
  if (!cd) return;
  // The old direction goes to Sorteer and is then flipped, so clicking the same header twice
  // alternates.
  const int richting = cd->Sorted;
  cd->Sorted = cd->Sorted ? 0 : 1;
  int kind = cd->mode;
  const int nummer = cd->Data;
  // The total columns tell the standing; a penalty column is none of them.
  const int totalen = klasse_->TotaalKolommen();
  int max;
  // With two total columns, only net and gross columns get the result count as their limit, and
  // every other column gets 0. With any other number of totals, the clicked column is the limit.
  if (totalen == 2)
    max = (kind == VeldNetto || kind == VeldBruto) ? klasse_->AantalUitslagen() : 0;
  else
    max = kol;
  // With three totals, kinds above 6 are shifted by 10 before sorting.
  if (totalen == 3 && kind > 6) kind += 10;
  Sorteer(kind, nummer, max, richting);
  uitleg_.reset();
  grid_->InvalidateGrid();
  emit CelGekozen(grid_->Col(), grid_->Row());
}

void TKlasseGrid::ActiveSGMouseMove(QPoint pos) {
  const QPoint cel = grid_->MouseToCell(pos);
  // The position of a rider tied with a neighbour: why they stand in this order.
  if (klasse_ && klasse_->BN > 0 && cel.x() == 1 && cel.y() >= 1 &&
      cel.y() < klasse_->SG.RowCount()) {
    // The explanation is built once and kept until a new class, a change or a header sort resets
    // it.
    if (!uitleg_) uitleg_ = StandUitleg(ctx_, *klasse_);
    const QString tekst = UitlegBijRij(*uitleg_, cel.y());
    grid_->ZetHint(tekst, !tekst.isEmpty());
    return;
  }
  const bool binnen = klasse_ && cel.x() >= 0 && cel.x() < klasse_->SG.ColCount() && cel.y() >= 0 &&
                      cel.y() < klasse_->SG.RowCount();
  // A penalty or bonus: the jury's remark on it.
  if (binnen && cel.y() >= 1) {
    const TColData* kol = klasse_->SG.Kolom(cel.x());
    const TRijder* rd = klasse_->SG.Rijder(cel.y());
    // The remark is looked up by the rider's ID only when the cell's value is nonzero; no stored
    // entry means no hint.
    if (kol && kol->mode == VeldStrafBonus && rd && rd->StrafBonus != 0) {
      const auto sb = LeesStrafBonus(comp_.MynData, rd->Rijder.IDnum);
      const QString tekst = sb ? Q(sb->Opmerking) : QString();
      grid_->ZetHint(tekst, !tekst.isEmpty());
      return;
    }
  }
  // Only a result column's header shows column information; any other cell clears the hint.
  const TColData* cd = binnen && cel.y() == 0 ? klasse_->SG.Kolom(cel.x()) : nullptr;
  if (!cd || cd->mode != VeldUitslag) {
    grid_->ZetHint({}, false);
    return;
  }
  const QString tekst = KolomInfo(*klasse_, comp_.Club, cel.x());
  grid_->ZetHint(tekst, !tekst.isEmpty());
}

// ---- selection marks ----

void TKlasseGrid::AllesSelecteren() {
  if (!klasse_) return;
  for (int r = 1; r < klasse_->SG.RowCount(); ++r)
    if (TRijder* rd = klasse_->SG.Rijder(r)) rd->Rijder.Optie |= RijderGeselecteerd;
  NaSelectie();
}

void TKlasseGrid::SelecteerOneven() {
  if (!klasse_) return;
  for (int r = 1; r < klasse_->SG.RowCount(); ++r) {
    if (TRijder* rd = klasse_->SG.Rijder(r)) {
      // Odd rows are marked and even rows cleared: rows 1 and 3 marked, rows 2 and 4 unmarked.
      if (r % 2)
        rd->Rijder.Optie |= RijderGeselecteerd;
      else
        rd->Rijder.Optie &= ~RijderGeselecteerd;
    }
  }
  NaSelectie();
}

void TKlasseGrid::SelectieOmkeren() {
  if (!klasse_) return;
  for (int r = 1; r < klasse_->SG.RowCount(); ++r)
    if (TRijder* rd = klasse_->SG.Rijder(r)) rd->Rijder.Optie ^= RijderGeselecteerd;
  NaSelectie();
}

void TKlasseGrid::SelectieOpheffen() {
  if (!klasse_) return;
  for (int r = 1; r < klasse_->SG.RowCount(); ++r)
    if (TRijder* rd = klasse_->SG.Rijder(r)) rd->Rijder.Optie &= ~RijderGeselecteerd;
  NaSelectie();
}

// Marks are not data worth saving: no modified flag.
void TKlasseGrid::NaSelectie() {
  // Unlike a click in column 0, these selection commands go through no Wijzig and record no step.
  emit CelGekozen(grid_->Col(), grid_->Row());
  grid_->InvalidateGrid();
}

}  // namespace kzo
