#pragma once
// The builder's short dialog sequences: a list of step names run in order ("EnterName",
// "Save", "IsSave", "Quit", "IsClear"); a step ends finished or cancelled, and a cancelled step
// drops the rest of the list. The map name entry refuses a name shorter than 4 characters or
// one the bad-word filter rejects.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/task/TaskHandle.h"

class BuilderPopups : public platform::Component {
 public:
  static inline platform::Ref<BuilderPopups> instance;

  bool stepFinished = false;
  bool stepCanceled = false;
  platform::Ref<platform::GameObject> PanelName;
  platform::Ref<platform::GameObject> PanelIsSave;
  platform::Ref<platform::GameObject> PanelIsClear;

  void StartPopup(std::vector<std::string> steps);
  void PopupFinished() { stepFinished = true; }
  void PopupCanceled() { stepCanceled = true; }
  bool Running() const { return running_; }

 protected:
  void Awake() override { instance = platform::Ref<BuilderPopups>(this); }
  void OnDestroy() override {
    if (instance.Get() == this) instance = {};
  }

 private:
  platform::Task StartPopupAction(std::vector<std::string> steps);
  void StartStep(const std::string& step);
  platform::TaskHandle task_;
  bool running_ = false;
};

class NameOfMap : public platform::Component {
 public:
  static constexpr const char* NAME_TOO_SHORT_KEY = "0865";
  static constexpr const char* BAD_WORDS_KEY = "0865";
  static constexpr size_t kMinLength = 4;

  platform::Ref<platform::GameObject> input;

  void NameOfMapEntered();
  // Whether the name may be a map's: at least 4 characters and no bad word.
  static bool IsAcceptable(const std::string& name);

 protected:
  void Awake() override;
  void OnEnable() override;
};
