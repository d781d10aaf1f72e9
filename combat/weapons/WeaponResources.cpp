/*
 * Turns weapon catalog records into model templates. At registration a record's type, slot and
 * optional settings are read into plain values, and a builder holding copies of them is stored
 * under the model's path. When the builder is run on an empty root object it adds the controller,
 * the clips and the muzzle objects that suit the gun type. The effects other than the tracer get
 * an empty template, just enough for their path to exist. The catalogs and the accepted weapon
 * names have to be in place before registration, since nothing here reads them again afterwards.
 */
#include "combat/weapons/WeaponResources.h"

#include <string_view>

#include <string>

#include "combat/weapons/FlameParticleHelper.h"
#include "combat/weapons/LineTrail.h"
#include "combat/weapons/WeaponController.h"
#include "combat/weapons/WeaponModelsLoader.h"
#include "combat/weapons/WeaponParamsHelper.h"
#include "platform/anim/Animation.h"
#include "platform/gamedata/GameDataRecord.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resource/Resources.h"

namespace {
// The comparison is exact and case-sensitive, and text that matches no entry falls back to Gun:
// "Beam" gives Beam, while "beam" gives Gun.
GunType GunTypeOf(std::string_view text) {
  static constexpr std::pair<std::string_view, GunType> kTypes[] = {
      {"Gun", GunType::Gun},         {"Shotgun", GunType::Shotgun},   {"Melee", GunType::Melee},
      {"Grenade", GunType::Grenade}, {"Flamethrower", GunType::Flamethrower}, {"Bow", GunType::Bow},
      {"RocketLauncher", GunType::RocketLauncher}, {"Beam", GunType::Beam}, {"Impulse", GunType::Impulse}};
  for (const auto& [name, type] : kTypes) {
    if (name == text) return type;
  }
  return GunType::Gun;
}

// The settings a model carries beyond the item data; a record may name them.
struct ModelSettings {
  // The initial values double as the fallbacks for fields a record leaves out, so changing one
  // changes every model whose record is silent about it.
  float timeToDamage = WeaponResources::MeleeTimeToDamage;
  float radiusDamage = 0.5f;
  bool areaDamage = false;
  bool scopeAvailable = false;
  bool sniperScope = false;
  float scopeFactor = 1.0f;
  std::string whizzbang = "Whizzbangs/Grenade_1";  // what a thrown weapon releases
  float timeToSpawnWhizzbang = 0.0f;
};

// A field that is not found keeps the default, so a record with only RadiusDamage 2 yields radius
// 2 and still 0.25 s to damage. Flags are stored as integers, and any value but 0 switches them
// on.
ModelSettings SettingsOf(const platform::GameDataRecord& record) {
  ModelSettings settings;
  settings.timeToDamage = record.FindFloat("TimeToDamage").value_or(settings.timeToDamage);
  settings.radiusDamage = record.FindFloat("RadiusDamage").value_or(settings.radiusDamage);
  settings.areaDamage = record.FindInt("AreaDamage").value_or(0) != 0;
  settings.scopeAvailable = record.FindInt("IsScopeAvailable").value_or(0) != 0;
  settings.sniperScope = record.FindInt("IsSniperScope").value_or(0) != 0;
  settings.scopeFactor = record.FindFloat("ScopeFactor").value_or(settings.scopeFactor);
  if (auto whizzbang = record.Find("Whizzbang")) settings.whizzbang = std::string(*whizzbang);
  settings.timeToSpawnWhizzbang = record.FindFloat("TimeToSpawnWhizzbang").value_or(0.0f);
  return settings;
}

// The position is set after parenting, so it is an offset from the parent.
void AddChild(platform::GameObject& parent, platform::GameObject& child, const glm::vec3& at) {
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  child.GetTransform().SetLocalPosition(at);
}

// The muzzle is built as a chain: root, then "FirePoint" 0.6 ahead of it on z, then "Flare" under
// the fire point, so moving the fire point carries the flash along.
void BuildModel(platform::GameObject& root, GunType type, int slot, const ModelSettings& settings) {
  auto* controller = root.AddComponent<WeaponController>();
  controller->CurrentGunType = type;
  controller->CharacterAnimation = slot;
  // The tracer is the starting value for every type, and only the four projectile types replace
  // it. A Bow record without "Whizzbang" therefore releases "Whizzbangs/Grenade_1", while a Gun
  // record that names one still uses the tracer.
  controller->WhizzbangPath = WeaponResources::TracerPath;
  if (type == GunType::Grenade || type == GunType::RocketLauncher || type == GunType::Bow || type == GunType::Impulse) {
    controller->WhizzbangPath = settings.whizzbang;
    controller->TimeToSpawnWhizzbang = settings.timeToSpawnWhizzbang;
  }
  controller->TimeToDamage = settings.timeToDamage;
  controller->RadiusDamage = settings.radiusDamage;
  controller->AreaDamage = settings.areaDamage;
  controller->IsScopeAvailable = settings.scopeAvailable;
  controller->IsSniperScope = settings.sniperScope;
  controller->ScopeFactor = settings.scopeFactor;
  auto* animation = root.AddComponent<platform::Animation>();
  animation->AddClip({"idle", 1.0f, platform::WrapMode::Loop});
  animation->AddClip({"shoot", WeaponResources::ShootClipLength, platform::WrapMode::Once});
  animation->AddClip({"reload", WeaponResources::ReloadClipLength, platform::WrapMode::Once});
  // Only beams get the two spin clips; their 0.3 s each comes on top of the three clips shared by
  // all types.
  if (type == GunType::Beam) {
    animation->AddClip({"shoot_start", WeaponResources::BeamSpinClipLength, platform::WrapMode::Once});
    animation->AddClip({"shoot_stop", WeaponResources::BeamSpinClipLength, platform::WrapMode::Once});
  }
  if (type == GunType::Flamethrower) {
    platform::GameObject* emitter = platform::GameObject::Create("Emitter");
    // Without this the flame would start as soon as the model appears instead of when the weapon
    // fires.
    emitter->AddComponent<platform::ParticleSystem>()->playOnAwake = false;
    AddChild(root, *emitter, {0.0f, 0.0f, 0.6f});
  }
  auto* points = root.AddComponent<WeaponParamsHelper>();
  platform::GameObject* firePoint = platform::GameObject::Create("FirePoint");
  firePoint->GetTransform().SetParent(&root.GetTransform(), false);
  firePoint->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.6f});
  platform::GameObject* flare = platform::GameObject::Create("Flare");
  flare->GetTransform().SetParent(&firePoint->GetTransform(), false);
  // The beam is drawn by this renderer, so hiding the flash object hides the beam with it.
  if (type == GunType::Beam) flare->AddComponent<platform::LineRenderer>();
  // A flamethrower's flash is flame: it stays in the view while shown (its "Emitter" is the
  // weapon's own to move).
  if (type == GunType::Flamethrower) flare->AddComponent<FlameParticleHelper>();
  // The flash starts hidden, and is switched off only after its components have been added.
  flare->SetActive(false);
  // The two lists are filled together, so index 0 of one belongs to index 0 of the other; a model
  // with more barrels must keep them in step.
  points->firePoints.emplace_back(&firePoint->GetTransform());
  points->flares.emplace_back(flare);
}

// Keys that are not weapon names are skipped. A record without a type becomes a Gun, and one
// without a slot gets slot 1.
void RegisterModels(std::string_view schema, const char* folder) {
  for (const platform::GameDataRecord* record : platform::SharedGameData().Records(schema)) {
    const std::string key(record->Key());
    if (!WeaponModelsLoader::IsWeaponName(key)) continue;
    const GunType type = GunTypeOf(record->Find("type").value_or("Gun"));
    const int slot = record->FindInt("Slot").value_or(1);
    const ModelSettings settings = SettingsOf(*record);
    // Everything is captured by value because the locals of this loop pass are gone by the time
    // the stored builder runs.
    platform::Resources::RegisterTemplate(std::string(folder) + "/" + key, [type, slot, settings](platform::GameObject& root) {
      BuildModel(root, type, slot, settings);
    });
  }
}

void RegisterEffect(const char* path) {
  platform::Resources::RegisterTemplate(path, [](platform::GameObject&) {});
}
}  // namespace

void WeaponResources::RegisterAll() {
  // "PlayerGuns" and "Grenades" share a folder, so a key present in both ends up with the grenade
  // record's model, the one registered last.
  RegisterModels("PlayerGuns", WeaponModelsLoader::Folders[0]);
  RegisterModels("BR_Guns", WeaponModelsLoader::Folders[1]);
  RegisterModels("Grenades", WeaponModelsLoader::Folders[0]);  // the slot bar's grenades
  platform::Resources::RegisterTemplate(TracerPath, [](platform::GameObject& root) {
    root.AddComponent<platform::LineRenderer>();
    root.AddComponent<LineTrail>();
  });
  for (const char* path : PooledEffects) {
    // The tracer is in the list too, and registering it here would replace its real template with
    // an empty one. The views compare the text of the paths rather than their pointers.
    if (std::string_view(path) != TracerPath) RegisterEffect(path);
  }
}
