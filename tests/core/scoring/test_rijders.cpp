// The rider list from a spreadsheet: columns by their header, the extra fields by the
// competition's captions, rows routed by a class column, and a refusal that adds nothing.

#include <gtest/gtest.h>

#include "core/scoring/uitslagen/import/import.h"
#include "core/scoring/uitslagen/import/rijders.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// Tab 0 is class MX2, holding Peters with number 144, and tab 1 is Jeugd. The caption "Woonplaats
// :" is matched by a header "WOONPLAATS".
struct Fixture {
  Fixture() {
    w.comp.Club.Veldnaam[0].Set("Woonplaats :");  // as the grid's header shows it
    w.comp.Club.Veldnaam[2].Set("Sponsor");
    TKlasse& mx2 = w.Klasse("MX2", 1);
    VoegRijder(w.comp, mx2, "Peters", {1}, "144");
    w.Klasse("Jeugd", 1);
  }
  // Lists each non-empty row after the header row as number, name, first and third extra field.
  std::string Rijen(int tab) const {
    std::string s;
    const TKlasse& k = *w.comp.Tabs[static_cast<std::size_t>(tab)];
    for (int r = 1; r < k.SG.RowCount(); ++r)
      if (const TRijder* rd = k.Rijder(r); rd && !rd->IsLeeg())
        s += rd->Rijder.RijNr.Get() + " " + rd->Rijder.Naam.Get() + "/" +
             rd->Rijder.Extra[0].Get() + "/" + rd->Rijder.Extra[2].Get() + ";";
    return s;
  }
  Wedstrijd w;
};

TEST(ImportRijders, ColumnsByHeaderAndClassColumn) {
  Fixture f;
  const std::uint32_t id = f.w.comp.Club.IDCounter;
  // First and last name columns join into one name. The Klasse column routes "jeugd" to Jeugd,
  // while an empty class keeps a row in tab 0 and the remark column is ignored.
  const TRijdersUitkomst u =
      ImporteerRijders(f.w.comp, 0,
                       "Voornaam;Achternaam;Start Nr;WOONPLAATS;Sponsor;Klasse;Opmerking\r\n"
                       "Jan;Jansen;52;Zeevliet;Garage Bos;;x\r\n"
                       "Kees;Smit;7;Duinrand;;jeugd;\r\n"
                       "Bert;Bakker;;;;;\r\n");
  EXPECT_EQ(u.Fout, "");
  EXPECT_EQ(u.Toegevoegd, 3);
  // Bert has no number, so his entry starts with a space.
  EXPECT_EQ(f.Rijen(0), "144 Peters//;52 Jan Jansen/Zeevliet/Garage Bos; Bert Bakker//;");
  EXPECT_EQ(f.Rijen(1), "7 Kees Smit/Duinrand/;");
  EXPECT_EQ(f.w.comp.Club.IDCounter, id + 3);  // a fresh identity each
  EXPECT_TRUE(f.w.comp.IsGewijzigd());
}

TEST(ImportRijders, RefusalsAddNothing) {
  struct Geval {
    const char* waarom;
    const char* bytes;
    const char* fout;
    std::vector<std::string> wie;
  };
  // Numbers 12 twice in the file and 144 already in the class are duplicates. Number 7 in two
  // classes is not, but the unknown class Quad refuses the whole file.
  const Geval gevallen[] = {
      {"a number the class has, and one twice in the file",
       "Naam;Nr\nJansen;144\nBakker;12\nVisser;12\nSmit;7\n",
       "Er komen dubbele startnummers voor!",
       {"MX2 12: Bakker, Visser", "MX2 144: Peters (in de klasse), Jansen"}},
      {"the same number in two classes is no duplicate, an unknown class is refused",
       "Naam;Nr;Class\nJansen;7;MX2\nSmit;7;Jeugd\nVos;8;Quad\n",
       "Het bestand noemt klassen die de competitie niet heeft:",
       {"Quad"}},
      {"no name column", "Nr;Klasse\n7;MX2\n", "Geen kolom met namen gevonden", {}},
      {"no rows", "Naam;Nr\n", "Het bestand bevat geen rijders", {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.waarom);
    Fixture f;
    const std::string voor = f.Rijen(0) + f.Rijen(1);
    const TRijdersUitkomst u = ImporteerRijders(f.w.comp, 0, g.bytes);
    // The error only has to start with the expected text.
    EXPECT_EQ(u.Fout.rfind(g.fout, 0), 0u) << u.Fout;
    EXPECT_EQ(u.Wie, g.wie);
    EXPECT_EQ(u.Toegevoegd, 0);
    EXPECT_EQ(f.Rijen(0) + f.Rijen(1), voor);
    EXPECT_FALSE(f.w.comp.IsGewijzigd());
  }
}

// The dialog's way: columns chosen by the user, pasted cells without a header row, the
// plan shown before anything is added.
TEST(ImportRijders, ChosenColumnsWithoutHeader) {
  Fixture f;
  // The middle line has only empty cells and yields no rider, so two are planned.
  const TCelTabel t = LeesTabel("52\tJansen\tZeevliet\n\t\t\n7\tSmit\t\n");
  TRijderKolommen k = HerkenRijderKolommen(f.w.comp, t);
  EXPECT_EQ(k.Naam + k.Nummer + k.Extra[0], 0);  // no header: nothing found
  // Columns are counted from 1, and 0 means not chosen, as the error below shows.
  k.Nummer = 1;
  k.Naam = 2;
  k.Extra[0] = 3;
  k.Kopregel = false;
  const TRijdersPlan plan = PlanRijders(f.w.comp, 0, t, k);
  EXPECT_EQ(plan.Fout, "");
  ASSERT_EQ(plan.Rijders.size(), 2u);
  EXPECT_EQ(f.Rijen(0), "144 Peters//;");  // a plan adds nothing
  EXPECT_EQ(VoegRijdersToe(f.w.comp, plan).Toegevoegd, 2);
  EXPECT_EQ(f.Rijen(0), "144 Peters//;52 Jansen/Zeevliet/;7 Smit//;");

  k.Naam = 0;
  EXPECT_EQ(PlanRijders(f.w.comp, 0, t, k).Fout,
            "Kies de kolom met namen (of de kolommen met voornaam en achternaam).");
  k.Naam = 2;
  // The first plan's riders were added, so numbers 52 and 7 now clash with the class.
  const TRijdersPlan dubbel = PlanRijders(f.w.comp, 0, t, k);  // now the class has them
  EXPECT_EQ(dubbel.Fout, "Er komen dubbele startnummers voor!");
  EXPECT_TRUE(dubbel.Rijders.empty());
  EXPECT_EQ(VoegRijdersToe(f.w.comp, dubbel).Toegevoegd, 0);
}

}  // namespace
}  // namespace kzo
