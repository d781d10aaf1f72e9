/*
 * Moves the preview of a build element with the player's view and turns it into a placed block on
 * fire. Start splits the two lives of the object: a copy of another player's block is finished at
 * once, while an own one becomes a see-through trigger. Each frame Update then snaps it to the
 * grid, checks height and resources, colours it and waits for the fire flag. SetupElement makes it
 * solid, registers it for removal by id and asks BuildInGameController for the next preview. The
 * flag setuped marks the change; BuildInGameDamage also reads it to keep previews from exploding.
 */
#include "match/build/BuildInGameElement.h"

#include <cmath>
#include <string>

#include "bots/story/CinematicEyes.h"
#include "builder/BindingsOnElement.h"
#include "builder/CrossCollider.h"
#include "builder/DidArereConstants.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/GainedResources.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/build/BuildInGameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "rooms/CustomMapObjectInstantiator.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/SceneObjectInstantiater.h"
#include "rooms/SectorObject.h"
#include "tasks/SoftTaskController.h"
#include "ui/Inventory.h"

namespace {

// The aiming rays meet only this layer. SetupElement moves a placed block onto it, so the next
// preview can be aimed at that block.
constexpr uint32_t kDefaultLayerMask = 1u << BuildElement::kDefaultLayer;
constexpr const char* kRoomFullKey = "1315";
constexpr const char* kBuildHintDoneKey = "1060";
constexpr float kBuildHintSeconds = 10.0f;
constexpr float kGrowSeconds = 0.2f;

// The building notices of the battle-royale resource strip: the height warning, else the cost
// of the element of the current build slot, red when it cannot be afforded.
void ShowBuildNotices(bool notTooHigh, bool enoughResources) {
  GainedResources* strip = GainedResources::instance.Get();
  if (!strip) return;
  if (notTooHigh) {
    strip->HideMessageHigh();
  } else {
    strip->ShowMessageHigh();
  }
  // The cost is that of the current build slot, the same one IsResEnought tests and SetupElement
  // charges.
  strip->CostBuilding(BuildInGameController::GetInGameElement(Inventory::LastBuildSlot).needResources, !enoughResources);
}

// The first block placed while the build hint is on ends the hint with its closing message.
void EndBuildHint() {
  if (!BattleRoyaleController::BuildTutorialActive()) return;
  if (CinematicEyes* eyes = CinematicEyes::Instance(); eyes && eyes->storyMessage) {
    eyes->storyMessage->ShowMessage(platform::Localization::Get(kBuildHintDoneKey), kBuildHintSeconds, 0);
  }
  // Set even when there is no story message to show.
  BattleRoyaleController::BRTrainingBuild = 1;
}

}  // namespace

// Rounds to a multiple of precision, then shifts by offset back towards the value. With precision
// 2 and offset 1, both 2.6 (rounded down to 2, plus 1) and 3.4 (rounded up to 4, minus 1) give 3,
// the middle of their cell. With offset 0 it is plain rounding. A precision of zero or less
// returns the value unchanged, without the offset.
float BuildInGameElement::roundPrecisionWithOffset(float value, float precision, float offset) {
  if (!(precision > 0.0f)) return value;
  const float q = value / precision;
  const float r = std::nearbyint(q);  // halves to the even neighbour
  return r > q ? r * precision - offset : r * precision + offset;
}

// Gives 0, 90, 180 or 270: a yaw of -100 rounds to -90 and is turned into 270.
float BuildInGameElement::SnapYaw(float yawDegrees) {
  const float snapped = roundPrecisionWithOffset(yawDegrees, 90.0f, 0.0f);
  const float turn = std::fmod(snapped, 360.0f);
  return turn < 0.0f ? turn + 360.0f : turn;
}

// Puts walls on the edges of grid cells: along its width a wall is centred in the cell, and along
// its facing it sits on a grid line. With a step of 2 and yaw 0, the point x 2.6, z 2.6 becomes x
// 3, z 2; at yaw 90 it becomes x 2, z 3. The yaw must already come from SnapYaw.
glm::vec3 BuildInGameElement::SnapPosition(const glm::vec3& point, float snappedYaw) const {
  // Facing along z (0 or 180 degrees) the half cell goes to x, across it to z.
  const int quarter = static_cast<int>(std::lround(snappedYaw / 90.0f));
  const bool alongZ = quarter % 2 == 0;
  const glm::vec3 step = roundPrecisionByAxis;
  return {roundPrecisionWithOffset(point.x, step.x, alongZ ? step.x / 2.0f : 0.0f),
          roundPrecisionWithOffset(point.y, step.y, 0.0f) + heightOffset,
          roundPrecisionWithOffset(point.z, step.z, alongZ ? 0.0f : step.z / 2.0f)};
}

bool BuildInGameElement::IsNotSoHigh() const { return GetTransform().Position().y <= kMaxHeight; }

bool BuildInGameElement::IsResEnought() const {
  // Outside battle royale building costs nothing.
  if (!ModeController::IsBattleRoyale()) return true;
  const BuildInGameElementData data = BuildInGameController::GetInGameElement(Inventory::LastBuildSlot);
  return BattleRoyaleCraftState::Resource().EnoughRes(data.needResources);
}

// Colliders are switched on for both kinds. A copy then stops updating and counts as placed, while
// a preview gets its trigger colliders, layer and first colour. RecordMaterials has to come before
// Tint, while the materials still have their own colours.
void BuildInGameElement::Start() {
  for (const platform::Ref<platform::Collider>& collider : colliders) {
    if (collider) collider->SetEnabled(true);
  }
  if (!isMine) {
    SetEnabled(false);
    setuped = true;
    return;
  }
  bindingsOnElement = GetComponent<BindingsOnElement>();
  RecordMaterials();
  for (const platform::Ref<platform::Collider>& collider : colliders) {
    // As triggers, the preview's colliders block nobody, and the aiming rays in SetPosition pass
    // through them because they ignore triggers.
    if (collider) collider->SetIsTrigger(true);
  }
  if (!colliders.empty() && colliders.front()) colliders.front()->GetGameObject().SetLayer(kPreviewLayer);
  if (platform::Transform* cross = GetTransform().Find("CrossCollider")) cross->GetGameObject().SetActive(true);
  Tint(true);
  if (auto* sector = GetComponent<SectorObject>()) sector->isBuild = true;
}

void BuildInGameElement::Tint(bool fits) {
  // Update asks for a colour every frame; the materials are touched only when the answer changes.
  if (tinted_ == static_cast<int>(fits)) return;
  tinted_ = static_cast<int>(fits);
  SetColorMaterial(GetGameObject(), fits ? glm::vec4(0.0f, 1.0f, 0.0f, 0.1f) : glm::vec4(1.0f, 0.0f, 0.0f, 0.1f),
                   _tintColor);
}

// Places the preview for this frame. False means there is no player to follow; DeselectElement may
// then have destroyed this very object, so Update must stop at once.
bool BuildInGameElement::SetPosition() {
  PlayerManager_2* mine = GlobalVariables::myPlayerManager();
  if (!GlobalVariables::myPlayer || !mine) {
    if (BuildInGameController* controller = BuildInGameController::instance.Get()) controller->DeselectElement();
    return false;
  }
  const platform::Camera* camera = platform::Camera::Main();
  const platform::Transform& view = camera ? camera->GetTransform() : mine->GetTransform();
  const glm::vec3 origin = view.Position();
  const glm::vec3 forward = view.Forward();
  platform::RaycastHit hit;
  glm::vec3 point;
  // First the ray along the view, then one straight down from its far end, which finds the ground
  // when looking out over it. With a reach of 6, the second starts 6 ahead and goes 6 down. If
  // both miss, the point lies 2.5 ahead of the player and one unit below the player's position.
  if (platform::Physics::Raycast(origin, forward, &hit, raycastDistance, kDefaultLayerMask,
                                 platform::QueryTriggerInteraction::Ignore)) {
    point = hit.point;
  } else if (platform::Physics::Raycast(origin + forward * raycastDistance, glm::vec3(0.0f, -1.0f, 0.0f), &hit,
                                        raycastDistance, kDefaultLayerMask, platform::QueryTriggerInteraction::Ignore)) {
    point = hit.point;
  } else {
    const platform::Transform& eyes = mine->cam_fps ? mine->cam_fps->GetTransform() : mine->GetTransform();
    point = mine->GetTransform().Position() + eyes.Forward() * 2.5f - mine->GetTransform().Up();
  }
  const glm::vec3 facing = mine->GetTransform().Forward();
  // The turn follows the player's body, not the camera, so looking up or down does not affect it.
  // With x first in atan2, facing along z is yaw 0 and along x is 90.
  const float yaw = SnapYaw(glm::degrees(std::atan2(facing.x, facing.z)));
  GetTransform().SetRotation(platform::Quaternions::Euler(glm::vec3(0.0f, yaw, 0.0f)));
  GetTransform().SetPosition(SnapPosition(point, yaw));
  if (BindingsOnElement* bindings = bindingsOnElement.Get()) bindings->FindingNearBindings();
  return true;
}

void BuildInGameElement::CheckCanSetup() {
  // Resources and height are judged anew each frame; the height is read from the transform, so
  // SetPosition must have run first.
  const bool enough = IsResEnought();
  const bool notTooHigh = IsNotSoHigh();
  if (ModeController::IsBattleRoyale()) ShowBuildNotices(notTooHigh, enough);
  Tint(isCanSetup && enough && notTooHigh);
}

void BuildInGameElement::Update() {
  if (!isMine || setuped) return;
  if (!SetPosition()) return;
  CheckCanSetup();
  _inGameTimer -= platform::Time::DeltaTime();
  // Fire counts only once the timer has run out; the preview keeps moving and changing colour
  // meanwhile.
  if (!GlobalVariables::isFire || _inGameTimer > 0.0f) return;
  // Tested before CanPlace, so a full room is announced even where the block would not fit.
  if (!CustomMapObjectInstantiator::CheckElementsLimit()) {
    PropManager::SendGlobalMessage(platform::Localization::Get(kRoomFullKey), 3.0f);
    return;
  }
  if (!CanPlace()) return;
  SetupElement();
  // Clears the flag so that the new preview made by SetupElement does not take the same shot of
  // the fire control.
  GlobalVariables::isFire = false;
}

// Turns the preview into a block. Stopping the updates comes first; then the probe goes, the
// materials return and the colliders become solid, before the block is registered and the next
// preview is made.
void BuildInGameElement::SetupElement() {
  SetEnabled(false);
  if (platform::Transform* cross = GetTransform().Find("CrossCollider")) platform::Object::Destroy(&cross->GetGameObject());
  SetStartMaterial(GetGameObject());
  setuped = true;
  for (const platform::Ref<platform::Collider>& collider : colliders) {
    if (collider) collider->SetIsTrigger(false);
  }
  if (!colliders.empty() && colliders.front()) colliders.front()->GetGameObject().SetLayer(kDefaultLayer);
  SoftTaskController::ProgressTask(SoftTask::Type::BattleRoyale_Buildings, 1);

  const std::string name = GetGameObject().Name();
  const std::string prefix = DidArere::Constants::PREFIX_INGAME_NAME;
  int elementId = 0;
  // The digits after the prefix are the catalog id, so a name ending in 12 gives 12. A name
  // without the prefix leaves 0.
  if (name.rfind(prefix, 0) == 0) elementId = std::atoi(name.c_str() + prefix.size());
  if (SceneObjectInstantiater* objects = SceneObjectInstantiater::Instance.Get()) {
    const int id = objects->GetGeneratedID();
    objects->AddInSceneObjList(elementId, GetGameObject());
    if (auto* sector = GetComponent<SectorObject>()) {
      // The block was kept marked as being built since Start; the mark is cleared and the viewing
      // distance set before it joins the sector control.
      sector->isBuild = false;
      sector->distanceVision = SceneObjectInstantiater::BuiltBlockVision;
      sector->AddItInSectorCtrl();
    }
    // Without this id, Death could not name the block to be removed.
    BuildInGameController::GiveSceneObjectId(GetGameObject(), id);
  }
  ++BuildInGameController::placedBlocks;
  platform::Log::Info("BuildInGameElement: {} placed at ({:.1f}, {:.1f}, {:.1f})", name, GetTransform().Position().x,
                      GetTransform().Position().y, GetTransform().Position().z);
  // False is essential: currentElement still refers to this block, and deleting the old one would
  // destroy what was just placed.
  if (BuildInGameController* controller = BuildInGameController::instance.Get()) controller->SelectElement(name, false);

  if (ModeController::IsBattleRoyale()) {
    BattleRoyaleCraftState::Resource().SpendingRes(
        BuildInGameController::GetInGameElement(Inventory::LastBuildSlot).needResources);
    if (BattleRoyaleController* match = BattleRoyaleController::instance.Get()) ++match->myCreatedProps;
    // Only battle royale starts from nothing; elsewhere the scaling below begins at the block's
    // present size.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    EndBuildHint();
  }
  if (buildSound) {
    platform::AudioSource* source = GetComponent<platform::AudioSource>();
    if (!source) source = GetGameObject().AddComponent<platform::AudioSource>();
    source->PlayOneShot(buildSound);
  }
  // The block grows into place (out of nothing in battle royale); the controller runs it, as
  // the streaming may switch the block off meanwhile.
  if (BuildInGameController* controller = BuildInGameController::instance.Get()) {
    controller->StartTask(PropManager::Scale(GetGameObject(), 1.0f, kGrowSeconds));
  } else {
    // With no controller to run the growth, full size is set directly, or a battle-royale block
    // would stay at scale zero.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
  }
}

void BuildInGameElement::OnDestroy() { BuildElement::OnDestroy(); }
