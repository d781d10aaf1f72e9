#pragma once
// The garage balloon over the tasks button: it bounces while some task reward is ready (the
// current marathon day's prize counts), and checks again on every change of task state and
// whenever the task panel closes. Its start tops up the main task list and reports the
// games-service sign-in to the tasks (at once when signed in, else on the next sign-in).
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/MenuType.h"

namespace platform {
class GameObject;
class UITweener;
}  // namespace platform

class SoftTaskChecker : public platform::Component {
 public:
  platform::Ref<platform::GameObject> _getBonusBalloon;
  platform::Ref<platform::UITweener> _getBonusBounce;

  void Check();
  bool BalloonShown() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMenuClosed(MenuType type);
  static void ReportSignIn();
};
