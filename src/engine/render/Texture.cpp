#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Linear filtering starts to skip pixels at two to one.
constexpr float HALF_FROM = 1.9f;
constexpr float QUARTER_FROM = 4.5f;
/// On a screen that magnifies the design by less than this, the dense pictures are not worth their memory.
constexpr float DENSE_FROM = 1.05f;

std::atomic<uint32_t> texturesMade = 0;
/// What `ReadAhead` may hold in memory at once, in pixels of the full size: a splash screen's pictures, but not a
/// whole level's, which are then read one after the other as before.
constexpr int64_t MOST_PIXELS_READ_AHEAD = 4'000'000;

Bitmap LoadOrReport(const std::filesystem::path& file) {
  if (std::optional<Bitmap> bitmap = Bitmap::Load(file)) return std::move(*bitmap);
  Log::Error("The picture {} cannot be read", file.string());
  return {1, 1};
}

unsigned NewGlTexture(const Bitmap& bitmap) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  GlContext::DefineTexture(bitmap.Width, bitmap.Height, bitmap.Pixels.data());
  return name;
}

}  // namespace

Texture::Texture(int width, int height) : _id(++texturesMade), _width(width), _height(height) {}

Texture::~Texture() {
  // Not here and now: this may be another thread, or the end of the process, when the driver is gone.
  if (_context != 0) GlContext::DeleteLater(_context, _names);
}

TextureRef Texture::FromFile(std::filesystem::path file, std::filesystem::path denseFile, int width, int height) {
  std::shared_ptr<Texture> texture(new Texture(width, height));
  texture->_file = std::move(file);
  texture->_denseFile = std::move(denseFile);
  return texture;
}

TextureRef Texture::Decode(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
  if (bitmap.Pixels.empty()) bitmap = Bitmap(1, 1);
  std::shared_ptr<Texture> texture(new Texture(bitmap.Width, bitmap.Height));
  texture->_pixels = std::move(bitmap);
  return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
  std::shared_ptr<Texture> texture = FromBitmap(Bitmap(width, height));
  texture->_hasSmallerLevels = false;
  return texture;
}

Bitmap Texture::ReadPixels() const { return _file.empty() ? _pixels : LoadOrReport(_file); }

void Texture::Write(int x, int y, const Bitmap& piece) {
  if (x < 0 || y < 0 || x + piece.Width > _pixels.Width || y + piece.Height > _pixels.Height) {
    throw std::out_of_range("The piece does not lie within the texture");
  }
  for (int row = 0; row < piece.Height; ++row) {
    std::copy_n(piece.Pixels.begin() + static_cast<ptrdiff_t>(row) * piece.Width, piece.Width, &_pixels.At(x, y + row));
  }
  _staleTop = _staleTop < _staleBottom ? std::min(_staleTop, y) : y;
  _staleBottom = std::max(_staleBottom, y + piece.Height);
}

Texture::Level Texture::LevelFor(float texelsPerPixel) const {
  if (!_hasSmallerLevels) return FULL;
  if (texelsPerPixel >= QUARTER_FROM) return QUARTER;
  if (texelsPerPixel >= HALF_FROM) return HALF;
  const bool wantsDense = Screen::Scale() > DENSE_FROM && texelsPerPixel < 1;
  return wantsDense && !_denseFile.empty() ? DENSE : FULL;
}

void Texture::Bind(int level) const {
  if (_context != GlContext::Current()) {
    _context = GlContext::Current();
    _names = {};
  }
  if (_names[level] == 0) Upload(level);
  glBindTexture(GL_TEXTURE_2D, _names[level]);
  if (_staleTop < _staleBottom) UploadStaleRows();
}

bool Texture::NeedsFile(int level) const {
  const bool isUploaded = _context == GlContext::Current() && _names[level] != 0;
  return !isUploaded && !(level == DENSE ? _denseFile : _file).empty() && !_readAhead[level];
}

void Texture::ReadAhead(std::span<const std::pair<const Texture*, int>> uses) {
  std::vector<std::pair<const Texture*, int>> reads;
  int64_t pixels = 0;
  for (const auto& [texture, level] : uses) {
    // The smaller sizes are made from the full one.
    const int read = level == DENSE ? DENSE : FULL;
    if (!texture->NeedsFile(read) || std::ranges::find(reads, std::pair(texture, read)) != reads.end()) continue;
    pixels += int64_t{texture->_width} * texture->_height * (read == DENSE ? 4 : 1);
    if (pixels > MOST_PIXELS_READ_AHEAD) break;
    reads.emplace_back(texture, read);
  }
  // One picture is read where it is drawn; threads pay only where there are several.
  if (reads.size() < 2) return;
  std::vector<std::future<void>> readings;
  readings.reserve(reads.size());
  for (const std::pair<const Texture*, int>& read : reads) {
    readings.push_back(std::async(std::launch::async, [read] { read.first->Read(read.second); }));
  }
  for (std::future<void>& reading : readings) reading.get();
}

void Texture::Read(int level) const {
  if (level == DENSE) {
    _readAhead[DENSE] = LoadOrReport(_denseFile);
    return;
  }
  // All sizes are made from one reading, so that something that grows or shrinks never waits for the file again.
  _readAhead[FULL] = ReadPixels();
  if (!_hasSmallerLevels) return;
  _readAhead[HALF] = _readAhead[FULL]->Halved();
  _readAhead[QUARTER] = _readAhead[HALF]->Halved();
}

void Texture::Upload(int level) const {
  const int read = level == DENSE ? DENSE : FULL;
  if (!_readAhead[read]) Read(read);
  for (int each = read; each < (read == DENSE ? LEVELS : DENSE); ++each) {
    if (!_readAhead[each]) continue;
    _names[each] = NewGlTexture(*_readAhead[each]);
    _readAhead[each].reset();
  }
  _staleTop = _staleBottom = 0;
}

void Texture::UploadStaleRows() const {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleTop, _width, _staleBottom - _staleTop, GlContext::PixelFormat(),
                  GL_UNSIGNED_BYTE, &_pixels.Pixels[static_cast<size_t>(_staleTop) * _width]);
  _staleTop = _staleBottom = 0;
}

}  // namespace engine
