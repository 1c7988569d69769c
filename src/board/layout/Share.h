#pragma once

/// That share of a count, worked out in single precision and cut off.
constexpr int Share(int count, float share) { return static_cast<int>(static_cast<float>(count) * share); }
