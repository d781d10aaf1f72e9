#pragma once
// The statistics screen: one row per figure of the player (name, id, level, experience, kills,
// wins, best arena score), rebuilt when the list is created. Main thread only.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIScrollView.h"
#include "ui/menu/MenuBase.h"

class StatsPanel : public platform::Component {
 public:
  platform::Ref<platform::GameObject> slotTemplate;  // a two-label row, inactive
  platform::Ref<platform::UIScrollView> myScrollView;
  platform::Ref<platform::GameObject> myGrid;

  void FillPersonalInfo();
  void CreateSlot(const std::string& title, const std::string& value);

 protected:
  void Start() override { FillPersonalInfo(); }
};

class UserInfoPanel : public MenuBase {
 public:
  MenuType Type() const override { return MenuType::Stats; }
  static void BuildResource(platform::GameObject& root);
};
