#pragma once

class BaseUserDataManager;

/// One of the stored settings that the player turns on and off.
struct SettingSwitch {
  static const SettingSwitch SOUND;
  static const SettingSwitch MUSIC;
  static const SettingSwitch VIBRATION;

  bool IsOn() const;
  /// Stores the opposite, applies it and logs it.
  void Flip() const;

  bool (BaseUserDataManager::*Get)() const;
  void (BaseUserDataManager::*Set)(bool);
  const char* OnEvent;
  const char* OffEvent;
};
