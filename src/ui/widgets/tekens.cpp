#include "ui/widgets/tekens.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QTranslator>
#include <QValidator>
#include <algorithm>

#include "core/records/cp1252.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

bool LaadNederlands(QApplication& app) {
  auto* vertaler = new QTranslator(&app);
  if (!vertaler->load(QStringLiteral("qtbase_nl"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete vertaler;
    return false;
  }
  QApplication::installTranslator(vertaler);
  return true;
}

namespace {

bool Opslaanbaar(const QString& teken) {
  const std::string terug = Cp1252NaarUtf8(Utf8NaarCp1252(teken.toStdString()));
  return QString::fromStdString(terug) == teken;
}

// Walks the text by whole characters (an emoji is two UTF-16 units).
template <typename F>
void PerTeken(const QString& tekst, F f) {
  for (qsizetype i = 0; i < tekst.size();) {
    const qsizetype n = tekst[i].isHighSurrogate() && i + 1 < tekst.size() ? 2 : 1;
    f(tekst.mid(i, n));
    i += n;
  }
}

QString ZonderNietOpslaanbaar(const QString& tekst) {
  QString uit;
  PerTeken(tekst, [&](const QString& t) {
    if (Opslaanbaar(t)) uit += t;
  });
  return uit;
}

void MeldWeggelaten(IGebruiker& gebruiker, const QString& weg) {
  gebruiker.Informatie(
      QStringLiteral("Deze tekens kunnen niet in het competitiebestand worden bewaard en zijn "
                     "weggelaten: ") +
      weg);
}

// One character typed is at most two UTF-16 units (an emoji); typing over a selection can
// make the text shorter. More than that is a paste.
bool Getypt(qsizetype ingevoegd, const QString& weg) { return ingevoegd <= weg.size(); }

class TCp1252Validator : public QValidator {
 public:
  TCp1252Validator(QLineEdit& edit, IGebruiker& gebruiker)
      : QValidator(&edit), edit_(edit), gebruiker_(gebruiker), vorige_(edit.text()) {
    // The edit holds the new text already when it asks; what it held before is kept here.
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& t) { vorige_ = t; });
  }

  State validate(QString& invoer, int& pos) const override {
    return HaalWeg(invoer, pos, invoer.size() - vorige_.size(), &edit_, gebruiker_);
  }

 private:
  QLineEdit& edit_;
  IGebruiker& gebruiker_;
  QString vorige_;
};

}  // namespace

QString NietOpslaanbaar(const QString& tekst) {
  QString weg;
  PerTeken(tekst, [&](const QString& t) {
    if (!Opslaanbaar(t) && !weg.contains(t)) weg += t;
  });
  return weg;
}

QValidator::State HaalWeg(QString& invoer, int& pos, qsizetype ingevoegd, QLineEdit* edit,
                          IGebruiker& gebruiker) {
  const QString weg = NietOpslaanbaar(invoer);
  if (weg.isEmpty()) return QValidator::Acceptable;
  if (Getypt(ingevoegd, weg)) {
    // Refused whole, so the edit stays as it was (and still counts as edited).
    gebruiker.Piep();
    return QValidator::Invalid;
  }
  const QString schoon = ZonderNietOpslaanbaar(invoer);
  pos = std::clamp(pos - static_cast<int>(invoer.size() - schoon.size()), 0,
                   static_cast<int>(schoon.size()));
  invoer = schoon;
  // The edit takes the cleaned text as one it set itself: it was the user's paste.
  // Said once the paste is done, not inside it.
  QTimer::singleShot(0, edit, [edit, &gebruiker, weg] {
    edit->setModified(true);
    MeldWeggelaten(gebruiker, weg);
  });
  return QValidator::Acceptable;
}

void BewaakTekens(QLineEdit& edit, IGebruiker& gebruiker) {
  edit.setValidator(new TCp1252Validator(edit, gebruiker));
}

namespace {

// Takes what the file cannot store out of a memo right after each change (not inside the
// document's own change), and reports once: a beep when typed, a message when pasted.
class TMemoWacht : public QObject {
 public:
  TMemoWacht(QPlainTextEdit& memo, IGebruiker& gebruiker)
      : QObject(&memo), doc_(memo.document()), gebruiker_(gebruiker) {
    connect(doc_, &QTextDocument::contentsChange, this, &TMemoWacht::Gewijzigd);
  }

 private:
  void Gewijzigd(int pos, int, int bij) {
    if (bij <= 0) return;
    QTextCursor c(doc_);
    c.setPosition(pos);
    c.setPosition(std::min(pos + bij, doc_->characterCount() - 1), QTextCursor::KeepAnchor);
    // The selection gives its line breaks as paragraph separators; they are line breaks.
    QString tekst = c.selectedText();
    tekst.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QString nieuw = NietOpslaanbaar(tekst);
    if (nieuw.isEmpty()) return;
    PerTeken(nieuw, [this](const QString& t) {
      if (!weg_.contains(t)) weg_ += t;
    });
    ingevoegd_ = std::max<qsizetype>(ingevoegd_, bij);
    if (!wacht_) QTimer::singleShot(0, this, &TMemoWacht::Opruimen);
    wacht_ = true;
  }

  void Opruimen() {
    const QString tekst = doc_->toPlainText();
    QTextCursor d(doc_);
    d.beginEditBlock();
    for (qsizetype i = tekst.size(); i-- > 0;) {
      const bool paar = i > 0 && tekst[i].isLowSurrogate() && tekst[i - 1].isHighSurrogate();
      const qsizetype begin = paar ? i - 1 : i;
      if (!Opslaanbaar(tekst.mid(begin, i - begin + 1))) {
        d.setPosition(static_cast<int>(begin));
        d.setPosition(static_cast<int>(i + 1), QTextCursor::KeepAnchor);
        d.removeSelectedText();
      }
      i = begin;
    }
    d.endEditBlock();
    if (Getypt(ingevoegd_, weg_))
      gebruiker_.Piep();
    else
      MeldWeggelaten(gebruiker_, weg_);
    weg_.clear();
    ingevoegd_ = 0;
    wacht_ = false;
  }

  QTextDocument* doc_;
  IGebruiker& gebruiker_;
  QString weg_;
  qsizetype ingevoegd_ = 0;
  bool wacht_ = false;
};

}  // namespace

void BewaakTekens(QPlainTextEdit& memo, IGebruiker& gebruiker) { new TMemoWacht(memo, gebruiker); }

void BewaakTekens(QWidget& venster, IGebruiker& gebruiker) {
  // Once per window, however often it opens.
  if (venster.property("kzoBewaakt").toBool()) return;
  venster.setProperty("kzoBewaakt", true);
  for (QLineEdit* e : venster.findChildren<QLineEdit*>()) {
    // A spin box's edit and an edit with a validator of its own take no such characters.
    if (e->validator() || qobject_cast<QAbstractSpinBox*>(e->parentWidget())) continue;
    BewaakTekens(*e, gebruiker);
  }
  for (QPlainTextEdit* m : venster.findChildren<QPlainTextEdit*>()) BewaakTekens(*m, gebruiker);
}

}  // namespace kzo
