/*
 * Finds and shows help pages. HulpMappen lists the candidate folders and HulpPagina picks the
 * first page found in them. ToonHulp shows that page in the owner's help window or through the
 * user interface. On Windows it falls back to the compiled help, and last of all it says that no
 * help is installed.
 */
#include "ui/main/venster/hulp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "ui/dialogs/hulp/hulpvenster.h"

namespace kzo {

QStringList HulpMappen(const QString& programmaMap) {
  const QDir programma(QCoreApplication::applicationDirPath());
  QStringList mappen;
  for (const QString& map : {QDir(programmaMap).filePath(QStringLiteral("hulp")),
                             programma.filePath(QStringLiteral("hulp")),
                             programma.filePath(QStringLiteral("../share/kzobaan/hulp"))}) {
    // Paths are cleaned and made absolute, so a folder reached twice appears only once; for
    // example, a program folder set to the program's own directory.
    const QString schoon = QDir::cleanPath(QDir(map).absolutePath());
    if (!mappen.contains(schoon)) mappen << schoon;
  }
  return mappen;
}

QString HulpPagina(const QString& programmaMap, int context) {
  for (const QString& m : HulpMappen(programmaMap)) {
    const QDir map(m);
    // Each folder is tried for the context page and then for its index, so a folder with only
    // index.html wins over a later folder that has the exact page.
    for (const QString& naam :
         {QStringLiteral("%1.html").arg(context), QStringLiteral("index.html")}) {
      const QFileInfo f(map.filePath(naam));
      if (f.isFile()) return f.absoluteFilePath();
    }
  }
  return {};
}

void ToonHulp(int context, const QString& programmaMap, IGebruiker& gebruiker, QWidget* eigenaar) {
  const QString pagina = HulpPagina(programmaMap, context);
  if (!pagina.isEmpty()) {
    const QUrl url = QUrl::fromLocalFile(pagina);
    if (eigenaar) {
      THulpVenster::Van(gebruiker, eigenaar).Toon(url);
      return;
    }
    if (gebruiker.OpenLink(url)) return;
  }
#ifdef Q_OS_WIN
  // The compiled help of the Windows installation, opened at its context number.
  const QString chm = QDir(programmaMap).filePath(QStringLiteral("KZO.CHM"));
  if (QFileInfo(chm).isFile() &&
      QProcess::startDetached(QStringLiteral("hh.exe"),
                              {QStringLiteral("-mapid"), QString::number(context), chm}))
    return;
#endif
  gebruiker.Informatie(
      QStringLiteral("Er is geen help geïnstalleerd.\nDe help hoort in de map \"hulp\" in de "
                     "programmamap:\n%1")
          .arg(QDir::toNativeSeparators(programmaMap)));
}

}  // namespace kzo
