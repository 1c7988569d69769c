#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "platform/services/Gallery.h"

/// One slot for a picture on a contact form. A tap fills it from the gallery; a full slot can only be removed.
class PictureCell : public engine::Component {
 public:
  /// Above what a camera writes, and below what the file service takes.
  static constexpr uintmax_t MAX_FILE_BYTES = 30 << 20;

  /// The bytes of a picked file. None when it is unreadable, too large or no regular file. Safe on any thread.
  static std::optional<std::string> ReadFile(const std::string& path);

  engine::Event<> OnPictureAddSuccessedEvent;
  /// With `Granted` when the gallery opened but gave no usable picture.
  engine::Event<platform::GalleryPermission> OnPictureAddFailedEvent;
  engine::Event<engine::Handle<PictureCell>> OnPictureDeletEvent;

  /// Absolute; empty while the slot is.
  std::string LocalPath;
  /// Where the file service holds the picture, once it does.
  std::string Url;

  bool HasPicture() const { return !LocalPath.empty(); }

 private:
  void OnCreate() override;
  engine::Task<> PickPicture();
  void ShowPicture(engine::SpriteRef picture);
  void DeletePicture();

  bool _isPicking = false;
};
