/*
 * Chooses the language at startup and carries a change through the game. SetCurrentLocale just
 * saves the choice and tells Strings; OnSelectedLocaleChanged, subscribed to Strings, then updates
 * `_currentLocale`, calls OnLanguageChanged and reloads the scene. The text getters pass their
 * work on to TextUtils.
 */
#include "core/localization/LocalizationManager.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/localization/TimeFormatter.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "core/utils/TextUtils.h"
#include "engine/text/Strings.h"
#include "level_screens/ToolManager.h"
#include "platform/DeviceProfile.h"
#include "platform/Preferences.h"

using namespace engine;

namespace {

/// The preference that holds the player's own choice. Until there is one, the game follows the system.
constexpr const char* SELECTED_LOCALE_KEY = "selected-locale";

}  // namespace

// Doesn't wait for the task: `_status` becomes Started only when Initialize reaches its end.
void LocalizationManager::Startup() { Initialize(); }

Task<> LocalizationManager::Initialize() {
  const std::string wanted = platform::Prefs().GetString(SELECTED_LOCALE_KEY, platform::Device().Language);
  // Saved and system values take the same path: "pt_BR" becomes "pt", and a saved "zh-Hant" comes
  // back unchanged.
  _currentLocale = LanguageExtension::FromSystemLocale(wanted);
  Strings::SetLanguage(_currentLocale);
  // Subscribed after the first SetLanguage, so that setting the starting language doesn't reload
  // the scene.
  Strings::OnLanguageChanged.Add(this, &LocalizationManager::OnSelectedLocaleChanged);
  co_await TimeFormatter::Instance().InitializationAsync();
  _status = ManagerStatus::Started;
}

void LocalizationManager::SetCurrentLocale(const std::string& locale) {
  // Picking the language in use saves nothing, so a player without a saved choice goes on
  // following the system.
  if (locale == _currentLocale) return;
  platform::Prefs().SetString(SELECTED_LOCALE_KEY, locale);
  Strings::SetLanguage(locale);
}

void LocalizationManager::SetCurrentLanguage(Language language) {
  // A language that isn't offered is ignored, and the current one stays.
  if (std::ranges::find(SupportedLanguages, language) == SupportedLanguages.end()) return;
  SetCurrentLocale(LanguageExtension::GetLanguageIdentifier(language));
}

void LocalizationManager::OnSelectedLocaleChanged() {
  // Updated before OnLanguageChanged, so that whatever it calls finds the new locale here.
  _currentLocale = Strings::Language();
  OnLanguageChanged();
  if (ZezozUdozuDivovar::CurSceneType == SceneType::Game) {
    // The reloaded level must not spend the boosters again.
    Managers::ToolMgr->NeedShowBoosterAnim = false;
  }
  // Comes last, so that the locale and the booster flag are set before the scene loads again.
  ZezozUdozuDivovar::ReloadScene();
}

std::string LocalizationManager::GetProductName() const { return TextUtils::GetLocalizedString("Product-Name"); }

Task<std::string> LocalizationManager::GetLocalizedStringAsync(std::string table, std::string key, TextArgs arguments) {
  return TextUtils::GetLocalizedStringAsync(std::move(table), std::move(key), std::move(arguments));
}

Task<std::string> LocalizationManager::GetLocalizedStringAsync(std::string key, TextArgs arguments) {
  return GetLocalizedStringAsync(DEFAULT_STRING_TABLE_NAME, std::move(key), std::move(arguments));
}

bool LocalizationManager::IsUsingFontBalooTamma() const {
  // Decided by exclusion: a newly supported language counts as using the font unless it is named
  // here.
  return CurrentLanguage() != Language::Russian && CurrentLanguage() != Language::Japanese;
}
