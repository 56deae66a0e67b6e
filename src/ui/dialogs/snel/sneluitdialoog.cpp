#include "ui/dialogs/snel/sneluitdialoog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/file/meldingen.h"
#include "core/records/opties.h"
#include "core/scoring/uitslagen/sneluit.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {

QString Samen(const std::vector<std::string>& regels) {
  QStringList l;
  for (const std::string& r : regels) l << Q(r);
  return l.join(QLatin1Char('\n'));
}

}  // namespace

TSnelUit::TSnelUit(TContext& ctx, QWidget* ouder)
    : TDialoog(T("Snel uitslagen toevoegen"), Help, ouder), ctx_(ctx), comp_(ctx.Competitie()) {
  Label3 = new QLabel(T("Startnrs volgens finish volgorde invoeren.\nEén per regel:"));
  Memo1 = new QPlainTextEdit;
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(false);
  Memo1->installEventFilter(this);
  Label3->setBuddy(Memo1);
  Label1 = new QLabel(T("Positie :"));
  Label2 = new QLabel(QStringLiteral("1"));
  auto* positie = new QHBoxLayout;
  positie->addWidget(Label1);
  positie->addWidget(Label2);
  positie->addStretch();
  auto* links = new QVBoxLayout;
  links->addWidget(Label3);
  links->addWidget(Memo1, 1);
  links->addLayout(positie);

  RadioButton1 = new QRadioButton(T("Als nieuwe uitslag"));
  RadioButton2 = new QRadioButton(T("Wijzig uitslag kolom :"));
  auto* kolomKeuze = new QButtonGroup(this);
  kolomKeuze->addButton(RadioButton1);
  kolomKeuze->addButton(RadioButton2);
  SpinEdit1 = new QSpinBox;
  SpinEdit1->setRange(1, MaxUitslagen);
  Button4 = new QPushButton(T("Haal uitslag"));
  Button4->setAutoDefault(false);
  auto* kolom = new QGridLayout;
  kolom->addWidget(RadioButton1, 0, 0, 1, 2);
  kolom->addWidget(RadioButton2, 1, 0);
  kolom->addWidget(SpinEdit1, 1, 1);
  kolom->addWidget(Button4, 2, 1);

  RadioGroup1 = new QGroupBox(T("Startnr. dat niet voorkomt :"));
  NieuweRijderKnop = new QRadioButton(T("Als nieuwe rijder toevoegen"));
  NegerenKnop = new QRadioButton(T("Negeren"));
  auto* groep = new QVBoxLayout(RadioGroup1);
  groep->addWidget(NieuweRijderKnop);
  groep->addWidget(NegerenKnop);
  NieuweRijderKnop->setChecked(true);

  auto* rechts = new QVBoxLayout;
  rechts->addLayout(kolom);
  rechts->addSpacing(8);
  rechts->addWidget(RadioGroup1);
  rechts->addStretch();

  auto* boven = new QHBoxLayout;
  boven->addLayout(links, 1);
  boven->addLayout(rechts);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boven, 1);
  layout->addWidget(MaakKnoppen());
  Memo1->setMinimumSize(Memo1->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M'))),
                        Memo1->fontMetrics().lineSpacing() * 16);

  connect(RadioButton1, &QRadioButton::toggled, this, &TSnelUit::Inschakelen);
  connect(RadioButton2, &QRadioButton::toggled, this, &TSnelUit::Inschakelen);
  connect(Button4, &QPushButton::clicked, this, &TSnelUit::HaalUitslag);
  connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, &TSnelUit::ToonPositie);
}

void TSnelUit::Laden() {
  TKlasse* k = comp_.Actief();
  const int n = k ? k->NR_Uit() : 0;
  SpinEdit1->setRange(1, std::max(n, 1));
  int huidig = 1;
  if (k && k->SG.Col >= 0 && k->SG.Col < k->SG.ColCount()) {
    const TColData* cd = k->SG.Kolom(k->SG.Col);
    if (cd && cd->mode == VeldUitslag && cd->Data >= 1 && cd->Data <= n) huidig = cd->Data;
  }
  SpinEdit1->setValue(huidig);
  RadioButton1->setChecked(true);
  RadioButton2->setEnabled(n > 0);
  if (n >= MaxUitslagen) {
    RadioButton2->setChecked(true);
    RadioButton1->setEnabled(false);
    ctx_.Gebruiker().Melding(meld::MaxUitslagen);
  }
  Inschakelen();
  ToonPositie();
}

void TSnelUit::Inschakelen() {
  const bool wijzig = RadioButton2->isChecked();
  SpinEdit1->setEnabled(wijzig);
  Button4->setEnabled(wijzig && SlaatPlaatsenOp(comp_.Club));
}

void TSnelUit::ToonPositie() {
  Label2->setText(QString::number(Memo1->textCursor().blockNumber() + 1));
}

std::vector<std::string> TSnelUit::Regels() const {
  QStringList blokken = Memo1->toPlainText().split(QLatin1Char('\n'));
  if (blokken.last().isEmpty()) blokken.removeLast();
  std::vector<std::string> regels;
  regels.reserve(static_cast<std::size_t>(blokken.size()));
  for (const QString& b : blokken) regels.push_back(S(b));
  return regels;
}

bool TSnelUit::EnterToegestaan() {
  std::vector<std::string> blokken;
  for (const QString& b : Memo1->toPlainText().split(QLatin1Char('\n'))) blokken.push_back(S(b));
  const int regel = Memo1->textCursor().blockNumber();
  // A line with nothing typed yet has no start number to compare; the rule below
  // decides whether another empty line may follow.
  const bool leeg = LeesSnelRegel(blokken[static_cast<std::size_t>(regel)]).Startnr.empty();
  if (const int pos = leeg ? 0 : DubbelStartnr(blokken, regel)) {
    ctx_.Gebruiker().Melding(PakPositie(meld::StartnrBestaat, static_cast<std::uint32_t>(pos)));
    return false;
  }
  const std::vector<std::string> regels = Regels();
  return regels.empty() || !regels.back().empty();
}

bool TSnelUit::eventFilter(QObject* o, QEvent* e) {
  if (o == Memo1 && e->type() == QEvent::KeyPress) {
    const int toets = static_cast<QKeyEvent*>(e)->key();
    if ((toets == Qt::Key_Return || toets == Qt::Key_Enter) && !EnterToegestaan()) return true;
  }
  return TDialoog::eventFilter(o, e);
}

void TSnelUit::HaalUitslag() {
  TKlasse* k = comp_.Actief();
  Memo1->clear();
  if (!k) return;
  // The grid behind now shows the class in that order; an order is no reason to save.
  ctx_.Wijzig({}, voor::Niets, [&] {
    Memo1->setPlainText(Samen(kzo::HaalUitslag(comp_, *k, SpinEdit1->value())));
    return TWijziging{TWijziging::TSoort::Cellen, comp_.ActieveTab, false};
  });
}

bool TSnelUit::Toepassen() {
  TKlasse* k = comp_.Actief();
  if (!k) return true;
  std::vector<std::string> regels = Regels();
  const TSnelKeuze keuze{RadioButton2->isChecked() ? SpinEdit1->value() : 0,
                         NieuweRijderKnop->isChecked()};
  TSnelUitkomst u;
  ctx_.Wijzig({}, voor::Niets, [&]() -> std::optional<TWijziging> {
    u = SnelUitslagen(comp_, *k, regels, keuze);
    if (u.Uitslag <= 0) return std::nullopt;
    return TWijziging{TWijziging::TSoort::Klasse, comp_.ActieveTab};
  });
  // Open again on the lines as checked, empty ones gone.
  if (u.Afloop == TSnelAfloop::Verbeteren) Memo1->setPlainText(Samen(regels));
  if (u.Melding != 0) ctx_.Gebruiker().Melding(u.Melding);
  return u.Afloop != TSnelAfloop::Verbeteren;
}

void TSnelUit::done(int r) {
  Memo1->clear();
  TDialoog::done(r);
}

}  // namespace kzo
