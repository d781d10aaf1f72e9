#pragma once
// The pause screen of a match: pauses on show, resumes on close (its resume button, Tab, or
// the back key), and leads to the exit panel. Main thread only.
#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

class PauseMenu : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_Pause";
  static constexpr const char* ResumeButton = "ButtonResume";
  static constexpr const char* ExitButton = "ButtonExit";

  // The shop button is hidden in a match; the options button takes its place.
  platform::Ref<platform::GameObject> _shopButton;
  platform::Ref<platform::GameObject> _optionButton;

  MenuType Type() const override { return MenuType::Pause; }

  static void BuildResource(platform::GameObject& root);

  void Close() override;

 protected:
  void Start() override;
  void Update() override;
  void OnShow() override;
};
