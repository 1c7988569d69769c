/*
 * Spells a level number as sprite tags, one per digit: 12 gives the tag for 1, then 2.
 */
#include "home/HomeLevel.h"

#include <fmt/format.h>

#include "engine/text/Text.h"

ENGINE_COMPONENT(HomeLevel);

void HomeLevel::SetLevelNumber(int level) {
  std::string tags;
  for (const char digit : std::to_string(level)) tags += fmt::format(R"(<sprite="HomeLevelFont" name="{0}">)", digit);
  Get<engine::Text>()->Content = std::move(tags);
}
