/*
 * Copies the rider of one row to the clipboard, and names and reads the clipboard formats used for
 * that. KopieFormaat and OpslagFormaat must give the same strings on copy and on paste, because
 * hasFormat compares the names exactly. The TKopie dialog offers two paths. The first puts a
 * binary rider record plus its club's storage method on the clipboard. The second puts plain text,
 * which can cover the one rider, the whole class or its selection. KeuzeGewijzigd ties the check
 * boxes to the chosen path, and Afronden builds the data and hands it to the clipboard.
 */
#include "ui/dialogs/kopie/kopiedialoog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace kzo {

QString KopieFormaat() {
#ifdef Q_OS_WIN
  return QStringLiteral("application/x-qt-windows-mime;value=\"KZO_Record\"");
#else
  return QStringLiteral("application/x-kzo-record");
#endif
}

QString OpslagFormaat() {
#ifdef Q_OS_WIN
  return QStringLiteral("application/x-qt-windows-mime;value=\"KZO_Opslag\"");
#else
  return QStringLiteral("application/x-kzo-opslag");
#endif
}

// Null data counts as no record.
bool HeeftKopieRecord(const QMimeData* data) { return data && data->hasFormat(KopieFormaat()); }

TOpslagMethode KopieOpslag(const QMimeData* data) {
  // Null data or a missing storage format both give Onbekend; otherwise the stored text is parsed
  // by LeesOpslagTekst.
  if (!data || !data->hasFormat(OpslagFormaat())) return TOpslagMethode::Onbekend;
  return LeesOpslagTekst(data->data(OpslagFormaat()).toStdString());
}

TKopie::TKopie(const TKlasse& k, int rij, const TClubInfo& club, char decimaal, bool sel,
               QWidget* ouder)
    : TDialoog(T("Rijdergegevens kopiëren"), Help, ouder),
      k_(k),
      rij_(rij),
      club_(club),
      decimaal_(decimaal),
      sel_(sel) {
  GroupBox1 = new QGroupBox(T("Kopieer gegevens van :"));
  // The row may hold no rider; the label then shows only "(row) ".
  const TRijder* rd = k.Rijder(rij);
  Label1 = new QLabel(T("(") + QString::number(rij) + T(") ") +
                      (rd ? Q(rd->Rijder.Naam.Get()) : QString()));
  (new QVBoxLayout(GroupBox1))->addWidget(Label1);

  RadioGroup1 = new QGroupBox(T("Kopieer als:"));
  KzoKnop = new QRadioButton(T("&KZO gegevens"));
  TekstKnop = new QRadioButton(T("&Tekst"));
  KzoKnop->setChecked(true);
  auto* keuzes = new QVBoxLayout(RadioGroup1);
  keuzes->addWidget(KzoKnop);
  keuzes->addWidget(TekstKnop);

  CheckBox1 = new QCheckBox(T("&Inclusief uitslagen"));
  CheckBox2 = new QCheckBox(T("&Kopieer klasse"));
  CheckBox3 = new QCheckBox(T("Selectie"));
  // Class and selection apply only to text, and the KZO choice is checked at the start, so these
  // boxes start disabled.
  CheckBox2->setEnabled(false);
  CheckBox3->setEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addWidget(RadioGroup1);
  layout->addWidget(CheckBox1);
  layout->addWidget(CheckBox2);
  layout->addWidget(CheckBox3);
  layout->addWidget(MaakKnoppen());

  // This uses clicked, not toggled, so only a user's choice resets the check boxes, not a
  // programmatic setChecked.
  connect(KzoKnop, &QRadioButton::clicked, this, &TKopie::KeuzeGewijzigd);
  connect(TekstKnop, &QRadioButton::clicked, this, &TKopie::KeuzeGewijzigd);
  // With the whole class the single rider no longer matters.
  connect(CheckBox2, &QCheckBox::toggled, Label1, [this](bool aan) { Label1->setEnabled(!aan); });
}

void TKopie::KeuzeGewijzigd() {
  const bool tekst = TekstKnop->isChecked();
  // Text turns "Inclusief uitslagen" on and KZO turns it off. Going back to KZO also clears class
  // and selection, so no hidden ticks are left behind.
  CheckBox1->setChecked(tekst);
  if (!tekst) {
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
  }
  CheckBox2->setEnabled(tekst);
  // Selection can only be chosen when the class has selected riders.
  CheckBox3->setEnabled(tekst && sel_);
}

void TKopie::Afronden() {
  // The data is owned here until it is handed over, so the early return below frees it and leaves
  // the clipboard as it was.
  auto mime = std::make_unique<QMimeData>();
  if (KzoKnop->isChecked()) {
    const TRijder* rd = k_.Rijder(rij_);
    if (!rd) return;
    // The rider is serialized with or without results, as CheckBox1 says, and its bytes are copied
    // into the QByteArray.
    const auto bytes = KopieRecord(*rd, CheckBox1->isChecked());
    mime->setData(KopieFormaat(), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<qsizetype>(bytes.size())));
    // The club's storage method travels with the record, so a paste can tell how the record's
    // results are stored.
    mime->setData(OpslagFormaat(), QByteArray::fromStdString(OpslagTekst(OpslagMethode(club_))));
  } else {
    mime->setText(Q(KopieTekst(k_, rij_, club_, decimaal_, CheckBox1->isChecked(),
                               CheckBox2->isChecked(), CheckBox3->isChecked())));
  }
  // QClipboard takes ownership of the mime data, so release hands it over without a second delete.
  QGuiApplication::clipboard()->setMimeData(mime.release());
}

}  // namespace kzo
