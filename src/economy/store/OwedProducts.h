#pragma once

#include <string>
#include <vector>

/// The products that have been paid for and not yet granted. The list is stored, so that quitting loses none.
///
/// The list is a preference, while most of a grant goes into the player's dictionary, which is another file. So the
/// dictionary is written first and names the debt that it has paid: a process that dies between the two writes finds a
/// debt that `IsInDictionary`.
class OwedProducts {
 public:
  struct Debt {
    std::string ProductId;
    /// Tells this purchase from all others, those of other devices too.
    std::string Receipt;

    bool operator==(const Debt&) const = default;
  };

  /// Oldest first.
  static std::vector<Debt> All();
  /// Returns once the list is on the disk.
  static Debt Add(const std::string& productId);
  /// Ends the debt. Call it in the frame of the grant, right after it.
  static void Settle(const Debt& debt);
  /// Ends the debt, and leaves the dictionary alone.
  static void Remove(const Debt& debt);
  /// Whether its items have been granted already.
  static bool IsInDictionary(const Debt& debt);
};
