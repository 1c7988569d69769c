#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Moves a content object within a viewport, by finger or wheel. Give the viewport a `RectMask`.
class ScrollView : public Component, public DragHandler {
 public:
  /// With `NormalizedPosition`, in each frame in which the content has moved or changed its size.
  Event<Vec2> OnValueChanged;
  /// By default the child "Viewport", or else the scroll view's own object.
  ObjectRef Viewport;
  /// A child of the viewport, by default "Content". When smaller than the viewport, it rests where its pivot says.
  ObjectRef Content;
  bool Horizontal = false;
  bool Vertical = true;
  /// Glides on after a flick.
  bool Inertia = true;
  /// Can be pulled past its ends, and springs back.
  bool Elastic = true;

  /// (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  /// Ends a glide.
  void StopMovement();

  DragInterest InterestIn(Vec2 travel) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;
  /// A finger has come down on it. Stops a glide, and answers whether that was so fast that the finger meant only that.
  bool Catch();

 private:
  /// The anchored positions between which the content rests.
  struct Range {
    Vec2 Least, Most;
    Vec2 Clamp(Vec2 position) const { return glm::clamp(position, Least, Most); }
  };

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
  Range RestRange() const;
  void Coast(int axis, const Range& range, float seconds);
  void ReportChange();

  bool _dragging = false;
  Vec2 _grabPoint{0};
  Vec2 _grabPosition{0};
  Vec2 _velocity{0};
  /// What the wheel has asked for and the content has yet to travel.
  Vec2 _wheelTravel{0};
  Vec2 _lastPosition{0};
  Vec2 _lastSize{0};
};

}  // namespace engine
