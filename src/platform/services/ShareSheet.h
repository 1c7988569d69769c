#pragma once

#include <functional>
#include <string>

namespace platform {

enum class ShareResult { Unknown, Shared, NotShared };

/// Lets the player pass a text on to other programs.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  /// The callback comes on the main thread, in a later frame.
  virtual void Share(const std::string& text, const std::string& subject, std::function<void(ShareResult)> done) = 0;
};

ShareSheet& Sharing();

}  // namespace platform
