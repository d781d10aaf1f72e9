#pragma once
// The story mission select menu, opened from the quick-battle panel: the missions with the
// stars of the best finish kept on the device, a description of the selected one, and the
// start of its offline mission.
#include <vector>
#include <string>

#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class UILabel;
class UISprite;
}  // namespace platform

class SelectMissionPanel : public MenuBase {
 public:
  struct StoryMission {
    int missionMode = -5;
    platform::Ref<platform::GameObject> selector;
    platform::Ref<platform::UILabel> labelHeader;
    std::vector<platform::Ref<platform::UISprite>> stars;
    int lastRecord = 0;
    std::string descriptionKey;
  };

  static inline SelectMissionPanel* Instance = nullptr;
  // The stars of the mission being started, read by the finish screen.
  static inline int lastRecord = 0;

  platform::Ref<platform::UILabel> _labelDescription;
  std::vector<StoryMission> storyMissions;
  int _selectedMission = 1;
  int _starsCountPerMission = 3;

  static constexpr const char* StartButton = "ButtonStart";

  MenuType Type() const override { return MenuType::SelectMissionAdventure; }
  static void ShowPanel();
  // The menu's widgets: one entry a mission with its header, selector and stars, the
  // description, and the start and back buttons.
  static void BuildResource(platform::GameObject& root);
  void SetupStars(int index);
  void SelectMission(int number);
  void StartStoryMode();
  void ClosePanel() { Close(); }

  static void ResetForTests() {
    Instance = nullptr;
    lastRecord = 0;
  }

 protected:
  void OnShow() override;
  void OnDestroy() override;
};
