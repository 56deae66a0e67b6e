/*
 * Shows a computed day classification in a grid whose cells are painted one by one from the
 * TDagKlassement. Rows can be dragged to reorder them, the grid can be exported through TDagUit,
 * and its result can be applied to the competition. Laden sizes the grid and the window from the
 * day data and from the active class's grid. TekenCel draws each cell from dag_.CelTekst, and
 * RijVerplaatst hands row moves to dag_. Afronden applies the result only on a Yes to dag_'s
 * question; both Afronden and Annuleren end with dag_.Sluiten, and the buttons are laid out by
 * hand.
 */
#include "ui/dialogs/dag/dagkl2.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/gebruiker.h"
#include "ui/widgets/stringgrid_kleur.h"

namespace kzo {

namespace {

// Width of column c in the class grid, or anders when c lies outside ColWidths or the stored width
// is not positive. With ColWidths {20, 40}, c 1 gives 40 and c 5 gives anders.
int Breedte(const TKlasse& k, int c, int anders) {
  const auto& w = k.SG.ColWidths;
  return c >= 0 && c < static_cast<int>(w.size()) && w[static_cast<std::size_t>(c)] > 0
             ? w[static_cast<std::size_t>(c)]
             : anders;
}

}  // namespace

TDagKL2::TDagKL2(TCompetitie& comp, TDagKlassement& dag, IGebruiker& gebruiker,
                 TDagUitKeuze& uitvoer, const QString& map, char decimaal, QWidget* ouder)
    : TDialoog(T("Dagklassement"), Help, ouder),
      comp_(comp),
      dag_(dag),
      gebruiker_(gebruiker),
      uitvoer_(uitvoer),
      map_(map),
      decimaal_(decimaal) {
  setSizeGripEnabled(true);
  setMinimumSize(250, 200);
  StringGrid1 = new TStringGrid(this);
  StringGrid1->SetRowMoving(true);
  // All cell painting is delegated to TekenCel, which reads straight from dag_ rather than from
  // grid cell strings.
  StringGrid1->ZetTekenFunctie([this](QPainter& p, int c, int r, const QRect& rect,
                                      TCelStaat staat) { TekenCel(p, c, r, rect, staat); });
  // A dragged row is reported to RijVerplaatst, which reorders the day data itself.
  connect(StringGrid1, &TStringGrid::RijVerplaatst, this, &TDagKL2::RijVerplaatst);
  // The whole current row shows selected.
  connect(StringGrid1, &TStringGrid::HuidigeCelGewijzigd, StringGrid1,
          [this] { StringGrid1->viewport()->update(); });

  OkKnop = new QPushButton(T("&Toepassen"));
  OkKnop->setDefault(true);
  ExporteerKnop = new QPushButton(T("&Exporteren"));
  HelpKnop = new QPushButton(T("&Help"));
  AnnuleerKnop = new QPushButton(T("&Annuleren"));
  connect(OkKnop, &QPushButton::clicked, this, &TDialoog::OkGeklikt);
  connect(ExporteerKnop, &QPushButton::clicked, this, &TDagKL2::Exporteren);
  // Help raises Hulp with this dialog's help context instead of showing help itself.
  connect(HelpKnop, &QPushButton::clicked, this, [this] { emit Hulp(HelpContext()); });
  connect(AnnuleerKnop, &QPushButton::clicked, this, &QDialog::reject);
  // The stretch on both sides keeps the buttons together in the middle.
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  for (QPushButton* k : {OkKnop, ExporteerKnop, HelpKnop, AnnuleerKnop}) knoppen->addWidget(k);
  knoppen->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1, 1);
  layout->addLayout(knoppen);
}

void TDagKL2::Laden() {
  TStringGrid& g = *StringGrid1;
  TKlasse* k = comp_.Actief();
  // The class grid's font is used when a class is active; otherwise the grid keeps its own font.
  if (k) g.setFont(LetterNaarFont(k->SG.Font, QApplication::font()));
  const QFontMetrics fm(g.font());
  g.SetDefaultRowHeight(fm.height() + 2);
  g.SetColCount(dag_.ColCount());
  g.SetRowCount(dag_.RowCount());
  // The min keeps fixed rows and columns within the counts, so an empty day table gets none: a
  // RowCount of 0 gives 0 fixed rows.
  g.SetFixedRows(std::min(1, dag_.RowCount()));
  g.SetFixedCols(std::min(3, dag_.ColCount()));
  int som = 0;
  for (int c = 0; c < dag_.ColCount(); ++c) {
    const TDagKolom& kol = dag_.Kolom(c);
    int w;
    // Net and gross columns fit their heading text. The first three columns take the class grid's
    // columns 1 to 3 (default 64), and every later column takes the width of the class's first
    // result column (default 32).
    if (kol.mode == VeldNetto || kol.mode == VeldBruto)
      w = fm.horizontalAdvance(Q(kol.Kop)) + 4;
    else if (!k)
      w = 64;
    else if (c <= 2)
      w = Breedte(*k, c + 1, 64);
    else
      w = Breedte(*k, k->UitslKolom(1), 32);
    g.SetColWidth(c, w);
    // Four extra pixels per column go into the window width sum as spacing.
    som += w + 4;
  }
  int knoppen = 0;
  for (QPushButton* b : {OkKnop, ExporteerKnop, HelpKnop, AnnuleerKnop})
    knoppen += b->sizeHint().width() + 6;
  const int rijen = std::min(dag_.RowCount(), 25);
  // The width is the larger of the columns' total and the button row, plus a margin. The height
  // fits up to 25 rows plus 80 for the buttons and frame: 10 rows of height 18 give 10*19 + 80 =
  // 270.
  resize(std::max(som, knoppen + 8) + 24, rijen * (g.DefaultRowHeight() + 1) + 80);
  g.viewport()->update();
}

void TDagKL2::TekenCel(QPainter& p, int c, int r, const QRect& rect, TCelStaat) {
  const QPalette& pal = StringGrid1->palette();
  // The current row, outside the header and the fixed columns, is drawn selected, so the whole row
  // shows as highlighted.
  const bool geselecteerd = r > 0 && r == StringGrid1->Row() && c >= StringGrid1->FixedCols();
  // The header row and the first column are drawn in button colours.
  const bool knop = r == 0 || c == 0;
  QColor tekstKleur, achter;
  if (geselecteerd) {
    tekstKleur = pal.color(QPalette::HighlightedText);
    achter = pal.color(QPalette::Highlight);
  } else if (knop) {
    tekstKleur = pal.color(QPalette::ButtonText);
    achter = pal.color(QPalette::Button);
  } else {
    tekstKleur = pal.color(QPalette::Text);
    achter = pal.color(QPalette::Base);
  }
  p.fillRect(rect, achter);
  // The background is painted even for cells outside the day data; those cells get no text.
  if (c < 0 || r < 0 || c >= dag_.ColCount() || r >= dag_.RowCount()) return;
  const QString tekst = Q(dag_.CelTekst(c, r, decimaal_));
  if (tekst.isEmpty()) return;
  const TDagKolom& kol = dag_.Kolom(c);
  p.setPen(tekstKleur);
  QFont letter = StringGrid1->font();
  // Body result cells whose text starts with "dn" use a font one point smaller.
  if (r > 0 && kol.mode == VeldUitslag && tekst.startsWith(QStringLiteral("dn")))
    letter = EenPuntKleiner(letter);
  p.setFont(letter);
  const QFontMetrics fm(letter);
  const int w = fm.horizontalAdvance(tekst);
  int x = 2, y = 0;
  // Header cells are left-aligned at x 2, except result column headings, which are centred.
  if (knop) {
    if (r == 0 && kol.mode == VeldUitslag) x = (rect.width() - w) / 2;
  } else {
    y = 1;
    switch (kol.mode) {
      case VeldStartnr:
      case VeldUitslag:
      case VeldBruto:
        x = (rect.width() - w) / 2;
        break;
      case VeldNetto:
      case VeldGemiddelde:
        // Right-aligned with a 4-pixel margin but never left of 2: a 50-wide cell with 60-wide
        // text gives -14, which is raised to 2.
        x = rect.width() - 4 - w;
        if (x < 2) x = 2;
        break;
      default:
        break;
    }
  }
  p.save();
  // Clipping keeps long text from running into the neighbouring cells.
  p.setClipRect(rect);
  p.drawText(rect.left() + x, rect.top() + y + fm.ascent(), tekst);
  p.restore();
}

void TDagKL2::RijVerplaatst(int van, int naar) {
  dag_.VerplaatsRij(van, naar);
  // The whole grid is redrawn because a move can renumber every row between van and naar.
  StringGrid1->InvalidateGrid();
}

void TDagKL2::Exporteren() {
  // The export dialog shares uitvoer_, so its choices carry over to the next day export.
  TDagUit d(comp_, dag_, gebruiker_, uitvoer_, map_, decimaal_, this);
  connect(&d, &TDialoog::Hulp, this, &TDialoog::Hulp);
  d.Open(gebruiker_);
}

void TDagKL2::Afronden() {
  // Only a Yes applies the range; toegepast_ then tells TDagKL1 that the range was replaced.
  if (gebruiker_.Vraag(Q(dag_.Vraag()), IGebruiker::Knoppen::JaNee) == IGebruiker::Antwoord::Ja) {
    dag_.Toepassen();
    toegepast_ = true;
  }
  // Sluiten runs whether the answer was Yes or No.
  dag_.Sluiten();
}

void TDagKL2::Annuleren() { dag_.Sluiten(); }

}  // namespace kzo
