/*
 * Turns one class's grid into numbered print columns and measures them on the engine's current
 * font. DeclareerKolommen picks the grid columns the run keeps and stores each one's kind, result
 * number and grid column in the shared TLijstMaat. SetColumns then sets every column's x and width
 * from its texts and caption, along with the list's total width and row height. Scale and AutoFit
 * compare that width with the paper and change the font size, so the font must be set before
 * SetColumns runs, because every width is measured in it.
 */
#include "output/print/lijstkolommen.h"

#include <algorithm>
#include <cmath>

#include "core/model/klasse.h"
#include "core/records/opties.h"
#include "output/tekstuitvoer.h"

namespace kzo {

TLijstKeuze LijstKeuzeBijOpenen(const TCompetitie& comp) {
  TLijstKeuze k;
  k.Klassen = {comp.ActieveTab};
  const TTotaalKeuzes t = TotaalKeuzes(comp);
  k.Netto = t.Netto;
  k.Bruto = t.Bruto;
  // The total, result-count and average choices all start from the one average flag that
  // TotaalKeuzes reports.
  k.Totaal = k.AantalUitslagen = k.Gemiddelde = t.Gemiddelde;
  const bool stand = std::any_of(comp.Tabs.begin(), comp.Tabs.end(),
                                 [](const auto& kl) { return kl && kl->BN != 0; });
  // Once any class has a non-zero BN, the dialog opens on riders with zero or more results instead
  // of on all riders.
  if (stand) k.Rijders = TLijstKeuze::TRijders::NulOfMeer;
  k.WisselNaam = !NaamAlsGetypt(comp.Club);
  k.NulLeeg = NulLeeg(comp.Club);
  return k;
}

TLijstKolommen::TLijstKolommen(TPrintObject& po, TCompetitie& comp, TInstellingen& inst,
                               const TLijstKeuze& keuze)
    : po_(po), comp_(comp), inst_(inst), keuze_(keuze), club_(comp.Club) {
  // The name order and empty zeros of the run live on a copy of the header.
  club_.AlgOptie &= ~(AlgNaamAlsGetypt | AlgNulLeeg);
  // Both bits were cleared just above, so the copy carries exactly the run's choice while
  // comp.Club keeps its own header.
  if (!keuze.WisselNaam) club_.AlgOptie |= AlgNaamAlsGetypt;
  if (keuze.NulLeeg) club_.AlgOptie |= AlgNulLeeg;
}

const TKlasse& TLijstKolommen::Klasse() const {
  // Expects m_.Tnr to have been set to a tab that holds a class; the index and the pointer are
  // used as they are.
  return *comp_.Tabs[static_cast<std::size_t>(m_.Tnr)];
}

TKlasse& TLijstKolommen::Klasse() { return *comp_.Tabs[static_cast<std::size_t>(m_.Tnr)]; }

QString TLijstKolommen::Tekst(const TRijder& rd, int kind, int un) const {
  // Texts are built with club_, so the name order and empty zeros follow the run and not the
  // stored competition.
  return QString::fromStdString(rd.VeldStr(kind, un, club_, keuze_.Decimaal));
}

QString TLijstKolommen::LeegTekst() const { return QString::fromStdString(inst_.LeegTekst.Get()); }

QString TLijstKolommen::TussenTekst() const {
  return QString::fromStdString(inst_.TussenTekst.Get());
}

int TLijstKolommen::LetterGrootte() const {
  // A damaged file may hold any size.
  return std::clamp<int>(inst_.LetterGrootte, 1, kGrootsteLetter);
}

void TLijstKolommen::ZetLijstLetter(int punten) {
  std::string naam = inst_.LetterNaam.Get();
  // The font name falls back from the print settings to the club's font, and then to Arial when
  // both are empty.
  if (naam.empty()) naam = comp_.Club.Lettertype.Name.Get();
  if (naam.empty()) naam = "Arial";
  // The name is kept so that later style or colour changes can set the same font again without
  // looking it up.
  letterNaam_ = QString::fromStdString(naam);
  po_.SetFontInformation(letterNaam_, punten, inst_.LetterStijl & 0x0F, inst_.LetterKleur);
}

void TLijstKolommen::SetLijstOpties(int nr) {
  m_.Tnr = nr;
  m_.normaal = true;
  const int grijs = std::clamp<int>(inst_.Grijs, 0, 100);
  // Grey 0..100 becomes a level 255..0. For example, Grijs 20 gives lround(80 × 2.55) = 204, and
  // Grijs 0 gives 255, which means no fill.
  m_.GraySet = static_cast<int>(std::lround((100 - grijs) * 2.55));
  // A line is two printer pixels when its option is on. Otherwise its width is zero, which also
  // drops it from every x offset in SetColumns.
  m_.lineWidthH =
      static_cast<std::uint16_t>(A(PrAHorizontaleLijn) ? po_.PrinterPixelToScreen(2) : 0);
  m_.LineWidthV =
      static_cast<std::uint16_t>(A(PrAVerticaleLijnen) ? po_.PrinterPixelToScreen(2) : 0);
  m_.LineSpace =
      static_cast<std::uint16_t>(po_.PrinterPixelToScreen(std::min<int>(inst_.Marge[4], 999)));
  ZetLijstLetter(LetterGrootte());
}

void TLijstKolommen::CreateColumn(int nummer, int m, int d, int p) {
  TColumnRecord& c = m_.ColumnInformation[static_cast<std::size_t>(nummer)];
  // Clears the record so that the width and widest row measured for an earlier class do not carry
  // over.
  c = TColumnRecord{};
  c.M = m;
  c.D = d;
  c.P = p;
}

int TLijstKolommen::DeclareerKolommen(int nr) {
  SetLijstOpties(nr);
  po_.SetMargins(inst_.Marge[0], inst_.Marge[1], inst_.Marge[2], inst_.Marge[3]);
  TKlasse& k = Klasse();
  ReeksKleuren(k, comp_.Club);
  // With three or more total columns, the netto and bruto grid columns follow the AantalUitslagen
  // and Totaal choices instead.
  const bool groot = k.TotaalKolommen() >= 3;  // an average standing
  int n = 0;
  bool samen = false;
  for (int c = 1; c < k.SG.ColCount() && n < kMaxKolommen; ++c) {
    const TColData* cd = k.SG.Kolom(c);
    // The first grid column always becomes list column 1 of kind 0, with no grid column behind it.
    if (c == 1) {
      CreateColumn(++n, 0, 0, 0);
      continue;
    }
    if (!cd || cd->mode < 0) continue;
    int m = cd->mode;
    bool mee = true;
    switch (m) {
      case VeldStartnr:
        mee = keuze_.Startnummer;
        break;
      case VeldUitslag:
        mee = keuze_.Uitslagen;
        // With a separator text, the first kept result column becomes the one kind-30 column that
        // holds all results, and every later result column is dropped.
        if (mee && A(PrATussenTekst)) {
          mee = !samen;
          samen = true;
          m = 30;
        }
        break;
      case VeldNetto:
        mee = groot ? keuze_.AantalUitslagen : keuze_.Netto;
        break;
      case VeldBruto:
        mee = groot ? keuze_.Totaal : keuze_.Bruto;
        break;
      case VeldGemiddelde:
        mee = keuze_.Gemiddelde;
        break;
      case VeldStrafBonus:  // it explains the totals, so it goes with them
        mee = !groot && (keuze_.Netto || keuze_.Bruto);
        break;
      default:
        break;
    }
    // P keeps the grid column, which is used later for the cell colour and for the straf/bonus
    // caption.
    if (mee) CreateColumn(++n, m, cd->Data, c);
  }
  return n;
}

QString TLijstKolommen::Kolomnaam(int kolom) const {
  const TColumnRecord& c = m_.ColumnInformation[static_cast<std::size_t>(kolom)];
  // This uses the same test as DeclareerKolommen, so captions 5 and 6 replace 3 and 4 exactly
  // where the column choice switched.
  const bool groot = Klasse().TotaalKolommen() >= 3;
  auto kop = [&](int i) { return QString::fromStdString(inst_.Kolomkop[i].Get()); };
  switch (c.M) {
    case 0:
      return kop(0);
    case VeldNaam:
      return kop(1);
    case VeldStartnr:
      return kop(2);
    case VeldUitslag:
      // A result column is captioned with its result number.
      return QString::number(c.D);
    case VeldExtra1:
    case VeldExtra2:
    case VeldExtra3:
      return QString::fromStdString(comp_.Club.Veldnaam[c.M - VeldExtra1].Get());
    case VeldNetto:
      return kop(groot ? 5 : 3);
    case VeldBruto:
      return kop(groot ? 6 : 4);
    case VeldGemiddelde:
      return kop(7);
    case VeldDag:
      return kop(4);
    case VeldStrafBonus:  // no caption of its own in the settings: the grid's
      return QString::fromStdString(Klasse().SG.Kop(c.P));
    default:
      return {};
  }
}

int TLijstKolommen::UitslagCel() const {
  // Points of 100 and more need a third digit in every cell.
  int cel =
      po_.GetTextWidth(comp_.Club.punttel[1] >= 100 ? QStringLiteral("888") : QStringLiteral("88"));
  if (A(PrALeegTekst)) cel = std::max(cel, po_.GetTextWidth(LeegTekst()));
  return cel;
}

int TLijstKolommen::SPuitslagLengte() const {
  const int n = std::clamp(Klasse().InfoKlasse.aantaluitslagen, 0, MaxUitslagen);
  if (n == 0) return 0;
  // n cells and n − 1 separators. For example, 5 results with a 20-pixel cell and a 10-pixel
  // separator give 5·20 + 4·10 = 140.
  return po_.GetTextWidth(TussenTekst()) * (n - 1) + UitslagCel() * n;
}

void TLijstKolommen::SetColumns(int nr, int koloms) {
  m_.Tnr = nr;
  koloms = std::clamp(koloms, 0, kMaxKolommen);
  m_.Columns = koloms;
  m_.TotalWidth = 0;
  // Automatic spacing is half the width of "n". It is written back to Marge[5] so the settings
  // hold the space that was used.
  if (B(PrBAutoRuimte)) {
    m_.ColumnSpace = po_.GetTextWidth(QStringLiteral("n")) / 2;
    inst_.Marge[5] = static_cast<std::uint16_t>(m_.ColumnSpace);
  } else {
    m_.ColumnSpace = std::min<int>(inst_.Marge[5], 999);
  }
  const int cs = m_.ColumnSpace, lv = m_.LineWidthV;
  const TKlasse& k = Klasse();
  auto& info = m_.ColumnInformation;
  for (int i = 1; i <= koloms; ++i) {
    TColumnRecord& c = info[static_cast<std::size_t>(i)];
    const TColumnRecord& v = info[static_cast<std::size_t>(i - 1)];
    c.width = 0;
    // Each column starts after the previous column's text, a space on both sides and one vertical
    // line. For example, with cs 10 and lv 2, column 1 starts at 12, and if it is 30 wide, column
    // 2 starts at 12 + 30 + 20 + 2 = 64.
    c.x = i >= 2 ? v.x + v.width + 2 * cs + lv : (A(PrAVerticaleLijnen) ? cs + lv : 0);
    switch (c.M) {
      case 0:
        c.width = po_.GetTextWidth(QStringLiteral("888"));
        break;
      case VeldUitslag:
        c.width = UitslagCel();
        break;
      case 30:
        c.width = SPuitslagLengte();
        break;
      default:
        // On the first measure every row is scanned and the widest row is remembered. After a font
        // change only that row is measured again.
        if (c.widest == 0) {
          for (int r = 1; r < k.SG.RowCount(); ++r) {
            const TRijder* rd = k.SG.Rijder(r);
            if (!rd) continue;
            const int w = po_.GetTextWidth(Tekst(*rd, c.M, 0));
            if (w > c.width) {
              c.width = w;
              c.widest = r;
            }
          }
        } else if (c.widest > 0) {
          if (const TRijder* rd = k.SG.Rijder(c.widest))
            c.width = po_.GetTextWidth(Tekst(*rd, c.M, 0));
        }
        break;
    }
    const int kop = po_.GetTextWidth(Kolomnaam(i));
    if (kop > c.width) {
      c.width = kop;
      // -1 marks the caption as widest, so later measures skip the rows and the caption alone sets
      // the width.
      c.widest = -1;
    }
    // A column with no measurable text still gets 30 pixels.
    if (c.width == 0) c.width = 30;
  }
  if (koloms > 0) {
    const TColumnRecord& l = info[static_cast<std::size_t>(koloms)];
    m_.TotalWidth = l.x + l.width;
  }
  // With automatic spacing, the space and the line after the last column count toward the total
  // width.
  if (B(PrBAutoRuimte)) m_.TotalWidth += cs + lv;
  const int lh = po_.GetLineHeightPixels();
  // With horizontal lines a row also holds its separator and a space above and below it; without
  // them it holds one space.
  m_.CelHoogte = A(PrAHorizontaleLijn) ? lh + m_.lineWidthH + 2 * m_.LineSpace : lh + m_.LineSpace;
}

double TLijstKolommen::Scale() const {
  long long s = 0;
  for (int i = 1; i <= m_.Columns; ++i)
    s += m_.ColumnInformation[static_cast<std::size_t>(i)].width;
  // Without any measured width the list counts as fitting.
  if (s <= 0) return 1.0;
  const long long ruimte =
      0LL + po_.TotalPageWidthPixels() - po_.LeftMargin() - po_.RightMargin() - (m_.TotalWidth - s);
  return static_cast<double>(ruimte) / static_cast<double>(s);
}

int TLijstKolommen::AutoFit(int nr, int koloms) {
  // The first measure is at 12 points, and the scale predicts the size. For example, Scale 0.8
  // gives lround(9.6) = 10, and the columns are measured again at 10.
  int maat = 12;
  ZetLijstLetter(maat);
  SetColumns(nr, koloms);
  const int s =
      std::clamp(static_cast<int>(std::lround(12 * Scale())), kKleinsteLetter, kGrootsteLetter);
  if (s != maat) {
    maat = s;
    ZetLijstLetter(maat);
    SetColumns(nr, koloms);
  }
  // Rounding can leave the list a little too wide, so the size goes down one point at a time. It
  // stops at kKleinsteLetter even if the list still does not fit.
  while (Scale() < 1 && maat > kKleinsteLetter) {
    --maat;
    ZetLijstLetter(maat);
    SetColumns(nr, koloms);
  }
  // The chosen size is stored in the settings, so LetterGrootte and the later SetLijstOpties use
  // it.
  inst_.LetterGrootte = maat;
  return maat;
}

void TLijstKolommen::CentreerLijst() { po_.CentreerHorizontaal(m_.TotalWidth); }

const TColumnRecord& TLijstKolommen::Kolom(int nr) const {
  // A column number outside 0..kMaxKolommen reads the nearest end of the array.
  return m_.ColumnInformation[static_cast<std::size_t>(std::clamp(nr, 0, kMaxKolommen))];
}

void TLijstKolommen::WriteLineColumn(int kolom, int y, const QString& tekst) {
  po_.WriteLine(Kolom(kolom).x, y, tekst);
}

void TLijstKolommen::WriteLineColumnRight(int kolom, int y, const QString& tekst) {
  const TColumnRecord& c = Kolom(kolom);
  po_.WriteLine(c.x + c.width - po_.GetTextWidth(tekst), y, tekst);
}

void TLijstKolommen::WriteLineColumnCenter(int kolom, int y, const QString& tekst) {
  const TColumnRecord& c = Kolom(kolom);
  // Centred within the text area and shifted by half a vertical line, the same way as the row
  // cells.
  po_.WriteLine(c.x + (c.width - po_.GetTextWidth(tekst)) / 2 + HelftLineWidthV(), y, tekst);
}

// For example, a 5-pixel line gives 2, and 0 or 1 gives 1.
int TLijstKolommen::HelftLineWidthV() const { return m_.LineWidthV <= 1 ? 1 : m_.LineWidthV / 2; }

}  // namespace kzo
