// An order file's bytes as lines: the encodings Windows programs write, and what is refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scoring/uitslagen/volgorde.h"

namespace kzo {
namespace {

using namespace std::string_literals;

// UTF-16 of ASCII and Latin-1 text (one code unit per byte), with its byte order mark.
std::string Utf16(const std::string& latijn1, bool groot) {
  // The byte order mark comes first: FE FF for big-endian, FF FE for little-endian.
  std::string uit = groot ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : latijn1) {
    // Each byte becomes one code unit whose high byte is zero. This works because every Latin-1
    // byte equals its own code point. Big-endian puts the zero byte before the character and
    // little-endian after it.
    const char hoog = '\0';
    uit += groot ? std::string{hoog, c} : std::string{c, hoog};
  }
  return uit;
}

// Each case pairs raw file bytes with the lines expected back, or with a fragment of the refusal
// message. A refused case expects no lines at all.
TEST(VolgordeRegels, EncodingsAndRefusals) {
  const std::string jerome = "J\xC3\xA9r\xC3\xB4me M\xC3\xBCller";  // UTF-8
  struct Geval {
    const char* wat;
    // A std::string, so that embedded NULs survive. The cases built with the s suffix depend on
    // it, because a plain char pointer would end at the first NUL.
    std::string bytes;
    std::vector<std::string> regels;
    std::string fout;  // a part of the message; empty = accepted
  } gevallen[] = {
      {"ASCII, every line end", "7\r\n12dnf\n3\r5DQ", {"7", "12dnf", "3", "5DQ"}, ""},
      {"empty", "", {}, ""},
      {"UTF-8 without mark", "44\t" + jerome + "\r\n", {"44\t" + jerome}, ""},
      {"UTF-8 with mark",
       "\xEF\xBB\xBF"
       "44\t" +
           jerome,
       {"44\t" + jerome},
       ""},
      {"Windows-1252",
       "44\tJ\xE9r\xF4me M\xFCller\r\n9\t\x80\r\n",
       {"44\t" + jerome, "9\t\xE2\x82\xAC"},
       ""},
      {"UTF-16 LE",
       Utf16("7\r\n44\tJ\xE9r\xF4me M\xFCller\r\n", false),
       {"7", "44\t" + jerome},
       ""},
      {"UTF-16 BE", Utf16("7\r\n44\tJ\xE9r\xF4me M\xFCller", true), {"7", "44\t" + jerome}, ""},
      {"UTF-16 surrogate pair",
       "\xFF\xFE"
       "7\0\t\0\x3D\xD8\x00\xDE"s,
       {"7\t\xF0\x9F\x98\x80"},
       ""},
      {"NUL in line 3",
       "7\n3\n1\0"
       "2\n9\n"s,
       {},
       "Regel 3 van de volgorde bevat een NUL-teken"},
      {"UTF-16 without mark", "7\0\r\0\n\0"s, {}, "Regel 1 van de volgorde bevat een NUL-teken"},
      {"UTF-16 LE with a NUL",
       Utf16("7\r\n3\r\n"s + '\0', false),
       {},
       "Regel 3 van de volgorde bevat"},
      {"UTF-16 cut in a character",
       "\xFF\xFE"
       "7\0\n"s,
       {},
       "midden in een teken"},
      {"UTF-16 lone surrogate",
       "\xFF\xFE"
       "7\0\n\0\x00\xDC"s,
       {},
       "Regel 2 van de volgorde is geen geldige UTF-16"},
      {"marked UTF-8, damaged",
       "\xEF\xBB\xBF"
       "7\r\n3\xE9\r\n",
       {},
       "Regel 2 van de volgorde is geen geldige UTF-8"},
  };
  // One result is checked per case. The lines must match in every case, including the empty list
  // for a refusal.
  for (const Geval& g : gevallen) {
    const TVolgordeTekst t = VolgordeRegels(g.bytes);
    EXPECT_EQ(t.Regels, g.regels) << g.wat;
    // An empty fragment means the bytes are accepted, so Fout must be empty. Otherwise the message
    // only has to contain the fragment, so the rest of its wording can change freely.
    if (g.fout.empty())
      EXPECT_EQ(t.Fout, "") << g.wat;
    else
      EXPECT_NE(t.Fout.find(g.fout), std::string::npos) << g.wat << ": " << t.Fout;
  }
}

}  // namespace
}  // namespace kzo
