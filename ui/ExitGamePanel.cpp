/*
 * Offers two buttons: one logs and ends the application, the other closes the panel.
 */
#include "ui/ExitGamePanel.h"

#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "ui/MenuPanelFactory.h"

namespace UI {

void ExitGamePanel::BuildResource(platform::GameObject& root) {
  platform::Ref<ExitGamePanel> self(root.GetComponent<ExitGamePanel>());
  MenuPanelFactory::AddLabel(&root, "Text", "Quit the game?");
  MenuPanelFactory::AddButton(&root, ExitButton, "Quit", &ExitGameClick);
  // The reference is checked at the press, so a button outliving its panel does nothing.
  MenuPanelFactory::AddButton(&root, "ButtonCancel", "Stay", [self] {
    if (self) self->Close();
  });
}

void ExitGamePanel::ExitGameClick() {
  platform::Log::Info("ExitGamePanel: quit");
  platform::Application::Quit();
}

}  // namespace UI
