/*
 * Turns the bytes of a high score table into records and back, finding each record by its slot
 * number times the record size.
 */
#include "scores/high_score_table.h"

#include <algorithm>

namespace vornkit {
namespace {

constexpr size_t kRecordSize = 12;
constexpr size_t kScoreOffset = 8;
constexpr size_t kScoreSize = 3;
constexpr size_t kDefaultRecordCount = 10;

}  // namespace

HighScoreTable WriteDefaultScores() {
  HighScoreTable table;
  for (size_t slot = 0; slot < kDefaultRecordCount; ++slot) {
    WriteScoreRecord(slot, {"_BLANK_", 10000}, table);
  }
  return table;
}

std::vector<HighScoreRecord> ReadScoreRecords(const HighScoreTable& table) {
  std::vector<HighScoreRecord> records;
  for (ByteView rest = table; rest.size() >= kRecordSize; rest = rest.subspan(kRecordSize)) {
    // Four bytes are joined from offset 8, but the score has only three, so the mask drops the
    // record's last byte.
    records.push_back({std::string(AsText(rest).substr(1, rest[0])),
                       JoinU32(rest.subspan(kScoreOffset)) & kHighestScore});
  }
  return records;
}

void WriteScoreRecord(size_t slot, const HighScoreRecord& record, HighScoreTable& table) {
  const size_t offset = slot * kRecordSize;
  table.resize(std::max(table.size(), offset + kRecordSize));
  table[offset] = static_cast<uint8_t>(record.name.size());
  // "BOB" is stored with a zero behind it and a name of seven letters without one. Bytes after
  // that zero keep what they held.
  Store(table, offset + 1, AsBytes(FirstCharacters(record.name + '\0', kLongestScoreName)));
  Store(table, offset + kScoreOffset, FittedTo(kScoreSize, SplitU32(record.score)));
}

}  // namespace vornkit
