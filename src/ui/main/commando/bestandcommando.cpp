#include "ui/main/commando/bestandcommando.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "core/file/bestand.h"
#include "core/file/gebruikersinstellingen.h"
#include "platform/bestandsslot.h"
#include "ui/main/commando/commando.h"
#include "ui/widgets/context.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/tekst.h"

namespace kzo {

namespace {
// How long opening or saving waits for a kzo-tool run that is writing the file.
constexpr int kToolWachtMs = 3000;
// Well within the time after which other computers take a lock for abandoned.
constexpr int kVerversMs = 60 * 1000;
}  // namespace

TBestandCommando::TBestandCommando(TContext& ctx, QObject* ouder) : QObject(ouder), ctx_(ctx) {
  auto* ververs = new QTimer(this);
  connect(ververs, &QTimer::timeout, this, [this] {
    if (slot_) slot_->Ververs();
  });
  ververs->start(kVerversMs);
  // "Nieuw …" leaves the file: its lock goes.
  connect(&ctx_, &TContext::Gewijzigd, this, [this](const TWijziging& w) {
    if (w.soort == TWijziging::TSoort::Bestand && ctx_.Competitie().Bestandsnaam.empty())
      LaatBestandLos();
  });
}

TBestandCommando::~TBestandCommando() = default;

void TBestandCommando::Registreer(TCommando& c) {
  c.Registreer(actie::Openen, this, [this] { Openen(); });
  c.Registreer(actie::Bewaren, this, [this] { Bewaren(); });
  c.Registreer(actie::Bewaar, this, [this] { Bewaren(); });
  c.Registreer(actie::BewaarAls, this, [this] {
    ctx_.Voorbereiden(voor::Bewerking | voor::Eindstanden);
    BewaarAls();
  });
  connect(&c, &TCommando::RecentGekozen, this, &TBestandCommando::OpenRecent);
}

QString TBestandCommando::Filter() {
  // Both cases: on most file systems outside Windows the pattern is case-sensitive.
  return QStringLiteral("Kzobaan 2 (*.kzo *.KZO)");
}

QString TBestandCommando::VersieVraag() {
  return QStringLiteral(
      "Let Op!\nGegevens bewaard met deze versie zijn niet te open met oudere versies!\n"
      "Bewaren met dezelfde bestandsnaam?");
}

QString TBestandCommando::RecentWegTekst(const QString& naam) {
  return QStringLiteral(
             "Het bestand bestaat niet meer:\n%1\n\n"
             "Het is verwijderd uit de lijst met recente bestanden.")
      .arg(naam);
}

QString TBestandCommando::SchrijfBeveiligdVraag(const QString& reden) {
  return QStringLiteral("Het bestand is niet bewaard:\n%1\n\nOnder een andere naam bewaren?")
      .arg(reden);
}

QString TBestandCommando::GewijzigdVraag(const QString& naam) {
  return QStringLiteral(
             "Het bestand\n%1\nis gewijzigd door een ander programma sinds het hier is geopend "
             "of bewaard.\n\n"
             "Ja: onder een andere naam bewaren\n"
             "Nee: toch overschrijven (de wijzigingen van het andere programma gaan verloren)\n"
             "Annuleren: niet bewaren")
      .arg(naam);
}

QString TBestandCommando::OpnieuwOpenenVraag(const QString& naam) {
  return QStringLiteral(
             "Het bestand\n%1\nis gewijzigd door een ander programma.\n\n"
             "Opnieuw openen? Wijzigingen die hier nog niet zijn bewaard, gaan dan verloren.")
      .arg(naam);
}

QString TBestandCommando::InGebruikTekst(const QString& naam,
                                         const std::optional<TSlotHouder>& houder) {
  QString wie = QStringLiteral("Kzobaan");
  if (houder && houder->IsKzoTool()) wie = houder->programma;
  return QStringLiteral("Het bestand\n%1\nis geopend in %2%3.")
      .arg(naam, wie, houder ? QStringLiteral(" ") + houder->Beschrijving() : QString());
}

void TBestandCommando::OnthoudMap(const QString& bestand) {
  // The next dialog starts in the folder last used.
  ctx_.ZetBeginMap(QFileInfo(bestand).absolutePath());
}

std::unique_ptr<TBestandsSlot> TBestandCommando::NeemSlot(const std::string& naam,
                                                          std::optional<TSlotHouder>& houder,
                                                          bool& bezet) {
  auto slot = std::make_unique<TBestandsSlot>(Q(ctx_.Bestanden().EchteNaam(naam)));
  if (slot_ && slot_->Vast() && slot_->Bestand() == slot->Bestand()) return std::move(slot_);
  auto uitkomst = slot->Neem();
  if (uitkomst == TBestandsSlot::TUitkomst::Bezet) {
    houder = slot->Houder();
    // A run of kzo-tool is over in a moment.
    if (houder && houder->IsKzoTool()) uitkomst = slot->Neem(kToolWachtMs);
  }
  bezet = uitkomst == TBestandsSlot::TUitkomst::Bezet;
  if (bezet) return nullptr;
  houder.reset();
  return slot;  // also where no lock can be made (a read-only folder): nobody writes there
}

void TBestandCommando::LaatBestandLos() {
  slot_.reset();
  identiteit_.reset();
  gemeld_.reset();
  alleenLezen_ = false;
}

bool TBestandCommando::Laden(const QString& naam) {
  const std::string n = S(naam);
  if (!IsKzoNaam(n) || !ctx_.Bestanden().Bestaat(n)) return false;
  std::optional<TSlotHouder> houder;
  bool bezet = false;
  std::unique_ptr<TBestandsSlot> slot = NeemSlot(n, houder, bezet);
  // Two programs on one file would save over each other's work: the second only reads.
  if (bezet && ctx_.Gebruiker().Vraag(InGebruikTekst(naam, houder) +
                                          QStringLiteral("\n\nAlleen-lezen openen? Bewaren kan "
                                                         "dan alleen onder een andere naam."),
                                      IGebruiker::Knoppen::JaNee) != IGebruiker::Antwoord::Ja)
    return false;
  TLaadUitslag r;
  // Another competition: the history starts afresh. Nothing may show the classes that are
  // about to be freed.
  ctx_.Wijzig(T("Openen"), voor::Herindeling | voor::Loslaten, [&] {
    TBestandsIdentiteit id;
    ctx_.Competitie().ActieveTab = 0;
    r = BestandLaden(ctx_.Competitie(), n, ctx_.Bestanden(), ctx_.Instellingen(), &id);
    LaatBestandLos();
    if (!ctx_.Competitie().Bestandsnaam.empty()) {
      slot_ = std::move(slot);
      identiteit_ = id;
      alleenLezen_ = bezet;
    }
    return TWijziging{TWijziging::TSoort::Bestand, 0, false};
  });
  if (r.melding != 0) ctx_.Gebruiker().Melding(r.melding);
  return r.ok;
}

void TBestandCommando::Openen() {
  ctx_.Voorbereiden(voor::Bewerking);
  const auto naam =
      ctx_.Gebruiker().OpenBestand(QStringLiteral("Openen"), ctx_.BeginMap(), Filter());
  if (!naam) return;
  OnthoudMap(*naam);
  if (!VraagBewaren()) return;
  Laden(*naam);
}

void TBestandCommando::OpenRecent(const QString& naam) {
  ctx_.Voorbereiden(voor::Bewerking);
  if (!ctx_.Bestanden().Bestaat(S(naam))) {
    try {
      VerwijderRecent(ctx_.Instellingen(), S(naam));
    } catch (const TInstellingenFout&) {
      // The list keeps the name; the next try says the same.
    }
    ctx_.Gebruiker().Fout(RecentWegTekst(naam));
    return;
  }
  OnthoudMap(naam);
  if (!VraagBewaren()) return;
  Laden(naam);
}

bool TBestandCommando::Bewaren() {
  // A file never holds computed columns or marked results.
  ctx_.Voorbereiden(voor::Bewerking | voor::Eindstanden);
  TCompetitie& comp = ctx_.Competitie();
  if (comp.Bestandsnaam.empty() || alleenLezen_) return BewaarAls();
  if (!(comp.Club.versie & kVersie99) &&
      ctx_.Gebruiker().VraagMetTitel(QStringLiteral("KZO"), VersieVraag(),
                                     IGebruiker::Knoppen::JaNee,
                                     IGebruiker::Icoon::Informatie) != IGebruiker::Antwoord::Ja)
    return false;
  return Bewaar(comp.Bestandsnaam);
}

bool TBestandCommando::BewaarAls() {
  TCompetitie& comp = ctx_.Competitie();
  const auto gekozen =
      ctx_.Gebruiker().BewaarBestand(QStringLiteral("Bewaar als"), ctx_.BeginMap(), Filter(),
                                     QStringLiteral("kzo"), Q(comp.Bestandsnaam));
  if (!gekozen) return false;
  OnthoudMap(*gekozen);
  const auto naam = BewaarAlsNaam(S(*gekozen));
  if (!naam) return false;
  return Bewaar(*naam);
}

bool TBestandCommando::VraagBewaren() {
  if (!ctx_.Competitie().IsGewijzigd()) return true;
  switch (ctx_.Gebruiker().Vraag(QStringLiteral("Gegevens zijn nog niet bewaard, Bewaren ?"),
                                 IGebruiker::Knoppen::JaNeeAnnuleren)) {
    case IGebruiker::Antwoord::Ja:
      // Only a save that really happened lets the competition go.
      Bewaren();
      return !ctx_.Competitie().IsGewijzigd();
    case IGebruiker::Antwoord::Nee:
      return true;
    default:
      return false;
  }
}

void TBestandCommando::Sluiten() {
  ctx_.Wijzig(T("Sluiten"), voor::Herindeling | voor::Loslaten, [this] {
    BestandSluiten(ctx_.Competitie());
    LaatBestandLos();
    return TWijziging{TWijziging::TSoort::Bestand, 0, false};
  });
}

void TBestandCommando::ControleerSchijf() {
  // Not over a dialog of ours: its own work comes first; the next activation asks.
  if (controleert_ || !identiteit_ || QApplication::activeModalWidget()) return;
  const std::string naam = ctx_.Competitie().Bestandsnaam;
  const std::optional<TBestandsStempel> nu = ctx_.Bestanden().Stempel(naam);
  // Gone: the next save writes it again, nothing to ask.
  if (!nu || *nu == identiteit_->stempel || nu == gemeld_) return;
  if (VergelijkMetSchijf(*identiteit_, naam, ctx_.Bestanden()) != TSchijfStaat::Gewijzigd) return;
  gemeld_ = nu;
  controleert_ = true;
  const bool opnieuw =
      ctx_.Gebruiker().Vraag(OpnieuwOpenenVraag(Q(naam)), IGebruiker::Knoppen::JaNee) ==
      IGebruiker::Antwoord::Ja;
  controleert_ = false;
  if (!opnieuw) return;
  ctx_.Voorbereiden(voor::Bewerking);
  Laden(Q(naam));
}

Tletter TBestandCommando::Lettertype() {
  TCompetitie& comp = ctx_.Competitie();
  if (const TKlasse* k = comp.Actief()) return k->SG.Font;
  return comp.Club.Lettertype;
}

bool TBestandCommando::Bewaar(const std::string& naam) {
  TCompetitie& comp = ctx_.Competitie();
  // Written by someone else since it was opened or saved here: their work is not lost
  // without a word. A file that is gone is simply written again.
  if (identiteit_ && naam == comp.Bestandsnaam &&
      VergelijkMetSchijf(*identiteit_, naam, ctx_.Bestanden()) == TSchijfStaat::Gewijzigd) {
    switch (ctx_.Gebruiker().Vraag(GewijzigdVraag(Q(naam)), IGebruiker::Knoppen::JaNeeAnnuleren)) {
      case IGebruiker::Antwoord::Ja:
        return BewaarAls();
      case IGebruiker::Antwoord::Nee:
        break;
      default:
        return false;
    }
  }
  std::optional<TSlotHouder> houder;
  bool bezet = false;
  std::unique_ptr<TBestandsSlot> slot = NeemSlot(naam, houder, bezet);
  if (bezet) {
    ctx_.Gebruiker().Fout(QStringLiteral("Het bestand is niet bewaard.\n\n") +
                          InGebruikTekst(Q(naam), houder));
    return false;
  }
  TBestandsIdentiteit id;
  const TFout fout = BestandBewaren(comp, naam, Lettertype(), ctx_.Klok(), ctx_.Bestanden(),
                                    ctx_.Instellingen(), &id);
  if (id != TBestandsIdentiteit{}) {
    // The new file is in place: it is the one the program has open now.
    LaatBestandLos();
    slot_ = std::move(slot);
    identiteit_ = id;
  } else if (slot && !slot_) {
    slot_ = std::move(slot);  // the lock of the file still open, taken back
  }
  // The history stays; the state saved is the file now.
  if (!fout && !comp.IsGewijzigd())
    ctx_.Wijzig({}, voor::Niets, [] { return TWijziging{TWijziging::TSoort::Bewaard, -1, false}; });
  if (fout.SchrijfBeveiligd()) {
    // Nothing is lost when the work can go to a file of another name.
    if (ctx_.Gebruiker().Vraag(SchrijfBeveiligdVraag(Q(*fout)), IGebruiker::Knoppen::JaNee) ==
        IGebruiker::Antwoord::Ja)
      return BewaarAls();
    return false;
  }
  if (fout) {
    ctx_.Gebruiker().Fout(QStringLiteral("Het bestand is niet bewaard:\n%1").arg(Q(*fout)));
    return false;
  }
  return true;
}

}  // namespace kzo
