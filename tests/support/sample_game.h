// A sample game of the real one's sizes, for the tour, the benchmark and the tests of the whole
// kit.
#pragma once

#include <string>
#include <vector>

#include "tests/support/game_folder.h"

namespace vornkit::test {

// What a modder would have made: bitmaps, sounds and lists, and one level, which the kit cannot
// make.
Snapshot SampleArtwork();

using Names = std::vector<std::string>;  // shell patterns

struct Job {
  std::string name;  // the program's, with a suffix after "_" if it has two jobs
  Answers answers;
  Names reads;  // templates included
  Names writes;
};

// Every program at least once. Each extractor comes right after its importer.
std::vector<Job> Jobs();

std::string ProgramOf(const Job& job);
bool WritesGameFile(const Job& job);

// What the job reads, out of the artwork and what the importers up to this job make of it.
Snapshot SampleInputs(const Job& job);

// A template of each name that the job reads.
Snapshot SampleTemplates(const Job& job);

Snapshot Matching(const Snapshot& files, const Names& patterns);

}  // namespace vornkit::test
