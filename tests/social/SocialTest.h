#pragma once

#include "../backend/BackendTest.h"
#include "drive/social/SocialSamples.h"
#include "social/clients/BaseRankManager.h"
#include "social/clients/BaseTeamManager.h"

namespace Samples = drive::SocialSamples;

/// The game with teams and leaderboards switched on, for a player who has won 30 levels.
class SocialTest : public BackendTest {
 protected:
  void SetUp() override {
    Options().Social = true;
    Do("sync lv 30");
    Boot();
    Await(Teams().FetchTeamCS());
  }

  static BaseTeamManager& Teams() { return *Managers::Team; }
  static BaseRankManager& Ranks() { return *Managers::Rank; }
  void Serve(const std::string& path, const Json& payload) { Samples::ServePayload(Driver(), path, payload); }
  size_t Requests(std::string_view name) { return Calls("http", name).size(); }
};
