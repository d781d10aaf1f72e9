/*
 * Builds the pause screen and ties its visibility to the pause state. OnShow pauses and then fills
 * the player table; Close resumes and then runs the base close, so the resume button and Tab share
 * one way out. The exit and options buttons open other menus and leave the match paused.
 */
#include "ui/PauseMenu.h"

#include "platform/object/GameObject.h"
#include "platform/input/Input.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/PauseController.h"
#include "ui/hud/ScorePanels.h"
#include "ui/menu/MenuButton.h"
#include "ui/pause/PausePanelPlayerList.h"

void PauseMenu::BuildResource(platform::GameObject& root) {
  auto* menu = root.GetComponent<PauseMenu>();
  PausePanelPlayerList::Build(root);
  // The table follows arrivals, departures and score changes while the menu is open.
  root.AddComponent<ScorePanelPlayer>()->panelPlayer = platform::Ref<platform::GameObject>(&root);
  platform::Ref<PauseMenu> self(menu);
  MenuPanelFactory::AddButton(&root, ResumeButton, "Resume", [self] {
    if (self) self->Close();
  });
  MenuPanelFactory::AddButton(&root, ExitButton, "Leave the battle", [] { MenuEvents::OpenMenuEvent(MenuType::ExitBattle); });
  platform::GameObject* options = platform::GameObject::Create("ButtonOptions");
  options->GetTransform().SetParent(&root.GetTransform(), false);
  MenuPanelFactory::AddLabel(options, "Label", "Options");
  options->AddComponent<MenuButton>()->menuType = MenuType::Settings;
  menu->_optionButton = platform::Ref<platform::GameObject>(options);
}

void PauseMenu::Start() {
  // Without a shop button there is no place to take over, and the options button stays where it
  // is.
  if (!_shopButton) return;
  _shopButton->SetActive(false);
  if (_optionButton) _optionButton->GetTransform().SetLocalPosition(_shopButton->GetTransform().LocalPosition());
}

void PauseMenu::OnShow() {
  PauseController::Pause();
  if (auto* table = GetComponent<PausePanelPlayerList>()) table->SetInfo();
}

void PauseMenu::Update() {
  if (IsOpened() && platform::Input::GetKeyUp(platform::KeyCode::Tab)) Close();
}

void PauseMenu::Close() {
  // Resuming belongs in this override because each way of closing that calls Close() must restart
  // the clock offline.
  PauseController::UnPause();
  MenuBase::Close();
}
