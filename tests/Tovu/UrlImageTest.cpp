/*
 * Tests the loading of pictures by address, with the network replaced. SetUp installs an
 * interceptor that answers from `_replies` and counts the requests it answers; a test fills that
 * map first and then calls Load, which runs the game until the task ends. Test pictures differ in
 * width, so the width on screen tells which one was shown. The cache behind the loader is checked
 * through its files, and its LRU part directly.
 */
#include "Tovu/images/FileCache.h"
#include "Tovu/images/UrlImage.h"
#include "Tovu/images/UrlSpriteLoader.h"
#include "core/utils/TextUtils.h"
#include "engine/render/Bitmap.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "tests/Tovu/KitTest.h"

namespace {

using namespace Brisko;
using Reply = platform::HttpClient::Interference;

constexpr uint32_t RED = 0xffff0000;

Reply Answer(int status, std::string body, double delay = 0) {
  return {platform::HttpResponse{.Status = status, .Body = std::move(body)}, delay};
}

std::string Png(int width) { return engine::Bitmap(width, 4, RED).EncodePng(); }

class UrlImageTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    _image = engine::SceneObject::Create("Avatar", _canvas)->Add<UrlImage>();
    platform::Http().Intercept = [this](const platform::HttpRequest& request) {
      const auto reply = _replies.find(request.Url);
      // An address without an entry gets a default Reply and is not counted.
      if (reply == _replies.end()) return Reply();
      ++_requests;
      EXPECT_THAT(request.Headers, testing::IsEmpty());
      return reply->second;
    };
  }

  /// The width of the picture shown afterwards; 0 for none.
  float Load(const std::string& url) {
    // Native size makes the object as wide as the picture, which is what Load returns.
    const engine::Task<> load = _image->SetUrlSpriteAsync(url, true);
    Until([&] { return !load.IsRunning(); });
    return _image->Sprite ? _image->Object()->Size().x : 0;
  }

  static auto FileCount() {
    // A default-constructed directory iterator is the end, so the distance is the number of
    // entries.
    return std::distance(std::filesystem::directory_iterator(FileCache::Image().GetCacheDirectory()), {});
  }

  engine::Handle<UrlImage> _image;
  std::map<std::string, Reply> _replies;
  int _requests = 0;
};

TEST_F(UrlImageTest, APictureIsDownloadedOnceAndADamagedFileIsReplaced) {
  const std::string url = "http://localhost/a.jpg";
  const std::string jpeg = engine::Bitmap(16, 16, RED).EncodeJpeg(80);
  // The cache names a file by the MD5 of its address; folder and hash must match the loader's, or
  // the planted file is never found.
  const std::string file = "imgCahce/" + TextUtils::Md5(url);
  _replies[url] = Answer(200, jpeg);
  // The first load must see through this file and download; the second is served from the repaired
  // one, hence a single request.
  platform::Files().Write(file, "damaged");
  EXPECT_EQ(Load(url), 16);
  EXPECT_EQ(Load(url), 16);
  EXPECT_EQ(_requests, 1);
  EXPECT_EQ(platform::Files().Read(file), jpeg);

  // No reply is set for this address, so the width of 9 comes from the planted file.
  platform::Files().Write("imgCahce/" + TextUtils::Md5("https://localhost/kept"), Png(9));
  EXPECT_EQ(Load("https://localhost/kept"), 9);
}

TEST_F(UrlImageTest, WhatIsNoGoodPictureClearsTheImageAndLeavesNoFile) {
  const std::string good = "http://localhost/good";
  // The cut picture keeps 45 bytes: signature and header chunk take 8 + 25 = 33, so its size can
  // be read but its pixels are incomplete. The long one is a valid picture padded beyond the
  // download limit, and the silent one answers after 11 seconds with status 0.
  const std::map<std::string, Reply> bad = {
      {"http://localhost/missing", Answer(404, Png(8))},
      {"http://localhost/cut", Answer(200, Png(8).substr(0, 45))},
      {"http://localhost/page", Answer(200, "<html>")},
      {"http://localhost/wide", Answer(200, Png(UrlSpriteLoader::MAX_PICTURE_SIDE + 1))},
      {"http://localhost/long", Answer(200, Png(8) + std::string(UrlSpriteLoader::MAX_DOWNLOAD_BYTES, ' '))},
      {"http://localhost/silent", Answer(0, "", 11)},
      {"file:///etc/hostname", Answer(200, Png(8))},
      {"", Answer(200, Png(8))}};
  _replies = bad;
  _replies[good] = Answer(200, Png(8));
  for (const auto& [url, reply] : bad) {
    // Puts a picture back before each bad address, so that a result of 0 means it was cleared. Its
    // file is the one that remains in the cache.
    ASSERT_EQ(Load(good), 8);
    EXPECT_EQ(Load(url), 0) << url;
    EXPECT_EQ(FileCount(), 1) << url;
  }
}

TEST_F(UrlImageTest, ASlowEarlierLoadDoesNotReplaceTheLatestPicture) {
  _replies = {{"http://localhost/slow", Answer(200, Png(5), 3)}, {"http://localhost/quick", Answer(200, Png(6))}};
  _image->SetUrlSpriteAsync("http://localhost/slow");
  EXPECT_EQ(Load("http://localhost/quick"), 6);
  // Outlasts the 3 seconds of the slow reply, which arrives when the other picture is already
  // showing.
  Wait(5);
  EXPECT_EQ(_image->Sprite->Size.x, 6);
}

TEST(LRUCacheTest, DropsTheEntryUsedLongestAgoAndLookingIsNoUse) {
  LRUCache<char, int> cache(2);
  cache.Put('a', 1);
  cache.Put('b', 2);
  // Reading 'a' makes 'b' the oldest. The ContainsKey below does not refresh 'b', so adding 'c' to
  // the full cache drops it, and Get gives 0 for the missing key.
  EXPECT_EQ(cache.Get('a'), 1);
  EXPECT_TRUE(cache.ContainsKey('b'));
  cache.Put('c', 3);
  EXPECT_EQ(cache.Get('b'), 0);
  EXPECT_EQ(cache.Get('a'), 1);
}

}  // namespace
