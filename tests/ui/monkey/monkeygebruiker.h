#pragma once

// A prompt interface that answers at random: every question, file, font and colour dialog
// and every dialog of the program worked as a careless user would, from one seeded
// generator so that a run can be replayed. Files stay inside one folder.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "scriptgebruiker.h"
#include "ui/dialogs/dag/daguit.h"
#include "ui/widgets/dialoog.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/stringgrid.h"

namespace kzo::test {

class TToeval {
 public:
  explicit TToeval(unsigned zaad) : gen_(zaad) {}
  // 0 .. n-1
  int Getal(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(gen_); }
  int Tussen(int van, int tot) {
    return tot <= van ? van : std::uniform_int_distribution<int>(van, tot)(gen_);
  }
  // True with a chance of procent in a hundred.
  bool Kans(int procent) { return Getal(100) < procent; }
  template <typename T>
  const T& Kies(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Getal(static_cast<int>(v.size())))];
  }
  // A short text as people type it into a name, number or remark field; now and then one
  // longer than any field, or with a character the file cannot store.
  QString Tekst(int maxLengte) {
    static const QString tekens = QStringLiteral("abcdeqsxzABDQ0123456789 -.,/'éë&€ł");
    QString t;
    const int n = Tussen(0, Kans(8) ? 70 : maxLengte);
    for (int i = 0; i < n; ++i) t += tekens.at(Getal(static_cast<int>(tekens.size())));
    return t;
  }

 private:
  std::mt19937 gen_;
};

// Typed as keys; QTest only knows ASCII keys, other characters come as text with a key of
// their own, as a keyboard layout sends them.
inline void TypTekst(QWidget* w, const QString& t) {
  for (const QChar ch : t) {
    if (ch.unicode() < 128) {
      QTest::keyClick(w, ch.toLatin1());
    } else {
      QKeyEvent in(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
      QKeyEvent uit(QEvent::KeyRelease, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
      QApplication::sendEvent(w, &in);
      QApplication::sendEvent(w, &uit);
    }
  }
}

class TMonkeyGebruiker final : public IGebruiker {
 public:
  TMonkeyGebruiker(TToeval& toeval, QString map, std::function<void(const QString&)> log)
      : r_(toeval), map_(std::move(map)), log_(std::move(log)) {}

  // The end of a run: save under a name in the folder, answer yes, close dialogs with "&Ok".
  bool afronden = false;

  void Melding(std::uint32_t code) override { log_(QStringLiteral("  melding %1").arg(code)); }
  Antwoord Vraag(const QString& tekst, Knoppen k) override {
    Antwoord a = Antwoord::Ja;
    if (!afronden) {
      switch (k) {
        case Knoppen::JaNee:
          a = r_.Kans(50) ? Antwoord::Ja : Antwoord::Nee;
          break;
        case Knoppen::JaNeeAnnuleren:
          a = r_.Kies(std::vector{Antwoord::Ja, Antwoord::Nee, Antwoord::Annuleren});
          break;
        case Knoppen::OkAnnuleren:
          a = r_.Kans(50) ? Antwoord::Ok : Antwoord::Annuleren;
          break;
      }
    } else if (k == Knoppen::OkAnnuleren) {
      a = Antwoord::Ok;
    }
    log_(QStringLiteral("  vraag \"%1\" -> %2").arg(tekst.left(50)).arg(static_cast<int>(a)));
    return a;
  }
  Antwoord VraagMetTitel(const QString&, const QString& tekst, Knoppen k, Icoon) override {
    return Vraag(tekst, k);
  }
  void Fout(const QString& tekst) override { log_(QStringLiteral("  fout \"%1\"").arg(tekst)); }
  void Informatie(const QString& tekst) override {
    log_(QStringLiteral("  informatie \"%1\"").arg(tekst.left(50)));
  }

  std::optional<QString> OpenBestand(const QString& titel, const QString&,
                                     const QString&) override {
    std::optional<QString> naam;
    if (!r_.Kans(15)) {
      const QStringList er = QDir(map_).entryList(QDir::Files, QDir::Name);
      naam = QDir(map_).filePath(er.isEmpty() || r_.Kans(10)
                                     ? QStringLiteral("weg.kzo")
                                     : er.at(r_.Getal(static_cast<int>(er.size()))));
    }
    log_(QStringLiteral("  open \"%1\" -> %2").arg(titel, naam.value_or(QStringLiteral("-"))));
    return naam;
  }
  std::optional<QString> BewaarBestand(const QString& titel, const QString&, const QString&,
                                       const QString& ext, const QString&) override {
    std::optional<QString> naam;
    if (afronden) {
      naam = QDir(map_).filePath(QStringLiteral("eind.kzo"));
    } else if (!r_.Kans(15)) {
      const QString stam = r_.Kies(std::vector<QString>{
          QStringLiteral("club"), QStringLiteral("uit"), QStringLiteral("Seizoen 2")});
      const QString staart =
          r_.Kies(std::vector<QString>{QLatin1Char('.') + ext, QStringLiteral(".kzo"),
                                       QStringLiteral(".txt"), QStringLiteral(".html"), QString()});
      naam = QDir(map_).filePath(stam + staart);
    }
    log_(QStringLiteral("  bewaar \"%1\" -> %2").arg(titel, naam.value_or(QStringLiteral("-"))));
    return naam;
  }
  std::optional<QString> KiesMap(const QString& titel, const QString&) override {
    std::optional<QString> map;
    if (!r_.Kans(20)) map = map_;
    log_(QStringLiteral("  map \"%1\" -> %2").arg(titel, map.value_or(QStringLiteral("-"))));
    return map;
  }
  std::optional<QFont> KiesLettertype(const QFont& begin) override {
    if (r_.Kans(40)) return std::nullopt;
    QFont f = begin;
    f.setFamily(r_.Kans(50) ? QStringLiteral("DejaVu Sans") : QStringLiteral("Sans Serif"));
    f.setPointSize(r_.Tussen(5, 24));
    f.setBold(r_.Kans(50));
    f.setItalic(r_.Kans(30));
    log_(QStringLiteral("  lettertype %1 %2").arg(f.family()).arg(f.pointSize()));
    return f;
  }
  std::optional<QColor> KiesKleur(const QColor&) override {
    if (r_.Kans(40)) return std::nullopt;
    return QColor(r_.Getal(256), r_.Getal(256), r_.Getal(256));
  }
  void Piep() override {}
  bool OpenLink(const QUrl& url) override {
    log_(QStringLiteral("  link %1").arg(url.toString()));
    return false;
  }

  // Works the dialog a few times over and tries "&Ok" after each; a refusal is answered by
  // working it again, and in the end by "&Annuleren".
  int Toon(QDialog& d) override {
    log_(QStringLiteral("  dialoog \"%1\" (%2)").arg(d.windowTitle(), d.metaObject()->className()));
    if (diepte_ >= 3) return QDialog::Rejected;  // a dialog from a dialog from a dialog
    // Qt's own dialogs are not ours to test, and their buttons open real file dialogs. The
    // printer set up there prints into the folder, never on paper.
    if (auto* pd = qobject_cast<QAbstractPrintDialog*>(&d)) {
      if (afronden || r_.Kans(40)) return QDialog::Rejected;
      NaarMap(*pd->printer());
      log_(QStringLiteral("  printer: pdf in de map"));
      return QDialog::Accepted;
    }
    if (!dynamic_cast<TDialoog*>(&d))
      return r_.Kans(50) ? TScriptGebruiker::Ok(d) : QDialog::Rejected;
    if (auto* dag = dynamic_cast<TDagUit*>(&d)) PdfPrinter(*dag);
    ++diepte_;
    int uit = QDialog::Rejected;
    for (int poging = 0; poging < 3; ++poging) {
      if (!afronden) Werk(d);
      if (!afronden && r_.Kans(25)) {
        log_(QStringLiteral("  annuleren"));
        break;
      }
      uit = TScriptGebruiker::Ok(d);
      log_(uit == QDialog::Accepted ? QStringLiteral("  ok") : QStringLiteral("  ok geweigerd"));
      if (uit == QDialog::Accepted) break;
    }
    --diepte_;
    return uit;
  }

  // Up to eight random changes to the controls the dialog or window shows. In a dialog
  // "&Ok" and "&Annuleren" are the end of the work, not part of it.
  void Werk(QWidget& top, bool knoppenrij = false) {
    std::vector<QPointer<QWidget>> w;
    auto* d = qobject_cast<QDialog*>(&top);
    for (QWidget* c : top.findChildren<QWidget*>()) {
      if (!c->isVisibleTo(&top) || !c->isEnabled()) continue;
      if (!knoppenrij && d && qobject_cast<QAbstractButton*>(c) &&
          qobject_cast<QDialogButtonBox*>(c->parent()) && c != HelpKnop(*d))
        continue;
      if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractSpinBox*>(c) ||
          (qobject_cast<QLineEdit*>(c) && !qobject_cast<QAbstractSpinBox*>(c->parent()) &&
           !qobject_cast<QComboBox*>(c->parent())) ||
          qobject_cast<QComboBox*>(c) || qobject_cast<QPlainTextEdit*>(c) ||
          qobject_cast<QTextEdit*>(c) || qobject_cast<QTabWidget*>(c) ||
          qobject_cast<QListWidget*>(c) || qobject_cast<TStringGrid*>(c))
        w.push_back(c);
    }
    if (w.empty()) return;
    const int n = r_.Tussen(0, 8);
    for (int i = 0; i < n; ++i)
      if (QWidget* c = r_.Kies(w)) Werk(c);
  }

  // The "&Help" button: part of the work, now and then.
  static QAbstractButton* HelpKnop(QDialog& d) {
    auto* t = dynamic_cast<TDialoog*>(&d);
    return t ? t->HelpKnop : nullptr;
  }

  TToeval& Toeval() { return r_; }

  // A printer that writes a PDF into the folder.
  void NaarMap(QPrinter& p) const {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QDir(map_).filePath(QStringLiteral("afdruk.pdf")));
  }
  // A dialog with a printer of its own prints into the folder too.
  template <typename D>
  void PdfPrinter(D& d) const {
    if constexpr (requires { d.ZetPrinter(std::shared_ptr<QPrinter>()); }) {
      auto p = std::make_shared<QPrinter>(QPrinter::HighResolution);
      NaarMap(*p);
      d.ZetPrinter(std::move(p));
    }
  }

 private:
  void Werk(QWidget* c) {
    const QString naam = c->objectName().isEmpty()
                             ? QString::fromLatin1(c->metaObject()->className())
                             : c->objectName();
    if (auto* s = qobject_cast<QSpinBox*>(c)) {
      const int v = r_.Kans(30)
                        ? (r_.Kans(50) ? s->minimum() : s->maximum())
                        : r_.Tussen(s->minimum(), std::min(s->maximum(), s->minimum() + 200));
      log_(QStringLiteral("  %1 := %2").arg(naam).arg(v));
      s->setValue(v);
    } else if (auto* ds = qobject_cast<QDoubleSpinBox*>(c)) {
      const double v = ds->minimum() + (ds->maximum() - ds->minimum()) * r_.Getal(101) / 100.0;
      log_(QStringLiteral("  %1 := %2").arg(naam).arg(v));
      ds->setValue(v);
    } else if (auto* sb = qobject_cast<QAbstractSpinBox*>(c)) {
      const Qt::Key k = r_.Kies(std::vector{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp});
      log_(QStringLiteral("  %1 toets %2").arg(naam).arg(k));
      QTest::keyClick(sb, k);
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
      const QString t = r_.Tekst(8);
      log_(QStringLiteral("  %1 typt \"%2\"").arg(naam, t));
      if (r_.Kans(70)) e->selectAll();
      TypTekst(e, t);
    } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
      if (cb->isEditable() && r_.Kans(30)) {
        const QString t = r_.Tekst(6);
        log_(QStringLiteral("  %1 typt \"%2\"").arg(naam, t));
        TypTekst(cb, t);
      } else {
        const Qt::Key k = r_.Kies(std::vector{Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End});
        log_(QStringLiteral("  %1 toets %2").arg(naam).arg(k));
        QTest::keyClick(cb, k);
      }
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(c)) {
      const QString t = r_.Tekst(10);
      log_(QStringLiteral("  %1 typt \"%2\" en Enter").arg(naam, t));
      TypTekst(p, t);
      QTest::keyClick(p, Qt::Key_Return);
    } else if (auto* te = qobject_cast<QTextEdit*>(c)) {
      if (!te->isReadOnly()) TypTekst(te, r_.Tekst(10));
    } else if (auto* tw = qobject_cast<QTabWidget*>(c)) {
      const int i = r_.Getal(tw->count());
      log_(QStringLiteral("  %1 tab %2").arg(naam).arg(i));
      tw->setCurrentIndex(i);
    } else if (auto* lw = qobject_cast<QListWidget*>(c)) {
      if (lw->count() == 0) return;
      const int i = r_.Getal(lw->count());
      QListWidgetItem* item = lw->item(i);
      if (item->flags() & Qt::ItemIsUserCheckable) {
        log_(QStringLiteral("  %1 vink %2").arg(naam).arg(i));
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      } else {
        log_(QStringLiteral("  %1 rij %2").arg(naam).arg(i));
        lw->setCurrentRow(i);
      }
    } else if (auto* sg = qobject_cast<TStringGrid*>(c)) {
      // A grid in a dialog (points table, day standings): moved over and typed in.
      if (sg->RowCount() > sg->FixedRows() && sg->ColCount() > sg->FixedCols() && r_.Kans(40)) {
        const int k = r_.Tussen(sg->FixedCols(), sg->ColCount() - 1);
        const int rij = r_.Tussen(sg->FixedRows(), sg->RowCount() - 1);
        log_(QStringLiteral("  %1 cel %2,%3").arg(naam).arg(k).arg(rij));
        sg->SetCurrentCell(k, rij);
      }
      const char t = r_.Kies(std::vector<char>{'0', '1', '5', '9', 'x', 'a', '-'});
      const Qt::Key k = r_.Kies(std::vector{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                            Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F2});
      if (r_.Kans(50)) {
        log_(QStringLiteral("  %1 toets '%2'").arg(naam).arg(QChar::fromLatin1(t)));
        QTest::keyClick(sg, t);
      } else {
        log_(QStringLiteral("  %1 toets %2").arg(naam, QKeySequence(k).toString()));
        QTest::keyClick(sg, k);
      }
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
      // A button that opens another dialog or file dialog: now and then.
      const bool knop = qobject_cast<QPushButton*>(b) != nullptr;
      if (knop && !r_.Kans(25)) return;
      log_(QStringLiteral("  klik %1 \"%2\"").arg(naam, b->text()));
      b->click();
    }
  }

  TToeval& r_;
  QString map_;
  std::function<void(const QString&)> log_;
  int diepte_ = 0;
};

}  // namespace kzo::test
