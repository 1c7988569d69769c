#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Shows what a product grants, straight from the catalogue, so that no offer can promise anything else.
/// The coins are written into the optional text `Coins`. Every other line becomes a cell below this object.
class ProductContents : public engine::Component {
 public:
  static constexpr const char* CELL = "Economy/ProductLine";

  void Show(const std::string& productId);

 private:
  void Bind(engine::Fields& fields) override;

  engine::ObjectRef _coins;
};
