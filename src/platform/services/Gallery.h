#pragma once

#include <functional>
#include <string>

namespace platform {

enum class GalleryPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };

/// The player's own pictures.
class Gallery {
 public:
  using Done = std::function<void(std::string path)>;

  virtual ~Gallery() = default;

  /// Lets the player pick one. Unless the answer is `Denied`, `done` runs in a later frame with the file's absolute
  /// path, which is empty when nothing was picked.
  virtual GalleryPermission PickImage(const std::string& title, const std::string& mimeType, Done done) = 0;
  /// Opens the system's page of the game's permissions.
  virtual void OpenSettings() = 0;
};

Gallery& Pictures();

}  // namespace platform
