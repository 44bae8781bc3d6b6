#include "platform/program.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <new>

#include "platform/console.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace vornkit {
namespace {

void PrepareProcess() {
  // An output file must not be given the number of a closed stream, and with it the dialogue.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) < 0) {
      open("/dev/null", O_RDWR);
    }
  }
  std::signal(SIGPIPE, SIG_IGN);  // the job is the files, whether or not anyone reads the progress
  std::signal(SIGXFSZ, SIG_IGN);  // a file size limit is to show as a full disk
  RemoveDraftOnSignals();
  OpenConsole();
}

void Report(std::string_view program, const Failure& failure) {
  PrintLine();
  PrintLine(Text(MessageOf(failure.error), " in module ", program, " at address ",
                 failure.location.file, ":", failure.location.line));
  Warn(failure.cause);
  if (IsInteractive()) {
    PrintLine();
    WaitForKey("Hit any key to return to system");
    PrintLine();
  }
}

}  // namespace

int RunProgram(std::string_view name, void (&main_routine)()) {
  PrepareProcess();
  try {
    main_routine();
    return EXIT_SUCCESS;
  } catch (const Failure& failure) {
    Report(name, failure);
  } catch (const std::bad_alloc&) {
    Report(name, {Error::kOutOfMemory, Text(name, ": the input is too large for the free memory"),
                  CodeLocation::Here()});
  } catch (const GivenUp&) {
    // The program has had the last word.
  }
  return EXIT_FAILURE;
}

}  // namespace vornkit
