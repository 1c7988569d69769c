#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Brisko {

/// Base of every row of a `TableView`.
class TableViewCell : public engine::Component {
 public:
  /// Cells with the same tag stand in for each other. The data source sets it when it makes the cell.
  std::string TypeIdentifier;

 protected:
  /// When the cell is created.
  virtual void SetUpHook() {}

 private:
  void OnCreate() final { SetUpHook(); }
};

}  // namespace Brisko
