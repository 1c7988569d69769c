/*
 * Moves values over time. `Tween` and `Sequence` are handles that share a `TweenState`, and
 * `playing` holds the states to move on. `AdvanceAll` adds the frame's time to a root, `Advance`
 * splits the total into loops, and `Play` applies a position or hands the time down to a
 * sequence's steps. `Show` puts played steps back without callbacks. A step added to a sequence
 * leaves `playing` and takes its time from the sequence. Killing only sets a flag; `AdvanceAll`
 * empties and drops the state later.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

/// A tween or a sequence. Times are seconds; a "position" lies within one loop.
struct TweenState {
  struct Step {
    // Compared with the eased time of the sequence, so an ease on the sequence also shifts when
    // its steps start.
    double At;
    std::shared_ptr<TweenState> State;
  };

  // The target comes first, which `KillOf` relies on. One dead link is enough to end the tween.
  std::vector<Lifetime> Links;
  // One loop without the delay. In a sequence it grows as steps are added.
  double Length = 0;
  double Delay = 0;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  std::function<float(float)> Easing;
  Tween::Callback OnStart, OnUpdate, OnStepComplete, OnComplete;

  // Makes `Apply` at the first start. A sequence has neither and works through `Steps`.
  std::function<Tween::Apply()> Begin;
  Tween::Apply Apply;
  /// In the order of their starts.
  std::vector<Step> Steps;
  // Where `Join` puts the next step.
  double LastAppendedAt = 0;

  // Includes the delay, and is counted for roots only: a nested step is given its time by its
  // sequence.
  double Elapsed = 0;
  int Loop = 0;
  bool IsRealTime = false, IsPaused = false, IsNested = false, IsStarted = false, IsComplete = false, IsKilled = false;
  bool IsAdvancing = false;

  bool IsAlive() const { return !IsKilled && std::ranges::all_of(Links, &Lifetime::IsAlive); }
  bool IsEndless() const { return Loops < 0; }
  // An endless tween counts as one loop here, so that a sequence holding it still has a finite
  // length.
  double Total() const { return Delay + Length * (IsEndless() ? 1 : Loops); }
  bool IsBackwards(int loop) const { return Looping == LoopType::Yoyo && loop % 2 == 1; }
  int LoopAt(double time) const;
  double Eased(double position) const;

  /// Moves on to `time` from the tween's own start, firing what lies on the way.
  void Advance(double time, const TweenState& root);
  void Play(double position, const TweenState& root);
  /// Shows what has been played already as it was at an earlier time. Fires nothing.
  void Show(double time);
  void ShowPosition(double position);
  void RearmSteps();
};

namespace {

// Steps of a sequence add up in floats, so an end is reached when it is this near.
constexpr double TOLERANCE = 1e-5;

// Keeps the tweens alive while they play, even if nobody holds a handle. Nested steps stay in it
// until the end of the next `AdvanceAll`.
std::vector<std::shared_ptr<TweenState>> playing;

// The root is asked, not the step: once a callback kills the sequence, the callbacks still due in
// the same advance stay silent.
void Fire(const Tween::Callback& callback, const TweenState& root) {
  // Called on a copy, since a callback may replace itself.
  if (callback && root.IsAlive()) Guarded("Tween callback", Tween::Callback(callback));
}

void AdvanceRoot(TweenState& tween, double time) {
  // A callback may call `Complete` on the tween that is just advancing; that inner call does
  // nothing.
  if (std::exchange(tween.IsAdvancing, true)) return;
  tween.Elapsed = time;
  try {
    tween.Advance(time, tween);
  } catch (const std::exception& error) {
    Log::Error("Tween: {}", error.what());
    tween.IsKilled = true;
  }
  tween.IsAdvancing = false;
}

/// Lets go of the callbacks, which may hold the tween itself.
void Empty(TweenState& tween) {
  for (const TweenState::Step& step : tween.Steps) Empty(*step.State);
  // `IsComplete` is kept for handles that still ask. The empty `Links` mark the state for removal
  // from `playing`.
  tween = TweenState{.IsComplete = tween.IsComplete, .IsKilled = true};
}

}  // namespace

// The last loop includes its own end: with a length of 2 and 3 loops, time 6 gives 3, cut to loop
// 2, and so position 2 rather than the start of a fourth loop.
int TweenState::LoopAt(double time) const {
  if (Length <= 0) return 0;
  const double last = IsEndless() ? std::numeric_limits<int>::max() : Loops - 1;
  return static_cast<int>(std::min(std::floor((time + TOLERANCE) / Length), last));
}

double TweenState::Eased(double position) const {
  // The first test also catches a length of zero before the division.
  const float t = position + TOLERANCE >= Length ? 1 : Clamp01(static_cast<float>(position / Length));
  return Easing ? Easing(t) : t;
}

void TweenState::Advance(double time, const TweenState& root) {
  time -= Delay;
  if (IsComplete || time + TOLERANCE < 0 || !IsAlive()) return;
  if (!std::exchange(IsStarted, true)) {
    Fire(OnStart, root);
    // `Apply` survives `RearmSteps`, so later loops keep the start value read in the first one.
    if (Begin && !Apply) Apply = Begin();
  }
  // A long frame may span several loops. Each is played to its end, so that no step or callback is
  // skipped.
  for (const int loop = LoopAt(time); Loop < loop && root.IsAlive(); ++Loop) {
    Play(Length, root);
    Fire(OnStepComplete, root);
    // Must come before the rearming, since `ShowPosition` ignores steps that are not marked as
    // started.
    if (Looping == LoopType::Restart && root.IsAlive()) ShowPosition(0);
    // Before a backwards loop the steps stay started, because that loop can only show what has
    // been played.
    if (!IsBackwards(Loop + 1)) RearmSteps();
  }
  if (!root.IsAlive()) return;
  Play(time - Loop * Length, root);
  Fire(OnUpdate, root);
  if (IsEndless() || time + Delay + TOLERANCE < Total()) return;
  // Set before the callbacks, which therefore see the tween as no longer active. The loop above
  // never counts the last loop, so its `OnStepComplete` fires here.
  IsComplete = true;
  Fire(OnStepComplete, root);
  Fire(OnComplete, root);
}

void TweenState::Play(double position, const TweenState& root) {
  // Backwards loops only show positions, so the callbacks of nested steps fire on the way forward
  // only.
  if (IsBackwards(Loop)) return ShowPosition(Length - position);
  if (Apply) return Apply(static_cast<float>(Eased(position)));
  const double time = Eased(position) * Length;
  // By index: a callback may add steps.
  for (size_t i = 0; i < Steps.size() && Steps[i].At <= time + TOLERANCE && root.IsAlive(); ++i) {
    Steps[i].State->Advance(time - Steps[i].At, root);
  }
}

void TweenState::Show(double time) {
  time = std::max(time - Delay, 0.0);
  const int loop = LoopAt(time);
  const double position = std::min(time - loop * Length, Length);
  ShowPosition(IsBackwards(loop) ? Length - position : position);
}

void TweenState::ShowPosition(double position) {
  if (!IsStarted || !IsAlive()) return;
  // Zero bypasses the ease, because `Eased` gives 1 for a tween without length, which would show
  // its end instead of its start.
  if (Apply) return Apply(position <= 0 ? 0 : static_cast<float>(Eased(position)));
  const double time = position <= 0 ? 0 : Eased(position) * Length;
  // The latest first, so that an earlier step on the same property has the last word.
  for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
    // A step that was over by `time` keeps its end state. One that starts later gets a negative
    // time, which `Show` raises to 0, and so goes back to its start.
    if (time < step->At + step->State->Total() || time <= 0) step->State->Show(time - step->At);
  }
}

void TweenState::RearmSteps() {
  for (const Step& step : Steps) {
    step.State->IsStarted = step.State->IsComplete = false;
    step.State->Loop = 0;
    step.State->RearmSteps();
  }
}

Tween::Tween(Lifetime target, float duration, std::function<Apply()> begin) : _state(std::make_shared<TweenState>()) {
  _state->Links = {target};
  _state->Length = std::max(duration, 0.0f);
  _state->Begin = std::move(begin);
  if (_state->Begin) SetEase(Ease::OutQuad);
  playing.push_back(_state);
}

Tween Tween::SetEase(Ease ease) const {
  return SetEase([ease](float t) { return Evaluate(ease, t); });
}

Tween Tween::SetEase(std::function<float(float)> ease) const {
  if (_state) _state->Easing = std::move(ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->Delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (_state) {
    // Zero means one loop, and a negative count means endless.
    _state->Loops = count == 0 ? 1 : count;
    _state->Looping = type;
  }
  return *this;
}

// Read for roots only; a step follows the clock of its sequence.
Tween Tween::SetRealTime() const {
  if (_state) _state->IsRealTime = true;
  return *this;
}

Tween Tween::SetLink(Lifetime owner) const {
  if (_state) _state->Links.push_back(owner);
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  if (_state) _state->OnStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  if (_state) _state->OnUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnStepComplete(Callback callback) const {
  if (_state) _state->OnStepComplete = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  if (_state) _state->OnComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return _state && !_state->IsComplete && _state->IsAlive(); }

void Tween::Kill() const {
  if (_state) _state->IsKilled = true;
}

void Tween::Complete() const {
  if (!IsActive()) return;
  if (_state->IsEndless()) return Kill();
  // Holds the state while callbacks run, since one of them may reassign this very handle.
  const auto state = _state;
  AdvanceRoot(*state, state->Total());
}

void Tween::SetPaused(bool paused) const {
  if (_state) _state->IsPaused = paused;
}

float Tween::Duration() const { return _state ? static_cast<float>(_state->Total()) : 0; }

void Tween::KillOf(Lifetime target) {
  for (const auto& tween : playing) {
    // An emptied tween has no links, so `IsKilled` has to be tested before `front()`.
    if (!tween->IsNested && !tween->IsKilled && tween->Links.front() == target) tween->IsKilled = true;
  }
}

void Tween::KillAll() {
  for (const auto& tween : playing) {
    if (!tween->IsNested && !tween->IsRealTime) tween->IsKilled = true;
  }
}

size_t Tween::Count() {
  return std::ranges::count_if(playing, [](const auto& t) { return !t->IsNested && !t->IsComplete && t->IsAlive(); });
}

Tween::Awaiter Tween::operator co_await() const { return Awaiter(*this); }

void Tween::AdvanceAll() {
  // By index: those that callbacks add begin in the next frame.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    // A copy, since a callback that makes a tween may reallocate the list.
    const auto tween = playing[i];
    const float delta = tween->IsRealTime ? Time::RealDelta : Time::Delta;
    if (!tween->IsNested && !tween->IsPaused && delta > 0) AdvanceRoot(*tween, tween->Elapsed + delta);
    if (!tween->IsNested && (tween->IsComplete || !tween->IsAlive())) Empty(*tween);
  }
  std::erase_if(playing, [](const auto& tween) { return tween->IsNested || tween->Links.empty(); });
}

void Tween::DropAll() {
  // The list is taken out first, so that whatever runs while callbacks are released cannot change
  // the one being walked.
  for (const auto& tween : std::exchange(playing, {})) Empty(*tween);
}

Sequence::Sequence(Lifetime target) : Tween(target, 0, nullptr) {}

Sequence Sequence::Append(const Tween& step) const {
  // With A of 1 s and B of 2 s appended and C of 3 s joined, B and C both start at 1 and the
  // length is 4, where the next append goes.
  if (_state) _state->LastAppendedAt = _state->Length;
  return Join(step);
}

Sequence Sequence::Join(const Tween& step) const {
  return Insert(_state ? static_cast<float>(_state->LastAppendedAt) : 0, step);
}

Sequence Sequence::Insert(float at, const Tween& step) const {
  if (!_state || !step._state) return *this;
  step._state->IsNested = true;
  auto& steps = _state->Steps;
  // Steps with the same start keep the order in which they were added.
  steps.insert(std::ranges::upper_bound(steps, double{at}, {}, &TweenState::Step::At), {at, step._state});
  // The step's length is read now, so its delay and loops have to be set before it is added.
  _state->Length = std::max(_state->Length, at + step._state->Total());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (_state) {
    // A `Join` after this starts with the gap, an `Append` after it.
    _state->LastAppendedAt = _state->Length;
    _state->Length += std::max(seconds, 0.0f);
  }
  return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
  // An empty sequence has no length, so it completes, and calls back, as soon as the time line
  // reaches it.
  return Append(Sequence(Lifetime::Forever()).OnComplete(std::move(callback)));
}

Sequence Sequence::InsertCallback(float at, Callback callback) const {
  return Insert(at, Sequence(Lifetime::Forever()).OnComplete(std::move(callback)));
}

}  // namespace engine
