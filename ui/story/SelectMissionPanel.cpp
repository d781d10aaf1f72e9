/*
 * Builds the mission menu's widgets and turns a choice of mission into an offline game.
 * BuildResource fills storyMissions, and the other methods work through that list, so they do
 * nothing useful until it has run. OnShow then writes the headers, paints the stars from the
 * stored record and selects the first mission. StartStoryMode copies the selected mission's record
 * into the static lastRecord, where StoryModeFinish finds it when it works out the coins.
 */
#include "ui/story/SelectMissionPanel.h"

#include "platform/object/GameObject.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rooms/PhotonController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/WidgetLayout.h"
#include "ui/story/StoryModeFinish.h"

namespace {
constexpr int kStars = 3;
}  // namespace

void SelectMissionPanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<SelectMissionPanel>();
  // The button callbacks hold this Ref and test it before use, so a click does not go through a
  // bare pointer to the panel.
  const platform::Ref<SelectMissionPanel> self(panel);
  StoryMission mission;
  mission.descriptionKey = "StoryMissionDescription_1";
  platform::UIButton* entry = MenuPanelFactory::AddButton(&root, "Mission_1", "", [self] {
    if (self) self->SelectMission(1);
  });
  platform::GameObject& entryObject = entry->GetGameObject();
  mission.labelHeader = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&entryObject, "Header", ""));
  mission.selector = platform::Ref<platform::GameObject>(&MenuPanelFactory::AddLabel(&entryObject, "Selector", ">")->GetGameObject());
  for (int i = 0; i < kStars; ++i) {
    platform::GameObject* star = platform::GameObject::Create("Star_" + std::to_string(i + 1));
    star->GetTransform().SetParent(&entryObject.GetTransform(), false);
    // Grey is the colour of a mission with no stored progress, because SetupStars returns before
    // painting when the key is absent.
    mission.stars.emplace_back(WidgetLayout::Sprite(*star, 20, 20, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)));
  }
  panel->storyMissions.push_back(std::move(mission));
  panel->_labelDescription = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "Description", ""));
  MenuPanelFactory::AddButton(&root, StartButton, "Start", [self] {
    if (self) self->StartStoryMode();
  });
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Back", [self] {
    if (self) self->ClosePanel();
  });
}

void SelectMissionPanel::ShowPanel() { MenuEvents::OpenMenuEvent(MenuType::SelectMissionAdventure); }

void SelectMissionPanel::OnDestroy() {
  // Another panel may have taken Instance in its own OnShow, and destroying this one must not
  // clear that pointer.
  if (Instance == this) Instance = nullptr;
}

void SelectMissionPanel::OnShow() {
  Instance = this;
  for (size_t i = 0; i < storyMissions.size(); ++i)
    if (storyMissions[i].labelHeader.Get())
      storyMissions[i].labelHeader->SetText(platform::Localization::Get("0909") + " " + std::to_string(i + 1));
  // SetupStars counts from 0 and SelectMission from 1, so both calls mean the same first mission.
  SetupStars(0);
  SelectMission(1);
}

void SelectMissionPanel::SetupStars(int index) {
  platform::KeyValueStore& store = platform::Storage::Plain();
  if (index < 0 || static_cast<size_t>(index) >= storyMissions.size() || !store.HasKey(StoryModeFinish::QUEST_PROGRESS))
    return;
  StoryMission& mission = storyMissions[static_cast<size_t>(index)];
  mission.lastRecord = store.GetInt(StoryModeFinish::QUEST_PROGRESS, 0);
  auto paint = [&](int count, const glm::vec4& colour) {
    // The loop ends at the shorter of count and the star list, so a stored count of 5 with three
    // stars paints three, and a negative count paints none.
    for (int i = 0; i < count && static_cast<size_t>(i) < mission.stars.size(); ++i)
      if (mission.stars[static_cast<size_t>(i)].Get()) mission.stars[static_cast<size_t>(i)]->color = colour;
  };
  // Black goes on first and white over it. With a record of 2 the stars end up white, white,
  // black; the reverse order would leave them all black.
  paint(_starsCountPerMission, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  paint(mission.lastRecord, glm::vec4(1.0f));
}

void SelectMissionPanel::SelectMission(int number) {
  // A number outside 1 to the size of the list leaves the current selection and description as
  // they were.
  if (number < 1 || static_cast<size_t>(number) > storyMissions.size()) return;
  for (StoryMission& mission : storyMissions)
    if (mission.selector.Get()) mission.selector->SetActive(false);
  StoryMission& mission = storyMissions[static_cast<size_t>(number - 1)];
  if (mission.selector.Get()) mission.selector->SetActive(true);
  if (_labelDescription.Get()) _labelDescription->SetText(platform::Localization::Get(mission.descriptionKey));
  _selectedMission = number;
}

void SelectMissionPanel::StartStoryMode() {
  if (_selectedMission < 1 || static_cast<size_t>(_selectedMission) > storyMissions.size()) return;
  const StoryMission& mission = storyMissions[static_cast<size_t>(_selectedMission - 1)];
  // The record has to be handed over through a static, as the finish screen compares the new star
  // count with it to tell new stars from repeated ones.
  lastRecord = mission.lastRecord;
  if (platform::Ref<PhotonController> photon = PhotonController::Instance())
    photon->PrepareOfflineGame(static_cast<GameMode>(mission.missionMode), "");
  ClosePanel();
}
