/*
 * Checks which links hold a bonus token and how it is made fit for a request path.
 */
#include <gtest/gtest.h>

#include "backend/links/BonusLink.h"

namespace {

TEST(BonusLinkTest, OnlyABonusPathGivesATokenAndItStaysOneSegment) {
  // Characters such as a space, a semicolon or a stray percent sign are escaped, while a valid %2F
  // stays as it is. Dot segments give no token, even when written as %2E.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"https://zandorell.example/b/AbC1", "AbC1"},
      {"vortela://push/B/AbC1?from=mail#top", "AbC1"},
      {"https://h/b/a b;c\\..%2Fd%zz", "a%20b%3Bc%5C..%2Fd%25zz"},
      {"https://h/b/...", "..."},
      {"https://h/b/..", {}},
      {"https://h/b/%2E%2e", {}},
      {"https://h/b/.", {}},
      {"https://h/b/", {}},
      {"https://h/b/one/two", {}},
      {"https://h/x/b/one", {}},
      {"https://h?next=/b/one", {}},
      {"vortela://b/one", {}},
      {"b/one", {}},
      {"", {}},
  };
  for (const auto& [link, token] : cases) EXPECT_EQ(BonusLink::TokenOf(link), token) << link;
}

}  // namespace
