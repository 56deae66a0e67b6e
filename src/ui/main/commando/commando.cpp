/*
 * Builds the main window's commands as QActions and puts them in the menu bar, the toolbar and the
 * grid's context menu. It also keeps their enabled state up to date. An action is on only when its
 * rule, stored by Zet, and Beschikbaar both allow it; handlers are attached through Registreer.
 * The recent-file entries in the Bestand menu are rebuilt from the user settings when that menu
 * opens or a file change is reported, and they emit RecentGekozen. Menus work out their
 * state-dependent commands, such as DQ and Waarom, just before they show.
 */
#include "ui/main/commando/commando.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <initializer_list>
#include <utility>

#include "core/file/gebruikersinstellingen.h"
#include "core/model/competitie.h"
#include "ui/main/venster/iconen.h"
#include "ui/widgets/context.h"
#include "ui/widgets/tekst.h"

namespace kzo {

// The order matters. Maak must create every action before icons, shortcuts and menus look them up
// through Actie. The menus must also exist before BestandCommandos hides two of them.
TCommando::TCommando(QMainWindow& venster, TContext& ctx) : QObject(&venster), ctx_(ctx) {
  Maak(actie::Nieuw, T("&Nieuw …"), T("Nieuwe Club"));
  Maak(actie::Ongedaan, T("&Ongedaan maken"), {}, QKeySequence(Qt::CTRL | Qt::Key_Z));
  Maak(actie::Opnieuw, T("Opni&euw"), {}, QKeySequence(Qt::CTRL | Qt::Key_Y));
  Maak(actie::Openen, T("&Openen …"), T("Open bestand"));
  Maak(actie::KlasseToevoegen, T("&Klasse uit bestand toevoegen …"));
  Maak(actie::Bewaren, T("&Bewaren"), T("Bewaar gegevens"), QKeySequence(Qt::CTRL | Qt::Key_S));
  Maak(actie::Bewaar, T("&Bewaar"), T("Gegevens bewaren"));
  Maak(actie::BewaarAls, T("B&ewaar als …"));
  Maak(actie::Uitvoer, T("&Uitvoer tekst/html bestand …"));
  Maak(actie::Publiceren, T("&Publiceren …"), T("De stand als website"));
  Maak(actie::Printen, T("P&rinteen …"), T("Afdrukken"));
  Maak(actie::Afsluiten, T("&Afsluiten"));
  Maak(actie::Rijder, T("&Gegevens rijder …"), T("Gegevens rijder bewerken"),
       QKeySequence(Qt::Key_F5));
  Maak(actie::RijderToevoegen, T("&Rijder toevoegen …"), T("Een rijder toevoegen"),
       QKeySequence(Qt::Key_F2));
  Maak(actie::RijderVerwijderen, T("R&ijder verwijderen …"), T("Rijder verwijderen"));
  Maak(actie::VerwijderBM, T("&Verwijder rijder buitenmededingen …"));
  Maak(actie::Kopieer, T("&Kopieer rijdergegevens / Klasse …"));
  Maak(actie::Plakken, T("&Plakken rijdersgegevens"));
  Maak(actie::SnelUitslagen, T("&Snel uitslagen toevoegen …"), T("Snel uitslagen toevoegen"));
  Maak(actie::UitslagImporteren, T("Uits&lag importeren …"));
  Maak(actie::RijdersImporteren, T("Rijders i&mporteren …"));
  Maak(actie::UitslagKolommen, T("&Uitslag kolommen toevoegen …"));
  Maak(actie::UitslagenWissen, T("Ui&tslagen wissen / verwijderen …"));
  Maak(actie::DQ, T("&Diskwalificatie (DQ), dnf, dns …"));
  Maak(actie::InformatieUitslagen, T("I&nformatie uitslagen …"), T("Informatie uitslagen"));
  Maak(actie::ControleUitslagen, T("&Controle uitslagen …"), T("Uitslagen controleren"));
  Maak(actie::Eindstanden, T("&Eindstanden …"), T("Eindstanden berekenen"));
  Maak(actie::VerwijderEindstanden, T("&Verwijder eindstanden"));
  Maak(actie::Waarom, T("&Waarom deze volgorde? …"));
  Maak(actie::Dagklassement, T("&Dagklassement …"), T("Bereken dagklassement"));
  Maak(actie::Snelzoeken, T("&Snelzoeken"), {}, QKeySequence(Qt::Key_F3));
  Maak(actie::UitgebreidZoeken, T("&Uitgebreid zoeken …"));
  Maak(actie::AllesSelecteren, T("&Alles selecteren"));
  Maak(actie::SelecteerOneven, T("S&electeer oneven plaatsen"));
  Maak(actie::SelectieOmkeren, T("Se&lectie omkeren"));
  Maak(actie::SelectieOpheffen, T("Sele&ctie opheffen"), {}, QKeySequence(Qt::Key_F4));
  Maak(actie::Sorteren, T("S&orteren …"));
  Maak(actie::ClubGegevens, T("&Club gegevens …"));
  Maak(actie::Weergave, T("&Weergave …"));
  Maak(actie::Algemeen, T("&Algemeen …"));
  Maak(actie::Help, T("&Help …"), T("Help"));
  Maak(actie::Informatie, T("&Informatie …"));

  // Bewaar and Bewaren share one icon, but only Bewaar goes on the toolbar.
  const std::pair<int, TIcoon> kIconen[] = {
      {actie::Nieuw, TIcoon::Nieuw},
      {actie::Openen, TIcoon::Openen},
      {actie::Bewaar, TIcoon::Bewaar},
      {actie::Bewaren, TIcoon::Bewaar},
      {actie::Printen, TIcoon::Printen},
      {actie::Rijder, TIcoon::Rijder},
      {actie::RijderToevoegen, TIcoon::RijderToevoegen},
      {actie::RijderVerwijderen, TIcoon::RijderVerwijderen},
      {actie::SnelUitslagen, TIcoon::SnelUitslagen},
      {actie::InformatieUitslagen, TIcoon::InformatieUitslagen},
      {actie::ControleUitslagen, TIcoon::ControleUitslagen},
      {actie::Eindstanden, TIcoon::Eindstanden},
      {actie::Dagklassement, TIcoon::Dagklassement},
      {actie::Help, TIcoon::Help},
  };
  for (const auto& [nr, icoon] : kIconen) Actie(nr)->setIcon(MaakIcoon(icoon));

  // The keys every desktop gives these commands, beside the program's own, which take none
  // of them.
  const std::pair<int, QKeySequence> kDesktopToetsen[] = {
      {actie::Nieuw, QKeySequence(Qt::CTRL | Qt::Key_N)},
      {actie::Openen, QKeySequence(Qt::CTRL | Qt::Key_O)},
      {actie::BewaarAls, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {actie::Printen, QKeySequence(Qt::CTRL | Qt::Key_P)},
      {actie::Afsluiten, QKeySequence(Qt::CTRL | Qt::Key_Q)},
  };
  // These are set after Maak, and none of these five got a key there, so each ends with just this
  // desktop key.
  for (const auto& [nr, toets] : kDesktopToetsen) {
    Actie(nr)->setShortcut(toets);
    Actie(nr)->setShortcutContext(Qt::WindowShortcut);
  }

  BouwMenus(venster);
  BouwKnoppenbalk(venster);
  BouwContextmenu(venster);

  // Always on: commands that need no open competition.
  for (int nr :
       {actie::Nieuw, actie::Openen, actie::Afsluiten, actie::ClubGegevens, actie::Weergave,
        actie::Algemeen, actie::Help, actie::Informatie, actie::AllesSelecteren,
        actie::SelecteerOneven, actie::SelectieOmkeren, actie::SelectieOpheffen, actie::Kopieer,
        actie::UitslagKolommen, actie::UitslagenWissen, actie::VerwijderBM, actie::Snelzoeken,
        actie::UitgebreidZoeken, actie::Sorteren})
    Zet(nr, true);
  // Zet stores the rule even while the action stays off, so a later Registreer applies it.
  Zet(actie::Plakken, false);  // until a copied rider is on the clipboard
  // ZetBewaar switches this on with the competition's modified state.
  Zet(actie::Bewaar, false);
  Zet(actie::DQ, false);
  Zet(actie::VerwijderEindstanden, false);
  Zet(actie::Waarom, false);
  // This hides Bewerken and Zoeken and switches off the commands that need an open competition,
  // until BestandCommandos(true) is called. Actions in the hidden menus keep their shortcuts,
  // because each one is also added to the window.
  BestandCommandos(false);
}

// Creates the action, owned by the main window and switched off, and stores it under its number in
// acties_, where Actie finds it.
QAction* TCommando::Maak(int nr, const QString& tekst, const QString& hint,
                         const QKeySequence& toets) {
  auto* a = new QAction(tekst, parent());
  if (!hint.isEmpty()) a->setToolTip(hint);
  if (!toets.isEmpty()) {
    a->setShortcut(toets);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  acties_[static_cast<std::size_t>(nr)] = a;
  a->setEnabled(false);
  // Whoever switches it on (the editor's menu does), a command without handler stays off.
  connect(a, &QAction::changed, this, [this, a, nr] {
    // Switching the action off here fires changed again. isEnabled is then false, so the handler
    // stops there.
    if (a->isEnabled() && !Beschikbaar(nr)) a->setEnabled(false);
  });
  return a;
}

// The connection uses the receiver as context, so Qt drops it when the receiver is destroyed.
// Registreer marks the command registered, then reapplies the stored rule from Regel, so a command
// switched on before its handler came is enabled now.
void TCommando::Registreer(int nr, QObject* ontvanger, std::function<void()> handler) {
  connect(Actie(nr), &QAction::triggered, ontvanger, [h = std::move(handler)] { h(); });
  geregistreerd_[static_cast<std::size_t>(nr)] = true;
  Zet(nr, Regel(nr));
}

void TCommando::Zet(int nr, bool aan) {
  regel_[static_cast<std::size_t>(nr)] = aan;
  // Both the stored rule and Beschikbaar must hold, so a stored true can still leave the action
  // off.
  Actie(nr)->setEnabled(aan && Beschikbaar(nr));
}

void TCommando::BouwMenus(QMainWindow& venster) {
  QMenuBar* balk = venster.menuBar();
  // 0 in a list marks a separator, so a command numbered 0 could not be placed in a menu.
  auto menu = [&](TMenu m, const char* titel, std::initializer_list<int> nrs) {
    QMenu* mn = balk->addMenu(T(titel));
    for (int nr : nrs) {
      if (nr == 0) {
        mn->addSeparator();
      } else {
        mn->addAction(Actie(nr));
        venster.addAction(Actie(nr));  // shortcuts work while a menu is hidden
      }
    }
    // menus_ keeps each menu by its TMenu, for the aboutToShow hooks and for BestandCommandos and
    // UitslagCommandos.
    menus_[m] = mn;
  };
  menu(MenuBestand, "&Bestand",
       {actie::Nieuw, actie::Openen, actie::KlasseToevoegen, 0, actie::Bewaren, actie::BewaarAls,
        actie::Uitvoer, actie::Publiceren, 0, actie::Printen, 0, actie::Afsluiten});
  menu(MenuBewerken, "B&ewerken",
       {actie::Ongedaan,
        actie::Opnieuw,
        0,
        actie::Rijder,
        actie::RijderToevoegen,
        actie::RijdersImporteren,
        actie::RijderVerwijderen,
        actie::VerwijderBM,
        0,
        actie::Kopieer,
        actie::Plakken,
        0,
        actie::SnelUitslagen,
        actie::UitslagImporteren,
        actie::UitslagKolommen,
        actie::UitslagenWissen,
        actie::DQ,
        0,
        actie::InformatieUitslagen,
        actie::ControleUitslagen});
  menu(MenuBerekenen, "Be&rekenen",
       {actie::Eindstanden, actie::VerwijderEindstanden, actie::Waarom, actie::Dagklassement});
  menu(MenuZoeken, "&Zoeken/Sorteren",
       {actie::Snelzoeken, actie::UitgebreidZoeken, 0, actie::AllesSelecteren,
        actie::SelecteerOneven, actie::SelectieOmkeren, actie::SelectieOpheffen, 0,
        actie::Sorteren});
  menu(MenuInstellingen, "&Instellingen",
       {actie::ClubGegevens, actie::Weergave, 0, actie::Algemeen});
  menu(MenuHelp, "&Help", {actie::Help, actie::Informatie});

  // DQ's state is computed from the context each time Bewerken opens, rather than kept up to date
  // in between.
  connect(menus_[MenuBewerken], &QMenu::aboutToShow, this, &TCommando::BijBewerkenOpenen);
  // Opening and saving change the list; so may another window of the program.
  connect(menus_[MenuBestand], &QMenu::aboutToShow, this, &TCommando::VernieuwRecent);
  connect(&ctx_, &TContext::Gewijzigd, this, [this](const TWijziging& w) {
    if (w.soort == TWijziging::TSoort::Bestand || w.soort == TWijziging::TSoort::Bewaard)
      VernieuwRecent();
  });
  // This fills the list once at start-up, before any menu has opened.
  VernieuwRecent();
  connect(menus_[MenuBerekenen], &QMenu::aboutToShow, this, &TCommando::BijBerekenenOpenen);
}

// For example, with names a and b, the entries "&1 a" and "&2 b" and a separator go just above
// Afsluiten. All three are kept in recent_, so the next rebuild removes exactly these.
void TCommando::VernieuwRecent() {
  QStringList namen;
  for (const auto& n : RecenteBestanden(ctx_.Instellingen())) namen << Q(n);
  if (namen == recentNamen_) return;  // most changes leave the list as it is
  recentNamen_ = namen;
  QMenu* menu = menus_[MenuBestand];
  for (QAction* a : recent_) {
    menu->removeAction(a);
    a->deleteLater();  // it may be the one being triggered
  }
  recent_.clear();
  if (namen.empty()) return;
  QAction* voor = Actie(actie::Afsluiten);
  int nr = 0;
  for (const QString& naam : namen) {
    QString tekst = naam;
    tekst.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a "&" in a name is no accelerator
    // Numbering from 1 gives the entries the accelerators 1, 2 and so on.
    auto* a = new QAction(QStringLiteral("&%1 %2").arg(++nr).arg(tekst), menu);
    a->setToolTip(naam);
    // naam is captured unescaped, so the signal carries the real path rather than the text with
    // "&&".
    connect(a, &QAction::triggered, this, [this, naam] { emit RecentGekozen(naam); });
    menu->insertAction(voor, a);
    recent_ << a;
  }
  // The separator is kept in recent_ too, so it goes together with the entries.
  recent_ << menu->insertSeparator(voor);
}

void TCommando::BouwKnoppenbalk(QMainWindow& venster) {
  balk_ = new QToolBar(T("Knoppenbalk"), &venster);
  // QMainWindow::saveState identifies toolbars by their object name.
  balk_->setObjectName(QStringLiteral("ActionToolBar1"));
  balk_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  balk_->setIconSize(QSize(24, 24));
  balk_->setMovable(false);
  balk_->setFloatable(false);
  // With the toggle action off, the window's toolbar popup menu cannot hide the bar. Algemeen
  // shows or hides it from the settings instead.
  balk_->toggleViewAction()->setEnabled(false);
  for (int nr : {actie::Nieuw, actie::Openen, actie::Bewaar, actie::Printen, 0, actie::Rijder,
                 actie::RijderToevoegen, actie::RijderVerwijderen, 0, actie::SnelUitslagen,
                 actie::InformatieUitslagen, actie::ControleUitslagen, 0, actie::Eindstanden,
                 actie::Dagklassement, 0, actie::Help}) {
    if (nr == 0)
      balk_->addSeparator();
    else
      balk_->addAction(Actie(nr));
  }
  venster.addToolBar(Qt::TopToolBarArea, balk_);
}

// Most items are separate actions that forward to the command with the same number, and that
// number is kept in data() for BijContextOpenen. DQ is the command's own action.
void TCommando::BouwContextmenu(QMainWindow& venster) {
  context_ = new QMenu(&venster);
  auto item = [&](const char* tekst, int nr) {
    QAction* a = context_->addAction(T(tekst));
    a->setData(nr);
    connect(a, &QAction::triggered, Actie(nr), &QAction::trigger);
    return a;
  };
  item("Rijder&gegevens...", actie::Rijder);
  item("&Rijder toevoegen..", actie::RijderToevoegen);
  item("Rijder &verwijderen...", actie::RijderVerwijderen);
  context_->addSeparator();
  item("&Snel uitslagen toevoegen...", actie::SnelUitslagen);
  item("&Informatie uitslagen...", actie::InformatieUitslagen);
  item("&Controle uitslagen...", actie::ControleUitslagen);
  context_->addAction(Actie(actie::DQ));
  context_->addSeparator();
  // These two items follow ctxUitslagen_ rather than the state of their commands, so they are kept
  // for ZetContext.
  ctxEindstanden_ = item("&Eindstanden berekenen...", actie::Eindstanden);
  ctxDag_ = item("&Dagklassement...", actie::Dagklassement);
  context_->addSeparator();
  item("&Weergave instellen...", actie::Weergave);
  connect(context_, &QMenu::aboutToShow, this, &TCommando::BijContextOpenen);
}

// Hiding the Bewerken and Zoeken menus leaves their commands' enabled state to the rules. The
// listed commands follow the flag.
void TCommando::BestandCommandos(bool aan) {
  menus_[MenuBewerken]->menuAction()->setVisible(aan);
  menus_[MenuZoeken]->menuAction()->setVisible(aan);
  for (int nr :
       {actie::Rijder, actie::KlasseToevoegen, actie::Bewaren, actie::BewaarAls, actie::Printen,
        actie::RijderToevoegen, actie::RijderVerwijderen, actie::SnelUitslagen, actie::Publiceren,
        actie::UitslagImporteren, actie::RijdersImporteren})
    Zet(nr, aan);
}

// The flag is stored in ctxUitslagen_ so BijContextOpenen can apply it again each time the context
// menu opens.
void TCommando::UitslagCommandos(bool heeftUitslagen) {
  menus_[MenuBerekenen]->menuAction()->setVisible(heeftUitslagen);
  for (int nr : {actie::Uitvoer, actie::InformatieUitslagen, actie::ControleUitslagen,
                 actie::Eindstanden, actie::Dagklassement})
    Zet(nr, heeftUitslagen);
  ctxUitslagen_ = heeftUitslagen;
  ZetContext(ctxEindstanden_, actie::Eindstanden, heeftUitslagen);
  ZetContext(ctxDag_, actie::Dagklassement, heeftUitslagen);
}

// A context item is on only when both the flag and Beschikbaar for its command allow it.
void TCommando::ZetContext(QAction* a, int nr, bool aan) { a->setEnabled(aan && Beschikbaar(nr)); }

void TCommando::ZetBewaar(bool gewijzigd) { Zet(actie::Bewaar, gewijzigd); }

void TCommando::ZetOngedaan(bool terug, bool vooruit) {
  Zet(actie::Ongedaan, terug);
  Zet(actie::Opnieuw, vooruit);
}

// For example, "&Openen …" becomes "Openen" and "B&ewaar als …" becomes "Bewaar als".
QString TCommando::StapNaam(int nr) const {
  QString t = Actie(nr)->text();
  t.remove(QLatin1Char('&'));
  t.remove(QStringLiteral("…"));
  return t.trimmed();
}

void TCommando::BijBewerkenOpenen() { Zet(actie::DQ, DQToegestaan(ctx_)); }

// Voorbereiden runs before the competition and the active class are read for the checks below.
void TCommando::BijBerekenenOpenen() {
  ctx_.Voorbereiden(voor::Bewerking);
  Zet(actie::VerwijderEindstanden, HeeftEindstanden(ctx_.Competitie()));
  const TKlasse* k = ctx_.Klasse();
  // Waarom is on only with an active class whose BN is above 0. With no class, or with BN 0 or
  // less, it stays off.
  Zet(actie::Waarom, k && k->BN > 0);
}

void TCommando::BijContextOpenen() {
  // DQ is set on the command's own action, which sits in this menu, so the loop skips it.
  Zet(actie::DQ, DQToegestaan(ctx_));
  // The grid's items run the commands of the same name and follow their state.
  for (QAction* a : context_->actions()) {
    if (a->isSeparator() || a == Actie(actie::DQ)) continue;
    if (a == ctxEindstanden_ || a == ctxDag_)
      ZetContext(a, a->data().toInt(), ctxUitslagen_);
    else
      a->setEnabled(Actie(a->data().toInt())->isEnabled());
  }
}

}  // namespace kzo
