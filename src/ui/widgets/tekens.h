#pragma once

#include <QString>
#include <QValidator>

class QApplication;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kzo {

class IGebruiker;

// Qt's own dialogs (files, fonts, colours) in Dutch whatever the system's language, as
// every text of the program is; false when the translation is not installed.
bool LaadNederlands(QApplication& app);

// The characters of the text that the competition file cannot store (outside
// Windows-1252), each once, in the order they first appear.
QString NietOpslaanbaar(const QString& tekst);

// For an edit's validator: what the file cannot store, as below. Typed: a beep and Invalid
// (the edit stays as it was); pasted: taken out of invoer, Acceptable, and one message.
// ingevoegd: the UTF-16 units the edit added.
QValidator::State HaalWeg(QString& invoer, int& pos, qsizetype ingevoegd, QLineEdit* edit,
                          IGebruiker& gebruiker);

// Keeps characters the file cannot store out of an editor: typed, one gives a short beep;
// pasted, the rest of the text comes in and one message names what was left out.
void BewaakTekens(QLineEdit& edit, IGebruiker& gebruiker);
void BewaakTekens(QPlainTextEdit& memo, IGebruiker& gebruiker);
// Every text editor of a dialog: line edits without a validator of their own, and memos.
void BewaakTekens(QWidget& venster, IGebruiker& gebruiker);

}  // namespace kzo
