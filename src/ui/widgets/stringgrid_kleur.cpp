/*
 * Turns stored colours and fonts into Qt colours and fonts for on-screen drawing, and applies the
 * legibility rule from core/records/kleur.h to Qt colours. A stored colour whose top byte is 0xFF
 * is a system colour; its low byte is an index that SysteemKleurQt maps onto a role of the given
 * palette. Any other value is read as a red, green and blue byte. Fonts start from a default font
 * and take over only the fields the stored font fills in.
 */
#include "ui/widgets/stringgrid_kleur.h"

#include <algorithm>
#include <cmath>

namespace kzo {

namespace {

// Averages each channel with integer division, so odd sums round down, for example (255 + 128) / 2
// = 191. The result is opaque whatever the inputs' alpha.
QColor Midden(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// Indices with no case, including 25 and anything above 30, fall back to the palette's base
// colour.
QColor SysteemKleurQt(int index, const QPalette& pal) {
  switch (index) {
    case 0:   // scroll bar
    case 15:  // button face
      return pal.color(QPalette::Button);
    case 1:  // desktop
    case 4:  // menu
    case 10:
    case 11:
    case 30:
      return pal.color(QPalette::Window);
    case 2:  // active caption
    case 13:
    case 27:
    case 29:
      return pal.color(QPalette::Highlight);
    case 3:  // inactive caption
    case 28:
      return Midden(pal.color(QPalette::Button), pal.color(QPalette::Mid));
    case 5:
      return pal.color(QPalette::Base);
    case 6:
    case 21:
      return pal.color(QPalette::Shadow);
    case 7:
      return pal.color(QPalette::WindowText);
    case 8:
    case 19:
      return pal.color(QPalette::Text);
    case 9:
    case 14:
      return pal.color(QPalette::HighlightedText);
    case 12:
    case 16:
      return pal.color(QPalette::Dark);
    case 17:
      return pal.color(QPalette::Disabled, QPalette::Text);
    case 18:
      return pal.color(QPalette::ButtonText);
    case 20:
      return pal.color(QPalette::Light);
    case 22:
      return pal.color(QPalette::Midlight);
    case 23:
      return pal.color(QPalette::ToolTipText);
    case 24:
      return pal.color(QPalette::ToolTipBase);
    case 26:
      return pal.color(QPalette::Link);
    default:
      return pal.color(QPalette::Base);
  }
}

}  // namespace

QColor KleurNaarQt(TColor kleur, const QPalette& pal) {
  // For example 0xFF00000F gives index 15, the button face. 0x00123456 gives red 0x56, green 0x34
  // and blue 0x12. Only the low byte of a system colour is used.
  if ((kleur & 0xFF000000u) == 0xFF000000u) return SysteemKleurQt(kleur & 0xFFu, pal);
  return QColor(kleur & 0xFFu, (kleur >> 8) & 0xFFu, (kleur >> 16) & 0xFFu);
}

// A font sized in pixels reports a point size of -1, so the pixel branch is reached only for such
// a font. At one point or one pixel or less, the font comes back unchanged.
QFont EenPuntKleiner(QFont f) {
  if (f.pointSizeF() > 1)
    f.setPointSizeF(f.pointSizeF() - 1);
  else if (f.pixelSize() > 1)
    f.setPixelSize(f.pixelSize() - 1);
  return f;
}

double Contrast(const QColor& a, const QColor& b) {
  // Masking drops the alpha byte of QColor::rgb(), so only the red, green and blue bytes reach the
  // core rule.
  return kzo::Contrast(std::uint32_t{a.rgb() & 0xFFFFFFu}, std::uint32_t{b.rgb() & 0xFFFFFFu});
}

QColor Leesbaar(const QColor& tekst, const QColor& achter, double minimum) {
  // A QColor built from a QRgb ignores alpha, so the readable colour is always opaque.
  return QColor(QRgb{kzo::Leesbaar(std::uint32_t{tekst.rgb() & 0xFFFFFFu},
                                   std::uint32_t{achter.rgb() & 0xFFFFFFu}, minimum)});
}

QFont LetterNaarFont(const Tletter& letter, const QFont& standaard) {
  QFont f = standaard;
  if (!letter.Name.Leeg()) f.setFamily(QString::fromStdString(letter.Name.Get()));
  // Only the Size field sets the point size; a font sized in pixels in the default keeps its pixel
  // size when Size is zero or negative.
  if (letter.Size > 0) f.setPointSize(letter.Size);
  // Each style bit is applied on its own, so a zero bit clears that attribute even if the default
  // font had it.
  f.setBold(letter.Style & 1);
  f.setItalic(letter.Style & 2);
  f.setUnderline(letter.Style & 4);
  f.setStrikeOut(letter.Style & 8);
  return f;
}

QColor LetterKleur(const Tletter& letter, const QPalette& pal) {
  // An empty name marks the default font, and its stored Color is then ignored in favour of the
  // palette.
  if (letter.Name.Leeg()) return pal.color(QPalette::Text);
  return KleurNaarQt(letter.Color, pal);
}

}  // namespace kzo
