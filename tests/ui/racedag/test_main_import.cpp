// "Uitslag importeren …" and "Rijders importeren …": a timing file read into the checked
// quick entry of each class it names, and a rider list from a spreadsheet, each undone as
// a step of its own.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "test_main_opzet.h"
#include "ui/dialogs/import/rijderimport.h"
#include "ui/dialogs/import/uitslagimport.h"
#include "ui/dialogs/snel/sneluitdialoog.h"

namespace kzo::test {
namespace {

// MX1: riders 101..105 with three results; Jeugd: riders 101..103, no results.
class ImportTest : public HoofdvensterTest {
 protected:
  // The stored file holds the classes the fixture comment names; places storage is switched on for
  // every case.
  void SetUp() override {
    HoofdvensterTest::SetUp();
    Open(MaakBestand(QStringLiteral("club.kzo")));
    Comp().Club.AlgOptie |= AlgPlaatsenOpslag;
  }
  // Looked up in Tabs on each call, since undo replaces the class objects.
  TKlasse& K(int i) { return *Comp().Tabs[static_cast<std::size_t>(i)]; }
  // Returns the first rider with that start number, or nullptr if there is none; rows without a
  // rider are passed over.
  const TRijder* Nr(int tab, const char* nr) {
    TKlasse& k = K(tab);
    for (int r = 1; r < k.SG.RowCount(); ++r)
      if (k.Rijder(r) && k.Rijder(r)->Rijder.RijNr.Get() == nr) return k.Rijder(r);
    return nullptr;
  }
  // The bytes of inhoud are written unchanged, so a case can hold a BOM or Windows-1252 text; a
  // failed write fails the check but still returns the path.
  QString Bestand(const char* naam, const std::string& inhoud) {
    const QString pad = Pad(QString::fromUtf8(naam));
    EXPECT_TRUE(SchrijfBytes(pad, std::vector<std::uint8_t>(inhoud.begin(), inhoud.end())));
    return pad;
  }
  // The file chosen for "Uitslag importeren", the import dialog worked by wat.
  void Importeer(const QString& pad, std::function<int(TUitslagImport&)> wat) {
    g.bestanden.push_back(pad);
    g.Bij<TUitslagImport>(std::move(wat));
  }
  // When no item carries data, findData gives -1 and the box ends with no current item; the index
  // reached is returned.
  static int Kies(QComboBox* c, int data) {
    c->setCurrentIndex(c->findData(data));
    return c->currentIndex();
  }
};

// A typo (150 for 105) shows in the quick entry's findings; ignored, the line is left out;
// the second time added, the rider comes with the name from the file. Undo takes each back.
TEST_F(ImportTest, ACsvWithATypoGoesThroughTheQuickEntry) {
  const int rijen = K(0).SG.RowCount();
  const QString pad =
      Bestand("uitslag.csv", "Pos;Nr;Naam\r\n3;101;Rijder 1\r\n1;103;Rijder 3\r\n2;150;Typo\r\n");
  // Each pass ends with an undo, so the second pass starts from the same three results as the
  // first.
  for (bool toevoegen : {false, true}) {
    SCOPED_TRACE(toevoegen);
    Importeer(pad, [](TUitslagImport& d) {
      EXPECT_EQ(d.Formaat->currentIndex(), 0);
      EXPECT_FALSE(d.KolomGroep->isHidden());
      EXPECT_TRUE(d.Kopregel->isChecked());
      // Columns count from 1, and the header text follows the number; 0 in a column box means no
      // column.
      EXPECT_EQ(d.NummerKolom->currentData().toInt(), 2);
      EXPECT_EQ(d.NummerKolom->currentText(), QStringLiteral("2: Nr"));
      EXPECT_EQ(d.PositieKolom->currentData().toInt(), 1);
      EXPECT_EQ(d.KlasseKolom->currentData().toInt(), 0);
      // The header row and the three data lines.
      EXPECT_EQ(d.Voorbeeld->rowCount(), 4);
      EXPECT_EQ(d.Voorbeeld->item(1, 1)->text(), QStringLiteral("101"));
      // No class column: one order, for the class shown.
      EXPECT_EQ(d.Klassen->rowCount(), 1);
      EXPECT_EQ(d.KlasseKeuze(0)->currentData().toInt(), 0);
      return TScriptGebruiker::Ok(d);
    });
    g.Bij<TSnelUit>([toevoegen](TSnelUit& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Uitslag importeren \u2014 MX1"));
      // The order follows Pos: 103 first, 150 second, 101 third, each with its name after a tab.
      EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("103\tRijder 3\n150\tTypo\n101\tRijder 1"));
      EXPECT_TRUE(d.RadioButton1->isChecked());
      EXPECT_TRUE(d.Bevindingen->text().contains(QStringLiteral("150 \u2014 bedoelt u 105?")))
          << d.Bevindingen->text().toStdString();
      EXPECT_EQ(d.Onbekend->count(), 1);
      // With the unknown 150 unchecked its line drops out and 101 moves up to place 2; added, 150
      // keeps place 2 and 101 gets 3.
      if (!toevoegen && d.Onbekend->count() == 1) d.Onbekend->item(0)->setCheckState(Qt::Unchecked);
      return TScriptGebruiker::Ok(d);
    });
    Trigger(actie::UitslagImporteren);
    EXPECT_TRUE(g.dialogen.empty());
    EXPECT_TRUE(g.fouten.empty());
    // The history puts classes back anew: K(0), not a reference kept.
    ASSERT_EQ(K(0).NR_Uit(), 4);
    EXPECT_EQ(Nr(0, "103")->Uitslag(4), 1);
    EXPECT_EQ(Nr(0, "101")->Uitslag(4), toevoegen ? 3 : 2);
    EXPECT_EQ(Nr(0, "104")->Uitslag(4), UitGeen);
    EXPECT_EQ(K(0).SG.RowCount(), rijen + (toevoegen ? 1 : 0));
    if (toevoegen) {
      ASSERT_NE(Nr(0, "150"), nullptr);
      EXPECT_EQ(Nr(0, "150")->Rijder.Naam.Get(), "Typo");
    }
    EXPECT_EQ(f->Commando().Actie(actie::Ongedaan)->text(),
              QStringLiteral("&Ongedaan maken: Uitslag importeren"));
    // One undo takes away the new column and, in the second pass, the added rider.
    ASSERT_TRUE(Ctx().Ongedaan());
    EXPECT_EQ(K(0).NR_Uit(), 3);
    EXPECT_EQ(K(0).SG.RowCount(), rijen);
  }
  // One file question per pass, both with the same title.
  EXPECT_EQ(g.bestandsvragen, (std::vector<QString>{QStringLiteral("Uitslag importeren"),
                                                    QStringLiteral("Uitslag importeren")}));
}

// Two classes of the file matched to the competition's by name (case ignored), a third
// skipped; the same class chosen twice is refused. Each class is its own undo step.
TEST_F(ImportTest, TwoClassesMappedToTwoClasses) {
  // The file has no position column, so the order is the order of its lines. "jeugd " differs from
  // Jeugd in case and by a trailing space, yet 103 still lands in Jeugd.
  const QString pad = Bestand("twee.txt",
                              "Nr\tKlasse\tStatus\n102\tMX1\t\n101\tJeugd\t\n105\tMX1\tDNF\n"
                              "103\tjeugd \t\n104\tMX1\t1 Lap\n999\tQuad\t\n");
  Importeer(pad, [](TUitslagImport& d) {
    EXPECT_EQ(d.KlasseKolom->currentData().toInt(), 2);
    EXPECT_EQ(d.StatusKolom->currentData().toInt(), 3);
    EXPECT_EQ(d.Klassen->rowCount(), 3);
    if (d.Klassen->rowCount() != 3) return static_cast<int>(QDialog::Rejected);
    EXPECT_EQ(d.Klassen->item(0, 0)->text(), QStringLiteral("MX1"));
    EXPECT_EQ(d.Klassen->item(1, 0)->text(), QStringLiteral("Jeugd"));
    // The second column counts the file's lines for that class: 101 and 103.
    EXPECT_EQ(d.Klassen->item(1, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(d.Klassen->item(2, 0)->text(), QStringLiteral("Quad"));
    EXPECT_EQ(d.KlasseKeuze(0)->currentData().toInt(), 0);
    EXPECT_EQ(d.KlasseKeuze(1)->currentData().toInt(), 1);
    EXPECT_EQ(d.KlasseKeuze(2)->currentData().toInt(), -1);  // "(overslaan)"
    EXPECT_EQ(d.KlasseKeuze(2)->currentText(), QStringLiteral("(overslaan)"));
    // Mapping Quad onto MX1 as well makes Ok refuse, and this is the one error that g.fouten later
    // holds.
    Kies(d.KlasseKeuze(2), 0);
    EXPECT_EQ(TScriptGebruiker::Ok(d), QDialog::Rejected);
    Kies(d.KlasseKeuze(2), -1);
    // A column chosen again keeps the mapping the user made.
    Kies(d.KlasseKeuze(1), -1);
    d.StatusKolom->setCurrentIndex(0);
    EXPECT_EQ(d.KlasseKeuze(1)->currentData().toInt(), -1);
    Kies(d.KlasseKeuze(1), 1);
    d.StatusKolom->setCurrentIndex(3);
    return TScriptGebruiker::Ok(d);
  });
  g.Bij<TSnelUit>([](TSnelUit& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Uitslag importeren \u2014 MX1"));
    // A DNF status is appended to the number. The status "1 Lap" adds nothing to its line.
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("102\n105dnf\n104"));
    return TScriptGebruiker::Ok(d);
  });
  g.Bij<TSnelUit>([](TSnelUit& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Uitslag importeren \u2014 Jeugd"));
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("101\n103"));
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::UitslagImporteren);
  EXPECT_TRUE(g.dialogen.empty());
  ASSERT_EQ(g.fouten.size(), 1u);
  EXPECT_TRUE(
      g.fouten[0].startsWith(QStringLiteral("Twee klassen uit het bestand gaan naar "
                                            "klasse MX1")));
  ASSERT_EQ(K(0).NR_Uit(), 4);
  EXPECT_EQ(Nr(0, "102")->Uitslag(4), 1);
  // The dnf takes no place, so 104 is second behind 102.
  EXPECT_EQ(Nr(0, "105")->Uitslag(4), UitDnf);
  EXPECT_EQ(Nr(0, "104")->Uitslag(4), 2);
  // Jeugd had no results, so the import gives it result 1.
  ASSERT_EQ(K(1).NR_Uit(), 1);
  EXPECT_EQ(Nr(1, "101")->Uitslag(1), 1);
  EXPECT_EQ(Nr(1, "103")->Uitslag(1), 2);
  EXPECT_EQ(Comp().ActieveTab, 1);  // the class entered last shows

  // Two undo steps, the class done last first: Jeugd loses its result while MX1 keeps its fourth.
  ASSERT_TRUE(Ctx().Ongedaan());
  EXPECT_EQ(K(1).NR_Uit(), 0);
  EXPECT_EQ(K(0).NR_Uit(), 4);
  ASSERT_TRUE(Ctx().Ongedaan());
  EXPECT_EQ(K(0).NR_Uit(), 3);
}

// An Orbits results XML is known by its content; a cancelled quick entry stores nothing
// and ends the import.
TEST_F(ImportTest, AnOrbitsFileIsRecognised) {
  const QString pad =
      Bestand("uitslag.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<results>\n"
              "  <result position=\"2\" no=\"101\" class=\"Jeugd\" firstname=\"A\"/>\n"
              "  <result position=\"1\" no=\"102\" class=\"MX1\" firstname=\"Jan\" "
              "lastname=\"Jansen &amp; Zn\"/>\n"
              "  <result position=\"1\" no=\"103\" class=\"Jeugd\"/>\n"
              "  <result position=\"DNF\" no=\"104\" class=\"MX1\"/>\n"
              "</results>\n");
  Importeer(pad, [](TUitslagImport& d) {
    // Format index 1 is picked from the content and hides the column choices, which XML does not
    // need.
    EXPECT_EQ(d.Formaat->currentIndex(), 1);
    EXPECT_TRUE(d.KolomGroep->isHidden());
    EXPECT_EQ(d.Klassen->rowCount(), 2);
    return TScriptGebruiker::Ok(d);
  });
  g.Bij<TSnelUit>([](TSnelUit& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Uitslag importeren \u2014 Jeugd"));
    // The Jeugd order follows position, 103 before 101, with 101's first name after a tab.
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("103\n101\tA"));
    return static_cast<int>(QDialog::Rejected);
  });
  Trigger(actie::UitslagImporteren);
  EXPECT_TRUE(g.dialogen.empty());  // MX1 was not asked
  EXPECT_EQ(K(0).NR_Uit(), 3);
  EXPECT_EQ(K(1).NR_Uit(), 0);
  EXPECT_FALSE(Comp().IsGewijzigd());
}

// Each case must end with exactly one error whose text starts as given; only the case with a
// dialog queues a dialog script.
TEST_F(ImportTest, RefusalsOfFilesThatGiveNoOrder) {
  struct Geval {
    const char* naam;
    const char* inhoud;  // nullptr: no such file
    const char* fout;
    bool dialoog;
  };
  const Geval gevallen[] = {
      {"leeg.csv", "\xEF\xBB\xBF\r\n \r\n", "leeg.csv is leeg.", false},
      {"weg.csv", nullptr, "weg.csv kan niet gelezen worden: ", false},
      {"namen.csv", "Naam;Klasse\nPeters;MX1\nSmit;MX1\n", "Geen kolom met startnummers gevonden",
       true},
  };
  for (const Geval& gv : gevallen) {
    SCOPED_TRACE(gv.naam);
    // Cleared per case, so the size check counts only that case's errors.
    g.fouten.clear();
    // The missing file is never written, only its path is built.
    const QString pad = gv.inhoud ? Bestand(gv.naam, gv.inhoud) : Pad(QString::fromUtf8(gv.naam));
    if (gv.dialoog) {
      Importeer(pad, [](TUitslagImport& d) {
        EXPECT_EQ(d.NummerKolom->currentData().toInt(), 0);
        EXPECT_TRUE(d.Bevinding->text().startsWith(QStringLiteral("Geen kolom met startnummers")));
        // Ok is refused while no start-number column is chosen.
        EXPECT_EQ(TScriptGebruiker::Ok(d), QDialog::Rejected);
        return static_cast<int>(QDialog::Rejected);
      });
    } else {
      g.bestanden.push_back(pad);
    }
    Trigger(actie::UitslagImporteren);
    EXPECT_TRUE(g.dialogen.empty());
    ASSERT_EQ(g.fouten.size(), 1u);
    EXPECT_TRUE(g.fouten[0].startsWith(QString::fromUtf8(gv.fout))) << g.fouten[0].toStdString();
  }
  // After all three cases MX1 still has its three results and nothing is marked modified.
  EXPECT_EQ(K(0).NR_Uit(), 3);
  EXPECT_FALSE(Comp().IsGewijzigd());
}

// Pasted cells with headers the program does not know: the columns chosen by hand, the
// riders previewed and added to the class chosen, with fresh identities; undo takes them.
TEST_F(ImportTest, RidersFromPastedCellsWithAMapping) {
  // The second extra field has no caption, which disables its column box.
  Comp().Club.Veldnaam[0].Set("Woonplaats");
  Comp().Club.Veldnaam[1].Set("");
  const int rijen = K(1).SG.RowCount();
  // Every added rider takes a fresh identity, so the counter must rise by exactly two.
  const std::uint32_t id = Comp().Club.IDCounter;
  g.Bij<TRijderImport>([](TRijderImport& d) {
    EXPECT_EQ(d.DoelKlasse->currentText(), QStringLiteral("MX1"));
    d.Tekst->setPlainText(
        QStringLiteral("Voornaam\tAchternaam\tRug\tPlaats\nJan\tJansen\t52\tZeevliet\n"
                       "Kees\tSmit\t7\t\n"));
    EXPECT_TRUE(d.Kopregel->isChecked());
    // First and last name are recognised from their headers; "Rug" and "Plaats" are not, so the
    // number and extra columns are chosen by hand.
    EXPECT_EQ(d.VoornaamKolom->currentData().toInt(), 1);
    EXPECT_EQ(d.AchternaamKolom->currentData().toInt(), 2);
    EXPECT_EQ(d.NummerKolom->currentData().toInt(), 0);
    EXPECT_FALSE(d.ExtraKolom[1]->isEnabled());  // a field without a caption
    Kies(d.NummerKolom, 3);
    Kies(d.ExtraKolom[0], 4);
    Kies(d.DoelKlasse, 1);
    // The preview follows each choice: the Jeugd class, the joined name, the number and the place.
    EXPECT_EQ(d.Lijst->rowCount(), 2);
    if (d.Lijst->rowCount() == 2) {
      EXPECT_EQ(d.Lijst->item(0, 0)->text(), QStringLiteral("Jeugd"));
      EXPECT_EQ(d.Lijst->item(0, 1)->text(), QStringLiteral("Jan Jansen"));
      EXPECT_EQ(d.Lijst->item(0, 2)->text(), QStringLiteral("52"));
      EXPECT_EQ(d.Lijst->item(0, 3)->text(), QStringLiteral("Zeevliet"));
    }
    EXPECT_EQ(d.Bevinding->text(), QStringLiteral("2 rijders"));
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::RijdersImporteren);
  EXPECT_TRUE(g.dialogen.empty());
  EXPECT_TRUE(g.fouten.empty());
  ASSERT_EQ(K(1).SG.RowCount(), rijen + 2);
  ASSERT_NE(Nr(1, "52"), nullptr);
  EXPECT_EQ(Nr(1, "52")->Rijder.Naam.Get(), "Jan Jansen");
  EXPECT_EQ(Nr(1, "52")->Rijder.Extra[0].Get(), "Zeevliet");
  EXPECT_EQ(Nr(1, "7")->Rijder.Naam.Get(), "Kees Smit");
  EXPECT_EQ(Comp().Club.IDCounter, id + 2);
  EXPECT_TRUE(Comp().IsGewijzigd());
  EXPECT_EQ(f->Commando().Actie(actie::Ongedaan)->text(),
            QStringLiteral("&Ongedaan maken: Rijders importeren"));
  ASSERT_TRUE(Ctx().Ongedaan());
  EXPECT_EQ(K(1).SG.RowCount(), rijen);
  EXPECT_EQ(Nr(1, "52"), nullptr);
}

// A Windows-1252 file with a start number twice and one the class has: refused with the
// riders named, nothing added, no step.
TEST_F(ImportTest, RiderDuplicatesAreRefusedWithTheirNames) {
  // Read as Windows-1252, the two high bytes come out as the accented name the test expects. 101
  // already exists in MX1 and 12 appears twice.
  const QString pad =
      Bestand("rijders.csv", "Naam;Nr\r\nJ\xE9r\xF4me;101\r\nBakker;12\r\nVisser;12\r\n");
  const int rijen = K(0).SG.RowCount();
  g.Bij<TRijderImport>([&](TRijderImport& d) {
    // The path is queued inside the script, because the file is asked for only when the dialog's
    // file button is clicked.
    g.bestanden.push_back(pad);
    d.BestandKnop->click();
    // The CRLF line ends are shown as plain newlines.
    EXPECT_TRUE(d.Tekst->toPlainText().startsWith(QStringLiteral("Naam;Nr\nJ\u00e9r\u00f4me;101")));
    EXPECT_EQ(d.NaamKolom->currentData().toInt(), 1);
    EXPECT_EQ(d.NummerKolom->currentData().toInt(), 2);
    // With duplicates the preview stays empty, and Ok reports them in one error.
    EXPECT_EQ(d.Lijst->rowCount(), 0);
    EXPECT_TRUE(d.Bevinding->text().startsWith(QStringLiteral("Er komen dubbele startnummers")));
    return TScriptGebruiker::Ok(d);
  });
  Trigger(actie::RijdersImporteren);
  ASSERT_EQ(g.fouten.size(), 1u);
  EXPECT_EQ(g.fouten[0], QStringLiteral("Er komen dubbele startnummers voor!\n"
                                        "MX1 101: Rijder 1 (in de klasse), J\u00e9r\u00f4me\n"
                                        "MX1 12: Bakker, Visser"));
  EXPECT_EQ(K(0).SG.RowCount(), rijen);
  EXPECT_FALSE(Comp().IsGewijzigd());
  // Nothing was added, so no undo step exists.
  EXPECT_FALSE(Aan(actie::Ongedaan));
}

}  // namespace
}  // namespace kzo::test
