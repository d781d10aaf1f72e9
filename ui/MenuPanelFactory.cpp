#include "ui/MenuPanelFactory.h"

#include <array>
#include <utility>

#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "ui/EnterNamePanel.h"
#include "ui/MenuController.h"
#include "ui/PrivacyPolicyPanel.h"

namespace {

using Builder = void (*)(const std::shared_ptr<MenuParams>&);

struct PanelEntry {
  MenuType type;
  Builder build;
};

constexpr std::array<PanelEntry, 2> kPanels = {{
    {MenuType::PrivacyPolicy, &PrivacyPolicyPanel::Build},
    {MenuType::EnterName, &EnterNamePanel::Build},
}};

platform::GameObject* FallbackRoot() {
  if (platform::GameObject* root = platform::GameObject::Find(MenuPanelFactory::FallbackRootName)) return root;
  platform::GameObject* root = platform::GameObject::Create(MenuPanelFactory::FallbackRootName);
  root->AddComponent<platform::UIRoot>();
  root->AddComponent<platform::UIPanel>()->depth = 10;
  return root;
}

platform::GameObject* PanelParent() {
  if (platform::Ref<MenuController> menu = MenuController::Instance()) {
    if (platform::GameObject* container = menu->Container.Get()) return container;
  }
  return FallbackRoot();
}

}  // namespace

bool MenuPanelFactory::Open(MenuType type, const std::shared_ptr<MenuParams>& params) {
  for (const PanelEntry& entry : kPanels) {
    if (entry.type != type) continue;
    entry.build(params);
    return true;
  }
  return false;
}

platform::GameObject* MenuPanelFactory::CreatePanel(std::string_view name) {
  platform::GameObject* panel = platform::GameObject::Create(std::string(name));
  panel->GetTransform().SetParent(&PanelParent()->GetTransform(), false);
  return panel;
}

platform::UIButton* MenuPanelFactory::AddButton(platform::GameObject* panel, std::string_view name, std::string text,
                                                std::function<void()> onClick) {
  platform::GameObject* object = platform::GameObject::Create(std::string(name));
  object->GetTransform().SetParent(&panel->GetTransform(), false);
  auto* button = object->AddComponent<platform::UIButton>();
  button->onClick.push_back(std::move(onClick));
  platform::GameObject* caption = platform::GameObject::Create("Label");
  caption->GetTransform().SetParent(&object->GetTransform(), false);
  caption->AddComponent<platform::UILabel>()->SetText(std::move(text));
  return button;
}

void MenuPanelFactory::ClosePanel(platform::GameObject* panel) {
  if (panel == nullptr) return;
  panel->SetActive(false);
  platform::Object::Destroy(panel);
}
