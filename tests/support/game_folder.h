// A temporary working folder in which the real programs run.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/samples.h"

namespace vornkit::test {

using Answers = std::vector<std::string>;
using Command = std::vector<std::string>;
using Snapshot = std::map<std::string, Data>;

struct Outcome {
  int status;  // 128 plus the signal for a crash, a sanitizer's finding or a hang
  std::string output;
  std::string errors;
};

struct Streams {
  int input;
  int output;
  int errors;
};

// The command for one of the kit's programs.
Command Program(const std::string& name);

// A descriptor from which the answers can be read, a line each.
int OpenAnswers(const Answers& answers);

// Gives the status as in Outcome.
int Wait(pid_t process);

class GameFolder {
 public:
  explicit GameFolder(const Snapshot& files = {});
  GameFolder(std::initializer_list<Snapshot::value_type> files) : GameFolder(Snapshot(files)) {}
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;
  ~GameFolder();

  const std::filesystem::path& path() const { return path_; }

  void Write(const std::string& name, const Data& data) const;
  void Remove(const std::string& name) const;
  Data Read(const std::string& name) const;

  // Every file, hidden ones and those in folders too.
  Snapshot Contents() const;
  std::vector<std::string> Names() const;

  Outcome Run(const std::string& program, const Answers& answers = {}) const;
  Outcome Execute(const Command& command, const Answers& answers = {}) const;
  pid_t Start(Command command, Streams streams) const;

 private:
  std::filesystem::path path_;
};

}  // namespace vornkit::test
