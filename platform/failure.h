// How a run ends without having done its job. RunProgram reports both kinds and exits with 1.
#pragma once

#include <string>
#include <string_view>

namespace vornkit {

enum class Error {
  kBadFileFormat,        // content that cannot be used
  kInputPastEnd,         // an input that ends too soon
  kIllegalFunctionCall,  // a value that the output format cannot hold
  kDivisionByZero,
  kBadFileName,
  kFileNotFound,
  kPathNotFound,
  kPermissionDenied,
  kPathFileAccess,
  kTooManyFiles,
  kDiskFull,
  kOutOfMemory,
};

std::string_view MessageOf(Error error);

// Stands in for std::source_location, which Clang lacks before version 15.
struct CodeLocation {
  static CodeLocation Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }

  const char* file;
  int line;
};

struct Failure {
  Error error;
  std::string cause;
  CodeLocation location;
};

// Ends the run with the fatal report. `subject` is the file or answer at fault, and `reason` says
// in a user's words what is wrong with it.
[[noreturn]] void Fail(Error error, std::string_view subject, std::string_view reason,
                       CodeLocation location = CodeLocation::Here());

// As Fail, for the errno of a system call.
[[noreturn]] void FailSystemCall(int error_number, std::string_view subject,
                                 CodeLocation location = CodeLocation::Here());

struct GivenUp {};

// Ends the run of a program that has already said why in its own words.
[[noreturn]] void GiveUp();

}  // namespace vornkit
