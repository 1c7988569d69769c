#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

/// Base of the about pages: the game's icon, name and version, the way to the store, and a panel hidden behind ten
/// quick taps on the version.
class AboutPage : public engine::Component {
 public:
  void ShowPersonalButton(bool show) { _content->Find("PersonalizedButton")->SetActive(show); }
  /// Whether a tap on the version now would follow the last one quickly enough.
  bool IsValidClickTime() const;

 protected:
  /// An override calls the base.
  void OnStart() override;
  virtual void Close() = 0;

  /// Of the scroll view.
  engine::ObjectRef _content;

 private:
  void OnCreate() override;
  void ShowProjectInfo();
  void OnClickVersionButton();

  int _versionClickCount = 0;
  int64_t _lastClickVersionTime = 0;
};
