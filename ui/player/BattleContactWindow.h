#pragma once
// The contact window for another player of the match, opened from the pause table with the
// player's nickname and user id: invite as a friend (hidden for a friend already), copy the
// player's id, or file a complaint after choosing a reason (nothing leaves the client). Closable
// by the back key. Main thread only.
#include <cstdint>
#include <string>

#include "platform/object/Ref.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPopupList.h"
#include "ui/MenuParams.h"
#include "ui/menu/MenuBase.h"

class MenuBattleContactParams : public MenuParams {
 public:
  MenuBattleContactParams(std::string nickname, int64_t id) : Nickname(std::move(nickname)), Id(id) {}

  std::string Nickname;
  int64_t Id = 0;
};

class BattleContactWindow : public MenuBase {
 public:
  static constexpr const char* AddFriendButton = "ButtonAddFriend";
  static constexpr const char* CopyIdButton = "ButtonCopyId";
  static constexpr const char* ComplaintButton = "ButtonComplaint";
  static constexpr const char* SendComplaintButton = "ButtonSendComplaint";
  static constexpr const char* ReasonList = "DropdownComplaint";

  platform::Ref<platform::UILabel> _nickname;
  platform::Ref<platform::UIPopupList> _dropdownComplaint;
  platform::Ref<platform::UIInput> _inputFieldComplaint;
  platform::Ref<platform::GameObject> _grid;
  platform::Ref<platform::GameObject> _window;
  platform::Ref<platform::GameObject> _buttonsTab;
  platform::Ref<platform::GameObject> _complaintTab;
  platform::Ref<platform::GameObject> _buttonAddFriend;
  int64_t _userId = 0;
  std::string _userNickname;
  bool _dropdownData = false;

  MenuType Type() const override { return MenuType::BattleContact; }
  static void BuildResource(platform::GameObject& root);

  void AddToFriend();
  void CopyId();
  void Complaint();
  void SendComplaint();

 protected:
  void OnShow() override;

 private:
  bool reasonHandlerAdded_ = false;
};
