#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// A picture that quads sample. It reaches GL when it is first drawn, so a run that never draws needs no GL.
class Texture {
 public:
  /// The sizes at which a texture is sampled. Each is a GL texture of its own: in software that is faster than a
  /// mipmap.
  enum Level : uint8_t { FULL, HALF, QUARTER, DENSE, LEVELS };

  /// A PNG file of `width` by `height` pixels, read when first drawn. `denseFile`, if given, holds the same picture at
  /// twice the size and is used on dense screens.
  static TextureRef FromFile(std::filesystem::path file, std::filesystem::path denseFile, int width, int height);
  /// Decodes PNG or JPEG bytes from outside. Null if they are neither, are damaged or declare too large a picture.
  static TextureRef Decode(std::string_view bytes);
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
  /// A transparent texture that is filled piece by piece through `Write` and always drawn at full size.
  static std::shared_ptr<Texture> Blank(int width, int height);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// The pixels of a texture that was made in memory; empty for one that comes from a file.
  const Bitmap& Pixels() const { return _pixels; }
  /// A copy of the pixels of any texture.
  Bitmap ReadPixels() const;
  /// Fills a part of a blank texture that nothing has drawn yet.
  void Write(int x, int y, const Bitmap& piece);

  /// Never 0, and never the same for two textures.
  uint32_t Id() const { return _id; }
  /// The level to sample where one screen pixel spans this many of the texture's pixels.
  Level LevelFor(float texelsPerPixel) const;
  /// Binds a level to the active GL texture unit, uploading what GL does not have yet.
  void Bind(int level) const;
  /// Reads the files of those of these (texture, level) pairs that GL does not have yet, side by side on threads of
  /// their own, so that a frame that shows several new pictures waits for the slowest of them, not for their sum.
  static void ReadAhead(std::span<const std::pair<const Texture*, int>> uses);

 private:
  Texture(int width, int height);
  bool NeedsFile(int level) const;
  /// Reads the file of a level, and makes the smaller sizes from the full one, into `_readAhead`.
  void Read(int level) const;
  void Upload(int level) const;
  void UploadStaleRows() const;

  uint32_t _id;
  int _width, _height;
  bool _hasSmallerLevels = true;
  std::filesystem::path _file, _denseFile;
  Bitmap _pixels;

  mutable std::array<unsigned, LEVELS> _names{};
  /// What `Read` has made for each level and `Upload` has not handed to GL yet.
  mutable std::array<std::optional<Bitmap>, LEVELS> _readAhead;
  mutable int _context = 0;
  mutable int _staleTop = 0, _staleBottom = 0;
};

}  // namespace engine
