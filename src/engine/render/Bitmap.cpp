/*
 * Decodes PNG and JPEG bytes into premultiplied pixels, scales them and encodes them again.
 * `Decode` reads the declared size from the header itself and turns away what is too large before
 * SDL_image sees the bytes. SDL works on a bitmap through `View`, which lends the memory without
 * copying, so the bitmap must outlive the surface and keep its pixels in place meanwhile.
 * `ChangeByAlpha` serves both directions: multiplying after decoding and dividing before a PNG is
 * written.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct DeclaredSize {
  int64_t Width = 0, Height = 0;
};

// The explicit length keeps the zero bytes, at which a plain literal would end. The width follows
// directly after these 16 bytes.
constexpr std::string_view PNG_START("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
constexpr std::string_view JPEG_START = "\xff\xd8";

// Reading past the end gives 0, which ends the walk in `JpegSize` or makes the size unacceptable.
// The bytes 0x02 0x80 give 2 * 256 + 128 = 640; the cast keeps 0x80 and above from turning
// negative.
int64_t BigEndian(std::string_view bytes, size_t at, size_t length) {
  if (at + length > bytes.size()) return 0;
  int64_t value = 0;
  for (char byte : bytes.substr(at, length)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

/// Walks the segments up to the first frame header. Anything irregular before it gives an empty size.
DeclaredSize JpegSize(std::string_view bytes) {
  constexpr int FILL = 0xff, FIRST_FRAME = 0xc0, LAST_FRAME = 0xcf, HUFFMAN = 0xc4, ARITHMETIC = 0xcc, SCAN = 0xda;
  size_t at = JPEG_START.size();
  while (BigEndian(bytes, at, 1) == FILL) {
    const int64_t marker = BigEndian(bytes, at + 1, 1);
    // Extra fill bytes may stand before a marker, so this moves on by just one.
    if (marker == FILL) {
      ++at;
    } else if (marker < FIRST_FRAME || (marker > LAST_FRAME && marker <= SCAN)) {
      break;
    } else if (marker <= LAST_FRAME && marker != HUFFMAN && marker != ARITHMETIC) {
      // Behind the two marker bytes come two of length and one of precision, then the height and
      // after it the width.
      return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    } else {
      // The length counts its own two bytes but not the marker: a length of 16 moves on by 18.
      // Even a length of 0 moves on by 2, so the walk ends.
      at += 2 + BigEndian(bytes, at + 2, 2);
    }
  }
  return {};
}

DeclaredSize PngSize(std::string_view bytes) {
  return {BigEndian(bytes, PNG_START.size(), 4), BigEndian(bytes, PNG_START.size() + 4, 4)};
}

bool IsAcceptable(DeclaredSize size, int maxSide) {
  // The sides are checked before they are multiplied, so the product cannot overflow.
  return std::min(size.Width, size.Height) > 0 && std::max(size.Width, size.Height) <= maxSide &&
         size.Width * size.Height <= Bitmap::MAX_PIXELS;
}

/// Applies `change(channel, alpha)` to the colour of each pixel that is not opaque.
template <class Change>
void ChangeByAlpha(std::vector<uint32_t>& pixels, Change change) {
  for (uint32_t& pixel : pixels) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0xff) continue;
    const auto channel = [&](int shift) { return change(pixel >> shift & 0xff, alpha) << shift; };
    // Alpha 0 is settled here because the change in `EncodePng` divides by alpha.
    pixel = alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

/// A surface over the bitmap's own memory.
Surface View(const Bitmap& bitmap) {
  // The surface does not own these pixels, so freeing it leaves them alone.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                                             32, bitmap.Width * 4, SDL_PIXELFORMAT_ARGB8888),
          SDL_FreeSurface};
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
  const Surface surface = View(bitmap);
  std::string bytes;
  // The sink lives on the stack and has no `close`, so the savers are called with 0 to leave it
  // open.
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  // A seek moves nothing and reports the length so far; output can only be appended.
  sink.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
  };
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Clearing turns a half-written picture into the empty string that means failure.
  if (!surface || save(surface.get(), &sink) != 0) bytes.clear();
  return bytes;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide) {
  const bool isPng = bytes.starts_with(PNG_START);
  if (!isPng && !bytes.starts_with(JPEG_START)) return std::nullopt;
  if (bytes.size() > INT32_MAX || !IsAcceptable(isPng ? PngSize(bytes) : JpegSize(bytes), maxSide)) return std::nullopt;

  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface decoded(isPng ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
  // The loaders leave the source open, so it is closed here, whether or not they succeeded.
  SDL_RWclose(source);
  if (!decoded) return std::nullopt;

  Bitmap bitmap(decoded->w, decoded->h);
  // Without this, a picture with alpha would be blended onto the empty bitmap instead of copied.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, View(bitmap).get(), nullptr) != 0) return std::nullopt;
  // Rounds to the nearest: a channel of 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
  ChangeByAlpha(bitmap.Pixels, [](uint32_t channel, uint32_t alpha) { return (channel * alpha + 127) / 255; });
  return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  std::ostringstream bytes;
  // A file that cannot be opened leaves no bytes, and `Decode` answers those with an empty result.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return Decode(bytes.view());
}

Bitmap Bitmap::Halved() const {
  // Two channels are summed at a time, each with eight spare bits above it.
  constexpr uint32_t ALTERNATE = 0x00ff00ff, ROUNDING = 0x00020002;
  // An odd last row or column is dropped: a width of 5 gives 2. A side of 1 stays 1, and its only
  // row or column is then sampled twice.
  Bitmap half(std::max(Width / 2, 1), std::max(Height / 2, 1));
  for (int y = 0; y < half.Height; ++y) {
    const uint32_t* upper = &Pixels[static_cast<size_t>(2 * y) * Width];
    const uint32_t* lower = Height > 1 ? upper + Width : upper;
    const int next = Width > 1 ? 1 : 0;
    uint32_t* out = &half.At(0, y);
    for (int x = 0; x < half.Width; ++x, upper += 2, lower += 2) {
      const uint32_t a = upper[0], b = upper[next], c = lower[0], d = lower[next];
      const uint32_t even = (a & ALTERNATE) + (b & ALTERNATE) + (c & ALTERNATE) + (d & ALTERNATE);
      const uint32_t odd = (a >> 8 & ALTERNATE) + (b >> 8 & ALTERNATE) + (c >> 8 & ALTERNATE) + (d >> 8 & ALTERNATE);
      // A sum is at most 4 * 255 + 2 = 1022, which stays clear of the next channel 16 bits up. The
      // mask removes the bits that the shift brings down from that channel. Channels of 1, 2, 2
      // and 2 give (7 + 2) >> 2 = 2.
      out[x] = ((even + ROUNDING) >> 2 & ALTERNATE) | ((odd + ROUNDING) >> 2 & ALTERNATE) << 8;
    }
  }
  return half;
}

Bitmap Bitmap::Resized(int width, int height) const {
  Bitmap result(std::max(width, 1), std::max(height, 1));
  if (Pixels.empty()) return result;
  // A linear stretch skips pixels when it shrinks by more than half.
  if (Width >= 2 * result.Width && Height >= 2 * result.Height) return Halved().Resized(width, height);
  SDL_SoftStretchLinear(View(*this).get(), nullptr, View(result).get(), nullptr);
  return result;
}

std::string Bitmap::EncodePng() const {
  Bitmap straight = *this;
  // PNG stores colours that are not multiplied by alpha. The way back is not exact: 200 at alpha
  // 128 was stored as 100 and returns as (25500 + 64) / 128 = 199. The limit of 255 catches a
  // channel greater than its alpha.
  ChangeByAlpha(straight.Pixels,
                [](uint32_t channel, uint32_t alpha) { return std::min((channel * 255 + alpha / 2) / alpha, 255u); });
  return Encode(straight, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this,
                [quality](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

}  // namespace engine
