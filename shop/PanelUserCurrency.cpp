#include "shop/PanelUserCurrency.h"

#include <utility>

#include "platform/ui/UIPanel.h"
#include "server/userdata/currency/Currency.h"

PanelUserCurrency* PanelUserCurrency::Add(platform::Transform& parent, int depth,
                                          std::vector<std::shared_ptr<Currency>> currencies) {
  platform::GameObject* object = platform::GameObject::Create("PanelUserCurrency");
  object->GetTransform().SetParent(&parent, false);
  object->AddComponent<platform::UIPanel>()->depth = depth;
  auto* bar = object->AddComponent<PanelUserCurrency>();
  if (currencies.empty()) currencies = {Currency::Energy(), Currency::Coins(), Currency::UpgradePoints()};
  bar->currencies = std::move(currencies);
  return bar;
}
