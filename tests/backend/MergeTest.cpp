/*
 * Checks how local progress is merged with the server's. The result is written into the local
 * object, and the return value holds what the server still has to be told.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/data/DefaultSyncDataResolver.h"

namespace {

using nlohmann::json;

TEST(MergeTest, FollowsTheLevelAndThenEachKey) {
  // The higher level wins as a whole: 12 against 10 drops even the local hint, and null means
  // nothing to send. At equal or unreadable levels each key is settled by itself, so coin takes
  // 900 and heart 5, and the updates name just hint and heart. Lists are united, and dictionaries
  // follow the same rules inside.
  const struct {
    const char *Local, *Server, *Merged, *Updates;
  } cases[] = {
      {R"({"lv":10,"coin":950,"hint":1})", R"({"lv":12,"coin":900})", R"({"lv":12,"coin":900})", "null"},
      {R"({"lv":15,"coin":50})", R"({"lv":12,"coin":900})", R"({"lv":15,"coin":50})", R"({"lv":15,"coin":50})"},
      {R"({"lv":12,"coin":50,"hint":3,"heart":5})", R"({"lv":12,"coin":900,"star":4,"heart":2})",
       R"({"lv":12,"coin":900,"hint":3,"star":4,"heart":5})", R"({"hint":3,"heart":5})"},
      {R"({"a":1,"t":"x"})", R"({"lv":"?","a":1,"t":"y"})", R"({"lv":"?","a":1,"t":"x"})", R"({"t":"x"})"},
      {R"({"a":null,"b":1,"c":null})", R"({"a":2,"b":null,"c":null})", R"({"a":2,"b":1,"c":null})", R"({"b":1})"},
      {R"({"a":[1,2],"b":[2]})", R"({"a":[2,3],"b":[2,3]})", R"({"a":[1,2,3],"b":[2,3]})", R"({"a":[1,2,3]})"},
      {R"({"d":{"x":5,"y":1}})", R"({"d":{"x":2,"y":4}})", R"({"d":{"x":5,"y":4}})", R"({"d":{"x":5}})"},
      {R"({"a":1})", R"({"a":18446744073709551615})", R"({"a":1})", "{}"},
  };
  for (const auto& [localText, server, merged, updates] : cases) {
    json local = json::parse(localText);
    EXPECT_EQ(DefaultSyncDataResolver("lv").MergeData("", json::parse(server), local), json::parse(updates))
        << localText;
    EXPECT_EQ(local, json::parse(merged)) << localText;
  }
}

TEST(MergeTest, FailsOnKindsThatNoRuleCovers) {
  // Two fractions that differ have no rule, so the merge throws and names the key.
  json local = {{"speed", 1.5}};
  const json server = {{"speed", 2.5}};
  EXPECT_THAT([&] { DefaultSyncDataResolver("lv").MergeData("", server, local); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Unhandled conflict for key [speed]")));
}

}  // namespace
