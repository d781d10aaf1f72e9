#include "scenes/SceneObjects.h"

#include <utility>

#include "builder/SoundPlayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"

namespace GameScenes {

platform::GameObject* CreateChild(platform::GameObject* parent, std::string_view name) {
  platform::GameObject* child = platform::GameObject::Create(std::string(name));
  if (parent != nullptr) child->GetTransform().SetParent(&parent->GetTransform(), false);
  return child;
}

platform::UILabel* CreateLabel(platform::GameObject* parent, std::string_view name, std::string text) {
  auto* label = CreateChild(parent, name)->AddComponent<platform::UILabel>();
  label->SetText(std::move(text));
  return label;
}

platform::GameObject* CreateButton(platform::GameObject* parent, std::string_view name, std::string text,
                                   std::function<void()> onClick) {
  platform::GameObject* button = CreateChild(parent, name);
  CreateLabel(button, "Label", std::move(text));
  button->AddComponent<platform::UIButton>()->onClick.push_back(std::move(onClick));
  return button;
}

platform::GameObject* CreateUIRoot(std::string_view name, int panelDepth) {
  platform::GameObject* root = CreateChild(nullptr, name);
  root->AddComponent<platform::UIRoot>();
  root->AddComponent<platform::UIPanel>()->depth = panelDepth;
  return root;
}

platform::GameObject* CreateSoundPlayer() {
  platform::GameObject* object = CreateChild(nullptr, "SoundPlayer");
  SoundPlayer::AddTo(*object);
  return object;
}

}  // namespace GameScenes
