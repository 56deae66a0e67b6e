/*
 * Lays out class lists page by page on the print engine, using the column measures of
 * TLijstKolommen. PrintLijsten first measures every chosen class to find one automatic font size
 * and any list that is too wide. It then runs PrintKlasse per class: page head, class head and
 * caption line, rows, vertical lines, result information and end text. Before each row,
 * NieuwePagina decides whether a new page is needed; it closes the old page's vertical lines and
 * writes the new page's header line. State is shared through m_, stop_ and inhoud_, which tells
 * whether the page holds anything yet.
 */
#include "output/print/lijstpaginas.h"

#include <algorithm>
#include <climits>

#include "core/model/klasse.h"
#include "core/records/datum.h"
#include "core/records/kleur.h"
#include "core/records/opties.h"
#include "core/scoring/regels.h"
#include "core/scoring/sorteren.h"
#include "output/tekstuitvoer.h"

namespace kzo {

namespace {

// Any of these bits puts a page header line above the list.
constexpr std::uint16_t kPaginaKop = PrADatum | PrAPaginaNummers | PrAClubnaam | PrAEigenTekst;
constexpr TColor kRood = 0x000000FF;
constexpr TColor kWit = 0x00FFFFFF;
// The style bit for a struck result; 8 is strike-out among the LetterStijl bits.
constexpr int kDoorhalen = 8;

// A text colour of the program's own on its printed background, readable as on screen.
TColor LeesbaarOp(TColor tekst, TColor achter) {
  const std::uint32_t rgb = Leesbaar(KleurRGB(tekst), KleurRGB(achter));
  // The lowest and third bytes are swapped back to turn Leesbaar's result into the colour order of
  // TColor, mirroring KleurRGB.
  return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

bool IsWit(QChar c) { return c == u'\n' || c == u'\r' || c == u' '; }

// A line may break after any of these marks.
bool IsWoordGrens(QChar c) { return QStringView(u" !),-./:;?\\").contains(c); }

}  // namespace

TLijstPaginas::TLijstPaginas(TPrintObject& po, TCompetitie& comp, TInstellingen& inst,
                             const TLijstKeuze& keuze, const TVoortgang& voortgang)
    : TLijstKolommen(po, comp, inst, keuze), voortgang_(voortgang) {
  // When Vandaag is 0, the system clock gives the date for the header line.
  vandaag_ = keuze.Vandaag != 0 ? keuze.Vandaag : DatumNu(TSysteemKlok());
  // Read without a lookup, which would sort the store: printing changes nothing.
  regels_ = QString::fromStdString(RegelsTekst(LeesStandRegels(comp.MynData).Regels));
}

// The window colour and white leave a cell unfilled.
bool TLijstPaginas::Achtergrond(TColor kleur) const { return kleur != clWindow && kleur != kWit; }

void TLijstPaginas::Schrijf(int x, const QString& tekst, int stijl, TColor kleur) {
  const int basisStijl = inst_.LetterStijl & 0x0F;
  const TColor basisKleur = inst_.LetterKleur;
  const bool anders = stijl != basisStijl || kleur != basisKleur;
  const int maat = po_.CurrentFontSize();
  // The font is changed only when the cell differs from the list font and only while printing. It
  // is set back right after, at the same size, so the next cell starts from the list font.
  if (anders && po_.DoPrint()) po_.SetFontInformation(letterNaam_, maat, stijl, kleur);
  po_.WriteLine(x, -2, tekst);
  if (anders && po_.DoPrint()) po_.SetFontInformation(letterNaam_, maat, basisStijl, basisKleur);
}

void TLijstPaginas::PrintExtraInfo() {
  // PagNum counts pages as they start. inhoud_ is reset so NieuwePagina will not open another page
  // until something has been written here.
  ++m_.PagNum;
  inhoud_ = false;
  // A progress callback that answers false stops the run.
  if (voortgang_ && !voortgang_(m_.PagNum, 0)) Stop();
  QString rechts;
  if (A(PrADatum)) rechts = QString::fromStdString(BestandsDatumTekst(vandaag_, 0, false));
  const int breedte = Zichtbaar();
  if (A(PrAPaginaNummers)) {
    if (!rechts.isEmpty()) rechts += QStringLiteral("   ");
    // The text ends in the page number and "/" and goes to WriteLineMetTotaal with the visible
    // width, so that the total page count can complete it.
    po_.WriteLineMetTotaal(breedte, rechts + QString::number(m_.PagNum) + u'/');
  } else if (A(PrADatum)) {
    po_.WriteLine(breedte - po_.GetTextWidth(rechts), -2, rechts);
  }
  if (A(PrAClubnaam)) {
    const QString naam = QString::fromStdString(comp_.Club.Clubnaam.Get());
    // The club name sits at the left when the own text shares the line; otherwise it is centred.
    po_.WriteLine(A(PrAEigenTekst) ? 0 : (breedte - po_.GetTextWidth(naam)) / 2, -2, naam);
  }
  if (A(PrAEigenTekst)) {
    const QString eigen = QString::fromStdString(VulTekstIn(inst_.EigenTekst.Get(), comp_, m_.Tnr));
    po_.WriteLine((breedte - po_.GetTextWidth(eigen)) / 2, -2, eigen);
  }
  // A header line takes one text line plus a row space before the list begins.
  if (inst_.OptieA & kPaginaKop) {
    po_.NextLine();
    po_.SetYPosition(po_.GetYPosition() + m_.LineSpace);
  }
}

// For example, with lh 40, lineWidthH 2, LineSpace 5, two lines, and both the caption line and
// horizontal lines on: 80 + (2 + 5 + 40) + (5 + 2) + 5 = 139.
int TLijstPaginas::KopHoogte(int regels) const {
  const int lh = po_.GetLineHeightPixels();
  const bool lijn = A(PrAHorizontaleLijn);
  int h = regels * lh;
  if (A(PrAKoptekstRegel)) h += (lijn ? m_.lineWidthH + m_.LineSpace : 0) + lh;
  if (lijn) h += m_.LineSpace + m_.lineWidthH;
  return h + m_.LineSpace;
}

void TLijstPaginas::PrintKolomnamen(bool ok) {
  const int lh = po_.GetLineHeightPixels();
  if (ok) {
    po_.NextLine();
    QStringList kop = B(PrBKoptekst) ? TekstRegels(1) : QStringList();
    kop += RegelsRegels();
    // The class name adds one line to the head.
    m_.Kophoogte = KopHoogte(static_cast<int>(kop.size()) + (A(PrAKlasseNaam) ? 1 : 0));
    // The head goes with the first rows.
    if (po_.GetYPosition() + m_.Kophoogte + m_.CelHoogte >=
        po_.TotalPageHeightPixels() - (po_.BottomMargin() + m_.CelHoogte))
      NieuwePagina(false, true);
    // The page break above may have stopped the run.
    if (stop_) return;
    if (A(PrAKlasseNaam)) {
      const QString naam = QString::fromStdString(Klasse().Naam());
      po_.WriteLine((Zichtbaar() - po_.GetTextWidth(naam)) / 2, -2, naam);
      po_.NextLine();
    }
    for (const QString& regel : kop) {
      po_.WriteLine(0, -2, regel);
      po_.NextLine();
    }
  }
  // The vertical lines of this page start here.
  m_.TopOfList = po_.GetYPosition();
  if (A(PrAKoptekstRegel)) {
    const int links = po_.LeftMargin() + HelftLineWidthV();
    const int rechts = po_.LeftMargin() + m_.TotalWidth + HelftLineWidthV();
    // GraySet 255 means no grey behind the caption line.
    if (m_.GraySet < 255)
      po_.FillArea(links, m_.TopOfList + m_.lineWidthH / 2, rechts,
                   m_.TopOfList + lh + 2 * m_.LineSpace + m_.lineWidthH,
                   QColor(m_.GraySet, m_.GraySet, m_.GraySet));
    if (A(PrAHorizontaleLijn)) {
      const int y = po_.GetYPosition() + m_.lineWidthH / 2;
      po_.DrawLine(links, y, rechts, y, m_.lineWidthH);
      po_.SetYPosition(po_.GetYPosition() + m_.lineWidthH + m_.LineSpace);
    }
    const int stijl = inst_.LetterStijl & 0x0F;
    // When the list has a text colour, captions are drawn in black and the colour is restored
    // afterwards; this happens only while printing.
    const bool zwart = inst_.LetterKleur != 0 && po_.DoPrint();
    if (zwart) po_.SetFontInformation(letterNaam_, po_.CurrentFontSize(), stijl, 0);
    for (int i = 1; i <= m_.Columns; ++i) {
      const int m = m_.ColumnInformation[static_cast<std::size_t>(i)].M;
      // Captions use the same alignment as the cells below them; the single results column gets
      // one number per result.
      if (m == 0 || m == VeldStartnr || m == VeldUitslag)
        WriteLineColumnCenter(i, -2, Kolomnaam(i));
      else if (m == 30)
        PrintUitslagKop(i);
      else
        WriteLineColumn(i, -2, Kolomnaam(i));
    }
    if (zwart) po_.SetFontInformation(letterNaam_, po_.CurrentFontSize(), stijl, inst_.LetterKleur);
    po_.NextLine();
  }
  RijScheiding();
  // BottomOfList follows the last separator, so the vertical lines end on it.
  m_.BottomOfList = po_.GetYPosition() - m_.lineWidthH;
  po_.SetYPosition(po_.GetYPosition() + m_.LineSpace);
  inhoud_ = true;
}

// Numbers 1..n are centred in result cells spaced exactly like PrintUitslag's cells, so each
// number sits above its result.
void TLijstPaginas::PrintUitslagKop(int kolom) {
  const int cel = UitslagCel();
  const int tussen = po_.GetTextWidth(TussenTekst());
  const int n = std::clamp(Klasse().InfoKlasse.aantaluitslagen, 0, MaxUitslagen);
  int x = m_.ColumnInformation[static_cast<std::size_t>(kolom)].x;
  for (int i = 1; i <= n; ++i) {
    const QString t = QString::number(i);
    po_.WriteLine(x + (cel - po_.GetTextWidth(t)) / 2, -2, t);
    x += cel + (i < n ? tussen : 0);
  }
}

void TLijstPaginas::RijScheiding() {
  // Without horizontal lines, rows are separated only by the row space.
  if (!A(PrAHorizontaleLijn)) return;
  po_.SetYPosition(po_.GetYPosition() + m_.LineSpace);
  const int y = po_.GetYPosition() + m_.lineWidthH / 2;
  po_.DrawLine(po_.LeftMargin() + m_.LineWidthV, y,
               po_.LeftMargin() + m_.TotalWidth + m_.LineWidthV, y, m_.lineWidthH);
  po_.SetYPosition(po_.GetYPosition() + m_.lineWidthH);
}

void TLijstPaginas::LijstRegel(int nr, int rg) {
  m_.Tnr = nr;
  // When the row does not fit, the old page gets its vertical lines, a new page starts, and only
  // the caption line is repeated, not the class head.
  if (NieuwePagina(true, false)) PrintKolomnamen(false);
  if (stop_) return;
  const TKlasse& k = Klasse();
  const TRijder* rd = k.SG.Rijder(rg);
  if (!rd) return;
  const int lh = po_.GetLineHeightPixels();
  const int cs = m_.ColumnSpace;
  const int stijl = inst_.LetterStijl & 0x0F;
  // A struck result gets the struck colour only when struck results are shown and the
  // no-struck-colour bit is clear.
  const bool schrapKleur =
      (comp_.Club.DisplayInfo & (ToonGeschrapt | GeenSchrapKleur)) == ToonGeschrapt;
  // Strike-through needs both the show-struck bit and the strike-through bit.
  const bool doorhalen = (comp_.Club.DisplayInfo & (ToonGeschrapt | SchrapDoorhalen)) ==
                         (ToonGeschrapt | SchrapDoorhalen);
  // The cells change no position: a counting run passes them by, and a list wider than the
  // paper stops at its edge.
  const int rand = po_.TotalPageWidthPixels() - po_.LeftMargin();
  // In a counting run the loop skips every cell, but the row still advances below.
  for (int i = 1; i <= m_.Columns && po_.DoPrint(); ++i) {
    const TColumnRecord& c = m_.ColumnInformation[static_cast<std::size_t>(i)];
    // A column whose left space starts past the paper ends the row; later columns lie even further
    // right.
    if (c.x - cs >= rand) break;
    const int m = c.M;
    if (m == 30) {
      PrintUitslag(rg, i);
      continue;
    }
    const bool geschrapt = m == VeldUitslag && rd->Unused(c.D);
    TColor vlak = kWit;
    if (A(PrAKleuren)) {
      // The position column has P 0 and takes the colour of grid column 1.
      const TColData* cd = k.SG.Kolom(std::max(c.P, 1));
      const TColor kleur = geschrapt && schrapKleur ? comp_.Club.SchrKleur
                           : cd                     ? cd->kleur
                                                    : clWindow;
      if (Achtergrond(kleur)) {
        vlak = kleur;
        // The fill covers the text area plus the column space on both sides, reaching into the
        // line space above.
        const int x1 = po_.LeftMargin() + c.x + HelftLineWidthV() - cs;
        po_.FillArea(x1, po_.GetYPosition() + m_.lineWidthH / 2 - m_.LineSpace,
                     x1 + c.width + 2 * cs - m_.LineWidthV / 2,
                     po_.GetYPosition() + lh + (A(PrAHorizontaleLijn) ? m_.LineSpace : 0) +
                         m_.lineWidthH / 2,
                     AfdrukKleur(kleur));
      }
    }
    QString t;
    int s = stijl;
    TColor kleur = inst_.LetterKleur;
    if (m == VeldUitslag) {
      t = Tekst(*rd, VeldUitslag, c.D);
      // An empty result prints the empty-result text when that option is on.
      if (t.isEmpty() && A(PrALeegTekst)) t = LeegTekst();
      if (geschrapt && doorhalen) s |= kDoorhalen;
      if (A(PrAKleuren)) {
        // DQ and dns get their own colours, turned by LeesbaarOp into colours readable on the
        // cell's fill; an unfilled cell counts as white.
        if (t == u"DQ")
          kleur = LeesbaarOp(kRood, vlak);
        else if (t == u"dns")
          kleur = LeesbaarOp(SysteemKleur(3), vlak);
      }
    } else if (m == 0) {
      // Class lists print the grid row's position; the day list numbers its printed rows 1, 2, 3
      // from DetailTop.
      t = m_.normaal ? QString::fromStdString(k.SG.Rij(rg).positie)
                     : QString::number(++m_.DetailTop);
    } else {
      t = Tekst(*rd, m, 0);
    }
    int x = c.x;
    // Position, start number and result cells are centred. The VeldNetto..VeldDag kinds and
    // straf/bonus are right-aligned, and all others are left-aligned.
    if (m == 0 || m == VeldStartnr || m == VeldUitslag)
      x = c.x + (c.width - po_.GetTextWidth(t)) / 2 + HelftLineWidthV();
    else if ((m >= VeldNetto && m <= VeldDag) || m == VeldStrafBonus)
      x = c.x + c.width - po_.GetTextWidth(t);
    Schrijf(x, t, s, kleur);
  }
  po_.NextLine();
  RijScheiding();
  m_.BottomOfList = po_.GetYPosition() - m_.lineWidthH;
  po_.SetYPosition(po_.GetYPosition() + m_.LineSpace);
  // The row marks the page as having content, so a later page break is allowed.
  inhoud_ = true;
}

void TLijstPaginas::PrintUitslag(int rg, int kolom) {
  const TKlasse& k = Klasse();
  const TRijder* rd = k.SG.Rijder(rg);
  if (!rd) return;
  const int lh = po_.GetLineHeightPixels();
  const int cel = UitslagCel();
  const QString tussenTekst = TussenTekst();
  const int tussen = po_.GetTextWidth(tussenTekst);
  // The same clamped result count as SPuitslagLengte, so the cells fill exactly the measured
  // column.
  const int n = std::clamp(k.InfoKlasse.aantaluitslagen, 0, MaxUitslagen);
  const bool schrapKleur =
      (comp_.Club.DisplayInfo & (ToonGeschrapt | GeenSchrapKleur)) == ToonGeschrapt;
  const bool doorhalen = (comp_.Club.DisplayInfo & (ToonGeschrapt | SchrapDoorhalen)) ==
                         (ToonGeschrapt | SchrapDoorhalen);
  const int stijl = inst_.LetterStijl & 0x0F;
  const int rand = po_.TotalPageWidthPixels() - po_.LeftMargin();
  int x = m_.ColumnInformation[static_cast<std::size_t>(kolom)].x;
  // Results past the paper's right edge are not written.
  for (int un = 1; un <= n && x < rand; ++un) {
    const bool geschrapt = rd->Unused(un);
    if (A(PrAKleuren)) {
      const int gk = k.UitslKolom(un);
      // The result's grid column may be missing or out of range; then the default window colour
      // applies, which means no fill.
      const TColData* cd = gk >= 0 && gk < k.SG.ColCount() ? k.SG.Kolom(gk) : nullptr;
      const TColor kleur = geschrapt && schrapKleur ? comp_.Club.SchrKleur
                           : cd                     ? cd->kleur
                                                    : clWindow;
      if (Achtergrond(kleur))
        po_.FillArea(po_.LeftMargin() + x, po_.GetYPosition() - m_.LineSpace,
                     po_.LeftMargin() + x + cel, po_.GetYPosition() + lh, AfdrukKleur(kleur));
    }
    QString t = Tekst(*rd, VeldUitslag, un);
    if (t.isEmpty() && A(PrALeegTekst)) t = LeegTekst();
    // A struck result with strike-through is written in the strike-out style alone, replacing the
    // list style.
    Schrijf(x + (cel - po_.GetTextWidth(t)) / 2, t, geschrapt && doorhalen ? kDoorhalen : stijl,
            inst_.LetterKleur);
    x += cel;
    if (un < n) {
      po_.WriteLine(x, -2, tussenTekst);
      x += tussen;
    }
  }
}

void TLijstPaginas::VertLinesLijst() {
  if (!A(PrAVerticaleLijnen)) return;
  const int lv = m_.LineWidthV;
  const int boven = m_.TopOfList + m_.lineWidthH / 2;
  // Lines run from the top of the caption line to the last separator of this page.
  const int onder = m_.BottomOfList + m_.lineWidthH / 2;
  for (int i = 1; i <= m_.Columns; ++i) {
    // Each line is centred in the gap left of its column's space.
    const int x = po_.LeftMargin() + m_.ColumnInformation[static_cast<std::size_t>(i)].x -
                  m_.ColumnSpace - lv / 2;
    po_.DrawLine(x, boven, x, onder, lv);
  }
  // The closing line to the right of the last column.
  const int x = po_.LeftMargin() + m_.TotalWidth + lv;
  po_.DrawLine(x, boven, x, onder, lv);
}

bool TLijstPaginas::NieuwePagina(bool vline, bool np) {
  if (stop_) return false;
  // Without a forced break, a page continues while one more row fits above the bottom margin.
  if (!np && po_.GetYPosition() < po_.TotalPageHeightPixels() - po_.BottomMargin() - m_.CelHoogte)
    return false;
  // A page with nothing on it yet gains nothing from the next one.
  if (!inhoud_) return false;
  if (vline) VertLinesLijst();
  if (!po_.NewPage()) {
    Stop();
    return false;
  }
  PrintExtraInfo();
  return true;
}

int TLijstPaginas::Zichtbaar() const {
  // A list wider than the paper still has its texts on the paper.
  return std::min(m_.TotalWidth, po_.TotalPageWidthPixels() - po_.LeftMargin() - po_.RightMargin());
}

int TLijstPaginas::Limiet() const {
  const int limiet = po_.TotalPageWidthPixels() - po_.LeftMargin() - po_.RightMargin();
  // Text follows the list once the list takes more than half the printable width. For example,
  // with 2000 printable, an 800-wide list gives 2000 and a 1200-wide list gives 1200.
  return limiet / 2 < m_.TotalWidth ? Zichtbaar() : limiet;
}

QString TLijstPaginas::LineBreak(QString& tekst) const {
  qsizetype begin = 0;
  while (begin < tekst.size() && IsWit(tekst[begin])) ++begin;
  tekst.remove(0, begin);
  if (tekst.isEmpty()) return {};
  const int limiet = Limiet();
  // Never past the end of a line of the text.
  qsizetype max = tekst.size();
  const qsizetype lf = tekst.indexOf(u'\n');
  // A "\r\n" ending stops the line before the "\r".
  if (lf > 0) max = tekst[lf - 1] == u'\r' ? lf - 1 : lf;
  max = std::max<qsizetype>(max, 1);
  auto breedte = [&](qsizetype n) { return po_.GetTextWidth(tekst.left(n)); };
  // The first guess counts letters of "n" width. For example, limit 1000 and "n" 20 gives 50
  // characters, clamped to 1..max.
  qsizetype n =
      std::clamp<qsizetype>(limiet / std::max(1, po_.GetTextWidth(QStringLiteral("n"))), 1, max);
  // The guess then grows while one more character still fits, or shrinks until the text fits; at
  // least one character is always kept.
  if (breedte(n) < limiet) {
    while (n < max && breedte(n + 1) < limiet) ++n;
  } else {
    while (n > 1 && breedte(n) >= limiet) --n;
  }
  // A cut inside a word moves back to the last boundary mark. Without one, the word is cut where
  // it reached the limit.
  if (n < tekst.size() && !IsWit(tekst[n])) {
    for (qsizetype j = n - 1; j >= 0; --j) {
      if (IsWoordGrens(tekst[j])) {
        // The mark stays on the line, a space goes.
        n = tekst[j] == u' ' ? j : j + 1;
        break;
      }
    }
  }
  const QString regel = tekst.left(n);
  tekst.remove(0, n);
  return regel;
}

QStringList TLijstPaginas::TekstRegels(int kl) const {
  std::string bron;
  // The header text is either the class's net-method description or the own header text; the end
  // text comes from Eindtekst.
  if (kl == 1)
    bron = B(PrBStandaardKoptekst) ? NettoMethodeTekst(comp_, m_.Tnr) : inst_.Koptekst.Get();
  else
    bron = inst_.Eindtekst.Get();
  // Placeholders are filled for the class in m_.Tnr.
  QString tekst = QString::fromStdString(VulTekstIn(bron, comp_, m_.Tnr));
  QStringList regels;
  // LineBreak returns an empty line only once the text is used up, which ends the loop.
  for (QString r = LineBreak(tekst); !r.isEmpty(); r = LineBreak(tekst)) regels.push_back(r);
  return regels;
}

QStringList TLijstPaginas::RegelsRegels() const {
  // The rules say how a standing was made; a list without one, or a file without rules,
  // has no line.
  if (Klasse().BN == 0) return {};
  // A copy is taken because LineBreak eats the text it breaks.
  QString tekst = regels_;
  QStringList regels;
  for (QString r = LineBreak(tekst); !r.isEmpty(); r = LineBreak(tekst)) regels.push_back(r);
  return regels;
}

bool TLijstPaginas::PrintUitslagenInfo() {
  if (!A(PrAInformatie)) return false;
  const TKlasse& k = Klasse();
  const int limiet = Limiet();
  const int ruimte = po_.GetTextWidth(QStringLiteral("n"));
  int x = 0;
  int inspringen = po_.GetTextWidth(QStringLiteral("Uitslagen: "));
  bool eerste = true;
  // Result columns start at UitslPos; only those with information are listed.
  for (int c = std::max(k.UitslPos, 0); c < k.SG.ColCount() && !stop_; ++c) {
    const TColData* cd = k.SG.Kolom(c);
    if (!cd || cd->mode != VeldUitslag || !cd->info) continue;
    const TUitslagInfo& i = *cd->info;
    QString t = QString::number(i.Uitsl[0]);
    // Two numbers show only when the second is larger. For example, Uitsl 3 and 4 give "3/4 = "
    // followed by the date and remark.
    if (i.Uitsl[0] < i.Uitsl[1]) t += u'/' + QString::number(i.Uitsl[1]);
    t += QStringLiteral(" = ");
    if (!i.Datum.Leeg())
      t += QString::fromStdString(DatumTekst(i.Datum.Get(), 0, true, ToonJaar(comp_.Club)));
    if (!i.Opmerking.Leeg()) t += u' ' + QString::fromStdString(i.Opmerking.Get());
    // The first entry follows "Uitslagen: " when it fits. Otherwise the label gets a line of its
    // own and the entries start at the left with no indent.
    if (eerste) {
      NieuwePagina(false, false);
      if (po_.GetTextWidth(t) + inspringen + x > limiet) {
        inspringen = 0;
        po_.WriteLine(0, -2, QStringLiteral("Uitslagen:"));
        po_.NextLine();
        NieuwePagina(false, false);
      } else {
        t = QStringLiteral("Uitslagen: ") + t;
      }
      eerste = false;
    } else if (po_.GetTextWidth(t) + x > limiet) {
      po_.NextLine();
      x = inspringen;
      NieuwePagina(false, false);
    }
    if (stop_) break;
    po_.WriteLine(x, -2, t);
    x += po_.GetTextWidth(t) + ruimte;
    inhoud_ = true;
  }
  // Ends the last information line and reports whether any was written.
  if (!eerste) po_.NextLine();
  return !eerste;
}

void TLijstPaginas::EindInfo(bool laatste) {
  const bool info = PrintUitslagenInfo();
  // The end text follows only the last list of the run, and only with its option on.
  if (stop_ || !B(PrBEindtekst) || !laatste) return;
  const QStringList regels = TekstRegels(2);
  if (regels.isEmpty()) return;
  // An empty line separates the end text from the result information.
  if (info) {
    po_.NextLine();
    NieuwePagina(false, false);
  }
  for (const QString& regel : regels) {
    NieuwePagina(false, false);
    if (stop_) return;
    po_.WriteLine(0, -2, regel);
    po_.NextLine();
    inhoud_ = true;
  }
}

std::vector<int> TLijstPaginas::Rijen(int nr) const {
  const TKlasse& k = *comp_.Tabs[static_cast<std::size_t>(nr)];
  int laatste = k.SG.RowCount() - 1;
  // "1 t/m" caps the rows at Eerste. For example, Eerste 10 on a 25-rider grid keeps rows 1..10
  // before filtering.
  if (keuze_.Rijders == TLijstKeuze::TRijders::Eerste && keuze_.Eerste > 0)
    laatste = std::min(laatste, keuze_.Eerste);
  bool selectie = false;
  // The selection counts only when at least one rider in the class is selected.
  if (B(PrBGeselecteerd)) {
    for (int r = 1; r < k.SG.RowCount() && !selectie; ++r)
      if (const TRijder* rd = k.SG.Rijder(r); rd && rd->Geselecteerd()) selectie = true;
  }
  std::vector<int> rijen;
  for (int r = 1; r <= laatste; ++r) {
    const TRijder* rd = k.SG.Rijder(r);
    if (!rd || (selectie && !rd->Geselecteerd())) continue;
    // Riders without any result are left out when the run prints zero or more results.
    if (keuze_.Rijders == TLijstKeuze::TRijders::NulOfMeer && !HeeftUitslag(rd->Rijder)) continue;
    rijen.push_back(r);
  }
  return rijen;
}

void TLijstPaginas::PrintKlasse(int nr, bool eerste, bool laatste) {
  const int n = DeclareerKolommen(nr);
  SetColumns(nr, n);
  // Centring moves the list on the paper by its total width.
  if (A(PrACentreren)) CentreerLijst();
  // The first class starts at the top of a page. Later classes take a new page only with
  // PrANieuwePagina; otherwise they continue below the previous list.
  if (eerste) {
    po_.SetTopOfPage();
    PrintExtraInfo();
  } else if (A(PrANieuwePagina)) {
    if (!po_.NewPage()) {
      Stop();
      return;
    }
    po_.SetTopOfPage();
    PrintExtraInfo();
  }
  if (stop_) return;
  PrintKolomnamen(true);
  for (int r : Rijen(nr)) {
    if (stop_) return;
    LijstRegel(nr, r);
  }
  if (stop_) return;
  VertLinesLijst();
  EindInfo(laatste);
}

TLijstUitkomst PrintLijsten(TPrintObject& po, TCompetitie& comp, TInstellingen& inst,
                            const TLijstKeuze& keuze, const TVoortgang& voortgang) {
  TLijstUitkomst uit;
  std::vector<int> klassen;
  // Tab indexes out of range or without a class are skipped.
  for (int t : keuze.Klassen)
    if (t >= 0 && t < static_cast<int>(comp.Tabs.size()) && comp.Tabs[static_cast<std::size_t>(t)])
      klassen.push_back(t);
  if (klassen.empty()) return uit;

  TLijstPaginas lijst(po, comp, inst, keuze, voortgang);
  // The font size that fits every class, and whether one is still too wide.
  const bool automatisch = lijst.B(PrBAutoLetter);
  int kleinste = INT_MAX;
  bool teBreed = false;
  for (int nr : klassen) {
    const int n = lijst.DeclareerKolommen(nr);
    if (automatisch)
      kleinste = std::min(kleinste, lijst.AutoFit(nr, n));
    else
      lijst.SetColumns(nr, n);
    if (lijst.Scale() < 1) teBreed = true;
  }
  // PrintKlasse declares the columns again, and SetLijstOpties reads this size, so every class
  // prints at the smallest size that fits them all.
  if (automatisch) inst.LetterGrootte = kleinste;
  if (teBreed) uit.Waarschuwing = QString::fromLatin1(kLijstTeBreed);

  // One layout: the engine keeps the pages, so their number is known before any is
  // printed and every "k/N" gets it.
  const std::size_t n = klassen.size();
  // The end text and result info are called with laatste set for the last class, or for every
  // class when PrBEindNaLaatste is off.
  for (std::size_t i = 0; i < n && !lijst.Gestopt(); ++i)
    lijst.PrintKlasse(klassen[i], i == 0, i + 1 == n || !lijst.B(PrBEindNaLaatste));
  // PagNum is the number of pages that were started.
  uit.Paginas = lijst.Maat().PagNum;
  uit.Gestopt = lijst.Gestopt() || !po.Doorgaan();
  return uit;
}

}  // namespace kzo
