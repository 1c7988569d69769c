/*
 * Carries a purchase from the tap to the report. `Pay` raises a flag, signs the player in and
 * hands the product to the billing client. The store answers later by a plug-in message, which
 * lowers the flag and then either counts, grants and announces the purchase or reports the
 * failure. `Startup` has to run before anything else, because `Pay` and the price getters use the
 * billing client without checking for it.
 */
#include "economy/store/BaseIapManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Tovu/overlays/BriskoLoading.h"
#include "backend/WhileAlive.h"
#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/analytics/AnalyticsProperties.h"
#include "backend/analytics/IapLogInfo.h"
#include "backend/data/BaseSyncDataManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "economy/store/BillingClientAndroid.h"
#include "economy/store/PurchaseInfo.h"
#include "platform/services/BillingPlugin.h"

using namespace engine;
using platform::BillingPlugin;

namespace {

// For clicks and failures, which bring no environment of their own. A success is logged with the
// one in the store's answer.
constexpr const char* PRODUCTION = "PROD";
constexpr double REVENUE_UNITS_PER_DOLLAR = 1000;
/// A smaller amount means that the store has not named one yet.
constexpr double LEAST_AMOUNT = 1e-10;

// `CountPurchase` writes under this key and `IsPurchased` reads it, so a new prefix would make
// earlier purchases count as not bought.
std::string CounterKey(const std::string& pId) { return "iap_" + pId; }

// Up to 15 significant digits are printed without trailing zeros, so 4.5 becomes "$4.5" and 20
// becomes "$20".
std::string OrInDollars(std::string storeText, double dollars) {
  return storeText.empty() ? fmt::format("${:.15g}", dollars) : std::move(storeText);
}

}  // namespace

// The order matters: the catalogue must be filled before its details are requested, and the
// listeners must be in place before the store is asked for anything, or an early answer would find
// nobody.
void BaseIapManager::Startup() {
  SetupProducts();
  ListenToPlugin();
  _billingClient = std::make_unique<BillingClientAndroid>();
  _billingClient->Initialize();
  _billingClient->LoadSkuDetails(_products);
  _status = ManagerStatus::Started;
}

void BaseIapManager::ListenToPlugin() {
  // `method` is generic because the handlers differ: two take the message's text, the third takes
  // nothing.
  const auto listen = [this](const char* message, auto method) {
    platform::Native().OnMessage(BillingPlugin::Receiver(), message).Add(this, method);
  };
  listen(BillingPlugin::PURCHASE_SUCCESS, &BaseIapManager::OnPurchaseSuccess);
  listen(BillingPlugin::PURCHASE_FAIL, &BaseIapManager::OnPurchaseFail);
  listen(BillingPlugin::RESTORE_FINISHED, &BaseIapManager::OnNotifyRestoreFinished);
}

bool BaseIapManager::Pay(const std::string& pId, const std::string& route) {
  // Tests and raises the flag in one step. A refused call leaves before the route is overwritten,
  // so the running purchase keeps its own.
  if (std::exchange(_isPurchasing, true)) return false;
  _purchaseRoute = route;
  ShowLoading();
  Managers::Analytics->LogIapClickEvent(Describe(pId, PRODUCTION));
  // The product is captured by value because the callback may run after `Pay` has returned. True
  // therefore means only that the attempt was accepted; a failed registration still ends in
  // `Fail`, which lowers the flag again.
  Managers::Account->SignInAnonymously(WhileAlive(this, [this, pId](bool isRegistered) {
    if (!isRegistered) return Fail(pId, "account register failed");
    _billingClient->Pay(pId);
  }));
  return true;
}

// Success and failure both come through here first, so a listener or dialog that reacts to the
// outcome can already start another purchase.
void BaseIapManager::EndPurchase() {
  DismissLoading();
  _isPurchasing = false;
}

void BaseIapManager::OnPurchaseSuccess(const std::string& infoJsonStr) {
  EndPurchase();
  const std::optional<PurchaseInfo> info = PurchaseInfo::Read(infoJsonStr);
  if (!info) {
    Log::Error("The store reported a purchase without a readable product");
    return OnPurchaseDropped("");
  }
  // Has to be asked before `CountPurchase` raises the counter that `IsPurchased` reads. A dropped
  // answer is neither counted nor logged as revenue.
  if (IsPurchaseHandled(info->pId)) return OnPurchaseDropped(info->pId);

  // Counting comes first, so that listeners of `OnPurchaseFinished` already find the product
  // purchased.
  CountPurchase(info->pId, info->iapEnv);
  HandleProductPurchaseSuccess(info->pId);
  OnPurchaseFinished(info->pId, true);
}

void BaseIapManager::CountPurchase(const std::string& pId, const std::string& iapEnv) {
  const StoreProductInfo product = GetProductById(pId);
  IapLogInfo log = Describe(pId, iapEnv);
  log.ProductId = product.Id;
  Managers::Analytics->LogIapSuccessEvent(log);

  Managers::SyncData->IncreaseBy(CounterKey(pId), 1);
  // Adds the catalogue's dollar price, not the store's local amount, since sums in different
  // currencies could not be added up. A price of 20 adds 20000.
  const int revenue = TotalPurchaseRevenue() + static_cast<int>(product.Price * REVENUE_UNITS_PER_DOLLAR);
  Managers::UserData->SetInt(UserDataKeys::TotalPurchaseRevenue, revenue);
  Managers::Analytics->SetUserProperty(AnalyticsUserProperties::TOTAL_CONSUME_VALUE,
                                       revenue / REVENUE_UNITS_PER_DOLLAR);
}

void BaseIapManager::OnPurchaseFail(const std::string& message) {
  // "coins,declined,5" gives the product "coins" and the error "declined"; anything after a second
  // comma is left out. Without a comma the whole message is the product, and the error is empty.
  const size_t comma = message.find(',');
  const std::string rest = comma == std::string::npos ? "" : message.substr(comma + 1);
  Fail(message.substr(0, comma), rest.substr(0, rest.find(',')));
}

void BaseIapManager::Fail(const std::string& pId, const std::string& error) {
  EndPurchase();
  Managers::Analytics->LogIapFailEvent({{"error", error}}, Describe(pId, PRODUCTION));
  HandleProductPurchaseFailed(pId);
  OnPurchaseFinished(pId, false);
}

void BaseIapManager::Restore() {
  // This flag is separate from that of a purchase. While it is up, `IsRestoring` lets the subclass
  // treat a success differently from a new purchase.
  if (std::exchange(_isRestoring, true)) return;
  ShowLoading();
  _billingClient->Restore();
}

void BaseIapManager::OnNotifyRestoreFinished() {
  DismissLoading();
  // Lowered before the event, so that a listener can start another restore.
  _isRestoring = false;
  OnRestoreFinished();
}

void BaseIapManager::OnIAPShowing(const std::string& route) const {
  Managers::Analytics->LogEvent("IAP_show", {{"route", route}});
}

IapLogInfo BaseIapManager::Describe(const std::string& pId, const std::string& iapEnv) const {
  // Amount and currency may be the store's local ones, while `product.Price` is always the
  // catalogue's dollars.
  const PriceInfo price = GetProductPriceInfo(pId);
  const StoreProductInfo product = GetProductById(pId);
  return {price.Amount, price.Currency, product.Price, pId, product.Type, _purchaseRoute, iapEnv};
}

bool BaseIapManager::IsPurchased(const std::string& pId) const {
  return Managers::SyncData->GetInt(CounterKey(pId)) > 0;
}

int BaseIapManager::TotalPurchaseRevenue() const {
  return Managers::UserData->GetCount(UserDataKeys::TotalPurchaseRevenue);
}

std::vector<std::string> BaseIapManager::GetProductIds() const {
  std::vector<std::string> ids;
  for (const StoreProductInfo& product : _products) ids.push_back(product.Id);
  return ids;
}

// Returns a copy. An unknown id gives a default product instead of an error, so callers can read
// its fields without a check.
StoreProductInfo BaseIapManager::GetProductById(const std::string& id) const {
  const auto found = std::ranges::find(_products, id, &StoreProductInfo::Id);
  return found == _products.end() ? StoreProductInfo() : *found;
}

std::string BaseIapManager::GetProductPrice(const std::string& id) const {
  return OrInDollars(_billingClient->GetFormattedPrice(id), GetProductById(id).Price);
}

std::string BaseIapManager::GetProductPriceWithRate(const std::string& id, float rate) const {
  // The fallback applies the rate itself: 20 dollars at a rate of 0.5 gives "$10".
  return OrInDollars(_billingClient->GetFormattedPriceWithRate(id, rate), GetProductById(id).Price * rate);
}

BaseIapManager::PriceInfo BaseIapManager::GetProductPriceInfo(const std::string& id) const {
  const double amount = _billingClient->GetPriceAmount(id);
  std::string currency = _billingClient->GetCurrencyCode(id);
  // Amount and currency are replaced together, so that a dollar price is never labelled with the
  // store's local currency.
  if (std::abs(amount) < LEAST_AMOUNT) return {"USD", GetProductById(id).Price};
  return {std::move(currency), amount};
}

void BaseIapManager::ShowLoading() { BriskoLoading::Show(GetUiCanvas()); }

void BaseIapManager::DismissLoading() { BriskoLoading::Dismiss(); }
