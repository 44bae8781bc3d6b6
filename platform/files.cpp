#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>

#include "platform/failure.h"
#include "platform/text.h"

namespace vornkit {
namespace {

using Status = struct stat;

constexpr std::array kEndingSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// A signal handler takes no arguments, so it has to find the draft here.
std::atomic<const char*> open_draft = nullptr;

// Makes those signals wait for the end of a scope. A draft comes and goes in the same scope as its
// name in open_draft, so that the handler neither misses it nor removes someone else's file.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : kEndingSignals) {
      sigaddset(&held, signal_number);
    }
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  ~HeldSignals() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_{};
};

void RemoveDraftAndDie(int signal_number) {
  if (const char* draft = open_draft.load()) {
    unlink(draft);
  }
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Follows links. Nothing when there is no such file.
std::optional<Status> StatusOf(const std::string& name) {
  Status status{};
  if (stat(name.c_str(), &status) == 0) {
    return status;
  }
  if (errno != ENOENT && errno != ENOTDIR) {
    FailSystemCall(errno, name);
  }
  return std::nullopt;
}

// The folders of a name, with their last "/".
std::string FolderOf(const std::string& name) {
  return name.substr(0, name.size() - LastComponent(name).size());
}

void RequireOrdinaryFile(const std::string& name, const Status& status) {
  if (!S_ISREG(status.st_mode)) {
    Fail(Error::kPathFileAccess, name, "this is a folder or a device, not an ordinary file");
  }
}

// Renaming and unlinking ask only the folder for permission, and root is never denied anything.
void RequireWritable(const std::string& name, const Status& status) {
  RequireOrdinaryFile(name, status);
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(name.c_str(), W_OK) != 0) {
    Fail(Error::kPermissionDenied, name, "the file is read-only");
  }
}

// Ends because StatusOf has already refused a circle of links.
std::string FollowLinks(std::string name) {
  std::array<char, PATH_MAX> buffer{};
  for (ssize_t length = 0; (length = readlink(name.c_str(), buffer.data(), buffer.size())) > 0;) {
    const std::string_view link(buffer.data(), static_cast<size_t>(length));
    name = Text(link.starts_with('/') ? "" : FolderOf(name), link);
  }
  return name;
}

// Best effort: only root may give a file away, and a FAT disk has neither owners nor modes.
void CopyOwnerAndMode(const Status& old, int descriptor) {
  if (fchown(descriptor, old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] const int ignored = fchown(descriptor, geteuid(), old.st_gid);
  }
  fchmod(descriptor, old.st_mode & ~mode_t{S_IFMT});
}

File ReadExistingFile(const std::string& name, const Status& status) {
  RequireOrdinaryFile(name, status);
  const Descriptor descriptor(open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (!descriptor.IsOpen()) {
    FailSystemCall(errno, name);
  }
  File file{name, Bytes(static_cast<size_t>(status.st_size))};
  for (std::span<uint8_t> rest = file.bytes; !rest.empty();) {
    const ssize_t count = read(descriptor.number(), rest.data(), rest.size());
    if (count < 0) {
      FailSystemCall(errno, name);
    }
    if (count == 0) {
      Fail(Error::kInputPastEnd, name, "the file became shorter while it was being read");
    }
    rest = rest.subspan(static_cast<size_t>(count));
  }
  return file;
}

}  // namespace

bool FileExists(const Path& path) { return StatusOf(path.spelling()).has_value(); }

File ReadFile(const Path& path) {
  File file = ReadPossiblyEmptyFile(path);
  if (file.bytes.empty()) {
    Fail(Error::kInputPastEnd, file.name, "the file is empty");
  }
  return file;
}

File ReadPossiblyEmptyFile(const Path& path) {
  const std::string& name = path.spelling();
  if (const std::optional<Status> status = StatusOf(name)) {
    return ReadExistingFile(name, *status);
  }
  if (!StatusOf(FolderOf(name) + '.')) {
    Fail(Error::kPathNotFound, name, "there is no such folder");
  }
  Fail(Error::kFileNotFound, name, "there is no such file");
}

std::optional<File> ReadFileIfAny(const Path& path) {
  const std::optional<Status> status = StatusOf(path.spelling());
  if (!status || (S_ISREG(status->st_mode) && status->st_size == 0)) {
    return std::nullopt;
  }
  return ReadExistingFile(path.spelling(), *status);
}

OutputFile::OutputFile(const Path& path) : name_(path.spelling()) {
  const std::optional<Status> old = StatusOf(name_);
  if (old) {
    RequireWritable(name_, *old);
  }
  target_ = FollowLinks(name_);

  const mode_t mode = old ? old->st_mode & 0777 : 0666;
  const HeldSignals held;
  for (int attempt = 0; !descriptor_.IsOpen(); ++attempt) {
    draft_ = Text(FolderOf(target_), ".vornkit-", getpid(), "-", attempt, ".tmp");
    descriptor_.Reset(open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!descriptor_.IsOpen() && errno != EEXIST) {
      FailSystemCall(errno, name_);
    }
  }
  open_draft = draft_.c_str();
  if (old) {
    CopyOwnerAndMode(*old, descriptor_.number());
  }
}

OutputFile::~OutputFile() {
  if (!draft_.empty()) {
    const HeldSignals held;
    unlink(draft_.c_str());
    open_draft = nullptr;
  }
}

void OutputFile::Write(ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor_.number(), bytes.data(), bytes.size());
    if (count < 0) {
      FailSystemCall(errno, name_);
    }
    bytes = bytes.subspan(static_cast<size_t>(count));
  }
}

void OutputFile::Sync() {
  // EINVAL: this file system has nothing to wait for.
  if (fsync(descriptor_.number()) != 0 && errno != EINVAL) {
    FailSystemCall(errno, name_);
  }
}

void OutputFile::Commit() {
  const HeldSignals held;
  if (!descriptor_.Reset() || std::rename(draft_.c_str(), target_.c_str()) != 0) {
    FailSystemCall(errno, name_);
  }
  open_draft = nullptr;
  draft_.clear();
}

void SaveFile(const Path& path, ByteView bytes) {
  OutputFile output(path);
  output.Write(bytes);
  output.Commit();
}

void SaveGameFile(const Path& path, ByteView bytes) {
  OutputFile output(path);
  output.Write(bytes);
  output.Sync();
  output.Commit();
}

void RemoveFile(const Path& path) {
  const std::string& name = path.spelling();
  if (const std::optional<Status> status = StatusOf(name)) {
    RequireWritable(name, *status);
  }
  if (unlink(name.c_str()) != 0 && errno != ENOENT) {
    FailSystemCall(errno, name);
  }
}

void RemoveDraftOnSignals() {
  for (const int signal_number : kEndingSignals) {
    if (std::signal(signal_number, RemoveDraftAndDie) == SIG_IGN) {
      std::signal(signal_number, SIG_IGN);  // as nohup wants it
    }
  }
}

}  // namespace vornkit
