/*
 * Creates tooltips from a template that is registered on first use, and removes them on the next
 * mouse press. A click on a ShowTooltip widget goes to TooltipController, which finds the
 * interface root, makes a copy of the template under it and sets the text.
 */
#include "ui/Tooltip.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"

// Does nothing when the template already exists, so CreateTooltip can call it every time.
void TooltipPanel::RegisterResource() {
  if (platform::Resources::LoadTemplate(ResourcePath)) return;
  platform::Resources::RegisterTemplate(ResourcePath, [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>()->depth = 100;
    auto* panel = root.AddComponent<TooltipPanel>();
    platform::GameObject* label = platform::GameObject::Create("Text");
    label->GetTransform().SetParent(&root.GetTransform(), false);
    panel->textLabel = label->AddComponent<platform::UILabel>();
  });
}

void TooltipPanel::Update() {
  if (platform::Input::GetMouseButtonDown(0)) platform::Object::Destroy(&GetGameObject());
}

// Only a root in the active scene counts; roots of other loaded scenes are passed over, and the
// first match wins. Callers must expect null, both without a root and when the template gives no
// object.
TooltipPanel* TooltipController::CreateTooltip(const std::string& text, const glm::vec3& pos) {
  platform::UIRoot* root = nullptr;
  const platform::Scene active = platform::SceneManager::GetActiveScene();
  for (platform::UIRoot* each : platform::Object::FindObjectsOfType<platform::UIRoot>()) {
    if (each->GetGameObject().GetScene() == active) {
      root = each;
      break;
    }
  }
  if (!root) return nullptr;
  TooltipPanel::RegisterResource();
  platform::GameObject* object = platform::Resources::Instantiate(TooltipPanel::ResourcePath, &root->GetTransform());
  if (!object) return nullptr;
  platform::Transform& transform = object->GetTransform();
  transform.SetLocalPosition(pos);
  // glm's constructor takes w first, so this is the identity rotation.
  transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform.SetLocalScale(glm::vec3(1.0f));
  object->SetActive(true);
  TooltipPanel* panel = object->GetComponent<TooltipPanel>();
  if (panel) panel->SetText(text);
  return panel;
}

ShowTooltip::ShowTooltip() { RegisterHandlers(); }

// The click handler captures this, so a copy must register its own handler, bound to the copy's
// type and text.
ShowTooltip::ShowTooltip(const ShowTooltip& other) : Component(other), type(other.type), text(other.text) {
  RegisterHandlers();
}

void ShowTooltip::RegisterHandlers() {
  // Type and text are read at the click, not at registration, so they can be set after
  // construction. An empty text opens nothing.
  RegisterMessage("OnClick", [this] {
    if (type == Type::OnClick && !text.empty()) TooltipController::CreateTooltip(text, glm::vec3(0.0f));
  });
}
