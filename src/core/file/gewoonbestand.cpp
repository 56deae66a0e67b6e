#include "core/file/gewoonbestand.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kzo {

namespace fs = std::filesystem;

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

// The kind of file naam is; none when there is nothing to stand for it, with the reason.
std::optional<std::string> SoortReden(const fs::file_status& st) {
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
  const fs::file_status st = fs::status(naam, ec);
  if (st.type() == fs::file_type::not_found)
    return FoutReden(static_cast<int>(std::errc::no_such_file_or_directory));
  if (ec) return FoutReden(ec.value());
  if (auto r = SoortReden(st)) return r;
  errno = 0;
  std::FILE* f = std::fopen(naam.c_str(), "rb");
  if (!f) return FoutReden(errno ? errno : static_cast<int>(std::errc::io_error));
  bytes.clear();
  char buf[65536];
  std::size_t n;
  std::optional<std::string> fout;
  while (!fout && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    if (bytes.size() + n > maxGrootte)
      fout = "te groot";
    else
      bytes.append(buf, n);
  }
  if (!fout && std::ferror(f)) fout = FoutReden(static_cast<int>(std::errc::io_error));
  std::fclose(f);
  return fout;
}

std::optional<std::string> DoelReden(const std::string& naam) {
  std::error_code ec;
  const fs::path pad(naam);
  const fs::file_status st = fs::status(pad, ec);
  if (st.type() != fs::file_type::not_found) return ec ? FoutReden(ec.value()) : SoortReden(st);
  // A new file: its folder must be there.
  const fs::path map = pad.has_parent_path() ? pad.parent_path() : fs::path(".");
  const fs::file_status m = fs::status(map, ec);
  if (m.type() == fs::file_type::not_found) return "de map " + map.string() + " bestaat niet";
  if (ec) return "de map " + map.string() + ": " + FoutReden(ec.value());
  if (m.type() != fs::file_type::directory) return map.string() + " is geen map";
  return std::nullopt;
}

TFout PlaatsUitvoer(IBestandsOpslag& opslag, const std::string& tijdelijk,
                    const std::string& doel) {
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
  const std::string doel = opslag.EchteNaam(naam);
  if (opslag.Bestaat(doel))
    if (TFout f = opslag.MagVervangen(doel)) return f;
  std::string tijdelijk;
  if (TFout f = opslag.SchrijfTijdelijk(doel, bytes, tijdelijk)) {
    if (!tijdelijk.empty()) opslag.Verwijder(tijdelijk);
    return f;
  }
  return PlaatsUitvoer(opslag, tijdelijk, doel);
}

}  // namespace kzo
