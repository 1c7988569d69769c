/*
 * Plays the store behind the native billing bridge. The constructor defines the plugin's methods,
 * so the game's calls land in this object's handlers, and results travel back as messages to the
 * plugin's receiver. Products must be loaded before they can be bought or restored, since both
 * work from the loaded table. What has been bought for good is kept in the preferences, while
 * prices and the delay last only as long as the object.
 */
#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "platform/Preferences.h"
#include "platform/StandIn.h"
#include "platform/desktop/standins/BillingSheet.h"
#include "platform/services/BillingPlugin.h"

namespace platform {
namespace {

constexpr const char* ENVIRONMENT = "SANDBOX";
/// With a product's id behind it, the preference that says it has been bought for good.
constexpr const char* OWNED_PREFIX = "standin_owns_";
constexpr int NON_CONSUMABLE = 1;

/// The store. Nothing is charged, and it knows no price unless it is told one.
///
/// Modes: `pay`, `cancel` and `fail [TEXT]` answer without the sheet. Knobs beside those: `delay SECONDS`,
/// `price PRODUCT AMOUNT CURRENCY`, `no-prices`, and `owns PRODUCT`, which a restore then reports.
class BillingStandIn : public StandIn {
 public:
  BillingStandIn() : StandIn({"pay", "cancel", "fail"}) {
    Define("initialize", [](const Json&) {});
    Define("setAccountToken", [](const Json&) {});
    // The argument is itself JSON text, holding an object from product id to kind. It replaces the
    // whole table, so products from an earlier load are forgotten.
    Define("loadProducts", [this](const Json& arguments) { _types = Json::parse(arguments.at(0).get<std::string>()); });
    Define("getPrice", [this](const Json& arguments) { return PriceOf(arguments.at(0)).Text(1); });
    Define("getPriceWithRate",
           [this](const Json& arguments) { return PriceOf(arguments.at(0)).Text(arguments.at(1)); });
    Define("getPriceAmountMicros", [this](const Json& arguments) { return PriceOf(arguments.at(0)).Micros(); });
    Define("getCurrencyCode", [this](const Json& arguments) { return PriceOf(arguments.at(0)).Currency; });
    Define("pay", [this](const Json& arguments) { Pay(arguments.at(0)); });
    Define("restore", [this](const Json&) { Restore(); });
  }

  // Knobs are tried first and return without touching the mode, so a price can be set while
  // `cancel` stays in force. Text that fits no knob goes on to the base class as a mode.
  void SetMode(const std::string& text) override {
    std::istringstream words(text);
    std::string knob, product;
    Price price;
    words >> knob;
    if (knob == "delay" && words >> _delay) return;
    if (knob == "no-prices") return _prices.clear();
    if (knob == "owns" && words >> product) return Prefs().SetInt(OWNED_PREFIX + product, 1);
    // Read into a local first, so an incomplete line leaves the table as it was. After `price gem
    // 4.99 USD`, a rate of 1 gives "4.99 USD" and a rate of 2 gives "9.98 USD".
    if (knob == "price" && words >> product >> price.Amount >> price.Currency) {
      _prices[product] = price;
      return;
    }
    StandIn::SetMode(text);
  }

 private:
  struct Price {
    double Amount = 0;
    std::string Currency;

    std::string Text(double rate) const {
      return Currency.empty() ? "" : fmt::format("{:.2f} {}", Amount * rate, Currency);
    }
    // Rounds, because the product of a decimal price can fall just below the whole number and a
    // plain cast would then lose one.
    int64_t Micros() const { return std::llround(Amount * BillingPlugin::MICROS_PER_UNIT); }
  };

  template <typename Body>
  static void Define(const std::string& method, Body body) {
    Native().Define(BillingPlugin::CLASS, method, body);
  }

  // An unknown product gets an empty price: its text and currency are "" and its amount is 0.
  Price PriceOf(const std::string& product) const {
    const auto found = _prices.find(product);
    return found == _prices.end() ? Price() : found->second;
  }

  // The order of the checks matters. `fail` comes before the lookup, so it gives its own reason
  // even for an unknown product, and the lookup comes before `pay`, because Conclude reads the
  // kind with at(), which throws for a missing key.
  void Pay(const std::string& product) {
    if (Mode() == SILENT) return;
    if (Mode() == "fail") return Refuse(product, ModeArgument().empty() ? "store unavailable" : ModeArgument());
    if (!_types.contains(product)) return Refuse(product, "item unavailable");
    if (Mode() != ASK) return Conclude(product, Mode() == "pay");
    BillingSheet::Show(product, [this, product](bool isBought) { Conclude(product, isBought); });
  }

  void Conclude(const std::string& product, bool isBought) const {
    if (!isBought) return Refuse(product, "user canceled");
    // Other kinds are reported but not remembered, so they can be bought again and a restore
    // leaves them out.
    if (_types.at(product) == NON_CONSUMABLE) Prefs().SetInt(OWNED_PREFIX + product, 1);
    Report(product);
  }

  // Only the presence of the preference counts, not its value. The finishing message is sent even
  // when nothing is owned.
  void Restore() const {
    if (Mode() == SILENT) return;
    for (const auto& product : _types.items()) {
      if (Prefs().HasKey(OWNED_PREFIX + product.key())) Report(product.key());
    }
    Send(BillingPlugin::RESTORE_FINISHED, "");
  }

  void Report(const std::string& product) const {
    const Price price = PriceOf(product);
    Send(BillingPlugin::PURCHASE_SUCCESS,
         ToText({{"pId", product}, {"revenue", price.Amount}, {"currency", price.Currency}, {"iapEnv", ENVIRONMENT}}));
  }

  void Refuse(const std::string& product, const std::string& error) const {
    Send(BillingPlugin::PURCHASE_FAIL, product + "," + error);
  }

  void Send(const char* message, const std::string& text) const {
    Native().Send(BillingPlugin::Receiver(), message, text, _delay);
  }

  /// The kind of each product that the game has asked for.
  Json _types = Json::object();
  std::map<std::string, Price> _prices;
  double _delay = 0;
};

const StandInRegistration<BillingStandIn> REGISTRATION("billing");

}  // namespace
}  // namespace platform
