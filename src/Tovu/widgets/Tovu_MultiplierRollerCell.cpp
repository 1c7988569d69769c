/*
 * Shows whether a multiplier cell is selected and tests whether a point lies within its width.
 */
#include "Tovu/widgets/Tovu_MultiplierRollerCell.h"

#include "engine/scene/Fields.h"

namespace Tovu {
namespace {

constexpr float SELECTED_SCALE = 1.23f;

}  // namespace

ENGINE_COMPONENT(Tovu_MultiplierRollerCell);

void Tovu_MultiplierRollerCellData::Bind(engine::Fields& fields) {
  fields("Multiple", Multiple);
  fields("FontSize", FontSize);
  fields("Width", Width);
  fields("Color", Color);
}

void Tovu_MultiplierRollerCell::Bind(engine::Fields& fields) { fields("Data", Data); }

void Tovu_MultiplierRollerCell::SetSelected(bool isSelected) {
  Find("Text")->SetScale(isSelected ? SELECTED_SCALE : 1);
  Find("Grey")->SetActive(!isSelected);
}

bool Tovu_MultiplierRollerCell::IsContainOnHorizontal(engine::Vec2 position) const {
  // The edges are excluded: a cell at 100 with a width of 80 contains 61 but not 60. Height plays
  // no part.
  return std::abs(position.x - AnchoredPos().x) < Width() / 2;
}

}  // namespace Tovu
