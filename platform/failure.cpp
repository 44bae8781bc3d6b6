/*
 * Turns a failure into an exception that carries a kind, a cause in words and the place of the
 * call. Failed system calls first have their errno narrowed to one of the kinds, then take the
 * same path through Fail. GiveUp throws a separate empty type, which a handler for Failure does
 * not catch.
 */
#include "platform/failure.h"

#include <cerrno>
#include <system_error>

#include "platform/text.h"

namespace vornkit {
namespace {

Error ErrorOf(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return Error::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return Error::kPermissionDenied;
    case ENAMETOOLONG:
      return Error::kBadFileName;
    case EMFILE:
    case ENFILE:
      return Error::kTooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Error::kDiskFull;
    default:
      // Unlisted numbers such as EIO lose only their kind here, as the cause still quotes the
      // system's own message.
      return Error::kPathFileAccess;
  }
}

}  // namespace

std::string_view MessageOf(Error error) {
  switch (error) {
    case Error::kBadFileFormat:
      return "Bad file format";
    case Error::kInputPastEnd:
      return "Input past end of file";
    case Error::kIllegalFunctionCall:
      return "Illegal function call";
    case Error::kDivisionByZero:
      return "Division by zero";
    case Error::kBadFileName:
      return "Bad file name or number";
    case Error::kFileNotFound:
      return "File not found";
    case Error::kPathNotFound:
      return "Path not found";
    case Error::kPermissionDenied:
      return "Permission denied";
    case Error::kPathFileAccess:
      return "Path/File access error";
    case Error::kTooManyFiles:
      return "Too many files";
    case Error::kDiskFull:
      return "Disk full";
    case Error::kOutOfMemory:
      return "Out of memory";
  }
  return {};
}

void Fail(Error error, std::string_view subject, std::string_view reason, CodeLocation location) {
  throw Failure{error, Text(subject, ": ", reason), location};
}

void FailSystemCall(int error_number, std::string_view subject, CodeLocation location) {
  // Passes the location on, or Fail's default argument would record this line instead of the
  // caller's.
  Fail(ErrorOf(error_number), subject, std::generic_category().message(error_number), location);
}

void GiveUp() { throw GivenUp{}; }

}  // namespace vornkit
