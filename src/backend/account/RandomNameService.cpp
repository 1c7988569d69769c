/*
 * Supplies suggested nicknames from the server, with a built-in list to fall back on. GetNames
 * asks the server first and accepts its list only if it is long enough; otherwise it shuffles its
 * own copy of the built-in names and takes the first ones. The copy belongs to the single instance
 * and keeps its order between calls, so each fallback reshuffles the last result.
 */
#include "backend/account/RandomNameService.h"

#include <fmt/format.h>

#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "core/utils/ListExtension.h"

namespace {

// clang-format off
constexpr const char* DEFAULT_NAMES[] = {
    "Abby", "Acorn", "Alfie", "Almond", "Amber", "Apricot", "Archie", "Aspen", "Autumn", "Bailey", "Bamboo", "Basil",
    "Bella", "Benji", "Birdie", "Biscotti", "Blossom", "Bonnie", "Bramble", "Brioche", "Brook", "Bubbles", "Buttercup",
    "Button", "Cashew", "Cedar", "Charlie", "Cherry", "Chestnut", "Cinnamon", "Cleo", "Clover", "Cobbler", "Comet",
    "Coral", "Cricket", "Crumpet", "Cupcake", "Daisy", "Dandelion", "Darcy", "Dewdrop", "Dolly", "Domino", "Doodle",
    "Dumpling", "Echo", "Eddie", "Ellie", "Ember", "Evie", "Fable", "Felix", "Fennel", "Fern", "Finn", "Firefly",
    "Flapjack", "Flora", "Freckles", "Fudge", "Gemma", "Ginger", "Gizmo", "Goldie", "Gracie", "Guava", "Gumdrop",
    "Harbor", "Harper", "Hazel", "Heather", "Holly", "Hugo", "Indigo", "Iris", "Ivy", "Jasper", "Jellybean", "Jojo",
    "Juniper", "Kai", "Kettle", "Kipper", "Koala", "Kumquat", "Lantern", "Lark", "Latte", "Lentil", "Leo", "Lilac",
    "Lola", "Lottie", "Luna", "Lychee", "Mabel", "Macaron", "Maple", "Marble", "Marigold", "Marmalade", "Meadow",
    "Milo", "Minty", "Mocha", "Molly", "Nectar", "Nell", "Nimbus", "Noodles", "Nori", "Nougat", "Nutmeg", "Oakley",
    "Oats", "Ollie", "Opal", "Otis", "Otter", "Pancake", "Papaya", "Paprika", "Parsley", "Peanut", "Pebble", "Pecan",
    "Penny", "Pepper", "Piper", "Pippin", "Pistachio", "Popcorn", "Poppy", "Pudding", "Puffin", "Pumpkin", "Quill",
    "Quince", "Raisin", "Remy", "Rhubarb", "River", "Robin", "Rosie", "Ruby", "Rusty", "Saffron", "Sage", "Scone",
    "Sesame", "Sherbet", "Skipper", "Sorbet", "Sparrow", "Sprout", "Sunbeam", "Taffy", "Tangerine", "Teacup", "Teddy",
    "Thistle", "Tilly", "Toast", "Truffle", "Tulip", "Twinkle", "Vanilla", "Velvet", "Violet", "Walnut", "Willow",
    "Winnie", "Wren", "Yuzu", "Ziggy", "Zinnia", "Zoe", "Aisle 7", "Top Shelf", "Aisle 9", "Top Shelf", "Tidy Tim",
    "Shop Cat", "Jam Jar", "Mister Mop", "Lucky 13", "Match3Fan", "Stacker99", "Corner Kid", "1234", "2468", "90125",
    "Night Owl", "Early Bird", "Busy Bee",
};
// clang-format on

}  // namespace

// Copied into a member because the shuffle needs a list it can reorder.
RandomNameService::RandomNameService() : _defaultNames(std::begin(DEFAULT_NAMES), std::end(DEFAULT_NAMES)) {}

// Created on the first call and kept until the program ends.
RandomNameService& RandomNameService::Instance() {
  static RandomNameService instance;
  return instance;
}

engine::Task<std::optional<RandomNameService::Names>> RandomNameService::GetNames(int count) {
  const std::optional<Names> fromServer = co_await TryGetNamesFromServer(count);
  if (fromServer) co_return fromServer;
  // Both bounds protect the iterator arithmetic below: a negative count would point before the
  // list, a large one past its end.
  if (count < 0 || count > std::ssize(_defaultNames)) co_return std::nullopt;
  ListExtension::Shuffle(_defaultNames);
  // The picks are distinct positions, not distinct texts: "Top Shelf" is listed twice, so one
  // result can hold it twice.
  co_return Names(_defaultNames.begin(), _defaultNames.begin() + count);
}

engine::Task<std::optional<RandomNameService::Names>> RandomNameService::TryGetNamesFromServer(int count) {
  const ServerAnswer answer =
      co_await Managers::Network->GetAsync(fmt::format("user/getRandomNameList?size={0}", count));
  const nlohmann::json list = answer.Payload().value("list", nlohmann::json());
  // Compares by value across signed and unsigned types. For a count of 10, a list of 5 is refused
  // and a list of 12 is returned whole, so callers may get more than they asked for.
  if (!list.is_array() || std::cmp_less(list.size(), count)) co_return std::nullopt;
  Names names;
  // An entry that is no string is kept as its JSON text, so the number 1234 becomes "1234".
  for (const nlohmann::json& name : list) names.push_back(name.is_string() ? name.get<std::string>() : name.dump());
  co_return names;
}
