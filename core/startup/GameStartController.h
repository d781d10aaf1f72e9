#pragma once
// The start scene's controller. At its creation it prepares the process-wide services (screen
// kept awake, language, achievements and leaderboards, the version texts, the server library's
// settings and transport, volume and frame rate); once the scene is set up it builds the
// ordered start-up steps and drives them, one state change per frame, until the last step
// opens the first game scene. Lives only in the start scene.
#include <cstdint>
#include <string>

#include "core/startup/GameStepDriver.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UILabel.h"

class GameStartController : public platform::Component {
 public:
  static constexpr const char* MY_ID_LOCALIZATION_KEY = "0355";
  // The product's notice; {0} is the current year of the device clock.
  static constexpr const char* NoticeText = "© {0} Vantor Games";

  GameStartController() = default;
  // The steps belong to this one start scene: a copy would drive them twice.
  GameStartController(const GameStartController&) = delete;
  GameStartController& operator=(const GameStartController&) = delete;

  // Set in the scene.
  platform::Ref<platform::GameObject> noInternetWindow;
  platform::Ref<platform::GameObject> versionBlockWindow;
  platform::Ref<platform::UILabel> versionLabel;
  platform::Ref<platform::UILabel> noticeLabel;
  platform::Ref<platform::UILabel> playerIdLabel;

  // "{text of 0355}: {id}" into the player-id label.
  void SetPlayerIdLabel(int64_t playerId);

  const GameStepDriver& Driver() const { return driver; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static void PrepareLibrary();
  void BuildSteps();

  GameStepDriver driver;
};
