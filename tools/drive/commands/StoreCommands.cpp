// The commands that reach the store without a shop.

#include "core/Managers.h"
#include "drive/Command.h"
#include "economy/store/BaseIapManager.h"
#include "economy/store/PurchaseRoute.h"

namespace drive {
namespace {

const Command BUY("buy PRODUCT", [](Driver&, Arguments& in) {
  if (!Managers::Iap->Pay(in.Word(), PurchaseRoute::UNKNOWN)) throw std::runtime_error("Another purchase is running");
});

}  // namespace
}  // namespace drive
