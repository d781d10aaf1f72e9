#pragma once
// The cinematic overlay of a scene: two black bars over the battle interface, one from the top
// edge and one from the bottom, used as letterbox bars and as eyelids, and the story message
// box. One overlay per scene, made on first use under the HUD (or the scene's interface root);
// all bar animations share one progress value, so two at once both write the bars.
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"

// The message box: an already localised line with an optional speaker portrait, shown for a
// time or until skipped. messageSkipped tells waiting sequences that the message is over: set
// at once by a skip, 0.5 s after a message ran out; a message replaced by another never sets it.
class StoryMessage : public platform::Component {
 public:
  static constexpr float TailSeconds = 0.5f;

  static inline bool messageSkipped = false;

  platform::Ref<platform::GameObject> message;
  platform::Ref<platform::UILabel> messageText;
  std::vector<platform::Ref<platform::GameObject>> portraits;

  void ShowMessage(const std::string& text, float seconds, int portrait);
  void SkipMessage() { messageSkipped = true; }
  void SetOff();
  void Deactivate();
  bool MessagesHidden() const { return _hideAllMessages; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task Showing(std::string text, float seconds, int portrait);
  bool _hideAllMessages = false;
};

class CinematicEyes : public platform::Component {
 public:
  static constexpr const char* prefabName = "CinematicEyes";

  // One bar: its widget, and the offsets of its inner edge (whole pixels) when the eyes are
  // shut, when it is out of view and at the letterbox position.
  struct Veko {
    platform::Ref<platform::UIWidget> rect;
    int fullClosed = 0;
    int fullOpened = 0;
    int cinematic = 0;
  };

  Veko veko_up;
  Veko veko_down;
  platform::Ref<StoryMessage> storyMessage;
  float timer = 0.0f;
  int anchorUp = 0;    // the top bar's bottom edge offset
  int anchorDown = 0;  // the bottom bar's top edge offset

  // The HUD's interface root of the scene, none without a HUD; the interface shell installs it.
  static inline std::function<platform::Transform*()> HudRoot;

  // The overlay of the current scene; none when the scene has no interface root.
  static CinematicEyes* Instance();

  void SetState(bool on);
  void CloseEyes();
  void OpenEyes();
  void WakeUp(std::function<void()> action);

  static void RegisterResource();
  static void ResetForTests();

 private:
  // From and to of each bar, and how fast the shared timer runs.
  struct Move {
    float upFrom, upTo, downFrom, downTo, speed;
  };
  platform::Task Animate(Move move, std::function<void()> atEnd);
  platform::Task WakeUpSequence(std::function<void()> action);
  void Write(const Move& move);
  void ShowBars(bool shown);

  static inline platform::Ref<CinematicEyes> _instance;
};
