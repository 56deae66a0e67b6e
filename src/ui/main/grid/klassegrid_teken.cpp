/*
 * Paints one grid cell of the active class. It first picks text and background colours from the
 * cell's state: selected, data, or fixed with the cursor indicator. It then picks the text from
 * the header, the row marker, the position or the rider's field, and aligns it by field kind.
 * Result cells get their own font and colours. Drawing the marker column also writes each row's
 * marker to match the rider's selection. KolomInfo builds the hint text of a result column from
 * the first column of its series.
 */
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include "core/records/datum.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/stringgrid_kleur.h"

namespace kzo {

namespace {

// Centred as the grid always did it: the offset is truncated towards zero.
int Midden(int breedte, int tekst) { return (breedte - tekst) / 2; }

}  // namespace

void TKlasseGrid::ActiveSGDrawCell(QPainter& p, int c, int r, const QRect& rect, TCelStaat staat) {
  const QPalette& pal = grid_->palette();
  // Cells outside the class table are only filled: the button colour for fixed cells, the base
  // colour for the rest.
  if (!klasse_ || c < 0 || r < 0 || c >= klasse_->SG.ColCount() || r >= klasse_->SG.RowCount()) {
    p.fillRect(rect, pal.color(staat.vast ? QPalette::Button : QPalette::Base));
    return;
  }
  TTabel& sg = klasse_->SG;
  const TClubInfo& club = comp_.Club;
  const TColData* cd = sg.Kolom(c);
  const int kind = cd ? cd->mode : VeldNaam;

  QColor tekstKleur, achter;
  if (staat.geselecteerd) {
    tekstKleur = pal.color(QPalette::HighlightedText);
    achter = pal.color(QPalette::Highlight);
  } else if (!staat.vast || (c >= 2 && r > 0)) {
    tekstKleur = LetterKleur(sg.Font, pal);
    achter = KleurNaarQt(cd ? cd->kleur : clWindow, pal);
  } else {
    tekstKleur = pal.color(QPalette::ButtonText);
    // Outside the wait after a cell change, the current column's header and the current row's
    // first cell get the indicator colour.
    const bool indicator =
        !IndicatorWacht() && ((r == 0 && c == grid_->Col()) || (c == 0 && r == grid_->Row()));
    achter = KleurNaarQt(SysteemKleur(indicator ? 3 : 15), pal);
  }

  QFont letter = grid_->font();
  QString tekst;
  int x = 2, y = 0;
  if (r == 0 || c <= 1) {
    if (r == 0) {
      tekst = Q(sg.Kop(c));
    } else if (c == 0) {
      if (const TRijder* rd = sg.Rijder(r)) {
        const char* merk = rd->Geselecteerd() ? "*" : " ";
        // The marker is written only when it differs, keeping it in step with the rider's
        // selection as rows are drawn.
        if (sg.Rij(r).marker != merk) sg.Rij(r).marker = merk;
      }
      tekst = Q(sg.Rij(r).marker);
    } else {
      tekst = Q(sg.Rij(r).positie);
    }
    // Result headers are centred; e.g. width 41 and text width 20 give x 10.
    if (r == 0 && kind == VeldUitslag)
      x = Midden(rect.width(), QFontMetrics(letter).horizontalAdvance(tekst));
  } else {
    const TRijder* rd = sg.Rijder(r);
    // Columns without a header and rows without a rider are drawn blank.
    if (sg.Kop(c).empty() || !rd) {
      p.fillRect(rect, achter);
      return;
    }
    const int un = kind == VeldUitslag && cd ? cd->Data : 1;
    // A result is read only for a series number within 1..MaxUitslagen; else waarde is 0.
    const int waarde = kind == VeldUitslag && un >= 1 && un <= MaxUitslagen ? rd->Uitslag(un) : 0;
    // Above 500, the club's display flags choose strike-out and/or its own background colour.
    // Selection keeps its highlight.
    if (kind == VeldUitslag && waarde > 500) {
      if (Heeft(club.DisplayInfo, SchrapDoorhalen)) letter.setStrikeOut(true);
      if (!staat.geselecteerd && !Heeft(club.DisplayInfo, GeenSchrapKleur))
        achter = KleurNaarQt(club.SchrKleur, pal);
    }
    tekst = Q(rd->VeldStr(kind, un, club, ctx_.Decimaal()));
    if (kind == VeldStartnr && rd->BM() && !staat.geselecteerd) {
      tekstKleur = QColor(128, 128, 128);
    } else if (kind == VeldUitslag) {
      if (waarde == UitDQ) {
        tekstKleur = QColor(255, 0, 0);
      } else if (waarde == UitDnf || waarde == UitDns) {
        letter = EenPuntKleiner(letter);
        if (waarde == UitDns) tekstKleur = Leesbaar(KleurNaarQt(SysteemKleur(3), pal), achter);
      }
    }
    const int tw = QFontMetrics(letter).horizontalAdvance(tekst);
    if (kind == VeldStartnr || kind == VeldUitslag) {
      x = Midden(rect.width(), tw);
    } else if ((kind >= VeldNetto && kind <= VeldDag) || kind == VeldStrafBonus) {
      // Right-aligned with a 4-pixel margin: width 60 and text width 40 give x 16. Text wider than
      // the cell falls back to x 2.
      x = rect.width() - tw - 4;
      if (x < 0) x = 2;
    }
    y = 1;
  }

  p.save();
  p.setClipRect(rect);
  p.fillRect(rect, achter);
  p.setFont(letter);
  p.setPen(tekstKleur);
  // The text is clipped to the cell and drawn on the baseline, the font ascent below the top.
  p.drawText(rect.left() + x, rect.top() + y + QFontMetrics(letter).ascent(), tekst);
  p.restore();
}

QString KolomInfo(const TKlasse& k, const TClubInfo& club, int col) {
  // Any column of a series gives the hint of the series' first column. An out-of-range start or a
  // column without info gives an empty text.
  const int begin = ReeksBegin(k, col);
  if (begin < 0 || begin >= k.SG.ColCount()) return {};
  const TColData* cd = k.SG.Kolom(begin);
  if (!cd || !cd->info) return {};
  const TUitslagInfo& info = *cd->info;
  std::string tekst =
      DatumTekst(info.Datum.Get(), 0, true, ToonJaar(club)) + " " + info.Opmerking.Get();
  if (info.Optie & ReeksNietTellend) tekst += " (niet tellend)";
  return Q(tekst);
}

}  // namespace kzo
