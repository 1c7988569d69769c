/*
 * Turns requests to the store into calls on the native plug-in. Prices come back at once as return
 * values, while a purchase or a restore is only started here. The last account token passed on is
 * remembered, so that the plug-in hears of it only when it changes.
 */
#include "economy/store/BillingClientAndroid.h"

#include <cstdint>

#include "backend/account/AccountManager.h"
#include "core/Managers.h"
#include "core/ProjectConstants.h"
#include "platform/services/BillingPlugin.h"

using platform::BillingPlugin;
using platform::Native;

void BillingClientAndroid::Initialize() {
  Native().Call(BillingPlugin::CLASS, "initialize", platform::CURRENT_ACTIVITY, ProjectConstants::SERVER_BASE_URL);
  PassToken(Managers::Account->UserToken());
  // Without a token yet, the event delivers it later. With one, no listener is needed, as `Pay`
  // and `Restore` pick up a change themselves.
  if (_passedToken.empty()) Managers::Account->OnAccountTokenInit.Add(this, &BillingClientAndroid::PassToken);
}

void BillingClientAndroid::PassToken(const std::string& token) {
  // Skipping an empty token also keeps one already passed from being replaced by nothing.
  if (token.empty() || token == _passedToken) return;
  _passedToken = token;
  Native().Call(BillingPlugin::CLASS, "setAccountToken", token);
}

void BillingClientAndroid::LoadSkuDetails(const std::vector<StoreProductInfo>& products) {
  // One JSON object that maps each product's id to its type.
  platform::Json types = platform::Json::object();
  for (const StoreProductInfo& product : products) types.emplace(product.Id, product.Type);
  Native().Call(BillingPlugin::CLASS, "loadProducts", platform::ToText(types));
}

std::string BillingClientAndroid::GetFormattedPrice(const std::string& productId) const {
  return Native().Call<std::string>(BillingPlugin::CLASS, "getPrice", productId);
}

std::string BillingClientAndroid::GetFormattedPriceWithRate(const std::string& productId, float rate) const {
  return Native().Call<std::string>(BillingPlugin::CLASS, "getPriceWithRate", productId, rate);
}

double BillingClientAndroid::GetPriceAmount(const std::string& productId) const {
  // Millionths outgrow 32 bits at about 2147 units of a currency, hence 64. A count of 0 stays 0,
  // which the manager takes as a price not yet known.
  const auto micros = Native().Call<int64_t>(BillingPlugin::CLASS, "getPriceAmountMicros", productId);
  return static_cast<double>(micros) / BillingPlugin::MICROS_PER_UNIT;
}

std::string BillingClientAndroid::GetCurrencyCode(const std::string& productId) const {
  return Native().Call<std::string>(BillingPlugin::CLASS, "getCurrencyCode", productId);
}

void BillingClientAndroid::Pay(const std::string& productId) {
  // The account may have been registered, or changed, since start-up.
  PassToken(Managers::Account->UserToken());
  Native().Call(BillingPlugin::CLASS, "pay", productId);
}

void BillingClientAndroid::Restore() {
  // Comes first, so that the plug-in restores with the present account's token.
  PassToken(Managers::Account->UserToken());
  Native().Call(BillingPlugin::CLASS, "restore");
}
