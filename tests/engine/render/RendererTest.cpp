/*
 * Draws small pictures and reads them back to check that unchanged frames are skipped, that masks
 * and clips combine, and that partial redrawing matches a full one. A frame is filled between
 * BeginFrame and EndFrame, and EndFrame tells whether anything was drawn. Encoding and decoding of
 * bitmaps is tested apart from the renderer.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr int SIDE = 200;
constexpr uint32_t BLACK = 0xff000000, RED = 0xffff0000, BLUE = 0xff0000ff;
constexpr Rect EVERYTHING{0, 0, SIDE, SIDE};

class RendererTest : public testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(SIDE, SIDE); }
  // The screen size is static, so it is put back for the tests that follow.
  void TearDown() override { Screen::SetSize(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT); }

  // Drawing counts y from the bottom, bitmap rows from the top.
  uint32_t PixelAt(int x, int y) const { return renderer.Picture().Read().At(x, SIDE - 1 - y); }

  Renderer& renderer = ShotRenderer();
};

// Compares channel by channel, leaving out the alpha in the top byte. Both bitmaps must have the
// same size, because the pixels of the first set the range for both.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (size_t i = 0; i < a.Pixels.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      largest = std::max(largest, std::abs(int(a.Pixels[i] >> shift & 0xff) - int(b.Pixels[i] >> shift & 0xff)));
    }
  }
  return largest;
}

TEST_F(RendererTest, AnUnchangedFrameIsNotDrawn) {
  const auto frame = [&](float x) {
    renderer.BeginFrame().AddRect({x, 10, 20, 20}, {1, 0, 0, 1});
    return renderer.EndFrame();
  };
  EXPECT_TRUE(frame(10));
  EXPECT_FALSE(frame(10));
  // The moved rectangle must appear in its new place and also vanish from the old one.
  EXPECT_TRUE(frame(100));
  EXPECT_EQ(PixelAt(15, 15), BLACK);
  EXPECT_EQ(PixelAt(105, 15), RED);
}

TEST_F(RendererTest, MasksNestInvertAndLeaveNothingBehind) {
  // The first mask lets through 20 to 120 both ways. The second is inverted and cuts out x from 50
  // to 150, y from 50 to 70, so (30, 30) turns red while (60, 60) stays black.
  DrawList& list = renderer.BeginFrame();
  list.BeginMask();
  list.AddRect({20, 20, 100, 100}, {});
  list.EndMask();
  list.BeginMask();
  list.AddRect({50, 50, 100, 20}, {});
  list.EndMask(true);
  list.AddRect(EVERYTHING, {1, 0, 0, 1});
  list.PopMask();
  list.PopMask();
  // Opened after both pops, so it must owe nothing to the earlier masks. With the clip at 180 only
  // x from 150 to 180 turns blue.
  list.BeginMask();
  list.AddRect({150, 150, 50, 50}, {});
  list.EndMask();
  list.PushClip({0, 0, 180, SIDE});
  list.AddRect(EVERYTHING, {0, 0, 1, 1});
  list.PopClip();
  list.PopMask();
  renderer.EndFrame();

  EXPECT_EQ(PixelAt(30, 30), RED);
  EXPECT_EQ(PixelAt(60, 60), BLACK);
  EXPECT_EQ(PixelAt(10, 10), BLACK);
  EXPECT_EQ(PixelAt(160, 160), BLUE);
  EXPECT_EQ(PixelAt(190, 160), BLACK);
}

TEST_F(RendererTest, RedrawingOnlyTheDamageGivesTheSamePictureAsRedrawingAll) {
  struct Thing {
    Rect Place;
    Color Tint;
    int Kind;
  };
  // A fixed seed makes a failing round come back on the next run.
  std::mt19937 random(1);
  const auto number = [&](float most) { return std::uniform_real_distribution<float>(0, most)(random); };
  const auto newThing = [&] {
    // Places may begin 20 outside the picture and reach past its far edges, so that damage gets
    // cut at the borders too.
    return Thing{{number(SIDE) - 20, number(SIDE) - 20, number(60), number(60)},
                 {number(1), number(1), number(1), std::min(0.5f + number(1), 1.f)},
                 static_cast<int>(random() % 4)};
  };
  const TextureRef texture = Texture::FromBitmap(Bitmap(4, 4, 0xffffffff));
  std::vector<Thing> things(40);
  std::ranges::generate(things, newThing);
  const auto draw = [&] {
    DrawList& list = renderer.BeginFrame();
    for (const Thing& thing : things) {
      if (thing.Kind == 0) {
        list.BeginMask();
        list.AddRect({thing.Place.X + 10, thing.Place.Y + 10, 30, 30}, {});
        list.EndMask(thing.Tint.R > 0.5f);
      }
      list.AddRect(thing.Kind == 1 ? texture.get() : nullptr, thing.Place, {0, 0, 1, 1}, thing.Tint);
      if (thing.Kind == 0) list.PopMask();
    }
    renderer.EndFrame();
    return renderer.Picture().Read();
  };

  draw();
  for (int round = 0; round < 40; ++round) {
    // Several frames in which the first things stand still, so that they are kept as an underlay.
    const int still = round % 30;
    // Stays behind the things that stand still and never picks the last one. With at most 29 of 40
    // standing still the divisor is at least 9, even just after an erase.
    const auto any = [&] { return things.begin() + still + static_cast<int>(random() % (things.size() - still - 1)); };
    Bitmap patched;
    for (int frame = 0; frame < round % 13 + 1; ++frame) {
      std::iter_swap(any(), any());
      things.erase(any());
      things.insert(any(), newThing());
      patched = draw();
    }
    // A frame with quite different content comes between, so the same things are then drawn afresh
    // for comparison. One step per channel is allowed for rounding.
    renderer.BeginFrame().AddRect(EVERYTHING, {});
    renderer.EndFrame();
    ASSERT_LE(LargestDifference(patched, draw()), 1) << "round " << round;
  }
}

TEST(BitmapTest, DecodesWhatItEncodesAndRefusesTheRest) {
  Bitmap bitmap(3, 2, RED);
  // A translucent pixel shows whether PNG keeps colour and alpha exactly. JPEG is lossy, so only
  // its width is compared.
  bitmap.At(2, 1) = 0x80004080;
  const std::string png = bitmap.EncodePng(), jpeg = bitmap.EncodeJpeg(90);
  EXPECT_EQ(Bitmap::Decode(png).value().Pixels, bitmap.Pixels);
  EXPECT_EQ(Bitmap::Decode(jpeg).value().Width, 3);

  std::string hugeJpeg = jpeg;
  // In a JPEG the frame header starts with ff c0, then two bytes of length and one of precision,
  // so height and width follow at offset 5. Both become 0xf001 = 61441, a size that must be
  // refused. The new bytes contain no zero, which would end the C string early.
  hugeJpeg.replace(jpeg.find("\xff\xc0") + 5, 4, "\xf0\x01\xf0\x01");
  for (const std::string& bad :
       {std::string(), std::string("GIF89a"), png.substr(0, 40), jpeg.substr(0, 30), hugeJpeg}) {
    EXPECT_FALSE(Bitmap::Decode(bad));
  }
}

}  // namespace
}  // namespace engine
