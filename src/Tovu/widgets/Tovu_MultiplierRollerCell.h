#pragma once

#include "engine/scene/Component.h"

namespace Tovu {

/// What a template says of one cell of the roller.
struct Tovu_MultiplierRollerCellData {
  int Multiple = 1;
  int FontSize = 0;
  /// For the cursor's hit test and the ends of its sweep.
  float Width = 0;
  engine::Color Color;

  void Bind(engine::Fields& fields);
};

/// One multiplier of the roller. Selected, its "Text" is enlarged and its cover "Grey" is off.
class Tovu_MultiplierRollerCell : public engine::Component {
 public:
  Tovu_MultiplierRollerCellData Data;

  int Multiple() const { return Data.Multiple; }
  float Width() const { return Data.Width; }
  engine::Vec3 AnchoredPos() const { return {Object()->AnchoredPosition, 0}; }
  void SetPosition(engine::Vec2 position) { Object()->AnchoredPosition = position; }
  void SetSelected(bool isSelected);
  /// The edges do not count.
  bool IsContainOnHorizontal(engine::Vec2 position) const;

 private:
  void Bind(engine::Fields& fields) override;
};

}  // namespace Tovu
