/*
 * Checks the content that was really built: the texts of the languages, the sounds and the
 * pictures of the goods. The tests read the output under BUILT. The last one also reads the
 * drawings in the source, because a built picture does not say which emoji it shows.
 */
#include <cmath>
#include <cstring>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/content/art/ArtLibrary.h"
#include "tools/content/sound/Synth.h"

namespace content {
namespace {

const fs::path BUILT = BUILT_CONTENT;
const fs::path MUSIC = BUILT / "sounds/Base/Audio/level_music.ogg.wav";

std::vector<float> ReadSamples(const fs::path& file) {
  // Encoding no samples gives just the header, whose size is what to skip.
  const std::string bytes = ReadFile(file).substr(EncodeWav({}).size());
  std::vector<int16_t> whole(bytes.size() / 2);
  std::memcpy(whole.data(), bytes.data(), bytes.size());
  std::vector<float> samples;
  for (const int16_t sample : whole) samples.push_back(float(sample) / INT16_MAX);
  return samples;
}

TEST(GameStrings, EveryLanguageHasEveryEnglishKey) {
  nlohmann::json english = nlohmann::json::parse(ReadFile(BUILT / "strings/en.json"));
  // Font names, which a language gives only if it needs another face.
  english.erase("TovuFonts");
  const std::vector<fs::path> files = ListFiles(BUILT / "strings");
  // English is among the 32. Without the count, missing files would go unnoticed, as the loop
  // takes just what it finds.
  EXPECT_EQ(files.size(), 32);
  for (const fs::path& file : files) {
    nlohmann::json language = nlohmann::json::parse(ReadFile(file));
    for (const auto& [table, texts] : english.items()) {
      for (const auto& [key, text] : texts.items()) {
        EXPECT_TRUE(language[table].contains(key)) << file.stem() << " lacks " << key << " in " << table;
      }
    }
  }
}

TEST(GameSounds, AreEvenlyLoudAndNeitherClipNorClick) {
  const std::vector<fs::path> files = ListFiles(BUILT / "sounds");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename());
    const std::vector<float> samples = ReadSamples(file);
    const auto [low, high] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-low, high), 0.9);
    EXPECT_NEAR(Loudness(samples), -19.5, 4);
    // The music loops, so it need not begin and end in silence; the next test checks its seam. The
    // other sounds would click if they began or ended with a jump.
    if (file == MUSIC) continue;
    EXPECT_NEAR(samples.front(), 0, 0.002);
    EXPECT_NEAR(samples.back(), 0, 0.002);
  }
}

TEST(GameSounds, TheMusicLastsAMinuteAndHasNoSeam) {
  std::vector<float> samples = ReadSamples(MUSIC);
  ASSERT_GE(samples.size(), 60U * SAMPLE_RATE);
  // With the seam in the middle of a second: the wave bends no more there than just before, and does not fall silent.
  std::ranges::rotate(samples, samples.end() - SAMPLE_RATE / 2);
  // The second difference, which is zero on a straight line: 0.1, 0.2, 0.3 gives 0, while a jump
  // such as 0.1, 0.1, 0.5 gives 0.4.
  const auto bend = [&](int i) { return std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]); };
  float usual = 0;
  for (int i = 2; i < SAMPLE_RATE / 2; ++i) usual = std::max(usual, bend(i));
  // After the rotation this index holds the first sample of the file, and the two before it are
  // its last.
  EXPECT_LE(bend(SAMPLE_RATE / 2), usual);
  EXPECT_GT(Loudness(std::span(samples).first(SAMPLE_RATE / 2)), -45);
}

TEST(GameGoods, EachHasItsOwnEmblemAndFitsItsCovers) {
  const auto sprites = nlohmann::json::parse(ReadFile(BUILT / "sprites/index.json"))["sprites"];
  std::map<std::string, std::string> drawings;
  for (const Drawing& drawing : ReadArt({SOURCE_CONTENT})) drawings[drawing.Key] = drawing.Svg;
  std::set<std::string> emblems;
  for (const auto& good : nlohmann::json::parse(ReadFile(BUILT / "files/ConfigJson/GoodTagsConfig"))) {
    const std::string folder = "Main/Sprites/Roriv/";
    const std::string key = fmt::format("{}{:03}.png", folder, good["Key"].get<int>());
    for (const std::string& look : {key, folder + "GoldenRoriv/" + good["GoldenRes"].get<std::string>() + ".png",
                                    folder + "SecretRoriv/" + good["SecretRes"].get<std::string>() + ".png"}) {
      ASSERT_TRUE(sprites.contains(look)) << look;
      // Golden covers may be taller: for a RealHeight of 100 they pass from 100 to 112, the others
      // from 94 to 106.
      const int brightRim = look.find("GoldenRoriv") == std::string::npos ? 0 : 6;
      EXPECT_NEAR(sprites[look]["trim"][3], good["RealHeight"].get<int>() + brightRim, 6) << look;
    }
    // Cuts out the address of the first emoji, up to the closing quote. If there is none, find()
    // gives npos and substr() throws, which fails the test.
    const std::string emblem = drawings[key].substr(drawings[key].find(EMOJI_SCHEME));
    EXPECT_TRUE(emblems.insert(emblem.substr(0, emblem.find('"'))).second) << key;
  }
}

}  // namespace
}  // namespace content
