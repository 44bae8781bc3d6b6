/*
 * Runs a program as a child process in a temporary folder and gathers its exit status and what it
 * printed. Run turns a program's name into a path, Execute opens three nameless files for the
 * standard streams, Start spawns the child on them, and Wait must see it end before the output is
 * read back. The constructor makes the folder and the destructor deletes it with all its contents,
 * so a GameFolder has to outlive the children started in it.
 */
#include "tests/support/game_folder.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace vornkit::test {
namespace {

namespace fs = std::filesystem;

// Processor time, not time on the clock: a program that loops is killed, while one that merely
// waits for input is not.
constexpr rlimit kSecondsUntilHung{30, 30};

std::string TemporaryName() { return fs::temp_directory_path() / "vornkit-XXXXXX"; }

// mkstemp fills in the X's in place. The unlinked file lives on until its last descriptor is
// closed, so nothing is left to delete.
int OpenNamelessFile() {
  std::string name = TemporaryName();
  const int descriptor = mkstemp(name.data());
  unlink(name.c_str());
  return descriptor;
}

// The child has moved the offset that it shares with this descriptor, so pread names its own
// starting point, 0, and the seek to the end serves to learn the size.
Data ReadAndClose(int descriptor) {
  Data data(lseek(descriptor, 0, SEEK_END), '\0');
  data.resize(pread(descriptor, data.data(), data.size(), 0));
  close(descriptor);
  return data;
}

}  // namespace

Command Program(const std::string& name) { return {fs::path(VORNKIT_BIN_DIR) / name}; }

int OpenAnswers(const Answers& answers) {
  std::string lines;
  for (const std::string& answer : answers) {
    lines += answer + '\n';
  }
  const int descriptor = OpenNamelessFile();
  // pwrite leaves the shared offset at 0, which is where the child begins to read.
  if (pwrite(descriptor, lines.data(), lines.size(), 0) < 0) {
    throw std::runtime_error("cannot write the answers");
  }
  return descriptor;
}

int Wait(pid_t process) {
  int status = 0;
  waitpid(process, &status, 0);
  // An abort, which is signal 6, gives 134.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

GameFolder::GameFolder(const Snapshot& files) {
  std::string name = TemporaryName();
  if (mkdtemp(name.data()) == nullptr) {
    throw std::runtime_error("cannot make " + name);
  }
  path_ = name;
  for (const auto& [file, data] : files) {
    Write(file, data);
  }
}

GameFolder::~GameFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void GameFolder::Write(const std::string& name, const Data& data) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << data;
}

void GameFolder::Remove(const std::string& name) const { fs::remove(path_ / name); }

Data GameFolder::Read(const std::string& name) const {
  Data data(fs::file_size(path_ / name), '\0');
  std::ifstream(path_ / name, std::ios::binary).read(data.data(), std::ssize(data));
  return data;
}

Snapshot GameFolder::Contents() const {
  Snapshot contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
    if (entry.is_regular_file()) {
      const std::string name = entry.path().lexically_relative(path_);
      contents[name] = Read(name);
    }
  }
  return contents;
}

std::vector<std::string> GameFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, data] : Contents()) {
    names.push_back(name);
  }
  return names;
}

Outcome GameFolder::Run(const std::string& program, const Answers& answers) const {
  return Execute(Program(program), answers);
}

Outcome GameFolder::Execute(const Command& command, const Answers& answers) const {
  // Files, unlike pipes, cannot fill up and block a child whose output is not read until it has
  // ended.
  const Streams streams{OpenAnswers(answers), OpenNamelessFile(), OpenNamelessFile()};
  const int status = Wait(Start(command, streams));
  close(streams.input);
  return {status, ReadAndClose(streams.output), ReadAndClose(streams.errors)};
}

// The command is a copy because posix_spawnp wants pointers to writable characters, and these
// point into its words.
pid_t GameFolder::Start(Command command, Streams streams) const {
  std::vector<char*> arguments;
  for (std::string& word : command) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);

  // Left to themselves the sanitizers exit with 1, which would pass for a refusal. The search for
  // leaks would take longer than all the rest of a run.
  setenv("ASAN_OPTIONS", "abort_on_error=1:detect_leaks=0", 1);
  setenv("UBSAN_OPTIONS", "abort_on_error=1", 1);
  std::signal(SIGINT, SIG_DFL);  // a shell ignores it for jobs in the background

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, streams.input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, streams.output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, streams.errors, STDERR_FILENO);
  // Only the child changes folder; the calling process stays where it is.
  posix_spawn_file_actions_addchdir_np(&actions, path_.c_str());
  pid_t process = 0;
  const int error =
      posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw std::runtime_error("cannot start " + command.front());
  }
  prlimit(process, RLIMIT_CPU, &kSecondsUntilHung, nullptr);
  return process;
}

}  // namespace vornkit::test
