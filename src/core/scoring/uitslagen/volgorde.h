#pragma once

// A finishing order as a file: the bytes a timing program, a spreadsheet or an editor wrote,
// in whatever encoding Windows gave them, as lines of UTF-8 for the quick results entry.

#include <string>
#include <string_view>
#include <vector>

namespace kzo {

struct TVolgordeTekst {
  std::vector<std::string> Regels;  // UTF-8, line ends removed (CR LF, LF or CR)
  std::string Fout;                 // why the bytes are no order (Dutch); empty when they are
};

// UTF-8 with or without its byte order mark, UTF-16 (little or big endian) with one, and
// anything that is not valid UTF-8 as Windows-1252, what timing PCs write. A NUL character
// in a line is refused with that line's number: it is no text, and would end up in names
// and start numbers.
TVolgordeTekst VolgordeRegels(std::string_view bytes);

}  // namespace kzo
