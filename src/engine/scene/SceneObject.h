#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

struct TemplateNode;

/// A named node of the scene's tree: a transform, an anchored rectangle and a list of components.
///
/// An object outside any canvas has an empty rectangle, so its anchored position is simply its local position.
class SceneObject final : public Tracked {
 public:
  /// An empty, active object, as the last child of `parent` or at the top of the scene.
  static ObjectRef Create(std::string name, ObjectRef parent = {});
  ~SceneObject() override;

  std::string Name;
  int Layer = 0;

  /// From the point that the anchors mark in the parent's rectangle to this object's pivot.
  Vec2 AnchoredPosition{0};
  float Z = 0;
  Vec3 Scale{1};
  /// Degrees about z, then x, then y. A positive z turns anticlockwise.
  Vec3 Rotation{0};
  Vec2 AnchorMin{0.5f};
  Vec2 AnchorMax{0.5f};
  Vec2 Pivot{0.5f};
  /// The size, less what the anchors span.
  Vec2 SizeDelta{0};

  // Life

  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  /// Whether this object and all above it are active.
  bool IsActive() const { return _active; }
  /// Destroys the object and all below it at the end of the frame. It becomes inactive then, just before.
  void Destroy();
  void DestroyChildren();
  /// Whether `Destroy` was called on this object or on one above it.
  bool IsDestroying() const;
  /// Moves the object to the top of the tree, where it outlives scene loads.
  void Persist();

  // Tree

  ObjectRef Parent() const { return _parent; }
  /// Makes this the last child of `parent`. Without `keepWorld` it keeps its anchored position, rotation and scale.
  void SetParent(ObjectRef parent, bool keepWorld = false);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Absent when there is no such child.
  ObjectRef Child(int index) const;
  /// A snapshot, safe to walk while the tree changes.
  std::vector<ObjectRef> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsWithin(const SceneObject& ancestor) const;
  /// The names from the top of the tree down to this object, joined by "/".
  std::string Path() const;

  /// The object at a path such as "Hud/Time/Text" or "../Icon", active or not. Absent when there is none.
  ObjectRef Find(std::string_view path);
  template <class T>
  Handle<T> Find(std::string_view path) {
    const ObjectRef found = Find(path);
    return found ? found->Get<T>() : nullptr;
  }

  // Components

  /// The first component that is a `T`. Absent when there is none.
  template <class T>
  Handle<T> Get() const {
    return Peek<T>();
  }
  /// As `Get`, also for an interface that is not `Tracked`. Never keep the pointer.
  template <class T>
  T* Peek() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Adds a component and runs its creation hook.
  template <class T, class... Args>
  Handle<T> Add(Args&&... args) {
    return static_cast<T*>(Adopt(new T(std::forward<Args>(args)...)));
  }
  template <class T>
  Handle<T> GetOrAdd() {
    const Handle<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  /// The nearest `T` on this object or above it.
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
  }
  /// Every `T` on this object and below it, depth first.
  template <class T>
  std::vector<Handle<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Handle<T>> found;
    Collect(found, includeInactive);
    return found;
  }
  template <class T>
  Handle<T> GetInChildren(bool includeInactive = false) const {
    const auto found = GetAllInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }
  /// Offers a call by name to every component (`Component::OnMessage`). True when one of them took it.
  bool SendMessage(std::string_view method, const std::string& argument = {});

  // Geometry

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  /// In the world.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetScale(float uniform) { Scale = Vec3(uniform); }
  Vec3 WorldScale() const;
  /// The sum of the angles from the top of the tree down, which is exact while they turn about one axis.
  Vec3 WorldRotation() const;
  void SetWorldRotation(Vec3 degrees);
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  Mat4 WorldMatrix() const;

  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// The rectangle in the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return RectOfSize(Size()); }
  /// From the lower anchors to the bottom left corner.
  Vec2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
  /// From the upper anchors to the top right corner.
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  // For walks from the top down that change nothing in the tree, such as drawing. These do not allocate.

  std::span<const std::unique_ptr<SceneObject>> ChildNodes() const { return _children; }
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }
  Rect LocalRect(const Rect& parentRect) const {
    return RectOfSize(parentRect.Size() * (AnchorMax - AnchorMin) + SizeDelta);
  }
  Mat4 LocalMatrix(const Rect& parentRect) const;

 private:
  friend class Scene;
  friend class Templates;
  using List = std::vector<std::unique_ptr<SceneObject>>;

  SceneObject(std::string name, SceneObject* parent);
  List& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  void Attach(std::unique_ptr<Component> component);
  Component* Adopt(Component* component);
  void RefreshActive();
  void MarkActive(std::vector<Handle<Component>>& changed);
  Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect(); }
  Vec2 AnchorPoint(const Rect& parentRect) const;
  Rect RectOfSize(Vec2 size) const { return {-size.x * Pivot.x, -size.y * Pivot.y, size.x, size.y}; }

  template <class T>
  void Collect(std::vector<Handle<T>>& found, bool includeInactive) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : _children) {
      if (includeInactive || child->_activeSelf) child->Collect(found, includeInactive);
    }
  }

  SceneObject* _parent;
  List _children;
  std::vector<std::unique_ptr<Component>> _components;
  const TemplateNode* _builtFrom = nullptr;
  bool _activeSelf = true;
  bool _active = true;
  bool _destroying = false;
  bool _dying = false;
  bool _persistent = false;
};

}  // namespace engine

// The templates above need the complete type.
#include "engine/scene/Component.h"
