/*
 * Runs the score table editor on missing, overlong and short tables and compares its dialogue and
 * the resulting bytes. Expected tables are mostly a default table patched at fixed offsets, which
 * works because a record takes 12 bytes: a length, seven characters of name and a score in four
 * bytes, lowest first.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

// The score is 16 + 39 * 256 = 10000, as the listing shows.
const Data kDefaultRecord = "\7_BLANK_" + Raw({16, 39, 0, 0});
const std::string kHeading = "EPISODE: NAME:    SCORE:\n";
const std::string kCommand = "\nEdit (1-X) or (S)ave and exit? ";

Data DefaultTable() {
  Data table;
  while (table.size() < 120) {
    table += kDefaultRecord;
  }
  return table;
}

TEST(Fameedit, WritesAMissingTableAtOnceButSavesNothingAtTheEndOfInput) {
  const GameFolder folder;

  // The answers run out after the score, before an S could save.
  const Outcome run = folder.Run("fameedit", {"1", "LOST", "5"});

  std::string listing;
  for (const char episode : std::string("123456ABCX")) {
    listing += std::string{' ', episode} + ".)     _BLANK_ 10000 \n";
  }
  EXPECT_THAT(run.output, StartsWith('\n' + kHeading + listing + kCommand));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(folder.Read("HISCORES"), DefaultTable());
}

TEST(Fameedit, AnEditWritesOnlyItsOwnBytes) {
  // Offset 83 = 6 * 12 + 11 is the top score byte of the seventh record, A. The edit must leave it
  // alone, since it writes three bytes of score.
  const Data table = Patched(DefaultTable(), 83, "!") + "\3ODD...." + U32(7) + "rest";
  const GameFolder folder({{"HISCORES", table}});

  const std::string output = Succeed(
      folder, "fameedit", {" a ", "AB", "255.5", "X", "SEVENTH", "16777215", "1", "", "-0.5", ""});

  EXPECT_THAT(output, HasSubstr(" A.)     AB      256 \n"));
  EXPECT_THAT(output, EndsWith(" X.)     SEVENTH 1.677722E+07 \nODD     ODD     7 \n" + kCommand));
  Data edited = Patched(table, 0, Raw({0, 0}) + "BLANK_" + Raw({0, 0, 0}));
  // A name shorter than seven characters is followed by one zero, and the rest of the old name
  // stays: _BLANK_ becomes AB, a zero and ANK_.
  edited = Patched(edited, 72, Raw({2, 'A', 'B', 0}) + "ANK_" + Raw({0, 1, 0}));
  edited = Patched(edited, 108, "\7SEVENTH" + Raw({255, 255, 255}));
  EXPECT_EQ(folder.Read("HISCORES"), edited);
}

TEST(Fameedit, AsksAgainAndCompletesARecordBeyondAShortTable) {
  const GameFolder folder({{"HISCORES", kDefaultRecord}});

  const std::string output = Succeed(
      folder, "fameedit", {"12", "s", "3", "EIGHT888", "OK", "16777215.2", "-0.6", "9", "s"});

  const std::string first = kHeading + " 1.)     _BLANK_ 10000 \n";
  EXPECT_EQ(output, '\n' + first + kCommand + "INVALID INPUT!? " + first + kCommand +
                        "Name (No more than 7 characters):? NAME TOO LONG!\n"
                        "Name (No more than 7 characters):? "
                        "Score:? SCORE TOO LARGE!\nScore:? SCORE TOO LARGE!\nScore:? " +
                        first + " 2.)             0 \n 3.)     OK      9 \n" + kCommand);
  // Record 2, which was never entered, is filled with zeros.
  EXPECT_EQ(folder.Read("HISCORES"),
            kDefaultRecord + Repeat(12, 0) + "\2OK" + Repeat(5, 0) + U32(9));
}

}  // namespace
}  // namespace vornkit::test
