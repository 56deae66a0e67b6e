// Files named by a user or a script: the reasons in our own words, and the size limit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/file/gewoonbestand.h"

namespace kzo {
namespace {

namespace fs = std::filesystem;

TEST(GewoonBestand, ReasonsAndLimits) {
  const struct {
    std::errc fout;
    const char* reden;
  } redenen[] = {
      {std::errc::no_such_file_or_directory, "niet gevonden"},
      {std::errc::permission_denied, "geen toestemming"},
      {std::errc::is_a_directory, "een map, geen bestand"},
      {std::errc::no_space_on_device, "de schijf is vol"},
      {std::errc::read_only_file_system, "de schijf is alleen-lezen"},
  };
  for (const auto& r : redenen) EXPECT_EQ(FoutReden(static_cast<int>(r.fout)), r.reden);

  const fs::path map = fs::temp_directory_path() / "kzo_gewoon_bestand";
  fs::remove_all(map);
  fs::create_directories(map / "sub");
  const std::string bestand = (map / "vier.txt").string();
  std::ofstream(bestand, std::ios::binary) << "1234";
  std::string bytes;
  EXPECT_EQ(LeesGewoonBestand(bestand, 4, bytes), std::nullopt);
  EXPECT_EQ(bytes, "1234");
  EXPECT_EQ(LeesGewoonBestand(bestand, 3, bytes), "te groot");
  EXPECT_EQ(LeesGewoonBestand((map / "sub").string(), 9, bytes), "een map, geen bestand");

  EXPECT_EQ(DoelReden(bestand), std::nullopt);
  EXPECT_EQ(DoelReden((map / "nieuw.txt").string()), std::nullopt);
  EXPECT_EQ(DoelReden((map / "sub").string()), "een map, geen bestand");
  EXPECT_EQ(DoelReden((map / "weg" / "nieuw.txt").string()),
            "de map " + (map / "weg").string() + " bestaat niet");
  EXPECT_EQ(DoelReden((map / "vier.txt" / "nieuw.txt").string()),
            (map / "vier.txt").string() + " is geen map");
  fs::remove_all(map);
}

}  // namespace
}  // namespace kzo
