#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <memory>

#include "../../output/print/pdflezen.h"
#include "bouwer.h"
#include "core/file/bestand.h"
#include "core/file/keuzes.h"
#include "core/scoring/eindstand.h"
#include "core/scoring/sorteren.h"
#include "output/print/printobject.h"
#include "scriptgebruiker.h"
#include "test_main_opzet.h"
#include "ui/dialogs/afdruk/afdruk.h"
#include "ui/dialogs/afdruk/prnpreview.h"
#include "ui/main/afdruk/afdrukcommando.h"

namespace kzo {
namespace {

using test::HeeftPoppler;
using test::PaginaTekst;
using test::PdfPaginas;

bool Gelijk(const TInstellingen& a, const TInstellingen& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// MX1 over three pages, Jeugd on part of one; fixed font, page numbers, no date.
TCompetitie Competitie() {
  TCompetitie comp;
  comp.StandaardInstellingen(0);
  comp.Club.Clubnaam.Set("MC Zandhoek");
  comp.Tabs.clear();
  test::VoegKlasse(comp, "MX1", 130, 6);
  test::VoegKlasse(comp, "Jeugd", 5, 3);
  TInstellingen& inst = comp.Instellingen;
  inst.LetterNaam.Set("DejaVu Sans");
  inst.LetterGrootte = 10;
  inst.OptieA = static_cast<std::uint16_t>((inst.OptieA | PrAPaginaNummers) & ~PrADatum);
  inst.OptieB &= ~PrBAutoLetter;
  inst.Koptekst.Set("Stand na #N");
  inst.Eindtekst.Set("Einde");
  return comp;
}

class PrintenTest : public ::testing::Test {
 protected:
  QTemporaryDir map;
  TCompetitie comp = Competitie();
  TScriptGebruiker g;
  std::unique_ptr<QPrinter> printer = MaakPdfPrinter(Pad("printer.pdf"));
  Tafdruk d{comp, g, *printer, ','};

  void SetUp() override {
    d.Laden();
    d.Afdrukvoorbeeld->setChecked(false);
  }
  QString Pad(const char* naam) const { return map.filePath(QString::fromUtf8(naam)); }
  // "Af&drukken" as the user clicks it; true when the dialog closed.
  bool Afdrukken() { return TScriptGebruiker::Ok(d) == QDialog::Accepted; }
  // The controls into the competition, as the command commits a run; true when modified.
  bool Opslaan() { return ZetAfdrukInstellingen(comp, d.Instellingen()); }
};

TEST_F(PrintenTest, EveryControlIsBoundToItsFieldOfTheSettingsBlock) {
  EXPECT_EQ(QStringLiteral("Uitslagen printen"), d.windowTitle());
  EXPECT_EQ(70, d.HelpContext());
  EXPECT_EQ(QStringLiteral("Af&drukken"), d.OkKnop->text());

  // A block with every field set, loaded and stored unchanged: byte for byte the same,
  // and the competition stays unmodified.
  // From zeros: the dialog writes the bytes after a text's end as zeros.
  TInstellingen& inst = comp.Instellingen;
  inst = NulRecord<TInstellingen>();
  inst.OptieA = 0xFDFD;  // every bit the dialog has (0x0002 and 0x0200 it has not)
  inst.OptieB =
      PrBStaand | PrBAutoRuimte | PrBKoptekst | PrBEindtekst | PrBEindNaLaatste | PrBGeselecteerd;
  inst.LeegTekst.Set("--");
  inst.TussenTekst.Set("/");
  inst.EigenTekst.Set("Seizoen #A");
  const std::uint16_t marges[] = {12, 15, 20, 25, 3, 7};
  std::memcpy(inst.Marge, marges, sizeof marges);
  inst.LetterNaam.Set("DejaVu Serif");
  inst.LetterGrootte = 11;
  inst.LetterKleur = 0x000080;
  inst.LetterStijl = 2;
  const char* koppen[] = {"Pl", "Naam", "Nr", "Netto", "Bruto", "Aantal", "Totaal", "Gem"};
  for (std::size_t i = 0; i < 8; ++i) inst.Kolomkop[i].Set(koppen[i]);
  inst.Grijs = 40;
  inst.Koptekst.Set("Kop\r\nregel twee");
  inst.Eindtekst.Set("Eind");
  comp.WisGewijzigd();
  const TInstellingen vooraf = inst;
  d.Laden();
  EXPECT_TRUE(d.Informatie->isChecked());
  EXPECT_TRUE(d.TussenPrint->isChecked());
  EXPECT_EQ(QStringLiteral("/"), d.TussenTekst->text());
  EXPECT_EQ(20, d.Marge[2]->value());
  EXPECT_EQ(7, d.Ruimte->value());
  EXPECT_TRUE(d.Ruimte->isEnabled() == false);  // automatic field space
  EXPECT_EQ(QStringLiteral("DejaVu Serif 11"), d.Voorbeeld->text());
  EXPECT_EQ(QStringLiteral("Netto"), d.Kolomkop[3]->text());
  EXPECT_EQ(QStringLiteral("Kop\nregel twee"), d.Koptekst->toPlainText());
  EXPECT_TRUE(d.NaLaatste->isChecked());
  EXPECT_TRUE(d.Geselecteerd->isChecked());
  EXPECT_FALSE(Opslaan());
  EXPECT_TRUE(Gelijk(vooraf, inst));
  EXPECT_FALSE(comp.IsGewijzigd());

  // One control at a time: its field changes, and the competition is marked modified.
  struct TGeval {
    const char* wat;
    std::function<void()> zet;
    std::function<bool(const TInstellingen&)> klopt;
  };
  const TGeval gevallen[] = {
      {"caption", [&] { d.Kolomkop[4]->setText("Br."); },
       [](const TInstellingen& i) { return i.Kolomkop[4].Get() == "Br."; }},
      {"lines", [&] { d.VerticaleLijn->setChecked(false); },
       [](const TInstellingen& i) { return (i.OptieA & PrAVerticaleLijnen) == 0; }},
      {"end text after each class", [&] { d.NaElke->setChecked(true); },
       [](const TInstellingen& i) { return (i.OptieB & PrBEindNaLaatste) == 0; }},
      {"landscape", [&] { d.Liggend->setChecked(true); },
       [](const TInstellingen& i) { return (i.OptieB & PrBStaand) == 0; }},
      {"automatic font size", [&] { d.AutoLetter->setChecked(true); },
       [](const TInstellingen& i) { return (i.OptieB & PrBAutoLetter) != 0; }},
      {"bottom margin", [&] { d.Marge[1]->setValue(30); },
       [](const TInstellingen& i) { return i.Marge[1] == 30; }},
      {"line space", [&] { d.RegelRuimte->setValue(9); },
       [](const TInstellingen& i) { return i.Marge[4] == 9; }},
      {"shading", [&] { d.Grijs->setValue(100); },
       [](const TInstellingen& i) { return i.Grijs == 100; }},
      {"empty result text", [&] { d.LeegTekst->setText("x"); },
       [](const TInstellingen& i) { return i.LeegTekst.Get() == "x"; }},
      {"own text", [&] { d.EigenTekstVeld->setText("Voorjaar"); },
       [](const TInstellingen& i) { return i.EigenTekst.Get() == "Voorjaar"; }},
      {"end text", [&] { d.Eindtekst->setPlainText("Tot ziens\nbestuur"); },
       [](const TInstellingen& i) { return i.Eindtekst.Get() == "Tot ziens\r\nbestuur"; }},
  };
  for (const TGeval& geval : gevallen) {
    inst = vooraf;
    comp.WisGewijzigd();
    d.Laden();
    geval.zet();
    EXPECT_TRUE(Gelijk(vooraf, inst)) << geval.wat;  // nothing before the commit
    EXPECT_TRUE(Opslaan()) << geval.wat;
    EXPECT_TRUE(geval.klopt(inst)) << geval.wat;
    EXPECT_TRUE(comp.IsGewijzigd()) << geval.wat;
  }
  // The orientation radios set the printer at once.
  EXPECT_EQ(QPageLayout::Landscape, printer->pageLayout().orientation());
}

TEST_F(PrintenTest, ControlRules) {
  // "&1 t/m :" only with the current class; leaving it chooses all riders.
  d.EersteRijders->setChecked(true);
  EXPECT_TRUE(d.Aantal->isEnabled());
  d.AlleKlassen->setChecked(true);
  EXPECT_FALSE(d.EersteRijders->isEnabled());
  EXPECT_TRUE(d.AlleRijders->isChecked());
  // The class list only with a selection, which then starts at its first entry.
  EXPECT_FALSE(d.CheckListBox1->isEnabled());
  d.SelectieKlassen->setChecked(true);
  EXPECT_TRUE(d.CheckListBox1->isEnabled());
  EXPECT_EQ(0, d.CheckListBox1->currentRow());
  // Results off: the result options off, joined results unchecked.
  d.TussenPrint->setChecked(true);
  d.Uitslagen->setChecked(false);
  EXPECT_FALSE(d.TussenPrint->isChecked());
  EXPECT_FALSE(d.NulLeeg->isEnabled());
  EXPECT_FALSE(d.LeegTekst->isEnabled());
  // No standings yet: no total columns to offer.
  EXPECT_FALSE(d.Netto->isEnabled());
  EXPECT_FALSE(d.Gemiddelde->isChecked());
}

TEST_F(PrintenTest, StandardHeaderKeepsTheUsersOwnText) {
  // A standing computed, so that the class has a description.
  TRekenStaat staat;
  BerekenEindstanden(comp, staat, TEindKeuze{}, NettoAantal(comp.Tabs[0].get(), comp.Club), ',',
                     nullptr);
  const QString beschrijving = Q(NettoMethodeTekst(comp, comp.ActieveTab));
  ASSERT_FALSE(beschrijving.isEmpty());
  d.Laden();
  // Standard header on (the default): the description shows, the own text stays stored.
  ASSERT_TRUE(d.StandaardKoptekst->isChecked());
  EXPECT_TRUE(d.PrintKoptekst->isChecked());
  EXPECT_EQ(beschrijving, d.Koptekst->toPlainText());
  Opslaan();
  EXPECT_EQ("Stand na #N", comp.Instellingen.Koptekst.Get());
  EXPECT_NE(0, comp.Instellingen.OptieB & PrBStandaardKoptekst);

  // Unchecked: the user's text is back.
  d.StandaardKoptekst->setChecked(false);
  EXPECT_EQ(QStringLiteral("Stand na #N"), d.Koptekst->toPlainText());
  // Typing over the description makes it the user's own text.
  d.StandaardKoptekst->setChecked(true);
  d.Koptekst->setPlainText("Eigen kop");
  EXPECT_FALSE(d.StandaardKoptekst->isChecked());
  Opslaan();
  EXPECT_EQ("Eigen kop", comp.Instellingen.Koptekst.Get());
  // Header text off also takes the standard header off.
  d.StandaardKoptekst->setChecked(true);
  d.PrintKoptekst->setChecked(false);
  EXPECT_FALSE(d.StandaardKoptekst->isChecked());
}

TEST_F(PrintenTest, FontAndPrinterSetUpGoThroughThePrompts) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPointSize(14);
  f.setBold(true);
  g.lettertypen.push_back(f);
  d.Lettertype->click();
  EXPECT_EQ(QStringLiteral("DejaVu Serif 14"), d.Voorbeeld->text());
  g.lettertypen.push_back(std::nullopt);  // cancelled: the sample stays
  d.Lettertype->click();
  Opslaan();
  EXPECT_EQ("DejaVu Serif", comp.Instellingen.LetterNaam.Get());
  EXPECT_EQ(14, comp.Instellingen.LetterGrootte);
  EXPECT_EQ(1, comp.Instellingen.LetterStijl);

  // The set-up dialog confirmed with the printer turned: the orientation follows it.
  ASSERT_TRUE(d.Staand->isChecked());
  g.Bij<QPrintDialog>([&](QPrintDialog&) {
    printer->setPageOrientation(QPageLayout::Landscape);
    return static_cast<int>(QDialog::Accepted);
  });
  d.PrinterInstelling->click();
  EXPECT_TRUE(d.Liggend->isChecked());
  EXPECT_TRUE(g.dialogen.empty());
}

TEST_F(PrintenTest, TheQuestionCarriesThePageCountAndComesBeforeTheJob) {
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  EXPECT_TRUE(Afdrukken());  // declined: the dialog closes
  ASSERT_EQ(1u, g.vragen.size());
  EXPECT_EQ(QStringLiteral("Er zijn 3 pagina's te printen. Uitslagen printen ?"), g.vragen[0]);
  EXPECT_EQ(QStringLiteral("Uitslagen Printen"), g.vraagTitels[0]);
  EXPECT_EQ(IGebruiker::Icoon::Vraag, g.vraagIconen[0]);
  EXPECT_FALSE(QFile::exists(Pad("printer.pdf")));

  // One page, and a list too wide at a fixed size: the warning between the sentences.
  d.HuidigeKlasse->setChecked(true);
  comp.ActieveTab = 1;
  d.Laden();
  d.Afdrukvoorbeeld->setChecked(false);
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  Afdrukken();
  EXPECT_EQ(QStringLiteral("Er is 1 pagina te printen. Uitslagen printen ?"), g.vragen[1]);
  comp.ActieveTab = 0;
  d.Laden();
  d.Afdrukvoorbeeld->setChecked(false);
  g.lettertypen.push_back(QFont(QStringLiteral("DejaVu Sans"), 60));
  d.Lettertype->click();
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  Afdrukken();
  EXPECT_TRUE(g.vragen[2].contains(QString::fromLatin1(kLijstTeBreed) +
                                   QStringLiteral(" Uitslagen printen ?")))
      << S(g.vragen[2]);
}

TEST_F(PrintenTest, PrintsOnThePrinterAndToAPdfLaidOutAlike) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext not installed";
  comp.WisGewijzigd();
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  EXPECT_TRUE(Afdrukken());
  ASSERT_EQ(3, PdfPaginas(Pad("printer.pdf")));
  EXPECT_TRUE(PaginaTekst(Pad("printer.pdf"), 3).contains(QStringLiteral("3/3")));
  EXPECT_TRUE(PaginaTekst(Pad("printer.pdf"), 1).contains(QStringLiteral("Rijder 1 ")));
  // The run's settings wait for the command, which marks the competition modified: the
  // stored font name differs from none.
  ASSERT_TRUE(d.VastTeLeggen());
  EXPECT_FALSE(comp.IsGewijzigd());
  EXPECT_TRUE(ZetAfdrukInstellingen(comp, *d.VastTeLeggen()));

  // "Als PD&F bewaren …": the save dialog's name gets ".pdf"; A4, the same pages.
  g.bestanden.push_back(Pad("lijst"));
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  d.PdfKnop->click();
  EXPECT_EQ(QDialog::Accepted, d.result());
  ASSERT_EQ(3, PdfPaginas(Pad("lijst.pdf")));
  for (int p = 1; p <= 3; ++p)
    EXPECT_EQ(PaginaTekst(Pad("printer.pdf"), p), PaginaTekst(Pad("lijst.pdf"), p)) << p;
  EXPECT_TRUE(test::Uitvoer("pdfinfo", {Pad("lijst.pdf")}).contains(QStringLiteral("A4")));

  // Declining the PDF leaves no file; cancelling the save dialog asks nothing.
  g.bestanden.push_back(Pad("nee.pdf"));
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  d.PdfKnop->click();
  EXPECT_FALSE(QFile::exists(Pad("nee.pdf")));
  g.bestanden.push_back(std::nullopt);
  d.PdfKnop->click();
  EXPECT_EQ(3u, g.vragen.size());
}

TEST_F(PrintenTest, CancellingTheProgressChangesNothing) {
  comp.WisGewijzigd();
  d.Kolomkop[0]->setText("Pos");
  const TInstellingen vooraf = comp.Instellingen;
  int gezien = 0;
  QObject::connect(&d, &Tafdruk::PaginaBegonnen, [&](int pagina, int totaal) {
    ASSERT_NE(nullptr, d.Voortgang);
    ++gezien;
    if (totaal > 0) {
      EXPECT_EQ(QStringLiteral("Pagina %1 van 3").arg(pagina), d.Voortgang->labelText());
    }
    if (totaal > 0 && pagina == 2) d.Voortgang->cancel();
  });
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  EXPECT_FALSE(Afdrukken());  // stays open
  EXPECT_GE(gezien, 5);       // three counted, two begun
  EXPECT_EQ(nullptr, d.Voortgang);
  EXPECT_FALSE(QFile::exists(Pad("printer.pdf")));
  EXPECT_FALSE(d.VastTeLeggen());
  EXPECT_TRUE(Gelijk(vooraf, comp.Instellingen));
  EXPECT_FALSE(comp.IsGewijzigd());
  EXPECT_TRUE(g.fouten.empty());
}

TEST_F(PrintenTest, AFailingPrinterIsReportedAndTheSettingsRestored) {
  auto kapot = MaakPdfPrinter(Pad("bestaat/niet/lijst.pdf"));
  Tafdruk d2{comp, g, *kapot, ','};
  d2.Laden();
  d2.Afdrukvoorbeeld->setChecked(false);
  d2.AutoLetter->setChecked(true);  // the run would write its font size
  // The run's name order and empty zeros never reach the competition's AlgOptie.
  d2.WisselNaam->toggle();
  d2.NulLeeg->toggle();
  const std::int32_t algOptie = comp.Club.AlgOptie;
  comp.WisGewijzigd();
  comp.MarkeerGewijzigd(GewijzigdClub);
  const TInstellingen vooraf = comp.Instellingen;
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  EXPECT_EQ(QDialog::Rejected, TScriptGebruiker::Ok(d2));  // stays open
  ASSERT_EQ(1u, g.fouten.size());
  EXPECT_TRUE(
      g.fouten[0].startsWith(QStringLiteral("Afdrukken is mislukt: de afdrukopdracht voor "
                                            "het bestand")))
      << S(g.fouten[0]);
  EXPECT_TRUE(g.fouten[0].endsWith(QStringLiteral("kan niet beginnen."))) << S(g.fouten[0]);
  EXPECT_EQ(1u, g.vragen.size());  // asked first: the job begins after the question
  EXPECT_FALSE(d2.VastTeLeggen());
  EXPECT_TRUE(Gelijk(vooraf, comp.Instellingen));
  EXPECT_EQ(GewijzigdClub, comp.Gewijzigd());
  EXPECT_EQ(algOptie, comp.Club.AlgOptie);
}

TEST_F(PrintenTest, AJobThatCannotBeginOnThePrinterIsReportedWithoutTheProgress) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a system printer exists";
  // Without any printer Qt makes the system printer a PDF writer without a file.
  QPrinter geen(QPrinter::HighResolution);
  ZetPrinterKlaar(geen);
  Tafdruk d2{comp, g, geen, ','};
  d2.Laden();
  d2.Afdrukvoorbeeld->setChecked(false);
  bool voortgangWeg = false;
  g.bijFout = [&](const QString&) { voortgangWeg = d2.findChildren<QProgressDialog*>().isEmpty(); };
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  EXPECT_EQ(QDialog::Rejected, TScriptGebruiker::Ok(d2));
  ASSERT_EQ(1u, g.fouten.size());
  EXPECT_TRUE(voortgangWeg);
  EXPECT_EQ(QStringLiteral("Afdrukken is mislukt: de afdrukopdracht voor de printer (er is geen "
                           "printer ingesteld) kan niet beginnen."),
            g.fouten[0]);
}

TEST_F(PrintenTest, NoClassChosenStartsNothingAndKeepsTheSettings) {
  comp.WisGewijzigd();
  const TInstellingen vooraf = comp.Instellingen;
  d.SelectieKlassen->setChecked(true);
  d.AutoLetter->setChecked(true);
  d.Kolomkop[1]->setText("Rijder");
  EXPECT_FALSE(Afdrukken());
  EXPECT_EQ(1u, g.informatie.size());
  EXPECT_TRUE(g.vragen.empty());
  EXPECT_FALSE(d.VastTeLeggen());
  EXPECT_TRUE(Gelijk(vooraf, comp.Instellingen));
  EXPECT_FALSE(comp.IsGewijzigd());
  EXPECT_FALSE(QFile::exists(Pad("printer.pdf")));

  // With a class checked it prints the checked ones only.
  d.CheckListBox1->item(1)->setCheckState(Qt::Checked);
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  Afdrukken();
  EXPECT_EQ(QStringLiteral("Er is 1 pagina te printen. Uitslagen printen ?"), g.vragen.at(0));
}

TEST_F(PrintenTest, ThePreviewPrintsWithoutAskingAgain) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext not installed";
  d.Afdrukvoorbeeld->setChecked(true);
  int paginas = 0;
  g.Bij<TPrnPreview>([&](TPrnPreview& v) {
    ++paginas;
    v.Afdrukken->click();
    return v.result();
  });
  EXPECT_TRUE(Afdrukken());
  EXPECT_EQ(1, paginas);
  EXPECT_TRUE(g.vragen.empty());
  EXPECT_EQ(3, PdfPaginas(Pad("printer.pdf")));

  // Cancelled in the preview: the dialog stays open, nothing printed.
  QFile::remove(Pad("printer.pdf"));
  g.Bij<TPrnPreview>([](TPrnPreview& v) {
    v.Annuleer->click();
    return v.result();
  });
  EXPECT_FALSE(Afdrukken());
  EXPECT_FALSE(QFile::exists(Pad("printer.pdf")));
}

// kzo-tool print with the settings stored in the file gives the pages of the dialog.
TEST_F(PrintenTest, KzoToolPrintGivesTheDialogsPages) {
  if (!HeeftPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext not installed";
  d.AlleKlassen->setChecked(true);
  d.EigenTekst->setChecked(true);
  d.EigenTekstVeld->setText("Seizoen");
  d.Clubnaam->setChecked(true);
  g.antwoorden.push_back(IGebruiker::Antwoord::Ja);
  ASSERT_TRUE(Afdrukken());
  ASSERT_TRUE(d.VastTeLeggen());
  ZetAfdrukInstellingen(comp, *d.VastTeLeggen());
  const TVasteKlok klok({2024, 5, 6, 12, 0, 0});
  const auto bytes = BestandBytes(comp, comp.Club.Lettertype, klok);
  QFile f(Pad("comp.kzo"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  f.close();

  QProcess tool;
  tool.start(QStringLiteral(KZO_TOOL), {QStringLiteral("print"), Pad("comp.kzo"), Pad("tool.pdf"),
                                        QStringLiteral("--classes"), QStringLiteral("all")});
  ASSERT_TRUE(tool.waitForFinished(60000));
  EXPECT_EQ(0, tool.exitCode()) << tool.readAllStandardError().toStdString();
  const int n = PdfPaginas(Pad("printer.pdf"));
  EXPECT_EQ(3, n);  // Jeugd follows MX1 on its last page
  EXPECT_EQ(QByteArray::number(n) + '\n', tool.readAllStandardOutput());
  ASSERT_EQ(n, PdfPaginas(Pad("tool.pdf")));
  for (int p = 1; p <= n; ++p)
    EXPECT_EQ(PaginaTekst(Pad("printer.pdf"), p), PaginaTekst(Pad("tool.pdf"), p)) << p;
}

// The command in the main window.
class AfdrukCommandoTest : public test::HoofdvensterTest {};

TEST_F(AfdrukCommandoTest, EnabledWithACompetitionAndOpensTheDialog) {
  QAction* a = f->Commando().Actie(actie::Printen);
  EXPECT_EQ(QString::fromUtf8("P&rinteen …"), a->text());
  EXPECT_FALSE(a->isEnabled());
  test::VulCompetitie(Comp(), klok);
  test::Meld(Ctx());
  EXPECT_TRUE(a->isEnabled());

  auto* c = f->findChild<TAfdrukCommando*>();
  ASSERT_NE(nullptr, c);
  c->ZetPrinter(MaakPdfPrinter(Pad(QStringLiteral("cmd.pdf"))));
  Comp().WisGewijzigd();
  g.Bij<Tafdruk>([](Tafdruk& d) {
    EXPECT_TRUE(d.HuidigeKlasse->isChecked());
    d.Afdrukvoorbeeld->setChecked(false);
    return TScriptGebruiker::Ok(d);
  });
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  a->trigger();
  EXPECT_EQ(1u, g.vragen.size());
  // The stored choices (the grid's font among them) mark the competition modified.
  EXPECT_TRUE(Comp().IsGewijzigd());
  EXPECT_TRUE(Aan(actie::Bewaar));
}

// "Alle klassen" is the club's choice: kept in the competition with the run's settings, one
// step, and the dialog opens on it.
TEST_F(AfdrukCommandoTest, TheClassChoiceIsKeptInTheCompetition) {
  test::VulCompetitie(Comp(), klok);
  test::Meld(Ctx());
  auto* c = f->findChild<TAfdrukCommando*>();
  ASSERT_NE(nullptr, c);
  c->ZetPrinter(MaakPdfPrinter(Pad(QStringLiteral("alle.pdf"))));
  g.Bij<Tafdruk>([](Tafdruk& d) {
    d.Afdrukvoorbeeld->setChecked(false);
    d.AlleKlassen->setChecked(true);
    return TScriptGebruiker::Ok(d);
  });
  g.antwoorden.push_back(IGebruiker::Antwoord::Nee);
  Trigger(actie::Printen);
  EXPECT_EQ(LeesKeuzes(Comp().MynData).PrintAlleKlassen, std::optional<bool>(true));
  EXPECT_TRUE(Comp().IsGewijzigd());
  EXPECT_EQ(Ctx().Geschiedenis().OngedaanNaam(), "Printen");

  bool gezien = false;
  g.Bij<Tafdruk>([&](Tafdruk& d) {
    gezien = true;
    EXPECT_TRUE(d.AlleKlassen->isChecked());
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::Printen);
  EXPECT_TRUE(gezien);
}

// The competition's print settings change once, after the dialog, and only from a run that
// printed or was declined; a failed or cancelled run leaves them and the modified flag.
TEST_F(AfdrukCommandoTest, SettingsReachTheCompetitionOnlyFromARunThatSucceeded) {
  test::VulCompetitie(Comp(), klok);
  test::Meld(Ctx());
  auto* c = f->findChild<TAfdrukCommando*>();
  ASSERT_NE(nullptr, c);
  int meldingen = 0;
  QObject::connect(&Ctx(), &TContext::Gewijzigd, [&] { ++meldingen; });
  struct TGeval {
    const char* wat;
    const char* pdf;
    bool stoppen;  // cancel the progress at the first printed page
    IGebruiker::Antwoord antwoord;
    bool vast;
  };
  const TGeval gevallen[] = {
      {"the PDF cannot be written", "bestaat/niet/lijst.pdf", false, IGebruiker::Antwoord::Ja,
       false},
      {"the progress cancelled", "gestopt.pdf", true, IGebruiker::Antwoord::Ja, false},
      {"printed", "goed.pdf", false, IGebruiker::Antwoord::Ja, true},
      {"declined, as the choices stand", "nee.pdf", false, IGebruiker::Antwoord::Nee, true},
  };
  for (const TGeval& geval : gevallen) {
    c->ZetPrinter(MaakPdfPrinter(Pad(QString::fromUtf8(geval.pdf))));
    Comp().Instellingen.Kolomkop[0].Set("Pl");
    test::Meld(Ctx());  // the history holds it
    Comp().WisGewijzigd();
    meldingen = 0;
    const TInstellingen vooraf = Comp().Instellingen;
    g.Bij<Tafdruk>([&](Tafdruk& d) {
      d.Afdrukvoorbeeld->setChecked(false);
      d.AutoLetter->setChecked(true);
      d.Kolomkop[0]->setText("Pos");
      if (geval.stoppen)
        QObject::connect(&d, &Tafdruk::PaginaBegonnen, [&d](int, int totaal) {
          if (totaal > 0) d.Voortgang->cancel();
        });
      // The user gives up on a dialog that stays open.
      if (TScriptGebruiker::Ok(d) == QDialog::Accepted) return static_cast<int>(QDialog::Accepted);
      d.reject();
      return static_cast<int>(QDialog::Rejected);
    });
    g.antwoorden.push_back(geval.antwoord);
    f->Commando().Actie(actie::Printen)->trigger();
    EXPECT_TRUE(g.dialogen.empty()) << geval.wat;
    EXPECT_EQ(geval.vast, Comp().Instellingen.Kolomkop[0].Get() == "Pos") << geval.wat;
    EXPECT_EQ(geval.vast, Comp().IsGewijzigd()) << geval.wat;
    EXPECT_EQ(geval.vast ? 1 : 0, meldingen) << geval.wat;
    if (!geval.vast) {
      EXPECT_TRUE(Gelijk(vooraf, Comp().Instellingen)) << geval.wat;
    } else {
      // One step, named, that gives the settings back.
      QAction* terug = f->Commando().Actie(actie::Ongedaan);
      EXPECT_EQ(QStringLiteral("&Ongedaan maken: Printen"), terug->text()) << geval.wat;
      terug->trigger();
      EXPECT_TRUE(Gelijk(vooraf, Comp().Instellingen)) << geval.wat;
    }
    EXPECT_EQ(geval.vast && geval.antwoord == IGebruiker::Antwoord::Ja,
              QFile::exists(Pad(QString::fromUtf8(geval.pdf))))
        << geval.wat;
  }
  EXPECT_EQ(1u, g.fouten.size());  // the PDF that could not be written
}

}  // namespace
}  // namespace kzo
