#pragma once
// The platform's in-app store: products with real-money prices, their localised price texts,
// and purchases of a product id that report success, failure, cancellation or a pending
// payment. Locally the store's products come from its configuration (Configure: a JSON list of
// {"id", "price", "currency"}; without one every product the game names sells for 0.99 USD),
// and a purchase reports on the second Update after it, on the main thread. Fault switches
// are explicit: the outcome of the following purchases, and a price text of "Error" (what a
// store gives before it knows its prices). A pending purchase stays open until
// CompletePending settles it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class InAppStore {
 public:
  enum class ProductKind { Consumable, NonConsumable, Subscription };
  enum class Outcome { Success, Failed, Cancelled, Pending };

  struct Product {
    std::string id;
    double price = 0;
    std::string currencyCode = "USD";
  };

  using ResultHandler = std::function<void(const std::string& productId, Outcome outcome)>;

  // The store side's own list of products; false (and nothing changed) for a text that is not
  // such a list. Entries without an id or with a negative price are skipped.
  static bool Configure(std::string_view json);
  // The game registers the products it sells; only registered products can be bought.
  static void Initialize(const std::vector<std::pair<std::string, ProductKind>>& products);
  static bool Initialized();
  static std::optional<Product> Find(std::string_view productId);

  // "$0.99"-like text of a registered product, "Error" with the price fault on, "" when the
  // store does not know the product.
  static std::string LocalizedPrice(std::string_view productId);
  static double RealPrice(std::string_view productId);
  static std::string CurrencyCode(std::string_view productId);

  // Starts a purchase; the handler hears its one result on a later Update. An unknown product
  // fails. A purchase of a product already being bought is refused at once (false).
  static bool Purchase(std::string_view productId, ResultHandler onResult);
  static bool Purchasing(std::string_view productId);
  // Settles a pending purchase with success or failure on the next Update.
  static bool CompletePending(std::string_view productId, bool success);

  // Fault switches (off by default: every purchase succeeds, every price is known).
  static void SetOutcome(Outcome outcome);
  static void SetPriceError(bool error);

  static void Update();
  static void Reset();
};

}  // namespace platform
