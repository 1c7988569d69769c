#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Tovu {
class NavigationBar;
}

enum class NaviationPage { Shop = 0, Home = 1 };

/// The home scene's canvas: the shop and the home page side by side, and the bar that slides between them.
class HomeUICanvas : public engine::Component {
 public:
  NaviationPage CurPage = NaviationPage::Home;

  /// The mask keeps touches from everything that is on the canvas by now. Later pop-ups lie above it.
  void SetClickMask(bool isMask);
  /// As a tap on that page's tab.
  void SwitchPage(NaviationPage page);
  /// Opens the developer panel.
  void OnCheat();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void OnClickNavigationCell(int index);
  /// Moves the pages and their divider to where `CurPage` wants them.
  engine::Tween SlidePages();

  engine::Handle<Tovu::NavigationBar> _navigationBar;
  engine::ObjectRef _clickMaskNode;
  engine::ObjectRef _homePage;
  engine::ObjectRef _shopPage;
  engine::ObjectRef _line;
  float _screenWidth = 0;
  engine::Tween _slide;
};
