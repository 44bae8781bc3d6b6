// Files are read whole, and replaced in one step or not at all.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/descriptor.h"
#include "platform/names.h"

namespace vornkit {

using std::uint8_t;
using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// Bytes, and the name by which to blame them.
struct File {
  std::string name;
  Bytes bytes;
};

bool FileExists(const Path& path);

// Refuses a file that is missing or empty.
File ReadFile(const Path& path);

// Refuses a file that is missing.
File ReadPossiblyEmptyFile(const Path& path);

// Nothing for a file that is missing or empty.
std::optional<File> ReadFileIfAny(const Path& path);

// An output written in pieces to a draft beside its target. Until Commit the target is untouched,
// and the draft goes with this object. A target keeps its permissions, a link to it stays a link,
// and a read-only one is refused. One at a time.
class OutputFile {
 public:
  explicit OutputFile(const Path& path);
  ~OutputFile();

  void Write(ByteView bytes);
  void Sync();
  void Commit();

 private:
  std::string name_;
  std::string target_;  // where the name leads, past all links
  std::string draft_;   // empty once it has become the target
  Descriptor descriptor_;
};

void SaveFile(const Path& path, ByteView bytes);

// Waits for the disk before replacing: a game file may be the user's only copy.
void SaveGameFile(const Path& path, ByteView bytes);

// Refuses a read-only file.
void RemoveFile(const Path& path);

// From now on, a signal that ends the run removes the draft of the open OutputFile first.
void RemoveDraftOnSignals();

}  // namespace vornkit
