#include "ui/widgets/stringgrid_kleur.h"

#include <algorithm>
#include <cmath>

namespace kzo {

namespace {

QColor Midden(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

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
  if ((kleur & 0xFF000000u) == 0xFF000000u) return SysteemKleurQt(kleur & 0xFFu, pal);
  return QColor(kleur & 0xFFu, (kleur >> 8) & 0xFFu, (kleur >> 16) & 0xFFu);
}

namespace {

double Luminantie(const QColor& k) {
  auto lineair = [](int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineair(k.red()) + 0.7152 * lineair(k.green()) + 0.0722 * lineair(k.blue());
}

}  // namespace

QFont EenPuntKleiner(QFont f) {
  if (f.pointSizeF() > 1)
    f.setPointSizeF(f.pointSizeF() - 1);
  else if (f.pixelSize() > 1)
    f.setPixelSize(f.pixelSize() - 1);
  return f;
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminantie(a), lb = Luminantie(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Leesbaar(const QColor& tekst, const QColor& achter, double minimum) {
  if (Contrast(tekst, achter) >= minimum) return tekst;
  // Black reaches 3:1 on every background from luminance 0.1 up, white on every one up to
  // 0.3: one of the two ends always does.
  const bool donkerder = Luminantie(achter) >= 0.2;
  const QColor eind = donkerder ? QColor(0, 0, 0) : QColor(255, 255, 255);
  QColor k = tekst;
  for (int stap = 1; stap <= 20 && Contrast(k, achter) < minimum; ++stap) {
    const double t = stap / 20.0;
    k = QColor(static_cast<int>(std::lround(tekst.red() + (eind.red() - tekst.red()) * t)),
               static_cast<int>(std::lround(tekst.green() + (eind.green() - tekst.green()) * t)),
               static_cast<int>(std::lround(tekst.blue() + (eind.blue() - tekst.blue()) * t)));
  }
  return k;
}

QFont LetterNaarFont(const Tletter& letter, const QFont& standaard) {
  QFont f = standaard;
  if (!letter.Name.Leeg()) f.setFamily(QString::fromStdString(letter.Name.Get()));
  if (letter.Size > 0) f.setPointSize(letter.Size);
  f.setBold(letter.Style & 1);
  f.setItalic(letter.Style & 2);
  f.setUnderline(letter.Style & 4);
  f.setStrikeOut(letter.Style & 8);
  return f;
}

QColor LetterKleur(const Tletter& letter, const QPalette& pal) {
  if (letter.Name.Leeg()) return pal.color(QPalette::Text);
  return KleurNaarQt(letter.Color, pal);
}

}  // namespace kzo
