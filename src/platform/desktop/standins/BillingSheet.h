#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace platform {

/// Stands in for a store's payment sheet: names the product and asks, over everything else and across scenes.
class BillingSheet : public engine::Component {
 public:
  using Callback = std::function<void(bool isBought)>;

  static constexpr const char* TEMPLATE = "Platform/BillingSheet";
  /// Has the name of each product, under its id.
  static constexpr const char* PRODUCT_TABLE = "Products";

  /// `done` runs exactly once.
  static void Show(const std::string& productId, Callback done);

 private:
  void OnCreate() override;
  void Answer(bool isBought);

  Callback _done;
};

}  // namespace platform
