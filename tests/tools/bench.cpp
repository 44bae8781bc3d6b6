// Times each program against the plainest way of moving the same bytes, for scripts/bench.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "tests/support/sample_game.h"

namespace vornkit::test {
namespace {

// An odd number, so that the median is a time that was really measured, with twenty on either
// side.
constexpr int kRounds = 41;
constexpr double kMostMegabytes = 12;

// Commands to time in a folder, and their outputs, which are removed before every round.
struct Contender {
  // A reference, so the folder must outlive the contender. A program and its baseline may share
  // one folder.
  const GameFolder& folder;
  std::vector<Command> commands;
  Answers answers;
  Names outputs;
};

// Removing old outputs and opening the streams happen before the clock starts. The answers are
// opened anew each time because a run uses them up. Commands run one after another, so the time is
// that of the whole list.
double Milliseconds(const Contender& contender) {
  for (const std::string& name : contender.outputs) {
    contender.folder.Remove(name);
  }
  const int discard = open("/dev/null", O_WRONLY);
  const Streams streams{OpenAnswers(contender.answers), discard, discard};
  const auto start = std::chrono::steady_clock::now();
  for (const Command& command : contender.commands) {
    if (Wait(contender.folder.Start(command, streams)) != 0) {
      throw std::runtime_error(command.front() + " failed");
    }
  }
  const auto end = std::chrono::steady_clock::now();
  close(streams.input);
  close(discard);
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Takes a copy, so sorting leaves the caller's list alone. The list must not be empty.
double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

// A child of this process would inherit its peak, so GNU time stands in between.
double PeakMegabytes(const Contender& program) {
  const Command timed = {"time", "-f", "%M", program.commands.front().front()};
  return std::stod(program.folder.Execute(timed, program.answers).errors) / 1024;
}

// The two take turns, so that both meet the same machine.
bool Compare(const std::string& label, const Contender& program, const Contender& baseline,
             double highest_ratio) {
  std::vector<double> program_times;
  std::vector<double> baseline_times;
  for (int round = 0; round < kRounds; ++round) {
    program_times.push_back(Milliseconds(program));
    baseline_times.push_back(Milliseconds(baseline));
  }
  const double ratio = Median(program_times) / Median(baseline_times);
  const double megabytes = PeakMegabytes(program);
  // Both limits must hold: 9 ms against 4 ms is a ratio of 2.25 and meets a limit of 3, but a peak
  // above 12 MB still misses.
  const bool met = ratio <= highest_ratio && megabytes <= kMostMegabytes;
  std::printf("%-36s %7.2f %7.2f %6.2f %6.0f %5.1f%s\n", label.c_str(), Median(program_times),
              Median(baseline_times), ratio, highest_ratio, megabytes, met ? "" : "  MISSED");
  return met;
}

// Runs the job once, to learn its outputs. Those that it also reads stay in place.
Contender Prepare(const Job& job, const GameFolder& folder) {
  const Names inputs = folder.Names();
  folder.Run(ProgramOf(job), job.answers);
  Contender program{folder, {Program(ProgramOf(job))}, job.answers, {}};
  // set_difference needs both lists sorted, so this relies on the order in which Names() gives
  // them.
  std::ranges::set_difference(folder.Names(), inputs, std::back_inserter(program.outputs));
  return program;
}

bool CompareWithCopy(const Job& job) {
  const GameFolder folder(SampleInputs(job));
  const Contender program = Prepare(job, folder);
  Contender copy{folder, {{"cp"}}, {}, {}};
  // Prepare has already run the job, so the copy covers its inputs and its outputs. The names are
  // gathered before the copy folder exists, or cp would be told to copy that folder into itself.
  for (const std::string& name : folder.Names()) {
    copy.commands.front().push_back(name);
    copy.outputs.push_back("copy/" + name);
  }
  copy.commands.front().emplace_back("copy");
  if (WritesGameFile(job)) {
    copy.commands.push_back({"sync", "copy/" + job.writes.front()});
  }
  std::filesystem::create_directory(folder.path() / "copy");
  return Compare(job.name + (WritesGameFile(job) ? " / cp, sync" : " / cp"), program, copy, 3);
}

bool CompareAtFullSize(Job job) {
  job.answers = {job.answers.front(), "1"};
  const GameFolder folder(SampleInputs(job));
  const Contender program = Prepare(job, folder);
  // The baseline needs a picture of its own, because output.bmp is removed before each round of
  // the program. It is made after Prepare, so it does not count as an output.
  std::filesystem::copy_file(folder.path() / "output.bmp", folder.path() / "picture");
  const Contender copy{folder, {{"dd", "if=picture", "of=copy", "bs=1M"}}, {}, {"copy"}};
  return Compare("stagedraw at full size / dd", program, copy, 2);
}

bool CompareInACrowd(const Job& job) {
  const GameFolder alone(SampleInputs(job));
  const GameFolder crowded(alone.Contents());
  // The extra files are written before Prepare runs, so they count as inputs and stay in place
  // between rounds.
  for (int number = 0; number < 10'000; ++number) {
    crowded.Write(std::to_string(number) + ".DAT", "");
  }
  return Compare(job.name + " among 10,000 files / alone", Prepare(job, crowded),
                 Prepare(job, alone), 3);
}

int Bench() {
  std::printf("%-36s %7s %7s %6s %6s %5s\n", "program / baseline", "ms", "ms", "ratio", "limit",
              "MB");
  bool all_met = true;
  for (const Job& job : Jobs()) {
    // The &= does not short-circuit, so the remaining comparisons still run and print after a
    // miss.
    all_met &= job.name == "stagedraw" ? CompareAtFullSize(job) : CompareWithCopy(job);
    if (job.name.starts_with("fig")) {
      all_met &= CompareInACrowd(job);
    }
  }
  return all_met ? 0 : 1;
}

}  // namespace
}  // namespace vornkit::test

// A program that fails ends the run with its message and status 1, the same status as a missed
// limit.
int main() try { return vornkit::test::Bench(); } catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
