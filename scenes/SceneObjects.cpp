/*
 * Builds the small object trees that the scene and panel builders put together. CreateChild is the
 * base: the label, caption, button, timer, toast and root helpers go through it and then add their
 * components. They hand back the part a caller is likely to set further, a label for text and the
 * object for a button or a root. No state is kept between calls, so the order in which children
 * are made is up to the caller.
 */
#include "scenes/SceneObjects.h"

#include <utility>

#include "builder/SoundPlayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILocalize.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIRoot.h"
#include "ui/GlobalMessage.h"
#include "ui/WidgetLayout.h"

namespace GameScenes {

platform::GameObject* CreateChild(platform::GameObject* parent, std::string_view name) {
  platform::GameObject* child = platform::GameObject::Create(std::string(name));
  // With a null parent this step is skipped and the object stays a root, which CreateUIRoot and
  // CreateSoundPlayer rely on.
  if (parent != nullptr) child->GetTransform().SetParent(&parent->GetTransform(), false);
  return child;
}

platform::UILabel* CreateLabel(platform::GameObject* parent, std::string_view name, std::string text) {
  auto* label = CreateChild(parent, name)->AddComponent<platform::UILabel>();
  label->SetText(std::move(text));
  return label;
}

// Sets no text itself: the key goes to the localising component beside the label, which supplies
// the text.
platform::UILabel* CreateCaption(platform::GameObject* parent, std::string_view name, std::string key) {
  platform::GameObject* object = CreateChild(parent, name);
  auto* label = object->AddComponent<platform::UILabel>();
  object->AddComponent<platform::UILocalize>()->key = std::move(key);
  return label;
}

platform::GameObject* CreateButton(platform::GameObject* parent, std::string_view name, std::string text,
                                   std::function<void()> onClick) {
  platform::GameObject* button = CreateChild(parent, name);
  // The child's name is fixed, whatever the button is called; the battle-royale finish panel finds
  // the text by it.
  CreateLabel(button, "Label", std::move(text));
  // The handlers form a list, so a caller can add more to the returned button. It has no sprite
  // yet; callers that want a visible face add one to the same object.
  button->AddComponent<platform::UIButton>()->onClick.push_back(std::move(onClick));
  return button;
}

platform::UILabel* CreateMatchTimer(platform::GameObject& panel) {
  // The backing and the label are siblings under the panel, so moving or hiding the returned label
  // leaves the backing where it is.
  platform::GameObject* back = CreateChild(&panel, "TimerBack");
  WidgetLayout::Sprite(*back, 150, 46, {0.08f, 0.09f, 0.11f, 0.7f});
  WidgetLayout::Anchor(*back, platform::UIPivot::Top, {0.0f, -10.0f});
  platform::UILabel* timer = WidgetLayout::Style(CreateLabel(&panel, "Timer", ""), 30);
  WidgetLayout::Anchor(timer->GetGameObject(), platform::UIPivot::Top, {0.0f, -16.0f});
  return timer;
}

platform::GameObject* CreateUIRoot(std::string_view name, int panelDepth) {
  platform::GameObject* root = CreateChild(nullptr, name);
  root->AddComponent<platform::UIRoot>();
  // The depth orders whole UI trees against each other; a tree that has to lie over another needs
  // the higher number.
  root->AddComponent<platform::UIPanel>()->depth = panelDepth;
  return root;
}

// The toast line, hidden until a text comes; built inactive so that it wakes with its parts.
void CreateToast(platform::GameObject* root) {
  platform::GameObject* toastObject = CreateChild(root, "GlobalMessage");
  toastObject->SetActive(false);
  // The text sits on an inner object of its own, so the line can be off while the outer object
  // with GlobalMessage stays awake to receive messages.
  platform::GameObject* line = CreateChild(toastObject, "Message");
  line->SetActive(false);
  auto* mover = line->AddComponent<platform::TweenPosition>();
  // The slide starts 60 above the line's resting place.
  mover->from = glm::vec3(0.0f, 60.0f, 0.0f);
  auto* toast = toastObject->AddComponent<GlobalMessage>();
  toast->_messageObject = line;
  toast->_message = WidgetLayout::Style(CreateLabel(line, "Text", ""), 24, {1.0f, 0.95f, 0.6f, 1.0f});
  WidgetLayout::Anchor(*toastObject, platform::UIPivot::Top, {0.0f, -150.0f});
  toast->_mover = mover;
  // Activated last, when the fields above are filled. The inner line remains inactive, so nothing
  // shows yet.
  toastObject->SetActive(true);
}

platform::GameObject* CreateSoundPlayer() {
  platform::GameObject* object = CreateChild(nullptr, "SoundPlayer");
  SoundPlayer::AddTo(*object);
  return object;
}

}  // namespace GameScenes
