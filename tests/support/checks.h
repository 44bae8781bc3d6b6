// What the tests expect of a run.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/game_folder.h"
#include "tests/support/samples.h"

namespace vornkit::test {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* kBadFormat = "Bad file format";
constexpr const char* kPastEnd = "Input past end of file";
constexpr const char* kIllegal = "Illegal function call";
constexpr const char* kNotFound = "File not found";

// These tell where two things first differ, instead of printing both.
testing::AssertionResult Same(const Data& actual, const Data& expected);
testing::AssertionResult Same(const Image& actual, const Image& expected);
testing::AssertionResult Same(const Snapshot& actual, const Snapshot& expected);

// Expects status 0 and nothing on standard error. Gives the standard output.
std::string Succeed(const GameFolder& folder, const std::string& program,
                    const Answers& answers = {});

// Expects status 1 and an unchanged folder.
Outcome ExpectFailure(const GameFolder& folder, const std::string& program, const Answers& answers);

// Also expects the fatal report with `message`, and one line on standard error with `cause` in it.
void ExpectRefusal(const GameFolder& folder, const std::string& program, const Answers& answers,
                   const std::string& message, const std::string& cause);

struct BadFile {
  std::string name;
  Data data;
  std::string message;
  std::string cause = name;
};

// Tries each bad file in turn among the good ones.
void ExpectRefusals(const Snapshot& good_files, const std::string& program, const Answers& answers,
                    const std::vector<BadFile>& bad_files);

// A progress line for each number from 1 to `count`.
std::string CountedLines(const std::string& before, int count, const std::string& after = "");

}  // namespace vornkit::test
