#pragma once

#include <string>
#include <vector>

/// The products that have been paid for and not yet granted. The list is stored, so that quitting loses none.
class OwedProducts {
 public:
  /// Oldest first.
  static std::vector<std::string> All();
  /// Returns once the list is on the disk.
  static void Add(const std::string& id);
  /// The oldest entry of that product.
  static void Remove(const std::string& id);
};
