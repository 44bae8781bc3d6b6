// fameedit: lists and edits the high scores in HISCORES.

#include "platform/console.h"
#include "platform/program.h"
#include "scores/high_score_table.h"

namespace vornkit {
namespace {

constexpr std::string_view kTableName = "HISCORES";

// The episode of each slot.
constexpr std::string_view kEpisodes = "123456ABCX";

// Only a missing file brings in the defaults. A table that does exist is taken as it stands,
// whatever its length.
HighScoreTable OpenTable() {
  if (std::optional<File> file = ReadFileIfAny(kTableName)) {
    return std::move(file->bytes);
  }
  HighScoreTable table = WriteDefaultScores();
  SaveGameFile(kTableName, table);
  return table;
}

// A record beyond the episodes has its name for a label.
void ShowScoreEntry(size_t slot, const HighScoreRecord& record) {
  const std::string label =
      slot < kEpisodes.size() ? Text(" ", kEpisodes.substr(slot, 1), ".)") : record.name;
  PrintLine(Text(label, "     ", AlignLeft(record.name, kLongestScoreName),
                 Printed(size_t{record.score})));
}

void ShowTable(const HighScoreTable& table) {
  ClearScreen();
  PrintLine("EPISODE: NAME:    SCORE:");
  for (size_t slot = 0; const HighScoreRecord& record : ReadScoreRecords(table)) {
    ShowScoreEntry(slot++, record);
  }
  PrintLine();
}

std::string AskName() {
  for (;; ClearScreen()) {
    std::string name = AskText("Name (No more than 7 characters):");
    if (name.size() <= kLongestScoreName) {
      return name;
    }
    PrintLine("NAME TOO LONG!");
  }
}

uint32_t AskScore() {
  for (;; ClearScreen()) {
    const double score = AskNumber("Score:");
    // The upper limit is tested before rounding and the lower one after it, so -0.4 is accepted as
    // 0 while 16777215.4 is refused. A NaN fails the first comparison, which keeps it from the
    // cast.
    if (score <= kHighestScore && RoundToEven(score) >= 0) {
      return static_cast<uint32_t>(RoundToEven(score));
    }
    PrintLine("SCORE TOO LARGE!");
  }
}

void EditScoreEntry(size_t slot, HighScoreTable& table) {
  ClearScreen();
  // Braces evaluate their parts from left to right, so the name is asked for before the score.
  const HighScoreRecord record{AskName(), AskScore()};
  ClearScreen();
  WriteScoreRecord(slot, record, table);
}

void HighScoreEditMain() {
  PrintLine();
  HighScoreTable table = OpenTable();
  // Edits change only the table in memory. They reach the file when the loop ends, by S or by an
  // empty answer.
  for (;;) {
    ShowTable(table);
    const std::string answer = InCapitals(AskText("Edit (1-X) or (S)ave and exit"));
    if (answer.empty() || answer == "S") {
      break;
    }
    // The length test is needed because find also matches longer pieces: "12" would be found at 0
    // and pass for slot 0. For one character the position is the slot, so "A" edits slot 6 and "X"
    // slot 9.
    if (answer.size() == 1 && kEpisodes.find(answer) != std::string_view::npos) {
      EditScoreEntry(kEpisodes.find(answer), table);
    } else {
      Pause("INVALID INPUT!");
    }
  }
  SaveGameFile(kTableName, table);
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("fameedit", vornkit::HighScoreEditMain); }
