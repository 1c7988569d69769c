#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

/// One flight: a cubic Bezier path whose ends follow two markers.
struct CurveParam {
  engine::ObjectRef StartNode;
  engine::ObjectRef EndNode;
  float Duration = 0;
  engine::Curve SpeedCurve;
  /// The start, two control points and the end, in the space of the flying object's parent.
  std::array<engine::Vec3, 4> Points{};

  void Bind(engine::Fields& fields);
};

/// Flies its object, or a burst of new ones, along a curve. Templates call "Fly" with the index of the flight.
class AnimCurveFly : public engine::Component {
 public:
  std::vector<CurveParam> FlyParamList;
  /// Flies `Count` instances of `FlyObjPath` instead of this object.
  bool IsCreate = false;
  std::string FlyObjPath;
  int Count = 0;
  /// How far from the start an instance may appear.
  int RandomOffsetX = 0;
  int RandomOffsetY = 0;

  engine::Task<> Fly(int paramIndex);
  /// Logs an index that names no flight.
  bool CheckIndex(int index) const;
  /// Between the world and the parent's space.
  engine::Vec3 GetLocalPos(engine::Vec3 worldPos) const { return Object()->Parent()->ToLocal(worldPos); }
  engine::Vec3 GetWorldPos(engine::Vec3 localPos) const { return Object()->Parent()->ToWorld(localPos); }

 private:
  void Bind(engine::Fields& fields) override;
  bool OnMessage(std::string_view method, const std::string& argument) override;

  /// Moves each path's ends to its markers. The control points keep their offsets from the ends.
  void Adapt();
  void FlyInstances(const CurveParam& flight);

  bool _isAdapt = false;
};
