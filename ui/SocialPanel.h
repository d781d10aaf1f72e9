#pragma once
// The news tab of the social (friends) panel: the badge of unseen news while the tab is
// closed, and the list of every news item, which marks them all seen when it is opened
// (FillGrid, bound to the tab's button).
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"

namespace platform {
class GameObject;
}

class SocialPanel : public platform::Component {
 public:
  static constexpr const char* GridName = "NewsGrid";
  static constexpr const char* SlotName = "NewsSlot";

  // The tab's widgets under `tab`: the badge, the tab button, the scroll view with its grid.
  static void BuildTab(platform::GameObject& tab);

  void FillGrid();
  void SetBadge();

  platform::Ref<platform::GameObject> _newsGrid;
  platform::Ref<platform::GameObject> _newNewsIndicator;
  platform::Ref<platform::UILabel> _newNewsIndicatorLabel;

 protected:
  void Start() override { SetBadge(); }

 private:
  platform::Task ResetScroll();
};
