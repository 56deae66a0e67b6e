/*
 * Chooses the day range (first and last result) of the active class and whether riders outside the
 * competition get replacement points. It then builds a TDagKlassement for that range and shows it
 * in the TDagKL2 day window. Laden proposes the range from DagBereikVoorstel, and two spin
 * handlers keep the first value at or below the last. Afronden checks the range with
 * DagBereikGeldig before opening the day window and records whether that window applied its
 * result. An event filter lets a click on the label under the check box toggle it.
 */
#include "ui/dialogs/dag/dagkl1.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/scoring/dagklassement.h"
#include "ui/dialogs/dag/dagkl2.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

TDagKL1::TDagKL1(TCompetitie& comp, IGebruiker& gebruiker, TDagUitKeuze& uitvoer,
                 const QString& map, char decimaal, QWidget* ouder)
    : TDialoog(T("Dagklassement berekenen"), Help, ouder),
      comp_(comp),
      gebruiker_(gebruiker),
      uitvoer_(uitvoer),
      map_(map),
      decimaal_(decimaal) {
  auto* groep = new QGroupBox(T("Bereken dagklassement over"));
  auto* raster = new QGridLayout(groep);
  SpinEdit1 = new QSpinBox;
  SpinEdit2 = new QSpinBox;
  for (QSpinBox* s : {SpinEdit1, SpinEdit2}) {
    s->setRange(1, 500);
    // A number being typed ("1" on the way to "13") must not move the other spin.
    s->setKeyboardTracking(false);
  }
  auto* label1 = new QLabel(T("&Uitslag"));
  label1->setBuddy(SpinEdit1);
  auto* label2 = new QLabel(T("&t/m"));
  label2->setBuddy(SpinEdit2);
  CheckBox1 = new QCheckBox(T("&Rijders buitenmededinging"));
  Label3 = new QLabel(T("krijgen geen vervang punten"));
  // A check box has no buddy label, so the filter lets a click on Label3 toggle CheckBox1 as if it
  // were part of the box's own text.
  Label3->installEventFilter(this);
  raster->addWidget(label1, 0, 0);
  raster->addWidget(SpinEdit1, 0, 1);
  raster->addWidget(label2, 0, 2);
  raster->addWidget(SpinEdit2, 0, 3);
  raster->addWidget(CheckBox1, 1, 0, 1, 4);
  raster->addWidget(Label3, 2, 0, 1, 4);

  // The range stays in order whichever spin moves.
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
    if (v > SpinEdit2->value()) SpinEdit2->setValue(v);
  });
  connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
    if (v < SpinEdit1->value()) SpinEdit1->setValue(v);
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groep);
  layout->addWidget(MaakKnoppen());
}

bool TDagKL1::eventFilter(QObject* o, QEvent* e) {
  // Only the mouse release toggles; the event is still passed on, so the label otherwise behaves
  // as usual.
  if (o == Label3 && e->type() == QEvent::MouseButtonRelease) CheckBox1->toggle();
  return TDialoog::eventFilter(o, e);
}

void TDagKL1::Laden() {
  const TKlasse* k = comp_.Actief();
  if (!k) return;
  const TDagBereik b = DagBereikVoorstel(*k);
  // Kept at 1 or more so the spins' maximum never drops below their minimum of 1.
  const int max = std::max(b.Max, 1);
  SpinEdit1->setMaximum(max);
  SpinEdit2->setMaximum(max);
  // Resetting the end to 1 also pulls the start to 1, so the next two steps run from a known
  // state. For example, with Eerste 3 and Laatste 6, the start becomes 3 and pushes the end to 3,
  // and then the end becomes 6.
  SpinEdit2->setValue(1);
  SpinEdit1->setValue(b.Eerste);
  SpinEdit2->setValue(b.Laatste);
}

void TDagKL1::Afronden() {
  const TKlasse* k = comp_.Actief();
  int u1 = SpinEdit1->value();
  const int u2 = SpinEdit2->value();
  // Out-of-order spins shrink the range to the single result at the end.
  if (u2 < u1) u1 = u2;
  // With no active class or a range DagBereikGeldig rejects, the dialog closes without a day
  // window.
  if (!k || !DagBereikGeldig(*k, u1, u2)) return;
  TDagKlassement dag(comp_, u1, u2, CheckBox1->isChecked());
  // The day window gets this dialog's parent as its own parent, not this dialog.
  TDagKL2 d(comp_, dag, gebruiker_, uitvoer_, map_, decimaal_, parentWidget());
  // Help requests from the day window are forwarded through this dialog's own Hulp signal.
  connect(&d, &TDialoog::Hulp, this, &TDialoog::Hulp);
  d.Open(gebruiker_);
  // Read after Open returns, so the caller sees whether the day window applied its result.
  toegepast_ = d.Toegepast();
}

}  // namespace kzo
