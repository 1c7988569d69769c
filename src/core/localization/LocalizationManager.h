/*
 * Holds the player's language as one culture code string, from which the language enum is derived
 * when asked for. Other code reads it through the getters, changes it through one of two setters,
 * and can listen for the change through an event. The table names and the list of supported
 * languages are compile-time constants, so they can be used without an instance, as
 * `TimeFormatter` does.
 */
#pragma once

#include <array>
#include <string>

#include "core/IGameManager.h"
#include "core/localization/Language.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/text/TextArgs.h"

/// Holds the player's language across launches, and reloads the scene when it changes.
class LocalizationManager : public engine::Component, public IGameManager {
 public:
  static constexpr const char* DEFAULT_STRING_TABLE_NAME = "Language";
  // `TimeFormatter` looks its time-left patterns up in this table, by the keys of `TimeLeft`.
  static constexpr const char* BRISKO_COMMON_STRING_TABLE = "BriskoCommon";
  static constexpr const char* TOVU_COMMON_STRING_TABLE = "TovuCommon";
  static constexpr const char* SETTING_STRING_TABLE = "Settings";

  /// In the order of the language screens.
  static constexpr std::array SupportedLanguages = {Language::English,
                                                    Language::French,
                                                    Language::German,
                                                    Language::Japanese,
                                                    Language::Portuguese,
                                                    Language::Russian,
                                                    Language::Spanish,
                                                    Language::Dutch,
                                                    Language::Italian,
                                                    Language::Korean,
                                                    Language::ChineseSimplified,
                                                    Language::ChineseTraditional,
                                                    Language::Polish,
                                                    Language::Finnish,
                                                    Language::Thai,
                                                    Language::Turkish,
                                                    Language::Vietnamese,
                                                    Language::Indonesian,
                                                    Language::Swedish,
                                                    Language::Danish,
                                                    Language::Greek,
                                                    Language::Norwegian,
                                                    Language::Malay,
                                                    Language::Hindi,
                                                    Language::Filipino,
                                                    Language::Rumantsch,
                                                    Language::Hebrew,
                                                    Language::Urdu,
                                                    Language::Persian,
                                                    Language::Arabic,
                                                    Language::Czech,
                                                    Language::Hungarian};

  // Carries no argument, so a listener has to read the new language from the manager itself.
  engine::Event<> OnLanguageChanged;

  void Startup() override;

  /// A locale is its culture code. It is English until start-up has taken the selected one.
  const std::string& CurrentLocale() const { return _currentLocale; }
  // Takes a culture code in the form that `CurrentLocale` returns, such as "en";
  // `SetCurrentLanguage` takes the enum instead.
  void SetCurrentLocale(const std::string& locale);
  // Converted from the string on each call and not cached, so it cannot fall out of step with
  // `_currentLocale`.
  Language CurrentLanguage() const { return LanguageExtension::ToLanguage(_currentLocale); }
  /// Does nothing for a language that is not supported.
  void SetCurrentLanguage(Language language);
  // Returns a reference to the member, as `CurrentLocale` does. A caller that needs the old code
  // after a change of language has to copy it first.
  const std::string& CurrentLanguageCode() const { return _currentLocale; }
  // The return type is deduced from the array, whose size is part of its type, so adding a
  // language needs no change here.
  const auto& GetSupportedLanguages() const { return SupportedLanguages; }

  std::string GetProductName() const;
  // The strings and arguments are taken by value, so the task can own them while it is suspended
  // and the caller's originals may go out of scope.
  engine::Task<std::string> GetLocalizedStringAsync(std::string table, std::string key, engine::TextArgs arguments);
  engine::Task<std::string> GetLocalizedStringAsync(std::string key, engine::TextArgs arguments);
  bool IsUsingFontBalooTamma() const;
  void BeforeLanguageChange() {}

 private:
  engine::Task<> Initialize();
  void OnSelectedLocaleChanged();

  // The one record of the language in this class: all three getters of the current language read
  // it. It starts as a real code, so `CurrentLanguage` has something to convert before start-up.
  std::string _currentLocale = "en";
};
