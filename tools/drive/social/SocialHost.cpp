/*
 * Gives the running game a team manager and a leaderboard manager, added to the object that holds
 * the manager hub and published through Managers. Install is the way in: it sets the avatar
 * pictures, adds both components, starts the ranks at once and lets the teams follow when the
 * account has started. Both managers take the player's level or score from the same puzzle index,
 * so the two agree.
 */
#include "drive/social/SocialHost.h"

#include "backend/account/AccountManager.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "core/ManagerHub.h"
#include "core/Managers.h"
#include "core/utils/Utils.h"
#include "drive/social/SocialHub.h"
#include "engine/tasks/Waits.h"
#include "social/clients/BaseRankManager.h"
#include "social/clients/BaseTeamManager.h"
#include "social/team/page/TeamHelpCoinRewards.h"

namespace drive {
namespace {

int LevelsWon() { return Managers::UserData->CurrentPuzzleIndex(); }

// Calls urlOf with 0 to count - 1, so the place in the list is also the picture's index.
std::vector<std::string> ListUrls(std::string (*urlOf)(int), int count) {
  std::vector<std::string> urls;
  urls.reserve(count);
  for (int index = 0; index < count; ++index) urls.push_back(urlOf(index));
  return urls;
}

class HostTeamManager : public BaseTeamManager {
 public:
  void GoToTeamPage() override { SocialHub::Show(SocialHub::Page::Team); }
  void ShowTeamPage() override { GoToTeamPage(); }
  std::string GetHeadImage() const override { return "Social/TeamPicture.png"; }
  int GetUnlockLevel() const override { return SocialHost::UNLOCK_LEVEL; }
  int GetUserLevel() const override { return LevelsWon(); }

  void SendHelpRewards(const HelpedRow& cell) override {
    // The coins are paid before the canvas is looked up, so a missing canvas costs the player the
    // animation but not the reward.
    Managers::Inventory->Add(InventoryKeys::COIN, SocialHost::COINS_FOR_A_HELP, "TeamHelp");
    const engine::ObjectRef canvas = Utils::GetCurrentUiCanvas();
    if (!canvas) return;
    // The button's position is converted to the canvas's own space, because the canvas is the
    // parent of the flying coins.
    Tovu::Team::TeamHelpCoinRewards::Show(canvas, SocialHost::COINS_FOR_A_HELP, canvas->ToLocal(cell.HelpButtonPos));
  }

  /// The first fetch needs the account's token.
  engine::Task<> StartAfterAccount() {
    co_await engine::Until([] { return Managers::Account->IsStarted(); });
    Startup();
  }

 private:
  void OnCreate() override {
    SetBuiltinLogoUrls(ListUrls(SocialHost::LogoUrl, SocialHost::LOGO_COUNT));
    // The recommended list would still show the team that the player has just disbanded.
    OnMyTeamReplaced.Add(this, [this] { _lastGetTeamListTime = 0; });
  }
};

class HostRankManager : public BaseRankManager {
 public:
  int GetCurrMyScore() const override { return LevelsWon(); }
};

}  // namespace

void SocialHost::Install() {
  // Managers::Team serves as the mark that all of this is done. A second pass would add both
  // components again.
  if (Managers::Team) return;
  Managers::Account->SetBuiltinAvatarUrls(ListUrls(AvatarUrl, AVATAR_COUNT));
  const engine::ObjectRef managers = Managers::Instance->Object();
  const auto teams = managers->Add<HostTeamManager>();
  Managers::Team = teams.Get();
  Managers::Rank = managers->Add<HostRankManager>().Get();
  Managers::Rank->Startup();
  // Not awaited, so Install returns while the team manager may still be waiting for the account.
  teams->StartAfterAccount();
}

std::string SocialHost::LogoUrl(int index) {
  // With 12 logos, index 12 gives logo 0 again. The .invalid ending is reserved and never
  // resolves, so the address is no more than a name for the picture.
  return fmt::format("https://pictures.invalid/logos/{}.png", index % LOGO_COUNT);
}

std::string SocialHost::AvatarUrl(int index) {
  return fmt::format("https://pictures.invalid/avatars/{}.png", index % AVATAR_COUNT);
}

}  // namespace drive
