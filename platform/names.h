// File names as DOS treats them: matched without regard to case. Nothing is a wildcard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vornkit {

// Where a name leads: every component in the spelling of the entry it matches, the exact spelling
// first. A component that matches nothing stays as given. An empty name is refused.
class Path {
 public:
  Path(std::string_view name);
  Path(const std::string& name) : Path(std::string_view(name)) {}
  Path(const char* name) : Path(std::string_view(name)) {}

  const std::string& spelling() const { return spelling_; }

 private:
  friend class Folder;
  Path() = default;

  std::string spelling_;
};

// Finds many names for the price of listing a folder once. It does not notice later changes, so it
// should not be kept across a question.
class Folder {
 public:
  Folder() = default;  // the working folder
  explicit Folder(std::string prefix) : prefix_(std::move(prefix)) {}

  Path Find(std::string_view name);
  std::vector<Path> FindEverySpelling(std::string_view name);

 private:
  using Listing = std::unordered_multimap<std::string, std::string>;  // by the name in capitals

  Path PathOf(std::string_view entry) const;
  Listing List() const;

  std::string prefix_;  // empty, or ending in "/"
  std::optional<Listing> listing_;
};

// The name without its folders.
std::string_view LastComponent(std::string_view name);

// A name made from an answer or from file content, with "_" for every character that could lead
// out of the working folder or that DOS forbids.
std::string DerivedName(std::string name);

}  // namespace vornkit
