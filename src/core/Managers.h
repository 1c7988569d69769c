#pragma once

class AccountManager;
class AdManager;
class AnalyticsManager;
class AudioManager;
class BaseHeartManager;
class BaseIapManager;
class BaseRankManager;
class BaseSyncDataManager;
class BaseTeamManager;
class CloudServicesManager;
class ConfigManager;
class DeeplinkManager;
class DeviceFitManager;
class FontFallbackManager;
class InventoryManager;
class LocalizationManager;
class ManagerHub;
class NetworkManager;
class PushManager;
class PuzzleStore;
class StoreUpdateManager;
class ToolManager;
class UpdateManager;
class UserDataManager;
class VibrationManager;

/// How often the home scene has been entered in this run.
enum class EnterType { NotEnter = 0, FirstEnter = 1, Other = 2 };

[[noreturn]] void ThrowManagerMissing(const char* name);

/// An entry of the registry. It reads like a pointer, but using an empty one throws.
template <class T>
class Registered {
 public:
  constexpr explicit Registered(const char* name) : _name(name) {}
  Registered(const Registered&) = delete;

  Registered& operator=(T* manager) {
    _manager = manager;
    return *this;
  }
  T* operator->() const {
    if (!_manager) ThrowManagerMissing(_name);
    return _manager;
  }
  T& operator*() const { return *operator->(); }
  operator T*() const { return _manager; }
  T* Get() const { return _manager; }

 private:
  const char* _name;
  T* _manager = nullptr;
};

/// The registry of the game's long-lived services, in the order they start. Include the header of the one you use.
class Managers {
 public:
  static inline Registered<LocalizationManager> Localization{"Localization"};
  static inline Registered<NetworkManager> Network{"Network"};
  static inline Registered<AccountManager> Account{"Account"};
  static inline Registered<AnalyticsManager> Analytics{"Analytics"};
  static inline Registered<UpdateManager> Updates{"Updates"};
  static inline Registered<DeeplinkManager> Deeplink{"Deeplink"};
  static inline Registered<CloudServicesManager> CloudServices{"CloudServices"};
  static inline Registered<BaseSyncDataManager> SyncData{"SyncData"};
  static inline Registered<UserDataManager> UserData{"UserData"};
  static inline Registered<InventoryManager> Inventory{"Inventory"};
  static inline Registered<VibrationManager> Vibration{"Vibration"};
  static inline Registered<PushManager> Push{"Push"};
  static inline Registered<FontFallbackManager> FontFallback{"FontFallback"};
  static inline Registered<AdManager> Ads{"Ads"};
  static inline Registered<BaseIapManager> Iap{"Iap"};
  static inline Registered<BaseHeartManager> Heart{"Heart"};
  static inline Registered<ToolManager> ToolMgr{"ToolMgr"};
  static inline Registered<::PuzzleStore> PuzzleStore{"PuzzleStore"};
  static inline Registered<AudioManager> Audio{"Audio"};
  static inline Registered<ConfigManager> Config{"Config"};
  static inline Registered<DeviceFitManager> DeviceFitMgr{"DeviceFitMgr"};
  static inline Registered<StoreUpdateManager> StoreUpdate{"StoreUpdate"};

  /// The game leaves these two empty. The driver's `--social` fills them.
  static inline Registered<BaseTeamManager> Team{"Team"};
  static inline Registered<BaseRankManager> Rank{"Rank"};

  /// The component that starts the managers. Its object carries those that are components.
  static inline Registered<ManagerHub> Instance{"Instance"};
  static inline EnterType HomeEnterType = EnterType::NotEnter;
  static inline bool IsMessagePackerResolverRegistered = false;
  /// Seconds after which the game goes on without the managers that have not started.
  static constexpr float MAX_WAIT_TIME = 5.0f;

  /// Creates the persistent manager object, fills the registry and starts the managers.
  static void Create();
  /// True once every manager has started, or `MAX_WAIT_TIME` has passed.
  static bool IsReady();
  static bool IsEditor() { return false; }
  static void AwakeFirstStep();
  static void RegisterMessagePackResolvers();
  static void BeforeStartManagers();
  /// Clears the ready flag and forgets the framework's managers.
  static void S_Destroy();
  /// Empties the whole registry, when the manager object goes.
  static void Clear();

 private:
  static void LoadCommonManagers();
  static void LoadAdManager();
  static void LoadProjectManagers();
};
