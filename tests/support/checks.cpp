/*
 * Compares data, images and folder contents, reporting a difference in readable form, and runs
 * programs under the expectations that the tests share. The run helpers build on one another:
 * ExpectRefusals puts one bad file into a fresh folder and calls ExpectRefusal, which checks the
 * message and calls ExpectFailure, which checks the status and that the folder is unchanged.
 */
#include "tests/support/checks.h"

#include <algorithm>

namespace vornkit::test {

testing::AssertionResult Same(const Data& actual, const Data& expected) {
  if (actual == expected) {
    return testing::AssertionSuccess();
  }
  // mismatch stops at the end of the shorter side, so the offset suits both: abc against abcd
  // gives 3, where one substr is empty and the other is d.
  const size_t offset = std::ranges::mismatch(actual, expected).in1 - actual.begin();
  return testing::AssertionFailure()
         << actual.size() << " bytes against " << expected.size() << "; at offset " << offset << ' '
         << testing::PrintToString(actual.substr(offset, 16)) << " against "
         << testing::PrintToString(expected.substr(offset, 16));
}

testing::AssertionResult Same(const Image& actual, const Image& expected) {
  // Sizes are compared first, because 8 x 2 and 4 x 4 have the same number of pixels.
  if (actual.width != expected.width || actual.height != expected.height) {
    return testing::AssertionFailure() << actual.width << " x " << actual.height << " against "
                                       << expected.width << " x " << expected.height;
  }
  return Same(actual.pixels, expected.pixels);
}

testing::AssertionResult Same(const Snapshot& actual, const Snapshot& expected) {
  for (const auto& [name, data] : actual) {
    if (!expected.contains(name)) {
      return testing::AssertionFailure() << name << " should not be there";
    }
  }
  for (const auto& [name, data] : expected) {
    if (!actual.contains(name)) {
      return testing::AssertionFailure() << name << " is missing";
    }
    if (testing::AssertionResult same = Same(actual.at(name), data); !same) {
      return same << " in " << name;
    }
  }
  return testing::AssertionSuccess();
}

std::string Succeed(const GameFolder& folder, const std::string& program, const Answers& answers) {
  const Outcome run = folder.Run(program, answers);
  // EXPECT does not stop the test, so the output is returned even after a failed run.
  EXPECT_EQ(run.status, 0) << program;
  EXPECT_EQ(run.errors, "") << program;
  return run.output;
}

Outcome ExpectFailure(const GameFolder& folder, const std::string& program,
                      const Answers& answers) {
  const Snapshot before = folder.Contents();
  Outcome run = folder.Run(program, answers);
  EXPECT_EQ(run.status, 1) << run.errors;
  EXPECT_TRUE(Same(folder.Contents(), before));
  return run;
}

void ExpectRefusal(const GameFolder& folder, const std::string& program, const Answers& answers,
                   const std::string& message, const std::string& cause) {
  SCOPED_TRACE(program + ", " + cause);
  const Outcome run = ExpectFailure(folder, program, answers);
  // The message must start a line of the output, and the cause must stand in the single line of
  // errors.
  EXPECT_THAT(run.output, HasSubstr('\n' + message + " in module " + program + " at address "));
  EXPECT_THAT(run.errors, HasSubstr(cause));
  EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1);
}

void ExpectRefusals(const Snapshot& good_files, const std::string& program, const Answers& answers,
                    const std::vector<BadFile>& bad_files) {
  for (size_t index = 0; index < bad_files.size(); ++index) {
    SCOPED_TRACE(testing::Message() << "bad file " << index + 1);
    const BadFile& bad = bad_files[index];
    // A new folder for each entry keeps one bad file from affecting the next. The entry may
    // replace a good file or add one that good_files lacks.
    const GameFolder folder(good_files);
    folder.Write(bad.name, bad.data);
    ExpectRefusal(folder, program, answers, bad.message, bad.cause);
  }
}

std::string CountedLines(const std::string& before, int count, const std::string& after) {
  std::string lines;
  for (int number = 1; number <= count; ++number) {
    // The number stands between two blanks: A and B with a count of 2 give the lines A 1 B and A 2
    // B. A count of 0 gives an empty string.
    lines.append(before).append(" " + std::to_string(number) + " ").append(after) += '\n';
  }
  return lines;
}

}  // namespace vornkit::test
