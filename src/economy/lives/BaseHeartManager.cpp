/*
 * Keeps the player's lives as an inventory amount, and works out regeneration from one stored
 * moment. UpdateHeart turns the time since that moment into lives; GetHeartCount and the checks
 * built on it run it first, while StoredHeartCount only reads. An unlimited period is a stored end
 * time beside the count, and the bank is a list that is saved after it changes. StartupAsync loads
 * all this before it sets the status to Started.
 */
#include "economy/lives/BaseHeartManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "backend/analytics/AnalyticsManager.h"
#include "backend/analytics/AnalyticsProperties.h"
#include "backend/data/BaseSyncDataManager.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/utils/TimeUtils.h"
#include "economy/lives/HeartBankFormat.h"
#include "engine/scene/Fields.h"
#include "platform/Application.h"

using namespace engine;

namespace {

/// No countdown is shown above this many lives, whatever the cap.
constexpr int MOST_LIVES_WITH_COUNTDOWN = 4;

// From 2038 on this wraps to a negative int, which SecondsSince reads back as unsigned.
int Now() { return static_cast<int>(TimeUtils::GetUnixTimestamp()); }

/// Times are stored in 32 bits. Read as unsigned they stay in order beyond 2038.
int64_t SecondsSince(int storedTime) { return TimeUtils::GetUnixTimestamp() - static_cast<uint32_t>(storedTime); }

int Later(int storedTime, int64_t seconds) { return static_cast<int>(storedTime + seconds); }

// Clamps where a plain cast would wrap: 5000000000 becomes 2147483647, not 705032704.
int Saturate(int64_t seconds) {
  return static_cast<int>(
      std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ENGINE_COMPONENT(BaseHeartManager);

void BaseHeartManager::Bind(Fields& fields) {
  fields("MAX_HEART", MAX_HEART);
  fields("RECOVER_TIME", RECOVER_TIME);
}

void BaseHeartManager::Startup() {
  platform::App().OnPause.Add(this, &BaseHeartManager::OnPause);
  StartupAsync();
}

Task<> BaseHeartManager::StartupAsync() {
  co_await Until([] { return Managers::SyncData->IsStarted(); });
  Managers::Inventory->SetInitValues({{InventoryKeys::HEART, MAX_HEART}});
  // Zero means that no moment has been stored. Counted from 1970, the elapsed time would fill the
  // lives at once.
  if (LastRecoverHeartTime() == 0) SetLastRecoverHeartTime(Now());
  LoadFreeHeartData();
  SetHeartSuperProperties();
  UpdateHeart();
  _status = ManagerStatus::Started;
}

void BaseHeartManager::OnPause(bool isPaused) {
  if (isPaused || !Managers::Inventory || !Managers::Inventory->IsStarted()) return;
  UpdateHeart();
  OnHeartChanged();
}

void BaseHeartManager::UpdateHeart() {
  // Holding the clock while full makes the first life that is spent take a whole period.
  if (StoredHeartCount() >= MAX_HEART) return SetLastRecoverHeartTime(Now());

  const int64_t elapsed = SecondsSince(LastRecoverHeartTime());
  // The clock has been set back, maybe by years. The period starts anew instead of waiting for it.
  if (elapsed < 0) return SetLastRecoverHeartTime(Now());
  // With 2 of 5 lives, 2000 s elapsed and a period of 900 s, 2 lives are due. The clock moves on
  // by 1800 s, so the other 200 s count towards the next life. RECOVER_TIME must not be zero.
  const int64_t periods = elapsed / RECOVER_TIME;
  if (periods < 1) return;
  // The clock moves before the credit, because Credit raises OnHeartChanged, and a listener that
  // asks for the count runs UpdateHeart again. With the old moment it would credit the same
  // periods twice.
  SetLastRecoverHeartTime(Later(LastRecoverHeartTime(), periods * RECOVER_TIME));
  Credit(std::min(Saturate(periods), MAX_HEART - StoredHeartCount()));
}

void BaseHeartManager::Credit(int lives) {
  Managers::Inventory->Add(InventoryKeys::HEART, lives);
  OnHeartChanged();
}

int BaseHeartManager::GetHeartCount() {
  UpdateHeart();
  return StoredHeartCount();
}

int BaseHeartManager::StoredHeartCount() const { return Managers::Inventory->GetAmount(InventoryKeys::HEART); }

bool BaseHeartManager::IsHeartEnough() { return IsInfinite() || GetHeartCount() > 0; }

bool BaseHeartManager::IsHeartFull() { return GetHeartCount() == MAX_HEART; }

int BaseHeartManager::GetRecoverTime() {
  if (GetHeartCount() > MOST_LIVES_WITH_COUNTDOWN) return -1;
  // GetHeartCount has just credited the whole periods, so the rest lies within one: 200 s into a
  // period of 900 s gives 700.
  return Saturate(RECOVER_TIME - SecondsSince(LastRecoverHeartTime()));
}

bool BaseHeartManager::UseHeart() {
  SetHeartSuperProperties();
  if (IsInfinite()) return true;
  // At the cap this restarts the clock, so it must come before the life is taken. After an hour at
  // five lives, the old moment would otherwise give the spent life back at once.
  UpdateHeart();
  if (!Managers::Inventory->Use(InventoryKeys::HEART, 1)) return false;
  OnHeartChanged();
  return true;
}

bool BaseHeartManager::AddHeart() {
  if (IsHeartFull()) return false;
  Credit(1);
  return true;
}

void BaseHeartManager::FillFullHeart(FillHeartWay type) {
  int lives = MAX_HEART - StoredHeartCount();
  if (lives <= 0) return;
  if (type == FillHeartWay::FreeHeart) {
    // A bank smaller than the gap fills only part of it: with 2 of 5 lives and 2 banked, the count
    // ends at 4. The oldest are taken first.
    lives = std::min(lives, GetTotalFreeHeartCount());
    _freeHearts.erase(_freeHearts.begin(), _freeHearts.begin() + lives);
    SaveFreeHeartsData();
  }
  Credit(lives);
}

int BaseHeartManager::InfiniteLeftTime() const { return Saturate(-SecondsSince(InfiniteHeartEndTime())); }

void BaseHeartManager::AddInfinite(int time) {
  // A running period is extended from its end, not from now: 600 s left plus 1800 s makes 2400 s.
  SetInfiniteHeartEndTime(Later(IsInfinite() ? InfiniteHeartEndTime() : Now(), time));
}

void BaseHeartManager::AddFreeHeart(FreeHeartType type, const std::optional<std::string>& sourceName, int count) {
  // With 3 of 5 lives, a gift of 4 gives 2 at once and banks 2. Above the cap the room is negative
  // and the outer max makes it 0, so the whole gift is banked.
  const int direct = std::max(0, std::min(MAX_HEART - GetHeartCount(), count));
  if (direct > 0) Credit(direct);
  if (count > direct) AddFreeHeartInner({type, sourceName}, count - direct);
}

void BaseHeartManager::AddFreeHeartInner(const FreeHeart& life, int count) {
  _freeHearts.insert(_freeHearts.end(), count, life);
  SaveFreeHeartsData();
  OnFreeHeartChanged();
}

bool BaseHeartManager::UseFreeHeart(int index) {
  if (IsHeartFull() || index < 0 || index >= GetTotalFreeHeartCount() || IsInfinite()) return false;
  AddHeart();
  _freeHearts.erase(_freeHearts.begin() + index);
  SaveFreeHeartsData();
  OnFreeHeartChanged();
  Managers::Analytics->LogEvent("Heart_use_free");
  return true;
}

std::string BaseHeartManager::GetCellLocalizationKey(FreeHeartType type) {
  switch (type) {
    case FreeHeartType::Free: return "HeartBank-Free";
    case FreeHeartType::StarChest: return "HeartBank-StarChest";
    case FreeHeartType::SpecialCol: return "HeartBank-SpecialCol";
    case FreeHeartType::LevelChest: return "HeartBank-LevelChest";
    default: throw std::logic_error("a title for this kind of banked life is not implemented");
  }
}

std::string BaseHeartManager::GetCellContentKey(FreeHeartType type) {
  return type == FreeHeartType::Team ? "HeartBank-SentContent" : "HeartBank-FreeContent";
}

int BaseHeartManager::LastRecoverHeartTime() const { return Managers::UserData->LastRecoverHeartTime(); }

void BaseHeartManager::SetLastRecoverHeartTime(int value) { Managers::UserData->SetLastRecoverHeartTime(value); }

int BaseHeartManager::InfiniteHeartEndTime() const {
  return Managers::UserData->GetInt(UserDataKeys::InfiniteHeartEndTime);
}

void BaseHeartManager::SetInfiniteHeartEndTime(int value) {
  Managers::UserData->SetInt(UserDataKeys::InfiniteHeartEndTime, value);
}

void BaseHeartManager::LoadFreeHeartData() {
  const std::string stored = Managers::UserData->GetString(UserDataKeys::FreeHearts);
  // An emptied bank is stored as an empty JSON array, not as empty text, so lives that are already
  // used are not migrated again.
  if (stored.empty()) return MigrateFreeHeart();

  const auto bank = HeartBankFormat::Read(stored);
  _freeHearts = bank.value_or(std::vector<FreeHeart>());
  if (bank) return;
  Log::Error("The stored heart bank is unreadable, and starts anew");
  SaveFreeHeartsData();
}

void BaseHeartManager::MigrateFreeHeart() {
  if (const auto bank = HeartBankFormat::ReadOld(Managers::SyncData->GetString(UserDataKeys::Old_FreeHesrt))) {
    _freeHearts = *bank;
    SaveFreeHeartsData();
  }
}

void BaseHeartManager::SaveFreeHeartsData() const {
  Managers::UserData->SetString(UserDataKeys::FreeHearts, HeartBankFormat::Write(_freeHearts));
}

void BaseHeartManager::SetHeartSuperProperties() const {
  Managers::Analytics->SetSuperProperties(AnalyticsSuperProperties::Heart, IsInfinite() ? -1 : StoredHeartCount());
  Managers::Analytics->SetSuperProperties(AnalyticsSuperProperties::BankHeart, GetTotalFreeHeartCount());
}
