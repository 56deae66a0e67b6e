// Texts the competition file cannot store, and Qt's own dialogs in Dutch.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTranslator>

#include "scriptgebruiker.h"
#include "ui/widgets/dialoog.h"
#include "ui/widgets/tekens.h"

namespace kzo::test {
namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// A key the way a keyboard layout delivers it: no key code of its own, only the text.
void Typ(QWidget* w, const QString& tekst) {
  QKeyEvent druk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, tekst);
  QApplication::sendEvent(w, &druk);
}

TEST(Tekens, OnlyWhatWindows1252CannotHoldIsNamedOnce) {
  EXPECT_EQ(QString::fromUtf8("Łź") + kEmoji,
            NietOpslaanbaar(QString::fromUtf8("Łódź ") + kEmoji + QString::fromUtf8(" éé€Ł")));
  EXPECT_TRUE(NietOpslaanbaar(QString::fromUtf8("Müller-Lüdenscheidt € ½")).isEmpty());
}

// Every line edit of a dialog, through the one way dialogs open: a typed character that
// cannot be stored beeps; a paste comes in without them and one message names them.
TEST(Tekens, DialogEditsRefuseTypedAndReportPastedCharacters) {
  TScriptGebruiker g;
  TDialoog d(QStringLiteral("Proef"), 1);
  auto* edit = new QLineEdit(&d);
  g.Bij<TDialoog>([&](TDialoog&) {
    QTest::keyClicks(edit, QStringLiteral("A"));
    Typ(edit, QString::fromUtf8("ł"));
    EXPECT_EQ(QStringLiteral("A"), edit->text());
    EXPECT_EQ(1, g.piepjes);
    Typ(edit, kEmoji);
    EXPECT_EQ(2, g.piepjes);

    QApplication::clipboard()->setText(QString::fromUtf8(" Jansen-Łukasz ") + kEmoji);
    edit->paste();
    QApplication::processEvents();
    EXPECT_EQ(QStringLiteral("A Jansen-ukasz "), edit->text());
    EXPECT_EQ(2, g.piepjes);
    EXPECT_EQ(1u, g.informatie.size());
    EXPECT_TRUE(g.informatie.back().endsWith(QString::fromUtf8("Ł") + kEmoji));
    return QDialog::Rejected;
  });
  d.Open(g);
}

TEST(Tekens, MemosLoseThemAfterTheChange) {
  TScriptGebruiker g;
  QPlainTextEdit memo;
  BewaakTekens(memo, g);
  memo.setPlainText(QStringLiteral("12\n7"));
  Typ(&memo, QString::fromUtf8("Ł"));
  QApplication::processEvents();
  EXPECT_EQ(QStringLiteral("12\n7"), memo.toPlainText());
  EXPECT_EQ(1, g.piepjes);

  QApplication::clipboard()->setText(QString::fromUtf8("\n9 Wiśniewski\n3"));
  memo.moveCursor(QTextCursor::End);
  memo.paste();
  QApplication::processEvents();
  EXPECT_EQ(QStringLiteral("12\n7\n9 Winiewski\n3"), memo.toPlainText());
  EXPECT_EQ(1u, g.informatie.size());
}

TEST(Tekens, QtsOwnDialogsSpeakDutch) {
  auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_TRUE(LaadNederlands(app)) << "Qt's Dutch translation is not installed";
  const QString tekst = QCoreApplication::translate("QFileDialog", "File &name:");
  for (QTranslator* t : app.findChildren<QTranslator*>()) QApplication::removeTranslator(t);
  EXPECT_NE(QStringLiteral("File &name:"), tekst);
}

}  // namespace
}  // namespace kzo::test
