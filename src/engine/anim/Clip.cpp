/*
 * Reads clips from a template and works out what a property should be at a given time. Bind turns
 * track paths into object handles and checks the keys, ValueAt blends between two keys, and
 * RestValue joins the result with what the property held before. NumberOf maps a property to the
 * float behind it for checking, capturing and setting alike; Active has no float and is handled
 * apart in each.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using enum Clip::Property;

/// The number that a property stands for. Null when the object has no such thing, and for `Active`.
float* NumberOf(SceneObject& object, Clip::Property property) {
  switch (property) {
    case X: return &object.AnchoredPosition.x;
    case Y: return &object.AnchoredPosition.y;
    case Rotation: return &object.Rotation.z;
    case ScaleX: return &object.Scale.x;
    case ScaleY: return &object.Scale.y;
    case Width: return &object.SizeDelta.x;
    case Height: return &object.SizeDelta.y;
    case Alpha:
      // The first of these found takes the alpha, so on an object with a CanvasGroup the graphic's
      // own colour is left alone.
      if (auto* group = object.Peek<CanvasGroup>()) return &group->Alpha;
      if (auto* graphic = object.Peek<Graphic>()) return &graphic->Color.A;
      if (auto* sprite = object.Peek<SpriteRenderer>()) return &sprite->Color.A;
      return nullptr;
    case Fill:
      if (auto* image = object.Peek<Image>()) return &image->FillAmount;
      return nullptr;
    case Active: return nullptr;
  }
  return nullptr;
}

void Set(ObjectRef object, Clip::Property property, float value) {
  // A track outlives its object quietly: once the handle is empty, nothing is set.
  if (!object) return;
  if (property == Active) return object->SetActive(value != 0);
  if (float* number = NumberOf(*object, property)) *number = value;
}

std::vector<Clip::Key> ReadKeys(const Field& list) {
  std::vector<Clip::Key> keys;
  for (const Field& key : list.Items()) {
    const std::vector<Field> parts = key.Items();
    if (parts.size() < 2 || parts.size() > 3) key.Fail("should be [time, value] or [time, value, ease]");
    keys.push_back(
        {parts[0].As<float>(), parts[1].As<float>(), parts.size() > 2 ? parts[2].As<Ease>() : Ease::InOutSine});
  }
  // ValueAt needs at least one key and searches them by halves, so order matters. Equal times pass
  // and make a jump: with [0.4, 0] and [0.4, 20] the value at 0.4 is 20.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Clip::Key::Time)) list.Fail("should be keys in order of time");
  return keys;
}

void ReadTracks(ObjectRef target, const Field& properties, std::vector<Clip::Track>& tracks) {
  static const std::map<std::string, std::vector<Clip::Property>> NAMED = {
      {"x", {X}},           {"y", {Y}},           {"rotation", {Rotation}}, {"scale", {ScaleX, ScaleY}},
      {"scaleX", {ScaleX}}, {"scaleY", {ScaleY}}, {"alpha", {Alpha}},       {"width", {Width}},
      {"height", {Height}}, {"fill", {Fill}},     {"active", {Active}},
  };
  for (const auto& [name, keys] : properties.Entries()) {
    const auto named = NAMED.find(name);
    if (named == NAMED.end()) throw std::runtime_error("a clip cannot animate " + name);
    for (const Clip::Property property : named->second) {
      // Checked while loading, since Set would silently skip a property that the object lacks.
      if (property != Active && !NumberOf(*target, property))
        throw std::runtime_error(target->Name + " has no " + name);
      tracks.push_back({target, property, ReadKeys(keys)});
    }
  }
}

}  // namespace

float Clip::Track::ValueAt(float time) const {
  // Finds the first key later than the time. With [0.4, 20] and [1.2, 0], time 0.8 lies between
  // them at a share of 0.5, which the later key's ease then shapes. That key is strictly later
  // than the time, so the divisor is above zero. Outside the keys, the nearest one's value holds.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  if (next == Keys.begin()) return next->Value;
  const Key& last = *(next - 1);
  // Active holds its last key, because a blend such as 0.5 would count as on.
  if (next == Keys.end() || Animates == Active) return last.Value;
  return Lerp(last.Value, next->Value, Evaluate(next->Approach, (time - last.Time) / (next->Time - last.Time)));
}

void Clip::Cue::Bind(Fields& fields) {
  fields("Time", Time);
  fields("Name", Name);
  fields("Argument", Argument);
}

Clip::RestValue Clip::RestValue::Capture(const Track& track) {
  const float* number = NumberOf(*track.Target, track.Animates);
  return {track.Target, track.Animates, number ? *number : static_cast<float>(track.Target->IsActiveSelf())};
}

void Clip::RestValue::Restore() const { Set(Target, Of, Value); }

void Clip::RestValue::Apply(float keyed) const {
  // A rest x of 100 with a key of 20 gives 120, and a rest scale of 2 with a key of 1.5 gives 3.
  // The others take the key as it is.
  const bool adds = Of == X || Of == Y || Of == Rotation, multiplies = Of == ScaleX || Of == ScaleY;
  Set(Target, Of, adds ? Value + keyed : multiplies ? Value * keyed : keyed);
}

void Clip::Bind(Fields& fields) {
  if (const auto tracks = fields.Take("Tracks")) {
    for (const auto& [path, properties] : tracks->Entries()) {
      const ObjectRef target = tracks->Object()->Find(path);
      if (!target) throw std::runtime_error("a clip's track " + path + " leads to no object");
      ReadTracks(target, properties, Tracks);
    }
  }
  fields("Events", Events);
  // Worked out before the field is read, so it stands when the template gives no Length. Events
  // count too: a last key at 1.2 and an event at 1.5 make 1.5. A shorter Length in the template
  // cuts off what comes later.
  for (const Track& track : Tracks) Length = std::max(Length, track.Keys.back().Time);
  for (const Cue& cue : Events) Length = std::max(Length, cue.Time);
  fields("Length", Length);
  fields("Loop", Loop);
}

}  // namespace engine
