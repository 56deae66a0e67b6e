/*
 * Reads and writes the user's integer, text and 20-byte binary settings through one QSettings
 * object, which is either the platform's default store or an INI file given by path. Numbers
 * always go through QSettings. On Windows, when the store is the registry, binary values bypass Qt
 * and use the registry API so they stay REG_BINARY, and reading a text first checks the registry
 * type. Every write either succeeds or throws TInstellingenFout.
 */
#include "platform/qtinstellingen.h"

#include <QByteArray>
#include <QVariant>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace kzo {

TQtInstellingen::TQtInstellingen()
    : settings_(
          std::make_unique<QSettings>(QStringLiteral("PYM_Wendaron"), QStringLiteral("KZO"))) {}

TQtInstellingen::TQtInstellingen(const QString& bestand)
    : settings_(std::make_unique<QSettings>(bestand, QSettings::IniFormat)) {}

TQtInstellingen::~TQtInstellingen() = default;

namespace {

QString Sleutel(const std::string& naam) { return QString::fromStdString(naam); }

#if defined(_WIN32)
// Qt writes a QByteArray into the registry as the UTF-16 text "@ByteArray(...)"; the window
// placement is 20 bytes of REG_BINARY, as every other reader of the key expects.
constexpr const wchar_t* kSleutel = L"Software\\PYM_Wendaron\\KZO";

// The registry value name is the same text Qt uses as key, so a value written by either path is
// found by the other.
std::wstring W(const std::string& naam) { return Sleutel(naam).toStdWString(); }
#endif

}  // namespace

// True only on Windows with the native format; the INI-file constructor gives IniFormat, so
// settings from a file never take the registry paths.
bool TQtInstellingen::InRegister() const {
#if defined(_WIN32)
  return settings_->format() == QSettings::NativeFormat;
#else
  return false;
#endif
}

std::optional<std::int32_t> TQtInstellingen::LeesGetal(const std::string& naam) {
  QVariant v = settings_->value(Sleutel(naam));
  // A binary value is never taken as a number, even if its bytes would convert.
  if (!v.isValid() || v.typeId() == QMetaType::QByteArray) return std::nullopt;
  bool ok = false;
  // Text formats give the number back as text.
  int n = v.toInt(&ok);
  // Text that is not an integer, such as "abc", gives nothing rather than 0.
  if (!ok) return std::nullopt;
  return n;
}

std::optional<std::string> TQtInstellingen::LeesTekst(const std::string& naam) {
#if defined(_WIN32)
  // Qt would read the bytes of a REG_BINARY as text.
  DWORD soort = REG_NONE;
  // A value of another registry type, such as REG_BINARY or REG_DWORD, gives nothing; a missing
  // value makes the call fail and falls through to Qt, which then gives an invalid variant.
  if (InRegister() &&
      RegGetValueW(HKEY_CURRENT_USER, kSleutel, W(naam).c_str(), RRF_RT_ANY, &soort, nullptr,
                   nullptr) == ERROR_SUCCESS &&
      soort != REG_SZ && soort != REG_EXPAND_SZ)
    return std::nullopt;
#endif
  QVariant v = settings_->value(Sleutel(naam));
  // Only a string variant counts, so a value Qt returns as a number or byte array gives nothing.
  if (v.typeId() != QMetaType::QString) return std::nullopt;
  return v.toString().toStdString();
}

std::optional<TBinair20> TQtInstellingen::LeesBinair(const std::string& naam) {
#if defined(_WIN32)
  if (InRegister()) {
    TBinair20 uit;
    DWORD soort = REG_NONE;
    // grootte goes in as the buffer size, 20, and comes back as the value's size; a larger value
    // makes RegGetValueW fail and a smaller one fails the size check, so only exactly 20 bytes are
    // accepted.
    auto grootte = static_cast<DWORD>(uit.size());
    if (RegGetValueW(HKEY_CURRENT_USER, kSleutel, W(naam).c_str(), RRF_RT_REG_BINARY, &soort,
                     uit.data(), &grootte) != ERROR_SUCCESS ||
        grootte != uit.size())
      return std::nullopt;
    return uit;
  }
#endif
  // Outside the registry the bytes are a byte array; any other length, such as 16 bytes, gives
  // nothing rather than a half-filled value.
  QVariant v = settings_->value(Sleutel(naam));
  if (v.typeId() != QMetaType::QByteArray) return std::nullopt;
  QByteArray b = v.toByteArray();
  TBinair20 uit;
  if (b.size() != static_cast<qsizetype>(uit.size())) return std::nullopt;
  std::memcpy(uit.data(), b.constData(), uit.size());
  return uit;
}

void TQtInstellingen::Schrijf(const std::string& naam, const QVariant& waarde) {
  // An unwritable store, such as a read-only INI file, throws before anything is set.
  if (!settings_->isWritable()) throw TInstellingenFout();
  settings_->setValue(Sleutel(naam), waarde);
  // sync forces the write now, so status() reflects this write.
  settings_->sync();
  if (settings_->status() != QSettings::NoError) throw TInstellingenFout();
}

void TQtInstellingen::SchrijfGetal(const std::string& naam, std::int32_t waarde) {
  Schrijf(naam, QVariant(static_cast<int>(waarde)));
}

void TQtInstellingen::SchrijfTekst(const std::string& naam, const std::string& waarde) {
  Schrijf(naam, QVariant(QString::fromStdString(waarde)));
}

void TQtInstellingen::SchrijfBinair(const std::string& naam, const TBinair20& waarde) {
#if defined(_WIN32)
  if (InRegister()) {
    HKEY k = nullptr;
    // Creates the key if it is missing, opened for setting values only.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSleutel, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k,
                        nullptr) != ERROR_SUCCESS)
      throw TInstellingenFout();
    const LSTATUS s = RegSetValueExW(k, W(naam).c_str(), 0, REG_BINARY, waarde.data(),
                                     static_cast<DWORD>(waarde.size()));
    // The key is closed before the result is checked, so a failed write still releases the handle.
    RegCloseKey(k);
    if (s != ERROR_SUCCESS) throw TInstellingenFout();
    return;
  }
#endif
  // Elsewhere the 20 bytes go as a byte array, which LeesBinair reads back with the same length
  // check.
  Schrijf(naam, QVariant(QByteArray(reinterpret_cast<const char*>(waarde.data()),
                                    static_cast<qsizetype>(waarde.size()))));
}

}  // namespace kzo
