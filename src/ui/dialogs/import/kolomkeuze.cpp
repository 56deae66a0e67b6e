/*
 * Fills the column pickers and the first-rows preview that both import dialogs build from a read
 * TCelTabel. Each picker holds "(geen)" at index 0 with data 0, then one item per column with its
 * 1-based number as data. An item's index therefore equals its column, and GekozenKolom reads the
 * choice back from the data.
 */
#include "ui/dialogs/import/kolomkeuze.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "ui/widgets/tekst.h"

namespace kzo {

// A table without rows, or with only empty rows, has 0 columns.
int AantalKolommen(const TCelTabel& t) {
  std::size_t n = 0;
  for (const auto& rij : t.Rijen) n = std::max(n, rij.size());
  return static_cast<int>(n);
}

void VulKolomKeuze(QComboBox& c, const TCelTabel& t, bool kopregel, int kolom) {
  // Without the blocker, every clear and addItem would fire currentIndexChanged into the dialogs'
  // slots.
  const QSignalBlocker stil(&c);
  c.clear();
  c.addItem(T("(geen)"), 0);
  const int n = AantalKolommen(t);
  for (int i = 1; i <= n; ++i) {
    QString tekst = QString::number(i);
    // Only reached when n is at least 1, so the table has a first row to take the header from.
    const auto& kop = t.Rijen.front();
    if (kopregel && static_cast<std::size_t>(i) <= kop.size() &&
        !kop[static_cast<std::size_t>(i) - 1].empty())
      tekst += QStringLiteral(": ") + Q(kop[static_cast<std::size_t>(i) - 1]);
    c.addItem(tekst, i);
  }
  // Index equals column, so an out-of-range choice is clamped: with 3 columns, kolom 5 selects
  // column 3 and a negative kolom selects "(geen)".
  c.setCurrentIndex(std::clamp(kolom, 0, n));
}

int GekozenKolom(const QComboBox& c) { return c.currentData().toInt(); }

void ToonVoorbeeld(QTableWidget& w, const TCelTabel& t, int rijen) {
  const int n = std::min(rijen, static_cast<int>(t.Rijen.size()));
  w.clear();
  w.setColumnCount(AantalKolommen(t));
  w.setRowCount(n);
  QStringList koppen;
  for (int j = 1; j <= w.columnCount(); ++j) koppen << QString::number(j);
  w.setHorizontalHeaderLabels(koppen);
  for (int i = 0; i < n; ++i) {
    const auto& rij = t.Rijen[static_cast<std::size_t>(i)];
    for (std::size_t j = 0; j < rij.size(); ++j) {
      auto* cel = new QTableWidgetItem(Q(rij[j]));
      // Enabled only, so preview cells can be neither selected nor edited; cells past a short
      // row's end stay empty.
      cel->setFlags(Qt::ItemIsEnabled);
      w.setItem(i, static_cast<int>(j), cel);
    }
  }
  w.resizeColumnsToContents();
}

}  // namespace kzo
