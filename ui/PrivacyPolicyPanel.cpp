#include "ui/PrivacyPolicyPanel.h"

#include "platform/log/Log.h"
#include "platform/ui/UILabel.h"
#include "ui/MenuPanelFactory.h"
#include "ui/MenuPrivacyPolicyParams.h"

void PrivacyPolicyPanel::Build(const std::shared_ptr<MenuParams>& params) {
  auto policy = std::dynamic_pointer_cast<MenuPrivacyPolicyParams>(params);
  if (!policy) {
    platform::Log::Error("PrivacyPolicyPanel: opened without its parameters");
    return;
  }
  platform::GameObject* panel = MenuPanelFactory::CreatePanel(PanelName);
  platform::Ref<platform::GameObject> self(panel);
  platform::GameObject* text = platform::GameObject::Create("Text");
  text->GetTransform().SetParent(&panel->GetTransform(), false);
  text->AddComponent<platform::UILabel>()->SetText("Privacy policy: accept to play");
  MenuPanelFactory::AddButton(panel, AcceptButton, "Accept", [self, policy] {
    MenuPanelFactory::ClosePanel(self.Get());
    if (policy->OnAccept) policy->OnAccept();
  });
  MenuPanelFactory::AddButton(panel, CloseButton, "Close", [self, policy] {
    MenuPanelFactory::ClosePanel(self.Get());
    if (policy->OnClose) policy->OnClose();
  });
}
