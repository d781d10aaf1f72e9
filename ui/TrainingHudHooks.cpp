/*
 * Connects the training script to the game's interface through two function pointers that Install
 * sets. ShowHud switches one part of the HUD on or off, and OpenEnterName opens the name entry and
 * reports its closing through the menu event. Neither keeps a pointer to the HUD: it is looked up
 * afresh on each call.
 */
#include "ui/TrainingHudHooks.h"

#include <functional>
#include <string_view>
#include <utility>

#include "bots/training/TrainingHooks.h"
#include "platform/object/GameObject.h"
#include "ui/EnterNamePanel.h"
#include "ui/InterfaceController.h"
#include "ui/MenuEvents.h"
#include "ui/Sight.h"

namespace TrainingHudHooks {
namespace {

using Training::HudPart;

// Searches depth first and returns the first match in child order; node itself is not tested. If
// the first child has a match deep below it, that one wins over a second child of the same name.
platform::GameObject* FindBelow(platform::Transform& node, std::string_view name) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    platform::Transform* child = node.GetChild(i);
    if (child->GetGameObject().Name() == name) return &child->GetGameObject();
    if (platform::GameObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

// A name that is not found is passed over in silence, so the strings used in ShowHud must match
// the HUD objects' names exactly.
void ShowNamed(InterfaceController& hud, std::string_view name, bool shown) {
  if (platform::GameObject* object = FindBelow(hud.GetTransform(), name)) object->SetActive(shown);
}

void ShowHud(HudPart part, bool shown) {
  auto* hud = platform::Object::FindObjectOfType<InterfaceController>();
  if (!hud) return;
  auto show = [shown](const platform::Ref<platform::GameObject>& object) {
    if (platform::GameObject* live = object.Get()) live->SetActive(shown);
  };
  switch (part) {
    case HudPart::WeaponButtons: ShowNamed(*hud, "Button_Fire", shown); return;
    case HudPart::Crosshair:
      // The ref points to the Sight component, so it is the object carrying it that is switched.
      if (Sight* sight = hud->sight.Get()) sight->GetGameObject().SetActive(shown);
      return;
    case HudPart::Jump: show(hud->JumpButton); return;
    case HudPart::Grenade: ShowNamed(*hud, "Button_Grenade", shown); return;
    case HudPart::Emotion: ShowNamed(*hud, "Emotions", shown); return;
    case HudPart::ChangeCamera: ShowNamed(*hud, "Button_ChangeCamera", shown); return;
    case HudPart::MainPanel: show(hud->mainPanel); return;
    case HudPart::PlayerPanel: hud->ActivatePanelPlayer(shown); return;
    case HudPart::Inventory: hud->ActivateInventory(shown); return;
  }
}

// One listener slot: a second name entry replaces the first's wait.
const char kNameSlot = 0;

// Returns false when the panel did not open; onClosed is then dropped and will not be called, so
// the caller must not wait for it.
bool OpenEnterName(std::function<void()> onClosed) {
  EnterNamePanel::Open();
  if (!EnterNamePanel::IsOpen()) return false;
  const ListenerKey key = ListenerKey::Slot(&kNameSlot, 0);
  MenuEvents::OnCloseMenu.Remove(key);
  MenuEvents::OnCloseMenu.Add(Listener<MenuType>(key, [key, onClosed = std::move(onClosed)](MenuType type) {
    // The event fires for every menu type, and closing another menu leaves the wait in place.
    if (type != MenuType::EnterName) return;
    MenuEvents::OnCloseMenu.Remove(key);
    if (onClosed) onClosed();
  }));
  return true;
}

}  // namespace

// Plain assignment of the same two pointers, so a repeated call changes nothing.
void Install() {
  Training::TrainingHooks::showHud = &ShowHud;
  Training::TrainingHooks::openEnterName = &OpenEnterName;
}

}  // namespace TrainingHudHooks
