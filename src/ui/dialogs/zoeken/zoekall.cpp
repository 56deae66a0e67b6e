/*
 * Searches for a rider by name, start number and three extra fields, whose labels Laden takes from
 * the club header. Vraag gathers the texts and options into a TZoekAllVraag. Zoek passes it to
 * ZoekAll from the start or on from the last hit. A hit moves the main window through ctx_.Ga to
 * the found tab, column and row.
 */
#include "ui/dialogs/zoeken/zoekall.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TZoekAll::TZoekAll(TContext& ctx, QWidget* ouder) : TDialoog(T("Zoeken"), Help, ouder), ctx_(ctx) {
  auto* velden = new QGridLayout;
  // Sets the length limit and ties the label to its edit, so the label's mnemonic focuses that
  // edit.
  auto regel = [&](int rij, QLabel* label, QLineEdit* edit, int max) {
    edit->setMaxLength(max);
    label->setBuddy(edit);
    velden->addWidget(label, rij, 0);
    velden->addWidget(edit, rij, 1);
  };
  Edit1 = new QLineEdit;
  Edit2 = new QLineEdit;
  Edit3 = new QLineEdit;
  Edit4 = new QLineEdit;
  Edit5 = new QLineEdit;
  Label3 = new QLabel;
  Label4 = new QLabel;
  Label5 = new QLabel;
  regel(0, new QLabel(T("Naa&m :")), Edit1, 30);
  regel(1, new QLabel(T("&Startnr. :")), Edit2, 5);
  regel(2, Label3, Edit3, 40);
  regel(3, Label4, Edit4, 40);
  regel(4, Label5, Edit5, 40);
  Edit2->setMaximumWidth(Edit2->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
  Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
  velden->setColumnStretch(1, 1);

  auto* instellingen = new QGroupBox(T("Zoek instellingen"));
  auto* voldoet = new QGroupBox(T("Resultaat voldoet aan:"));
  EenKnop = new QRadioButton(T("&Eén van ingevulde velden"));
  AlleKnop = new QRadioButton(T("&Alle ingevulde velden"));
  EenKnop->setChecked(true);
  auto* keuze = new QVBoxLayout(voldoet);
  keuze->addWidget(EenKnop);
  keuze->addWidget(AlleKnop);
  CheckBox1 = new QCheckBox(T("Zoek in alle &klassen"));
  CheckBox1->setChecked(true);
  CheckBox2 = new QCheckBox(T("H&oofdletter gevoelig"));
  CheckBox3 = new QCheckBox(T("&Resultaat bevat zoek tekst"));
  CheckBox3->setChecked(true);
  auto* vakjes = new QVBoxLayout;
  vakjes->addWidget(CheckBox1);
  vakjes->addWidget(CheckBox2);
  vakjes->addWidget(CheckBox3);
  vakjes->addStretch();
  auto* inst = new QHBoxLayout(instellingen);
  inst->addWidget(voldoet);
  inst->addLayout(vakjes);

  // Help and cancel come from MaakKnoppen. The search buttons have ActionRole and ResetRole, so
  // clicking them does not close the dialog.
  QDialogButtonBox* rij = MaakKnoppen(KnopHelp | KnopAnnuleer);
  ZoekKnop = rij->addButton(T("&Zoek"), QDialogButtonBox::ActionRole);
  NogmaalsKnop = rij->addButton(T("&Nogmaals"), QDialogButtonBox::ActionRole);
  WisKnop = rij->addButton(T("&Wis"), QDialogButtonBox::ResetRole);
  // As the default button, Zoek is what Return in a field triggers, starting a fresh search.
  ZoekKnop->setDefault(true);

  auto* laag = new QVBoxLayout(this);
  laag->addLayout(velden);
  laag->addWidget(instellingen);
  laag->addWidget(rij);

  // Zoek restarts from the beginning; Nogmaals continues after the previous match.
  connect(ZoekKnop, &QPushButton::clicked, this, [this] { Zoek(true); });
  connect(NogmaalsKnop, &QPushButton::clicked, this, [this] { Zoek(false); });
  connect(WisKnop, &QPushButton::clicked, this, &TZoekAll::Wis);
}

bool TZoekAll::Open() { return ctx_.Open(*this); }

void TZoekAll::Laden() {
  const TClubInfo& club = ctx_.Competitie().Club;
  // The labels follow the header each time the dialog loads, so renamed fields show their new
  // names.
  Label3->setText(Q(club.Veldnaam[0].Get()));
  Label4->setText(Q(club.Veldnaam[1].Get()));
  Label5->setText(Q(club.Veldnaam[2].Get()));
}

TZoekAllVraag TZoekAll::Vraag() const {
  TZoekAllVraag v;
  // The order follows the edits: 0 name, 1 start number, 2 to 4 the extra fields.
  v.Tekst = {S(Edit1->text()), S(Edit2->text()), S(Edit3->text()), S(Edit4->text()),
             S(Edit5->text())};
  v.Alle = AlleKnop->isChecked();
  v.AlleKlassen = CheckBox1->isChecked();
  v.Hoofdletters = CheckBox2->isChecked();
  v.Bevat = CheckBox3->isChecked();
  return v;
}

void TZoekAll::Zoek(bool vanafBegin) {
  const TZoekAllVraag v = Vraag();
  // With every field empty, nothing is searched and no beep sounds.
  if (v.Gevuld() == 0) return;
  TCompetitie& comp = ctx_.Competitie();
  const auto vondst = ZoekAll(comp, v, vanafBegin);
  if (!vondst) {
    ctx_.Gebruiker().Piep();
    return;
  }
  // The main window switches to the class at once, while this dialog still shows.
  const TKlasse& k = *comp.Tabs[static_cast<std::size_t>(vondst->Tab)];
  // A negative Kol falls back to the class's k.SG.Col; e.g. Kol -1 keeps that column.
  ctx_.Ga(vondst->Tab, vondst->Kol >= 0 ? vondst->Kol : k.SG.Col, vondst->Rij);
}

void TZoekAll::Wis() {
  // Only the texts are cleared; the options and the radio choice stay as set.
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
  Edit1->setFocus(Qt::OtherFocusReason);
}

}  // namespace kzo
