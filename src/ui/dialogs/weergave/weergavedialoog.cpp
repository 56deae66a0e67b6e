/*
 * Display settings for the class grids, on a general tab and a rider-data tab. Laden fills the
 * controls from the club header through WeergaveVan, Keuze reads them back into a TWeergaveKeuze,
 * and Afronden hands that to ZetWeergave. A font pick is written to the competition at once and
 * announced with LettertypeGekozen. Colour picks are held in kleuren_ until Keuze. Both kinds of
 * pick set herteken_, and most flags travel as bits in one displayInfo word.
 */
#include "ui/dialogs/weergave/weergavedialoog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/records/instellingen.h"
#include "core/records/opties.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/stringgrid_kleur.h"

namespace kzo {

namespace {

// A chosen colour as the header stores it: 0x00BBGGRR.
TColor NaarKleur(const QColor& c) {
  // Red goes in the low byte, green in the next, blue above; e.g. red 255, green 128, blue 0 gives
  // 0x000080FF.
  return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
         static_cast<TColor>(c.blue()) << 16;
}

// A chosen font as the grids keep it; the text colour stays, the window's text colour
// for a grid that had the default font.
Tletter NaarLetter(const QFont& f, const Tletter& oud) {
  Tletter l = oud;
  l.Name.Set(S(f.family()));
  // A font sized in pixels reports a pointSize of -1, so the old size is kept then.
  if (f.pointSize() > 0) l.Size = f.pointSize();
  // Style bits are 1 bold, 2 italic, 4 underline, 8 strike-out; e.g. bold italic gives 3.
  l.Style = static_cast<std::uint8_t>((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) |
                                      (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0));
  // Only when the old font had no name is the colour replaced; otherwise the old colour comes
  // through the copy in l.
  if (oud.Name.Leeg()) l.Color = SysteemKleur(8);
  return l;
}

// Creates the checkbox with translated text and adds it to the layout, which gives it its parent
// widget once installed.
QCheckBox* Vak(const char* tekst, QVBoxLayout* in) {
  auto* v = new QCheckBox(T(tekst));
  in->addWidget(v);
  return v;
}

QRadioButton* Knop(const char* tekst, QVBoxLayout* in) {
  auto* k = new QRadioButton(T(tekst));
  in->addWidget(k);
  return k;
}

}  // namespace

Tweergave::Tweergave(TCompetitie& comp, IGebruiker& gebruiker, QWidget* ouder)
    : TDialoog(T("Kzobaan - weergave"), Help, ouder), comp_(comp), gebruiker_(gebruiker) {
  // Page "Alge&meen".
  auto* algemeen = new QWidget;
  auto* links = new QVBoxLayout;
  auto* tonen = new QGroupBox(T("Uitslag tonen als"));
  auto* tonenLayout = new QVBoxLayout(tonen);
  Punten = Knop("&Punten", tonenLayout);
  Finishvolgorde = Knop("&Finish volgorde", tonenLayout);
  links->addWidget(tonen);
  WisselNaam = Vak("&Wissel naam", links);
  NulLeeg = Vak("&Uitslag met nul punten niet tonen", links);
  VasteKolommen = Vak("&Veld Naam en Startnummer \"vast\"", links);
  Jaartal = Vak("&Jaartal bij uitslag informatie", links);
  InfoKleuren = Vak("&Gebruik uitslag informatie kleuren", links);
  links->addStretch();

  auto* rechts = new QVBoxLayout;
  auto* letter = new QGroupBox(T("Lettertype en grootte"));
  auto* letterLayout = new QVBoxLayout(letter);
  Lettertype = new QPushButton(T("&Lettertype"));
  letterLayout->addWidget(Lettertype);
  rechts->addWidget(letter);

  // Texts are in the order of Panelen and kleuren_: 0 and 1 go to the info group, 2 to the
  // discarded-results group.
  const char* paneelTekst[] = {"Eerste kolom kleur", "Tweede kolom kleur", "Kleur"};
  for (std::size_t i = 0; i < Panelen.size(); ++i) {
    Panelen[i] = new QPushButton(T(paneelTekst[i]));
    Panelen[i]->setFlat(true);
    Panelen[i]->setAutoFillBackground(true);
    Panelen[i]->setMinimumHeight(24);
    connect(Panelen[i], &QPushButton::clicked, this, [this, i] { KiesKleur(static_cast<int>(i)); });
  }
  auto* info = new QGroupBox(T("Uitslag informatie"));
  auto* infoLayout = new QVBoxLayout(info);
  infoLayout->addWidget(Panelen[0]);
  infoLayout->addWidget(Panelen[1]);
  rechts->addWidget(info);

  auto* geschrapt = new QGroupBox(T("Geschrapte uitslag"));
  auto* geschraptLayout = new QVBoxLayout(geschrapt);
  GeschraptTonen = Vak("&Toon geschrapte uitslagen met:", geschraptLayout);
  SchrapKleur = Vak("Kleur", geschraptLayout);
  Doorstrepen = Vak("Doorstrepen", geschraptLayout);
  geschraptLayout->addWidget(Panelen[2]);
  rechts->addWidget(geschrapt);
  rechts->addStretch();

  auto* algemeenLayout = new QHBoxLayout(algemeen);
  algemeenLayout->addLayout(links);
  algemeenLayout->addLayout(rechts);

  // Page "&Rijdergegevens".
  auto* rijders = new QWidget;
  auto* lijst = new QGroupBox(T("Toon gegevens in lijst:"));
  auto* lijstLayout = new QVBoxLayout(lijst);
  for (auto& v : ExtraVelden) v = Vak("", lijstLayout);
  // The untitled box gives NaamEerst and NummerEerst their own parent, so they form an exclusive
  // pair apart from the status buttons.
  auto* volgorde = new QGroupBox;
  auto* volgordeLayout = new QVBoxLayout(volgorde);
  NaamEerst = Knop("Naam rij&der / startnummer", volgordeLayout);
  NummerEerst = Knop("&Startnummer / naam rijder", volgordeLayout);
  lijstLayout->addWidget(volgorde);
  lijstLayout->addStretch();

  auto* status = new QGroupBox(T("Gegevens op statusregel:"));
  auto* statusLayout = new QVBoxLayout(status);
  // The index in this list is the statusVeld value: 0 none, 1 name, 2 start number, 3 to 5 the
  // extra fields.
  const char* statusTekst[] = {"Geen gegevens &tonen", "&Naam van de rijder", "Het startn&ummer",
                               "&Extra veld 1",        "E&xtra veld 2",       "Extra &veld 3"};
  for (std::size_t i = 0; i < Statusregel.size(); ++i)
    Statusregel[i] = Knop(statusTekst[i], statusLayout);
  statusLayout->addStretch();

  auto* rijdersLayout = new QHBoxLayout(rijders);
  rijdersLayout->addWidget(lijst);
  rijdersLayout->addWidget(status);

  Paginas = new QTabWidget;
  Paginas->addTab(algemeen, T("Alge&meen"));
  Paginas->addTab(rijders, T("&Rijdergegevens"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Paginas);
  layout->addWidget(MaakKnoppen());

  connect(Lettertype, &QPushButton::clicked, this, &Tweergave::KiesLettertype);
  connect(GeschraptTonen, &QCheckBox::toggled, this, [this](bool aan) {
    SchrapKleur->setEnabled(aan);
    Doorstrepen->setEnabled(aan);
  });
  // Unchecking one marking box rechecks the other when both would be off; checking a box never
  // touches the other.
  connect(SchrapKleur, &QCheckBox::toggled, this, [this] { Markering(SchrapKleur, Doorstrepen); });
  connect(Doorstrepen, &QCheckBox::toggled, this, [this] { Markering(Doorstrepen, SchrapKleur); });
}

void Tweergave::Laden() {
  const TClubInfo& club = comp_.Club;
  const TWeergaveKeuze w = WeergaveVan(club);
  (w.alsPunten ? Punten : Finishvolgorde)->setChecked(true);
  // With points storage the results are points, whatever is chosen.
  Punten->parentWidget()->setEnabled(SlaatPlaatsenOp(club));
  WisselNaam->setChecked(w.wisselNaam);
  NulLeeg->setChecked(w.nulLeeg);
  VasteKolommen->setChecked(w.vasteKolommen);
  const std::int32_t info = w.displayInfo;
  Jaartal->setChecked(Heeft(info, ToonJaartal));
  GeschraptTonen->setChecked(Heeft(info, ToonGeschrapt));
  // The header keeps inverse flags for these two: a set GeenReeksKleuren or GeenSchrapKleur bit
  // means the box is unchecked.
  InfoKleuren->setChecked(!Heeft(info, GeenReeksKleuren));
  SchrapKleur->setChecked(!Heeft(info, GeenSchrapKleur));
  Doorstrepen->setChecked(Heeft(info, SchrapDoorhalen));
  // The marking rule, also when the box did not change.
  SchrapKleur->setEnabled(GeschraptTonen->isChecked());
  Doorstrepen->setEnabled(GeschraptTonen->isChecked());

  // From here on the colours live in kleuren_ and reach the header only through Keuze.
  kleuren_ = {w.kolKleur1, w.kolKleur2, w.schrKleur};
  for (int i = 0; i < 3; ++i) ToonKleur(i);

  for (int f = 0; f < 3; ++f) {
    QCheckBox* v = ExtraVelden[static_cast<std::size_t>(f)];
    const QString tekst = QStringLiteral("&%1 - ").arg(f + 1) + Q(club.Veldnaam[f].Get());
    // The text is cut to 20 characters; "&1 - " takes 5, so a 15-character field name just fits.
    v->setText(tekst.left(20));
    // Extra field f uses ToonExtraVeld1 shifted by f, so the three fields take three adjacent
    // bits.
    v->setChecked(Heeft(info, ToonExtraVeld1 << f));
  }
  (Heeft(info, NummerVoorNaam) ? NummerEerst : NaamEerst)->setChecked(true);
  statusVeld_ = w.statusVeld;
  // An out-of-range value such as 9 checks no button here, and statusVeld_ keeps it.
  if (w.statusVeld >= 0 && w.statusVeld < static_cast<int>(Statusregel.size()))
    Statusregel[static_cast<std::size_t>(w.statusVeld)]->setChecked(true);
}

TWeergaveKeuze Tweergave::Keuze() const {
  TWeergaveKeuze w;
  w.alsPunten = Punten->isChecked();
  w.wisselNaam = WisselNaam->isChecked();
  w.nulLeeg = NulLeeg->isChecked();
  w.vasteKolommen = VasteKolommen->isChecked();
  // A header value the dialog has no button for stays as it was.
  w.statusVeld = statusVeld_;
  for (std::size_t i = 0; i < Statusregel.size(); ++i)
    if (Statusregel[i]->isChecked()) w.statusVeld = static_cast<int>(i);
  // info starts at zero, so the returned choice holds only the flags set below.
  std::int32_t info = 0;
  for (int f = 0; f < 3; ++f)
    if (ExtraVelden[static_cast<std::size_t>(f)]->isChecked()) info |= ToonExtraVeld1 << f;
  if (Jaartal->isChecked()) info |= ToonJaartal;
  if (GeschraptTonen->isChecked()) info |= ToonGeschrapt;
  if (!InfoKleuren->isChecked()) info |= GeenReeksKleuren;
  if (!SchrapKleur->isChecked()) info |= GeenSchrapKleur;
  if (Doorstrepen->isChecked()) info |= SchrapDoorhalen;
  if (NummerEerst->isChecked()) info |= NummerVoorNaam;
  w.displayInfo = info;
  w.kolKleur1 = kleuren_[0];
  w.kolKleur2 = kleuren_[1];
  w.schrKleur = kleuren_[2];
  return w;
}

void Tweergave::Afronden() {
  // herteken_ stays true once a font or colour pick set it, even when ZetWeergave reports no
  // change.
  if (ZetWeergave(comp_, Keuze())) herteken_ = true;
}

int Tweergave::F1Context() const {
  // F1 help follows the visible tab: HelpAlgemeen on page 0, HelpRijders otherwise.
  return Paginas->currentIndex() == 0 ? HelpAlgemeen : HelpRijders;
}

void Tweergave::KiesLettertype() {
  const TKlasse* k = comp_.Actief();
  const Tletter oud = k ? k->SG.Font : comp_.Club.Lettertype;
  const auto f = gebruiker_.KiesLettertype(LetterNaarFont(oud, font()));
  if (!f) return;
  // Applied at once, before any OK. NaarLetter carries the old text colour over.
  ZetLettertype(comp_, NaarLetter(*f, oud));
  herteken_ = true;
  emit LettertypeGekozen();
}

void Tweergave::KiesKleur(int i) {
  // The picker opens on the panel's current colour; a cancelled pick returns nothing and changes
  // nothing.
  const auto k = gebruiker_.KiesKleur(KleurNaarQt(PaneelKleur(i), palette()));
  if (!k) return;
  kleuren_[static_cast<std::size_t>(i)] = NaarKleur(*k);
  ToonKleur(i);
  herteken_ = true;
}

void Tweergave::ToonKleur(int i) {
  QPushButton* p = Panelen[static_cast<std::size_t>(i)];
  const QColor achter = KleurNaarQt(PaneelKleur(i), palette());
  const QColor tekst = Leesbaar(palette().color(QPalette::ButtonText), achter, 4.5);
  p->setStyleSheet(QStringLiteral("background-color: %1; color: %2; border: 1px solid gray;")
                       .arg(achter.name(), tekst.name()));
}

void Tweergave::Markering(QCheckBox* uit, QCheckBox* ander) {
  // Called after uit toggled: if both boxes are now off, ander is checked again. That fires
  // ander's own handler, which finds one box on and stops.
  if (!uit->isChecked() && !ander->isChecked()) ander->setChecked(true);
}

}  // namespace kzo
