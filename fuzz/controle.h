#pragma once

// What every reader of outside bytes must do with any input: give the program's own
// answer and leave a competition that saves and reads back. Used by the fuzz harnesses
// (which abort on a problem) and by the replay test.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/file/aanvul.h"
#include "core/file/bestand.h"
#include "core/records/datum.h"
#include "core/scoring/uitslagen/import/import.h"
#include "core/scoring/uitslagen/import/rijders.h"
#include "core/scoring/uitslagen/sneluit.h"
#include "core/scoring/uitslagen/volgorde.h"
#include "core/scoring/uitslagen/volgordecontrole.h"

namespace kzo::fuzz {

inline const TVasteKlok& Klok() {
  static const TVasteKlok klok({2024, 6, 1, 12, 0, 0});
  return klok;
}

inline std::vector<std::uint8_t> Bewaar(TCompetitie& c) {
  return BestandBytes(c, c.Club.Lettertype, Klok());
}

// Reads a file as the open command does. Empty when all is well.
inline std::string ControleerBestand(std::span<const std::uint8_t> data) {
  TCompetitie c;
  c.Bestandsnaam = "/d/vorige.kzo";
  c.MarkeerGewijzigd(1);
  const TLaadUitslag u = BestandLaden(c, data);
  if (c.Tabs.empty() || c.AantalKlassen() > MaxKlassen) return "tabs out of range";
  if (c.Gewijzigd() != 0 || !c.Bestandsnaam.empty()) return "modified flag or name left set";
  if (!u.ok) return u.melding == 2 || u.melding == 3 ? "" : "no message for a failure";
  if (u.melding != 0) return "message for a success";
  // What was read saves and reads back, and after one round the bytes stay the same.
  auto b1 = Bewaar(c);
  TCompetitie c2;
  if (!BestandLaden(c2, b1).ok) return "a saved file does not read back";
  auto b2 = Bewaar(c2);
  if (b2.size() != b1.size()) return "a second save changed size";
  TCompetitie c3;
  if (!BestandLaden(c3, b2).ok) return "a second saved file does not read back";
  if (Bewaar(c3) != b2) return "saving is not stable";
  return {};
}

inline int Rijders(const TCompetitie& c) {
  int n = 0;
  for (const auto& k : c.Tabs)
    if (k) n += k->InfoKlasse.aantalrijders;
  return n;
}

// Reads a file as adding classes does: list mode, then add mode with the given choice.
inline std::string ControleerAanvul(std::span<const std::uint8_t> data, bool alleen_oneven) {
  const TAanvulUitslag lijst = Lees(data);
  if (lijst.gelukt != 0 && lijst.gelukt != 99) return "unknown code in list mode";
  if (lijst.gelukt && !lijst.Klassen.empty()) return "names for an unusable file";

  TCompetitie doel;
  doel.StandaardInstellingen(0);
  doel.Club.AlgOptie |= 0x100;
  doel.Club.IDCounter = 0xFFFFFFF0u;  // identities wrap around without harm
  doel.Tabs[0] = std::make_unique<TKlasse>("Eigen", doel.Club);
  std::vector<bool> aan(lijst.Klassen.size());
  for (std::size_t i = 0; i < aan.size(); ++i) aan[i] = !alleen_oneven || i % 2 == 1;

  const TAanvulUitslag toe = Lees(data, doel, aan);
  if (toe.gelukt != lijst.gelukt) return "list and add mode disagree on the file";
  if (lijst.leesFout && !toe.leesFout) return "add mode read what list mode could not";
  if (doel.AantalKlassen() != 1 + toe.Toegevoegd || doel.AantalKlassen() > MaxKlassen)
    return "classes added do not match the count";
  if (doel.Club.IDCounter - 0xFFFFFFF0u != static_cast<std::uint32_t>(Rijders(doel)))
    return "every new rider takes one identity";
  if (toe.Toegevoegd > 0 && !(doel.Gewijzigd() & 1)) return "adding did not mark the change";
  TCompetitie terug;
  if (!BestandLaden(terug, Bewaar(doel)).ok) return "the result does not save and read back";
  return {};
}

// A class MX1 with riders 3, 7 and 12 and one result, results stored as places or points.
inline TCompetitie VolgordeCompetitie(bool plaatsen) {
  TCompetitie c;
  c.StandaardInstellingen(0);
  c.Club.AlgOptie = plaatsen ? 0x21 : 0x01;
  c.Tabs.clear();
  auto k = std::make_unique<TKlasse>("MX1", c.Club);
  k->InfoKlasse.aantaluitslagen = 1;
  k->SetupSG(c.Club);
  k->SG.SetRowCount(4);
  const char* nummers[] = {"3", "7", "12"};
  for (int i = 0; i < 3; ++i) {
    auto rd = std::make_unique<TRijder>();
    rd->Rijder.IDnum = c.NieuwID();
    rd->Rijder.RijNr.Set(nummers[i]);
    rd->Uitslag(1) = static_cast<std::int16_t>(i + 1);
    k->SG.Rij(i + 1).rijder = std::move(rd);
  }
  c.Tabs.push_back(std::move(k));
  return c;
}

// Reads an order file as kzo-tool results does: decoded lines are text (no NUL, no line
// break), and entering them in either storage method leaves a competition that saves and
// reads back. Empty when all is well.
inline std::string ControleerVolgorde(std::span<const std::uint8_t> data) {
  const TVolgordeTekst t =
      VolgordeRegels(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  if (!t.Fout.empty()) return t.Regels.empty() ? "" : "lines beside a refusal";
  for (const std::string& r : t.Regels)
    if (r.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos)
      return "a NUL or line break in a line";
  for (bool plaatsen : {true, false}) {
    TCompetitie c = VolgordeCompetitie(plaatsen);
    std::vector<std::string> regels = t.Regels;
    SnelUitslagen(c, *c.Tabs[0], regels, {0, true});
    if (std::string f = ControleerBestand(Bewaar(c)); !f.empty()) return "after entering: " + f;
  }
  return "";
}

// Reads a timing file (formaat "csv", "orbits" or "rmonitor") as kzo-tool results --from
// does: rows or a reason, never both; the lines of class MX1 are text, the check counts what
// the entry then does, and the competition saves and reads back. Empty when all is well.
inline std::string ControleerImport(std::string_view formaat, std::span<const std::uint8_t> data) {
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  const TImportFormaat herkend = HerkenFormaat(bytes);
  if (herkend != TImportFormaat::Csv && herkend != TImportFormaat::Orbits &&
      herkend != TImportFormaat::RMonitor)
    return "no format for the bytes";
  const TImport imp = formaat == "csv"      ? ImporteerCsv(bytes)
                      : formaat == "orbits" ? ImporteerOrbits(bytes)
                                            : ImporteerRMonitor(bytes);
  if (!imp.Fout.empty() && !imp.Rijen.empty()) return "rows beside a refusal";
  std::string fout;
  const std::vector<std::string> regels = ImportRegels(imp, "MX1", fout);
  if (regels.empty() == fout.empty()) return "lines and a reason, or neither";
  for (const std::string& r : regels)
    if (r.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos)
      return "a NUL or line break in a line";
  for (bool plaatsen : {true, false}) {
    TCompetitie c = VolgordeCompetitie(plaatsen);
    TVolgordeInvoer in{regels, {0, true}, {}};
    const TVolgordeControle k = ControleerVolgorde(c, *c.Tabs[0], in);
    const TSnelUitkomst u = VoerVolgordeIn(c, *c.Tabs[0], in);
    if (k.Melding != u.Melding && !regels.empty()) return "the check and the entry disagree";
    if (!k.Melding && u.Uitslag != k.Uitslag) return "entered into another result";
    if (std::string f = ControleerBestand(Bewaar(c)); !f.empty()) return "after entering: " + f;
  }
  return "";
}

// Reads a rider list as "Rijders importeren" and kzo-tool riders do: all or nothing, no
// class beyond 500 riders, and what was added saves and reads back. Empty when all is well.
inline std::string ControleerRijders(std::span<const std::uint8_t> data) {
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  TCompetitie c = VolgordeCompetitie(true);
  c.Club.Veldnaam[0].Set("Woonplaats");
  c.Tabs.push_back(std::make_unique<TKlasse>("MX2", c.Club));
  auto tel = [&c] {
    int n = 0;
    for (const auto& k : c.Tabs)
      for (int r = 1; r < k->SG.RowCount(); ++r)
        if (const TRijder* rd = k->Rijder(r); rd && !rd->IsLeeg()) ++n;
    return n;
  };
  const int voor = tel();
  const std::uint32_t idVoor = c.Club.IDCounter;
  const TRijdersUitkomst u = ImporteerRijders(c, 0, bytes);
  if (!u.Fout.empty()) {
    if (u.Toegevoegd != 0 || tel() != voor) return "a refusal added riders";
    if (c.Club.IDCounter != idVoor) return "a refusal took identities";
    return "";
  }
  if (u.Toegevoegd < 0 || tel() != voor + u.Toegevoegd) return "riders added do not match";
  for (const auto& k : c.Tabs)
    if (k->SG.RowCount() > 501) return "a class beyond 500 riders";
  if (std::string f = ControleerBestand(Bewaar(c)); !f.empty()) return "after adding: " + f;
  return "";
}

}  // namespace kzo::fuzz
