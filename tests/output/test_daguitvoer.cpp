// The day classification written as text lines, text file, clipboard text and HTML.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bouwer.h"
#include "core/records/datum.h"
#include "core/records/instellingen.h"
#include "core/records/opties.h"
#include "output/daguitvoer.h"

namespace kzo {
namespace {

using namespace kzo::test;

// Points storage; B and A share the day total, B has the better last result; C has no
// points; an empty row lies between them.
class DagUitTest : public ::testing::Test {
 protected:
  DagUitTest() {
    comp.StandaardInstellingen(0);
    comp.Tabs.clear();
    // The expected texts below are written with these two AlgOptie bits switched off.
    comp.Club.AlgOptie &= ~(AlgPlaatsenOpslag | AlgPuntenWeergave);
    // The ampersand here and the angle brackets in the class name must come out as &amp;, &lt; and
    // &gt; in the HTML test.
    comp.Club.Clubnaam.Set("Club & Co");
    TKlasse& k = VoegKlasse(comp, "MX <1>", 3);
    // Oss fills the Plaats column once the first extra field is shown.
    VoegRijder(comp, k, "A", {50, 47, 9}, "11").Rijder.Extra[0].Set("Oss");
    // The quotes must become &quot; in HTML, while text lines keep them as they are.
    VoegRijder(comp, k, "B \"Bee\"", {47, 50, 9}, "12");
    // This row has no rider, so every output must skip it without moving the places.
    k.SG.SetRowCount(k.SG.RowCount() + 1);  // a row without a rider
    VoegRijder(comp, k, "C", {}, "13");
    // The column of result 1 carries the information line, which appears as "Info uitslag, 1+2"
    // with the date and remark.
    auto info = Reeks(1, 2);
    info.Datum.Set("20240407");
    info.Opmerking.Set("Zand <nat>");
    k.SG.Kolom(k.UitslKolom(1))->SetInfo(info);
  }
  std::string Regels(const TDagKlassement& d, const TDagUitOpties& o) {
    std::string s;
    for (const std::string& r : DagTekstRegels(d, comp, o, ',')) s += r + "\n";
    return s;
  }
  TCompetitie comp;
};

TEST_F(DagUitTest, TextLinesFollowTheChoices) {
  TDagKlassement d(comp, 1, 2, false);
  TDagUitOpties o;
  // A and B both total 47 + 50 = 97; B's 50 in the second result beats A's 47, so B takes place 1.
  EXPECT_EQ(Regels(d, o),
            "Club & Co - MX <1>\n"
            "PL\tNaam\tStartnr\t1\t2\tTotaa\n"
            "1\tB \"Bee\"\t12\t47\t50\t97\n"
            "2\tA\t11\t50\t47\t97\n");

  // Riders without points, the replacement points, the extra field shown, the result
  // information; no start number. The empty row is skipped.
  comp.Club.DisplayInfo |= ToonExtraVeld1;
  comp.Club.Veldnaam[0].Set("Plaats");
  o = {false, true, true, true, true};
  // In these rows the Vervang value matches each rider's second result (50 for B, 47 for A). C
  // gets place 3 with every point cell empty.
  EXPECT_EQ(Regels(d, o),
            "Club & Co - MX <1>\n"
            "Info uitslag, 1+2: " +
                DatumTekst("20240407", 0, false, false) +
                " Zand <nat>\n"
                "PL\tNaam\tPlaats\t1\t2\tTotaa\tVervang\n"
                "1\tB \"Bee\"\t\t47\t50\t97\t50\n"
                "2\tA\tOss\t50\t47\t97\t47\n"
                "3\tC\t\t\t\t\t\n");

  // The extra-field box counts only while an extra field shows.
  comp.Club.DisplayInfo &= ~ToonExtraVeld1;
  EXPECT_EQ(DagTekstRegels(d, comp, o, ',')[2], "PL\tNaam\t1\t2\tTotaa\tVervang");
}

TEST_F(DagUitTest, NoRiderWithPointsGivesNoRows) {
  TDagKlassement d(comp, 3, 3, false);
  // Row 0 is the header, and Rijder returns null for the empty row; -1 in both Netto and Bruto
  // marks a rider without points.
  for (int r = 1; r < d.RowCount(); ++r)
    if (TRijder* rd = d.Rijder(r)) rd->Netto = -1, rd->Bruto = -1;
  TDagUitOpties o;
  EXPECT_TRUE(DagUitRijen(d, o, ',').empty());
  // Only the title and the header remain.
  EXPECT_EQ(DagTekstRegels(d, comp, o, ',').size(), 2u);
  // Data rows start with a bare "<tr>", while the header row has a bgcolor, so this finds no data
  // row.
  EXPECT_EQ(DagHtml(d, comp, o, ',').find("<tr>\r\n"), std::string::npos);
  comp.Club.Clubnaam.Set("");
  // An empty club name still leaves the " - " separator in front of the class name.
  EXPECT_EQ(DagTitel(comp), " - MX <1>");
}

TEST_F(DagUitTest, TextFileIsWindows1252WithCrLf) {
  comp.Tabs[0]->Rijder(1)->Rijder.Naam.Set("Émile");
  TDagKlassement d(comp, 1, 2, false);
  const std::string bytes = DagTekstBestand(d, comp, {}, ',');
  // In Windows-1252, É is the single byte 0xC9, and each line ends with CR LF.
  EXPECT_NE(bytes.find("2\t\xC9mile\t11\t50\t47\t97\r\n"), std::string::npos);
  // 0xC3 would be the first byte of É in UTF-8, so its absence shows the text was converted.
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos);
  // The clipboard text keeps UTF-8 but still uses CR LF line ends.
  EXPECT_NE(DagKlembordTekst(d, comp, {}, ',').find("2\tÉmile\t11\t50\t47\t97\r\n"),
            std::string::npos);

  const auto pad = std::filesystem::temp_directory_path() / "kzo_dag_test.txt";
  ASSERT_EQ(SchrijfDagUitvoer(pad.string(), bytes), TSchrijfUitkomst::Goed);
  {
    std::ifstream in(pad, std::ios::binary);  // closed before the remove: Windows needs that
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
  }
  std::filesystem::remove(pad);
  // The path now runs through a folder that does not exist, so the file cannot be created.
  EXPECT_EQ(SchrijfDagUitvoer((pad / "geen" / "map.txt").string(), bytes),
            TSchrijfUitkomst::NietAangemaakt);
}

TEST_F(DagUitTest, HtmlEscapedAndAligned) {
  TDagKlassement d(comp, 1, 2, false);
  TDagUitOpties o;
  o.Vervang = true;
  o.Informatie = true;
  o.ZonderPunten = true;
  const std::string h = DagHtml(d, comp, o, ',');
  // Start numbers and results are centred, totals and Vervang are right-aligned, and C's empty
  // point cells hold &nbsp.
  const std::string verwacht =
      "<html>\r\n<head>\r\n<title>Club &amp; Co - MX &lt;1&gt; dagklassement</title>\r\n"
      "<META name=\"generator\" content=\"Kzobaan voor Windows\">\r\n"
      "<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
      "</head>\r\n\r\n<body>\r\n"
      "<p>Dagklassement: Club &amp; Co - MX &lt;1&gt;<br>\r\n"
      "Info uitslag, 1+2: " +
      DatumTekst("20240407", 0, false, false) +
      " Zand &lt;nat&gt;</p>\r\n"
      "<table border=1 cellspacing=0 cellpadding=2>\r\n"
      "<tr bgcolor=\"silver\">\r\n<td>PL</td>\r\n<td>Naam</td>\r\n<td>Startnr</td>\r\n"
      "<td align=center>1</td>\r\n<td align=center>2</td>\r\n<td>Totaa</td>\r\n"
      "<td>Vervang</td>\r\n</tr>\r\n"
      "<tr>\r\n<td>1</td>\r\n<td>B &quot;Bee&quot;</td>\r\n<td align=center>12</td>\r\n"
      "<td align=center>47</td>\r\n<td align=center>50</td>\r\n<td align=right>97</td>\r\n"
      "<td align=right>50</td>\r\n</tr>\r\n"
      "<tr>\r\n<td>2</td>\r\n<td>A</td>\r\n<td align=center>11</td>\r\n"
      "<td align=center>50</td>\r\n<td align=center>47</td>\r\n<td align=right>97</td>\r\n"
      "<td align=right>47</td>\r\n</tr>\r\n"
      "<tr>\r\n<td>3</td>\r\n<td>C</td>\r\n<td align=center>13</td>\r\n"
      "<td>&nbsp</td>\r\n<td>&nbsp</td>\r\n<td>&nbsp</td>\r\n<td>&nbsp</td>\r\n</tr>\r\n"
      "</table>\r\n</body>\r\n</html>\r\n";
  EXPECT_EQ(h, verwacht);
}

}  // namespace
}  // namespace kzo
