#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "home/CountBar.h"
#include "home/HomeEvent.h"

class HomePage;

/// An event's icon on the home page.
///
/// On each visit the controller calls `IInit`, later `StartProgress` on all events at once, and then gives them turns:
/// an event opens its pop-up only once `CanShow` is set, and sets `IsFinish` when it has nothing more to show.
class IHomeEventBase : public engine::Component {
 public:
  /// The least and the most that a progress bar shows.
  static constexpr float sV = 0.08f;
  static constexpr float eV = 0.92f;

  bool CanShow = false;
  bool IsFinish = false;

  /// Whether the event belongs on the page. Each event hides this with a test of its own.
  static bool IsShow() { return false; }
  /// The value of a progress bar, which is never quite empty or full.
  static float GetRealSliderValue(int cur, int total);

  virtual HomeEvent GetEventType() const = 0;
  /// Takes in what was earned in levels. Every road through it must end in `IsFinish`.
  virtual void StartProgress() = 0;
  virtual void PlayIconIdle() {}
  virtual void OnCanPop() {}

  void IInit();
  void SetShow(bool isShow) { SetActive(isShow); }
  void PlayShakeAnimation(int count);

 protected:
  /// Shows the icon's resting state.
  virtual void Init() = 0;

  /// Sets `IsFinish` when `work` has ended, also if it fails.
  engine::Task<> FinishAfter(engine::Task<> work);
  engine::Task<> WaitForTurn();
  /// Plays an animation of the skeleton under "IconNode".
  void PlayIconAnimation(std::string_view name);
  /// Flies up to five instances of a template into the icon. The callback does not wait for the last of them.
  engine::Task<> FlyGetItem(std::string iconPath, int count, std::function<void()> callback = {});
  /// Flies in what lies between `from` and `to`, and counts the bar up.
  engine::Task<> TakeIn(std::string iconPath, CountBar bar, int from, int to, int total);

  engine::Handle<HomePage> homePage;

 private:
  engine::Task<> FlyItem(std::string iconPath, engine::Vec3 start, float seconds);
  /// On the side of the icon that faces the middle of the screen.
  engine::Vec3 GetFlyItemBeginPos() const;
  bool isPosLeft() const;
};
