/*
 * Edits the club's sequence of tie-break steps. Each step is a combo box of band kinds, and a spin
 * box sets the step from which a warning is given. Laden fills the boxes from club_.MethRek and
 * club_.RekWarn. Choosing a kind in a step enables the next step; choosing "<niets>" clears that
 * step and disables every step after it. Only the "Aantal 1e, 2e, ... plaatsen" kind shows a spin
 * box for its place parameter. Toepassen writes the steps up to the first empty one back into the
 * club, and writes nothing if a parameter is refused.
 */
#include "ui/dialogs/club/rekavan.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "core/records/opties.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

// "Aantal 1e, 2e, ... plaatsen" is the one kind with a parameter.
constexpr int kMethodePlaatsen = static_cast<int>(TBandSoort::AantalPlaatsen);

}  // namespace

// Translates the text for a band kind. Any index outside 0..AantalBandSoorten-1 gives an empty
// string, so a combo index of -1 clears a tooltip.
QString TRekAvan::MethodeTekst(int index) {
  static const char* const kTekst[AantalBandSoorten] = {"<niets>",
                                                        "Beste uitslagen",
                                                        "Aantal 1e, 2e, ... plaatsen",
                                                        "Geschrapte uitslagen",
                                                        "Laatste uitslag",
                                                        "Laatst behaalde uitslag",
                                                        "Bruto punten",
                                                        "Gemiddelde",
                                                        "Meeste uitslagen",
                                                        "Minste uitslagen"};
  return index >= 0 && index < AantalBandSoorten ? T(kTekst[index]) : QString();
}

TRekAvan::TRekAvan(TClubInfo& club, IGebruiker& gebruiker, QWidget* ouder)
    : TDialoog(T("Rekenmethode met een gelijk aantal punten"), Help, ouder),
      club_(club),
      gebruiker_(gebruiker) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(T("Kies de gehanteerde rekenmethode bij een gelijke klassering:")));

  // Each step starts with no choice (index -1). Only the first two steps are enabled at first, and
  // filling a step enables the one after it. The "tag" property holds the step number counted from
  // 1.
  for (int i = 0; i < Stappen; ++i) {
    const auto s = static_cast<std::size_t>(i);
    auto* groep = new QGroupBox(T("Stap %1").arg(i + 1));
    auto* rij = new QHBoxLayout(groep);
    StapLijst[s] = new QComboBox;
    StapLijst[s]->setProperty("tag", i + 1);
    for (int m = 0; m < AantalBandSoorten; ++m) StapLijst[s]->addItem(MethodeTekst(m));
    StapLijst[s]->setCurrentIndex(-1);
    StapLijst[s]->setMinimumContentsLength(26);
    StapLijst[s]->setEnabled(i < 2);
    StapLabel[s] = new QLabel(T("Van de 1e plaats t/m :"));
    StapSpin[s] = new QSpinBox;
    // The spin box itself allows up to 500, but Toepassen refuses any value above MaxParameter.
    StapSpin[s]->setRange(1, 500);
    StapSpin[s]->setValue(3);
    StapLabel[s]->setBuddy(StapSpin[s]);
    StapLabel[s]->hide();
    StapSpin[s]->hide();
    rij->addWidget(StapLijst[s]);
    rij->addSpacing(12);
    rij->addWidget(StapLabel[s]);
    rij->addWidget(StapSpin[s]);
    rij->addStretch();
    layout->addWidget(groep);
    connect(StapLijst[s], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      // Clearing a list is part of the rule itself, not a new choice.
      if (index >= 0) StapGewijzigd(i + 1);
    });
  }

  // The maximum grows as steps are filled; for example, choosing a kind in step 3 raises it to 3.
  // A value of 0 means no warning is given.
  WarnSpin = new QSpinBox;
  WarnSpin->setRange(0, 5);
  WarnSpin->setValue(0);
  WarnSpin->setMaximumWidth(WarnSpin->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 4 +
                            32);
  auto* warn = new QHBoxLayout;
  warn->addWidget(new QLabel(T("Geef aan als de stand is bepaald met stap: ")));
  warn->addWidget(WarnSpin);
  warn->addWidget(new QLabel(T("of verder. Nul = geen melding.")));
  warn->addStretch();
  layout->addLayout(warn);

  layout->addWidget(MaakKnoppen());
}

// Takes k counted from 1; any other value is ignored.
void TRekAvan::StapGewijzigd(int k) {
  if (k < 1 || k > Stappen) return;
  const auto s = static_cast<std::size_t>(k - 1);
  const int methode = StapLijst[s]->currentIndex();
  // A real kind was chosen. The parameter is shown only for the place kind and the next step is
  // enabled. The warning maximum is only raised here, never lowered.
  if (methode > 0) {
    StapLabel[s]->setVisible(methode == kMethodePlaatsen);
    StapSpin[s]->setVisible(methode == kMethodePlaatsen);
    if (k < Stappen) StapLijst[s + 1]->setEnabled(true);
    if (WarnSpin->maximum() < k) WarnSpin->setMaximum(k);
    StapLijst[s]->setToolTip(MethodeTekst(methode));
    return;
  }
  // "<niets>" ends the sequence here.
  for (int j = k; j <= Stappen; ++j) {
    const auto t = static_cast<std::size_t>(j - 1);
    {
      const QSignalBlocker stil(StapLijst[t]);
      StapLijst[t]->setCurrentIndex(-1);
    }
    StapLijst[t]->setToolTip({});
    if (j > k) StapLijst[t]->setEnabled(false);
    StapLabel[t]->hide();
    StapSpin[t]->hide();
  }
  // Limits the warning to the steps that remain. For example, "<niets>" in step 3 leaves steps
  // 1..2, and QSpinBox pulls a higher value down to the new maximum.
  WarnSpin->setMaximum(k - 1);
}

// Loads steps until the first one BandSoort reports as Niets. StapGewijzigd then sets visibility
// and enabling as a user choice would.
void TRekAvan::Laden() {
  int stappen = 0;
  for (int k = 1; k <= Stappen; ++k) {
    const auto s = static_cast<std::size_t>(k - 1);
    const int methode = club_.MethRek[s][0];
    if (BandSoort(club_, k - 1) == TBandSoort::Niets) break;
    {
      const QSignalBlocker stil(StapLijst[s]);
      // A method this program does not know shows as no choice.
      StapLijst[s]->setCurrentIndex(methode < AantalBandSoorten ? methode : -1);
    }
    // A stored parameter of 0 is shown as 1, the spin box minimum.
    if (methode == kMethodePlaatsen) StapSpin[s]->setValue(std::max<int>(club_.MethRek[s][1], 1));
    StapGewijzigd(k);
    stappen = k;
  }
  WarnSpin->setMaximum(stappen);
  // A warning step beyond the loaded steps is shown as 0, which means no warning.
  WarnSpin->setValue(club_.RekWarn > stappen ? 0 : club_.RekWarn);
}

bool TRekAvan::Toepassen() {
  // The steps are built in a zeroed array. Steps after the first empty one, and the parameter byte
  // of every kind except the place kind, therefore stay 0.
  std::uint8_t meth[Stappen][2] = {};
  for (int k = 1; k <= Stappen; ++k) {
    const auto s = static_cast<std::size_t>(k - 1);
    const int methode = StapLijst[s]->currentIndex();
    if (methode <= 0) break;
    meth[s][0] = static_cast<std::uint8_t>(methode);
    if (methode == kMethodePlaatsen) {
      const int p = StapSpin[s]->value();
      if (p > MaxParameter) {
        gebruiker_.Fout(T("Stap %1: \"Van de 1e plaats t/m\" kan niet meer dan %2 zijn.")
                            .arg(k)
                            .arg(MaxParameter));
        StapSpin[s]->setFocus();
        StapSpin[s]->selectAll();
        return false;
      }
      meth[s][1] = static_cast<std::uint8_t>(p);
    }
  }
  // The copy is made only after every step has passed the check, so a refused parameter leaves
  // MethRek and RekWarn untouched.
  std::memcpy(club_.MethRek, meth, sizeof meth);
  club_.RekWarn = static_cast<std::uint8_t>(WarnSpin->value());
  return true;
}

}  // namespace kzo
