/*
 * Base of the program's modal dialogs: builds the button row, sends F1 and Help clicks out as
 * Hulp, and runs each dialog as Laden, show, then Afronden or Annuleren.
 */
#include "ui/widgets/dialoog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekens.h"

namespace kzo {

TDialoog::TDialoog(const QString& titel, int helpContext, QWidget* ouder)
    : QDialog(ouder), helpContext_(helpContext) {
  setWindowTitle(titel);
  auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
  connect(f1, &QShortcut::activated, this, [this] { emit Hulp(F1Context()); });
}

QDialogButtonBox* TDialoog::MaakKnoppen(int welke, const QString& okTekst) {
  auto* rij = new QDialogButtonBox(Qt::Horizontal, this);
  if (welke & KnopOk) {
    OkKnop = rij->addButton(okTekst, QDialogButtonBox::AcceptRole);
    OkKnop->setDefault(true);
    // OK closes the dialog only when Toepassen returns true; otherwise it stays open for
    // correction.
    connect(OkKnop, &QPushButton::clicked, this, &TDialoog::OkGeklikt);
  }
  if (welke & KnopHelp) {
    HelpKnop = rij->addButton(T("&Help"), QDialogButtonBox::HelpRole);
    // The Help button sends HelpContext, while F1 sends F1Context, which may differ.
    connect(HelpKnop, &QPushButton::clicked, this, [this] { emit Hulp(HelpContext()); });
  }
  if (welke & KnopAnnuleer) {
    AnnuleerKnop = rij->addButton(T("&Annuleren"), QDialogButtonBox::RejectRole);
    connect(AnnuleerKnop, &QPushButton::clicked, this, &QDialog::reject);
  }
  return rij;
}

void TDialoog::OkGeklikt() {
  if (Toepassen()) accept();
}

bool TDialoog::Open(IGebruiker& gebruiker) {
  BewaakTekens(*this, gebruiker);
  Laden();
  // Showing goes through the prompt interface, so scripted answers take the same Laden, Afronden
  // or Annuleren path.
  const bool ok = gebruiker.Toon(*this) == QDialog::Accepted;
  if (ok)
    Afronden();
  else
    Annuleren();
  return ok;
}

}  // namespace kzo
