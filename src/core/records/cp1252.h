#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kzo {

// Windows-1252 appears only at the byte boundary (short strings, text and HTML files).
// A character that 1252 cannot hold is written as "?"; malformed UTF-8 too.
std::string Utf8NaarCp1252(std::string_view utf8);
std::string Cp1252NaarUtf8(std::string_view bytes);

// Length of the well-formed UTF-8 sequence at i (no overlong forms, no surrogates, nothing
// beyond U+10FFFF), 0 when it is malformed.
std::size_t Utf8Lengte(std::string_view s, std::size_t i);
// Appends code point c as UTF-8.
void SchrijfUtf8(std::string& uit, char32_t c);

// Without the blanks and control characters at both ends (every byte up to ' '): what a
// typed, pasted or imported field is read as.
std::string_view Trim(std::string_view s);

// Upper-cases ASCII letters only.
std::string HoofdLetters(std::string_view s);
// Case-insensitive (ASCII letters) byte comparison: <0, 0, >0.
int VergelijkTekst(std::string_view a, std::string_view b);

}  // namespace kzo
