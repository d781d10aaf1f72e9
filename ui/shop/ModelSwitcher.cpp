/*
 * Decides whether the shop preview shows the character or the selected item, and builds the item's
 * model. ModelSwitcher holds the display state; Switch applies it to both models and the rotator
 * and announces it through DisplayStateChange. ModelItem remembers the current item's name, from
 * which CheckSwitchAvailable tells whether there is an item to switch to.
 */
#include "ui/shop/ModelSwitcher.h"

#include "core/PropManager.h"
#include "platform/resource/Resources.h"
#include "server/userdata/UserSuits.h"
#include "shop/ShopCharacter.h"
#include "core/Events.h"
#include "ui/ShopMenu.h"
#include "ui/shop/ModelRotation.h"

// Stores the name and removes the old model even when the name is empty; the false result then
// tells the caller that there is nothing to build. SetWeapon("") is thus the way to empty the
// preview.
bool ModelItem::Clear(const std::string& itemName) {
  CurrentItem = itemName;
  PropManager::DestroyAllChildren(&GetTransform());
  return !itemName.empty();
}

void ModelItem::SetWeapon(const std::string& itemName) {
  if (!Clear(itemName)) return;
  // Folders are tried in order and the first with a template for the item wins. If none has one,
  // the preview stays empty although CurrentItem keeps the name.
  for (const char* folder : WeaponFolders) {
    const std::string path = std::string(folder) + "/" + itemName;
    if (!platform::Resources::LoadTemplate(path)) continue;
    platform::GameObject* model = platform::Resources::Instantiate(path, &GetTransform());
    if (!model) return;
    PropManager::SetLayerRecursively(model, PreviewLayer);
    // The default placement applies both when no hook is set and when the hook has no answer for
    // this model.
    const Placement placement = WeaponPreview ? WeaponPreview(*model).value_or(Placement{}) : Placement{};
    model->GetTransform().SetLocalPosition(placement.position);
    model->GetTransform().SetLocalEulerAngles(placement.rotation);
    model->GetTransform().SetLocalScale(glm::vec3(placement.scale));
    return;
  }
}

void ModelItem::SetFlier(const std::string& itemName) {
  if (!Clear(itemName)) return;
  platform::GameObject* model = platform::Resources::Instantiate("BattleRoyale/" + itemName, &GetTransform());
  if (!model) return;
  PropManager::SetLayerRecursively(model, PreviewLayer);
  model->GetTransform().SetLocalScale(glm::vec3(FlierScale));
}

// Works on CurrentItem, so the weapon must have been set before; without the hook it does nothing.
void ModelItem::SpawnBattleRoyaleGunSkin(int32_t setId) {
  if (ShopCharacter::SpawnGunSet) ShopCharacter::SpawnGunSet(CurrentItem, &GetTransform(), setId);
}

void ModelSwitcher::Start() {
  // The two buttons are bound where the preview is built.
  _charRotator = platform::Ref<CharRotator>(GetGameObject().GetComponentInChildren<CharRotator>(true));
  SwitchByCategory(Category::Guns);
}

void ModelSwitcher::OnEnable() {
  // The listener is registered under a key made from this object and slot 0, and OnDisable passes
  // the same key with an empty callback to remove it. It only notes the category and does not
  // change what is displayed.
  ShopMenu::CategoryChanged += Listener<ShopController::Category>(ListenerKey::Slot(this, 0), [this](Category category) {
    _currentShopCategory = category;
  });
  if (_characterModel) _characterModel->RebuildFlier();
}

void ModelSwitcher::OnDisable() { ShopMenu::CategoryChanged -= Listener<ShopController::Category>(ListenerKey::Slot(this, 0), {}); }

void ModelSwitcher::SwitchByCategory(Category category) {
  // Emptied before CheckSwitchAvailable, which then finds no item and hides the switch button
  // until SetWeapon names one.
  if (_itemModel) _itemModel->SetWeapon("");
  _currentDisplayState = DisplayState::DefaultCharacter;
  CheckSwitchAvailable(category);
  Switch();
}

// Updates both models whichever is visible, so a later switch needs no rebuild. The availability
// check comes last because it reads the CurrentItem set just above.
void ModelSwitcher::SetWeapon(const std::string& weaponName) {
  if (_characterModel) _characterModel->GrabWeapon(weaponName);
  if (_itemModel) _itemModel->SetWeapon(weaponName);
  CheckSwitchAvailable(Category::Guns);
}

void ModelSwitcher::CheckSwitchAvailable(Category category) {
  const bool item = _itemModel && !_itemModel->CurrentItem.empty();
  if (_switchButton) _switchButton->GetGameObject().SetActive(category == Category::Guns && item);
  // Without this hook the armor button stays hidden.
  const bool armored = IsCurrentArmorSetEmpty && !IsCurrentArmorSetEmpty();
  const bool skins = _characterModel && UserSuits::IsSupportSkins(static_cast<int16_t>(_characterModel->CurSuitId()));
  if (_switchArmorButton) _switchArmorButton->GetGameObject().SetActive(category == Category::Hero && armored && skins);
}

void ModelSwitcher::SetFlier(const std::string& flierName) {
  if (_characterModel) _characterModel->SpawnFlier(flierName);
}

void ModelSwitcher::SetShopTrail(const std::string& trailName) {
  if (_characterModel) _characterModel->SpawnTrail(trailName);
}

void ModelSwitcher::Switch() {
  if (_characterModel) _characterModel->GetGameObject().SetActive(_currentDisplayState == DisplayState::DefaultCharacter);
  if (_itemModel) _itemModel->GetGameObject().SetActive(_currentDisplayState == DisplayState::Item);
  if (_charRotator) _charRotator->SetEnabled(_currentDisplayState == DisplayState::DefaultCharacter);
  DisplayStateChange.Invoke(_currentDisplayState, _currentShopCategory);
}

void ModelSwitcher::OnSwitch() {
  // Each state other than DefaultCharacter leads back to it, UnarmedCharacter included.
  _currentDisplayState =
      _currentDisplayState == DisplayState::DefaultCharacter ? DisplayState::Item : DisplayState::DefaultCharacter;
  Switch();
}

void ModelSwitcher::OnSwitchArmor() {
  // Broadcast before the state changes, as the message depends on the old one: from
  // DefaultCharacter it sends "ClearShopArmor" and moves to UnarmedCharacter, and the next press
  // sends "WearShopArmor" and returns. Switch is not called, so the active models stay as they are
  // and DisplayStateChange is not raised.
  Events::BroadcastString(_currentDisplayState != DisplayState::DefaultCharacter ? "WearShopArmor" : "ClearShopArmor");
  _currentDisplayState = _currentDisplayState != DisplayState::DefaultCharacter ? DisplayState::DefaultCharacter
                                                                                : DisplayState::UnarmedCharacter;
}
