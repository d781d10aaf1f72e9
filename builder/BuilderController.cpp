/*
 * Moves a map between its stored form and the scene, and runs the test walk and the button
 * dialogs. Awake fills the budget maps and calls LoadMap, which lets BuildMap create blocks,
 * scenery and points. CollectMap is the way back, so object names and parent-relative placements
 * must mean the same in both. Save writes the local slot first and then starts SaveOnServer, which
 * reports the outcome to the popups. StartTest and StopTest bracket the walk with
 * GlobalVariables::isWalking, which the interface and OnQuit read.
 */
#include "builder/BuilderController.h"

#include <algorithm>

#include "builder/BuildElement.h"
#include "builder/BuildElementsController.h"
#include "builder/BuildedMapGuard.h"
#include "builder/BuilderInterfaceController.h"
#include "builder/BuilderPopups.h"
#include "builder/FillabilityIndicator.h"
#include "builder/FinishBuildController.h"
#include "builder/NetworkBuilderController.h"
#include "builder/RenderPreviewMap.h"
#include "builder/TerrainController.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/resource/Resources.h"
#include "platform/ui/Localization.h"
#include "rooms/CustomMapObjectInstantiator.h"
#include "rooms/ModeController.h"
#include "server/library/SpecialPoint.h"
#include "server/library/legacy/api/DidArereAPI.h"
#include "server/userdata/UserCraftItems.h"
#include "server/userdata/UserMaps.h"
#include "tasks/SoftTaskController.h"
#include "ui/LoadingPanel.h"

namespace {

using Vantor::Legacy::DidArere::BuildedMapData;
using Vantor::Legacy::DidArere::ProductPosition;
using Vantor::Legacy::DidArere::SpecialPoint;
using Vantor::Legacy::DidArere::SpecialPosition;

// Keeps a map's scenery number within 1..999 before it becomes part of a name: 0 or -4 gives 1,
// hence "Terrain_1", and 1200 gives 999.
int ClampPiece(int number) { return std::clamp(number, 1, 999); }

// The placement of an object relative to a parent, as the map stores it.
void StorePlacement(const platform::Transform& parent, const platform::Transform& object,
                    Vantor::Legacy::DidArere::MapPosition& at) {
  const glm::vec3 local = parent.InverseTransformPoint(object.Position());
  // World rotation with the parent's rotation taken off, in Euler angles. MakeElement sets the
  // same six numbers as local position and local angles, so a saved object returns to its place
  // even if the parent has moved or turned.
  const glm::vec3 angles = platform::Quaternions::ToEuler(glm::inverse(parent.Rotation()) * object.Rotation());
  at.pX = local.x;
  at.pY = local.y;
  at.pZ = local.z;
  at.rX = angles.x;
  at.rY = angles.y;
  at.rZ = angles.z;
}

// Finds a point's kind from the name of the group it hangs under. The names must match those of
// the groups BuildMap looks up, because a group not listed here yields nothing and its points are
// left out of the save.
std::optional<int> PointIdOf(const std::string& groupName) {
  static constexpr std::pair<const char*, SpecialPoint> kKinds[] = {
      {"BonusPoint", SpecialPoint::BonusPoint},
      {"Respawn_Blue", SpecialPoint::Respawn_Blue},
      {"Respawn_Red", SpecialPoint::Respawn_Red},
      {"Respawn_Deathmatch", SpecialPoint::Respawn_Deathmatch},
      {"CapturePoint", SpecialPoint::CapturePoint}};
  for (const auto& [name, kind] : kKinds) {
    if (groupName == name) return static_cast<int>(kind);
  }
  return std::nullopt;
}

// Creates one map entry under its parent. The raise is added to the local height only, and scale
// is reset to 1 since the map stores none. Returns null when there is no template, which costs the
// map that one entry and not the whole load.
platform::GameObject* MakeElement(const std::string& path, const std::string& name, platform::GameObject* parent,
                                  const Vantor::Legacy::DidArere::MapPosition& at, float raise) {
  platform::Transform* parentTransform = parent ? &parent->GetTransform() : nullptr;
  platform::GameObject* made = platform::Resources::Instantiate(path, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parentTransform);
  if (!made) {
    platform::Log::Warning("BuilderController: no template {}; the map's entry is skipped", path);
    return nullptr;
  }
  made->GetTransform().SetLocalPosition({at.pX, at.pY + raise, at.pZ});
  made->GetTransform().SetLocalEulerAngles({at.rX, at.rY, at.rZ});
  made->GetTransform().SetLocalScale(glm::vec3(1.0f));
  made->SetName(name);
  // Taken before Init runs, so that the caller gets what the reference still holds afterwards and
  // not a raw pointer to an object that Init may have destroyed.
  platform::Ref<platform::GameObject> alive(made);
  if (auto* element = made->GetComponent<BuildElement>()) {
    // The parent is set before Init so that the element's set-up can already use it.
    element->parentElement = parent;
    element->Init();
  }
  return alive.Get();
}

void RefreshCounts() {
  if (platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance) ui->UpdateCountElements();
  if (platform::Ref<FillabilityIndicator> gauge = FillabilityIndicator::instance) gauge->UpdateIndicator();
  if (platform::Ref<FinishBuildController> finish = FinishBuildController::instance) finish->UpdateData();
}

void StartPopup(std::vector<std::string> steps) {
  if (platform::Ref<BuilderPopups> popups = BuilderPopups::instance) popups->StartPopup(std::move(steps));
}

}  // namespace

void BuilderController::Awake() {
  Instance = platform::Ref<BuilderController>(this);
  GlobalVariables::isWalking = false;
  // Both maps are static and may still hold the previous scene's entries. They are filled before
  // LoadMap, so the budget is there when the map's elements are initialized.
  MyElements.clear();
  UsedElements.clear();
  for (const auto& [id, block] : DataTransfer::AuthoriData::UserCraftItems::UserBlocks) {
    // The budget key is the same string BuildMap gives the block as its object name, for example
    // "BuildElement_12" for id 12.
    const std::string name = "BuildElement_" + std::to_string(id);
    MyElements[name] = block.Amount;
    UsedElements[name] = 0;
  }
  for (const auto& [name, limit] : kPointLimits) {
    MyElements[name] = limit;
    UsedElements[name] = 0;
  }
  // Before the first frame: the map stands when the match's avatars look for their points.
  LoadMap();
  // Slots are an editing tool, so an online match gets none. The arguments open the block elements
  // at section 1.
  if (!ModeController::isOnline) {
    if (platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance) ui->CreateSlots(1, 1);
  }
}

void BuilderController::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void BuilderController::LoadStandartMap() {
  platform::Ref<TerrainController> terrain = TerrainController::instance;
  if (terrain) {
    terrain->ChangeTerrain("Terrain_1");
    terrain->ChangeEnvironment("Environment_1");
    terrain->ChangeSky("Sky_1");
    terrain->ChangeMaterial("Texture_1");
  }
  // Goes through Instance because the method is static; Awake sets Instance before LoadMap can get
  // here. The empty name makes OnSave ask for one.
  if (platform::Ref<BuilderController> builder = Instance) builder->CurrentMapName = "";
}

void BuilderController::LoadMap() {
  // Raised before the first element is made, so that set-up code can tell loading from placing by
  // hand. Without a map it is lowered again in both modes; after a build, only offline.
  BuildElementsController::loadIsTrue = true;
  const bool online = ModeController::isOnline;
  std::optional<BuildedMapData> map;
  if (online) {
    map = ModeController::CurrentMapData.UserMapData;
    // A room's map over the caps is treated like no map at all and falls through to the standard
    // one. The user's own map below is not checked.
    if (map && !BuildedMapGuard::WithinCaps(*map)) map.reset();
  } else if (DataTransfer::UserMaps::MapPtr stored = DataTransfer::UserMaps::GetMapData(TEST_MAP_SLOT)) {
    // Copied out, since the stored pointer lives only as long as this branch.
    map = *stored;
  }
  if (!map) {
    LoadStandartMap();
    if (platform::Ref<FillabilityIndicator> gauge = FillabilityIndicator::instance) gauge->UpdateIndicator();
    if (platform::Ref<FinishBuildController> finish = FinishBuildController::instance) finish->UpdateData();
    BuildElementsController::loadIsTrue = false;
    return;
  }
  BuildMap(*map, online);
  if (!online) {
    BuildElementsController::loadIsTrue = false;
    RefreshCounts();
  }
  if (auto* network = GetComponent<NetworkBuilderController>()) network->mapLoaded = true;
  CurrentMapName = map->mapName;
  // Cleared after building: a freshly loaded map has nothing to save, and OnQuit would otherwise
  // offer the save panel.
  BuildElementsController::changed = false;
}

void BuilderController::BuildMap(const BuildedMapData& map, bool online) {
  platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
  platform::GameObject* blocks = controller ? controller->parentElements.Get() : nullptr;
  platform::GameObject* points = controller ? controller->parentPoints.Get() : nullptr;
  // Null when the scene uses another kind of instantiator; blocks are then built without being
  // registered.
  auto* registry = dynamic_cast<CustomMapObjectInstantiator*>(SceneObjectInstantiater::Instance.Get());
  for (size_t k = 0; k < map.products.size(); ++k) {
    const ProductPosition& block = map.products[k];
    const int index = static_cast<int>(k);
    // The index counts skipped entries too. If block 1 of 0, 1 and 2 is destroyed or refused, the
    // others are still registered as 0 and 2, which keeps their ids equal to those of the other
    // players. Offline, neither check applies.
    if (online && (CustomMapObjectInstantiator::IsObjectDestroyed(index) || !BuildedMapGuard::IsBuildable(block))) {
      continue;
    }
    const std::string name = "BuildElement_" + std::to_string(block.id);
    platform::GameObject* made = MakeElement("BuildElements/" + name, name, blocks, block, 0.0f);
    if (made && registry) registry->RegisterObj(index, *made);
  }
  if (platform::Ref<TerrainController> terrain = TerrainController::instance) {
    terrain->ChangeTerrain(PREFIX_TERRAIN + std::to_string(ClampPiece(map.terrain)));
    terrain->ChangeEnvironment(PREFIX_ENVIRONMENT + std::to_string(ClampPiece(map.envir)));
    terrain->ChangeSky(PREFIX_SKY + std::to_string(ClampPiece(map.sky)));
    terrain->ChangeMaterial(PREFIX_TEXTURE + std::to_string(ClampPiece(map.material)));
  }
  for (const SpecialPosition& point : map.spec) {
    if (online && !BuildedMapGuard::IsBuildable(point)) continue;
    const std::string name = point.Name();
    // A point hangs under the group named after its kind, and its stored placement is relative to
    // that group. Without the group there is nothing to place it against, so it is skipped.
    platform::Transform* group = points ? points->GetTransform().Find(name) : nullptr;
    if (!group) {
      platform::Log::Warning("BuilderController: no place for point {}; skipped", name);
      continue;
    }
    // Only an online respawn is lifted: a stored height of 2 stands at 3 in a match and at 2 in
    // the builder. Lifting it offline as well would raise the point by 1 with each load and save.
    MakeElement("BuildElements/Points/" + name, name, &group->GetGameObject(), point,
                online && point.IsRespawn() ? 1.0f : 0.0f);
  }
}

// Reads the map from the scene objects and not from a kept list, so whatever hangs under the two
// parents at this moment is what gets saved.
BuildedMapData BuilderController::CollectMap() const {
  BuildedMapData map;
  platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
  if (controller && controller->parentElements) {
    const platform::Transform& parent = controller->parentElements->GetTransform();
    for (BuildElement* element : controller->parentElements->GetComponentsInChildren<BuildElement>(true)) {
      // An element already marked as destroyed can still be found under the parent and must not be
      // saved.
      if (element->Destroyed()) continue;
      ProductPosition block;
      // The block's id comes from the object's name, so renaming a block's object would drop it
      // from the save.
      if (!block.SetName(element->GetGameObject().Name())) continue;
      StorePlacement(parent, element->GetTransform(), block);
      map.products.push_back(block);
    }
  }
  if (controller && controller->parentPoints) {
    for (BuildElement* element : controller->parentPoints->GetComponentsInChildren<BuildElement>(true)) {
      const platform::Transform* group = element->GetTransform().Parent();
      if (element->Destroyed() || !group) continue;
      const std::optional<int> id = PointIdOf(group->GetGameObject().Name());
      if (!id) continue;
      SpecialPosition point;
      point.id = *id;
      // Relative to the point's own group, unlike blocks, which are stored relative to the common
      // parent. BuildMap instantiates each under the same kind of parent.
      StorePlacement(*group, element->GetTransform(), point);
      map.spec.push_back(point);
    }
  }
  if (platform::Ref<TerrainController> terrain = TerrainController::instance) {
    // A piece that is not set leaves the map's default number in place.
    if (terrain->currentTerrain) map.terrain = TerrainController::NumberOf(terrain->currentTerrain->Name());
    if (terrain->currentEnvironment) map.envir = TerrainController::NumberOf(terrain->currentEnvironment->Name());
    if (terrain->currentSky) map.sky = TerrainController::NumberOf(terrain->currentSky->Name());
    if (terrain->currentMaterial) map.material = TerrainController::NumberOf(terrain->currentMaterial->name);
  }
  // With a FinishBuildController in the scene its stored flag is used; without one the answer is
  // worked out on the spot.
  const bool finished = FinishBuildController::instance ? FinishBuildController::mapFinished : FinishBuildController::IsFinished();
  map.SetIsFinished(finished);
  map.mapName = CurrentMapName;
  return map;
}

void BuilderController::Save() {
  // Stays up until SaveOnServer hides it, with or without a reply.
  LoadingPanel::Show(LoadingPanel::TypeLoading::Transparent);
  BuildedMapData map = CollectMap();
  // The local slot is written before the server is asked, so a failed request does not lose the
  // work. The unsaved mark goes with this local write and does not wait for the reply.
  DataTransfer::UserMaps::UpdateMapData(TEST_MAP_SLOT, map, RenderPreviewMap::PreviewImage());
  BuildElementsController::changed = false;
  // Progress counts blocks only, not points: 40 blocks and 6 respawns report 40.
  SoftTaskController::ProgressTask(SoftTask::Type::PlaceObjectsOnMap, static_cast<int32_t>(map.products.size()));
  if (map.IsFinished()) SoftTaskController::ProgressTask(SoftTask::Type::CreateMap, 1);
  // Last, because the map is moved away here and the lines above still read it.
  StartTask(SaveOnServer(std::move(map)));
}

// Takes the map by value: the task outlives Save's local variable while it waits. Without a
// handler it skips the wait and ends as if no reply had come.
platform::Task BuilderController::SaveOnServer(BuildedMapData map) {
  const std::string name = map.mapName;
  auto handler = DAL::Legacy::DidArereAPI::SaveMap(name, true, map);
  std::shared_ptr<const Vantor::Common::Responses::Response> reply;
  if (handler) {
    const platform::WaitUntil complete = handler->WaitUntilComplete();
    co_await complete;
    reply = handler->Result();
  }
  LoadingPanel::Hide();
  // Looked up after the wait, as the popups may have come or gone in the meantime.
  platform::Ref<BuilderPopups> popups = BuilderPopups::instance;
  if (!reply) {
    // No reply at all: the save did not reach the server; the map stays in the local slot.
    platform::Log::Warning("BuilderController: the map \"{}\" did not reach the game server", name);
    PropManager::SendGlobalMessage(platform::Localization::Get("0188"), 3.0f);
    if (popups) popups->PopupCanceled();
    co_return;
  }
  // Zero and negative codes count as success; a positive one is shown as text after the failure
  // message.
  if (static_cast<int32_t>(reply->Error) <= 0) {
    platform::Log::Info("BuilderController: map \"{}\" saved on the game server", name);
    PropManager::SendGlobalMessage(platform::Localization::Get("0048"), 3.0f);
  } else {
    PropManager::SendGlobalMessage(
        platform::Localization::Get("0188") + " " + Vantor::Enums::ErrorCodeText(reply->Error), 3.0f);
  }
  // Reached for a reply of either kind, so an error code also finishes the popup step; only a
  // missing reply cancels it.
  if (popups) popups->PopupFinished();
}

bool BuilderController::IsWalking() const { return GlobalVariables::isWalking; }

void BuilderController::StartTest() {
  // A second start would leave the first rig and avatar behind.
  if (GlobalVariables::isWalking) return;
  _offlineBeforeTest = platform::SharedRealtime().OfflineMode();
  if (!_cameraFollow.empty()) {
    _currentCameraFollow = platform::Resources::Instantiate(_cameraFollow, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (!_currentCameraFollow) platform::Log::Warning("BuilderController: no walking rig {}", _cameraFollow);
  }
  if (_mainCamera) _mainCamera->SetActive(false);
  // Set before the event, because the interface's handler reads this flag to decide whether the
  // rotate camera control is shown. StopTest clears it before its own event for the same reason.
  GlobalVariables::isWalking = true;
  onTestMapStart.Invoke();
}

void BuilderController::StopTest() {
  if (_currentCameraFollow) platform::Object::Destroy(_currentCameraFollow.Get());
  _currentCameraFollow = {};
  // The avatar and the "UI Root" object are looked up and destroyed separately from the rig, since
  // destroying the rig alone is not relied on to remove them.
  if (platform::GameObject* avatar = GlobalVariables::myPlayer.Get()) platform::Object::Destroy(avatar);
  if (platform::GameObject* ui = platform::GameObject::Find("UI Root")) platform::Object::Destroy(ui);
  if (_mainCamera) _mainCamera->SetActive(true);
  platform::SharedRealtime().SetOfflineMode(_offlineBeforeTest);
  GlobalVariables::isWalking = false;
  onTestMapStop.Invoke();
}

void BuilderController::OnSave() {
  platform::Log::Info("BuilderController: save \"{}\"", CurrentMapName);
  // A name of a single byte counts as none: "A" leads to the name dialog, "A1" is saved at once.
  if (CurrentMapName.size() > 1) {
    Save();
  } else {
    StartPopup({"EnterName", "Save"});
  }
}

void BuilderController::OnChangeName() { StartPopup({"EnterName"}); }

void BuilderController::OnClear() { StartPopup({"IsClear"}); }

// Takes off the blocks and points but leaves terrain, sky and the map's name as they are. The
// cleared state reaches storage only with the next save.
void BuilderController::OnClearConfirm() {
  platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
  if (controller) {
    for (platform::Ref<platform::GameObject> parent : {controller->parentElements, controller->parentPoints}) {
      if (!parent) continue;
      for (BuildElement* element : parent->GetComponentsInChildren<BuildElement>(true)) element->TakeOffBlock();
    }
  }
  if (platform::Ref<BuilderPopups> popups = BuilderPopups::instance) {
    if (popups->PanelIsClear) popups->PanelIsClear->SetActive(false);
    popups->PopupFinished();
  }
}

// The order of the checks decides what a press does: an open popup swallows it, a walk is ended
// without leaving the builder, and unsaved changes toggle the save panel, so a second press closes
// it again. Otherwise the quit dialog starts, also when changes exist but there is no save panel.
void BuilderController::OnQuit() {
  platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance;
  if (ui && ui->popupIsActive) return;
  if (GlobalVariables::isWalking) {
    StopTest();
    return;
  }
  platform::Ref<BuilderPopups> popups = BuilderPopups::instance;
  if (BuildElementsController::changed && popups && popups->PanelIsSave) {
    popups->PanelIsSave->SetActive(!popups->PanelIsSave->ActiveSelf());
    return;
  }
  StartPopup({"Quit"});
}

void BuilderController::OnSaveAndQuitConfirm() {
  platform::Ref<BuilderPopups> popups = BuilderPopups::instance;
  if (popups && popups->PanelIsSave) popups->PanelIsSave->SetActive(false);
  if (CurrentMapName.size() > 1) {
    StartPopup({"Save", "Quit"});
  } else {
    // Naming comes before saving, since CollectMap takes the name from CurrentMapName; quitting
    // comes last.
    StartPopup({"EnterName", "Save", "Quit"});
  }
}

void BuilderController::ResetForTests() {
  Instance = {};
  loadBuilderMenu = false;
  MyElements.clear();
  UsedElements.clear();
}
