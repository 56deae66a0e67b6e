/*
 * Measures how readable one colour is on another, by the contrast ratio of their relative
 * luminances. Leesbaar uses this to shift a text colour towards black or white until it reaches a
 * wanted ratio.
 */
#include "core/records/kleur.h"

#include <algorithm>
#include <cmath>

namespace kzo {

namespace {

int Rood(std::uint32_t k) { return static_cast<int>(k >> 16 & 0xFF); }
int Groen(std::uint32_t k) { return static_cast<int>(k >> 8 & 0xFF); }
int Blauw(std::uint32_t k) { return static_cast<int>(k & 0xFF); }

double Luminantie(std::uint32_t k) {
  auto lineair = [](int c) {
    const double v = c / 255.0;
    // Each 0..255 channel is linearised by the sRGB curve before the weighted sum, so white gives
    // 1 and black gives 0.
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineair(Rood(k)) + 0.7152 * lineair(Groen(k)) + 0.0722 * lineair(Blauw(k));
}

}  // namespace

double Contrast(std::uint32_t a, std::uint32_t b) {
  const double la = Luminantie(a), lb = Luminantie(b);
  // The lighter colour goes on top, so the ratio is at least 1. Black on white gives 1.05 / 0.05 =
  // 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t Leesbaar(std::uint32_t tekst, std::uint32_t achter, double minimum) {
  if (Contrast(tekst, achter) >= minimum) return tekst;
  // Black reaches 3:1 on every background from luminance 0.1 up, white on every one up to
  // 0.3: one of the two ends always does.
  const std::uint32_t eind = Luminantie(achter) >= 0.2 ? 0x000000u : 0xFFFFFFu;
  auto meng = [](int van, int naar, double t) {
    return static_cast<std::uint32_t>(std::lround(van + (naar - van) * t));
  };
  std::uint32_t k = tekst;
  // Each step blends 5% further from the original colour towards eind. The loop stops at the first
  // step that reaches the minimum, and step 20 is eind itself.
  for (int stap = 1; stap <= 20 && Contrast(k, achter) < minimum; ++stap) {
    const double t = stap / 20.0;
    k = meng(Rood(tekst), Rood(eind), t) << 16 | meng(Groen(tekst), Groen(eind), t) << 8 |
        meng(Blauw(tekst), Blauw(eind), t);
  }
  return k;
}

}  // namespace kzo
