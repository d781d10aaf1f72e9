#pragma once
// The gold and experience booster on screen: the menu with the two amounts and the time left
// ("Panel_Booster"), and the garage widget with its countdown, shown only while a booster
// lasts. Both follow the booster's update notice. Main thread only.
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/UILabel.h"
#include "ui/InterfaceBehaviours.h"
#include "ui/menu/MenuBase.h"

class QuelBaff;

class QuelBaffPanel : public MenuBase {
 public:
  static constexpr const char* TextKey = "1285";
  static constexpr float RefreshSeconds = 0.5f;

  platform::Ref<platform::UILabel> _mainText;

  MenuType Type() const override { return MenuType::BoosterOfVorpity; }
  static void BuildResource(platform::GameObject& root);
  // Closes while no booster lasts; otherwise restarts the countdown with the current amounts.
  void Init();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task TimerUpdate(int32_t gold, int32_t exp);

  platform::TaskHandle timerStarted;
};

class QuelBaffWidget : public platform::Component {
 public:
  platform::Ref<platform::UILabel> timer;
  // Optional: hides the widget's object while a menu is open, and always while no booster lasts.
  platform::Ref<DeactivateWhenMenuOpen> deactivateWhen;

  virtual void ReactivateBooster();
  virtual void Init();

 protected:
  void Start() override;
  void OnDestroy() override;
};

// The date manager's booster, or null in a scene without one.
QuelBaff* SharedBooster();
