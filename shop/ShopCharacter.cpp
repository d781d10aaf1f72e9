/*
 * Builds and dresses the figure shown in the shop, with its suit, weapon, skin, emotions, fliers
 * and trails. SetUpSuit replaces the model and looks up its named nodes, on which the weapon and
 * trails are then hung, and finishes with ResetModel, the way back to the plain shop pose. The
 * state field records what is being shown, so that OnEnable can restore it and SpawnWeapon can
 * tell when to stay away. Weapons and emotions run as tasks, and the old task is stopped before a
 * new one starts. GarageCharacter adds listeners that follow the player's suit and skin.
 */
#include "shop/ShopCharacter.h"

#include <optional>
#include <utility>

#include "core/EventHandler.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/resource/Resources.h"
#include "platform/task/Waits.h"
#include "rewards/GunSale.h"
#include "rewards/UserItemSale.h"
#include "server/userdata/UserCustomization.h"
#include "server/userdata/UserSkins.h"
#include "server/userdata/UserSkinsCustom.h"
#include "server/userdata/UserSuits.h"
#include "server/userdata/WeaponData.h"

namespace {

using State = ShopCharacter::ShopCharacterState;

constexpr int kPreviewLayer = 20;
constexpr const char* kTrailFolder = "BattleRoyale/PrefabsTrails/FallTrailsShop/";

// The gun rent worn in the weapon slot last chosen: the rented gun is the one shown in hand.
std::string EquippedRentInLastSlot() {
  const int32_t slot = WeaponData::Instance().LastSlot();
  for (const std::shared_ptr<Sale>& sale : UserItemSale::GetActiveSales()) {
    const auto gun = std::dynamic_pointer_cast<GunSale>(sale);
    // Sales that are not guns give a null cast and are passed over; the first equipped rent in the
    // slot wins.
    if (gun && gun->GetGunSlot() == slot && gun->equipped()) return gun->itemId;
  }
  return {};
}

// Removes one trailing "(Clone)" of 7 characters, so "Wing(Clone)" becomes "Wing" and other names
// pass unchanged. The length is tested first because the unsigned subtraction would wrap for
// shorter names.
std::string WithoutClone(std::string name) {
  constexpr std::string_view clone = "(Clone)";
  if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0) {
    name.erase(name.size() - clone.size());
  }
  return name;
}

constexpr const char* kCharacterController = "character";

platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
  platform::GameObject* child = platform::GameObject::Create(name);
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  return child;
}

// A suit without a model of its own is the plain figure: the named nodes the character needs
// (hands, feet, arms) and one mesh.
platform::GameObject* PlainFigure(platform::Transform& under, int suitID) {
  platform::GameObject* suit = platform::GameObject::Create("Suit_" + std::to_string(suitID));
  suit->GetTransform().SetParent(&under, false);
  // The node names here must match those SetUpSuit looks up. Without Weapon_Point_Right in
  // particular, SpawnWeapon would wait frame after frame for a hand.
  platform::GameObject* arms = Child(suit, "Arms_Parent");
  Child(arms, "Weapon_Point_Right");
  Child(arms, "Weapon_Point_Left");
  Child(suit, "Foot_Right");
  Child(suit, "Foot_Left");
  Child(suit, "Standart_Mesh")->AddComponent<platform::MeshRenderer>();
  suit->AddComponent<platform::Animator>()->LoadController(kCharacterController);
  return suit;
}

platform::Ref<platform::Transform> Node(platform::GameObject* suit, std::string_view name) {
  return platform::Ref<platform::Transform>(PropManager::FindTransform(&suit->GetTransform(), name));
}

// Changes the y angle and keeps the other two. A null node is ignored, so callers can pass a
// reference that found nothing.
void SetVerticalAngle(platform::Transform* node, float degrees) {
  if (!node) return;
  glm::vec3 angles = node->LocalEulerAngles();
  angles.y = degrees;
  node->SetLocalEulerAngles(angles);
}

}  // namespace

void ShopCharacter::Awake() { Create(); }
void ShopCharacter::OnDestroy() { Destroyed(); }

void ShopCharacter::Create() {
  // A figure already marked as a group member keeps that state and does not listen for the
  // shop-wide reset, which would put the player's own weapon on it.
  if (state != State::GroupMember) {
    state = State::BaseShop;
    Events::onResetShopCharacter.Add(Listener<>(this, &ShopCharacter::ResetModel));
  }
  // Forgets the remembered suit, so that SetUpSuit does not take the current one for already built
  // and return early.
  curSuitId = -1;
  SetUpCurrentSuit();
}

void ShopCharacter::Destroyed() { Events::onResetShopCharacter.Remove(ListenerKey::Of(this, &ShopCharacter::ResetModel)); }

// Ends an emotion, flight, flier or trail state but leaves a group member as it is. The weapon and
// skin methods call it because what they show belongs to the plain shop view.
void ShopCharacter::ToBaseShop() {
  if (state != State::GroupMember) state = State::BaseShop;
}

void ShopCharacter::SetUpSuit(int suitID) {
  if (suitID == curSuitId) return;
  curSuitId = suitID;
  if (suitObj) platform::Object::DestroyImmediate(suitObj.Get());
  platform::GameObject* suit = nullptr;
  // A missing template and a failed instantiation both lead to the plain figure, so the code below
  // can rely on a suit being there.
  if (std::optional<platform::ObjectTemplate> model = UserSuits::Instance().GetSuitObject(static_cast<int16_t>(suitID))) {
    suit = model->Instantiate(&GetTransform(), false);
  }
  if (!suit) suit = PlainFigure(GetTransform(), suitID);
  platform::Transform& placed = suit->GetTransform();
  placed.SetLocalPosition(glm::vec3(0.0f));
  placed.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  placed.SetLocalScale(glm::vec3(1.0f));
  PropManager::SetLayerRecursively(suit, GetGameObject().Layer());
  suitObj = platform::Ref<platform::GameObject>(suit);
  // The old references pointed into the model just destroyed, so each one is looked up again. A
  // node the new model lacks leaves an empty reference, which is why later uses test for it.
  _arms = Node(suit, "Arms_Parent");
  _weaponSpawnPointRight = Node(suit, "Weapon_Point_Right");
  _weaponSpawnPointLeft = Node(suit, "Weapon_Point_Left");
  _legRight = Node(suit, "Foot_Right");
  _legLeft = Node(suit, "Foot_Left");
  SetVerticalAngle(_arms.Get(), 0.0f);
  platform::Transform* mesh = PropManager::FindTransform(&placed, "Standart_Mesh");
  // Without a mesh node the suit's root stands in, and a skin is then applied from the root down.
  _characterMesh = platform::Ref<platform::GameObject>(mesh ? &mesh->GetGameObject() : suit);
  _animator = platform::Ref<platform::Animator>(suit->GetComponentInChildren<platform::Animator>(true));
  // Comes last, since the reset uses the hand, mesh and animator found above.
  ResetModel();
}

void ShopCharacter::SetUpCurrentSuit() { SetUpSuit(UserSuits::Instance().CurrentSuit()); }

// Works as a toggle: any other suit is replaced by the default one, and the default one by the
// player's current suit. If that is the default too, SetUpSuit returns without rebuilding.
void ShopCharacter::SwitchSuitToDefault() {
  if (curSuitId != UserSuits::DEFAULT_SUIT) {
    SetUpSuit(UserSuits::DEFAULT_SUIT);
  } else {
    SetUpCurrentSuit();
  }
}

// The order matters. The state goes back first, or SpawnWeapon would stop at ShowTrail; the flier
// and trails go next, which also shows the right hand again before a weapon is put in it. The
// empty name lets GrabWeapon choose from the player's own weapons.
void ShopCharacter::ResetModel() {
  ToBaseShop();
  ResetFlier();
  GrabWeapon("");
  ResetModelSkin();
  ResetModelArmor(false);
  ResetEmotion();
}

void ShopCharacter::DestroyTrails() {
  for (auto& trail : _trails) {
    if (trail) platform::Object::Destroy(trail.Get());
    trail = {};
  }
}

void ShopCharacter::ResetFlier() {
  // The position, and the parent's scale and rotation, are restored for an object named "Model"
  // and left alone for others.
  if (GetGameObject().Name() == "Model") {
    GetTransform().SetLocalPosition(glm::vec3(0.0f));
    if (platform::Transform* parent = GetTransform().Parent()) {
      parent->SetLocalScale(glm::vec3(HERO_SHOP_SIZE));
      parent->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
  }
  if (_flier) platform::Object::Destroy(_flier.Get());
  _flier = {};
  DestroyTrails();
  SetEnabled(true);
  // DestroyModelWeapon hides this node, and a new weapon hung from it would stay hidden too.
  if (_weaponSpawnPointRight) _weaponSpawnPointRight->GetGameObject().SetActive(true);
  SetAnimatorBool("fly", false);
  SetAnimatorBool("shop", true);
}

// Suits bring their own animators, so a parameter the current one lacks is skipped.
void ShopCharacter::SetAnimatorBool(std::string_view name, bool value) {
  if (_animator && _animator->HasParameter(name)) _animator->SetBool(name, value);
}

// A negative layer searches them all and plays the state on the first that has it: with 3 layers,
// -1 tries 0 to 2, while 1 tries layer 1 alone. If no layer has the state, the current animation
// goes on.
void ShopCharacter::PlayState(std::string_view stateName, int layer) {
  if (!_animator) return;
  const int first = layer >= 0 ? layer : 0;
  const int last = layer >= 0 ? layer : _animator->LayerCount() - 1;
  for (int i = first; i <= last; ++i) {
    if (!_animator->HasState(i, stateName)) continue;
    _animator->Play(stateName, i, 0.0f);
    return;
  }
}

// Compares the clip's name, not the state's, and takes the first match across the layers. Without
// a controller or a match the result is 0, and PlayAndWait then does not wait before showing the
// weapon.
float ShopCharacter::GetAnimationDuration(const platform::Animator* controller, std::string_view animationName) {
  const platform::AnimatorController* data = controller ? controller->Controller() : nullptr;
  if (!data) return 0.0f;
  for (const platform::AnimatorLayerData& layer : data->layers)
    for (const platform::AnimatorStateData& state : layer.states)
      if (state.clip == animationName) return state.length;
  return 0.0f;
}

// The name is chosen in steps: the one given, the rented gun worn in the last slot, the first of
// the user's weapons, then the default. With an empty argument, no rent and NONE in the first
// place, DefaultWeapon is used. When equipWeapon is off, the state is still reset but the weapon
// stays as it was.
void ShopCharacter::GrabWeapon(const std::string& wpn) {
  ToBaseShop();
  if (!equipWeapon) return;
  std::string name = wpn;
  if (name.empty()) name = EquippedRentInLastSlot();
  if (name.empty()) {
    name = WeaponData::Instance().userWeapons[0];
    if (name == WeaponData::NONE || name.empty()) {
      platform::Log::Warning("Weapon is None. Grab default weapon Weapon_23");
      name = DefaultWeapon;
    }
  }
  _currentWeapon = name;
  // On an inactive object the name is just remembered, and OnEnable spawns the weapon later.
  // Stopping the previous task keeps two quick choices from both spawning.
  if (GetGameObject().ActiveInHierarchy()) {
    StopTask(_weaponSequence);
    _weaponSequence = StartTask(SpawnWeapon());
  }
}

platform::Task ShopCharacter::SpawnWeapon() {
  while (!_weaponSpawnPointRight) co_await platform::WaitForNextFrame{};
  // Tested after the wait, because a trail preview may have begun meanwhile. Its first trail hangs
  // from this same hand, and clearing the children below would remove it.
  if (state == State::ShowTrail) co_return;
  platform::Transform* hand = _weaponSpawnPointRight.Get();
  PropManager::DestroyAllChildren(hand);
  _spawnedWeapon = {};
  platform::GameObject* weapon = SpawnWeaponModel ? SpawnWeaponModel(_currentWeapon, hand) : nullptr;
  if (!weapon) co_return;  // the loader logged the missing model
  weapon->GetTransform().SetLocalScale(glm::vec3(1.0f));
  // Replaces the 45 degree turn that the flier and trail previews give the parent; the next line
  // undoes the 0.8 scale of a trail preview.
  if (platform::Transform* parent = GetTransform().Parent()) parent->SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
  GetTransform().SetLocalScale(glm::vec3(1.0f));
  PropManager::SetLayerRecursively(weapon, GetGameObject().Layer());
  _spawnedWeapon = platform::Ref<platform::GameObject>(weapon);
  // A negative number means that no gun set is put on the weapon.
  if (BattleRoyaleGunSkin >= 0) SpawnBattleRoyaleGunSkin(BattleRoyaleGunSkin);
}

void ShopCharacter::SpawnBattleRoyaleGunSkin(int32_t setId) {
  if (_weaponSpawnPointRight && SpawnGunSet) SpawnGunSet(_currentWeapon, _weaponSpawnPointRight.Get(), setId);
}

// Hides both hands and stops the spawn task as well, so that a weapon still on its way does not
// appear in the preview that follows.
void ShopCharacter::DestroyModelWeapon() {
  if (_weaponSpawnPointRight) _weaponSpawnPointRight->GetGameObject().SetActive(false);
  if (_weaponSpawnPointLeft) _weaponSpawnPointLeft->GetGameObject().SetActive(false);
  StopTask(_weaponSequence);
  if (_spawnedWeapon) platform::Object::Destroy(_spawnedWeapon.Get());
  _spawnedWeapon = {};
}

void ShopCharacter::ChangeWeaponView(bool shown) {
  if (_spawnedWeapon) _spawnedWeapon->SetActive(shown);
}

void ShopCharacter::SetSkin(const std::string& skinName) {
  ToBaseShop();
  std::shared_ptr<platform::Material> material = platform::MaterialLibrary::Load("Skins/" + skinName);
  if (material && _characterMesh) PropManager::SetMaterialRecursively(_characterMesh.Get(), material);
}

void ShopCharacter::SetSkin(const std::shared_ptr<platform::Material>& skinMaterial) {
  // Tested before the state is touched, so a suit without skin support leaves the current preview
  // as it is.
  if (!UserSuits::IsSupportSkins(static_cast<int16_t>(curSuitId))) return;
  ToBaseShop();
  if (skinMaterial && _characterMesh) PropManager::SetMaterialRecursively(_characterMesh.Get(), skinMaterial);
}

void ShopCharacter::ResetModelSkin() {
  // A group member keeps the skin it was given; the one set below is the local player's.
  if (state == State::GroupMember) return;
  SetSkin(UserCustomization::GetUglyMaterialSkin(UserCustomization::Instance().GetUglyNameCurrentSkin()));
}

void ShopCharacter::ResetModelArmor(bool resetHard) { Events::BroadcastString(resetHard ? "ClearArmor" : "WearShopArmor"); }

void ShopCharacter::PlayEmotion(const std::string& emotionName) {
  state = State::Emotion;
  // Stops the previous loop first, or two loops would take turns showing and hiding the weapon.
  ResetEmotion();
  playingEmotion = emotionName;
  // The emotion clips carry no length here: a play shows the weapon again at once and
  // repeats every interval.
  if (GetGameObject().ActiveInHierarchy())
    _emotionSequence = StartTask(PlayAndWait(emotionName, GetAnimationDuration(_animator.Get(), emotionName)));
}

void ShopCharacter::ResetEmotion() {
  StopTask(_emotionSequence);
  _emotionSequence = {};
}

// Repeats until ResetEmotion stops the task. The name is taken by value because the task outlives
// the call that started it, and a reference could dangle after the first wait.
platform::Task ShopCharacter::PlayAndWait(std::string animationName, float duration) {
  while (true) {
    ChangeWeaponView(false);
    playingEmotion = animationName;
    PlayState(animationName, EmotionLayer);
    co_await platform::WaitForSecondsRealtime(duration);
    ChangeWeaponView(true);
    co_await platform::WaitForSecondsRealtime(EMOTION_INTERVAL);
  }
}

void ShopCharacter::StartAnimation(const std::string& animName) {
  // The name "fly" also takes off the armour, sets the animator flag and changes the state to
  // BaseFly; other names just play their state.
  if (animName == "fly") {
    Events::BroadcastString("ClearArmor");
    SetAnimatorBool("fly", true);
    state = State::BaseFly;
  }
  PlayState(animName);
}

void ShopCharacter::SetUpBattleRoyaleFly() {
  StartAnimation("fly");
  // The quaternion has w 1 and x -0.3, so once normalised it is a turn of about 33 degrees around
  // the x axis, in the negative direction.
  GetTransform().SetLocalRotation(glm::normalize(glm::quat(1.0f, -0.3f, 0.0f, 0.0f)));
}

void ShopCharacter::SpawnFlier(const std::string& flierName) {
  if (flierName.empty()) return;
  // Asking for the flier already shown changes nothing, so a rebuild has to clear the reference
  // first.
  if (_flier && WithoutClone(_flier->Name()) == flierName) return;
  if (_flier) platform::Object::Destroy(_flier.Get());
  _flier = {};
  state = State::ShowFlier;
  DestroyModelWeapon();
  Events::BroadcastString("ClearArmor");
  SetEnabled(false);
  platform::GameObject* flier = platform::Resources::Instantiate("BattleRoyale/" + flierName, &GetTransform());
  if (!flier) return;
  // The plain name is what the check above compares on the next call and what RebuildFlier reads
  // back.
  flier->SetName(flierName);
  _flier = platform::Ref<platform::GameObject>(flier);
  PropManager::SetLayerRecursively(&GetGameObject(), kPreviewLayer);
  SetVerticalAngle(_arms.Get(), 0.0f);
  const std::optional<FlierPlacement> placement = FlierShopSetup ? FlierShopSetup(*flier) : std::nullopt;
  if (platform::Transform* parent = GetTransform().Parent()) {
    // Without a placement the scale and position stay as they were, while the turn of 45 degrees
    // and the tilt of 8 still apply.
    if (placement) parent->SetLocalScale(glm::vec3(HERO_SHOP_SIZE * placement->scale));
    parent->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
  }
  if (placement) GetTransform().SetLocalPosition(placement->position);
  GetTransform().SetLocalEulerAngles({8.0f, 0.0f, 0.0f});
  SetAnimatorBool("fly", true);
  SetAnimatorBool("shop", false);
  // Idle is the fallback: PlayState does nothing for an unknown state, so a flier without a state
  // of its own name leaves the figure in Idle.
  PlayState("Idle");
  PlayState(flierName);
}

void ShopCharacter::SpawnTrail(const std::string& trailName) {
  if (trailName.empty()) return;
  if (_trails[0] && WithoutClone(_trails[0]->Name()) == trailName) return;
  DestroyTrails();
  DestroyModelWeapon();
  // The trails hang from the hands, which DestroyModelWeapon has just hidden; the weapon itself
  // stays gone.
  if (_weaponSpawnPointRight) _weaponSpawnPointRight->GetGameObject().SetActive(true);
  if (_weaponSpawnPointLeft) _weaponSpawnPointLeft->GetGameObject().SetActive(true);
  StartAnimation("fly");
  // Has to follow StartAnimation, which leaves the state at BaseFly. A spawn that is resumed later
  // looks for ShowTrail and then leaves the hands alone.
  state = State::ShowTrail;
  // A missing node or resource leaves the slot empty and the others go on. Slot 0 matters most, as
  // the repeat check above reads the trail's name from it.
  const auto place = [&](size_t slot, platform::Transform* point, bool shifted) {
    if (!point) return;
    platform::GameObject* trail = platform::Resources::Instantiate(kTrailFolder + trailName + "Line", point);
    if (!trail) return;
    trail->SetName(trailName);
    if (shifted) trail->GetTransform().SetLocalPosition({-0.2f, 0.0f, 0.0f});
    _trails[slot] = platform::Ref<platform::GameObject>(trail);
  };
  place(0, _weaponSpawnPointRight.Get(), false);
  place(1, _weaponSpawnPointLeft.Get(), false);
  // A value of 0 gives four trails, two on the hands and two on the feet; any other value gives
  // the hands alone.
  if (PropManager::GetItemInt(trailName, "OnlyArms") == 0) {
    place(2, _legLeft.Get(), true);
    place(3, _legRight.Get(), true);
  }
  PropManager::SetLayerRecursively(&GetGameObject(), kPreviewLayer);
  GetTransform().SetLocalScale(glm::vec3(0.8f));
  if (platform::Transform* parent = GetTransform().Parent()) parent->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
  GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
}

void ShopCharacter::RebuildFlier() {
  if (state != State::ShowFlier || !_flier) return;
  // Read before the flier is destroyed, since the name lives on that object. Clearing the
  // reference then gets SpawnFlier past its check for a flier already shown.
  const std::string name = WithoutClone(_flier->Name());
  platform::Object::Destroy(_flier.Get());
  _flier = {};
  SpawnFlier(name);
}

// Brings back what the state says was showing. The weapon is spawned from the remembered name,
// which covers one chosen while the object was inactive. An emotion or a group member restores
// nothing here.
void ShopCharacter::OnEnable() {
  switch (state) {
    case State::BaseShop:
      StopTask(_weaponSequence);
      _weaponSequence = StartTask(SpawnWeapon());
      break;
    case State::BaseFly:
      StopTask(_weaponSequence);
      _weaponSequence = StartTask(SpawnWeapon());
      StartAnimation("fly");
      break;
    case State::ShowTrail:
      StartAnimation("fly");
      break;
    case State::ShowFlier:
      RebuildFlier();
      break;
    default:
      break;
  }
}

// Written again on each late update, so the 0 degrees set by SetUpSuit lasts until the next one
// runs.
void ShopCharacter::LateUpdate() { SetVerticalAngle(_arms.Get(), 25.0f); }

void GarageCharacter::Create() {
  // The base call builds the figure before the listeners are added, so no event reaches a
  // half-built one. The casts are there because the listened methods belong to ShopCharacter.
  ShopCharacter::Create();
  UserSuits::OnSuitChanged.Add(Listener<>(static_cast<ShopCharacter*>(this), &ShopCharacter::SetUpCurrentSuit));
  UserSkins::OnSkinChanged.Add(Listener<>(static_cast<ShopCharacter*>(this), &ShopCharacter::SwitchSuitToDefault));
  UserSkinsCustom::OnSkinChanged.Add(Listener<>(static_cast<ShopCharacter*>(this), &ShopCharacter::SwitchSuitToDefault));
  Events::broadcastString.Add(Listener<const std::string&>(this, &GarageCharacter::OnMessage));
}

// Takes back each listener under the same object and method it was added with. One left behind
// would let an event call a destroyed object.
void GarageCharacter::Destroyed() {
  ShopCharacter::Destroyed();
  UserSuits::OnSuitChanged.Remove(ListenerKey::Of(static_cast<ShopCharacter*>(this), &ShopCharacter::SetUpCurrentSuit));
  UserSkins::OnSkinChanged.Remove(ListenerKey::Of(static_cast<ShopCharacter*>(this), &ShopCharacter::SwitchSuitToDefault));
  UserSkinsCustom::OnSkinChanged.Remove(
      ListenerKey::Of(static_cast<ShopCharacter*>(this), &ShopCharacter::SwitchSuitToDefault));
  Events::broadcastString.Remove(ListenerKey::Of(this, &GarageCharacter::OnMessage));
}

void GarageCharacter::OnMessage(const std::string& message) {
  // The reset reaches every character listening for it, not just this one. The armour messages
  // that ResetModel sends do not match this text, so one reset does not set off another.
  if (message == "ChangeGender") Events::OnResetShopCharacter();
}
