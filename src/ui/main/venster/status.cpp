/*
 * Builds the texts the main window shows: the window title with Qt's modified marker, the three
 * status panels (input mode, selected rider, selected cell) and a rider count. Each function only
 * reads the class, its table and the club options passed in, and keeps no state.
 */
#include "ui/main/venster/status.h"

#include <QLocale>

#include "core/records/instellingen.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

QString VensterTitel(const std::string& club, const std::string& klasse) {
  // Example: club "Ahoy" gives "Ahoy - " (7 characters, under 33), then the class name follows; a
  // club name longer than 30 characters loses the separator, or part of it, to the 33 cut.
  return (Q(club + " - ").left(33) + Q(klasse)).left(63);
}

QString MetWijzigteken(const QString& titel) {
  const QString teken = QStringLiteral("[*]");
  // Qt shows a doubled "[*]" as one.
  return QString(titel).replace(teken, teken + teken) + teken;
}

QString InvoerwijzeTekst(const TClubInfo& club) {
  return SlaatPlaatsenOp(club) && !ToontPunten(club) ? QStringLiteral("Finish volgorde")
                                                     : QStringLiteral("Punten");
}

std::optional<QString> RijderPaneelTekst(const TKlasse& k, int row, const TClubInfo& club) {
  const int soort = StatusVeld(club);
  const TRijder* rd = k.Rijder(row);
  if (soort == 0 || !rd) return std::nullopt;
  // Status field numbers above 2 skip one rider field: soort 3 reads field 4.
  const int veld = soort <= 2 ? soort : soort + 1;
  // toLatin1 yields 0 for a separator outside Latin-1, and '.' is used then.
  const char decimaal = QLocale().decimalPoint().at(0).toLatin1();
  QString t = Q(rd->VeldStr(veld, 1, club, decimaal ? decimaal : '.'));
  if (rd->BM()) t += QStringLiteral(" (Buitenmededinging)");
  return t;
}

QString KolomPaneelTekst(const TKlasse& k, int col, int row, const TClubInfo& club) {
  const TColData* cd = col >= 0 && col < k.SG.ColCount() ? k.SG.Kolom(col) : nullptr;
  const int soort = cd ? cd->mode : -1;
  switch (soort) {
    case VeldUitslag: {
      const TRijder* rd = k.Rijder(row);
      // With k.BN nonzero, a result the rider does not count (Unused) is named as struck instead
      // of the column info.
      if (k.BN != 0 && rd && rd->Unused(cd->Data)) return QStringLiteral("Geschrapte uitslag");
      return KolomInfo(k, club, col);
    }
    case VeldNetto:
      // The netto text shows under netto unless the class has three total columns, and under bruto
      // or day only when it has one.
      return k.TotaalKolommen() != 3 ? Q(k.NettoTekst) : QString();
    case VeldBruto:
    case VeldDag:
      return k.TotaalKolommen() == 1 ? Q(k.NettoTekst) : QString();
    case VeldGemiddelde:
      return Q(GemiddeldeTekst(club.GemidOptie));
    default: {
      // Any other column, or a col out of range (soort -1), shows how many rows are selected.
      const int n = k.Selected();
      return n > 0 ? QStringLiteral("Geselecteerd: %1").arg(n) : QString();
    }
  }
}

int AantalRijders(const TCompetitie& comp) {
  int n = 0;
  for (const auto& k : comp.Tabs) {
    if (!k) continue;
    // Row 0 is the header, so a table of 5 rows holds 4 rider rows.
    const int rijen = k->SG.RowCount() - 1;
    n += rijen;
    // A row without a rider counts as empty too.
    const TRijder* laatste = k->Rijder(rijen);
    // Example: 4 rider rows with an empty last one count 3; with no rider rows nothing is taken
    // off.
    if (rijen > 0 && (!laatste || laatste->IsLeeg())) --n;
  }
  return n;
}

}  // namespace kzo
