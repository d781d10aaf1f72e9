/*
 * Builds the hidden ban notice and publishes it through a static ref, so that start-up code can
 * switch it without knowing the component.
 */
#include "ui/UIBanController.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILocalize.h"
#include "ui/MenuPanelFactory.h"
#include "ui/garage/SmallSceneComponents.h"

void UIBanController::SetActive(bool active) {
  if (banPanelStatic) banPanelStatic->SetActive(active);
}

// Takes the first child, whatever it is, so the notice must stay at index 0. Without children the
// ref becomes null and SetActive does nothing. A controller that wakes later replaces the ref of
// an earlier one.
void UIBanController::Awake() {
  platform::Transform& transform = GetTransform();
  banPanelStatic = platform::Ref<platform::GameObject>(transform.ChildCount() > 0 ? &transform.GetChild(0)->GetGameObject() : nullptr);
}

UIBanController* UIBanController::Create(platform::GameObject& parent) {
  platform::GameObject* object = platform::GameObject::Create("BanController");
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  platform::GameObject* notice = platform::GameObject::Create("BanNotice");
  notice->GetTransform().SetParent(&object->GetTransform(), false);
  notice->SetActive(false);
  notice->AddComponent<platform::UILabel>();
  notice->AddComponent<platform::UILocalize>()->key = "ui.ban.notice";
  // The notice's own close button hides it.
  auto* close = notice->AddComponent<CloseMessage>();
  close->goMessage = platform::Ref<platform::GameObject>(notice);
  MenuPanelFactory::AddButton(notice, "ButtonCloseNotice", "OK", [close = platform::Ref<CloseMessage>(close)] {
    if (close) close->Close();
  });
  // Added last because Awake looks for the notice among the children, so it must already be in
  // place.
  return object->AddComponent<UIBanController>();
}
