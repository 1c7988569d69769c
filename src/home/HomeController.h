#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "home/IHomeEventBase.h"

class HomePage;
class HomeUICanvas;
class ShopDialogContent;

/// Runs a visit of the home scene: brings the page in, lets the events pay out one at a time, and only then lets the
/// player touch the page.
class HomeController : public engine::Component {
 public:
  /// Absent outside the home scene.
  static inline engine::Handle<HomeController> Current;

  /// Where home pop-ups open: above the page and its touch mask. In another scene, that scene's canvas.
  static engine::ObjectRef GetUIParent();
  /// Throws for `DailyCheckIn`, which is no event of the page.
  static bool GetHomeEventIsOpen(HomeEvent eventType);

  // What the level scene tells the home events.
  static void OnFinishLevel();
  static void OnLevelFail() {}
  static void OnLevelExit() {}

  engine::Handle<::HomePage> HomePage;
  engine::Handle<ShopDialogContent> ShopPage;
  /// Whether the start sequence has ended.
  bool IsAllProgressFinish = false;

  /// Whether the scene is ready to be shown.
  bool IsInit() const { return _isInit; }
  engine::Handle<HomeUICanvas> HomeUI() const { return _homeUI; }

  /// Absent unless an event of that kind is open and is a `T`.
  template <class T = IHomeEventBase>
  engine::Handle<T> GetHomeEvent(HomeEvent eventType) const {
    return FindActiveEvent(eventType).template As<T>();
  }
  /// For an event that closes during the visit.
  void RemoveActiveEvents(engine::Handle<IHomeEventBase> homeEvent);

 private:
  using EventRef = engine::Handle<IHomeEventBase>;

  void OnCreate() override;
  void OnStart() override;

  void BuildEventList();
  engine::Task<> RunStartSequence();
  engine::Task<> PlayEntrance();
  engine::Task<> ShowIAPDialogs();
  engine::Task<> CollectGolden();
  engine::Task<> GiveTurns();
  /// A step that fails is logged, and the sequence goes on without it.
  engine::Task<> Attempt(engine::Task<> step);
  void Finish();

  /// Passes over the events that close during the walk.
  void ForEachActiveEvent(void (IHomeEventBase::*action)());
  EventRef FindActiveEvent(HomeEvent eventType) const;
  bool IsActiveEvent(EventRef event) const;

  bool _isInit = false;
  engine::Handle<HomeUICanvas> _homeUI;
  /// Runs alone, before the others. Absent while it is closed.
  EventRef _goldenEvent;
  std::vector<EventRef> _activeEvents;
};
