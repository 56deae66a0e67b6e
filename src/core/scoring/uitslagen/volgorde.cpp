#include "core/scoring/uitslagen/volgorde.h"

#include <cstdint>

#include "core/model/mijndata.h"
#include "core/records/cp1252.h"

namespace kzo {

namespace {

std::uint8_t B(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

// The offset of the first malformed sequence, npos when there is none.
std::size_t OngeldigUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8Lengte(s, i);
    if (n == 0) return i;
    i += n;
  }
  return std::string_view::npos;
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
