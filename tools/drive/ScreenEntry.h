#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "engine/base/Handle.h"

namespace drive {

/// A scene, panel or dialog that `open` can show. Defining one in any file of screens/ registers it:
///
///     const ScreenEntry GIFT("GiftPanel", [](Driver&) { ShowTemplate("GiftPanel")->Get<GiftPanel>()->Init(50); });
///
/// The body only has to set the screen going, with sample data. It may run frames and commands.
class ScreenEntry {
 public:
  /// What must be running before the screen can open.
  enum class Needs { Game, EngineOnly };

  ScreenEntry(std::string name, std::function<void(Driver&)> show, Needs needs = Needs::Game);

  static std::vector<std::string> Names();
  /// Takes away the screen opened last, shows this one and lets it finish its entrance. Starts the game if need be.
  /// A template's key serves as a name too.
  static void Open(Driver& driver, const std::string& name);

 private:
  std::function<void(Driver&)> _show;
  Needs _needs;
};

/// Instantiates a template where the game puts its panels. Throws if there is no such template.
engine::ObjectRef ShowTemplate(std::string_view key);

}  // namespace drive
