/*
 * Plays at random: it taps, drags, waits and goes away by fixed chances, and types when there is a
 * caret. Act makes one action, and Aim picks the points for its touches. Both draw from the
 * monkey's own random numbers.
 */
#include <array>
#include <limits>

#include "drive/Appearance.h"
#include "drive/Command.h"
#include "drive/Target.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "platform/RandomSource.h"

namespace drive {
namespace {

/// A player without a plan.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : _driver(driver) {}

  void Act() {
    // Of a hundred draws, about 50 are taps, 10 double taps, 22 drags, 15 waits and 3 absences.
    const int percent = _random.Range(0, 100);
    if (percent < 50) {
      _driver.Tap(Aim());
    } else if (percent < 60) {
      DoubleTap();
    } else if (percent < 82) {
      Drag();
    } else if (percent < 97) {
      _driver.Wait(_random.Range(0.1f, 3.0f));
    } else {
      _driver.Away(Pick(std::array{5, 60, 1800, 86400, 8 * 86400, -3600}));
    }
    if (engine::Keyboard::Caret())
      engine::Keyboard::Type(Pick(std::array{"a", "Zoë 12", "<b>", "你好", "a@b.example"}));
    _driver.Wait(_random.Range(0.0f, 0.3f));
  }

 private:
  template <typename List>
  typename List::value_type Pick(const List& list) {
    // The upper bound is exclusive, and the list must not be empty.
    return list[_random.Range(0, static_cast<int>(list.size()))];
  }

  /// Mostly something that a touch would reach, sometimes just anywhere.
  engine::Vec2 Aim() {
    constexpr float SHARE_AIMED = 0.9f;
    std::vector<engine::ObjectRef> candidates;
    if (_random.Value() < SHARE_AIMED) candidates = ActiveObjects();
    std::erase_if(candidates, [](const engine::ObjectRef& object) { return !TakesTouches(*object); });
    // An object without a touch point is dropped, so the loop ends. With none left, or none
    // gathered, the point may be anywhere on the screen.
    while (!candidates.empty()) {
      const engine::ObjectRef object = Pick(candidates);
      if (const auto point = FindTouchPoint(*object)) return *point;
      std::erase(candidates, object);
    }
    return engine::Vec2{_random.Value(), _random.Value()} * engine::Screen::Size();
  }

  void DoubleTap() {
    // Aimed once for both taps, since a second aim could land elsewhere.
    const engine::Vec2 point = Aim();
    _driver.Tap(point);
    _driver.Tap(point);
  }

  void Drag() {
    // Separate statements keep the draws in a fixed order, which the arguments of one call would
    // not have.
    const engine::Vec2 from = Aim();
    const engine::Vec2 to = Aim();
    _driver.Drag(from, to, _random.Range(0.05f, 0.5f));
  }

  Driver& _driver;
  // Seeded by one draw from the shared source, so that later draws by the game do not shift this
  // sequence.
  platform::RandomSource _random{static_cast<uint64_t>(platform::Random().Range(0, std::numeric_limits<int>::max()))};
};

const Command MONKEY("monkey ACTIONS", [](Driver& driver, Arguments& in) {
  Monkey monkey(driver);
  for (int left = in.Integer(); left > 0; --left) monkey.Act();
});

}  // namespace
}  // namespace drive
