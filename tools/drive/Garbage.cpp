/*
 * Builds random HTTP answers for trying out how the game copes with a broken server. The status
 * and the body are drawn separately, so an error status may come with a sound document and a 200
 * with noise. Every choice is drawn from the caller's random source.
 */
#include "drive/Garbage.h"

#include <array>

#include "platform/Json.h"

namespace drive {
namespace {

using platform::Json;
using platform::RandomSource;

// Repeats act as weights: six of the twelve entries are 200, so half of the answers report
// success.
constexpr std::array STATUSES{200, 200, 200, 200, 200, 200, 204, 302, 401, 404, 500, 503};
constexpr std::array PAGES{"",          "<html><body>Bad gateway</body></html>", "null", "[]", "{}", "0", "\"ok\"",
                           "{\"data\":"};
/// The members that hold others in real answers, and those that hold plain values.
constexpr std::array BRANCHES{"data",    "payload",  "status",   "user",     "team", "teams",    "member",
                              "members", "requests", "messages", "rankings", "self", "operator", "rewards"};
constexpr std::array LEAVES{"code", "message", "token", "id",   "name", "lv",
                            "coin", "count",   "logo",  "role", "url",  "type"};
constexpr int DEPTH = 3;

template <typename List>
auto Pick(RandomSource& random, const List& list) {
  // This relies on Range leaving out its upper bound, and on a list that is not empty.
  return list[random.Range(0, static_cast<int>(list.size()))];
}

Json OddValue(RandomSource& random) {
  static const Json VALUES =
      Json::parse(R"([null, true, -1, 0, 200, 1e300, -0.5, "", "<b>{0}%s", "../..", [], [null], {}])");
  return Pick(random, VALUES);
}

Json OddDocument(RandomSource& random, int depth) {
  Json document = Json::object();
  for (const char* key : LEAVES) {
    // Each leaf is present two times out of three.
    if (random.Range(0, 3) > 0) document[key] = OddValue(random);
  }
  // Half of them claim success, so that the rest gets read.
  if (random.Range(0, 2) == 0) document["code"] = random.Range(0, 2) * 200;
  for (const char* key : BRANCHES) {
    // Of the five shapes, 0 leaves the key out, 1 gives an odd value, 2 an array, and 3 and 4 a
    // nested document. Depth 0 forces shape 0, which ends the recursion.
    const int shape = depth == 0 ? 0 : random.Range(0, 5);
    if (shape == 1) document[key] = OddValue(random);
    if (shape == 2) document[key] = Json::array({OddDocument(random, 0), OddValue(random)});
    if (shape > 2) document[key] = OddDocument(random, depth - 1);
  }
  return document;
}

std::string Body(RandomSource& random) {
  constexpr int LONGEST_NOISE = 2000;
  constexpr size_t ABSURD_NESTING = 100000;
  // The first three cases get one chance in eight each, and documents the other five.
  switch (random.Range(0, 8)) {
    case 0: return Pick(random, PAGES);
    // The brackets balance, so this is well-formed JSON that strains a parser which recurses for
    // each level.
    case 1: return std::string(ABSURD_NESTING, '[') + std::string(ABSURD_NESTING, ']');
    case 2: {
      std::string noise(random.Range(1, LONGEST_NOISE), 0);
      for (char& byte : noise) byte = static_cast<char>(random.Range(0, 256));
      return noise;
    }
    default: return OddDocument(random, DEPTH).dump();
  }
}

}  // namespace

platform::HttpResponse GarbageAnswer(RandomSource& random) {
  return {.Status = Pick(random, STATUSES), .Body = Body(random)};
}

}  // namespace drive
