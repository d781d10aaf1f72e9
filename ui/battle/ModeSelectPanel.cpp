/*
 * Builds the mode tiles and map entries and turns the player's choice into a matchmaking call or a
 * trip to the room list. A click on a mode button goes two ways: SetModeDescription stores the
 * mode, refreshes the own-map tile and drops map entries of the old mode, while the tile's event
 * makes ShowModeTile reveal it and hide the others. OnBattle reads both groups and passes the map
 * name through the ads step to PhotonSwitcher. The static selectedMode links these steps and is
 * read by the own-map tile too.
 */
#include "ui/battle/ModeSelectPanel.h"

#include <array>
#include <utility>

#include "ads/AfterMatchAdsController.h"
#include "platform/log/Log.h"
#include "platform/object/ChildObject.h"
#include "platform/object/Object.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"
#include "rooms/ModeController.h"
#include "rooms/ModeRestrictController.h"
#include "rooms/PhotonController.h"
#include "ui/MenuEvents.h"
#include "ui/InterfaceWidgets.h"
#include "ui/MenuPanelFactory.h"
#include "ui/UIPlaySoundButton.h"
#include "ui/battle/BuilderSlotInChooseMode.h"
#include "ui/battle/SelectMapItemHandler.h"

namespace UI::BattleMode {

namespace {

// A member of a single-choice group: a button with its caption and selection frame.
template <typename Radio>
Radio* AddRadio(platform::GameObject& group, std::string_view name, std::string caption) {
  // Radio has to be a component type with a _selectFrame member; the frame starts hidden.
  platform::GameObject* object = platform::CreateChild(group, name);
  object->AddComponent<platform::UIButton>();
  object->AddComponent<UIPlaySoundButton>();
  MenuPanelFactory::AddLabel(object, "Label", std::move(caption));
  platform::GameObject* frame = platform::CreateChild(*object, "Selected");
  auto* radio = object->AddComponent<Radio>();
  radio->_selectFrame = platform::Ref<platform::GameObject>(frame);
  frame->SetActive(false);
  return radio;
}

// The own map's tile on its entry: the entry's caption is its title and its picture the
// stored preview, with the not-finished label and the level the builder mode needs.
void AddBuilderSlot(RadioButtonMap& entry, SelectMapItemHandler& face) {
  platform::GameObject& object = entry.GetGameObject();
  platform::GameObject* unfinished = &MenuPanelFactory::AddLabel(&object, "NotFinished", "Not finished")->GetGameObject();
  platform::GameObject* needLevel = platform::CreateChild(object, "NeedLevel");
  platform::UILabel* needLevelLabel = MenuPanelFactory::AddLabel(needLevel, "Label", "");
  needLevel->SetActive(false);
  auto* slot = object.AddComponent<BuilderSlotInChooseMode>();
  slot->mapButton = platform::Ref<RadioButtonMap>(&entry);
  // Title and preview are the entry's own widgets, shared with its face, so the tile's Init
  // replaces the caption and picture the face was given. The face must have both set before this
  // runs.
  slot->title = face._mapNameLabel;
  slot->texturePreview = face._mapPreviewTexture;
  slot->notFinishedLabel = platform::Ref<platform::GameObject>(unfinished);
  slot->needLevelObject = platform::Ref<platform::GameObject>(needLevel);
  slot->needLevelLabel = platform::Ref<platform::UILabel>(needLevelLabel);
}

// Returns null, after a warning, when there is no controller, so callers test the result.
PhotonController* Matchmaking() {
  platform::Ref<PhotonController> photon = PhotonController::Instance();
  if (!photon) platform::Log::Warning("ModeSelectPanel: no matchmaking in this scene");
  return photon.Get();
}

}  // namespace

// Needs a ModeSelectPanel component on the root. The handlers below capture a Ref rather than the
// raw pointer and test it, as a widget may call them after the panel is gone.
void ModeSelectPanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<ModeSelectPanel>();
  platform::Ref<ModeSelectPanel> self(panel);
  panel->_modeDescriptionLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "Description", ""));

  platform::GameObject* modes = platform::CreateChild(root, ModesName);
  auto* modeGroup = modes->AddComponent<RadioGroupObject>();
  constexpr std::array<std::pair<GameMode, const char*>, 3> kModes{
      {{GameMode::Team_Battle, "Team battle"}, {GameMode::Death_Match, "Deathmatch"}, {GameMode::Capture_Point, "Capture point"}}};
  for (const auto& [mode, caption] : kModes) {
    // The number in the object's name is the mode's enum value, the same id that goes to
    // SetModeDescription and looks up _modeLocalization.
    auto* button = AddRadio<RadioButtonMode>(*modes, "Mode_" + std::to_string(static_cast<int>(mode)), caption);
    button->_modeID = mode;
    modeGroup->_buttons.emplace_back(button);
    const int id = static_cast<int>(mode);
    auto* modeButton = button->GetComponent<platform::UIButton>();
    modeButton->onClick.push_back([self, id] {
      if (self) self->SetModeDescription(id);
    });
    // The tile: its room-list button and description show while it is the selected one.
    auto* tile = button->GetGameObject().AddComponent<Scripts::UI::BattleMode::ChoiceModeHub>();
    // Has to pick the same mode as _defaultIndex below, the first of kModes; otherwise one tile
    // would be revealed while the group selects another.
    tile->_defaultSelect = mode == kModes.front().first;
    tile->_modeSwitchButton = platform::Ref<platform::UIButton>(modeButton);
    tile->_modeButtonSelection = button->_selectFrame;
    // A mode without a text key gets no description label; the tile tests for that before showing
    // it.
    if (auto key = panel->_modeLocalization.find(id); key != panel->_modeLocalization.end()) {
      tile->_modeDescriptionLabel = platform::Ref<platform::UILabel>(
          MenuPanelFactory::AddLabel(&button->GetGameObject(), "Description", platform::Localization::Get(key->second)));
    }
    tile->_roomsListOpenButton = platform::Ref<platform::UIButton>(
        MenuPanelFactory::AddButton(&button->GetGameObject(), RoomsButton, "Rooms", [self] {
          if (!self) return;
          // The mode is stored before the event, so it is already in place when the room list
          // opens.
          self->OnRooms();
          MenuEvents::OpenMenuEvent(MenuType::SelectRoom);
        }));
    tile->OnShowModeButtonClick += {ListenerKey::Slot(panel, 0), [self](Scripts::UI::BattleMode::ChoiceModeHub* sender) {
                                      if (self) self->ShowModeTile(sender);
                                    }};
    panel->_modeTiles.emplace_back(tile);
  }
  modeGroup->_defaultIndex = 0;
  panel->_mode = platform::Ref<RadioGroupObject>(modeGroup);

  platform::GameObject* maps = platform::CreateChild(root, MapsName);
  maps->AddComponent<platform::UIGrid>();
  auto* mapGroup = maps->AddComponent<RadioGroupObject>();
  // Each name serves as object name, as MapName and later as the word PhotonSwitcher branches on,
  // so a change has to suit all three. None contains MAP_PREFIX, which keeps these entries when
  // the mode changes.
  constexpr std::array<std::pair<const char*, const char*>, 3> kMaps{
      {{RANDOM, "Random map"}, {RANDOM_CUSTOM, "Random built map"}, {MY_CUSTOM_MAP, "My map"}}};
  for (const auto& [mapName, caption] : kMaps) {
    auto* entry = AddRadio<RadioButtonMap>(*maps, mapName, caption);
    entry->MapName = mapName;
    // The entry's face: its caption and the map's preview.
    auto* face = entry->GetGameObject().AddComponent<SelectMapItemHandler>();
    // At this point the caption is the entry's only label; AddBuilderSlot adds more, so the search
    // comes first.
    face->_mapNameLabel = platform::Ref<platform::UILabel>(entry->GetGameObject().GetComponentInChildren<platform::UILabel>(true));
    face->_mapPreviewTexture =
        platform::Ref<platform::UITexture>(platform::CreateChild(entry->GetGameObject(), "Preview")->AddComponent<platform::UITexture>());
    face->SetMapName(caption);
    face->SetTextureName(mapName);
    // The string view makes this compare the text; two plain char pointers would be compared by
    // address.
    entry->MyMap = std::string_view(mapName) == MY_CUSTOM_MAP;
    if (entry->MyMap) AddBuilderSlot(*entry, *face);
    mapGroup->_buttons.emplace_back(entry);
  }
  mapGroup->_defaultIndex = 0;
  panel->_map = platform::Ref<RadioGroupObject>(mapGroup);
  panel->_gridMaps = platform::Ref<platform::GameObject>(maps);

  platform::UIButton* battle = MenuPanelFactory::AddButton(&root, BattleButton, "Battle", [self] {
    if (self) self->OnBattle();
  });
  // Enter presses the battle button.
  battle->GetGameObject().AddComponent<UIKeyBindingSimple>()->key = platform::KeyCode::Return;
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Back", [self] {
    if (self) self->Close();
  });
}

void ModeSelectPanel::SetModeDescription(int modeID) {
  // Set before the own-map tile's Init below, which reads it to decide whether the map needs a
  // capture point.
  selectedMode = static_cast<GameMode>(modeID);
  // A mode without a text key leaves the previous description standing.
  if (auto it = _modeLocalization.find(modeID); it != _modeLocalization.end() && _modeDescriptionLabel) {
    _modeDescriptionLabel->SetText(platform::Localization::Get(it->second));
  }
  if (platform::Ref<BuilderSlotInChooseMode> slot = BuilderSlotInChooseMode::instance) slot->Init();
  // Map entries of a single map belong to one mode: a new mode drops them.
  if (_gridMaps) {
    platform::Transform& grid = _gridMaps->GetTransform();
    // Counts down so that an entry leaving the list does not shift the ones still to visit.
    for (int i = grid.ChildCount() - 1; i >= 0; --i) {
      platform::Transform* child = grid.GetChild(i);
      const std::string name = child->GetGameObject().Name();
      if (name.find(MAP_PREFIX) == std::string::npos) continue;
      // The group drops its button while the object still exists.
      if (_map) _map->RemoveButton(name);
      platform::Object::Destroy(&child->GetGameObject());
    }
    _gridMaps->SetActive(true);
  }
  StartTask(ResetMapScroll());
}

// Reveals the given tile and hides the others; Hide also makes their click boxes answer again. A
// reference whose tile is gone is skipped.
void ModeSelectPanel::ShowModeTile(Scripts::UI::BattleMode::ChoiceModeHub* tile) {
  for (const auto& each : _modeTiles) {
    if (!each) continue;
    if (each.Get() == tile) each->Show();
    else each->Hide();
  }
}

platform::Task ModeSelectPanel::ResetMapScroll() {
  // The grid lays out its entries at the end of the frame; the scroll view starts over after it.
  for (int pass = 0; pass < 2; ++pass) {
    co_await platform::WaitForEndOfFrame{};
    // The grid may have been destroyed during the wait.
    if (!_gridMaps) co_return;
    if (auto* scroll = _gridMaps->GetComponentInParent<platform::UIScrollView>()) scroll->ResetPosition();
  }
}

// Besides returning the mode as a number, this writes the group's selection back to selectedMode,
// so the two agree afterwards.
int ModeSelectPanel::GetMode() {
  auto* button = _mode ? dynamic_cast<RadioButtonMode*>(_mode->GetSelectedButton()) : nullptr;
  // Before the group's default selection has run, the mode chosen last stands.
  if (button) selectedMode = button->Mode();
  return static_cast<int>(selectedMode);
}

void ModeSelectPanel::OnRooms() {
  const int mode = GetMode();
  ModeController::SetModeGame(static_cast<GameMode>(mode));
}

void ModeSelectPanel::OnBattle() {
  // Closing comes first, so the panel goes away even when nothing is selected and no match is
  // started.
  Close();
  auto* entry = _map ? dynamic_cast<RadioButtonMap*>(_map->GetSelectedButton()) : nullptr;
  auto* mode = _mode ? dynamic_cast<RadioButtonMode*>(_mode->GetSelectedButton()) : nullptr;
  if (!entry || !mode) return;
  selectedMode = mode->Mode();
  platform::Log::Info("ModeSelectPanel: battle in mode {} on \"{}\"", static_cast<int>(selectedMode), entry->MapName);
  // The callback may run after the panel and its entries are gone, so it carries a copy of the map
  // name. The mode is not copied: PhotonSwitcher reads selectedMode when it runs.
  BeforeMatchAdsController::Instance().TryShowAdsBeforeMatch([mapName = entry->MapName] { PhotonSwitcher(mapName); });
}

// Turns a map word into a request: "Random" and "RandomCustom" join with an empty map name and
// differ in the last flag, "Builder" creates a room, and another word is joined as a map key.
void ModeSelectPanel::PhotonSwitcher(const std::string& mapMode) {
  PhotonController* photon = Matchmaking();
  if (!photon) return;
  if (mapMode == RANDOM) {
    photon->JoinMap(selectedMode, "", false);
  } else if (mapMode == RANDOM_CUSTOM) {
    photon->JoinMap(selectedMode, "", true);
  } else if (mapMode == MY_CUSTOM_MAP) {
    // The own map is played in a basic online mode the player's level allows, whatever was chosen.
    ModeController::SetModeGame(ModeRestrictController::GetRandomBasicOnlineMode());
    // CreateRoom takes no mode, so it is set through ModeController just before; selectedMode
    // stays as the player chose it.
    photon->CreateRoom(MY_CUSTOM_MAP, 0, "", "");
  } else {
    photon->JoinMap(selectedMode, mapMode, false);
  }
}

}  // namespace UI::BattleMode
