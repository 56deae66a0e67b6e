#include "output/print/dagafdruk.h"

#include <algorithm>
#include <cmath>

#include "core/records/opties.h"

namespace kzo {

namespace {

// The list options of every day print: caption line, vertical and horizontal lines, and
// the field space from the font.
constexpr std::uint16_t kDagOptieA = PrAKoptekstRegel | PrAVerticaleLijnen | PrAHorizontaleLijn;
constexpr std::uint16_t kDagOptieB = PrBAutoRuimte;
constexpr int kMarge = 20;  // mm on every side

TLijstKeuze DagLijstKeuze(const TCompetitie& comp, char decimaal) {
  TLijstKeuze k;
  k.Klassen = {comp.ActieveTab};
  // The names and zeros as the day window shows them.
  k.WisselNaam = !NaamAlsGetypt(comp.Club);
  k.NulLeeg = NulLeeg(comp.Club);
  k.Decimaal = decimaal;
  return k;
}

class TDagLijst : public TLijstPaginas {
 public:
  TDagLijst(TPrintObject& po, TCompetitie& comp, TInstellingen& inst, const TLijstKeuze& keuze,
            const TVoortgang& voortgang, const TDagKlassement& dag, const TDagAfdrukKeuze& dk)
      : TLijstPaginas(po, comp, inst, keuze, voortgang), dag_(dag), dk_(dk) {}

  void SetDagklas() {
    const int grijs = std::clamp<int>(inst_.Grijs, 0, 100);
    m_.GraySet = static_cast<int>(std::lround((100 - grijs) * 2.55));
    const auto twee = static_cast<std::uint16_t>(po_.PrinterPixelToScreen(2));
    m_.lineWidthH = m_.LineWidthV = m_.LineSpace = twee;
    m_.normaal = false;
    m_.DetailTop = 0;
  }

  int DeclareerDagKolommen() {
    int n = 0;
    CreateColumn(++n, 0, 0, 0);
    bool extraGedaan = !(dk_.Opties.Extra && ExtraVeldenGetoond(comp_.Club));
    for (int c = 1; c < dag_.ColCount() && n < kMaxKolommen; ++c) {
      const TDagKolom& kol = dag_.Kolom(c);
      switch (kol.mode) {
        case VeldNaam:
        case VeldNetto:
          CreateColumn(++n, kol.mode, 0, c);
          break;
        case VeldStartnr:
          if (dk_.Opties.Startnummer) CreateColumn(++n, kol.mode, 0, c);
          break;
        case VeldUitslag:
          if (!extraGedaan) {
            extraGedaan = true;
            for (int f = 1; f <= 3 && n < kMaxKolommen; ++f)
              if (ToonExtraVeld(comp_.Club, f)) CreateColumn(++n, VeldExtra1 + f - 1, 0, c);
          }
          if (n < kMaxKolommen) CreateColumn(++n, VeldUitslag, kol.Data, c);
          break;
        case VeldBruto:
          if (dk_.Opties.Vervang) CreateColumn(++n, VeldBruto, 0, c);
          break;
        default:
          break;
      }
    }
    return n;
  }

  // The title, the caption line and the rows.
  void Lijst(int nr, const std::vector<int>& rijen) {
    m_.Tnr = nr;
    SetDagklas();
    m_.PagNum = 0;
    m_.Kophoogte = 0;
    po_.SetTopOfPage();
    PrintExtraInfo();  // nothing to write with these options; counts the first page
    const QString titel = QString::fromStdString(DagTitel(comp_));
    SchrijfRegels(QStringLiteral("Dagklassement ") + titel);
    if (dk_.Opties.Informatie) {
      po_.NextLine();
      SchrijfRegels(QString::fromStdString(DagInfoRegel(dag_, comp_)));
    }
    PrintKolomnamen(true);
    for (int r : rijen) {
      if (Gestopt()) return;
      LijstRegel(nr, dag_.KlasseRij(r));
    }
    if (!Gestopt()) VertLinesLijst();
  }

  void Letter(int punten) { ZetLijstLetter(punten); }

 private:
  // A text from the list's left edge, broken at spaces where it would pass the paper's
  // right margin (or the list, when that is wider): a long result-information line is
  // not cut off at the edge of the sheet.
  void SchrijfRegels(QString tekst) {
    const int ruimte = std::max(
        m_.TotalWidth, po_.TotalPageWidthPixels() - po_.MMtoPixelsHor(kMarge) - po_.LeftMargin());
    for (bool eerste = true; !tekst.isEmpty(); eerste = false) {
      qsizetype n = tekst.size();
      if (po_.GetTextWidth(tekst) > ruimte) {
        qsizetype past = -1;
        for (qsizetype i = tekst.indexOf(u' ', 1); i > 0; i = tekst.indexOf(u' ', i + 1)) {
          if (po_.GetTextWidth(tekst.left(i)) > ruimte) break;
          past = i;
        }
        // A word wider than the room goes on a line of its own.
        if (past < 0) past = tekst.indexOf(u' ', 1);
        if (past > 0) n = past;
      }
      if (!eerste) po_.NextLine();
      po_.WriteLine(0, -2, tekst.left(n));
      tekst.remove(0, n);
      while (tekst.startsWith(u' ')) tekst.remove(0, 1);
    }
  }

  const TDagKlassement& dag_;
  const TDagAfdrukKeuze& dk_;
};

}  // namespace

TLijstUitkomst PrintDagklassement(TPrintObject& po, TCompetitie& comp, const TDagKlassement& dag,
                                  const TDagAfdrukKeuze& keuze, char decimaal,
                                  const TVoortgang& voortgang) {
  TLijstUitkomst uit;
  const int nr = comp.ActieveTab;
  if (!dag.Geldig() || nr < 0 || nr >= static_cast<int>(comp.Tabs.size()) ||
      !comp.Tabs[static_cast<std::size_t>(nr)])
    return uit;

  // The run's options, captions and font on a copy of the settings: the competition keeps
  // its own.
  TInstellingen inst = comp.Instellingen;
  inst.OptieA = kDagOptieA;
  inst.OptieB = kDagOptieB;
  inst.Kolomkop[3].Set("Totaal");
  inst.Kolomkop[4].Set("Vervang");
  if (!keuze.LetterNaam.isEmpty()) inst.LetterNaam.Set(keuze.LetterNaam.toStdString());
  inst.LetterStijl = static_cast<std::uint8_t>(keuze.LetterStijl & 0x0F);
  inst.LetterKleur = keuze.LetterKleur;
  const int grootte = std::clamp(keuze.LetterGrootte, 1, kGrootsteLetter);

  const std::vector<int> rijen = DagUitRijen(dag, keuze.Opties, decimaal);
  TDagLijst lijst(po, comp, inst, DagLijstKeuze(comp, decimaal), voortgang, dag, keuze);
  lijst.SetDagklas();
  lijst.Letter(grootte);
  po.SetMargins(kMarge, kMarge, kMarge, kMarge);
  po.CalculateMeasurements();
  const int n = lijst.DeclareerDagKolommen();
  if (keuze.FontAuto)
    lijst.AutoFit(nr, n);
  else
    lijst.SetColumns(nr, n);
  lijst.CentreerLijst();
  lijst.Lijst(nr, rijen);
  uit.Paginas = lijst.Maat().PagNum;
  uit.Gestopt = lijst.Gestopt() || !po.Doorgaan();
  return uit;
}

}  // namespace kzo
