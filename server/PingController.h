#pragma once
// Watches whether the device reaches the internet: a host-name probe every few seconds; when none
// has succeeded for more than TIMEOUT seconds of game time it raises DisconnectEvent and puts the
// no-internet window under "PanelMain", animating its dots, and probes on until a lookup succeeds;
// then it removes the window and watches again. A scene component; main thread only (the lookups
// run in the resolver, see HostNameProbe).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/EventHandler.h"
#include "platform/object/GameObject.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "server/HostNameProbe.h"

class PingController : public platform::Component {
 public:
  static constexpr float TIMEOUT = 5.0f;         // seconds without a successful lookup: lost
  static constexpr float TIMEOUT_REPEAT = 3.0f;  // seconds between two probe cycles
  static constexpr float TIMEOUT_DOTS = 1.0f;    // seconds per step of the dots
  static constexpr uint8_t COUNT_DOT = 3;
  static constexpr std::string_view PANEL_NAME = "PanelMain";
  static constexpr std::string_view PREFAB_MESSAGE_PATH = "UI/NoInternetMenu";
  static constexpr std::string_view DOT_LABEL_NAME = "Label_dot";
  static constexpr std::string_view CHECK_HOST = "www.google.com";

  // The name each probe resolves; CHECK_HOST unless the client chose another.
  static inline std::string checkHost{CHECK_HOST};

  // Raised when the connection counts as lost.
  static inline Event<PingController> DisconnectEvent{EventStart::Empty};

  platform::Ref<platform::GameObject> windowMessage;
  platform::Ref<platform::UILabel> textMessage;

  // Connection lost: notify and show the window. Without the window template, the panel or the dots
  // label no window is shown and watching does not resume.
  void Stop();
  // Connection back: remove the window and watch again.
  void Restore();

  bool IsWatching() const { return watching; }

  static void ResetForTests();

 protected:
  void Start() override;

 private:
  platform::Task CheckConnection();
  platform::Task TryConnect();
  platform::Task AnimDots();
  // Probe cycles on one fresh record, TIMEOUT_REPEAT seconds apart, until a cycle ends with
  // `success` (a success, or a loss).
  platform::Task ProbeUntil(bool success);
  // One probe cycle: true once the record reports success, false when more than TIMEOUT seconds of
  // game time have passed first.
  platform::Task ProbeCycle(std::shared_ptr<HostProbeRecord> record, bool &succeeded);

  bool watching = false;
  platform::TaskHandle tryConnectTask;
  platform::TaskHandle animDotsTask;
};
