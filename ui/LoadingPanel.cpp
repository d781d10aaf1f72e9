#include "ui/LoadingPanel.h"

#include <any>
#include <utility>

#include "core/ServiceCallLog.h"
#include "platform/log/Log.h"
#include "platform/ui/UIPanel.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"

void LoadingPanel::Show(TypeLoading type, std::function<void()> onCancel) {
  ServiceCallLog::Record("LoadingPanel.Show", type);
  platform::Log::Info("Loading show");
  shown = true;
  shownType = type;
  cancelAction = std::move(onCancel);
  platform::Ref<MenuController> menu = MenuController::Instance();
  // Already on screen: it takes the new kind and cancel action without a second panel.
  if (menu && menu->IsMenuOpened(MenuType::PanelLoading) && !hidePending) return;
  hidePending = false;
  const float alpha = type == TypeLoading::Transparent ? 0.8f : 1.0f;
  MenuEvents::OpenMenuEvent(MenuType::PanelLoading,
                            std::make_shared<MenuParams>(std::vector<std::any>{alpha, std::string(), cancelAction}));
}

void LoadingPanel::Hide() {
  ServiceCallLog::Record("LoadingPanel.Hide");
  platform::Log::Info("Loading hide");
  const bool wasShown = shown;
  shown = false;
  cancelAction = nullptr;
  platform::Ref<MenuController> menu = MenuController::Instance();
  if (wasShown && menu && menu->IsMenuOpened(MenuType::PanelLoading)) {
    hidePending = true;
    MenuEvents::CloseMenuEvent(MenuType::PanelLoading);
  }
}

void LoadingPanel::OnShow() {
  const auto& parameters = Params()->Parameters;
  if (!parameters || parameters->empty()) return;
  if (const float* alpha = std::any_cast<float>(&parameters->front())) {
    if (platform::UIPanel* panel = GetComponent<platform::UIPanel>()) panel->SetAlpha(*alpha);
  }
}

void LoadingPanel::ResetForTests() {
  shown = false;
  hidePending = false;
  shownType = TypeLoading::Transparent;
  cancelAction = nullptr;
}
