/*
 * Turns requests for popups into queued records and shows them one after another. A request is
 * matched to its handler when it is made, and without a handler it is only logged. Update retires
 * a finished record, starts the next one if no menu is open, and then passes the closing keys to
 * the current window. What counts as showing is up to the handler: an active panel, or the answer
 * of a queued method's own predicate.
 */
#include "ui/popup/PopupWindowsController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/task/Waits.h"
#include "ui/MenuController.h"
#include "ui/popup/LevelUpWindow.h"

namespace Scripts::UI {

// Gives the name used in the log lines. A new enum value needs an entry and a larger array size;
// until then it comes out as its number, so a value of 95 would read "95".
std::string PopupWindowName(PopupWindow window) {
  static constexpr std::array<std::pair<PopupWindow, const char*>, 20> kNames{{
      {PopupWindow::Method, "Method"},         {PopupWindow::Update, "Update"},
      {PopupWindow::NewLevel, "NewLevel"},     {PopupWindow::CoinsShop, "CoinsShop"},
      {PopupWindow::Messages, "Messages"},     {PopupWindow::PadMarathon, "PadMarathon"},
      {PopupWindow::ProgressRecovery, "ProgressRecovery"}, {PopupWindow::Confirmation, "Confirmation"},
      {PopupWindow::Congrats, "Congrats"},     {PopupWindow::RateMe, "RateMe"},
      {PopupWindow::QuitMenu, "QuitMenu"},     {PopupWindow::GetSupply, "GetSupply"},
      {PopupWindow::BoostSupply, "BoostSupply"}, {PopupWindow::CraftInfo, "CraftInfo"},
      {PopupWindow::BugsReport, "BugsReport"}, {PopupWindow::AccountRelink, "AccountRelink"},
      {PopupWindow::ForceQuit, "ForceQuit"},   {PopupWindow::ComplexConfirmation, "ComplexConfirmation"},
      {PopupWindow::InAppItemPack, "InAppItemPack"}, {PopupWindow::PrizeController, "PrizeController"},
  }};
  for (const auto& [value, name] : kNames) {
    if (value == window) return name;
  }
  return std::to_string(static_cast<int32_t>(window));
}

void PopupWindowsController::Awake() {
  instance = platform::Ref<PopupWindowsController>(this);
  // Registers windows whose default data must be worked out at the time of the request; the others
  // get a plain PopupData that carries only the window value.
  _defaultDataContructors[PopupWindow::NewLevel] = [] { return std::make_shared<LevelUpPopupData>(); };
  if (!_menuController) _menuController = MenuController::Instance();
}

// The first live entry with a matching name wins, so a second handler for the same window is not
// reached.
PopupWindowHandler* PopupWindowsController::HandlerOf(PopupWindow window) const {
  for (const auto& handler : _windows) {
    if (handler && handler->WindowName() == window) return handler.Get();
  }
  return nullptr;
}

void PopupWindowsController::ShowWindow(PopupWindow window, bool offQueue, ResultCallback callback) {
  platform::Log::Info("ОКНА: Пришел запрос показать стандартное окно: {}", PopupWindowName(window));
  ShowPopup(TryGetDefaultData(window), offQueue, std::move(callback));
}

std::shared_ptr<PopupData> PopupWindowsController::TryGetDefaultData(PopupWindow window) const {
  if (auto it = _defaultDataContructors.find(window); it != _defaultDataContructors.end()) return it->second();
  return std::make_shared<PopupData>(window);
}

// When the data is null or no handler matches, the request ends here and the callback is not
// called.
void PopupWindowsController::ShowPopup(std::shared_ptr<PopupData> data, bool offQueue, ResultCallback callback) {
  if (!data) return;
  // Read before the data is moved into the record below.
  const PopupWindow window = data->Window();
  platform::Log::Info("ОКНА: Пришел запрос показать всплывающее окно: {}", PopupWindowName(window));
  PopupWindowHandler* handler = HandlerOf(window);
  if (!handler) {
    platform::Log::Info("ОКНА: для окна не найдена оболочка, оно не будет добавлено в очередь {}", PopupWindowName(window));
    return;
  }
  auto record = std::make_shared<WindowsQueueRecord>(
      WindowsQueueRecord{std::move(data), platform::Ref<PopupWindowHandler>(handler), std::move(callback)});
  // Goes ahead of the waiting records but does not interrupt the window on screen. Two such
  // requests, A then B, come out as B, A.
  if (offQueue) {
    _windowsQueue.push_front(std::move(record));
  } else {
    _windowsQueue.push_back(std::move(record));
  }
}

// Needs a handler registered for PopupWindow::Method, joins the end of the queue and has no result
// callback.
void PopupWindowsController::ShowMethod(std::function<void()> method, std::function<bool()> isShowing) {
  PopupWindowHandler* handler = HandlerOf(PopupWindow::Method);
  if (!handler) {
    platform::Log::Info("ОКНА: Для метода не найдена оболочка, он не будет добавлен в очередь");
    return;
  }
  _windowsQueue.push_back(std::make_shared<WindowsQueueRecord>(
      WindowsQueueRecord{std::make_shared<MethodPopupData>(std::move(method), std::move(isShowing)),
                         platform::Ref<PopupWindowHandler>(handler), nullptr}));
}

// Covers the current window as well as the waiting ones. ShowPopup accepts duplicates, so a caller
// that wants a window queued once has to ask here first.
bool PopupWindowsController::CheckQueue(PopupWindow window) const {
  if (CurrentWindowRecord && CurrentWindowRecord->Data && CurrentWindowRecord->Data->Window() == window) return true;
  return std::any_of(_windowsQueue.begin(), _windowsQueue.end(),
                     [window](const auto& record) { return record->Data && record->Data->Window() == window; });
}

void PopupWindowsController::Update() {
  if (CurrentWindowRecord && (!CurrentWindowRecord->Handler || !CurrentWindowRecord->Handler->IsShowing())) {
    // The record is taken out before its callback runs, so the callback sees no popup open and may
    // queue another, which can start in this same frame.
    const std::shared_ptr<WindowsQueueRecord> ended = std::move(CurrentWindowRecord);
    CurrentWindowRecord.reset();
    if (ended->ResultCallack) ended->ResultCallack(PopupResult{PopupResultStatus::Ignore});
  }
  // An open menu only delays the next record; a popup already showing stays.
  const bool menuOpen = _menuController && _menuController->OpenedMenuCount() > 0;
  if (!menuOpen && !CurrentWindowRecord && !_windowsQueue.empty()) {
    // Made current before Show, so code that runs inside Show already finds AnyPopupOpened true.
    // If the handler is gone, the next Update retires the record.
    CurrentWindowRecord = _windowsQueue.front();
    _windowsQueue.pop_front();
    if (CurrentWindowRecord->Handler) CurrentWindowRecord->Handler->Show(CurrentWindowRecord->Data);
  }
  if (!CurrentWindowRecord) return;
  if (!platform::Input::GetKeyUp(platform::KeyCode::Escape) && !platform::Input::GetKeyUp(platform::KeyCode::Tab)) return;
  // Method entries are not widgets, so the keys do not end them. CloseWindow only hides the panel
  // here; the record is retired in the next Update.
  if (auto* widget = dynamic_cast<PopupWidgetHandler*>(CurrentWindowRecord->Handler.Get()); widget && widget->_closeForEscape)
    widget->CloseWindow();
}

void PopupWidgetHandler::Start() {
  if (_panel) _panel->SetActive(false);
}

void PopupWidgetHandler::Show(std::shared_ptr<PopupData> data) {
  Data = std::move(data);
  if (_panel) _panel->SetActive(true);
}

// Tests the whole parent chain, so deactivating a parent of the panel also ends the record.
bool PopupWidgetHandler::IsShowing() const { return _panel && _panel->ActiveInHierarchy(); }

void PopupWidgetHandler::CloseWindow() {
  Data.reset();
  if (_panel) _panel->SetActive(false);
}

// Returns without waiting: CloseLater hides the panel after _seconds, and the queue notices that
// through IsShowing.
void PopupSelfClosingHandler::Show(std::shared_ptr<PopupData> data) {
  PopupWidgetHandler::Show(std::move(data));
  StartTask(CloseLater());
}

platform::Task PopupSelfClosingHandler::CloseLater() {
  const platform::WaitForSeconds wait(_seconds);
  co_await wait;
  CloseWindow();
}

void PopupMethodHandler::Show(std::shared_ptr<PopupData> data) {
  // Stored before the method runs because IsShowing asks this data. Without a predicate, or with
  // data of another type, the entry ends at the next Update.
  _methodData = std::dynamic_pointer_cast<MethodPopupData>(data);
  if (_methodData && _methodData->Method) _methodData->Method();
}

}  // namespace Scripts::UI
