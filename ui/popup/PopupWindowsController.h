#pragma once
// The queue of popup windows: one window at a time, and only while no menu of the scene's menu
// stack is open. A window is named by its PopupWindow value and shown by the scene's handler of
// that value; a queued record may carry a callback that learns when the window ended (always
// Ignore: the queue reports only the end). A method can queue as a "window" too. The
// controller advances the queue once a frame; main thread only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class MenuController;

namespace Scripts::UI {

enum class PopupWindow : int32_t {
  Method = 1,
  Update = 5,
  NewLevel = 10,
  CoinsShop = 15,
  Messages = 20,
  PadMarathon = 25,
  ProgressRecovery = 30,
  Confirmation = 35,
  Congrats = 40,
  RateMe = 45,
  QuitMenu = 50,
  GetSupply = 55,
  BoostSupply = 56,
  CraftInfo = 60,
  BugsReport = 65,
  AccountRelink = 70,
  ForceQuit = 75,
  ComplexConfirmation = 80,
  InAppItemPack = 85,
  PrizeController = 90,
};

enum class PopupResultStatus : int32_t { Ok = 0, Cancel = 1, Ignore = 2 };

class PopupData {
 public:
  PopupData() = default;
  explicit PopupData(PopupWindow window) : window_(window) {}
  virtual ~PopupData() = default;
  virtual PopupWindow Window() const { return window_; }
  virtual void SetWindow(PopupWindow window) { window_ = window; }

 private:
  PopupWindow window_ = PopupWindow::Method;
};

// A method run in turn with the windows; it lasts while isShowing answers true.
class MethodPopupData : public PopupData {
 public:
  MethodPopupData(std::function<void()> method, std::function<bool()> isShowing)
      : PopupData(PopupWindow::Method), Method(std::move(method)), IsShowing(std::move(isShowing)) {}
  std::function<void()> Method;
  std::function<bool()> IsShowing;
};

struct PopupResult {
  PopupResultStatus Status = PopupResultStatus::Ignore;
};

class PopupWindowHandler : public platform::Component {
 public:
  virtual PopupWindow WindowName() const = 0;
  virtual void Show(std::shared_ptr<PopupData> data) = 0;
  virtual bool IsShowing() const = 0;
};

struct WindowsQueueRecord {
  std::shared_ptr<PopupData> Data;
  platform::Ref<PopupWindowHandler> Handler;
  std::function<void(const PopupResult&)> ResultCallack;
};

class PopupWindowsController : public platform::Component {
 public:
  using ResultCallback = std::function<void(const PopupResult&)>;

  static PopupWindowsController* Instance() { return instance.Get(); }
  static bool AnyPopupOpened() { return instance && instance->CurrentWindowRecord != nullptr; }

  platform::Ref<MenuController> _menuController;
  std::vector<platform::Ref<PopupWindowHandler>> _windows;
  std::shared_ptr<WindowsQueueRecord> CurrentWindowRecord;

  void ShowWindow(PopupWindow window, bool offQueue = false, ResultCallback callback = nullptr);
  std::shared_ptr<PopupData> TryGetDefaultData(PopupWindow window) const;
  void ShowPopup(std::shared_ptr<PopupData> data, bool offQueue = false, ResultCallback callback = nullptr);
  void ShowMethod(std::function<void()> method, std::function<bool()> isShowing);
  bool CheckQueue(PopupWindow window) const;
  size_t QueuedCount() const { return _windowsQueue.size(); }

  static void ResetForTests() { instance.Reset(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  PopupWindowHandler* HandlerOf(PopupWindow window) const;

  std::map<PopupWindow, std::function<std::shared_ptr<PopupData>()>> _defaultDataContructors;
  std::deque<std::shared_ptr<WindowsQueueRecord>> _windowsQueue;
  static inline platform::Ref<PopupWindowsController> instance;
};

// A window drawn as a widget panel: shown by activating the panel, closed by deactivating it
// (also by Escape or Tab when _closeForEscape).
class PopupWidgetHandler : public PopupWindowHandler {
 public:
  platform::Ref<platform::GameObject> _panel;
  PopupWindow _windowName = PopupWindow::Messages;
  bool _closeForEscape = true;
  std::shared_ptr<PopupData> Data;

  PopupWindow WindowName() const override { return _windowName; }
  void Show(std::shared_ptr<PopupData> data) override;
  bool IsShowing() const override;
  virtual void CloseWindow();

 protected:
  void Start() override;
};

// A widget window that closes itself after _seconds of game time.
class PopupSelfClosingHandler : public PopupWidgetHandler {
 public:
  float _seconds = 3.0f;
  void Show(std::shared_ptr<PopupData> data) override;

 private:
  platform::Task CloseLater();
};

// Runs a queued method; the entry lasts while the method's isShowing answers true.
class PopupMethodHandler : public PopupWindowHandler {
 public:
  PopupWindow WindowName() const override { return PopupWindow::Method; }
  void Show(std::shared_ptr<PopupData> data) override;
  bool IsShowing() const override { return _methodData && _methodData->IsShowing && _methodData->IsShowing(); }

 private:
  std::shared_ptr<MethodPopupData> _methodData;
};

std::string PopupWindowName(PopupWindow window);

}  // namespace Scripts::UI
