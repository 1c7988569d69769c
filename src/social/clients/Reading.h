#pragma once

#include <cstdint>

#include "core/utils/TimeUtils.h"

/// A list from one of the clients: what the server has just sent, or else what the client still holds.
template <class T>
struct Reading {
  bool IsFresh = false;
  T List;
};

/// Whether a read that was sent at `stamp` is still good. A stamp that lies ahead, after a clock change, is not.
inline bool IsWithinInterval(int64_t stamp, int interval) {
  const int64_t age = TimeUtils::Elpased(stamp);
  return age >= 0 && age < interval;
}
