#pragma once
// The player's 3D character as the garage and the shop show it (and the shop's preview, the
// party dummies and the battle-royale rebirth offer): it builds the suit model, puts the
// current skin on it, holds a weapon in the right hand, lets the armor wearer dress it, shows
// a battle-royale flier or fall trails, and plays emotions. `GarageCharacter` follows the
// player's suit and skin changes. A party dummy (`GroupMember`) keeps its state through every
// re-dress; only an emotion replaces it.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/task/TaskHandle.h"

class ShopCharacter : public platform::Component {
 public:
  enum class ShopCharacterState : int32_t { BaseShop = 0, BaseFly = 1, Emotion = 2, ShowFlier = 3, ShowTrail = 4, GroupMember = 5 };
  static constexpr float EMOTION_INTERVAL = 2.0f;
  static constexpr float HERO_SHOP_SIZE = 110.0f;
  static constexpr const char* DefaultWeapon = "Weapon_23";

  // The weapon model of a catalog weapon under a node, or null (the weapons install it).
  static inline std::function<platform::GameObject*(const std::string& weapon, platform::Transform* where)> SpawnWeaponModel;
  // The battle-royale gun set's model on a held weapon (the gun sets' owner installs it).
  static inline std::function<void(const std::string& weapon, platform::Transform* where, int32_t setId)> SpawnGunSet;
  // Where a flier model stands in the shop and how large it shows, from the fliers' owner.
  struct FlierPlacement {
    glm::vec3 position{0.0f};
    float scale = 1.0f;
  };
  static inline std::function<std::optional<FlierPlacement>(platform::GameObject& flier)> FlierShopSetup;

  ShopCharacterState state = ShopCharacterState::BaseShop;
  bool equipWeapon = true;
  int BattleRoyaleGunSkin = 0;
  // The model object the character's animation plays on (the rebirth offer reads it).
  platform::Ref<platform::GameObject> characterAnimation;
  std::string playingEmotion;

  int CurSuitId() const { return curSuitId; }
  const std::string& CurrentWeapon() const { return _currentWeapon; }
  platform::GameObject* SpawnedWeapon() const { return _spawnedWeapon.Get(); }
  platform::GameObject* Trail(size_t slot) const { return slot < _trails.size() ? _trails[slot].Get() : nullptr; }
  platform::GameObject* Flier() const { return _flier.Get(); }
  platform::GameObject* Mesh() const { return _characterMesh.Get(); }
  // The built suit's own animation controller; null without one.
  platform::Animator* Animation() const { return _animator.Get(); }
  // The layer the emotions play on.
  static constexpr int EmotionLayer = 3;
  // The length of the first state of the controller that plays a clip of that name; 0 when none.
  static float GetAnimationDuration(const platform::Animator* controller, std::string_view animationName);

  virtual void SetUpSuit(int suitID);
  void SetUpCurrentSuit();
  void SetUpDefaultSuit() { SetUpSuit(0); }
  // Suit 0 when another is built; the equipped suit when 0 is.
  void SwitchSuitToDefault();
  void ResetModel();
  void GrabWeapon(const std::string& wpn);
  // The resource material "Skins/" + name, whatever the suit.
  void SetSkin(const std::string& skinName);
  // Only on a suit that supports skins (suit 0).
  void SetSkin(const std::shared_ptr<platform::Material>& skinMaterial);
  void PlayEmotion(const std::string& emotionName);
  void ResetEmotion();
  void SpawnFlier(const std::string& flierName);
  void SpawnTrail(const std::string& trailName);
  void StartAnimation(const std::string& animName);
  void SetUpBattleRoyaleFly();
  void DestroyModelWeapon();
  void ChangeWeaponView(bool shown);
  void ResetModelArmor(bool resetHard);
  void ResetModelSkin();
  void ResetModelWeapon() { GrabWeapon(""); }
  void SpawnBattleRoyaleGunSkin(int32_t setId);
  // A flier shown is built again (the character stops its own steps while it shows one).
  void RebuildFlier();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 protected:
  virtual void Create();
  virtual void Destroyed();

 private:
  void ToBaseShop();
  void ResetFlier();
  void DestroyTrails();
  platform::Task SpawnWeapon();
  platform::Task PlayAndWait(std::string animationName, float duration);

  int curSuitId = -1;
  platform::Ref<platform::GameObject> suitObj;
  platform::Ref<platform::Transform> _weaponSpawnPointRight, _weaponSpawnPointLeft, _legRight, _legLeft, _arms;
  platform::Ref<platform::GameObject> _characterMesh;
  platform::Ref<platform::Animator> _animator;
  // A suit's controller may lack the shop's parameters and states: those are skipped quietly.
  void SetAnimatorBool(std::string_view name, bool value);
  void PlayState(std::string_view stateName, int layer = -1);
  platform::Ref<platform::GameObject> _flier;
  std::array<platform::Ref<platform::GameObject>, 4> _trails{};
  std::string _currentWeapon;
  platform::Ref<platform::GameObject> _spawnedWeapon;
  platform::TaskHandle _emotionSequence;
  platform::TaskHandle _weaponSequence;
};

// The garage's character: re-dressed when the player changes suit or skin.
class GarageCharacter : public ShopCharacter {
 protected:
  void Create() override;
  void Destroyed() override;

 private:
  void OnMessage(const std::string& message);
};
