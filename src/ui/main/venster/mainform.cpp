#include "ui/main/venster/mainform.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

#include "core/file/bestand.h"
#include "core/file/gebruikersinstellingen.h"
#include "core/file/meldingen.h"
#include "ui/main/afdruk/afdrukcommando.h"
#include "ui/main/commando/algemeencommando.h"
#include "ui/main/commando/bestandcommando.h"
#include "ui/main/commando/clubcommando.h"
#include "ui/main/commando/commando.h"
#include "ui/main/commando/eindstandcommando.h"
#include "ui/main/commando/ongedaancommando.h"
#include "ui/main/commando/rijdercommando.h"
#include "ui/main/commando/uitvoercommando.h"
#include "ui/main/correctie/aanvulcommando.h"
#include "ui/main/correctie/controlecommando.h"
#include "ui/main/correctie/kopiecommando.h"
#include "ui/main/correctie/verwijdercommando.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/main/overzicht/dagcommando.h"
#include "ui/main/overzicht/sorteercommando.h"
#include "ui/main/overzicht/weergavecommando.h"
#include "ui/main/overzicht/zoekcommando.h"
#include "ui/main/racedag/dqcommando.h"
#include "ui/main/racedag/importcommando.h"
#include "ui/main/racedag/infocommando.h"
#include "ui/main/racedag/kolomcommando.h"
#include "ui/main/racedag/snelcommando.h"
#include "ui/main/uitleg/waaromcommando.h"
#include "ui/main/uitvoer/publiceercommando.h"
#include "ui/main/venster/hulp.h"
#include "ui/main/venster/opstart.h"
#include "ui/main/venster/status.h"
#include "ui/widgets/gebruiker.h"

namespace kzo {

namespace {
const QString kTitel = QStringLiteral("Kzobaan");
}

TMainForm::TMainForm(IGebruiker& gebruiker, IInstellingenOpslag& instellingen,
                     IBestandsOpslag& bestanden, const TKlok& klok, QWidget* ouder)
    : QMainWindow(ouder), ctx_(new TContext(gebruiker, instellingen, bestanden, klok, this)) {
  setWindowTitle(MetWijzigteken(kTitel));
  ctx_->ZetVenster(this);

  auto* midden = new QWidget(this);
  auto* laag = new QVBoxLayout(midden);
  laag->setContentsMargins(0, 0, 0, 0);
  laag->setSpacing(0);
  grid_ = new TKlasseGrid(*ctx_, midden);
  tabs_ = new QTabBar(midden);
  tabs_->setObjectName(QStringLiteral("TabControl1"));
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setExpanding(false);
  tabs_->setDocumentMode(true);
  tabs_->setUsesScrollButtons(true);
  laag->addWidget(grid_, 1);
  laag->addWidget(tabs_, 0, Qt::AlignLeft);
  setCentralWidget(midden);

  const int breedte[3] = {90, 200, 200};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(this);
    l->setAlignment(Qt::AlignCenter);
    // The rider and the last panel grow with their text: a long name with
    // "(Buitenmededinging)" or a net-method text is often longer than the width.
    if (i == 0)
      l->setFixedWidth(breedte[i]);
    else
      l->setMinimumWidth(breedte[i]);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    statusBar()->addWidget(l, i < 2 ? 0 : 1);
    panelen_[static_cast<std::size_t>(i)] = l;
  }

  commando_ = new TCommando(*this, *ctx_);
  grid_->ZetDQActie(commando_->Actie(actie::DQ));
  MaakCommandos();
  Luister();

  // Creation: no competition, defaults, EindOptie 87, placement from the settings.
  ctx_->Competitie().StandaardInstellingen(DatumNu(ctx_->Klok()));
  BouwTabs();
  BestandCommandos(false);
  ToonInvoerwijze();
  resize(628, 442);
  PlaatsVenster();
}

TMainForm::~TMainForm() = default;

// Every command with its handler; a command not registered here stays disabled.
void TMainForm::MaakCommandos() {
  TCommando& c = *commando_;
  bestand_ = new TBestandCommando(*ctx_, this);
  bestand_->Registreer(c);
  (new TAanvulCommando(*ctx_, this))->Registreer(c);
  (new TClubCommando(*ctx_, *bestand_, this))->Registreer(c);
  rijder_ = new TRijderCommando(*ctx_, *grid_, this);
  rijder_->Registreer(c);
  (new TUitvoerCommando(*ctx_, this))->Registreer(c);
  (new TAfdrukCommando(*ctx_, this))->Registreer(c);
  (new TPubliceerCommando(*ctx_, this))->Registreer(c);
  (new TWaaromCommando(*ctx_, this))->Registreer(c);
  (new TEindstandCommando(*ctx_, this))->Registreer(c);
  (new TInfoCommando(*ctx_, this))->Registreer(c);
  (new TControleCommando(*ctx_, this))->Registreer(c);
  (new TKolomCommando(*ctx_, this))->Registreer(c);
  (new TKopieCommando(*ctx_, *grid_, this))->Registreer(c);
  (new TDQCommando(*ctx_, this))->Registreer(c);
  (new TDagCommando(*ctx_, this))->Registreer(c);
  (new TSnelCommando(*ctx_, this))->Registreer(c);
  (new TImportCommando(*ctx_, this))->Registreer(c);
  (new TSorteerCommando(*ctx_, this))->Registreer(c);
  (new TVerwijderCommando(*ctx_, *rijder_, this))->Registreer(c);
  (new TZoekCommando(*ctx_, this))->Registreer(c);
  (new TWeergaveCommando(*ctx_, this))->Registreer(c);
  (new TAlgemeenCommando(*ctx_, c, this))->Registreer(c);
  (new TOngedaanCommando(*ctx_, c, this))->Registreer(c);
  c.Registreer(actie::Afsluiten, this, [this] { close(); });
  c.Registreer(actie::AllesSelecteren, this,
               [this] { Selectie(actie::AllesSelecteren, [this] { grid_->AllesSelecteren(); }); });
  c.Registreer(actie::SelecteerOneven, this,
               [this] { Selectie(actie::SelecteerOneven, [this] { grid_->SelecteerOneven(); }); });
  c.Registreer(actie::SelectieOmkeren, this,
               [this] { Selectie(actie::SelectieOmkeren, [this] { grid_->SelectieOmkeren(); }); });
  c.Registreer(actie::SelectieOpheffen, this, [this] {
    Selectie(actie::SelectieOpheffen, [this] { grid_->SelectieOpheffen(); });
  });
}

// What the context says changed, and what the grid says was chosen.
void TMainForm::Luister() {
  TContext& c = *ctx_;
  connect(&c, &TContext::Gewijzigd, this, &TMainForm::NaWijziging);
  connect(&c, &TContext::HulpGevraagd, this, &TMainForm::Hulp);
  connect(&c, &TContext::BerichtOntvangen, this, &TMainForm::Bericht);
  connect(&c, &TContext::GridFocusGevraagd, this, [this] {
    activateWindow();
    grid_->Grid()->setFocus(Qt::OtherFocusReason);
  });

  // Back from another program that does not hand over the window (some platforms say only
  // this).
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s == Qt::ApplicationActive)
      QTimer::singleShot(0, bestand_, &TBestandCommando::ControleerSchijf);
  });

  connect(tabs_, &QTabBar::currentChanged, this, [this] { TabControl1Change(); });
  connect(grid_, &TKlasseGrid::CelGekozen, this, &TMainForm::CelGekozen);
  // The DQ letters, and typing on a DQ, dnf or dns, open the disqualification dialog.
  connect(grid_, &TKlasseGrid::DQGevraagd, findChild<TDQCommando*>(),
          &TDQCommando::Diskwalificatie);

  TStringGrid* sg = grid_->Grid();
  sg->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(sg, &QWidget::customContextMenuRequested, this,
          [this, sg](const QPoint& pos) { commando_->Contextmenu()->popup(sg->mapToGlobal(pos)); });

  // F1: the window's own help context.
  auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
  connect(f1, &QShortcut::activated, this, [this] { Hulp(helpContext_); });
}

// ---- start-up and closing ----

void TMainForm::PlaatsVenster() {
  if (!VensterBewaren(ctx_->Instellingen())) return;
  TVenster v;
  if (!LeesVenster(ctx_->Instellingen(), v)) return;
  const QScreen* scherm = QGuiApplication::primaryScreen();
  const TPlaatsing p = BepaalPlaatsing(v, scherm ? scherm->geometry().size() : QSize(800, 600));
  if (p.soort == TPlaatsing::Maximaliseren) {
    setWindowState(Qt::WindowMaximized);
  } else if (p.soort == TPlaatsing::Normaal) {
    setWindowState(Qt::WindowNoState);
    resize(p.rect.size());
    move(p.rect.topLeft());
  }
}

void TMainForm::BewaarPlaatsing() {
  if (isMinimized()) return;
  const int staat = isMaximized() ? 2 : 0;
  const QRect r = isMaximized() ? normalGeometry() : QRect(pos(), size());
  try {
    SchrijfVenster(ctx_->Instellingen(), VensterVan(r, staat));
  } catch (const std::exception& fout) {
    ctx_->Gebruiker().Fout(Q(fout.what()));
  }
}

void TMainForm::ZetOpstart(const QString& commandoRegel, const QStringList& parameters) {
  autoOpstart_ = true;
  opstartRegel_ = commandoRegel;
  opstartParameters_ = parameters;
}

void TMainForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (autoOpstart_ && ctx_->StartStempel() == 0) {
    autoOpstart_ = false;
    // After the first paint, so that prompts appear over a drawn window.
    QTimer::singleShot(0, this, [this] { Opstarten(opstartRegel_, opstartParameters_); });
  }
}

void TMainForm::Opstarten(const QString& commandoRegel, const QStringList& parameters) {
  if (ctx_->StartStempel() != 0) return;
  const std::int32_t stempel = DatumNu(ctx_->Klok());
  ctx_->ZetStartStempel(stempel != 0 ? stempel : 1);  // zero means "not started"
  IInstellingenOpslag& inst = ctx_->Instellingen();
  ctx_->ZetBeginMap(Q(LeesTekst2(inst, kKzoWork)));
  commando_->Knoppenbalk()->setVisible(KnoppenbalkZichtbaar(inst));

  const QString naam = CommandoRegelBestand(commandoRegel, parameters);
  if (!naam.isEmpty() && ctx_->Bestanden().Bestaat(S(naam))) {
    bestand_->Laden(naam);
    return;
  }
  if (!naam.isEmpty()) ctx_->Gebruiker().Melding(meld::BestandOntbreekt);
  switch (StartActie(inst)) {
    case 1:
      bestand_->Openen();
      break;
    case 2: {
      // A last file that is gone (moved, renamed, another drive) is said, not passed over.
      const std::string laatste = LaatsteBestand(inst);
      if (!laatste.empty() && !ctx_->Bestanden().Bestaat(laatste))
        ctx_->Gebruiker().Melding(meld::BestandOntbreekt);
      else
        bestand_->Laden(Q(laatste));
      break;
    }
    default:
      break;
  }
}

bool TMainForm::event(QEvent* e) {
  // Back in the window: was the file changed meanwhile? After the activation itself, so
  // that a question appears over a window that is really there.
  if (e->type() == QEvent::WindowActivate)
    QTimer::singleShot(0, bestand_, &TBestandCommando::ControleerSchijf);
  return QMainWindow::event(e);
}

void TMainForm::closeEvent(QCloseEvent* e) {
  ctx_->Voorbereiden(voor::Bewerking);
  if (!bestand_->VraagBewaren()) {
    e->ignore();
    return;
  }
  BewaarPlaatsing();
  bestand_->Sluiten();
  e->accept();
}

// ---- classes and tabs ----

void TMainForm::BouwTabs() {
  const TCompetitie& comp = ctx_->Competitie();
  const QSignalBlocker stil(tabs_);
  while (tabs_->count() > 0) tabs_->removeTab(tabs_->count() - 1);
  for (int t = 0; t < static_cast<int>(comp.Tabs.size()); ++t) tabs_->addTab(Q(comp.TabTekst(t)));
  tabs_->setCurrentIndex(std::clamp(comp.ActieveTab, 0, tabs_->count() - 1));
}

void TMainForm::ToonCompetitie() {
  TCompetitie& comp = ctx_->Competitie();
  comp.ZorgVoorTab();
  BouwTabs();
  BestandCommandos(comp.AantalKlassen() > 0);
  TabControl1Change();
  WerkGewijzigdBij();
}

void TMainForm::ToonTab(int tab) {
  {
    const QSignalBlocker stil(tabs_);
    tabs_->setCurrentIndex(tab);
  }
  TabControl1Change();
}

void TMainForm::TabControl1Change() {
  TCompetitie& comp = ctx_->Competitie();
  const int tab = tabs_->currentIndex();
  TKlasse* k = comp.Klasse(tab);
  if (k) {
    {
      // What the steps before the switch store belongs to the class being left.
      const QSignalBlocker stil(tabs_);
      wisselt_ = true;
      ctx_->Voorbereiden(voor::Tabwissel | voor::Opslaan);
      wisselt_ = false;
    }
    comp.ActieveTab = tab;
    grid_->ToonKlasse(k);
    ZetTitel();
    UitslagCommandos();
    grid_->Grid()->setFocus();
    StatusHuidigeCel();
  } else if (!comp.AantalKlassen()) {
    comp.ActieveTab = 0;
    grid_->ToonKlasse(nullptr);
    ZetTitel();
    UitslagCommandos();
  }
  ToonInvoerwijze();
}

void TMainForm::ZetTitel() {
  const TKlasse* k = grid_->Klasse();
  QString titel = k ? VensterTitel(ctx_->Competitie().Club.Clubnaam.Get(), k->Naam()) : kTitel;
  // Another program has the file: "Bewaren" will ask for another name, so say so up front.
  if (bestand_ && bestand_->AlleenLezen()) titel += T(" (alleen-lezen)");
  setWindowTitle(MetWijzigteken(titel));
}

// ---- what a change touched ----

void TMainForm::NaWijziging(const TWijziging& w) {
  using Soort = TWijziging::TSoort;
  const TCompetitie& comp = ctx_->Competitie();
  switch (w.soort) {
    case Soort::Positie:
      // Another class chosen is a switch; the grid moves its cursor itself.
      if (comp.ActieveTab != tabs_->currentIndex() && !wisselt_)
        ToonTab(comp.ActieveTab);
      else
        StatusHuidigeCel();
      break;
    case Soort::Cellen:
      // The grid shows the cells itself. (An edit stored while the user switches tabs
      // belongs to the class being left.)
      StatusHuidigeCel();
      break;
    case Soort::Klasse:
    case Soort::Instellingen:
      // Switching to the class again lays out its grid, colours its series and sets the
      // result-dependent commands.
      ToonTab(comp.ActieveTab);
      break;
    case Soort::Klassen:
    case Soort::Club:
    case Soort::Bestand:
      ToonCompetitie();
      break;
    case Soort::Bewaard:
      ZetTitel();  // saved under another name: no longer read-only
      break;
  }
  UitslagCommandos();
  ToonInvoerwijze();
  WerkGewijzigdBij();
}

// ---- commands' state and status bar ----

void TMainForm::BestandCommandos(bool aan) {
  commando_->BestandCommandos(aan);
  helpContext_ = aan ? 10 : 1;
  UitslagCommandos();
}

void TMainForm::UitslagCommandos() {
  const TKlasse* k = ctx_->Competitie().Actief();
  commando_->UitslagCommandos(k && k->NR_Uit() > 0);
}

void TMainForm::WerkGewijzigdBij() {
  const bool gewijzigd = ctx_->Competitie().IsGewijzigd();
  commando_->ZetBewaar(gewijzigd);
  setWindowModified(gewijzigd);
}

void TMainForm::ToonInvoerwijze() {
  panelen_[0]->setText(InvoerwijzeTekst(ctx_->Competitie().Club));
}

void TMainForm::CelGekozen(int col, int row) {
  const TKlasse* k = grid_->Klasse();
  panelen_[2]->clear();
  if (!k) return;
  const TClubInfo& club = ctx_->Competitie().Club;
  if (auto t = RijderPaneelTekst(*k, row, club)) panelen_[1]->setText(*t);
  panelen_[2]->setText(KolomPaneelTekst(*k, col, row, club));
}

void TMainForm::StatusHuidigeCel() {
  if (grid_->Klasse()) CelGekozen(grid_->Grid()->Col(), grid_->Grid()->Row());
}

QString TMainForm::Paneel(int i) const { return panelen_[static_cast<std::size_t>(i)]->text(); }

void TMainForm::Bericht(int soort, std::int32_t stempel) {
  if (stempel == 0 || stempel != ctx_->StartStempel()) return;
  if (soort == 1) TabControl1Change();
  // 2, the synchronisation of result information, is answered by TInfoCommando.
}

// ---- commands ----

// The marks are saved with the file, so a selection is a step; it is no reason to save.
void TMainForm::Selectie(int nr, const std::function<void()>& opdracht) {
  if (!grid_->Klasse()) return;
  ctx_->Wijzig(commando_->StapNaam(nr), voor::Bewerking, [&]() -> std::optional<TWijziging> {
    opdracht();
    return TWijziging{TWijziging::TSoort::Cellen, ctx_->Competitie().ActieveTab, false};
  });
}

void TMainForm::Hulp(int context) {
  // The help folder that was set, else the program's own folder (not the working folder).
  ToonHulp(context,
           Q(ProgrammaMap(ctx_->Instellingen(), S(QCoreApplication::applicationDirPath()))),
           ctx_->Gebruiker(), this);
}

}  // namespace kzo
