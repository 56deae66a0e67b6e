/*
 * Lets the user pick a save path, gives it the html or txt extension and hands it to the caller's
 * schrijf callback. A cancelled dialog or an uncreatable file returns false silently; only a write
 * error is shown.
 */
#include "ui/dialogs/uitvoer/uitvoerbestand.h"

#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

bool SchrijfUitvoerBestand(IGebruiker& gebruiker, const QString& map, const QString& filter,
                           bool html,
                           const std::function<TSchrijfUitkomst(const std::string& pad)>& schrijf) {
  const auto gekozen = gebruiker.BewaarBestand(T("Opslaan als"), map, filter,
                                               html ? T("html") : T("txt"), QString());
  if (!gekozen) return false;
  const std::string pad = UitvoerBestandsnaam(S(*gekozen), html);
  switch (schrijf(pad)) {
    case TSchrijfUitkomst::Goed:
      return true;
    case TSchrijfUitkomst::NietAangemaakt:
      // A file that cannot be created is left without a word.
      return false;
    // Falls out of the switch to the shared error message below, which names the final path with
    // its extension.
    case TSchrijfUitkomst::SchrijfFout:
      break;
  }
  gebruiker.Fout(T("Fout bij het schrijven van \"%1\".").arg(Q(pad)));
  return false;
}

}  // namespace kzo
