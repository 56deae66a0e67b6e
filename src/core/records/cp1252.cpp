/*
 * Converts text between UTF-8 and Windows-1252, and supplies the ASCII-only trimming, upper-casing
 * and comparison used on field text. Utf8NaarCp1252 decodes one code point at a time with LeesUtf8
 * and maps it to a byte through NaarByte. Cp1252NaarUtf8 maps each byte to a code point and
 * encodes it with SchrijfUtf8. Both directions share the table kHoog, so a byte in 0x80..0x9F
 * comes back unchanged after a round trip.
 */
#include "core/records/cp1252.h"

#include <cstdint>

namespace kzo {

namespace {

// Code points of 0x80..0x9F; the five unassigned bytes map to the C1 control of the same value.
constexpr char32_t kHoog[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Code points below 0x80 and in 0xA0..0xFF are the byte itself, and the rest are looked up in
// kHoog. So U+20AC (kHoog[0]) becomes 0x80, and anything not found, U+FFFD included, becomes '?'.
char NaarByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kHoog[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// Reads one UTF-8 sequence at i; a malformed one gives U+FFFD and consumes one byte.
char32_t LeesUtf8(std::string_view s, std::size_t& i) {
  auto b = static_cast<std::uint8_t>(s[i]);
  int extra;
  char32_t c;
  // The lead byte fixes how many continuation bytes follow and which low bits it contributes. A
  // byte in 0x80..0xBF, or one of 0xF8 and up, cannot lead a sequence.
  if (b < 0x80) {
    ++i;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    extra = 1;
    c = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    c = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    c = b & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The whole sequence must end before the string does. A truncated sequence advances i by a
  // single byte, so the caller goes on with the next byte.
  if (i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    auto v = static_cast<std::uint8_t>(s[i + k]);
    if ((v & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits. For E2 82 AC: 0xE2 gives 2, then (2 << 6) | 2 = 0x82,
    // then (0x82 << 6) | 0x2C = U+20AC.
    c = (c << 6) | (v & 0x3F);
  }
  i += extra + 1;
  return c;
}

}  // namespace

std::string Utf8NaarCp1252(std::string_view utf8) {
  std::string uit;
  uit.reserve(utf8.size());
  // LeesUtf8 advances i by at least one byte on every path, which ends the loop.
  for (std::size_t i = 0; i < utf8.size();) uit += NaarByte(LeesUtf8(utf8, i));
  return uit;
}

std::string Cp1252NaarUtf8(std::string_view bytes) {
  std::string uit;
  uit.reserve(bytes.size() + 8);
  for (char ch : bytes) {
    auto b = static_cast<std::uint8_t>(ch);
    SchrijfUtf8(uit, (b >= 0x80 && b < 0xA0) ? kHoog[b - 0x80] : b);
  }
  return uit;
}

std::string_view Trim(std::string_view s) {
  // Bytes are compared as unsigned, so bytes from 0x80 up (1252 letters, UTF-8 sequences) are
  // never trimmed.
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

std::string HoofdLetters(std::string_view s) {
  std::string uit(s);
  for (char& c : uit)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return uit;
}

int VergelijkTekst(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<std::uint8_t>(a[i]);
    auto y = static_cast<std::uint8_t>(b[i]);
    // Lower-case ASCII letters are folded to upper case before the comparison, so "abc" against
    // "ABD" gives -1.
    if (x >= 'a' && x <= 'z') x = static_cast<std::uint8_t>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<std::uint8_t>(y - 32);
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter one sorts first: "ab" comes before "ABC".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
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

std::size_t Utf8Lengte(std::string_view s, std::size_t i) {
  auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  std::uint8_t c = b(i);
  if (c < 0x80) return 1;
  std::size_t n;
  std::uint8_t lo = 0x80, hi = 0xBF;  // range of the second byte
  // C0 and C1 are excluded because they can only start overlong two-byte forms. F5 and up would go
  // beyond U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // overlong
    if (c == 0xED) hi = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;  // overlong
    if (c == 0xF4) hi = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  // The length test is written as n > s.size() - i, so it cannot overflow; i must lie inside s. E0
  // 80 80 fails here because 0x80 is below lo (0xA0).
  if (n > s.size() - i || b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if ((b(i + k) & 0xC0) != 0x80) return 0;
  return n;
}

}  // namespace kzo
