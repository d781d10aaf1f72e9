#pragma once
// The full-screen loading overlay, a panel of the menu stack opened with [background alpha,
// text, action on cancel]. At most one exists: a Show while it is open restyles it through
// OnPanelUpdate instead of opening a second one. The back key does not close it; its cancel
// button (shown only with a cancel action) and the stack's close-all run the cancel action,
// Hide does not. Whether it is shown, and how, is also kept for the callers that ask.
#include <functional>
#include <string>

#include "core/EventHandler.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "ui/menu/MenuBase.h"

class LoadingPanel : public MenuBase {
 public:
  enum class TypeLoading { Transparent = 0, NonTransparent = 1, Reconnect = 2 };

  static constexpr const char* RECONNECT_LOCALIZATION = "0820";
  static constexpr const char* LOADING_LOCALIZATION = "0007";
  static constexpr float TRANSPARENT_ALPHA = 0.8f;
  static constexpr float NON_TRANSPARENT_ALPHA = 1.0f;
  static constexpr const char* CancelButton = "ButtonCancel";

  // (alpha, text, cancel action): every live overlay restyles itself.
  static inline Event<LoadingPanel, float, const std::string&, const std::function<void()>&> OnPanelUpdate;

  std::function<void()> OnCancelButton;
  platform::Ref<platform::UIWidget> background;
  platform::Ref<platform::UILabel> textLabel;
  platform::Ref<platform::GameObject> cancelButton;

  static void Show(TypeLoading type, std::function<void()> onCancel = nullptr);
  static void Hide();
  static float GetAlpha(TypeLoading type);
  static std::string GetLocalization(TypeLoading type);
  static bool IsShown() { return shown; }
  static TypeLoading ShownType() { return shownType; }
  static void ResetForTests();
  static void BuildResource(platform::GameObject& root);

  void SetPanel(float alpha, const std::string& text, const std::function<void()>& onCancel);
  void Close() override;

  MenuType Type() const override { return MenuType::PanelLoading; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override { hidePending = false; }

 private:
  static inline bool shown = false;
  static inline bool hidePending = false;  // asked to close, not yet hidden
  static inline TypeLoading shownType = TypeLoading::Transparent;
};
