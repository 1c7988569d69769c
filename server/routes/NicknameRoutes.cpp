// Suggestions for a player's name.

#include <algorithm>
#include <array>
#include <random>

#include "server/routes/Routes.h"

namespace server {
namespace {

constexpr std::array MOODS = {"Brave", "Breezy", "Bright", "Cosy",  "Crisp", "Dandy", "Fizzy", "Fresh",
                              "Happy", "Jolly",  "Lucky",  "Merry", "Neat",  "Nifty", "Peppy", "Quick",
                              "Rosy",  "Snappy", "Sunny",  "Sweet", "Tidy",  "Witty", "Zesty", "Zippy"};
constexpr std::array GOODS = {"Apple", "Bagel", "Bean",   "Berry", "Biscuit", "Carrot", "Cocoa",  "Cookie",
                              "Fig",   "Honey", "Kiwi",   "Lemon", "Mango",   "Melon",  "Muffin", "Noodle",
                              "Olive", "Peach", "Pickle", "Plum",  "Pretzel", "Radish", "Toffee", "Waffle"};

Response Suggest(Context& context, const Request& request) {
  // 24 moods and 24 goods make 576 names, which is the upper bound. Within it, the resize below
  // can only shorten the list and never adds blank names.
  const int64_t size = request.IntArgument("size", 0, MOODS.size() * GOODS.size());
  std::vector<std::string> names;
  // The mood must be a std::string, because two character pointers cannot be joined with +.
  for (const std::string mood : MOODS) {
    for (const char* good : GOODS) names.push_back(mood + good);
  }
  // The shuffle takes its seed from a fresh token, so a server with seeded tokens also gives
  // repeatable suggestions.
  const std::string entropy = context.Secrets.Create();
  std::seed_seq seed(entropy.begin(), entropy.end());
  // Shuffling the whole list and then cutting it keeps a name from appearing twice in one answer.
  std::ranges::shuffle(names, std::mt19937(seed));
  names.resize(size);
  return Response::Ok({{"payload", {{"list", names}}}});
}

}  // namespace

void AddNicknameRoutes(Router& router, Context&) {
  router.Add({"GET", "/api/user/getRandomNameList", Access::Open, Suggest});
}

}  // namespace server
