#pragma once
// The shop's 3D preview beside the details pane. ModelSwitcher switches between the dressed
// character, the character with its armor preview taken off and the item-only view, and shows
// the battle-royale goods on the character; ModelItem is the item-only view (a weapon or a flier
// model alone).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "shop/ShopController.h"

class CharRotator;
class ShopCharacter;

class ModelItem : public platform::Component {
 public:
  static constexpr int PreviewLayer = 20;
  static constexpr float FlierScale = 40.0f;
  static constexpr const char* WeaponFolders[] = {"weapon_prefabs", "weapon_prefabs_royale"};

  // A weapon model's preview placement, read from the model by the weapons' owner.
  struct Placement {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    float scale = 1.0f;
  };
  static inline std::function<std::optional<Placement>(platform::GameObject& model)> WeaponPreview;

  std::string CurrentItem;

  void SetWeapon(const std::string& itemName);
  void SetFlier(const std::string& itemName);
  void SpawnBattleRoyaleGunSkin(int32_t setId);

 private:
  // Empties the view and remembers the item; false when there is nothing to show.
  bool Clear(const std::string& itemName);
};

class ModelSwitcher : public platform::Component {
 public:
  using Category = ShopController::Category;
  enum class DisplayState : int32_t { DefaultCharacter = 0, UnarmedCharacter = 1, Item = 2 };

  static inline EventHandler<DisplayState, Category> DisplayStateChange{EventStart::EmptyHandler};
  // Whether the player wears no armor at all (the armor's owner installs it; none: no armor).
  static inline std::function<bool()> IsCurrentArmorSetEmpty;

  platform::Ref<ShopCharacter> _characterModel;
  platform::Ref<ModelItem> _itemModel;
  platform::Ref<platform::UIButton> _switchButton, _switchArmorButton;

  ShopCharacter* CharacterModel() const { return _characterModel.Get(); }
  ModelItem* ItemModel() const { return _itemModel.Get(); }
  DisplayState CurrentDisplayState() const { return _currentDisplayState; }
  Category CurrentShopCategory() const { return _currentShopCategory; }

  void SwitchByCategory(Category category);
  void SetWeapon(const std::string& weaponName);
  void CheckSwitchAvailable(Category category);
  void SetFlier(const std::string& flierName);
  void SetShopTrail(const std::string& trailName);
  void Switch();
  void OnSwitch();
  void OnSwitchArmor();

  static void ResetForTests() { DisplayStateChange.Reset(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Ref<CharRotator> _charRotator;
  DisplayState _currentDisplayState = DisplayState::DefaultCharacter;
  Category _currentShopCategory = Category::Guns;
};
