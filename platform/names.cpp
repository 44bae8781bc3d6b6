/*
 * Resolves names without regard to case by comparing capitals with a folder's entries. Path walks
 * a name one component at a time, each through a temporary Folder, whose Find tries the exact
 * spelling before it reads the folder. A Folder reads its listing at the first search that needs
 * it and reuses it from then on.
 */
#include "platform/names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "platform/failure.h"
#include "platform/text.h"

namespace vornkit {
namespace {

// Uses lstat, so a link counts as an entry even when its target is missing.
bool HasEntry(const std::string& spelling) {
  struct stat status {};
  return lstat(spelling.c_str(), &status) == 0;
}

}  // namespace

Path::Path(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) {
    Fail(Error::kBadFileName, Text("\"", name, "\""), "this is not a file name");
  }
  // With only "DATA" on disk, "Data/x" first makes spelling_ "DATA/", the prefix for finding "x".
  // A leading "/" gives an empty component, which Find returns as it is, leaving "/".
  for (size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/')) {
    spelling_ = Folder(spelling_).Find(name.substr(0, slash)).spelling_ + '/';
    name.remove_prefix(slash + 1);
  }
  spelling_ = Folder(spelling_).Find(name).spelling_;
}

Path Folder::Find(std::string_view name) {
  Path exact = PathOf(name);
  if (name.empty() || HasEntry(exact.spelling_)) {
    return exact;
  }
  // The least spelling, so that the choice does not depend on the order of the listing.
  const std::vector<Path> matches = FindEverySpelling(name);
  return matches.empty() ? exact : std::ranges::min(matches, {}, &Path::spelling_);
}

std::vector<Path> Folder::FindEverySpelling(std::string_view name) {
  if (!listing_) {
    listing_ = List();
  }
  std::vector<Path> matches;
  for (auto [match, end] = listing_->equal_range(InCapitals(name)); match != end; ++match) {
    matches.push_back(PathOf(match->second));
  }
  return matches;
}

Path Folder::PathOf(std::string_view entry) const {
  // The default constructor does no lookup; the public ones would come back here through Find
  // without end.
  Path path;
  path.spelling_ = Text(prefix_, entry);
  return path;
}

// A folder that cannot be listed still serves exact names; whoever opens one reports the trouble.
Folder::Listing Folder::List() const {
  Listing listing;
  // The "." lets an empty prefix open the working folder.
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(Text(prefix_, ".").c_str()), closedir);
  if (folder) {
    while (const dirent* entry = readdir(folder.get())) {
      listing.emplace(InCapitals(entry->d_name), entry->d_name);
    }
  }
  return listing;
}

std::string_view LastComponent(std::string_view name) {
  const size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

std::string DerivedName(std::string name) {
  constexpr std::string_view kForbidden = R"(/\:*?"<>|)";
  for (char& character : name) {
    if (IsControlCharacter(character) || kForbidden.find(character) != std::string_view::npos) {
      character = '_';
    }
  }
  return name;
}

}  // namespace vornkit
