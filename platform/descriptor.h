#pragma once

#include <unistd.h>

#include <utility>

namespace vornkit {

// Owns a file descriptor, or the -1 of an open that failed.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(); }

  int number() const { return number_; }
  bool IsOpen() const { return number_ >= 0; }

  // Closes what is held and takes over `number`. False, with errno set, if closing failed.
  bool Reset(int number = -1) {
    const int held = std::exchange(number_, number);
    return held < 0 || close(held) == 0;
  }

 private:
  int number_;
};

}  // namespace vornkit
