/*
 * Supplies the elements for the five build slots and owns the preview of the chosen one.
 * RegisterTemplates must have run first, because SelectElement loads a template by a path made
 * from the element's id. The preview then moves and places itself in BuildInGameElement, which
 * calls back into SelectElement for the next one. Placed blocks and copies of other players'
 * blocks get their scene-object id here, and BuildInGameDamage uses that id to remove them.
 */
#include "match/build/BuildInGameController.h"

#include <string>

#include "builder/BlocksParamsData.h"
#include "builder/CrossCollider.h"
#include "builder/GeneratedSounds.h"
#include "builder/DidArereConstants.h"
#include "core/PropManager.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/build/BuildInGameDamage.h"
#include "match/build/BuildInGameElement.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureMarker.h"
#include "platform/resource/Resources.h"
#include "platform/storage/Storage.h"
#include "rooms/ModeController.h"
#include "rooms/SectorObject.h"

namespace {

// A wall a person can hide behind: two metres wide and high, a quarter metre thick.
constexpr glm::vec3 kWallSize(2.0f, 2.0f, 0.25f);

platform::GameObject* Child(platform::GameObject& parent, const std::string& name) {
  platform::GameObject* child = platform::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

// The element: its body (named by its catalog key, which gives its hit points) with the
// solid collider, and the overlap probe.
void BuildElementTemplate(platform::GameObject& root, const DidArere::BlocksParamsItem& item) {
  // The body must carry the catalog key as its name, since BuildInGameDamage::Start looks up the
  // hit points by object name.
  platform::GameObject* body = Child(root, item.key);
  // Centred at half its height, the box reaches from y 0 to 2, so the element's origin lies at its
  // foot.
  auto* collider = body->AddComponent<platform::BoxCollider>(kWallSize, glm::vec3(0.0f, kWallSize.y / 2.0f, 0.0f));
  body->AddComponent<platform::MeshRenderer>();
  body->AddComponent<BuildInGameDamage>()->hitScaleTransform = &body->GetTransform();
  body->AddComponent<platform::PictureMarker>(glm::vec4(0.55f, 0.35f, 0.15f, 1.0f), "", 1.0f);
  platform::GameObject* probe = Child(root, "CrossCollider");
  probe->SetLayer(BuildElement::kProbeLayer);
  // Slightly smaller than the wall, 1.9 by 1.9 by 0.2 around the same centre, so that walls
  // standing edge to edge do not count as overlapping.
  auto* trigger = probe->AddComponent<platform::BoxCollider>(kWallSize - glm::vec3(0.1f, 0.1f, 0.05f),
                                                             glm::vec3(0.0f, kWallSize.y / 2.0f, 0.0f));
  trigger->SetIsTrigger(true);
  auto* rigid = probe->AddComponent<platform::Rigidbody>();
  // Kinematic and without gravity, the probe follows the preview instead of falling.
  rigid->SetIsKinematic(true);
  rigid->SetUseGravity(false);
  probe->AddComponent<CrossCollider>();
  auto* element = root.AddComponent<BuildInGameElement>();
  // This collider has to be the first in the list: the element changes the layer of the front
  // collider's object when it starts and when it is placed.
  element->colliders.emplace_back(collider);
  element->heightOffset = 0.0f;
  element->raycastDistance = 6.0f;
  element->buildSound = GeneratedSounds::Tone("build_element", 330.0f, 0.2f, 0.5f);
  root.AddComponent<SectorObject>()->isBuild = true;
}

}  // namespace

void BuildInGameController::RegisterTemplates() {
  for (const DidArere::BlocksParamsItem& item : DidArere::BlocksParamsData::Items()) {
    if (!item.IsInfiniteCount()) continue;
    // The item is captured by value, so the builder does not depend on the loop's reference when
    // it runs later.
    platform::Resources::RegisterTemplate(std::string(DidArere::Constants::PATH_INGAME) + DidArere::Constants::PREFIX_INGAME_NAME + std::to_string(item.id),
                                          [item](platform::GameObject& root) { BuildElementTemplate(root, item); });
  }
}

void BuildInGameController::GiveSceneObjectId(platform::GameObject& block, int id) {
  for (BuildInGameDamage* damage : block.GetComponentsInChildren<BuildInGameDamage>(true)) damage->SceneObjectId = id;
}

// Has to run before the element's Start, which reads isMine to choose between a finished block and
// a preview. An object without the element is left alone and gets no id.
void BuildInGameController::TakeCopy(platform::GameObject& made, int id) {
  auto* element = made.GetComponent<BuildInGameElement>();
  if (!element) return;
  element->isMine = false;
  GiveSceneObjectId(made, id);
}

// In battle royale the first wood item of the slot wins; with no match the id stays 0. Elsewhere
// the id comes from the stored choice, 0 when nothing is stored. The wood cost is filled in both
// ways, but BuildInGameElement charges it only in battle royale.
BuildInGameElementData BuildInGameController::GetInGameElement(int slot) {
  BuildInGameElementData data;
  if (ModeController::IsBattleRoyale()) {
    for (const DidArere::BlocksParamsItem& item : DidArere::BlocksParamsData::Items()) {
      if (item.slot == slot && item.set == DidArere::BuildElementSet::WOOD) {
        data.id = item.id;
        break;
      }
    }
  } else {
    data.id = platform::Storage::Protected().GetInt(DidArere::Constants::PREFIX_PREFS_SELECTED + std::to_string(slot), 0);
  }
  const std::string key = DidArere::Constants::PREFIX_NAME + std::to_string(data.id);
  data.needResources[BattleRoyaleResources::ResType::WOOD] = PropManager::GetItemInt(key, "WOOD");
  return data;
}

std::array<BuildInGameElementData, 5> BuildInGameController::GetElements() {
  std::array<BuildInGameElementData, 5> elements;
  for (int slot = 0; slot < 5; ++slot) elements[static_cast<size_t>(slot)] = GetInGameElement(slot);
  return elements;
}

void BuildInGameController::SelectElement(int slot, bool deleteOld) {
  // A slot outside 0 to 4 is ignored and the present preview stays.
  if (slot < 0 || slot >= 5) return;
  SelectElement(DidArere::Constants::PREFIX_INGAME_NAME + std::to_string(GetInGameElement(slot).id), deleteOld);
}

// deleteOld is false when the old preview has just become a placed block: currentElement still
// points to that block, and DeselectElement would destroy it.
void BuildInGameController::SelectElement(const std::string& nameElement, bool deleteOld) {
  if (deleteOld) DeselectElement();
  const std::string path = std::string(DidArere::Constants::PATH_INGAME) + nameElement;
  if (!platform::Resources::LoadTemplate(path)) {
    platform::Log::Warning("BuildInGameController: no element \"{}\"", path);
    // Dropping the reference matters after a placement, or a later DeselectElement would remove
    // the placed block.
    currentElement = {};
    return;
  }
  platform::GameObject* made = platform::Resources::Instantiate(path, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!made) return;
  // SetupElement reads the element id back out of this name and also passes it on to select the
  // next preview.
  made->SetName(nameElement);
  currentElement = made;
}

void BuildInGameController::DeselectElement() {
  if (platform::GameObject* preview = currentElement.Get()) platform::Object::Destroy(preview);
  currentElement = {};
}

bool BuildInGameController::WeCanBuildSomething() {
  const BattleRoyaleResources& resources = BattleRoyaleCraftState::Resource();
  for (const BuildInGameElementData& data : GetElements()) {
    if (resources.EnoughRes(data.needResources)) return true;
  }
  return false;
}

void BuildInGameController::Awake() { instance = this; }

void BuildInGameController::OnDestroy() {
  // Another controller may have taken over in its Awake already, so only the registered one clears
  // the reference.
  if (instance.Get() == this) instance = {};
  DeselectElement();
}

void BuildInGameController::ResetForTests() {
  instance = {};
  placedBlocks = 0;
  brokenBlocks = 0;
}
