#pragma once
// One start-up step. The start controller's driver starts a step that is READY_TO_START
// (ProcessStep), waits while it is IN_PROGRESS and moves on once it is SUCCESS; only the
// step itself sets SUCCESS or FAILED, at once or later from a completion callback.
#include <cstdint>
#include <string>
#include <string_view>

class GameStep {
 public:
  enum class StartStepState : int32_t {
    READY_TO_START = 0,
    IN_PROGRESS = 1,
    SUCCESS = 2,
    FAILED = 3,
  };

  // Analytics receives these numbers: they are fixed, not consecutive.
  enum class StepName : int32_t {
    INTERNET_CHECK = 1,
    INIT_ANALYTICS = 2,
    DOWNLOAD_CONFIG = 3,
    PHOTON_INIT = 4,
    INIT_POKI = 5,
    GET_SERVER_TIME = 6,
    DOWNLOAD_GDE = 8,
    LOCALIZATION_DOWNLOAD = 9,
    VERSION_CHECK = 10,
    AUTHORIZATION_ASP = 11,
    CATALOG_LOAD = 12,
    INIT_USER = 14,
    GDPR = 15,
    INIT_ADJUST = 16,
    INIT_ADS = 17,
    SYNC_BATTLE_ROYALE = 18,
    LOAD_NEWS = 19,
    PRIVACY_POLICY = 20,
    INIT_START_MODE = 21,
    LEVEL_LOAD = 22,
  };

  virtual ~GameStep() = default;

  int32_t StepNum = 0;  // position on the progress bar and key of its progress text
  StartStepState State = StartStepState::READY_TO_START;
  bool IsRepeatAfterFail = false;
  StepName Name = StepName::INTERNET_CHECK;
  bool IsNeedSendAnalyticEvent = false;

  // The name in the driver's log lines; by default the step's class name.
  virtual std::string ToString() const;
  virtual void ProcessStep() { State = StartStepState::IN_PROGRESS; }
  // Back to READY_TO_START, restoring whatever the step shows.
  virtual void ResetState() = 0;

  void AddStepInProgressBar(int32_t stepNum);
  void SendAnalyticEvent() const;

  // The value name in upper case ("DOWNLOAD_CONFIG"); empty for a number with no name.
  static std::string_view StepNameText(StepName name);
  // How analytics names a step: two-digit number, "_", lower-case name ("03_download_config").
  static std::string AnalyticStepName(StepName name);
};
