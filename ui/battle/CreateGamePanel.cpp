/*
 * Builds the room creation form and turns its input into a CreateRoom call. OnShow settles the
 * mode, and CreateMaps then replaces the map entries to suit it. Picking a map sets _maxCount,
 * from which the slider handler works out _playerLimit; the create button reads the selected
 * entry, that limit and the two inputs. Handlers hold a Ref to the panel and test it, so a click
 * after the panel is gone does nothing.
 */
#include "ui/battle/CreateGamePanel.h"

#include <algorithm>
#include <cmath>

#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/ChildObject.h"
#include "platform/object/Object.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITexture.h"
#include "platform/random/Random.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonController.h"
#include "server/userdata/Maps.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserMaps.h"
#include "social/BadWordsHandler.h"
#include "ui/LoadingPanel.h"
#include "ui/MenuPanelFactory.h"
#include "ui/UIPlaySoundButton.h"

namespace {

// The level from which the player's own map is offered for a room.
constexpr int kOwnMapLevel = 4;

platform::UIInput* AddInput(platform::GameObject& parent, std::string_view name) {
  return platform::CreateChild(parent, name)->AddComponent<platform::UIInput>();
}

}  // namespace

// The root must already carry a CreateGamePanel component, which this fills in. The map entries
// are not made here but in CreateMaps, on each show.
void CreateGamePanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<CreateGamePanel>();
  platform::Ref<CreateGamePanel> self(panel);
  panel->_roomName = platform::Ref<platform::UIInput>(AddInput(root, RoomNameInput));
  panel->_roomPassword = platform::Ref<platform::UIInput>(AddInput(root, PasswordInput));
  platform::GameObject* maps = platform::CreateChild(root, MapsName);
  maps->AddComponent<platform::UIGrid>();
  panel->_map = platform::Ref<RadioGroupObject>(maps->AddComponent<RadioGroupObject>());
  panel->_gridMaps = platform::Ref<platform::GameObject>(maps);
  panel->_playersLimitLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "PlayersLimit", ""));
  auto* bar = platform::CreateChild(root, LimitBar)->AddComponent<platform::UISlider>();
  bar->onChange.push_back([self] {
    if (self) self->OnLimitBarChange();
  });
  panel->_playersLimitBar = platform::Ref<platform::UISlider>(bar);
  MenuPanelFactory::AddButton(&root, CreateButton, "Create", [self] {
    if (self) self->OnCreateClick();
  });
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Back", [self] {
    if (self) self->Close();
  });
}

void CreateGamePanel::OnShow() {
  if (_roomName) _roomName->SetValue(randomName + std::to_string(platform::Random::Global().Range(1, 10000)));
  const GameMode chosen = ModeController::ModeGame();
  // Only these two modes are offered here; a chosen deathmatch, for instance, opens the form with
  // team battle maps.
  _currentMode = chosen == GameMode::Team_Battle || chosen == GameMode::Capture_Point ? chosen : GameMode::Team_Battle;
  CreateMaps(_currentMode);
}

void CreateGamePanel::CreateMaps(GameMode mode) {
  if (!_gridMaps) return;
  platform::Transform& grid = _gridMaps->GetTransform();
  // Runs from the last child down, because detaching an entry shifts the indexes of those after
  // it.
  for (int i = grid.ChildCount() - 1; i >= 0; --i) {
    platform::GameObject& entry = grid.GetChild(i)->GetGameObject();
    const std::string name = entry.Name();
    // Children with neither prefix in their name are not map entries and stay.
    if (name.find(PREFIX_REGULAR) == std::string::npos && name.find(PREFIX_CUSTOM) == std::string::npos) continue;
    // The group finds the button by name and lets go of it before the object is destroyed.
    if (_map) _map->RemoveButton(name);
    // Detaching takes the old entry out of the grid before new ones are added, whenever the
    // destruction itself takes effect.
    entry.GetTransform().SetParent(nullptr, false);
    platform::Object::Destroy(&entry);
  }
  std::vector<std::string> keys = DataTransfer::Maps::GetMapsAvailable(static_cast<int>(mode));
  // Sorting makes the order of the entries depend on the keys alone, not on the order the list
  // came in.
  std::sort(keys.begin(), keys.end());
  for (const std::string& key : keys) CreateSlot(key);
  _gridMaps->SetActive(true);
  StartTask(ResetMapScroll());
}

// Resets the scroll position at the end of two frames in a row, so a layout that settles one frame
// late is covered too. The grid may vanish during a wait, hence the test after each one.
platform::Task CreateGamePanel::ResetMapScroll() {
  for (int pass = 0; pass < 2; ++pass) {
    co_await platform::WaitForEndOfFrame{};
    if (!_gridMaps) co_return;
    if (auto* scroll = _gridMaps->GetComponentInParent<platform::UIScrollView>()) scroll->ResetPosition();
  }
}

// Adds one entry, named prefix plus key: "Fort" becomes "1/Fort" and the player's own "Builder"
// becomes "2/Builder". The own map is left out while it is missing or unfinished, or while the
// player is below level 4.
void CreateGamePanel::CreateSlot(const std::string& key) {
  const bool own = key == USERS_MAP;
  if (own) {
    DataTransfer::UserMaps::MapPtr map = DataTransfer::UserMaps::GetMapData(1);
    if (!map || !map->IsFinished() || DataTransfer::UserData::Level < kOwnMapLevel) return;
  }
  if (!_gridMaps || !_map) return;
  const std::string name = (own ? PREFIX_CUSTOM : PREFIX_REGULAR) + key;
  platform::GameObject* entry = platform::CreateChild(*_gridMaps, name);
  entry->AddComponent<platform::UIButton>();
  entry->AddComponent<UIPlaySoundButton>();
  platform::CreateChild(*entry, "Texture")->AddComponent<platform::UITexture>()->textureName =
      "PreviewMaps/" + key + "_Preview";
  MenuPanelFactory::AddLabel(entry, "Text", DataTransfer::Maps::GetLocalizedName(key));
  platform::GameObject* frame = platform::CreateChild(*entry, "Selected");
  frame->SetActive(false);
  auto* radio = entry->AddComponent<RadioButtonMap>();
  radio->_selectFrame = platform::Ref<platform::GameObject>(frame);
  radio->MapName = key;
  radio->MyMap = own;
  platform::Ref<CreateGamePanel> self(this);
  platform::Ref<RadioButtonMap> radioRef(radio);
  entry->GetComponent<platform::UIButton>()->onClick.push_back([self, radioRef] {
    if (self && radioRef) self->OnMapClick(radioRef.Get());
  });
  // The comparison uses the prefixed name, so in capture point the key "Fort" gives "1/Fort" and
  // is added as the default.
  const char* defaultEntry = _currentMode == GameMode::Capture_Point ? DEFAULT_MAP_CAPTURE_POINT : DEFAULT_MAP;
  _map->AddButton(radio, name == defaultEntry);
}

void CreateGamePanel::OnMapClick(RadioButtonMap* entry) {
  if (!entry) return;
  const int most = DataTransfer::Maps::GetMaxPlayers(entry->MapName);
  if (_playersLimitBar) {
    _playersLimitBar->SetNumberOfSteps(std::max(0, most - 1));
    // If this raises onChange while _maxCount still belongs to the previous map, zero times that
    // count still gives a limit of 4.
    _playersLimitBar->SetValue(0.0f);
  }
  // The range above the minimum of 4: a map for 10 players gives 6. It has to be set before the
  // recalculation below.
  _maxCount = most - 4;
  OnLimitBarChange();
}

void CreateGamePanel::OnLimitBarChange() {
  const float value = _playersLimitBar ? _playersLimitBar->Value() : 0.0f;
  // Rounds up to a whole player: with _maxCount 6, value 0 gives 4, 0.3 gives 5.8 and so 6, and 1
  // gives 10.
  _playerLimit = static_cast<int>(std::ceil(value * static_cast<float>(_maxCount) + 4.0f));
  if (_playersLimitLabel) _playersLimitLabel->SetText(std::to_string(_playerLimit));
}

void CreateGamePanel::OnCreateClick() {
  const std::string roomName = _roomName ? _roomName->Value() : std::string();
  if (BadWordsHandler::IsBadWords(roomName)) {
    PropManager::SendGlobalMessage(platform::Localization::Get("1049"), 3.0f);
    return;
  }
  // Without a selection the cast of a null pointer yields null, and the click does nothing.
  auto* entry = _map ? dynamic_cast<RadioButtonMap*>(_map->GetSelectedButton()) : nullptr;
  if (!entry) return;
  platform::Ref<PhotonController> photon = PhotonController::Instance();
  if (!photon) {
    platform::Log::Warning("CreateGamePanel: no matchmaking in this scene");
    return;
  }
  // Shown only after the checks, as none of the early returns would hide it again.
  LoadingPanel::Show(LoadingPanel::TypeLoading::Transparent);
  // CreateRoom takes no mode, so the mode is stored first.
  ModeController::SetModeGame(_currentMode);
  photon->CreateRoom(entry->MapName, _playerLimit, roomName, _roomPassword ? _roomPassword->Value() : std::string());
}
