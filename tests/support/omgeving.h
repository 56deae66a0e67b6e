#pragma once

// A context on scripted prompts, settings in memory, the real disk and a fixed clock.

#include <QString>
#include <ostream>

#include "core/file/instellingenopslag.h"
#include "core/records/datum.h"
#include "platform/qtbestandsopslag.h"
#include "scriptgebruiker.h"
#include "ui/widgets/context.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kzo::test {

// What a test changed in the competition directly, said through the door as a command says
// it; no reason to save.
inline void Meld(TContext& c, TWijziging::TSoort soort = TWijziging::TSoort::Klassen) {
  c.Wijzig({}, voor::Niets, [&] { return TWijziging{soort, c.Competitie().ActieveTab, false}; });
}

// The class of a tab shown, as after the user's switch.
inline void Kies(TContext& c, int tab) {
  c.Wijzig({}, voor::Tabwissel | voor::Opslaan, [&] {
    c.Competitie().ActieveTab = tab;
    return TWijziging{TWijziging::TSoort::Klasse, tab, false};
  });
}

struct TOmgeving {
  TScriptGebruiker g;
  TGeheugenInstellingen inst;
  TQtBestandsOpslag disk;
  TVasteKlok klok{TDatumTijd{2024, 3, 5, 14, 7, 0}};
  TContext ctx{g, inst, disk, klok};
  TCompetitie& comp = ctx.Competitie();
};

}  // namespace kzo::test
