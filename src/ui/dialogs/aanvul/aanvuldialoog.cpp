/*
 * Lets the user pick another competition file, scans it for its classes and, on Ok, reads it again
 * to add the checked ones to the current competition. Open runs the file dialog and the scan,
 * fills the check list and shows the dialog through the context. Laden fills the labels as the
 * dialog opens, OkRegel follows the checks and Afronden does the adding. The list is cleared after
 * the dialog closes, so each Open starts from its own scan.
 */
#include "ui/dialogs/aanvul/aanvuldialoog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "core/file/aanvul.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TAanvul::TAanvul(TContext& ctx, QWidget* ouder)
    : TDialoog(T("Klasse uit bestand toevoegen"), Help, ouder), ctx_(ctx) {
  Label1 = new QLabel(T("Selecteer de toe te voegen klasse,"));
  BestandLabel = new QLabel;
  ClubLabel = new QLabel;
  CheckListBox1 = new QListWidget;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(BestandLabel);
  layout->addWidget(ClubLabel);
  layout->addWidget(CheckListBox1, 1);
  layout->addWidget(MaakKnoppen(KnopOk | KnopAnnuleer));
  AnnuleerKnop->setText(T("Annuleren"));
  // Ok stays off until a class is checked; OkRegel runs on every check change.
  OkKnop->setEnabled(false);
  connect(CheckListBox1, &QListWidget::itemChanged, this, &TAanvul::OkRegel);
}

bool TAanvul::Open() {
  // Reset first, so a cancelled file dialog leaves no code from an earlier scan.
  gelukt = 0;
  IGebruiker& g = ctx_.Gebruiker();
  // Both cases: on most file systems outside Windows the pattern is case-sensitive.
  const auto naam =
      g.OpenBestand(windowTitle(), ctx_.BeginMap(), QStringLiteral("Kzobaan 2 (*.kzo *.KZO)"));
  if (!naam) return false;
  Bestand = *naam;

  const TAanvulUitslag scan = Lees(S(Bestand), ctx_.Bestanden());
  gelukt = scan.gelukt;
  // A scan with a non-zero message code is reported, and the dialog is not shown.
  if (scan.Melding() != 0) {
    g.Melding(scan.Melding());
    return false;
  }
  Hoofd = scan.Hoofd;
  for (const std::string& klasse : scan.Klassen) {
    auto* item = new QListWidgetItem(Q(klasse), CheckListBox1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // With every item unchecked this turns Ok off, also when an earlier Open left it on.
  OkRegel();
  const bool ok = ctx_.Open(*this);
  CheckListBox1->clear();
  return ok;
}

void TAanvul::Laden() {
  BestandLabel->setText(T("Bestand: ") + QFileInfo(Bestand).fileName());
  BestandLabel->setToolTip(Bestand);
  ClubLabel->setText(Q(Hoofd.Clubnaam.Get()));
}

void TAanvul::OkRegel() {
  bool aan = false;
  // Stops at the first checked item.
  for (int i = 0; i < CheckListBox1->count() && !aan; ++i)
    aan = CheckListBox1->item(i)->checkState() == Qt::Checked;
  OkKnop->setEnabled(aan);
}

void TAanvul::Afronden() {
  std::vector<bool> aangevinkt;
  // One flag per row, in the order the scan listed the classes.
  for (int i = 0; i < CheckListBox1->count(); ++i)
    aangevinkt.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
  // The file is read again: it may have changed while the list was shown.
  const TAanvulUitslag u = Lees(S(Bestand), ctx_.Bestanden(), ctx_.Competitie(), aangevinkt);
  // Code 0 means the adding went through without a message.
  if (u.Melding() != 0) ctx_.Gebruiker().Melding(u.Melding());
}

}  // namespace kzo
