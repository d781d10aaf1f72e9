#include "match/battleroyale/LootScene.h"

#include <string>
#include <string_view>

#include "match/BattleRoyaleObject.h"
#include "match/battleroyale/BattleRoyaleBoxes.h"
#include "match/battleroyale/PickupHolder.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/realtime/NetworkView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureMarker.h"
#include "platform/resource/Resources.h"
#include "rooms/SceneObjectInstantiater.h"

namespace BattleRoyale {
namespace {

void BuildModel(platform::GameObject& root) { root.AddComponent<platform::MeshRenderer>(); }

// Loot and containers on the scene picture's plan: small discs that face nowhere.
void MarkOnPlan(platform::GameObject& root, const glm::vec4& colour, float radius) {
  auto* marker = root.AddComponent<platform::PictureMarker>(colour, "", radius);
  marker->showFacing = false;
}

// A container stands on its place's ground point, about as tall as an avatar, so that the
// slot-2 tool of a player facing it reaches it straight ahead; a box around the ground point
// would sink half into the ground, under every strike's line.
constexpr glm::vec3 kContainerSize(1.2f, 2.0f, 1.2f);

// The container's record is named by its model, the one child.
void BuildContainer(platform::GameObject& root, const std::string& key) {
  root.AddComponent<platform::BoxCollider>(kContainerSize, glm::vec3(0.0f, kContainerSize.y / 2.0f, 0.0f));
  platform::GameObject* model = platform::GameObject::Create(key);
  model->GetTransform().SetParent(&root.GetTransform(), false);
  model->AddComponent<platform::MeshRenderer>();
  root.AddComponent<BattleRoyaleBoxes>()->child = &model->GetTransform();
  MarkOnPlan(root, {0.62f, 0.42f, 0.22f, 1.0f}, 0.6f);
}

void BuildHolder(platform::GameObject& root) {
  auto* trigger = root.AddComponent<platform::SphereCollider>();
  trigger->SetRadius(PickupRadius);
  trigger->SetIsTrigger(true);
  root.AddComponent<PickupHolder>();
  MarkOnPlan(root, {1.0f, 0.85f, 0.2f, 1.0f}, 0.35f);
}

}  // namespace

void RegisterLootTemplates() {
  for (std::string_view name : platform::SharedGameData().Keys("BR_Resources")) {
    const std::string key(name);
    platform::Resources::RegisterTemplate(std::string(BattleRoyaleObject::ConsumablePath) + key, &BuildModel);
    platform::Resources::RegisterTemplate(std::string(BattleRoyaleObject::ResourcePath) + key,
                                          [key](platform::GameObject& root) { BuildContainer(root, key); });
  }
}

SceneObjectInstantiater* AddSceneObjects() {
  if (SceneObjectInstantiater* live = SceneObjectInstantiater::Instance.Get()) return live;
  platform::GameObject* places = platform::GameObject::Find("BonusPlaces");
  if (!places) places = platform::GameObject::Create("BonusPlaces");
  platform::GameObject* object = platform::GameObject::Create("SceneObjects");
  object->SetActive(false);  // wakes once its parts are set
  object->AddComponent<platform::NetworkView>()->SetSceneViewId(SceneObjectsViewId);
  auto* objects = object->AddComponent<SceneObjectInstantiater>();
  objects->BonusPlaces = places;
  objects->pickupHolder.emplace(PickupHolderName, &BuildHolder);
  object->SetActive(true);
  return objects;
}

}  // namespace BattleRoyale
