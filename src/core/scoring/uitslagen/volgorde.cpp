#include "core/scoring/uitslagen/volgorde.h"

#include <cstdint>

#include "core/model/mijndata.h"
#include "core/records/cp1252.h"

namespace kzo {

namespace {

std::uint8_t B(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

// Length of the well-formed UTF-8 sequence at i (no overlong forms, no surrogates, nothing
// beyond U+10FFFF), 0 when it is malformed.
std::size_t Utf8Lengte(std::string_view s, std::size_t i) {
  const std::uint8_t c = B(s, i);
  if (c < 0x80) return 1;
  std::size_t n;
  std::uint8_t lo = 0x80, hi = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (n > s.size() - i || B(s, i + 1) < lo || B(s, i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if ((B(s, i + k) & 0xC0) != 0x80) return 0;
  return n;
}

// The offset of the first malformed sequence, npos when there is none.
std::size_t OngeldigUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8Lengte(s, i);
    if (n == 0) return i;
    i += n;
  }
  return std::string_view::npos;
}

void SchrijfUtf8(std::string& uit, char32_t c) {
  if (c < 0x80) {
    uit += static_cast<char>(c);
  } else if (c < 0x800) {
    uit += static_cast<char>(0xC0 | (c >> 6));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    uit += static_cast<char>(0xE0 | (c >> 12));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    uit += static_cast<char>(0xF0 | (c >> 18));
    uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The 1-based line of byte offset pos, counting line ends as the lines are split.
int RegelVan(std::string_view s, std::size_t pos) {
  int regel = 1;
  for (std::size_t i = 0; i < pos && i < s.size(); ++i) {
    if (s[i] == '\n' || (s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n'))) ++regel;
  }
  return regel;
}

std::string Regel(int n) { return "Regel " + std::to_string(n) + " van de volgorde"; }

// UTF-16 after its byte order mark. fout names the first line that is no UTF-16.
std::string VanUtf16(std::string_view s, bool groot, std::string& fout) {
  if (s.size() % 2 != 0) {
    fout = "De volgorde is UTF-16, maar het bestand houdt midden in een teken op.";
    return {};
  }
  auto eenheid = [&](std::size_t i) -> char32_t {
    return groot ? static_cast<char32_t>(B(s, i) << 8 | B(s, i + 1))
                 : static_cast<char32_t>(B(s, i + 1) << 8 | B(s, i));
  };
  std::string uit;
  uit.reserve(s.size() / 2);
  for (std::size_t i = 0; i < s.size(); i += 2) {
    char32_t c = eenheid(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 2 < s.size()) {
      const char32_t laag = eenheid(i + 2);
      if (laag >= 0xDC00 && laag <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (laag - 0xDC00);
        i += 2;
      }
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
      fout = Regel(RegelVan(uit, uit.size())) + " is geen geldige UTF-16.";
      return {};
    }
    SchrijfUtf8(uit, c);
  }
  return uit;
}

}  // namespace

TVolgordeTekst VolgordeRegels(std::string_view bytes) {
  TVolgordeTekst t;
  std::string tekst;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    // Marked as UTF-8: a malformed sequence is damage, not another encoding.
    bytes.remove_prefix(3);
    if (const std::size_t fout = OngeldigUtf8(bytes); fout != std::string_view::npos) {
      t.Fout = Regel(RegelVan(bytes, fout)) + " is geen geldige UTF-8.";
      return t;
    }
    tekst = bytes;
  } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    tekst = VanUtf16(bytes.substr(2), bytes[0] == '\xFE', t.Fout);
    if (!t.Fout.empty()) return t;
  } else if (OngeldigUtf8(bytes) == std::string_view::npos) {
    tekst = bytes;
  } else {
    tekst = Cp1252NaarUtf8(bytes);
  }
  t.Regels = SplitsRegels(tekst);
  for (std::size_t i = 0; i < t.Regels.size(); ++i) {
    if (t.Regels[i].find('\0') != std::string::npos) {
      t.Fout = Regel(static_cast<int>(i) + 1) +
               " bevat een NUL-teken: dat is geen tekst (een bestand in een andere codering?).";
      t.Regels.clear();
      return t;
    }
  }
  return t;
}

}  // namespace kzo
