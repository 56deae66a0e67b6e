/*
 * Checks user-named files, opens them by UTF-8 name, turns system error numbers into Dutch reasons
 * and writes output files through a temporary file. Pad and Naam convert between the UTF-8
 * std::string and the filesystem path so that Windows sees UTF-16; the reading, checking and
 * folder functions all go through Pad. Each check returns optional text, where none means the file
 * can be used. Writes go through IBestandsOpslag: SchrijfUitvoerBestand resolves the real name,
 * checks that it may be replaced and writes a temporary file, then PlaatsUitvoer syncs that file,
 * renames it over the target and syncs the folder.
 */
#include "core/file/gewoonbestand.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kzo {

namespace fs = std::filesystem;

namespace {

// Names are UTF-8 text; Windows would take the bytes of a std::string for its ANSI code
// page, so "Zeeland ÿ é.kzo" goes to the system as the UTF-16 it keeps names in.
fs::path Pad(const std::string& naam) {
#if defined(_WIN32)
  // Building the path from char8_t makes the bytes count as UTF-8 rather than as the ANSI code
  // page.
  return fs::path(std::u8string(naam.begin(), naam.end()));
#else
  return fs::path(naam);
#endif
}

std::string Naam(const fs::path& pad) {
#if defined(_WIN32)
  const std::u8string u = pad.u8string();
  return std::string(u.begin(), u.end());
#else
  return pad.string();
#endif
}

}  // namespace

std::FILE* OpenBestand(const std::string& naam, const char* modus) {
#if defined(_WIN32)
  const std::string m(modus);
  // Mode letters are ASCII, so widening them byte by byte gives the wide mode string _wfopen
  // needs.
  return _wfopen(Pad(naam).c_str(), std::wstring(m.begin(), m.end()).c_str());
#else
  return std::fopen(naam.c_str(), modus);
#endif
}

// The number is compared as a std::errc value, which equals its errno number; ENOENT gives "niet
// gevonden", and any unlisted number n gives "systeemfout n".
std::string FoutReden(int systeemFout) {
  switch (static_cast<std::errc>(systeemFout)) {
    case std::errc::no_such_file_or_directory:
    case std::errc::not_a_directory:
      return "niet gevonden";
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
      return "geen toestemming";
    case std::errc::is_a_directory:
      return "een map, geen bestand";
    case std::errc::no_space_on_device:
      return "de schijf is vol";
    case std::errc::read_only_file_system:
      return "de schijf is alleen-lezen";
    case std::errc::file_too_large:
      return "het bestand wordt te groot";
    case std::errc::filename_too_long:
      return "de naam is te lang";
    case std::errc::too_many_files_open:
    case std::errc::too_many_files_open_in_system:
      return "te veel open bestanden";
    case std::errc::io_error:
      return "een lees- of schrijffout van de schijf";
    default:
      return "systeemfout " + std::to_string(systeemFout);
  }
}

namespace {

// errno's number for a file-system error; on Windows those come as the system's own codes.
int Foutnummer(const std::error_code& ec) { return ec.default_error_condition().value(); }

// The kind of file naam is; none when there is nothing to stand for it, with the reason.
std::optional<std::string> SoortReden(const fs::file_status& st) {
  // Only regular files pass. A folder gets the same words as EISDIR; any other kind, such as a
  // pipe or device, gets its own text. fs::status follows links, so a link is judged by its
  // target.
  switch (st.type()) {
    case fs::file_type::regular:
      return std::nullopt;
    case fs::file_type::directory:
      return FoutReden(static_cast<int>(std::errc::is_a_directory));
    default:
      return "geen gewoon bestand (een apparaat of pijp)";
  }
}

}  // namespace

std::optional<std::string> LeesGewoonBestand(const std::string& naam, std::size_t maxGrootte,
                                             std::string& bytes) {
  std::error_code ec;
  // A missing file shows in the returned type and may set ec as well, so the type is tested first
  // to report "niet gevonden" rather than a generic error.
  const fs::file_status st = fs::status(Pad(naam), ec);
  if (st.type() == fs::file_type::not_found)
    return FoutReden(static_cast<int>(std::errc::no_such_file_or_directory));
  if (ec) return FoutReden(Foutnummer(ec));
  if (auto r = SoortReden(st)) return r;
  // errno is cleared so that a failed open that sets no errno is reported as an I/O error rather
  // than a stale value.
  errno = 0;
  std::FILE* f = OpenBestand(naam, "rb");
  if (!f) return FoutReden(errno ? errno : static_cast<int>(std::errc::io_error));
  // bytes is cleared only once the file is open, so a refusal before this point leaves the
  // caller's earlier contents in it.
  bytes.clear();
  char buf[65536];
  std::size_t n;
  std::optional<std::string> fout;
  // Reads in 64 KiB blocks and stops at the first block that would exceed maxGrootte. With a limit
  // of 100000 and a 150000-byte file, 65536 bytes are kept, and the next block would reach 131072,
  // so the result is "te groot".
  while (!fout && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    if (bytes.size() + n > maxGrootte)
      fout = "te groot";
    else
      bytes.append(buf, n);
  }
  // The loop ends on n == 0 both at end of file and on a read error; ferror tells the two apart.
  if (!fout && std::ferror(f)) fout = FoutReden(static_cast<int>(std::errc::io_error));
  std::fclose(f);
  return fout;
}

std::optional<std::string> DoelReden(const std::string& naam) {
  std::error_code ec;
  const fs::path pad = Pad(naam);
  const fs::file_status st = fs::status(pad, ec);
  // For an existing name, a status error gives its reason and otherwise the kind decides; only a
  // missing name leads to the folder check.
  if (st.type() != fs::file_type::not_found) return ec ? FoutReden(Foutnummer(ec)) : SoortReden(st);
  // A new file: its folder must be there.
  const fs::path map = pad.has_parent_path() ? pad.parent_path() : fs::path(".");
  const fs::file_status m = fs::status(map, ec);
  if (m.type() == fs::file_type::not_found) return "de map " + Naam(map) + " bestaat niet";
  if (ec) return "de map " + Naam(map) + ": " + FoutReden(Foutnummer(ec));
  if (m.type() != fs::file_type::directory) return Naam(map) + " is geen map";
  return std::nullopt;
}

std::optional<std::string> MaakMap(const std::string& naam) {
  std::error_code ec;
  const fs::path pad = Pad(naam);
  // An existing folder succeeds without creating anything; an existing non-folder fails without
  // trying.
  if (fs::is_directory(pad, ec)) return std::nullopt;
  if (fs::exists(pad, ec)) return "geen map";
  fs::create_directories(pad, ec);
  if (ec) return FoutReden(Foutnummer(ec));
  // Some systems report no error for a name that exists as something else.
  if (!fs::is_directory(pad, ec)) return "geen map";
  return std::nullopt;
}

TFout PlaatsUitvoer(IBestandsOpslag& opslag, const std::string& tijdelijk,
                    const std::string& doel) {
  // The bytes are synced before the rename, so the renamed file has them on disk. A failed sync or
  // rename removes the temporary file and leaves doel untouched; the folder is synced last.
  TFout f = opslag.Synchroniseer(tijdelijk);
  if (!f) f = opslag.Hernoem(tijdelijk, doel);
  if (f) {
    opslag.Verwijder(tijdelijk);
    return f;
  }
  return opslag.SynchroniseerMap(doel);
}

TFout SchrijfUitvoerBestand(IBestandsOpslag& opslag, const std::string& naam,
                            std::span<const std::uint8_t> bytes) {
  // Everything targets the name EchteNaam gives, so a link's target is replaced and the link
  // itself remains.
  const std::string doel = opslag.EchteNaam(naam);
  // A refusal to replace comes before any byte is written.
  if (opslag.Bestaat(doel))
    if (TFout f = opslag.MagVervangen(doel)) return f;
  std::string tijdelijk;
  if (TFout f = opslag.SchrijfTijdelijk(doel, bytes, tijdelijk)) {
    // SchrijfTijdelijk may have created a temporary file before failing; only a non-empty name is
    // removed.
    if (!tijdelijk.empty()) opslag.Verwijder(tijdelijk);
    return f;
  }
  return PlaatsUitvoer(opslag, tijdelijk, doel);
}

}  // namespace kzo
