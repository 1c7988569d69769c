#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"

/// What the dialogs over a level share. They stand beside a `Panel`, have their parts under "PopupCommon", and act
/// on one choice only: once it is made, none of their buttons reacts.
class LevelPopup : public engine::Component {
 protected:
  using ButtonRef = engine::Handle<engine::Button>;

  /// A tap this soon after a choice was meant for the same button.
  static constexpr float DOUBLE_TAP_SECONDS = 0.3f;

  /// A part of the dialog, by its path under "PopupCommon".
  engine::ObjectRef Part(std::string_view path) const { return Find("PopupCommon")->Find(path); }

  template <class Popup, class Result>
  ButtonRef BindButton(std::string_view path, Result (Popup::*handler)()) {
    const ButtonRef button = Part(path)->Get<engine::Button>();
    button->OnClick.Add(static_cast<Popup*>(this), handler);
    return button;
  }

  /// Makes the dialog's choice. False when one has been made already.
  bool Choose();
  /// Plays a rewarded ad with the dialog locked. True stands as the choice; after false the buttons work again.
  engine::Task<bool> ChooseAd(std::string placement);
  /// Opens the small shop on top, for a player who lacks coins. The dialog waits, locked, until it has closed.
  engine::Task<> ShowShop(std::string route);
  void ClosePanel();
  /// Closes the dialog as its choice.
  void OnCloseClick();
  /// Opens the next pop-up after `delay`, and closes this one when the two have shown together for `overlap`.
  engine::Task<> HandOver(std::string key, float delay, float overlap);
  /// Keeps a way out unseen and dead for a moment, so that the offer is read first.
  engine::Task<> RevealLater(ButtonRef button, float delay);
  static void FadeAway(ButtonRef button);

  /// Turns the dialog red or purple on a hard or expert level.
  void ShowDifficulty();
  /// Titles the dialog with the level's number and, on a hard or expert level, shows the coins that it pays.
  void ShowLevel();
  /// Logs an event with the level's number.
  static void LogLevelEvent(const std::string& name);
  static void Vibrate();
};
