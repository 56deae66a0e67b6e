#pragma once

#include <cstdint>

namespace kzo {

// Colours as 0xRRGGBB, on screen and on paper alike.

// The contrast ratio of two colours (1 to 21), by their relative luminance.
double Contrast(std::uint32_t a, std::uint32_t b);

// The text colour itself when it reaches the ratio on the background, else the same hue
// darkened (on a light background) or lightened (on a dark one) until it does: a grey
// text such as "dns" stays readable on any series colour a club picks, and on paper.
std::uint32_t Leesbaar(std::uint32_t tekst, std::uint32_t achter, double minimum = 3.0);

}  // namespace kzo
