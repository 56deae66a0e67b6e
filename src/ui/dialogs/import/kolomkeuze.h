#pragma once

// What the two import dialogs share: a preview of the table read and the column pickers.

#include "core/scoring/uitslagen/import/import.h"

class QComboBox;
class QTableWidget;

namespace kzo {

// The columns of a table: its widest row.
int AantalKolommen(const TCelTabel& t);
// "(geen)" and a choice per column ("2: Naam" with the header's cell); kolom 1-based, 0: none.
void VulKolomKeuze(QComboBox& c, const TCelTabel& t, bool kopregel, int kolom);
// The chosen 1-based column, 0: none.
int GekozenKolom(const QComboBox& c);
// The table's first rows as the file holds them, columns numbered.
void ToonVoorbeeld(QTableWidget& w, const TCelTabel& t, int rijen);

}  // namespace kzo
