/*
 * WinLevel alternates between Proceed, which reaches a board, and LevelPlayer, which plays it,
 * until a play comes back as "won". Proceed polls: at a glance it tests whether it has arrived,
 * notes the panels, then taps or makes one tutorial move, and lets the driver wait while the game
 * reacts. It keeps no map of the screens; the buttons are looked up afresh at a glance and ranked
 * by the ends of their paths. The tap counts keep it from pressing a useless button for good, and
 * start again from nothing with a new round, while Met and Losses only grow.
 */
#include "drive/player/Wayfinder.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "drive/Appearance.h"
#include "drive/GameState.h"
#include "drive/LevelPlayer.h"
#include "drive/Target.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointers.h"
#include "home/HomeController.h"

using namespace engine;

namespace drive {
namespace {

constexpr double GLANCE_SECONDS = 0.25;
/// After so long without a way on, any button will do.
constexpr double BAFFLED_SECONDS = 12;
/// After so long without arriving it rests, for long enough to get a life back.
constexpr double TIRED_SECONDS = 90;
constexpr double REST_SECONDS = 1800;
// Proceed counts from 0 up to and including this, which makes six rounds of up to 90 seconds
// before it throws.
constexpr int MAX_RESTS = 5;
constexpr int MAX_TAPS_ON_ONE_BUTTON = 8;
constexpr int MAX_ATTEMPTS = 30;

using Names = std::vector<std::string_view>;
// The ends of buttons' paths, the most promising first.
const Names TO_LEVEL{"BtnContinue", "RetryButton", "BtnPlay", "PlayBtn"};
const Names TO_HOME{"BtnHome", "BtnExit", "Buttons/Setting"};
// Tried before the list of the goal, with OUT last, so that a button that leads on wins over one
// that closes.
const Names ONWARD{"CloseAd", "Allow", "AcceptBtn", "TapToContinue", "NextStep", "NextBtn", "GetBtn", "Btn_spin"};
const Names OUT{"CloseBtn", "CloseButton", "BtnClose",    "Btn_close", "CancelBtn", "LaterBtn",
                "NoBtn",    "DontBuyBtn",  "BackButton",  "BackBtn",   "OkBtn",     "OkButton",
                "BtnOk",    "BtnBase",     "ContinueBtn", "HomeTab"};

// The null test must come first, since the two after it read through the pointer.
std::vector<ObjectRef> LiveButtons() {
  std::vector<ObjectRef> buttons = ActiveObjects();
  std::erase_if(buttons, [](const ObjectRef& object) {
    const Button* button = object->Peek<Button>();
    return !button || !button->IsRunning() || !button->Interactable;
  });
  return buttons;
}

bool IsTutorial(const GameController& game) { return game.IsGuideing || game.CurLevel == 0; }

int LevelNumber() { return Managers::UserData->CurrentPuzzleIndex() + 1; }

}  // namespace

// A panel over the scene or a stopped clock means not yet there, even with the right scene up.
bool Wayfinder::IsAt(Goal goal) {
  if (!IsSceneUp() || Time::Scale == 0 || GameController::IsPanelShowing()) return false;
  if (goal == Goal::Home) {
    const ObjectRef play = FindTarget("@HomePage") ? FindTarget("PlayBtn") : nullptr;
    return play && HomeController::Current->IsAllProgressFinish && FindTouchPoint(*play);
  }
  const auto game = GameController::Current;
  return game && game->IsTimeStart() && !LevelPlayer::IsOver(game);
}

void Wayfinder::Proceed(Goal goal) {
  if (!_driver.IsStarted()) _driver.Start();
  for (int rests = 0; rests <= MAX_RESTS; ++rests) {
    _taps.clear();
    // Real time, so that the limits still run out while the game's own clock is stopped.
    const double start = Time::RealNow;
    for (double lastTap = start; Time::RealNow - start < TIRED_SECONDS; _driver.Wait(GLANCE_SECONDS)) {
      // Tested before the tutorial branch, so with Goal::Level a tutorial board counts as arrival
      // and is left to the caller to play. The branch is there for Goal::Home.
      if (IsAt(goal)) return;
      NotePanels();
      if (IsAt(Goal::Level) && IsTutorial(*GameController::Current)) {
        // A tutorial has no way out but to follow it.
        LevelPlayer(_driver).Autoplay(1);
      } else if (TapWayOn(goal)) {
        lastTap = Time::RealNow;
      } else if (Time::RealNow - lastTap > BAFFLED_SECONDS) {
        // This does not move lastTap, so once baffled it taps at every glance until a named button
        // turns up or the round ends.
        TapAnything();
      }
    }
    _driver.Away(REST_SECONDS);
  }
  const Json state = DescribeGame();
  throw std::runtime_error(fmt::format("A dead end in {}, under {}", state["scene"].dump(), state["panels"].dump()));
}

void Wayfinder::WinLevel() {
  for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
    Proceed(Goal::Level);
    // Read before playing, so that a loss is noted against the level entered, wherever the index
    // stands afterwards.
    const int level = LevelNumber();
    const std::string result = LevelPlayer(_driver).Autoplay(std::numeric_limits<int>::max());
    if (result == "won") return;
    if (result == "failed") Losses.push_back(level);
  }
  throw std::runtime_error(fmt::format("Level {} was not won in {} attempts", LevelNumber(), MAX_ATTEMPTS));
}

void Wayfinder::NotePanels() {
  for (const ObjectRef& object : ActiveObjects()) {
    for (const auto& held : object->Components()) {
      const Component& component = *held;
      // The insertion fails for a class seen before, so a name is looked up and tested once per
      // class.
      if (!_classesSeen.insert(typeid(component)).second) continue;
      const std::string name = ClassName(typeid(component));
      if (name.ends_with("Panel") || name.ends_with("Dialog") || name.ends_with("DialogContent")) Met.insert(name);
    }
  }
}

bool Wayfinder::TapWayOn(Goal goal) {
  std::map<std::string, ObjectRef> buttons;
  for (const ObjectRef& button : LiveButtons()) buttons[PathOf(*button)] = button;
  for (const Names* names : {&ONWARD, goal == Goal::Level ? &TO_LEVEL : &TO_HOME, &OUT}) {
    for (const std::string_view name : *names) {
      // The slash makes the name match whole parts of a path: "/BtnOk" fits "Panel/BtnOk" but not
      // "Panel/BigBtnOk".
      const std::string ending = fmt::format("/{}", name);
      for (const auto& [path, button] : buttons) {
        const std::optional<Vec2> point = path.ends_with(ending) ? FindTouchPoint(*button) : std::nullopt;
        // Only a button with a touch point is counted. Eight taps on a path go through; at the
        // ninth try the search passes on to the next match.
        if (!point || ++_taps[path] > MAX_TAPS_ON_ONE_BUTTON) continue;
        _driver.Tap(*point);
        return true;
      }
    }
  }
  return false;
}

void Wayfinder::TapAnything() {
  // The centre goes in first, so there is a point to choose even when no button is live.
  std::vector<Vec2> points{Screen::Size() / 2.0f};
  for (const ObjectRef& button : LiveButtons()) {
    if (const std::optional<Vec2> point = FindTouchPoint(*button)) points.push_back(*point);
  }
  _driver.Tap(points[_random.Range(0, static_cast<int>(points.size()))]);
}

}  // namespace drive
