/*
 * Builds a button for each emotion name the user's data lists by cloning a template into the grid,
 * and passes the name of the pressed one to the own player's emotion component. The cloned name is
 * the key throughout: it names the slot, selects the icon and is the argument of RunAnimation.
 * Opening and closing keep listOpened, the list object and the enabled state in step.
 */
#include "ui/EmotionController.h"

#include <any>
#include <memory>
#include <vector>

#include "core/GlobalVariables.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UITexture.h"
#include "rooms/PlayerEmotionController.h"
#include "rooms/PlayerManager_2.h"
#include "server/userdata/UserEmotions.h"
#include "shop/ShopController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuParams.h"

void EmotionController::Awake() { instance = platform::Ref<EmotionController>(this); }

void EmotionController::OnDestroy() {
  // Clears the shared reference only if it still points here, so a late destruction does not erase
  // a successor that has already registered.
  if (instance.Get() == this) instance = {};
}

void EmotionController::Start() {
  FillList();
  instance = platform::Ref<EmotionController>(this);
  if (list) list->SetActive(false);
  listOpened = false;
  SetEnabled(false);
}

// Adds slots without removing earlier ones, so a refill needs ClearList first. Without a grid or
// template nothing is built.
void EmotionController::FillList() {
  if (!grid || !slot) return;
  for (const std::string& name : UserEmotions::Instance().GetEmotionTextureNames()) {
    if (name.empty()) continue;
    platform::GameObject* copy = platform::Object::Instantiate(*slot, &grid->GetTransform());
    if (!copy) continue;
    platform::Transform& placed = copy->GetTransform();
    placed.SetLocalPosition(glm::vec3(0.0f));
    placed.SetLocalRotation(glm::quat(1, 0, 0, 0));
    placed.SetLocalScale(glm::vec3(1.0f));
    // An emotion named "Wave" gets the texture "Emotions/EmotionsIcons/Wave"; a template without
    // the icon child still yields a working button.
    if (platform::Transform* icon = placed.Find(IconChild))
      if (auto* texture = icon->GetGameObject().GetComponent<platform::UITexture>()) texture->textureName = IconFolder + name;
    copy->SetName(name);
    if (auto* button = copy->GetComponent<platform::UIButton>()) {
      // The name is copied into the handler, and the reference is checked at the press, since the
      // button may outlive this component.
      button->onClick.push_back([alive = platform::Ref<EmotionController>(this), name] {
        if (EmotionController* emotions = alive.Get()) emotions->RunAnimation(name);
      });
    }
    copy->SetActive(true);
  }
  LayOut();
}

void EmotionController::ClearList() {
  if (!grid) return;
  platform::Transform& holder = grid->GetTransform();
  // Children are collected before any is destroyed, because immediate destruction would shift the
  // indexes being walked. The template and buy slot are spared, as the next fill and the shop
  // button need them.
  std::vector<platform::GameObject*> slots;
  for (int i = 0; i < holder.ChildCount(); ++i) {
    platform::GameObject* child = &holder.GetChild(i)->GetGameObject();
    if (child != slot.Get() && child != buySlot.Get()) slots.push_back(child);
  }
  // At once: the new slots are laid out in this frame, without the old ones.
  for (platform::GameObject* child : slots) platform::Object::DestroyImmediate(child);
}

void EmotionController::LayOut() {
  if (!grid) return;
  if (auto* table = grid->GetComponent<platform::UILayout>()) table->Reposition();
}

void EmotionController::OpenList() {
  if (listOpened) {
    CloseList();
    return;
  }
  SetEnabled(true);
  if (list) list->SetActive(true);
  listOpened = true;
  LayOut();
}

void EmotionController::CloseList() {
  if (list) list->SetActive(false);
  listOpened = false;
  SetEnabled(false);
}

// The list closes even when there is no own player or emotion component to play the animation.
void EmotionController::RunAnimation(const std::string& slotName) {
  currentAnimation = slotName;
  if (PlayerManager_2* mine = GlobalVariables::myPlayerManager())
    if (auto* emotions = mine->GetComponent<PlayerEmotionController>()) emotions->StartAnimation(slotName);
  CloseList();
}

void EmotionController::BuyEmotion() {
  CloseList();
  MenuEvents::OpenMenuEvent(MenuType::Shop, std::make_shared<MenuParams>(std::vector<std::any>{
                                                ShopController::Category::Hero, std::string(ShopPage)}));
}

void EmotionController::UpdateEmotions() {
  // OpenList toggles: a list that was open ends up closed, and a closed one opens with the new
  // slots.
  ClearList();
  FillList();
  OpenList();
}
