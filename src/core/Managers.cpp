/*
 * Builds the set of long-lived managers and keeps the registry through which other code reaches
 * them. Create makes the hub, adds the managers in starting order, applies the settings they need
 * and only then starts them. Teardown empties the registry entries without deleting what they
 * point to, since the hub and its object own the managers.
 */
#include "core/Managers.h"

#include <stdexcept>

#include "Tovu/images/UrlSpriteLoader.h"
#include "ads/AdCallBridge.h"
#include "ads/AdDelegate.h"
#include "ads/AdManager.h"
#include "backend/account/AccountManager.h"
#include "backend/account/CallBridge.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/cloud/PushManager.h"
#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/SyncDataManager.h"
#include "backend/data/UserDataManager.h"
#include "backend/links/DeeplinkHandler.h"
#include "backend/links/DeeplinkManager.h"
#include "backend/network/NetworkManager.h"
#include "board/ConfigManager.h"
#include "board/PuzzleStore.h"
#include "core/ManagerHub.h"
#include "core/audio/AudioManager.h"
#include "core/device/DeviceFitManager.h"
#include "core/device/VibrationManager.h"
#include "core/localization/FontFallbackManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/updates/StoreUpdateManager.h"
#include "core/updates/UpdateManager.h"
#include "core/utils/Utils.h"
#include "economy/lives/BaseHeartManager.h"
#include "economy/store/IapManager.h"
#include "home/daily_checkin/DailyCheckInManager.h"
#include "home/daily_checkin/ZovevOvaviZozurazIrudorar.h"
#include "level_screens/ToolManager.h"
#include "platform/Application.h"

using namespace engine;

namespace {

// Sets each entry to null; the managers themselves live on.
template <class... Entries>
void Forget(Entries&... entries) {
  ((entries = nullptr), ...);
}

}  // namespace

void ThrowManagerMissing(const char* name) {
  throw std::logic_error(fmt::format("Managers::{} is not registered", name));
}

void Managers::Create() {
  const ObjectRef object = SceneObject::Create("Managers");
  object->Persist();
  // The hub must be registered first, because the load steps add their managers through Instance.
  Instance = object->Add<ManagerHub>().Get();
  CallBridge::Initialize();
  RegisterMessagePackResolvers();

  // The order of creation is the order of starting.
  LoadCommonManagers();
  // Must come before the project managers, whose first step hands Ads its delegate; an empty entry
  // would throw there.
  LoadAdManager();
  LoadProjectManagers();

  // The screens go first, while the managers that their last hooks use are still there.
  platform::App().OnQuit.Add(object, [] {
    if (const ObjectRef canvas = Utils::GetCurrentUiCanvas()) canvas->Destroy();
  });
  // Runs when the registry is filled but nothing has started, so these settings are in place
  // before any Startup call.
  BeforeStartManagers();
  Instance->Start();
}

void Managers::LoadCommonManagers() {
  Localization = Instance->Add<LocalizationManager>();
  Network = Instance->Add<NetworkManager>();
  Account = Instance->Add<AccountManager>();
  Analytics = Instance->Add<AnalyticsManager>();
  Updates = Instance->Add<UpdateManager>();
  Deeplink = Instance->Add<DeeplinkManager>();
  CloudServices = Instance->Add<CloudServicesManager>();
  SyncData = Instance->Add<SyncDataManager>();
  UserData = Instance->Add<UserDataManager>();
  Inventory = Instance->Add<InventoryManager>();
  Vibration = Instance->Add<VibrationManager>();
  Push = Instance->Add<PushManager>();
  FontFallback = Instance->Add<FontFallbackManager>();
}

void Managers::LoadAdManager() {
  AdCallBridge::AdInitialize();
  Ads = Instance->Add<AdManager>();
}

// Sets up managers added by the earlier steps, then adds the game's own. Moving this ahead of
// LoadCommonManagers would throw on the empty SyncData and Deeplink entries.
void Managers::LoadProjectManagers() {
  Ads->SetAdDelegate(std::make_unique<AdDelegate>());
  SyncData->PrimaryKey = "lv";
  Deeplink->Handler = std::make_unique<DeeplinkHandler>();
  DailyCheckInManager::IsOpen = ZovevOvaviZozurazIrudorar::IsDailyCheckInCanOpen();

  Iap = Instance->Add<IapManager>();
  Heart = Instance->Add<BaseHeartManager>();

  ToolMgr = Instance->Add<ToolManager>();

  // Inside this class the plain name means the registry entry, so the leading colons are needed to
  // reach the type.
  PuzzleStore = Instance->Add<::PuzzleStore>();
  Audio = Instance->Add<AudioManager>();
  Config = Instance->Add<ConfigManager>();
  DeviceFitMgr = Instance->Add<DeviceFitManager>();
  StoreUpdate = Instance->Add<StoreUpdateManager>();
}

void Managers::BeforeStartManagers() {
  Analytics->SetAttributionPreinstallTrackingEnabled(true);
  Inventory->DisableAutoTrack({"heart"});
  Brisko::UrlSpriteLoader::Instance().SetBuiltinAssetBundle("Pictures", "");
}

// Also false while no hub is registered, so it can be asked before Create and after Clear.
bool Managers::IsReady() { return Instance && Instance->IsReady(); }

void Managers::AwakeFirstStep() { RegisterMessagePackResolvers(); }

void Managers::RegisterMessagePackResolvers() {
  Log::Info("msp register start..");
  // The level format's formatters are found at compile time, so there is no table to fill.
  IsMessagePackerResolverRegistered = true;
}

// The hub and the managers not listed here stay registered; Clear forgets those as well.
void Managers::S_Destroy() {
  // Using an empty entry throws, hence the test before the call.
  if (Instance) Instance->ResetReady();
  Forget(Network, Account, Team, Rank, Analytics, Updates, CloudServices, UserData, Localization);
}

void Managers::Clear() {
  // Goes first because it needs Instance to reset the ready flag, and Instance is emptied below.
  S_Destroy();
  Forget(Deeplink, SyncData, Inventory, Vibration, Push, FontFallback, Ads, Iap, Heart, ToolMgr, PuzzleStore, Audio,
         Config, DeviceFitMgr, StoreUpdate, Instance);
}
