// Result information: saving a series from the dialog's fields, walking from series to
// series, and synchronising the information to other classes.

#include <gtest/gtest.h>

#include "core/scoring/eindstand.h"
#include "core/scoring/uitslagen/uitslaginfo.h"
#include "hulp.h"

namespace kzo {
namespace {

using namespace kzo::test;

// The series of a class as "van-tot datum opmerking", " nt" when not counting.
std::string Reeksen(const TKlasse& k) {
  // Builds a compact text of the series in a class, used to compare whole grids in one assertion.
  std::string s;
  // Columns without an info record are skipped, so the text lists the stored records left to
  // right, joined by " | ", e.g. "1-2 20240301 Dag 1 nt | 4-6 20240302 Dag 2".
  for (int c = k.UitslPos; c < k.SG.ColCount(); ++c) {
    const TColData* cd = k.SG.Kolom(c);
    if (!cd || !cd->info) continue;
    const TUitslagInfo& i = *cd->info;
    if (!s.empty()) s += " | ";
    // An empty date leaves two spaces between range and remark, as in "7-7  Vrij".
    s += std::to_string(i.Uitsl[0]) + "-" + std::to_string(i.Uitsl[1]) + " " + i.Datum.Get() + " " +
         i.Opmerking.Get() + ((i.Optie & ReeksNietTellend) ? " nt" : "");
  }
  return s;
}

TUitslagInfo Info(int van, int tot, const std::string& datum, const std::string& opm,
                  bool nt = false) {
  // Reeks supplies the range and the not-counting flag; only the two text fields are filled here.
  TUitslagInfo i = Reeks(van, tot, nt);
  i.Datum.Set(datum);
  i.Opmerking.Set(opm);
  return i;
}

TEST(InfoDatum, FieldToStoredAndBack) {
  // A fixed clock makes the relative cases repeatable: with it, "5-3" stores 20260305 and a month
  // of 0 becomes 12.
  const TVasteKlok klok({2026, 12, 10, 12, 0, 0});
  struct Geval {
    const char* getypt;
    const char* opgeslagen;
    const char* waarom;
  } gevallen[] = {
      {"15-3-2024", "20240315", ""},
      {"15- 3-2024", "20240315", "as the field shows a stored date"},
      {"5-3", "20260305", "no year: this year"},
      {"5-3-24", "19240305", "two-digit years from 21 are the last century"},
      {"0-3-2024", "", "a part that is not positive stores no date"},
      {"15-0-2024", "20241215", "a month of 0 is this month"},
      {"-3-2025", "", "no day, and neither month nor year is the current one"},
      {"", "", ""},
      {"  -  -    ", "", "an emptied field"},
      {"12042027", "20270412", "the digits alone, as a masked field takes them"},
      {"120419", "20190412", "the digits alone, two-digit year"},
      {"1204", "20260412", "the digits alone, no year"},
      {"120", "20261212", "digits filled in from the left: day 12, month 0"},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(InfoDatumOpslag(g.getypt, klok), g.opgeslagen) << g.getypt << " " << g.waarom;
  EXPECT_EQ(InfoDatumTekst("20240315"), "15- 3-2024");
  EXPECT_EQ(InfoDatumTekst(""), "");
  // The display form pads the month with a space, and feeding it back must give the same stored
  // date.
  EXPECT_EQ(InfoDatumOpslag(InfoDatumTekst("20241205"), klok), "20241205");
}

class ReeksInfoTest : public ::testing::Test {
 protected:
  ReeksInfoTest() {
    k = &w.Klasse("MX1", 8);
    // One rider with a result in every one of the eight columns, so the not-counting test can
    // check gross points.
    w.Rijder(*k, "A", {50, 47, 45, 43, 41, 50, 47, 45});
  }
  // Maps a result number to its grid column.
  int Kol(int r) const { return k->UitslKolom(r); }
  // Stores a record on the first column of its range, where the code under test also keeps it.
  void Zet(const TUitslagInfo& i) { k->SG.Kolom(Kol(i.Uitsl[0]))->SetInfo(i); }

  // Saves what the dialog shows for the series loaded from column loaded (its record,
  // or an empty one); the overlap question is answered with antwoord and counted.
  TInfoAntwoord Bewaar(int loaded, TInfoInvoer invoer, const std::string& datum = {},
                       TInfoAntwoord antwoord = TInfoAntwoord::Ja) {
    // A loaded value above 2 reads that column's record; otherwise, as with -1, the form starts
    // from a zeroed record.
    const TColData* cd = loaded > 2 ? k->SG.Kolom(loaded) : nullptr;
    ui = cd && cd->info ? *cd->info : NulRecord<TUitslagInfo>();
    // The date is only written when flagged as changed, just as the dialog's date field reports
    // it.
    if (invoer.datumGewijzigd) ui.Datum.Set(datum);
    // The callback stands in for the overlap question: it counts each time it is asked and returns
    // the chosen answer.
    return BewaarReeksInfo(w.comp, *k, loaded, ui, invoer, [&] {
      ++vragen;
      return antwoord;
    });
  }

  Wedstrijd w;
  TKlasse* k;
  TUitslagInfo ui{};
  int vragen = 0;
};

TEST_F(ReeksInfoTest, NewSeriesStoredOnItsFirstColumnAndColoured) {
  // Columns 4 to 6 take the first series colour, while column 7, outside the range, keeps the
  // window colour.
  EXPECT_EQ(Bewaar(-1, {4, 6, "Zandcircuit", false, true}, "20240315"), TInfoAntwoord::Ja);
  EXPECT_EQ(Reeksen(*k), "4-6 20240315 Zandcircuit");
  EXPECT_EQ(ReeksBegin(*k, Kol(5)), Kol(4));
  EXPECT_EQ(k->SG.Kolom(Kol(6))->kleur, w.comp.Club.KolKleur1);
  EXPECT_EQ(k->SG.Kolom(Kol(7))->kleur, clWindow);
  EXPECT_TRUE(w.comp.IsGewijzigd());
  EXPECT_EQ(vragen, 0);
  // The dialog's working copy is what was stored.
  EXPECT_EQ(ui.Uitsl[0], 4);
  EXPECT_EQ(ui.Uitsl[1], 6);
}

TEST_F(ReeksInfoTest, UnchangedFormStoresNothing) {
  Zet(Info(4, 6, "20240315", "Zand"));
  // Same range, same remark, flag off and date untouched: nothing is marked changed.
  EXPECT_EQ(Bewaar(Kol(4), {4, 6, "Zand", false, false}), TInfoAntwoord::Ja);
  EXPECT_FALSE(w.comp.IsGewijzigd());
  // The flag marks the date field modified: then it is stored.
  EXPECT_EQ(Bewaar(Kol(4), {4, 6, "Zand", true, true}, "20240315"), TInfoAntwoord::Ja);
  EXPECT_EQ(Reeksen(*k), "4-6 20240315 Zand nt");
}

TEST_F(ReeksInfoTest, OverlapAskedOnceAndAnswered) {
  struct Geval {
    TInfoAntwoord antwoord;
    const char* daarna;
  } gevallen[] = {
      {TInfoAntwoord::Ja, "4-8 20240315 Dag 2"},
      {TInfoAntwoord::Nee, "4-6 20240315 Dag 1 | 7-7  Vrij | 8-8  Nacht"},
      {TInfoAntwoord::Annuleren, "4-6 20240315 Dag 1 | 7-7  Vrij | 8-8  Nacht"},
  };
  for (const Geval& g : gevallen) {
    // Every case starts from the same three series, so the answers are compared on equal ground.
    for (int r = 1; r <= 8; ++r) k->SG.Kolom(Kol(r))->DelInfo();
    Zet(Info(4, 6, "20240315", "Dag 1"));
    Zet(Info(7, 7, "", "Vrij"));
    Zet(Info(8, 8, "", "Nacht"));
    vragen = 0;
    // Ja merges 7 and 8 into 4..8; Nee and Annuleren both leave all three series as they were.
    EXPECT_EQ(Bewaar(Kol(4), {4, 8, "Dag 2", false, false}, {}, g.antwoord), g.antwoord);
    EXPECT_EQ(vragen, 1);  // two other series, one question
    EXPECT_EQ(Reeksen(*k), g.daarna);
  }
}

TEST_F(ReeksInfoTest, EmptyResultsAreNoOtherSeries) {
  // Growing into results without information asks nothing.
  Zet(Info(4, 6, "20240315", "Dag 1"));
  // Results 2, 3 and 7 carry no record, so growing 4..6 to 2..7 raises no question.
  Bewaar(Kol(4), {2, 7, "Dag 1", false, false});
  EXPECT_EQ(vragen, 0);
  EXPECT_EQ(Reeksen(*k), "2-7 20240315 Dag 1");
  // Opening on a result outside any series (loaded -1) and typing a remark there.
  Bewaar(-1, {8, 8, "Los", false, false});
  EXPECT_EQ(vragen, 0);
  EXPECT_EQ(Reeksen(*k), "2-7 20240315 Dag 1 | 8-8  Los");
}

TEST_F(ReeksInfoTest, MovedSeriesLeavesItsOldColumn) {
  Zet(Info(4, 6, "20240315", "Dag 1"));
  // Moving the start to 5 takes the record off column 4, and its colour goes back to the window
  // colour.
  Bewaar(Kol(4), {5, 6, "Dag 1", false, false});
  EXPECT_EQ(Reeksen(*k), "5-6 20240315 Dag 1");
  EXPECT_EQ(k->SG.Kolom(Kol(4))->kleur, clWindow);
}

TEST_F(ReeksInfoTest, FlagAloneIsNoSeries) {
  // With empty date and remark the flag alone stores no record.
  Bewaar(-1, {3, 4, "", true, true}, "");
  EXPECT_EQ(Reeksen(*k), "");
  // Clearing date and remark removes a series.
  Zet(Info(4, 6, "20240315", "Dag 1", true));
  Bewaar(Kol(4), {4, 6, "", true, true}, "");
  EXPECT_EQ(Reeksen(*k), "");
}

TEST_F(ReeksInfoTest, SpinsKeptInsideTheResults) {
  TInfoInvoer invoer{7, 40, "Einde", false, false};
  ui = NulRecord<TUitslagInfo>();
  // invoer is passed by reference: the last result, 40, is clamped to the class's 8 and written
  // back.
  BewaarReeksInfo(w.comp, *k, -1, ui, invoer, [] { return TInfoAntwoord::Ja; });
  EXPECT_EQ(invoer.laatste, 8);
  EXPECT_EQ(Reeksen(*k), "7-8  Einde");
}

TEST_F(ReeksInfoTest, NotCountingFlagChangesTheCountingResults) {
  EXPECT_EQ(k->AantalUitslagen(), 8);
  Bewaar(-1, {1, 3, "Training", true, true}, "20240301");
  // Flagging 1..3 as not counting drops three of the eight counting results, leaving 5.
  EXPECT_EQ(k->AantalUitslagen(), 5);
  TEindKeuze bruto;
  bruto.Netto = false;
  BerekenEindstanden(w.comp, w.staat, bruto, 1, ',', nullptr);
  // The gross total is results 4 to 8 only: 43+41+50+47+45 = 226.
  EXPECT_EQ(k->Rijder(1)->Bruto, 43 + 41 + 50 + 47 + 45);  // results 1..3 left out
  VerwijderEindstand(*k);

  // Unchecked again: all eight count.
  Bewaar(Kol(1), {1, 3, "Training", false, true}, "20240301");
  EXPECT_EQ(k->AantalUitslagen(), 8);
}

TEST_F(ReeksInfoTest, WalkingFromSeriesToSeries) {
  Zet(Info(2, 3, "", "a"));
  Zet(Info(6, 6, "", "b"));
  // "Volgende" from 2..3 finds 6; from 6 there is none: the column after it.
  EXPECT_EQ(VolgendeReeks(*k, *k->SG.Kolom(Kol(2))->info).kolom, Kol(6));
  EXPECT_TRUE(VolgendeReeks(*k, *k->SG.Kolom(Kol(2))->info).reeks);
  const TReeksStap na6 = VolgendeReeks(*k, *k->SG.Kolom(Kol(6))->info);
  EXPECT_EQ(na6.kolom, Kol(7));
  EXPECT_FALSE(na6.reeks);
  // From an empty form the search starts at result 1; past the last column back to 1.
  EXPECT_EQ(VolgendeReeks(*k, NulRecord<TUitslagInfo>()).kolom, Kol(2));
  // From result 8 the search wraps past the last column to result 1.
  EXPECT_EQ(VolgendeReeks(*k, Info(8, 8, "", "")).kolom, Kol(1));

  EXPECT_EQ(VorigeReeks(*k, *k->SG.Kolom(Kol(6))->info, Kol(6)), Kol(2));
  // -1 means no series lies before the first one.
  EXPECT_EQ(VorigeReeks(*k, *k->SG.Kolom(Kol(2))->info, Kol(2)), -1);
  // An empty form looks back from the cursor.
  EXPECT_EQ(VorigeReeks(*k, NulRecord<TUitslagInfo>(), Kol(8)), Kol(6));
}

class SynchroTest : public ::testing::Test {
 protected:
  SynchroTest() {
    // Source and target both have six results; the third class has four, so it is never a target.
    bron = &w.Klasse("MX1", 6);
    doel = &w.Klasse("MX2", 6);
    anders = &w.Klasse("Jeugd", 4);
    w.Rijder(*doel, "A", {50, 47, 45, 43, 41, 50});
    Zet(*bron, Info(1, 2, "20240301", "Dag 1", true));
    Zet(*bron, Info(4, 6, "20240302", "Dag 2"));
  }
  static void Zet(TKlasse& k, const TUitslagInfo& i) {
    k.SG.Kolom(k.UitslKolom(i.Uitsl[0]))->SetInfo(i);
  }
  bool Synchro(TSynchroKeuze keuze, bool ja = true) {
    return SynchroniseerInfo(w.comp, keuze, [&] {
      ++vragen;
      return ja;
    });
  }

  Wedstrijd w;
  TKlasse *bron, *doel, *anders;
  int vragen = 0;
};

TEST_F(SynchroTest, TargetsHaveAsManyResults) {
  // Source 0 has one class with as many results; source 2 has none with four, and 7 is past the
  // classes.
  EXPECT_EQ(SynchroDoelen(w.comp, 0), std::vector<int>{1});
  EXPECT_EQ(SynchroDoelen(w.comp, 2), std::vector<int>{});
  EXPECT_EQ(SynchroDoelen(w.comp, 7), std::vector<int>{});
}

TEST_F(SynchroTest, OverwriteCopiesWithoutTheFlag) {
  Zet(*doel, Info(3, 3, "20240101", "Eigen"));
  // Overwrite asks once, removes the target's own 3..3, and copies without the not-counting flag.
  EXPECT_TRUE(Synchro({0, {1, 2}, true, true, false}));
  EXPECT_EQ(vragen, 1);
  EXPECT_EQ(Reeksen(*doel), "1-2 20240301 Dag 1 | 4-6 20240302 Dag 2");
  EXPECT_EQ(Reeksen(*anders), "");  // other number of results: untouched
  EXPECT_EQ(Reeksen(*bron), "1-2 20240301 Dag 1 nt | 4-6 20240302 Dag 2");
  // The second copied series takes the second series colour.
  EXPECT_EQ(doel->SG.Kolom(doel->UitslKolom(4))->kleur, w.comp.Club.KolKleur2);
  EXPECT_TRUE(w.comp.IsGewijzigd());
}

TEST_F(SynchroTest, OnlyTheChosenFields) {
  // With the date field off, dates stay empty; with the remark off, remarks stay empty while the
  // ranges are still copied.
  EXPECT_TRUE(Synchro({0, {1}, false, true, false}));
  EXPECT_EQ(Reeksen(*doel), "1-2  Dag 1 | 4-6  Dag 2");
  EXPECT_TRUE(Synchro({0, {1}, true, false, false}));
  EXPECT_EQ(Reeksen(*doel), "1-2 20240301  | 4-6 20240302 ");
}

TEST_F(SynchroTest, SupplementKeepsTheTargetsOwnAndRemovesOverlaps) {
  Zet(*doel, Info(1, 1, "", "Eigen opmerking", true));  // becomes 1..2, flag cleared
  Zet(*doel, Info(3, 4, "20240101", "Overlapt"));       // reaches into 4..6: goes
  Zet(*doel, Info(6, 6, "20240105", "Ook"));            // inside 4..6: goes
  // Supplement keeps the target's remark but stretches its range to the source's 1..2. Target
  // series that overlap 4..6 are dropped.
  EXPECT_TRUE(Synchro({0, {1}, true, true, true}));
  EXPECT_EQ(Reeksen(*doel), "1-2 20240301 Eigen opmerking | 4-6 20240302 Dag 2");

  // A target series where the source has none stays.
  for (int r = 1; r <= 6; ++r) doel->SG.Kolom(doel->UitslKolom(r))->DelInfo();
  Zet(*doel, Info(3, 3, "", "Alleen hier"));
  Synchro({0, {1}, true, true, true});
  EXPECT_EQ(Reeksen(*doel), "1-2 20240301 Dag 1 | 3-3  Alleen hier | 4-6 20240302 Dag 2");
}

TEST_F(SynchroTest, NothingWithoutConsentSourceOrFields) {
  Zet(*doel, Info(3, 3, "", "Eigen"));
  // A refusal changes nothing. Choosing no fields or no source returns false without asking, hence
  // one question in all.
  EXPECT_FALSE(Synchro({0, {1}, true, true, false}, false));
  EXPECT_FALSE(Synchro({0, {1}, false, false, false}));
  EXPECT_FALSE(Synchro({-1, {1}, true, true, false}));
  EXPECT_EQ(vragen, 1);
  EXPECT_EQ(Reeksen(*doel), "3-3  Eigen");
  EXPECT_FALSE(w.comp.IsGewijzigd());
}

TEST_F(SynchroTest, TargetStandingsRemoved) {
  TEindKeuze keuze;
  keuze.AlleKlassen = true;
  // A standing is first computed in every class, so that removing it can be checked.
  BerekenEindstanden(w.comp, w.staat, keuze, 1, ',', nullptr);
  ASSERT_GT(doel->BN, 0);
  const int kolommen = doel->UitslPos + 6;
  Synchro({0, {1}, true, true, false});
  // The target's standing columns go, leaving six result columns and a blank header on the first.
  EXPECT_EQ(doel->BN, 0);
  EXPECT_EQ(doel->SG.ColCount(), kolommen);
  EXPECT_EQ(doel->SG.Kop(1), " ");
}

}  // namespace
}  // namespace kzo
