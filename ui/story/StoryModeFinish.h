#pragma once
// The story mission's finish screen, inside the level's scene: it rates the mission with up
// to three stars (all cards, every hostage saved, a win in under 5.1 minutes), pays coins and
// experience for new stars, keeps the best star count on the device ("quest_progress") and
// leads back to the garage or into the mission again.
#include <array>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace platform

class StoryModeFinish : public platform::Component {
 public:
  enum class MissionType { HAMSTER_INVASION = 1 };
  struct TaskBlock {
    platform::Ref<platform::GameObject> obj;
    platform::Ref<platform::UISprite> star;
    platform::Ref<platform::UILabel> label;
    bool complete = false;
  };
  struct HamsterInvasionStuff {
    platform::Ref<platform::GameObject> resultPanel;
    platform::Ref<platform::UILabel> labelSaved, labelKidnapped, labelKills, labelCards, labelTime;
    int minutesToWin = 5;
    std::vector<std::string> taskLocs;
  };

  static constexpr const char* QUEST_PROGRESS = "quest_progress";
  static constexpr double WinMinutes = 5.1;
  static inline StoryModeFinish* instance = nullptr;

  platform::Ref<platform::UILabel> titleLabel;
  platform::Ref<platform::UILabel> rewardLabel;
  platform::Ref<platform::UIGrid> tasksGrid;
  std::array<TaskBlock, 3> taskBlocks;
  HamsterInvasionStuff hamsterInvasion;
  int _rewardBig = 5;
  int _rewardSmall = 1;
  std::string _nextSceneName;
  std::array<bool, 3> _devSuccesTask{};
  int _result = 0;
  int lastCoins = 0;  // the coins of the last finish

  static bool IsVictory();
  // Each star's condition, evaluated afresh.
  std::array<bool, 3> VictoryCondition() const;
  static void SetupPanel(MissionType type);
  void SetupHamsterInvasion();
  void OnQuitClick();
  void RestartMission(bool quit);
  // The developer panel's result cheat: only with the debug flag (false without).
  static bool DevComplete(bool win, const std::array<bool, 3>& stars);

  static void ResetForTests() { instance = nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ProcessResult();
  void SaveResult();
  platform::Task LoadNextScene();
};
