/*
 * Implements the prompt interface with Qt message boxes and the standard file, folder, font and
 * colour dialogs, each parented to ouder_. Each pick that is cancelled or empty comes back as
 * std::nullopt, so callers tell a cancel from a value without checking strings. Message boxes made
 * here carry the caption Kzobaan unless VraagMetTitel is given another.
 */
#include "ui/widgets/gebruiker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <utility>

#include "core/file/meldingen.h"

namespace kzo {

namespace {
const QString kTitel = QStringLiteral("Kzobaan");
}

void TQtGebruiker::Melding(std::uint32_t code) {
  // The icon follows IsWaarschuwing for the code; the text comes from MeldingTekst.
  QMessageBox box(IsWaarschuwing(code) ? QMessageBox::Warning : QMessageBox::Information, kTitel,
                  Q(MeldingTekst(code)), QMessageBox::Ok, ouder_);
  box.exec();
}

IGebruiker::Antwoord TQtGebruiker::Vraag(const QString& tekst, Knoppen knoppen) {
  return VraagMetTitel(kTitel, tekst, knoppen, Icoon::Vraag);
}

IGebruiker::Antwoord TQtGebruiker::VraagMetTitel(const QString& titel, const QString& tekst,
                                                 Knoppen knoppen, Icoon icoon) {
  // JaNee gives Yes and No, JaNeeAnnuleren adds Cancel, and OkAnnuleren replaces both with Ok and
  // Cancel.
  QMessageBox::StandardButtons b = QMessageBox::Yes | QMessageBox::No;
  if (knoppen == Knoppen::JaNeeAnnuleren) b |= QMessageBox::Cancel;
  if (knoppen == Knoppen::OkAnnuleren) b = QMessageBox::Ok | QMessageBox::Cancel;
  QMessageBox box(icoon == Icoon::Informatie ? QMessageBox::Information : QMessageBox::Question,
                  titel, tekst, b, ouder_);
  // Dutch captions whatever the system's language.
  const std::pair<QMessageBox::StandardButton, const char*> kTeksten[] = {
      {QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nee"}, {QMessageBox::Cancel, "Annuleren"}};
  // button returns null for a button not in the set, such as Cancel under JaNee, so only present
  // buttons are renamed; Ok keeps Qt's caption.
  for (const auto& [knop, opschrift] : kTeksten)
    if (QAbstractButton* k = box.button(knop)) k->setText(QString::fromUtf8(opschrift));
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Antwoord::Ja;
    case QMessageBox::No:
      return Antwoord::Nee;
    case QMessageBox::Ok:
      return Antwoord::Ok;
    // Any other result, Cancel included, is Annuleren.
    default:
      return Antwoord::Annuleren;
  }
}

void TQtGebruiker::Fout(const QString& tekst) { QMessageBox::critical(ouder_, kTitel, tekst); }

void TQtGebruiker::Informatie(const QString& tekst) {
  QMessageBox::information(ouder_, kTitel, tekst);
}

std::optional<QString> TQtGebruiker::OpenBestand(const QString& titel, const QString& map,
                                                 const QString& filter) {
  // Only the descriptions: they name their patterns already ("Tekstbestanden [*.txt]").
  QString n = QFileDialog::getOpenFileName(ouder_, titel, map, filter, nullptr,
                                           QFileDialog::HideNameFilterDetails);
  // The dialog returns an empty name when cancelled.
  if (n.isEmpty()) return std::nullopt;
  return n;
}

std::optional<QString> TQtGebruiker::BewaarBestand(const QString& titel, const QString& map,
                                                   const QString& filter, const QString& defaultExt,
                                                   const QString& naam) {
  QFileDialog d(ouder_, titel, map, filter);
  d.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets defaultExt appended.
  d.setDefaultSuffix(defaultExt);
  d.setOption(QFileDialog::HideNameFilterDetails);
  // The dialog starts on the first filter that offers the default extension.
  const QString patroon = QStringLiteral("*.") + defaultExt;
  // Example: defaultExt "kzo" gives "*.kzo", which matches "Kzobaan 2 (*.kzo)" in any case; an
  // empty defaultExt skips the search, as "*." alone would match too much.
  for (const QString& f : d.nameFilters())
    if (!defaultExt.isEmpty() && f.contains(patroon, Qt::CaseInsensitive)) {
      d.selectNameFilter(f);
      break;
    }
  // The given name is preselected so the user can keep it.
  if (!naam.isEmpty()) d.selectFile(naam);
  // A rejected dialog, or one with no file chosen, gives none; otherwise the first selected file.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return d.selectedFiles().first();
}

std::optional<QString> TQtGebruiker::KiesMap(const QString& titel, const QString& start) {
  QString m = QFileDialog::getExistingDirectory(ouder_, titel, start);
  if (m.isEmpty()) return std::nullopt;
  return m;
}

std::optional<QFont> TQtGebruiker::KiesLettertype(const QFont& begin) {
  bool ok = false;
  // ok stays false when the user cancels, and the returned font is then not used.
  QFont f = QFontDialog::getFont(&ok, begin, ouder_);
  if (!ok) return std::nullopt;
  return f;
}

std::optional<QColor> TQtGebruiker::KiesKleur(const QColor& begin) {
  // getColor returns an invalid colour on cancel.
  QColor c = QColorDialog::getColor(begin, ouder_);
  if (!c.isValid()) return std::nullopt;
  return c;
}

void TQtGebruiker::Piep() { QApplication::beep(); }

// The exec result, QDialog::Accepted or Rejected, goes back unchanged to TDialoog::Open.
int TQtGebruiker::Toon(QDialog& dialoog) { return dialoog.exec(); }

bool TQtGebruiker::OpenLink(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace kzo
