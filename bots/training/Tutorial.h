#pragma once
// The player's main tutorial stage for the whole run (None before the user data is loaded,
// TrainingScene while the first-run training is due, TrainingFinish once it is done or
// refused), the registry of highlightable interface elements, and the stage records whose
// highlight groups decide which registered elements a highlight widget covers. Any number of
// element changes within a frame cause one highlight check at the frame's end. The stage is
// never written back to the profile. Main thread only; reset between tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace Training {

enum class TrainingMainStage : uint8_t { None = 0, TrainingScene = 1, TrainingFinish = 2 };

enum class UIElement : int32_t {
  None = 0,
  HealthButton = 1,
  HealthBar = 2,
  MarathonTask = 3,
  ToBattle = 4,
  Multiplayer = 5,
  Shop = 6,
  MultiplayerToBattle = 17,
  TaskPanel = 18,
  TaskGetReward = 19,
  Minimap = 24,
  ShopClose = 25,
  ShopGunsCategory = 26,
  ShopGunsPage3 = 27,
  ShopItem = 28,
  ShopBuy = 29,
  ExitBattle = 30,
  ShopArmorCategory = 31,
  ShopArmorPage = 32,
  TaskMode = 33,
  ShopGunsPage5 = 34,
  ShopModification = 35,
  ModificationStart = 36,
  ModificationFinish = 37,
  ShopConsumableCategoty = 38,
  ShopGrenadePage = 39,
  ChestPanel = 40,
  ChestVioletGet = 41,
  ShopEquip = 42,
  ShopBuySmall = 43,
  ChestRightScroll = 44,
  ChestLeftScroll = 45,
  ChestRoyaleGet = 46,
};

// A highlightable interface element, registered by kind and description while its object is
// enabled.
class TrainingElement : public platform::Component {
 public:
  UIElement Type = UIElement::None;
  bool IsActive = false;  // a highlight widget covers it
  float DefaultScale = 1.0f;

  static inline std::vector<platform::Ref<TrainingElement>> AllElements;

  static TrainingElement* AddTrainingElement(platform::GameObject& object, UIElement kind,
                                             const std::string& description);
  void SetType(UIElement kind);
  void AddOnClick(std::function<void()> action) { _clicked.push_back(std::move(action)); }
  void OnClick();
  void Reset();
  const std::string& Description() const { return _filterDescription; }

  static bool TryGet(UIElement kind, std::vector<TrainingElement*>& found);
  static bool TryGet(UIElement kind, std::vector<TrainingElement*>& found, const std::string& description);

 protected:
  void OnEnable() override { Register(); }
  void OnDisable() override;

 private:
  void Register();

  std::string _filterDescription;
  std::vector<std::function<void()>> _clicked;
};

// One element a stage highlights: a kind, optionally filtered by description, with the text
// the widget shows and what a click on the covered element does.
class HighlightedElement {
 public:
  explicit HighlightedElement(UIElement kind) : Type(kind) {}

  UIElement Type;
  bool IsHaveFilter = false;
  std::string Filter;
  std::string MessageKey;  // empty: no text box
  bool HideOnClick = false;
  bool CompleteStageOnClick = false;

  HighlightedElement& SetFilter(std::string description) {
    Filter = std::move(description);
    IsHaveFilter = true;
    return *this;
  }
  HighlightedElement& AddMessage(std::string key) {
    MessageKey = std::move(key);
    return *this;
  }
  HighlightedElement& AddHideOnClick() {
    HideOnClick = true;
    return *this;
  }
  HighlightedElement& AddFinished() {
    CompleteStageOnClick = true;
    return *this;
  }

  // Covers every matching registered element; false when there is none.
  bool TryShow();
  void Hide();
  std::string ToString() const;
};

class MainTrainingStage {
 public:
  MainTrainingStage(TrainingMainStage stage, TrainingMainStage next) : Stage(stage), NextStage(next) {}

  TrainingMainStage Stage;
  TrainingMainStage NextStage;
  std::vector<std::vector<HighlightedElement>> HighlightedElements;

  void Activate();
  void Deactivate();
  void Complete();
  void CheckHighlight();
  bool IsActive() const { return _isActive; }
  std::string ToString() const;

 private:
  bool _isActive = false;
};

class Tutorial {
 public:
  static constexpr int FirstSoftTaskId = 67;
  static constexpr int SecoundSoftTaskId = 68;
  static constexpr int ThirdSoftTaskId = 69;
  static constexpr const char* ArmsBear = "Arms_Bear";
  static constexpr const char* OfferAfterTutorialKey = "HamsterOfferAfterTutor";

  // Where highlight widgets are made: the menu stack's container; none while there is no menu
  // stack. The interface shell installs it.
  static inline std::function<platform::Transform*()> WidgetContainer;

  // Raised after every stage change.
  static inline EventHandler<> mainStageChange;
  static inline bool IsEnterNameNeeded = false;

  // The stage from the profile's training state: 0 is the training scene, any other value
  // as it stands (a value without a stage record leaves the stage as it is).
  static void Init();
  static bool IsFinished() { return CurrentStage() == TrainingMainStage::TrainingFinish; }
  static TrainingMainStage CurrentStage();
  static void SetStage(TrainingMainStage stage);
  static void CompleteStage();
  // Schedules one highlight check at the end of the frame.
  static void OnTrainingElementChanged();
  static int HighlightChecks() { return checks; }
  static MainTrainingStage* StageRecord(TrainingMainStage stage);

  static void ResetForTests();
  // Every scene gets a fresh highlight check at the end of its first frame.
  static void ListenToSceneLoads();

 private:
  static void CheckHighlight();

  static inline bool _isDelayedCheckHighlight = false;
  static inline int checks = 0;
  static inline int sceneListener = 0;
};

}  // namespace Training
