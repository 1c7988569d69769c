#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// A picture that quads sample. It reaches GL when it is first drawn, so a run that never draws needs no GL.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Full size, half and quarter. Each is a GL texture of its own, which samples faster in software than a mipmap.
  static constexpr int LEVELS = 3;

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
  /// Fills a part of a blank texture that nothing has drawn yet.
  void Write(int x, int y, const Bitmap& piece);

  /// Never the same for two textures, or for two densities of one.
  uint32_t Id() const { return _id * 2 + (UsesDenseFile() ? 1 : 0); }
  /// The level to sample where one screen pixel covers this many of the texture's pixels, by area.
  int LevelFor(float texelsPerPixel) const;
  /// Binds a level to the active GL texture unit, uploading what GL does not have yet.
  void Bind(int level) const;

 private:
  Texture(int width, int height);
  bool UsesDenseFile() const;
  void Upload() const;
  void Release() const;

  uint32_t _id;
  int _width, _height;
  int _levels = LEVELS;
  std::filesystem::path _file, _denseFile;
  Bitmap _pixels;

  mutable std::array<unsigned, LEVELS> _names{};
  mutable int _context = 0;
  mutable bool _denseUploaded = false;
  mutable int _staleTop = 0, _staleBottom = 0;
};

}  // namespace engine
