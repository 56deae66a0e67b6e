// Finishing orders from timing files: CSV/TXT in the encodings and layouts timing PCs and
// spreadsheets write, the Orbits results XML and a saved RMonitor log, each turned into the
// lines of the quick results entry. The fixtures follow the layouts in the help.

#include <gtest/gtest.h>

#include "core/scoring/uitslagen/import/import.h"

namespace kzo {
namespace {

using Lijnen = std::vector<std::string>;

// Runs ImportRegels for one class and checks its contract: an empty list of lines always comes
// with an error text, and a filled list never does. Every test that goes through this helper
// checks that rule too.
Lijnen Regels(const TImport& imp, const char* klasse) {
  std::string fout;
  Lijnen r = ImportRegels(imp, klasse, fout);
  EXPECT_EQ(r.empty(), !fout.empty()) << fout;
  return r;
}

// Each case gives the raw bytes, the columns (left empty to let the header decide), the class and
// the expected quick-entry lines. A line is the start number, then a status suffix (dnf, DQ or
// dns), then a tab and the name, if any.
TEST(ImportCsv, LayoutsEncodingsAndStatusWords) {
  struct Geval {
    const char* waarom;
    std::string bytes;
    TImportKolommen kolommen;
    const char* klasse;
    Lijnen verwacht;
  };
  // In the first case, finishers are ordered by Pos: 144 (1), 52 (2), 31 (3), 60 (4). The rows
  // without a place follow in file order. The class "mx2 " matches MX2, and Smit of MX1 is left
  // out. In the second case, the Windows-1252 letters come out as UTF-8, the quoted comma stays,
  // the doubled quote becomes one quote, and first and last names are joined with a blank. Column
  // numbers count from 1, and 0 means none.
  const Geval gevallen[] = {
      {"UTF-8 with its mark, semicolons, two classes, places out of order, status words",
       "\xEF\xBB\xBFPos;Nr;Naam;Klasse;Status\r\n"
       "2;52;Jansen;MX2;\r\n"
       "1;144;Peters;MX2;Finished\r\n"
       "1;7;Smit;MX1;\r\n"
       ";12;Bakker;MX2;DNF\r\n"
       "3;31;Visser;mx2 ;1 Lap\r\n"
       "4;60;J\xC3\xB6rg;MX2;NC\r\n"
       ";61;De Wit;MX2;DSQ\r\n"
       ";62;Vos;MX2;dns\r\n",
       {},
       "MX2",
       {"144\tPeters", "52\tJansen", "31\tVisser", "60\tJ\xC3\xB6rg", "12dnf\tBakker",
        "61DQ\tDe Wit", "62dns\tVos"}},
      {"Windows-1252, commas, quoted cells, first and last name",
       "\"Startnummer\",\"Voornaam\",\"Achternaam\",\"Status\"\r\n"
       "\"144\",\"J\xE9r\xF4me\",\"M\xFCller, jr.\",\"\"\r\n"
       "\"52\",\"Piet\",\"Say \"\"hi\"\"\",\"DQ\"\r\n",
       {},
       "MX2",
       {"144\tJ\xC3\xA9r\xC3\xB4me M\xC3\xBC"
        "ller, jr.",
        "52DQ\tPiet Say \"hi\""}},
      {"tabs, no header, the columns chosen",
       "1\t144\tok\n2\t52\tDNF\n",
       {2, 3, 0, 0},
       "MX2",
       {"144", "52dnf"}},
      {"one column, no header: a start number a line",
       "144\n52\n\n12\n",
       {},
       "MX2",
       {"144", "52", "12"}},
      {"a header the words do not know is found by its lack of digits",
       "Rug;Wie\n144;Peters\n52;Jansen\n",
       {1, 0, 0, 0},
       "MX2",
       {"144", "52"}},
      {"header words with case and blanks ignored",
       "Start Nr;KLASSE\n144;MX2\n",
       {},
       "MX2",
       {"144"}},
      {"a bib number", "Pos;BIB\n1;144\n2;52\n", {}, "MX2", {"144", "52"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.waarom);
    // A case without chosen columns gets them from HerkenKolommen, as in the
    // ColumnsFoundThenChosen test below.
    const TImport imp = ImporteerCsv(g.bytes, g.kolommen);
    if (g.verwacht.empty()) {
      EXPECT_FALSE(imp.Fout.empty());
      continue;
    }
    EXPECT_EQ(imp.Fout, "");
    EXPECT_EQ(Regels(imp, g.klasse), g.verwacht);
  }
}

TEST(ImportCsv, RefusalsSayWhy) {
  TImport imp = ImporteerCsv("Naam;Klasse\nPeters;MX2\n");
  EXPECT_NE(imp.Fout.find("Geen kolom met startnummers gevonden"), std::string::npos) << imp.Fout;
  EXPECT_TRUE(imp.Rijen.empty());
  // Both columns hold only digits and there are no header words, so neither column can be taken as
  // the start number.
  imp = ImporteerCsv("144;52\n12;7\n");  // two columns, no header: which one?
  EXPECT_NE(imp.Fout.find("Geen kolom met startnummers"), std::string::npos);
  // The length 7 is passed explicitly so that the embedded NUL byte stays in the input and is not
  // taken as the end of the string.
  imp =
      ImporteerCsv(std::string("Nr\n1\0"
                               "2\n",
                               7));
  EXPECT_NE(imp.Fout.find("NUL-teken"), std::string::npos) << imp.Fout;

  std::string fout;
  // When the class has no riders, the error text lists the classes that are in the file.
  EXPECT_TRUE(ImportRegels(ImporteerCsv("Nr;Klasse\n1;MX1\n2;Quad\n"), "MX2", fout).empty());
  EXPECT_EQ(fout, "Het bestand bevat geen rijders van klasse MX2 (wel van: MX1, Quad).");
  EXPECT_TRUE(ImportRegels(ImporteerCsv("Nr;Klasse\n"), "MX2", fout).empty());
  EXPECT_EQ(fout, "Het bestand bevat geen startnummers.");
}

// The dialog's column pickers start from what the header says, and a choice of "none"
// leaves a column out even where its header would be found.
TEST(ImportCsv, ColumnsFoundThenChosen) {
  // HerkenKolommen returns column numbers counted from 1. The name column is kept apart from
  // Kolommen, and a Status of 0 means no status column was found.
  const TCelTabel t = LeesTabel("Pos;Nr;Naam;Klasse\n2;52;Jansen;MX2\n1;144;Peters;MX2\n");
  TKolomKeuze k = HerkenKolommen(t);
  EXPECT_EQ(k.Kolommen.Positie, 1);
  EXPECT_EQ(k.Kolommen.Nummer, 2);
  EXPECT_EQ(k.Naam, 3);
  EXPECT_EQ(k.Kolommen.Klasse, 4);
  EXPECT_EQ(k.Kolommen.Status, 0);
  EXPECT_TRUE(k.Kopregel);
  EXPECT_EQ(Regels(ImporteerTabel(t, k), "MX2"), (Lijnen{"144\tPeters", "52\tJansen"}));
  // Without a position column the rows keep the file's order, so Jansen comes before Peters.
  k.Kolommen.Positie = 0;  // the file's order
  EXPECT_EQ(Regels(ImporteerTabel(t, k), "MX2"), (Lijnen{"52\tJansen", "144\tPeters"}));
  k.Kolommen.Nummer = 0;
  EXPECT_NE(ImporteerTabel(t, k).Fout.find("Geen kolom met startnummers"), std::string::npos);

  // Here the first row already has digits, so it is not taken as a header, and no number column is
  // picked.
  const TCelTabel zonder = LeesTabel("144;Peters\n52;Jansen\n");
  EXPECT_FALSE(HerkenKolommen(zonder).Kopregel);
  EXPECT_EQ(HerkenKolommen(zonder).Kolommen.Nummer, 0);
}

// An XML results root, in any case and after a UTF-8 mark, gives Orbits. Lines of $C, $G or $COMP
// give RMonitor, even after a leading blank line. A "$G" inside a CSV cell does not count. Empty
// input and UTF-16 bytes fall back to Csv.
TEST(ImportFormaat, FoundByContent) {
  const std::pair<std::string, TImportFormaat> gevallen[] = {
      {"<?xml version=\"1.0\"?>\n<results><result position=\"1\" no=\"7\"/></results>",
       TImportFormaat::Orbits},
      {"\xEF\xBB\xBF<Results>\r\n<RESULT no='7'/>", TImportFormaat::Orbits},
      {"$C,5,\"MX2\"\r\n$G,1,\"1234BE\",1,\"00:02:01.000\"\r\n", TImportFormaat::RMonitor},
      {"\r\n$COMP,\"1234BE\",\"144\",5\n", TImportFormaat::RMonitor},
      {"Pos;Nr;Naam\n1;$G;Peters\n", TImportFormaat::Csv},
      {"144\n52\n", TImportFormaat::Csv},
      {"", TImportFormaat::Csv},
      {std::string("\xFF\xFEN\0r\0\n\0", 8), TImportFormaat::Csv},
  };
  for (const auto& [bytes, formaat] : gevallen) EXPECT_EQ(HerkenFormaat(bytes), formaat) << bytes;
}

// Classes alternate per line, so MX2 gets the even numbers 2 through 10000. Since each place
// equals its number, the lines come out in ascending order.
TEST(ImportCsv, TenThousandLines) {
  std::string bytes = "Pos;Nr;Naam;Klasse\r\n";
  for (int i = 1; i <= 10000; ++i)
    bytes += std::to_string(i) + ";" + std::to_string(i) + ";Rijder " + std::to_string(i) +
             (i % 2 ? ";MX1\r\n" : ";MX2\r\n");
  const TImport imp = ImporteerCsv(bytes);
  ASSERT_EQ(imp.Rijen.size(), 10000u);
  const Lijnen r = Regels(imp, "MX2");
  ASSERT_EQ(r.size(), 5000u);
  EXPECT_EQ(r.front(), "2\tRijder 2");
  EXPECT_EQ(r.back(), "10000\tRijder 10000");
}

// The DOCTYPE entities are not expanded. The entity a would add a rider 666 and does not, and &xxe
// stays text. The commented-out rider 999 is ignored. Character references are decoded and
// upper-case RESULT is read. Position DNF gives dnf and status DSQ gives DQ. The result without a
// no attribute is dropped.
TEST(ImportOrbits, ResultsOfOneClassAndNothingFromOutside) {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<!DOCTYPE results [<!ENTITY xxe SYSTEM \"file:///etc/passwd\"> <!ENTITY a \"<result "
      "no='666'/>\">]>\n"
      "<results>\n"
      "  <!-- <result position=\"1\" no=\"999\" class=\"MX2\"/> -->\n"
      "  <result position=\"2\" no=\"52\" class=\"MX2\" firstname=\"Jan\" lastname=\"Jansen &amp; "
      "Zn\"/>\n"
      "  <result position='1' no='144' class='MX2' firstname='J&#233;r&#xF4;me' "
      "lastname='&xxe;'/>\n"
      "  <result position=\"1\" no=\"7\" class=\"MX1\"/>\n"
      "  <RESULT position=\"DNF\" no=\"12\" class=\"MX2\" />\n"
      "  <result position=\"\" no=\"31\" class=\"MX2\" status=\"DSQ\"></result>\n"
      "  <result position=\"3\" class=\"MX2\"/>\n"
      "</results>\n";
  const TImport imp = ImporteerOrbits(xml);
  EXPECT_EQ(imp.Fout, "");
  EXPECT_EQ(Regels(imp, "MX2"),
            (Lijnen{"144\tJ\xC3\xA9r\xC3\xB4me &xxe", "52\tJan Jansen & Zn", "12dnf", "31DQ"}));
  EXPECT_EQ(Regels(imp, "MX1"), Lijnen{"7"});
  EXPECT_NE(ImporteerOrbits("<html><body>Geen uitslag</body></html>").Fout, "");
  // Input cut off inside a tag gives at most one row.
  EXPECT_LE(ImporteerOrbits("<result no=\"1\" position=\"1").Rijen.size(), 1u);  // cut short
}

// $C ties a class id to its name. $COMP and $A tie a registration to a start number, names and a
// class id. $G lines are passings with position and lap. 144 and 52, last seen on lap 2 at
// positions 1 and 2, come before 12, last seen on lap 1 at position 3. The $F line adds nobody.
TEST(ImportRMonitor, TheLastPassingOfEveryRegistration) {
  const std::string log =
      "$C,5,\"MX2\"\r\n"
      "$C,6,\"MX1\"\r\n"
      "$COMP,\"1234BE\",\"144\",5,\"Piet\",\"Peters\",\"NED\",\"\"\r\n"
      "$COMP,\"1235BE\",\"52\",5,\"Jan\",\"Jansen\",\"NED\",\"\"\r\n"
      "$A,\"1236BE\",\"7\",5551212,\"Kees\",\"Smit\",\"NED\",6\r\n"
      "$COMP,\"1237BE\",\"12\",5,\"Bert\",\"Bakker\",\"NED\",\"\"\r\n"
      "$G,1,\"1235BE\",1,\"00:02:01.000\"\r\n"
      "$G,2,\"1234BE\",1,\"00:02:02.000\"\r\n"
      "$G,1,\"1236BE\",1,\"00:02:00.000\"\r\n"
      "$F,9999,\"00:12:00\",\"14:12:00\",\"00:00:00\",\"Green \"\r\n"
      "$G,3,\"1237BE\",1,\"00:02:03.000\"\r\n"
      "$G,1,\"1234BE\",2,\"00:04:00.000\"\r\n"
      "$G,2,\"1235BE\",2,\"00:04:01.000\"\r\n";
  const TImport imp = ImporteerRMonitor(log);
  EXPECT_EQ(imp.Fout, "");
  EXPECT_EQ(Regels(imp, "MX2"), (Lijnen{"144\tPiet Peters", "52\tJan Jansen", "12\tBert Bakker"}));
  EXPECT_EQ(Regels(imp, "MX1"), Lijnen{"7\tKees Smit"});
  // A log with no registrations or passings is refused.
  EXPECT_NE(ImporteerRMonitor("$F,9999,\"00:12:00\"\r\n").Fout, "");
}

// Case and surrounding blanks are ignored. Every other word, including NC, lap counts and the
// empty word, gives 1. The NC and "1 Lap" rows of the first CSV case are placed like finishers.
TEST(ImportStatus, Words) {
  for (auto [woord, waarde] : {std::pair{"DNF", -4},
                               {"dnf", -4},
                               {"DNS", -3},
                               {"DQ", -5},
                               {"DSQ", -5},
                               {" Disq ", -5},
                               {"NC", 1},
                               {"1 Lap", 1},
                               {"2 Laps", 1},
                               {"", 1},
                               {"Finished", 1}})
    EXPECT_EQ(StatusWaarde(woord), waarde) << woord;
}

}  // namespace
}  // namespace kzo
