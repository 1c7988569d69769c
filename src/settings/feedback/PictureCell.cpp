/*
 * Lets the player fill a slot from the gallery and shows a thumbnail of the choice. `PickPicture`
 * waits for the gallery, then for a background job that reads, decodes and shrinks the file. Only
 * a picture that passes all this is stored in `LocalPath`, which marks the slot as full. Each
 * attempt ends in a success or a failure event, and deletion in one of its own, through which the
 * owner keeps track.
 */
#include "settings/feedback/PictureCell.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "core/utils/UiUtils.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Threads.h"

using namespace engine;
using platform::GalleryPermission;

namespace {

constexpr int PICTURE_SIZE = 168;
/// Sharp on a dense screen too.
constexpr int THUMBNAIL_PIXELS = 2 * PICTURE_SIZE;

std::optional<Bitmap> ReadThumbnail(const std::string& path) {
  const std::optional<std::string> bytes = PictureCell::ReadFile(path);
  const std::optional<Bitmap> picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
  if (!picture) return std::nullopt;
  // The longer side becomes 336 pixels and the other keeps the proportion: 4000 by 3000 gives 336
  // by 252. Multiplying first matters, as 3000 / 4000 is 0 in whole numbers. Smaller pictures are
  // enlarged in the same way.
  const int longer = std::max(picture->Width, picture->Height);
  return picture->Resized(picture->Width * THUMBNAIL_PIXELS / longer, picture->Height * THUMBNAIL_PIXELS / longer);
}

/// Decodes in the background. Null for a file that is no picture, or too large a one.
Task<SpriteRef> LoadThumbnail(const std::string& path) {
  const Promise<SpriteRef> loaded;
  const auto thumbnail = std::make_shared<std::optional<Bitmap>>();
  // The exception is ignored because a job that threw has left the shared thumbnail empty, which
  // resolves to null like any other failure.
  const auto finish = [loaded, thumbnail](std::exception_ptr) {
    loaded.Resolve(*thumbnail ? UiUtils::ConverTextureToSprite(Texture::FromBitmap(std::move(**thumbnail))) : nullptr);
  };
  platform::RunInBackground([path, thumbnail] { *thumbnail = ReadThumbnail(path); }, finish);
  return loaded.GetTask();
}

}  // namespace

ENGINE_COMPONENT(PictureCell);

std::optional<std::string> PictureCell::ReadFile(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // Checked before the buffer is allocated. A file of exactly the limit still passes.
  if (error || size > MAX_FILE_BYTES) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has shrunk since it was measured fails here too, as the read comes up short. An
  // empty file gives an empty string, not none.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void PictureCell::OnCreate() {
  Get<Button>()->OnClick.Add(this, &PictureCell::PickPicture);
  Find<Button>("DeleteBtn")->OnClick.Add(this, &PictureCell::DeletePicture);
}

Task<> PictureCell::PickPicture() {
  // Ignores taps on a full slot, and those made while an earlier pick is still being chosen or
  // decoded.
  if (HasPicture() || _isPicking) co_return;
  const Promise<std::string> picked;
  const GalleryPermission permission =
      platform::Pictures().PickImage("", "image/*", [picked](std::string path) { picked.Resolve(std::move(path)); });
  if (permission == GalleryPermission::Denied) co_return OnPictureAddFailedEvent(permission);

  _isPicking = true;
  const std::string path = co_await picked.GetTask();
  const SpriteRef picture = co_await LoadThumbnail(path);
  // Cleared before the result is judged, so that the player can tap again after a failed pick.
  _isPicking = false;
  if (!picture) co_return OnPictureAddFailedEvent(GalleryPermission::Granted);

  LocalPath = path;
  ShowPicture(picture);
  OnPictureAddSuccessedEvent();
}

void PictureCell::ShowPicture(SpriteRef picture) {
  const auto image = Find<Image>("Picture");
  image->OverrideSprite = std::move(picture);
  image->Object()->SetSize(Vec2(PICTURE_SIZE));
  // A full slot must not open the gallery again; from now on only the delete button works.
  Get<Button>()->Interactable = false;
  Find("DeleteBtn")->SetActive(true);
}

void PictureCell::DeletePicture() {
  // Raised before the destruction, while the listeners can still use the cell that they are
  // handed.
  OnPictureDeletEvent(this);
  Object()->Destroy();
}
