#pragma once
// The currency bar of the garage. Least form: Add creates the bar's object under a parent on
// a panel of the given depth with the default currencies (gems, coins, upgrade points) named;
// the balances it would show are not drawn yet.
#include <memory>
#include <vector>

#include "platform/object/GameObject.h"

class Currency;

class PanelUserCurrency : public platform::Component {
 public:
  static constexpr const char* ResourcePath = "UI/PanelUserCurrency";

  std::vector<std::shared_ptr<Currency>> currencies;

  // The new bar; with an empty list, the default currencies.
  static PanelUserCurrency* Add(platform::Transform& parent, int depth,
                                std::vector<std::shared_ptr<Currency>> currencies = {});
};
