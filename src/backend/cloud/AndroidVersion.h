#pragma once

/// The version of the phone's system.
class AndroidVersion {
 public:
  /// The API level.
  static int SDK_INT();
};
