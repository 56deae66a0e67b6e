/*
 * Sets or withdraws a special result (disqualification, dnf or dns) for the rider and result
 * column under the class grid's cursor. Laden reads the current state through DQLaden, labels the
 * choices and limits which of them can be picked. Each radio change goes through Vinkje, which
 * asks DQVinkjeRegel whether the box for adjusting other results is available and ticked. Begrens
 * caps the length of the remark. Afronden gathers the choice, the box and the remark into a
 * TDQInvoer, applies it with DQToepassen and marks the competition changed only when that reports
 * a change.
 */
#include "ui/dialogs/disq/disq.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/rijder.h"

namespace kzo {

TDisQ::TDisQ(TCompetitie& comp, TKlasse& k, int index, QWidget* ouder)
    : TDialoog(T("Diskwalificatie"), Help, ouder), comp_(comp), k_(k), index_(index) {
  Label1 = new QLabel(T("Startnr:"));
  Label2 = new QLabel;
  auto* rijder = new QHBoxLayout;
  rijder->addWidget(Label1);
  rijder->addWidget(Label2, 1);

  RadioGroup1 = new QGroupBox;
  auto* items = new QVBoxLayout(RadioGroup1);
  // The label order matches the radio indices that Keuze returns.
  const char* kItems[4] = {"Geen", "", "Did Not Finish (dnf)", "Did Not Start (dns)"};
  for (std::size_t i = 0; i < Items.size(); ++i) {
    Items[i] = new QRadioButton(T(kItems[i]));
    items->addWidget(Items[i]);
    connect(Items[i], &QRadioButton::toggled, this, [this](bool aan) {
      // Only the button turned on calls Vinkje, so one click gives one call.
      if (aan) Vinkje();
    });
  }

  CheckBox1 = new QCheckBox(T("Uitslagen andere deelnemers aanpassen"));
  auto* opmLabel = new QLabel(T("Opmerking:"));
  Memo1 = new QPlainTextEdit;
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(true);
  opmLabel->setBuddy(Memo1);
  // Runs after every edit, so pasted text is cut back at once.
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TDisQ::Begrens);

  QDialogButtonBox* knoppen = MaakKnoppen(OkHelpAnnuleer, T("OK"));
  HelpKnop->setText(T("Help"));
  AnnuleerKnop->setText(T("Annuleren"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rijder);
  layout->addWidget(RadioGroup1);
  layout->addWidget(CheckBox1);
  layout->addWidget(opmLabel);
  layout->addWidget(Memo1);
  layout->addWidget(knoppen);
  // The dialog takes the size of its contents and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TDisQ::Laden() {
  const TClubInfo& club = comp_.Club;
  RecNr = k_.SG.Row;
  // The grid column minus the offset of the first result column gives the result number: Col 7
  // with UitslPos 5 gives 3.
  KOL = k_.SG.Col - (k_.UitslPos - 1);
  staat_ = DQLaden(k_, comp_.MynData, RecNr, KOL);
  FPmem = staat_.FPmem;

  if (const TRijder* rd = k_.Rijder(RecNr))
    Label2->setText(Q(rd->Rijder.RijNr.Get() + "  " + WisselNaam(rd->Rijder.Naam.Get())));
  const QString kol = QString::number(KOL);
  RadioGroup1->setTitle(T("Buitengewone uitslag kolom ") + kol);
  // The disqualification entry's label carries the column and the finish place formatted from
  // FPmem.
  Items[DQDiskwalificatie]->setText(T("Diskwalificatie (DQ) Uitslag ") + kol + T(" Finish # ") +
                                    Q(DQPlaatsTekst(FPmem, club)));

  // A special result can only stay what it is or be withdrawn.
  const int v = index_ < UitX ? index_ : staat_.Huidig;
  const int keuze = DQKeuzeVan(v);
  // Only the entries from DQDiskwalificatie to DQDns are touched, so Geen stays enabled.
  if (keuze != DQGeen)
    for (int i = DQDiskwalificatie; i <= DQDns; ++i)
      Items[static_cast<std::size_t>(i)]->setEnabled(i == keuze);
  CheckBox1->setChecked(staat_.Verschoven);
  Items[static_cast<std::size_t>(keuze)]->setChecked(true);
  Vinkje();  // also when the selection did not change

  // Stored line breaks are CRLF; the editor gets plain LF.
  Memo1->setPlainText(Q(staat_.Opmerking).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // The modified flag is cleared so that only the user's own edits count as a changed remark in
  // Afronden.
  Memo1->document()->setModified(false);
}

int TDisQ::Keuze() const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->isChecked()) return static_cast<int>(i);
  // With no button checked, Keuze returns DQGeen.
  return DQGeen;
}

void TDisQ::Vinkje() {
  const TDQVinkje v = DQVinkjeRegel(staat_.Huidig, staat_.Tag, Keuze());
  CheckBox1->setEnabled(v.Aan);
  CheckBox1->setChecked(v.Gevinkt);
}

// The memo holds at most MaxOpmerking characters, as typed or pasted.
void TDisQ::Begrens() {
  const QString tekst = Memo1->toPlainText();
  if (tekst.size() <= MaxOpmerking) return;
  // The blocker stops the replacement below from re-entering Begrens through textChanged.
  const QSignalBlocker stil(Memo1);
  QTextCursor c = Memo1->textCursor();
  // The cursor keeps its place, or lands at the end when it sat past the cut.
  const int pos = std::min<int>(c.position(), MaxOpmerking);
  c.select(QTextCursor::Document);
  c.insertText(tekst.left(MaxOpmerking));
  c.setPosition(pos);
  Memo1->setTextCursor(c);
}

void TDisQ::Afronden() {
  TDQInvoer invoer;
  invoer.Keuze = Keuze();
  invoer.Verschuiven = CheckBox1->isChecked();
  invoer.Opmerking = S(Memo1->toPlainText());
  // Only a remark the user actually edited counts as changed.
  invoer.OpmerkingGewijzigd = Memo1->document()->isModified();
  gewijzigd_ = DQToepassen(k_, comp_.MynData, comp_.Club, RecNr, KOL, invoer);
  // The competition is marked changed only when DQToepassen reports a change.
  if (gewijzigd_) comp_.MarkeerGewijzigd();
}

}  // namespace kzo
