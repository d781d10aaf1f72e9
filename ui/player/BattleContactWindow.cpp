/*
 * Builds the contact window and runs its actions for one player at a time. BuildResource creates
 * two tabs, the action buttons and the complaint form; OnShow then takes the player from the menu
 * parameters and resets what an earlier contact left behind. Complaint swaps the tabs, while the
 * finished actions close the window. Sending depends on _dropdownData, which OnShow clears and a
 * change in the reason list sets.
 */
#include "ui/player/BattleContactWindow.h"

#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/ChildObject.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "social/FriendsController.h"
#include "ui/MenuPanelFactory.h"

namespace {

// Each toast of the window stays 2 s.
void Toast(const char* key) { PropManager::SendGlobalMessage(platform::Localization::Get(key), 2.0f); }

}  // namespace

// The window component must already be on root, as it is used without a null check. The button
// callbacks hold a ref, so a press after the window is gone does nothing.
void BattleContactWindow::BuildResource(platform::GameObject& root) {
  auto* window = root.GetComponent<BattleContactWindow>();
  platform::Ref<BattleContactWindow> self(window);
  platform::GameObject* frame = platform::CreateChild(root, "Window");
  window->_window = platform::Ref<platform::GameObject>(frame);
  window->_nickname = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(frame, "Nickname", ""));

  platform::GameObject* buttons = platform::CreateChild(*frame, "Buttons");
  window->_buttonsTab = platform::Ref<platform::GameObject>(buttons);
  platform::GameObject* grid = platform::CreateChild(*buttons, "Grid");
  grid->AddComponent<platform::UIGrid>()->arrangement = platform::UIGrid::Arrangement::Vertical;
  window->_grid = platform::Ref<platform::GameObject>(grid);
  window->_buttonAddFriend = platform::Ref<platform::GameObject>(
      &MenuPanelFactory::AddButton(grid, AddFriendButton, "Add to friends", [self] {
         if (self) self->AddToFriend();
       })->GetGameObject());
  MenuPanelFactory::AddButton(grid, CopyIdButton, "Copy ID", [self] {
    if (self) self->CopyId();
  });
  MenuPanelFactory::AddButton(grid, ComplaintButton, "Complain", [self] {
    if (self) self->Complaint();
  });

  platform::GameObject* complaint = platform::CreateChild(*frame, "Complaint");
  window->_complaintTab = platform::Ref<platform::GameObject>(complaint);
  auto* reasons = platform::CreateChild(*complaint, ReasonList)->AddComponent<platform::UIPopupList>();
  // The reason texts are looked up here, when the window is built, not each time it is shown.
  for (const char* key : {"ui.contact.reason.cheating", "ui.contact.reason.name", "ui.contact.reason.abuse"})
    reasons->AddItem(platform::Localization::Get(key));
  window->_dropdownComplaint = platform::Ref<platform::UIPopupList>(reasons);
  window->_inputFieldComplaint =
      platform::Ref<platform::UIInput>(platform::CreateChild(*complaint, "InputComplaint")->AddComponent<platform::UIInput>());
  MenuPanelFactory::AddButton(complaint, SendComplaintButton, "Send", [self] {
    if (self) self->SendComplaint();
  });
  complaint->SetActive(false);
  MenuPanelFactory::AddButton(frame, "ButtonClose", "Close", [self] {
    if (self) self->Close();
  });
}

void BattleContactWindow::OnShow() {
  // The cast gives null both for missing parameters and for those of another menu; either way
  // there is no player to act on, so the window closes.
  const auto contact = std::dynamic_pointer_cast<MenuBattleContactParams>(Params());
  if (!contact) {
    platform::Log::Warning("BattleContactWindow: opened without a player to contact");
    Close();
    return;
  }
  _userId = contact->Id;
  _userNickname = contact->Nickname;
  if (_nickname) _nickname->SetText(_userNickname);
  // Friends are looked up by the id as text. After the button is hidden the grid is laid out
  // again, so the remaining buttons close the gap.
  if (FriendsController::IsOurFriend(std::to_string(_userId)) && _buttonAddFriend) {
    _buttonAddFriend->SetActive(false);
    if (auto* grid = _grid ? _grid->GetComponent<platform::UIGrid>() : nullptr) grid->Reposition();
  } else if (_buttonAddFriend) {
    // Needed because an earlier contact who was a friend may have left the button hidden.
    _buttonAddFriend->SetActive(true);
  }
  if (_window) _window->SetActive(true);
  if (_buttonsTab) _buttonsTab->SetActive(true);
  if (_complaintTab) _complaintTab->SetActive(false);
  // A reason chosen for an earlier contact does not carry over.
  _dropdownData = false;
  // OnShow can run many times, and each push_back would add one more handler, so the flag limits
  // it to one. The handler reacts to a change, so a reason merely displayed by the list does not
  // count as chosen.
  if (_dropdownComplaint && !reasonHandlerAdded_) {
    platform::Ref<BattleContactWindow> self(this);
    _dropdownComplaint->onChange.push_back([self] {
      if (self) self->_dropdownData = true;
    });
    reasonHandlerAdded_ = true;
  }
}

void BattleContactWindow::AddToFriend() {
  // The toast appears only when AddFriend reports success; the window closes in both cases.
  if (FriendsController::AddFriend(_userId, _userNickname)) Toast("0195");
  Close();
}

void BattleContactWindow::CopyId() {
  // The contacted player's id: the one this window is about.
  platform::Clipboard::SetText(std::to_string(_userId));
  Toast("idCopied");
  Close();
}

// Only swaps the tabs; the window stays open and keeps its player. The next OnShow brings the
// buttons back.
void BattleContactWindow::Complaint() {
  if (_complaintTab) _complaintTab->SetActive(true);
  if (_buttonsTab) _buttonsTab->SetActive(false);
}

void BattleContactWindow::SendComplaint() {
  // Returns without closing, so the player can still pick a reason and press the button again.
  if (!_dropdownData) {
    Toast("choseTypeReason");
    return;
  }
  Toast("successfulComplaint");
  Close();
}
