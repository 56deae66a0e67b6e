// Files named by a user or a script: the reasons in our own words, and the size limit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/file/gewoonbestand.h"
#include "nepopslag.h"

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

// An output file replaces the earlier one in one step or not at all, and nothing of the
// run stays behind.
TEST(GewoonBestand, OutputWrittenSafely) {
  using test::TNepOpslag;
  using test::TStap;
  const std::vector<std::uint8_t> oud{'o', 'u', 'd'}, nieuw{'n', 'i', 'e', 'u', 'w'};
  const std::string doel = "/werk/stand.html";
  for (const std::optional<TStap> faal :
       {std::optional<TStap>(), std::optional(TStap::Schrijf), std::optional(TStap::Sync),
        std::optional(TStap::Hernoem)}) {
    TNepOpslag opslag;
    opslag.Bestanden[doel] = oud;
    opslag.Faal = faal;
    const TFout f = SchrijfUitvoerBestand(opslag, doel, nieuw);
    EXPECT_EQ(f.has_value(), faal.has_value());
    EXPECT_EQ(opslag.Bestanden,
              (std::map<std::string, std::vector<std::uint8_t>>{{doel, faal ? oud : nieuw}}));
    EXPECT_TRUE(opslag.Prullenbak.empty());  // no ".BAK" for an output file
  }
  TNepOpslag opslag;
  opslag.Bestanden[doel] = oud;
  opslag.AlleenLezen.insert(doel);
  EXPECT_TRUE(SchrijfUitvoerBestand(opslag, doel, nieuw).SchrijfBeveiligd());
  EXPECT_EQ(opslag.Bestanden.at(doel), oud);
  // Through a link, the file it points to; the link stays.
  opslag.AlleenLezen.clear();
  opslag.Koppelingen["/werk/link.html"] = doel;
  EXPECT_EQ(SchrijfUitvoerBestand(opslag, "/werk/link.html", nieuw), std::nullopt);
  EXPECT_EQ(opslag.Bestanden.at(doel), nieuw);
  EXPECT_EQ(opslag.Bestanden.count("/werk/link.html"), 0u);
}

}  // namespace
}  // namespace kzo
