#pragma once

// Reading PDFs back with poppler's pdftotext and pdfinfo.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <vector>

namespace kzo::test {

inline constexpr double kPuntPerMM = 72.0 / 25.4;

struct TWoord {
  QString tekst;
  double xMin, yMin, xMax, yMax;
};

inline bool HeeftPoppler() {
  return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
         !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

inline QString Uitvoer(const QString& programma, const QStringList& args) {
  QProcess p;
  p.start(programma, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of one page with their boxes in points from the top-left corner.
inline std::vector<TWoord> Woorden(const QString& pdf, int pagina) {
  const QString html = Uitvoer("pdftotext", {"-bbox", "-f", QString::number(pagina), "-l",
                                             QString::number(pagina), pdf, "-"});
  static const QRegularExpression re(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<TWoord> w;
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    w.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                 m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return w;
}

inline const TWoord* Zoek(const std::vector<TWoord>& w, const QString& tekst) {
  for (const auto& x : w)
    if (x.tekst == tekst) return &x;
  return nullptr;
}

// The page count pdfinfo reports; 0 when it cannot read the file.
inline int PdfPaginas(const QString& pdf) {
  static const QRegularExpression re(R"(Pages:\s+(\d+))");
  const auto m = re.match(Uitvoer("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The text of one page, its lines as laid out.
inline QString PaginaTekst(const QString& pdf, int pagina) {
  return Uitvoer("pdftotext", {"-layout", "-f", QString::number(pagina), "-l",
                               QString::number(pagina), pdf, "-"});
}

}  // namespace kzo::test
