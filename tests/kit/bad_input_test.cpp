#include <cstdlib>
#include <random>

#include "tests/support/checks.h"
#include "tests/support/sample_game.h"

namespace vornkit::test {
namespace {

// For a longer search: VORNKIT_DAMAGE_ROUNDS=1000 scripts/test -R BadInput
int Rounds() {
  const char* rounds = std::getenv("VORNKIT_DAMAGE_ROUNDS");
  return rounds == nullptr ? 24 : std::stoi(rounds);
}

// Heads, counts and directories lie at the ends of a file, so that is where most of the damage
// goes.
size_t PickOffset(size_t size, std::mt19937& random) {
  const size_t reach = std::min<size_t>(size, 64);
  switch (random() % 4) {
    case 0:
      return random() % size;
    case 1:
      return size - 1 - random() % reach;
    default:
      return random() % reach;
  }
}

Data Damaged(Data data, std::mt19937& random) {
  if (random() % 4 == 0) {
    return data.substr(0, PickOffset(data.size(), random));
  }
  const Data awkward = Raw({0, 1, 127, 128, 255, '\n', '\r', '['});
  for (size_t count = 1 + random() % 6; count > 0; --count) {
    const char byte =
        random() % 2 == 0 ? awkward[random() % awkward.size()] : static_cast<char>(random());
    data[PickOffset(data.size(), random)] = byte;
  }
  return data;
}

// By pattern first, so that one list among 255 bitmaps gets its share.
std::string PickInput(const Snapshot& inputs, const Job& job, std::mt19937& random) {
  const Snapshot files = Matching(inputs, {job.reads[random() % job.reads.size()]});
  return std::next(files.begin(), static_cast<int>(random() % files.size()))->first;
}

class BadInput : public testing::TestWithParam<size_t> {};

TEST_P(BadInput, EndsInOrderAndChangesNoGameFile) {
  const Job job = Jobs()[GetParam()];
  Snapshot inputs = SampleInputs(job);
  inputs.merge(SampleTemplates(job));
  if (WritesGameFile(job)) {
    inputs.emplace(job.writes.front(), "the only copy");
  }
  std::mt19937 random(GetParam());

  for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
    Snapshot before = inputs;
    const std::string victim = PickInput(inputs, job, random);
    before[victim] = Damaged(inputs.at(victim), random);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << victim);
    const GameFolder folder(before);

    const Outcome run = folder.Run(ProgramOf(job), job.answers);

    ASSERT_THAT(run.status, testing::AnyOf(0, 1)) << run.errors;
    if (run.status == 1) {
      const Snapshot after = folder.Contents();
      if (!WritesGameFile(job)) {
        before.merge(Matching(after, job.writes));  // what an extractor had completed may stay
      }
      EXPECT_TRUE(Same(after, before));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kit, BadInput, testing::Range(size_t{0}, Jobs().size()),
                         [](const auto& row) { return Jobs()[row.param].name; });

}  // namespace
}  // namespace vornkit::test
