// HISCORES: a record of 12 bytes an episode, with a name behind its length and a 24-bit score.
#pragma once

#include <string>
#include <vector>

#include "codec/bytes.h"

namespace vornkit {

constexpr size_t kLongestScoreName = 7;
constexpr uint32_t kHighestScore = 0xFFFFFF;

// Kept as bytes, since an edit leaves all those alone that it has no reason to write.
using HighScoreTable = Bytes;

struct HighScoreRecord {
  std::string name;
  uint32_t score;
};

HighScoreTable WriteDefaultScores();

// The whole records. A damaged length byte shows as a name that runs on, at most to the table's
// end.
std::vector<HighScoreRecord> ReadScoreRecords(const HighScoreTable& table);

// The record must be within the limits above. A table that is too short grows by zero bytes.
void WriteScoreRecord(size_t slot, const HighScoreRecord& record, HighScoreTable& table);

}  // namespace vornkit
