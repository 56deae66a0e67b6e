/*
 * Wraps the settings store for the program's own values. Reads turn a missing value into 0 or
 * empty text, and the option word "KzoOptie" is split into the start-up action, the tool-bar flag
 * and the placement flag. The recent files are kept as newline-joined text in one value, and every
 * change reads that list whole, edits it in memory and writes it back whole. BewaarLaatsteBestand
 * writes "LastFile" first and then moves the name to the top of that list, so each call updates
 * both.
 */
#include "core/file/gebruikersinstellingen.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kzo {

// The placement is copied byte for byte between the struct and the binary value, so the struct's
// in-memory layout is the stored layout; that only matches the little-endian fields on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little, "FormSet is stored little-endian");

std::int32_t LeesGetal(IInstellingenOpslag& opslag, const std::string& naam) {
  return opslag.LeesGetal(naam).value_or(0);
}

std::string LeesTekst2(IInstellingenOpslag& opslag, const std::string& naam) {
  return opslag.LeesTekst(naam).value_or(std::string());
}

bool LeesVenster(IInstellingenOpslag& opslag, TVenster& v) {
  auto b = opslag.LeesBinair(kFormSet);
  if (!b) return false;
  std::memcpy(&v, b->data(), sizeof v);
  return true;
}

void SchrijfGetal(IInstellingenOpslag& opslag, const std::string& naam, std::int32_t waarde) {
  opslag.SchrijfGetal(naam, waarde);
}

void SchrijfTekst2(IInstellingenOpslag& opslag, const std::string& naam,
                   const std::string& waarde) {
  opslag.SchrijfTekst(naam, waarde);
}

void SchrijfVenster(IInstellingenOpslag& opslag, const TVenster& v) {
  TBinair20 b;
  std::memcpy(b.data(), &v, sizeof v);
  opslag.SchrijfBinair(kFormSet, b);
}

void BewaarLaatsteBestand(IInstellingenOpslag& opslag, const std::string& bestandsnaam) {
  opslag.SchrijfTekst(kLastFile, bestandsnaam);
  VoegRecentToe(opslag, bestandsnaam);
}

namespace {

// Joins the names with '\n' and adds no trailing line break, so {"a.kzo","b.kzo"} becomes
// "a.kzo\nb.kzo" and an empty list writes empty text.
void SchrijfRecent(IInstellingenOpslag& opslag, const std::vector<std::string>& namen) {
  std::string tekst;
  for (const auto& n : namen) {
    if (!tekst.empty()) tekst += '\n';
    tekst += n;
  }
  opslag.SchrijfTekst(kRecentFiles, tekst);
}

// A CR or LF inside a name would split it into extra entries when the list is read back, so
// VoegRecentToe refuses such names.
bool HeeftRegeleinde(const std::string& naam) {
  return naam.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::vector<std::string> RecenteBestanden(IInstellingenOpslag& opslag) {
  const std::string tekst = LeesTekst2(opslag, kRecentFiles);
  std::vector<std::string> namen;
  std::size_t begin = 0;
  // The test begin <= size still looks at the piece after a final '\n', which is empty and
  // skipped; the count test stops at kMaxRecent names. Example: "a\n\na\nb" gives the pieces "a",
  // "", "a", "b" and so the list {"a","b"}.
  while (begin <= tekst.size() && namen.size() < kMaxRecent) {
    std::size_t eind = tekst.find('\n', begin);
    if (eind == std::string::npos) eind = tekst.size();
    std::string naam = tekst.substr(begin, eind - begin);
    // A list edited by hand on Windows may end its lines in CR LF.
    if (!naam.empty() && naam.back() == '\r') naam.pop_back();
    if (!naam.empty() && std::find(namen.begin(), namen.end(), naam) == namen.end())
      namen.push_back(std::move(naam));
    begin = eind + 1;
  }
  return namen;
}

// Removing the existing copy before inserting keeps each name once. With five names and a new one,
// the new name goes first and the sixth, the oldest, is cut.
void VoegRecentToe(IInstellingenOpslag& opslag, const std::string& bestandsnaam) {
  if (bestandsnaam.empty() || HeeftRegeleinde(bestandsnaam)) return;
  std::vector<std::string> namen = RecenteBestanden(opslag);
  std::erase(namen, bestandsnaam);
  namen.insert(namen.begin(), bestandsnaam);
  if (namen.size() > kMaxRecent) namen.resize(kMaxRecent);
  SchrijfRecent(opslag, namen);
}

void VerwijderRecent(IInstellingenOpslag& opslag, const std::string& bestandsnaam) {
  std::vector<std::string> namen = RecenteBestanden(opslag);
  // Writes only when a name was removed, so removing an absent name leaves the store untouched.
  if (std::erase(namen, bestandsnaam) > 0) SchrijfRecent(opslag, namen);
}

// Masks bits 0-1, so the result is 0 to 3; only 2 makes LaatsteBestand return the stored name.
int StartActie(IInstellingenOpslag& opslag) { return LeesGetal(opslag, kKzoOptie) & KzoStartActie; }

std::string LaatsteBestand(IInstellingenOpslag& opslag) {
  return StartActie(opslag) == 2 ? LeesTekst2(opslag, kLastFile) : std::string();
}

bool KnoppenbalkZichtbaar(IInstellingenOpslag& opslag) {
  return (LeesGetal(opslag, kKzoOptie) & KzoVerbergKnoppenbalk) == 0;
}

bool VensterBewaren(IInstellingenOpslag& opslag) {
  return (LeesGetal(opslag, kKzoOptie) & KzoPlaatsingNiet) == 0;
}

// Both the platform separator and '/' count as an ending. On Windows "C:\Kzo" becomes "C:\Kzo\",
// while "/opt/kzo/" stays as it is; when both texts are empty the result is the separator alone.
std::string ProgrammaMap(IInstellingenOpslag& opslag, std::string_view huidigeMap) {
  constexpr char sep = static_cast<char>(std::filesystem::path::preferred_separator);
  std::string map = LeesTekst2(opslag, kKzoMap);
  if (map.empty()) map = huidigeMap;
  bool heeftScheiding = !map.empty() && (map.back() == sep || map.back() == '/');
  if (!heeftScheiding) map += sep;
  return map;
}

std::string ProgrammaMap(IInstellingenOpslag& opslag) {
  std::error_code fout;
  auto huidig = std::filesystem::current_path(fout);
  // When the current directory cannot be found, the fallback is empty text, so an empty "KzoMap"
  // then yields just the separator.
  return ProgrammaMap(opslag, fout ? std::string() : huidig.string());
}

}  // namespace kzo
