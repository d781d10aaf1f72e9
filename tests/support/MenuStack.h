#pragma once
// A scene's menu stack for tests that open real panels: a UI root named "UI", the menu
// container under it and a MenuController over both, made in the current test world (step
// the world once before opening panels: the stack starts then). Opened<Panel>() finds the
// open panel of a kind; PathOf gives an object's path for the UI's player actions (UI::Click).
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIRoot.h"
#include "ui/MenuController.h"

namespace testsupport {

class MenuStack {
 public:
  MenuStack() {
    platform::GameObject* root = platform::GameObject::Create("UI");
    root->AddComponent<platform::UIRoot>();
    platform::GameObject* container = platform::GameObject::Create(MenuController::ContainerName);
    container->GetTransform().SetParent(&root->GetTransform(), false);
    menu = platform::Ref<MenuController>(root->AddComponent<MenuController>());
    menu->Container = platform::Ref<platform::GameObject>(container);
  }

  template <typename Panel>
  Panel* Opened() const {
    if (!menu) return nullptr;
    for (MenuBase* each : menu->GetOpenedMenus()) {
      if (auto* panel = dynamic_cast<Panel*>(each)) return panel;
    }
    return nullptr;
  }

  // "UI/.../Name": the object's path from its UI root, as UI::Find reads it.
  static std::string PathOf(const platform::GameObject& object) {
    std::string path = object.Name();
    for (platform::Transform* up = object.GetTransform().Parent(); up; up = up->Parent())
      path = up->GetGameObject().Name() + "/" + path;
    return path;
  }

  MenuController* operator->() const { return menu.Get(); }

  platform::Ref<MenuController> menu;
};

}  // namespace testsupport
