/*
 * Keeps the tree of scene objects: who owns whom, what is active and where things stand. An object
 * is owned by its parent's `_children` or, without a parent, by the scene's root list, and
 * `Siblings` picks that list by `_parent`. Changes of activity go through `RefreshActive`, which
 * first marks the tree and then lets the components react. Positions and sizes are worked out on
 * request from anchors, pivot and the chain of parents, so moving a parent needs no update of its
 * children.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

// The layer is copied from the parent once and does not follow a later change or a new parent.
SceneObject::SceneObject(std::string name, SceneObject* parent)
    : Name(std::move(name)), Layer(parent ? parent->Layer : 0), _parent(parent), _active(!parent || parent->_active) {}

SceneObject::~SceneObject() = default;

ObjectRef SceneObject::Create(std::string name, ObjectRef parent) {
  auto* object = new SceneObject(std::move(name), parent.Get());
  object->Siblings().emplace_back(object);
  return object;
}

void SceneObject::SetActive(bool active) {
  _activeSelf = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // The whole tree changes before any hook runs, and the hooks are free to change it again.
  std::vector<Handle<Component>> changed;
  MarkActive(changed);
  for (const Handle<Component>& component : changed) {
    // Asks for the present state, since an earlier hook may have switched the object back.
    // Routines depend on the object alone, so those of a disabled component end here too.
    if (!component->RunsRoutines()) Scheduler::EndRoutinesOf(*component);
    component->RefreshRunning();
  }
}

void SceneObject::MarkActive(std::vector<Handle<Component>>& changed) {
  const bool active = _activeSelf && !_dying && (!_parent || _parent->_active);
  // Children depend on this object's `_active`, so if it has not changed, nothing below can have
  // changed either. A child switched off by itself thus keeps its branch out of the list when the
  // parent comes back.
  if (std::exchange(_active, active) == active) return;
  for (const auto& component : _components) changed.emplace_back(component.get());
  for (const auto& child : _children) child->MarkActive(changed);
}

void SceneObject::Destroy() {
  // Queues the object once, however often it is called. The object stays active until
  // `Scene::RunDestructions` marks it as dying.
  if (!std::exchange(_destroying, true)) Scene::QueueDestruction(this);
}

void SceneObject::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

bool SceneObject::IsDestroying() const { return _destroying || (_parent && _parent->IsDestroying()); }

void SceneObject::Persist() {
  // Must come before the flag is set, because a change of parent clears `_persistent`.
  SetParent(nullptr, true);
  _persistent = true;
}

SceneObject::List& SceneObject::Siblings() const { return _parent ? _parent->_children : Scene::RootList(); }

// Hands ownership to the caller but leaves `_parent` as it was; dropping the result deletes the
// object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = Siblings().begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  Siblings().erase(place);
  return self;
}

void SceneObject::SetParent(ObjectRef parent, bool keepWorld) {
  if (parent.Get() == _parent) return;
  // `IsWithin` counts the object itself, so this refuses both itself and its descendants, before
  // anything has changed.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
  // Read under the old parent, because these values depend on the chain above.
  const Vec3 position = Position(), rotation = WorldRotation(), scale = WorldScale();
  const Vec2 size = Size();

  // Has to precede the change of `_parent`, or `Siblings` would search the new parent's list.
  std::unique_ptr<SceneObject> self = Detach();
  _parent = parent.Get();
  _persistent = false;
  Siblings().push_back(std::move(self));

  if (keepWorld) {
    const Vec3 inherited = _parent ? _parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent with world scale 4 becomes 0.5. Under a parent scaled to
      // 0 no value would fit, so the object keeps its own.
      if (inherited[axis] != 0) Scale[axis] = scale[axis] / inherited[axis];
    }
    SetSize(size);
    SetWorldRotation(rotation);
    SetPosition(position);
  }
  // The new parent may differ in activity from the old one, so hooks can run here, once the object
  // is in place.
  RefreshActive();
}

ObjectRef SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<ObjectRef> SceneObject::Children() const {
  std::vector<ObjectRef> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  const List& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::unique_ptr<SceneObject> self = Detach();
  List& siblings = Siblings();
  // The index counts the siblings without this object, as it has been taken out. Among A, B, C,
  // moving A to 1 gives B, A, C; numbers out of range go to the nearest end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + Name : Name; }

ObjectRef SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  if (name == ".") return Find(rest);
  if (name == "..") return _parent ? _parent->Find(rest) : nullptr;
  for (const auto& child : _children) {
    if (child->Name != name) continue;
    // Siblings may share a name, so when the rest of the path fails below one, the next is tried.
    // Inactive children count here, unlike in `Scene::Find`.
    if (const ObjectRef found = child->Find(rest)) return found;
  }
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  _components.push_back(std::move(component));
}

Component* SceneObject::Adopt(Component* component) {
  Attach(std::unique_ptr<Component>(component));
  // Has to precede `RefreshRunning`, which keeps a component from running until it is created.
  component->Create();
  component->RefreshRunning();
  return component;
}

bool SceneObject::SendMessage(std::string_view method, const std::string& argument) {
  // Every component present at the start gets the message, even after one has taken it; those
  // added meanwhile do not.
  bool taken = false;
  // By index: a receiver may add components.
  for (size_t i = 0, count = _components.size(); i < count; ++i) taken |= _components[i]->OnMessage(method, argument);
  return taken;
}

Vec2 SceneObject::AnchorPoint(const Rect& parentRect) const {
  // The pivot picks a place between the two anchors. In a parent rect from (0, 0) to (200, 100),
  // anchors (0.5, 0) and (1, 1) with pivot (0.5, 0.5) give (150, 50).
  return parentRect.Min() + parentRect.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

Vec3 SceneObject::LocalPosition() const { return {AnchorPoint(ParentRect()) + AnchoredPosition, Z}; }

void SceneObject::SetLocalPosition(Vec3 position) {
  AnchoredPosition = Vec2(position) - AnchorPoint(ParentRect());
  Z = position.z;
}

Vec3 SceneObject::Position() const { return _parent ? _parent->ToWorld(LocalPosition()) : LocalPosition(); }

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * Scale : Scale; }

Vec3 SceneObject::WorldRotation() const { return _parent ? _parent->WorldRotation() + Rotation : Rotation; }

void SceneObject::SetWorldRotation(Vec3 degrees) { Rotation = _parent ? degrees - _parent->WorldRotation() : degrees; }

Vec3 SceneObject::ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Undoes `LocalMatrix` from the top of the tree down: first position, then rotation, then scale.
  // Without rotation, at position 10 and scale 2, a parent coordinate of 14 becomes 4 and then 2.
  Vec3 point = (_parent ? _parent->ToLocal(worldPoint) : worldPoint) - LocalPosition();
  if (Rotation != Vec3(0)) {
    const Vec3 angles = glm::radians(Rotation);
    // The inverse of a pure rotation is its transpose, and scale is not part of this matrix.
    point = glm::transpose(glm::mat3(glm::eulerAngleYXZ(angles.y, angles.x, angles.z))) * point;
  }
  // An axis that is scaled to nothing has no inverse; 0 keeps the result a number.
  for (int axis = 0; axis < 3; ++axis) point[axis] = Scale[axis] != 0 ? point[axis] / Scale[axis] : 0;
  return point;
}

Mat4 SceneObject::LocalMatrix(const Rect& parentRect) const {
  Mat4 matrix(1);
  if (Rotation != Vec3(0)) {
    const Vec3 angles = glm::radians(Rotation);
    matrix = glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
  }
  // Scaling the columns makes scale act before rotation, along the object's own axes. The fourth
  // column is left for the position.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= Scale[axis];
  matrix[3] = Vec4(AnchorPoint(parentRect) + AnchoredPosition, Z, 1);
  return matrix;
}

Mat4 SceneObject::WorldMatrix() const {
  return _parent ? _parent->WorldMatrix() * LocalMatrix(ParentRect()) : LocalMatrix(Rect());
}

Vec2 SceneObject::Size() const {
  // Where the anchors differ, the size stretches with the parent: with a parent of (200, 100),
  // anchors (0, 0) and (1, 0.5) and a `SizeDelta` of (-20, 10), it is (180, 60).
  return AnchorMin == AnchorMax || !_parent ? SizeDelta : _parent->Size() * (AnchorMax - AnchorMin) + SizeDelta;
}

// The reverse of `Size`: in that example, asking for (180, 60) gives (-20, 10) again.
void SceneObject::SetSize(Vec2 size) { SizeDelta = size - ParentRect().Size() * (AnchorMax - AnchorMin); }

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
  // `min` and `max` are the distances of the rect's corners from their anchors. With min (10, 10),
  // max (-10, -10) and a centred pivot, `SizeDelta` is (-20, -20) and the position (0, 0): a
  // margin of 10 on all sides.
  SizeDelta = max - min;
  AnchoredPosition = min + SizeDelta * Pivot;
}

}  // namespace engine
