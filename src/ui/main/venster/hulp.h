#pragma once

#include <QString>
#include <QStringList>

#include "ui/widgets/gebruiker.h"

class QWidget;

namespace kzo {

// Where help pages may be, in this order: "hulp" in the program folder that was set,
// "hulp" beside the program, and the installed "../share/kzobaan/hulp" beside it.
QStringList HulpMappen(const QString& programmaMap);

// The page for a help context: "<context>.html" in the first help folder that has help,
// else that folder's "index.html"; empty when no help is installed.
QString HulpPagina(const QString& programmaMap, int context);

// Shows the help of a context in the help window of the owner (without an owner, on the
// desktop through the prompt interface), or says plainly that no help is installed.
void ToonHulp(int context, const QString& programmaMap, IGebruiker& gebruiker,
              QWidget* eigenaar = nullptr);

}  // namespace kzo
