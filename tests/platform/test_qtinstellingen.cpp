/*
 * Tests a settings store built on QSettings. Numbers, texts and a window placement written through
 * the typed helpers read back after the store is reopened, and a read under a name that holds
 * another type comes back empty. The default store is kept per user, in the registry on Windows
 * and in a .conf file elsewhere. A store that cannot be written throws TInstellingenFout with a
 * fixed message.
 */
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>

#include "core/file/gebruikersinstellingen.h"
#include "platform/qtinstellingen.h"

namespace kzo {
namespace {

TEST(QtInstellingen, ValuesKeepTheirNamesAndTypes) {
  QTemporaryDir map;
  const QString ini = map.filePath("kzo.ini");
  {
    TQtInstellingen s(ini);
    SchrijfGetal(s, kKzoOptie, 0x21);
    SchrijfTekst2(s, kKzoMap, "/opt/kzo");
    SchrijfTekst2(s, kLastFile, "/d/één.kzo");
    SchrijfVenster(s, TVenster{1, 2, 300, 400, 2});
  }
  // A second store opens the same file, so these checks only pass if the values outlived the first
  // store at the end of its block.
  TQtInstellingen s(ini);
  // Both this start action and the visible toolbar are read back from the single 0x21 written
  // under kKzoOptie.
  EXPECT_EQ(StartActie(s), 1);
  EXPECT_TRUE(KnoppenbalkZichtbaar(s));
  // The stored folder comes back with the platform's preferred separator appended, '/' here and
  // '\\' on Windows.
  EXPECT_EQ(
      ProgrammaMap(s, "/x"),
      "/opt/kzo" + std::string(1, static_cast<char>(std::filesystem::path::preferred_separator)));
  EXPECT_EQ(LeesTekst2(s, kLastFile), "/d/één.kzo");
  TVenster v;
  ASSERT_TRUE(LeesVenster(s, v));
  EXPECT_EQ(v.Height, 300);
  EXPECT_EQ(v.State, 2);
  // Another type under the name reads as missing.
  EXPECT_EQ(LeesGetal(s, kKzoMap), 0);
  EXPECT_EQ(s.LeesBinair(kKzoMap), std::nullopt);
  EXPECT_EQ(s.LeesTekst(kFormSet), std::nullopt);
}

TEST(QtInstellingen, TheUsersStoreIsNamedAfterTheProgram) {
  QTemporaryDir map;
  // Points the user-scope native location at the temporary folder so the default store writes its
  // file there; on Windows this does not move the registry.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, map.path());
  TQtInstellingen s;
  BewaarLaatsteBestand(s, "/d/x.kzo");
#ifdef _WIN32  // the registry, not a file
  EXPECT_EQ(QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\PYM_Wendaron\\KZO"),
                      QSettings::NativeFormat)
                .value(QStringLiteral("LastFile")),
            QStringLiteral("/d/x.kzo"));
#else
  EXPECT_TRUE(QFileInfo::exists(map.filePath("PYM_Wendaron/KZO.conf")));
#endif
  EXPECT_EQ(LeesTekst2(s, kLastFile), "/d/x.kzo");
}

TEST(QtInstellingen, AStoreThatCannotBeWrittenFailsWithTheText) {
  QTemporaryDir map;
  QFile blok(map.filePath("bestand"));
  ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
  blok.close();
  // The ini's folder cannot be created, yet reading still gives 0: only the write fails.
  TQtInstellingen s(map.filePath("bestand/kzo.ini"));  // its folder is a file
  EXPECT_EQ(LeesGetal(s, kKzoOptie), 0);
  try {
    SchrijfGetal(s, kKzoOptie, 1);
    FAIL() << "no failure";
  } catch (const TInstellingenFout& e) {
    EXPECT_STREQ(e.what(), "Kan de instellingen niet bewaren in registry");
  }
}

#ifdef _WIN32
// The key as the registry holds it: numbers as REG_DWORD, texts as REG_SZ, the window
// placement as 20 bytes of REG_BINARY; what the registry holds reads back the same.
TEST(QtInstellingen, TheRegistryKeyHoldsEveryValueWithItsType) {
  const wchar_t* pad = L"Software\\PYM_Wendaron\\KZO";
  HKEY k = nullptr;
  // Records whether the key already existed, so that only a key made by this test is removed at
  // the end.
  const bool had = RegOpenKeyExW(HKEY_CURRENT_USER, pad, 0, KEY_READ, &k) == ERROR_SUCCESS;
  if (had) RegCloseKey(k);
  {
    TQtInstellingen s;
    SchrijfGetal(s, kKzoOptie, 0x21);
    SchrijfTekst2(s, kKzoWork, "C:\\Clubs\\Zeeland ÿ é");
    SchrijfVenster(s, TVenster{1, 2, 300, 400, 2});
  }
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, pad, 0, KEY_READ, &k), ERROR_SUCCESS);
  const auto soort = [k](const wchar_t* naam, DWORD& grootte) {
    DWORD t = REG_NONE;
    grootte = 0;
    // A null data buffer makes the query report only the value's type and its size in bytes.
    RegQueryValueExW(k, naam, nullptr, &t, nullptr, &grootte);
    return t;
  };
  DWORD grootte = 0;
  EXPECT_EQ(soort(L"KzoOptie", grootte), DWORD{REG_DWORD});
  EXPECT_EQ(soort(L"KzoWork", grootte), DWORD{REG_SZ});
  EXPECT_EQ(soort(L"FormSet", grootte), DWORD{REG_BINARY});
  // grootte still holds the size from the last query, that of FormSet.
  EXPECT_EQ(grootte, 20u);
  RegCloseKey(k);

  TQtInstellingen s;
  EXPECT_EQ(LeesGetal(s, kKzoOptie), 0x21);
  EXPECT_EQ(LeesTekst2(s, kKzoWork), "C:\\Clubs\\Zeeland ÿ é");
  TVenster v;
  ASSERT_TRUE(LeesVenster(s, v));
  EXPECT_EQ(v.Width, 400);
  EXPECT_EQ(v.State, 2);
  EXPECT_EQ(s.LeesTekst(kFormSet), std::nullopt);  // another type reads as missing
  EXPECT_EQ(s.LeesBinair(kKzoWork), std::nullopt);
  if (!had) RegDeleteTreeW(HKEY_CURRENT_USER, pad);  // a user's own settings stay
}
#endif

}  // namespace
}  // namespace kzo
