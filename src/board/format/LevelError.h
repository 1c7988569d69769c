#pragma once

#include <stdexcept>

/// A level file that cannot be read, or a level that cannot be played.
class LevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
