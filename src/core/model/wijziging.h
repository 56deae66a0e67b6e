#pragma once

namespace kzo {

// What a change of the competition touched: everything that shows the competition
// follows from this alone.
struct TWijziging {
  enum class TSoort {
    Positie,       // only the active class or the current cell moved: no data
    Cellen,        // values in the class at tab; its rows and columns stay
    Klasse,        // the class at tab: rows, columns, their layout or colours
    Klassen,       // classes added, removed, renamed, reordered or put back
    Club,          // the club settings: every class may look different
    Instellingen,  // display or print settings
    Bestand,       // another competition: opened, new or closed
    Bewaard,       // written to its file: nothing changed but the file
  };
  TSoort soort = TSoort::Cellen;
  int tab = -1;  // the class it concerns; -1 for all or none
  // Sets the modified flag. The selection marks and a header sort do not.
  bool markeer = true;
};

}  // namespace kzo
