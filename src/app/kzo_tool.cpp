// kzo-tool: publishes standings from scripts, without the window.
//
//   kzo-tool export [options] COMPETITION.kzo OUTPUT
//   kzo-tool print COMPETITION.kzo OUT.pdf [--classes …] [--standing …] [--bm …]
//   kzo-tool resave [--force] IN.kzo OUT.kzo
//   kzo-tool info IN.kzo
//   kzo-tool publish COMPETITION.kzo FOLDER [--standing …] [--bm …] [--classes …]
//   kzo-tool results COMPETITION.kzo --class K [--replace N] [--ignore-unknown] [--force] ORDER
//                    [OUT.kzo]
//   kzo-tool results COMPETITION.kzo --class K --get N
//   kzo-tool results COMPETITION.kzo --class K [--dry-run] --from csv|orbits|rmonitor FILE
//                    [OUT.kzo]
//   kzo-tool riders COMPETITION.kzo --class K [--force] FILE [OUT.kzo]
//
// Exit status: 0 done, 1 the competition or the order cannot be read, 2 wrong usage, 3 the output
// cannot be written, 4 the quick results entry refused the order, 5 the competition to be
// written is open in the program or being written by another run (--force writes anyway).

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/file.h>
#elif defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "core/file/bestand.h"
#include "core/file/gewoonbestand.h"
#include "core/file/keuzes.h"
#include "core/file/meldingen.h"
#include "core/records/datum.h"
#include "core/scoring/eindstand.h"
#include "core/scoring/meldlijst.h"
#include "core/scoring/regels.h"
#include "core/scoring/uitslagen/sneluit.h"
#include "core/scoring/uitslagen/volgorde.h"
#include "kzo_tool_import.h"
#include "kzo_tool_publiceer.h"
#include "kzo_tool_stand.h"
#include "output/print/afdrukrun.h"
#include "output/publiceer/publiceer.h"
#include "output/tekstuitvoer.h"
#include "platform/bestandsslot.h"
#include "platform/qtbestandsopslag.h"

namespace kzo {
namespace {

enum TStatus {
  Klaar = 0,
  NietGelezen = 1,
  VerkeerdGebruik = 2,
  NietGeschreven = 3,
  Geweigerd = 4,
  Vergrendeld = 5,
};

constexpr const char* kGebruik =
    "Gebruik:\n"
    "  kzo-tool export [opties] COMPETITIE.kzo UITVOER   (UITVOER \"-\" = standaarduitvoer)\n"
    "  kzo-tool print COMPETITIE.kzo UIT.pdf [--classes …] [--standing …] [--bm …]\n"
    "                                                    de lijsten als PDF, zoals geprint\n"
    "  kzo-tool resave [--force] IN.kzo UIT.kzo          opnieuw bewaren in het huidige formaat\n"
    "  kzo-tool info IN.kzo                              versie, club en klassen\n"
    "  kzo-tool publish COMPETITIE.kzo MAP [--standing …] [--bm …] [--classes …]\n"
    "                                                    de stand als website in MAP\n"
    "  kzo-tool results COMPETITIE.kzo --class K [--replace N] [--ignore-unknown] [--force]\n"
    "                   [--dry-run] VOLGORDE [UIT.kzo]   finishvolgorde invoeren\n"
    "  kzo-tool results COMPETITIE.kzo --class K [opties] --from csv|orbits|rmonitor BESTAND\n"
    "                   [UIT.kzo]                        uitslag van een tijdwaarneming\n"
    "  kzo-tool riders COMPETITIE.kzo --class K [--force] BESTAND [UIT.kzo]\n"
    "                                                    rijders uit een rekenblad toevoegen\n"
    "  kzo-tool results COMPETITIE.kzo --class K --get N finishvolgorde van uitslag N\n"
    "  kzo-tool --help | --version\n";

constexpr const char* kHulp =
    "\n"
    "Opties van export:\n"
    "  --html                     HTML-pagina (standaard: tekstbestand)\n"
    "  --classes all|current|LIJST  alle klassen, de eerste klasse, of tabnummers \"1,3\"\n"
    "                             (standaard all)\n"
    "  --standing none|net|gross|net+gross|day|average\n"
    "                             eerst de eindstanden van alle klassen berekenen: netto,\n"
    "                             bruto, beide, bruto als dagklassement of gemiddelde\n"
    "                             (standaard none: de klassen zoals ze in het bestand staan)\n"
    "  --bm 0|1|2|3               rijders buitenmededinging: normaal klasseren, geen\n"
    "                             eindklassing, geen bruto/netto punten, geen uitslagen +\n"
    "                             rest aanpassen (standaard 1)\n"
    "  --no-results --no-startnr  zonder uitslagen, zonder startnummer\n"
    "  --no-club --no-class       zonder clubnaam, zonder klassenaam in de titelregel\n"
    "  --no-totals                zonder de berekende kolommen\n"
    "  --info                     informatie uitslagen uitvoeren\n"
    "  --swap-names | --no-swap-names   naam wisselen (standaard zoals in het bestand)\n"
    "  --zero-empty | --no-zero-empty   uitslagen met nul punten leeg (idem)\n"
    "  --selected                 alleen geselecteerde rijders\n"
    "  --empty TEKST              tekst voor een lege uitslag (hoogstens 4 tekens)\n"
    "  --joined TEKST             alle uitslagen als 1 veld, met TEKST ertussen (alleen tekst)\n"
    "  --separator tab|semicolon|newline|char:TEKST   velden scheiden (alleen tekst,\n"
    "                             standaard tab)\n"
    "\n"
    "  --explain                  bij --standing: waarom rijders met gelijke punten in deze\n"
    "                             volgorde staan, een regel per paar naar standaardfout\n"
    "\n"
    "Met --standing gaat elke onopgeloste gelijke stand als regel naar standaardfout.\n"
    "\n"
    "Zonder --standing, --bm of --classes gelden de keuzes die de competitie onthoudt (van\n"
    "\"Eindstanden …\" en van het export- of printvenster); pas als die er niet zijn de\n"
    "standaard. Bij een eindstand zegt standaardfout welke regel voor rijders\n"
    "buitenmededinging gold: \"buitenmededinging: Geen eindklassing (standaard)\".\n"
    "\n"
    "De klasseringsregels (minimum aantal uitslagen, vaste punten voor dnf, dns en DQ)\n"
    "en de straf/bonus per rijder komen uit het bestand: ze worden ingesteld in \"Club\n"
    "gegevens\" en in de rijdergegevens. Elke eindstand (export, print, publish) past ze\n"
    "toe; info zet de regels die gelden op een regel \"Klassering: …\".\n"
    "\n"
    "print legt de gekozen klassen op A4 op met de printinstellingen uit het bestand (zoals\n"
    "\"Printeen …\" met die instellingen doet; staand, tenzij daar \"Liggend\" gekozen is),\n"
    "schrijft UIT.pdf en zet het aantal pagina's op standaarduitvoer. --classes,\n"
    "--standing en --bm betekenen hetzelfde als bij export. Er is geen scherm nodig.\n"
    "\n"
    "export en print vervangen UITVOER pas als het nieuwe bestand helemaal geschreven is;\n"
    "lukt dat niet, dan blijft het vorige bestand zoals het was.\n"
    "\n"
    "publish berekent de eindstand van de gekozen klassen (--standing en --bm als bij\n"
    "export, ook de onthouden keuze, maar zonder keuze net+gross; --classes standaard all),\n"
    "zegt welke regel voor rijders buitenmededinging gold en schrijft een website in MAP:\n"
    "index.html, stijl.css, competitie.json en per klasse een map met index.html (de stand),\n"
    "standings.json, dag-N.html per racedag en rijder-ID.html per rijder. Dezelfde\n"
    "competitie geeft dezelfde bestanden; een bestand dat niet veranderd is, blijft staan.\n"
    "De JSON-velden staan in de hulp en de README (\"versie\" telt op bij een wijziging).\n"
    "\n"
    "results doet wat \"Snel uitslagen toevoegen\" met \"&Ok\" doet in klasse K (tabnummer)\n"
    "en bewaart dan zoals \"Bewaren\" (met .BAK), in COMPETITIE.kzo of in UIT.kzo:\n"
    "  VOLGORDE                   een startnummer per regel (UTF-8, UTF-16 of Windows-1252;\n"
    "                             \"-\" = standaardinvoer)\n"
    "  --replace N                \"Wijzig uitslag kolom :\" N (standaard: als nieuwe uitslag)\n"
    "  --ignore-unknown           onbekende startnummers negeren (standaard: als nieuwe\n"
    "                             rijder toevoegen)\n"
    "  --get N                    de regels die \"Haal uitslag\" geeft naar standaarduitvoer\n"
    "                             (alleen bij opslag als finish volgorde)\n"
    "  --dry-run                  alleen controleren en de samenvatting geven; niets bewaren\n"
    "  --from csv|orbits|rmonitor VOLGORDE is een bestand van een tijdwaarneming: CSV/TXT,\n"
    "                             de uitslag-XML van Orbits of een bewaarde RMonitor-log\n"
    "  --number-column N          bij csv: de kolom met de startnummers (1 = de eerste)\n"
    "  --status-column N          bij csv: de kolom met DNF, DNS of DQ/DSQ\n"
    "  --class-column N           bij csv: de kolom met de klasse\n"
    "\n"
    "Zonder kolomnummers vindt csv de kolommen aan hun kop (hoofdletters en spaties tellen\n"
    "niet): startnummer \"nr\", \"startnr\", \"startnummer\", \"no\", \"number\" of \"bib\";\n"
    "status \"status\"; klasse \"klasse\" of \"class\"; een plaatskolom (\"pos\", \"positie\",\n"
    "\"plaats\") zet de regels op volgorde. Scheidingsteken (; , of tab) en codering (UTF-8,\n"
    "Windows-1252) worden herkend. Met een klassekolom (en bij Orbits en RMonitor) tellen\n"
    "alleen de regels met de naam van klasse K. DNF wordt dnf, DNS dns, DQ/DSQ DQ; NC en\n"
    "\"1 Lap\" zijn gefinisht, in hun volgorde.\n"
    "\n"
    "results controleert de volgorde eerst en zet op standaardfout: onbekende startnummers\n"
    "(\"114 \xE2\x80\x94 bedoelt u 144?\"), rijders die in de reeks (of de vorige uitslag)\n"
    "reden maar ontbreken, een volgorde gelijk aan een bestaande uitslag, namen die het\n"
    "bestand niet kan bewaren. Na het bewaren (en bij --dry-run) staat de samenvatting op\n"
    "standaarduitvoer: \"Klasse MX2, uitslag 5: 18 rijders, nieuw 199, ontbreekt 52\".\n"
    "\n"
    "riders voegt de rijders van een CSV/TXT-bestand met kopregel toe aan klasse K, als nieuwe\n"
    "rijders, en bewaart zoals results. De kolommen gaan op hun kop: naam \"naam\" of \"name\"\n"
    "(of \"voornaam\" en \"achternaam\"), startnummer als bij results, de vrije velden met\n"
    "de namen die de competitie ze geeft, en \"klasse\" of \"class\": een rij met een klasse\n"
    "gaat naar de klasse van die naam. Een dubbel startnummer (in het bestand of in de\n"
    "klasse) of een onbekende klasse: niets toegevoegd, de rijders op standaardfout,\n"
    "afloopstatus 4.\n"
    "\n"
    "results en resave schrijven niet in een competitie die in Kzobaan geopend is of die een\n"
    "andere kzo-tool op dat moment bewaart; ze wachten een paar seconden en stoppen dan met\n"
    "afloopstatus 5 zonder iets te schrijven:\n"
    "  --force                    toch schrijven (Kzobaan merkt het op voordat het bewaart)\n"
    "\n"
    "Afloopstatus: 0 klaar, 1 competitie of volgorde niet te lezen, 2 verkeerd gebruik,\n"
    "3 uitvoer niet te schrijven, 4 volgorde of rijders geweigerd, 5 competitie in gebruik\n"
    "(geopend in Kzobaan of door een andere kzo-tool); de melding gaat naar standaardfout.\n";

void Meld(const std::string& tekst) { std::fprintf(stderr, "kzo-tool: %s\n", tekst.c_str()); }

int Gebruiksfout(const std::string& tekst) {
  Meld(tekst);
  std::fputs(kGebruik, stderr);
  return VerkeerdGebruik;
}

// What "export" was asked to do; the standing as every command that computes one.
struct TExportOpdracht : TToolStand {
  std::string invoer, uitvoer;
  bool html = false;
  std::string klassen = "all";
  std::uint16_t bUit = 0, bAan = 0;  // word B bits switched off and on
  bool geenTotalen = false;
  bool klassenGegeven = false;
  bool geselecteerd = false;
  bool uitleg = false;  // --explain
  std::optional<std::string> leeg, samen, scheiding;
};

std::size_t AantalTekens(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The options that switch one word B choice off or on; the last one given wins.
struct TVlag {
  const char* naam;
  std::uint16_t uit, aan;
};
constexpr TVlag kVlaggen[] = {
    {"--no-results", UitBUitslagen, 0},     {"--no-startnr", UitBStartnummer, 0},
    {"--no-club", UitBClubnaam, 0},         {"--no-class", UitBKlasseNaam, 0},
    {"--info", 0, UitBInformatie},          {"--swap-names", 0, UitBWisselNaam},
    {"--no-swap-names", UitBWisselNaam, 0}, {"--zero-empty", 0, UitBNulLeeg},
    {"--no-zero-empty", UitBNulLeeg, 0},
};

bool IsScheiding(const std::string& w) {
  return w == "tab" || w == "semicolon" || w == "newline" || w.rfind("char:", 0) == 0;
}

// Reads the arguments of "export"; an empty text means they are fine.
std::string LeesExportArgumenten(const std::vector<std::string>& args, TExportOpdracht& op,
                                 const char* vrijeTekst = "export verwacht COMPETITIE en UITVOER") {
  std::vector<std::string> vrij;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string w;
    const bool heeftWaarde = i + 1 < args.size();
    if (heeftWaarde) w = args[i + 1];
    auto neem = [&] { return heeftWaarde ? (++i, true) : false; };
    const auto vlag = std::find_if(std::begin(kVlaggen), std::end(kVlaggen),
                                   [&](const TVlag& v) { return a == v.naam; });
    if (vlag != std::end(kVlaggen)) {
      op.bUit = static_cast<std::uint16_t>((op.bUit | vlag->uit) & ~vlag->aan);
      op.bAan = static_cast<std::uint16_t>((op.bAan | vlag->aan) & ~vlag->uit);
    } else if (a == "--html") {
      op.html = true;
    } else if (a == "--no-totals") {
      op.geenTotalen = true;
    } else if (a == "--selected") {
      op.geselecteerd = true;
    } else if (a == "--explain") {
      op.uitleg = true;
    } else if (a == "--classes") {
      if (!neem()) return "--classes verwacht all, current of een lijst";
      op.klassen = w;
      op.klassenGegeven = true;
    } else if (a == "--standing") {
      if (!neem() || !StandKeuze(w))
        return "--standing verwacht none, net, gross, net+gross, day of average";
      const int k = *StandKeuze(w);
      op.eindOptie = k < 0 ? std::nullopt : std::optional<int>(k);
      op.standGegeven = true;
    } else if (a == "--bm") {
      if (!neem() || !BMKeuzeVan(w)) return "--bm verwacht 0, 1, 2 of 3";
      op.bm = *BMKeuzeVan(w);
      op.bmGegeven = true;
    } else if (a == "--empty") {
      if (!neem() || AantalTekens(w) > 4)
        return "--empty verwacht een tekst van hoogstens 4 tekens";
      op.leeg = w;
    } else if (a == "--joined") {
      if (!neem()) return "--joined verwacht een tekst";
      op.samen = w;
    } else if (a == "--separator") {
      if (!neem() || !IsScheiding(w))
        return "--separator verwacht tab, semicolon, newline of char:TEKST";
      op.scheiding = w;
    } else if (a.size() > 1 && a[0] == '-') {
      return "onbekende optie " + a;
    } else {
      vrij.push_back(a);
    }
  }
  if (vrij.size() != 2) return vrijeTekst;
  if (op.html && (op.samen || op.scheiding)) return "--joined en --separator horen bij tekst";
  op.invoer = vrij[0];
  op.uitvoer = vrij[1];
  return {};
}

// The user's decimal separator, as the program shows averages.
char Decimaal() {
  std::setlocale(LC_NUMERIC, "");
  const std::lconv* lc = std::localeconv();
  return lc && lc->decimal_point && lc->decimal_point[0] ? lc->decimal_point[0] : '.';
}

bool Laad(const std::string& naam, TCompetitie& comp) {
  std::string bytes;
  if (const auto reden = LeesGewoonBestand(naam, kMaxBestandGrootte, bytes)) {
    Meld(naam + ": " + MeldingTekst(meld::NietTeOpenen) + " (" + *reden + ")");
    return false;
  }
  const TLaadUitslag r = BestandLaden(
      comp, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (r.ok) {
    comp.Bestandsnaam = naam;
    comp.ActieveTab = 0;
    return true;
  }
  Meld(naam + ": " + MeldingTekst(r.melding ? r.melding : meld::NietTeOpenen));
  return false;
}

// The tab indexes of "1,3"; none when the list is no list of existing tabs.
std::optional<std::vector<int>> TabLijst(const std::string& lijst, const TCompetitie& comp) {
  std::vector<int> tabs;
  std::size_t begin = 0;
  while (begin <= lijst.size()) {
    const std::size_t eind = std::min(lijst.find(',', begin), lijst.size());
    const std::string deel = lijst.substr(begin, eind - begin);
    if (deel.empty() || deel.size() > 3 ||
        deel.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    const int tab = std::stoi(deel) - 1;
    if (tab < 0 || tab >= static_cast<int>(comp.Tabs.size())) return std::nullopt;
    tabs.push_back(tab);
    begin = eind + 1;
  }
  return tabs;
}

// The choices of the export dialog for this run.
TTekstUitOpties Opties(const TExportOpdracht& op, const TCompetitie& comp) {
  TTekstUitOpties o = OptiesBijOpenen(comp, TTekstUitOpties{});
  std::uint16_t a = o.WoordA & ~(UitAHuidigeKlasse | UitAAlleKlassen | UitASelectieKlassen);
  if (op.klassen == "all") {
    a |= UitAAlleKlassen;
  } else if (op.klassen == "current") {
    a |= UitAHuidigeKlasse;
  } else {
    a |= UitASelectieKlassen;
    o.Klassen = TabLijst(op.klassen, comp).value_or(std::vector<int>{});
  }
  if (op.html) a |= UitAHtml;
  std::uint16_t b = static_cast<std::uint16_t>((o.WoordB & ~op.bUit) | op.bAan);
  if (op.geenTotalen)
    b &= ~(UitBNetto | UitBBruto | UitBTotaal | UitBAantalUitslagen | UitBGemiddelde);
  if (op.leeg) {
    b |= UitBLeegPrint;
    o.LeegTekst = *op.leeg;
  }
  if (op.samen) {
    b |= UitBEenVeld;
    o.TussenTekst = *op.samen;
  }
  if (op.scheiding) {
    a &= ~(UitATabteken | UitAPuntkomma | UitAElkVeldRegel | UitAKarakter);
    const std::string& s = *op.scheiding;
    if (s == "tab") {
      a |= UitATabteken;
    } else if (s == "semicolon") {
      a |= UitAPuntkomma;
    } else if (s == "newline") {
      a |= UitAElkVeldRegel;
    } else {
      a |= UitAKarakter;
      o.KarakterTekst = s.substr(5);
    }
  }
  o.WoordA = a;
  o.WoordB = b;
  o.AlleenGeselecteerd = op.geselecteerd;
  return o;
}

// The standings dialog with "Alle klassen"; tie lines go to standard error. A class that
// waits for its first counting result is written as it stands: a script that publishes
// every class must not stop at a new one. Only a competition without any is refused.
bool Eindstanden(TCompetitie& comp, int keuze, int bm, char decimaal) {
  std::vector<int> tellend;
  for (int t = 0; t < static_cast<int>(comp.Tabs.size()); ++t)
    if (const TKlasse* k = comp.Tabs[static_cast<std::size_t>(t)].get();
        k && k->AantalUitslagen() >= 1)
      tellend.push_back(t);
  if (tellend.empty()) {
    Meld(MeldingTekst(meld::GeenTellende));
    return false;
  }
  TRekenStaat staat;
  const TEindKeuze eind = EindKeuzeVan(keuze | ((bm << 4) & EindBMVeld));
  TMeldLijst lijst;
  // One class at a time, each with the net count of its own, as "Alle klassen" does.
  for (int t : tellend) {
    comp.ActieveTab = t;
    BerekenEindstanden(comp, staat, eind,
                       NettoAantal(comp.Tabs[static_cast<std::size_t>(t)].get(), comp.Club),
                       decimaal, &lijst);
  }
  comp.ActieveTab = 0;
  for (const auto& r : lijst.Regels()) std::fprintf(stderr, "%s\n", r.Tekst.c_str());
  return true;
}

bool NaarStandaardUitvoer(std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

int StandaardUitvoerKlaar(bool goed) {
  if (std::fflush(stdout) == 0 && goed) return Klaar;
  Meld("standaarduitvoer: schrijven mislukt");
  return NietGeschreven;
}

// A target that cannot be an output file is refused before anything is computed or
// written: its folder missing, a folder, a pipe or a device under its name.
bool DoelGoed(const std::string& uitvoer) {
  const auto reden = DoelReden(uitvoer);
  if (reden) Meld(uitvoer + ": kan niet schrijven: " + *reden);
  return !reden;
}

// Every output file goes the way a competition is saved (a temporary file replaces the
// target in one rename), so a failed or killed run leaves the earlier file as it was.
int SchrijfBestand(const std::string& uitvoer, std::string_view bytes) {
  TQtBestandsOpslag opslag;
  if (TFout f = SchrijfUitvoerBestand(
          opslag, uitvoer,
          std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) {
    Meld(*f);
    return NietGeschreven;
  }
  return Klaar;
}

int Schrijf(const std::string& uitvoer, TCompetitie& comp, const TTekstUitOpties& o,
            char decimaal) {
  if (uitvoer == "-")
    return StandaardUitvoerKlaar(TekstUitvoer(comp, o, decimaal, NaarStandaardUitvoer));
  return SchrijfBestand(uitvoer, TekstUitvoer(comp, o, decimaal));
}

// The club's remembered choices where the command line says nothing: the standings of the
// standings dialog, the class choice of the export or the print dialog.
void OnthoudenKeuzes(TExportOpdracht& op, TCompetitie& comp, bool print) {
  const TKeuzes k = LeesKeuzes(comp.MynData);
  OnthoudenStand(op, k);
  const std::optional<bool> alle = print ? k.PrintAlleKlassen : k.ExportAlleKlassen;
  if (alle && !op.klassenGegeven) op.klassen = *alle ? "all" : "current";
}

// The standings, and which rule for riders out of competition they followed.
bool Standen(const TExportOpdracht& op, TCompetitie& comp, char decimaal) {
  if (!Eindstanden(comp, *op.eindOptie, op.bm, decimaal)) return false;
  Meld(BMRegel(op));
  return true;
}

int Export(const std::vector<std::string>& args) {
  TExportOpdracht op;
  if (std::string fout = LeesExportArgumenten(args, op); !fout.empty()) return Gebruiksfout(fout);
  const char decimaal = Decimaal();
  TCompetitie comp;
  if (!Laad(op.invoer, comp)) return NietGelezen;
  OnthoudenKeuzes(op, comp, false);
  // The class list is checked before anything is computed.
  if (op.klassen != "all" && op.klassen != "current" && !TabLijst(op.klassen, comp))
    return Gebruiksfout("--classes: geen klasse " + op.klassen);
  if (op.uitvoer != "-" && !DoelGoed(op.uitvoer)) return NietGeschreven;
  if (op.eindOptie && !Standen(op, comp, decimaal)) return NietGelezen;
  if (op.uitleg)
    for (const std::string& r :
         GelijkUitlegRegels(comp, op.eindOptie.value_or(0) | (op.bm << 4), decimaal))
      std::fprintf(stderr, "%s\n", r.c_str());
  // The total choices follow the columns the standings just made, as in the dialog.
  const TTekstUitOpties o = Opties(op, comp);
  return Schrijf(op.uitvoer, comp, o, decimaal);
}

// Reads the arguments of "print": those of export that mean something on paper.
std::string LeesPrintArgumenten(const std::vector<std::string>& args, TExportOpdracht& op) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--classes" || a == "--standing" || a == "--bm")
      ++i;
    else if (a.size() > 1 && a[0] == '-')
      return "onbekende optie " + a + " bij print";
  }
  return LeesExportArgumenten(args, op, "print verwacht COMPETITIE en UIT.pdf");
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The temporary PDF beside the target "<name>.kzotmp-XXXXXX", the pattern of the
// competition's temporary files: locked while the run writes it, a killed run's file is
// removed by the next save of the same name. Removed when the run does not get to the rename.
struct TPdfTijdelijk {
  explicit TPdfTijdelijk(const std::string& doel)
      : Doel(Q(doel)), Bestand(Doel + QStringLiteral(".kzotmp-XXXXXX")) {}

  bool Open() {
    if (!Bestand.open()) return false;
#if defined(Q_OS_UNIX)
    ::flock(Bestand.handle(), LOCK_EX | LOCK_NB);
#endif
    // The rights of the file it replaces; a new one those of a new file.
    const QFileInfo oud(Doel);
    Bestand.setPermissions(oud.isFile()
                               ? oud.permissions()
                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                     QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    return true;
  }

  bool Compleet() {
    QFile f(Bestand.fileName());
    if (!f.open(QIODevice::ReadOnly) || f.size() < 16) return false;
    f.seek(f.size() - 16);
    return f.read(16).trimmed().endsWith("%%EOF");
  }

  QString Doel;
  QTemporaryFile Bestand;
};

int Print(int argc, char** argv, const std::vector<std::string>& args) {
  TExportOpdracht op;
  if (std::string fout = LeesPrintArgumenten(args, op); !fout.empty()) return Gebruiksfout(fout);
  const char decimaal = Decimaal();
  TCompetitie comp;
  if (!Laad(op.invoer, comp)) return NietGelezen;
  OnthoudenKeuzes(op, comp, true);
  if (op.klassen != "all" && op.klassen != "current" && !TabLijst(op.klassen, comp))
    return Gebruiksfout("--classes: geen klasse " + op.klassen);
  if (!DoelGoed(op.uitvoer)) return NietGeschreven;
  if (op.eindOptie && !Standen(op, comp, decimaal)) return NietGelezen;

#if !defined(_WIN32)
  // Fonts and the PDF writer need a GUI application; no display is needed. (On Windows the
  // windows platform is always there and has the system's fonts; offscreen has none there.)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  // The tool says in its own words what went wrong; Qt's notes would only add English noise.
  qInstallMessageHandler([](QtMsgType soort, const QMessageLogContext&, const QString& tekst) {
    if (soort == QtFatalMsg)
      std::fprintf(stderr, "kzo-tool: %s\n", tekst.toLocal8Bit().constData());
  });
  QGuiApplication app(argc, argv);

  // As the print dialog opens with the stored settings, the total columns following the
  // standings just computed.
  TLijstKeuze keuze = LijstKeuzeBijOpenen(comp);
  keuze.Decimaal = decimaal;
  keuze.Klassen.clear();
  if (op.klassen == "all") {
    for (int t = 0; t < static_cast<int>(comp.Tabs.size()); ++t) keuze.Klassen.push_back(t);
  } else if (op.klassen == "current") {
    keuze.Klassen.push_back(0);
  } else {
    keuze.Klassen = *TabLijst(op.klassen, comp);
  }
  TQtBestandsOpslag opslag;
  const std::string doel = opslag.EchteNaam(op.uitvoer);
  if (opslag.Bestaat(doel)) {
    if (TFout f = opslag.MagVervangen(doel)) {
      Meld(*f);
      return NietGeschreven;
    }
  }
  // The PDF writer writes to a name: a temporary one beside the target, which replaces the
  // target only when the whole run succeeded.
  auto tijdelijk = std::make_unique<TPdfTijdelijk>(doel);
  if (!tijdelijk->Open()) {
    Meld("Kan geen tijdelijk bestand maken bij \"" + op.uitvoer +
         "\": " + tijdelijk->Bestand.errorString().toStdString());
    return NietGeschreven;
  }
  auto pdf = MaakPdfPrinter(tijdelijk->Bestand.fileName());
  if ((comp.Instellingen.OptieB & PrBStaand) == 0) pdf->setPageOrientation(QPageLayout::Landscape);
  TInstellingen inst = comp.Instellingen;  // the file is not written
  const TAfdrukUitkomst u = AfdrukRun(*pdf, comp, inst, keuze);
  if (!u.Klaar()) {
    QString fout = u.Fout;
    Meld(fout.isEmpty() ? op.uitvoer + ": er is niets te printen"
                        : fout.replace(tijdelijk->Bestand.fileName(), Q(doel)).toStdString());
    return NietGeschreven;
  }
  // A full disk or a size limit cuts the file short without the PDF writer saying so; a
  // complete PDF ends with its end-of-file mark.
  if (!tijdelijk->Compleet()) {
    Meld("Kan \"" + op.uitvoer +
         "\" niet schrijven: het PDF-bestand kon niet helemaal worden geschreven (is de schijf "
         "vol?)");
    return NietGeschreven;
  }
  pdf.reset();
  const std::string naam = tijdelijk->Bestand.fileName().toStdString();
#if defined(_WIN32)
  // Windows renames no file that is still open, and a QTemporaryFile keeps its handle after
  // close(): the object goes. PlaatsUitvoer removes the file when it fails.
  tijdelijk->Bestand.setAutoRemove(false);
  tijdelijk.reset();
#else
  tijdelijk->Bestand.close();
#endif
  if (TFout f = PlaatsUitvoer(opslag, naam, doel)) {
    Meld(*f);
    return NietGeschreven;
  }
  if (tijdelijk) tijdelijk->Bestand.setAutoRemove(false);  // it carries the target's name now
  if (!u.Waarschuwing.isEmpty()) Meld("lijst is te breed met gekozen lettergrootte");
  return StandaardUitvoerKlaar(NaarStandaardUitvoer(std::to_string(u.Paginas) + "\n"));
}

// How long a writing run waits for another one that holds the competition.
constexpr int kSlotWachtMs = 3000;

// The lock of the competition a run writes, held from before reading to the final rename,
// so that neither the program nor another run loses a change to it. None, with status 5,
// when someone else holds it. Forced, the run writes anyway (holding the lock when free).
std::unique_ptr<TBestandsSlot> NeemSlot(const std::string& naam, bool forceer, int& status) {
  status = Klaar;
  TQtBestandsOpslag opslag;
  auto slot = std::make_unique<TBestandsSlot>(
      QFile::decodeName(QByteArray::fromStdString(opslag.EchteNaam(naam))));
  // A lock that cannot be made (a read-only folder) stops nobody: the write will say why.
  if (slot->Neem(forceer ? 0 : kSlotWachtMs) != TBestandsSlot::TUitkomst::Bezet || forceer)
    return slot;
  const std::optional<TSlotHouder> h = slot->Houder();
  const std::string waar = h ? " (" + h->Beschrijving().toStdString() + ")" : std::string();
  if (h && h->IsKzoTool())
    Meld(naam + " wordt op dit moment bewaard door een andere kzo-tool" + waar +
         "; er is niets geschreven.");
  else
    Meld(naam + " is geopend in Kzobaan" + waar +
         "; er is niets geschreven. Met --force wordt toch geschreven.");
  status = Vergrendeld;
  return nullptr;
}

int Resave(std::vector<std::string> args) {
  const auto force = std::find(args.begin(), args.end(), "--force");
  const bool forceer = force != args.end();
  if (forceer) args.erase(force);
  if (args.size() != 2) return Gebruiksfout("resave verwacht IN.kzo en UIT.kzo");
  int status = Klaar;
  const auto slot = NeemSlot(args[1], forceer, status);
  if (!slot) return status;
  TCompetitie comp;
  if (!Laad(args[0], comp)) return NietGelezen;
  TQtBestandsOpslag opslag;
  TGeheugenInstellingen instellingen;  // the program's own settings stay untouched
  TSysteemKlok klok;
  const Tletter letter = comp.Club.Lettertype;
  if (TFout f = BestandBewaren(comp, args[1], letter, klok, opslag, instellingen)) {
    Meld(args[1] + ": " + *f);
    return NietGeschreven;
  }
  return Klaar;
}

// What "results" was asked to do.
struct TUitslagOpdracht {
  std::string invoer, volgorde, uitvoer;
  int klasse = 0;  // tab number, 1-based
  std::optional<int> wijzig, haal;
  bool negeren = false;
  bool forceer = false;
  bool proef = false;  // --dry-run
  std::string van;     // --from
  TImportKolommen kolommen;
};

// A whole non-negative number of at most 3 digits.
std::optional<int> Nummer(const std::string& s) {
  if (s.empty() || s.size() > 3 || s.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(s);
}

std::string LeesUitslagArgumenten(const std::vector<std::string>& args, TUitslagOpdracht& op) {
  std::vector<std::string> vrij;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool heeftWaarde = i + 1 < args.size();
    auto waarde = [&]() -> std::optional<int> {
      return heeftWaarde ? Nummer(args[++i]) : std::nullopt;
    };
    if (a == "--class") {
      const auto k = waarde();
      if (!k || *k < 1) return "--class verwacht een tabnummer (1, 2, ...)";
      op.klasse = *k;
    } else if (a == "--replace") {
      if (!(op.wijzig = waarde())) return "--replace verwacht een uitslagnummer";
    } else if (a == "--get") {
      if (!(op.haal = waarde())) return "--get verwacht een uitslagnummer";
    } else if (a == "--ignore-unknown") {
      op.negeren = true;
    } else if (a == "--force") {
      op.forceer = true;
    } else if (a == "--dry-run") {
      op.proef = true;
    } else if (a == "--from") {
      if (!heeftWaarde ||
          (args[i + 1] != "csv" && args[i + 1] != "orbits" && args[i + 1] != "rmonitor"))
        return "--from verwacht csv, orbits of rmonitor";
      op.van = args[++i];
    } else if (a == "--number-column" || a == "--status-column" || a == "--class-column") {
      const auto k = waarde();
      if (!k || *k < 1) return a + " verwacht een kolomnummer (1, 2, ...)";
      (a == "--number-column"   ? op.kolommen.Nummer
       : a == "--status-column" ? op.kolommen.Status
                                : op.kolommen.Klasse) = *k;
    } else if (a.size() > 1 && a[0] == '-') {
      return "onbekende optie " + a;
    } else {
      vrij.push_back(a);
    }
  }
  if (op.klasse == 0) return "results verwacht --class";
  if ((op.kolommen.Nummer || op.kolommen.Status || op.kolommen.Klasse) && op.van != "csv")
    return "--number-column, --status-column en --class-column horen bij --from csv";
  if (op.haal) {
    if (vrij.size() != 1 || op.wijzig || op.negeren || op.proef || !op.van.empty())
      return "results --get verwacht alleen COMPETITIE, --class en --get";
  } else if (vrij.size() < 2 || vrij.size() > 3) {
    return "results verwacht COMPETITIE, VOLGORDE en eventueel UIT.kzo";
  }
  op.invoer = vrij[0];
  if (vrij.size() > 1) op.volgorde = vrij[1];
  op.uitvoer = vrij.size() > 2 ? vrij[2] : vrij[0];
  return {};
}

// An order is a few kilobytes; this only keeps a wrong file from filling the memory.
constexpr std::size_t kMaxVolgorde = std::size_t{16} << 20;

// The order's bytes from a regular file or, for "-", from standard input; none, with the
// reason, when they cannot be read.
std::optional<std::string> LeesVolgorde(const std::string& naam, std::string& bytes) {
  if (naam != "-") return LeesGewoonBestand(naam, kMaxVolgorde, bytes);
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) {
    if (bytes.size() + n > kMaxVolgorde) return "te groot";
    bytes.append(buf, n);
  }
  if (std::ferror(stdin)) return FoutReden(static_cast<int>(std::errc::io_error));
  return std::nullopt;
}

int Weiger(std::uint32_t code) {
  Meld(MeldingTekst(code));
  return Geweigerd;
}

int Results(const std::vector<std::string>& args) {
  TUitslagOpdracht op;
  if (std::string fout = LeesUitslagArgumenten(args, op); !fout.empty()) return Gebruiksfout(fout);
  // Only a run that writes takes the lock; --get reads.
  int status = Klaar;
  std::unique_ptr<TBestandsSlot> slot;
  if (!op.haal && !op.proef && !(slot = NeemSlot(op.uitvoer, op.forceer, status))) return status;
  TCompetitie comp;
  if (!Laad(op.invoer, comp)) return NietGelezen;
  const int tab = op.klasse - 1;
  TKlasse* k = tab < static_cast<int>(comp.Tabs.size())
                   ? comp.Tabs[static_cast<std::size_t>(tab)].get()
                   : nullptr;
  if (!k) return Gebruiksfout("--class: geen klasse " + std::to_string(op.klasse));
  comp.ActieveTab = tab;

  if (op.haal) {
    // "Haal uitslag" is only there for results stored as places.
    if (!SlaatPlaatsenOp(comp.Club)) return Weiger(99);
    if (*op.haal < 1 || *op.haal > k->NR_Uit()) return Weiger(24);
    std::string uit;
    for (const std::string& r : HaalUitslag(comp, *k, *op.haal)) uit += r + "\n";
    return StandaardUitvoerKlaar(NaarStandaardUitvoer(uit));
  }

  std::string bytes;
  if (const auto reden = LeesVolgorde(op.volgorde, bytes)) {
    Meld(op.volgorde + ": kan de volgorde niet lezen (" + *reden + ")");
    return NietGelezen;
  }
  std::vector<std::string> regels;
  if (!op.van.empty()) {
    std::string fout;
    regels = ImportVolgorde(op.van, op.kolommen, bytes, *k, fout);
    if (!fout.empty()) {
      Meld(op.volgorde + ": " + fout);
      return Geweigerd;
    }
  } else {
    TVolgordeTekst tekst = VolgordeRegels(bytes);
    if (!tekst.Fout.empty()) {
      Meld(op.volgorde + ": " + tekst.Fout);
      return Geweigerd;
    }
    regels = std::move(tekst.Regels);
  }
  // An empty order is a mistake in a script, not a reason to save the file again.
  if (regels.empty()) return Weiger(21);
  if (op.wijzig && *op.wijzig < 1) return Weiger(24);
  // Checked first: the findings go to standard error, a refusal names what it is about.
  const TResultsRun run = ControleerEnVoerIn(comp, *k, std::move(regels),
                                             {op.wijzig.value_or(0), !op.negeren}, op.proef);
  for (const std::string& f : run.Fouten) Meld(f);
  if (run.Status != Klaar) return run.Status;
  if (op.proef) return StandaardUitvoerKlaar(NaarStandaardUitvoer(run.Samenvatting + "\n"));

  // As "Bewaren": no standings in the file, the previous one kept as .BAK.
  VerwijderEindstanden(comp);
  TQtBestandsOpslag opslag;
  TGeheugenInstellingen instellingen;  // the program's own settings stay untouched
  TSysteemKlok klok;
  const Tletter letter = comp.Club.Lettertype;
  if (TFout f = BestandBewaren(comp, op.uitvoer, letter, klok, opslag, instellingen)) {
    Meld(op.uitvoer + ": " + *f);
    return NietGeschreven;
  }
  return StandaardUitvoerKlaar(NaarStandaardUitvoer(run.Samenvatting + "\n"));
}

// What the commands in files of their own use of this one.
TImportDiensten ImportDiensten() {
  TImportDiensten d;
  d.Laad = Laad;
  d.Slot = [](const std::string& naam, bool forceer, int& status) -> std::shared_ptr<void> {
    return NeemSlot(naam, forceer, status);
  };
  d.LeesInvoer = LeesVolgorde;
  d.Bewaar = [](TCompetitie& comp, const std::string& naam) {
    VerwijderEindstanden(comp);
    TQtBestandsOpslag opslag;
    TGeheugenInstellingen instellingen;  // the program's own settings stay untouched
    TSysteemKlok klok;
    const Tletter letter = comp.Club.Lettertype;
    if (TFout f = BestandBewaren(comp, naam, letter, klok, opslag, instellingen)) {
      Meld(naam + ": " + *f);
      return static_cast<int>(NietGeschreven);
    }
    return static_cast<int>(Klaar);
  };
  d.Gebruiksfout = Gebruiksfout;
  d.Meld = Meld;
  return d;
}

int Info(const std::vector<std::string>& args) {
  if (args.size() != 1) return Gebruiksfout("info verwacht IN.kzo");
  TCompetitie comp;
  if (!Laad(args[0], comp)) return NietGelezen;
  std::string uit;
  char buf[32];
  std::snprintf(buf, sizeof buf, "versie: 0x%08X\n", static_cast<unsigned>(comp.Club.versie));
  uit += buf;
  uit += "club: " + comp.Club.Clubnaam.Get() + "\n";
  if (const std::string regels = RegelsTekst(LeesRegels(comp.MynData)); !regels.empty())
    uit += regels + "\n";
  uit += "klassen: " + std::to_string(comp.AantalKlassen()) + "\n";
  for (std::size_t t = 0; t < comp.Tabs.size(); ++t) {
    TKlasse* k = comp.Tabs[t].get();
    if (!k) continue;
    int rijders = 0;
    for (int r = 1; r < k->SG.RowCount(); ++r)
      if (k->Rijder(r)) ++rijders;
    uit += std::to_string(t + 1) + "\t" + k->Naam() + "\t" + std::to_string(rijders) + "\t" +
           std::to_string(k->NR_Uit()) + "\n";
  }
  return StandaardUitvoerKlaar(NaarStandaardUitvoer(uit));
}

int Hoofd(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Gebruiksfout("geen opdracht");
  const std::string opdracht = args.front();
  args.erase(args.begin());
  if (opdracht == "--help" || opdracht == "-h" || opdracht == "help" ||
      std::find(args.begin(), args.end(), "--help") != args.end()) {
    std::fputs(kGebruik, stdout);
    std::fputs(kHulp, stdout);
    return Klaar;
  }
  if (opdracht == "--version" && args.empty())
    return StandaardUitvoerKlaar(NaarStandaardUitvoer("kzo-tool " KZO_VERSIE "\n"));
  if (opdracht == "export") return Export(args);
  if (opdracht == "print") return Print(argc, argv, args);
  if (opdracht == "resave") return Resave(args);
  if (opdracht == "info") return Info(args);
  if (opdracht == "results") return Results(args);
  if (opdracht == "publish")
    return PubliceerOpdracht(args, {Laad, Meld, Gebruiksfout, TabLijst, Decimaal()});
  if (opdracht == "riders") return Riders(args, ImportDiensten());
  return Gebruiksfout("onbekende opdracht " + opdracht);
}

}  // namespace
}  // namespace kzo

#if defined(_WIN32)
// Windows hands main its arguments in the ANSI code page, which cannot hold every name; the
// tool works in UTF-8, so they are taken from the UTF-16 command line. Standard output and
// error carry the same bytes as on Linux: no CR put before each LF.
int main(int, char**) {
  int n = 0;
  wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n);
  std::vector<std::string> args;
  for (int i = 0; i < n; ++i) {
    const int lengte = WideCharToMultiByte(CP_UTF8, 0, w[i], -1, nullptr, 0, nullptr, nullptr);
    std::string a(static_cast<std::size_t>(lengte > 0 ? lengte : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w[i], -1, a.data(), lengte, nullptr, nullptr);
    a.resize(a.size() - 1);
    args.push_back(std::move(a));
  }
  LocalFree(w);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return kzo::Hoofd(n, argv.data());
}
#else
int main(int argc, char** argv) { return kzo::Hoofd(argc, argv); }
#endif
