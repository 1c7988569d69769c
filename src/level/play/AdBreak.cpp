/*
 * Takes the pacing of ad breaks from the remote configuration and checks it against the board each
 * time a break is offered. Until InitAdBreak accepts a configuration, the interval stays at -1 and
 * IsDue refuses. The play time since the last break and the number of breaks are kept on the
 * board.
 */
#include "level/play/AdBreak.h"

#include "ads/AdManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "engine/tasks/Waits.h"

using namespace engine;

void AdBreak::InitAdBreak() {
  enum Entry { INTERVAL, MIN_DAYS, MIN_LEVEL, FIRST_MATCHES, MAX_BREAKS, ENTRIES };
  const std::vector<int> config = Managers::CloudServices->GetListIntRemoteConfig(RemoteConfigKeys::AD_BREAK_CONFIG);
  if (config.size() != ENTRIES) return;
  if (TimeUtils::GetDaysElapsed(Managers::UserData->FirstLaunchTime()) < config[MIN_DAYS]) return;
  if (_game.CurLevel + 1 < config[MIN_LEVEL]) return;
  _adBreakInterval = config[INTERVAL];
  _firstAdBreakMatchCount = config[FIRST_MATCHES];
  _maxAdBreakCount = config[MAX_BREAKS];
}

bool AdBreak::IsDue() const {
  const GameData& board = Board();
  if (_adBreakInterval <= 0 || board.AdBreakDuration < static_cast<float>(_adBreakInterval)) return false;
  // Holds back the first break only: with a setting of 5, the sixth match is the earliest that
  // allows it.
  if (board.ShowAdBreakCount <= 0 && board.MatchedCount <= _firstAdBreakMatchCount) return false;
  if (_maxAdBreakCount > 0 && board.ShowAdBreakCount >= _maxAdBreakCount) return false;
  return Managers::Ads->IsInterstitialReady();
}

Task<> AdBreak::ShowAdBreak() {
  if (!IsDue()) co_return;
  // Reset before the wait, so that another call in the meantime finds no break due.
  Board().AdBreakDuration = 0;
  ++Board().ShowAdBreakCount;
  co_await Seconds(0.2f);
  AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::AD_BREAK_PANEL, _game.UICanvas());
}
