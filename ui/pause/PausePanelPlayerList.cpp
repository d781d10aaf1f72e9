/*
 * Fills the score table from the match's player records. UpdatePlayers takes the players, splits
 * them into two columns according to the mode and passes both on, even when empty, to
 * UpdatePlayerList, which sorts them and pairs them with rows by index. Each row fills itself in
 * SetField and keeps the player's id and name for a later press of its friend button. Build has to
 * run first, since it creates the columns and headings that the other methods work on.
 */
#include "ui/pause/PausePanelPlayerList.h"

#include <any>
#include <charconv>
#include <fmt/format.h>

#include "bots/story/HamsterInvasionController.h"
#include "core/GlobalVariables.h"
#include "platform/object/ChildObject.h"
#include "platform/object/Transform.h"
#include "platform/realtime/Realtime.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "rooms/ModeController.h"
#include "ui/MatchHooks.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/player/BattleContactWindow.h"

namespace {

// Asked by both the rows and the headings, so that the deaths column and its title disappear
// together.
bool DeathsShown() { return !ModeController::IsArena() && !ModeController::IsBattleRoyale(); }

platform::Ref<platform::UILabel> Label(platform::GameObject& parent, std::string_view name) {
  return platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&parent, name, ""));
}

// The whole text must be a positive decimal number that fits 64 bits. "42" passes; "42a" fails
// because parsing stops before the end, and "", "0", "-5" and an overflowing number fail too.
bool ParsesAsUserId(const std::string& text) {
  int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && id > 0;
}

}  // namespace

PausePanelPlayerBlock* PausePanelPlayerBlock::Build(platform::GameObject& row) {
  auto* block = row.AddComponent<PausePanelPlayerBlock>();
  block->_labelPosition = Label(row, "Position");
  block->_objectName = platform::Ref<platform::GameObject>(platform::CreateChild(row, "Name"));
  block->_labelName = Label(*block->_objectName, "Label");
  block->_labelKills = Label(row, "Kills");
  block->_labelDies = Label(row, "Deaths");
  block->_objectMyPlayer = platform::Ref<platform::GameObject>(platform::CreateChild(row, "Me"));
  block->_widgetFriend = platform::Ref<platform::GameObject>(platform::CreateChild(row, "Friend"));
  // The button's callback holds a ref instead of the raw pointer, because UpdatePlayerList may
  // destroy the row; a press after that does nothing.
  platform::Ref<PausePanelPlayerBlock> self(block);
  block->_buttonFriend = platform::Ref<platform::GameObject>(
      &MenuPanelFactory::AddButton(block->_widgetFriend.Get(), "ButtonFriend", "+", [self] {
         if (self) self->AddToFriend();
       })->GetGameObject());
  return block;
}

// May write to the caller's record: a missing user id and the nickname are filled in from the
// realtime player list.
void PausePanelPlayerBlock::SetField(int position, VirtualPlayer& player) {
  if (_widgetFriend) _widgetFriend->SetActive(ModeController::isOnline);
  if (_labelDies) _labelDies->GetGameObject().SetActive(DeathsShown());
  // The base fills the row before the kills label is set below, so in Hamster_Invasion the shared
  // allKills counter is what remains on every row.
  FinishPanelPlayerBlock::SetField(position, player);
  if (ModeController::Mode() == GameMode::Hamster_Invasion && _labelKills)
    _labelKills->SetText(std::to_string(StoryMode::HamsterInvasionController::allKills));
  if (player.userId.empty() && ModeController::isOnline) {
    // Players are matched by actor number as text, so actor 3 matches Id "3". Without a match the
    // id stays empty and the friend button is hidden below.
    for (const platform::PlayerPtr& each : platform::SharedRealtime().PlayerList()) {
      if (each && std::to_string(each->ActorNumber()) == player.Id) {
        player.userId = each->UserId();
        player.Nickname = each->NickName();
      }
    }
  }
  // Copied into the row because the button is pressed later, when the record passed in may be
  // gone.
  _currentUserId = player.userId;
  _currentUserName = player.Nickname;
  // No contact for the own row, nor for a player without a server user id.
  if (_buttonFriend) _buttonFriend->SetActive(!_isMyPlayer && ParsesAsUserId(_currentUserId));
}

void PausePanelPlayerBlock::AddToFriend() {
  // The method is public and can be called without the button, so the id is checked again; past
  // this point the conversion below succeeds.
  if (!ParsesAsUserId(_currentUserId)) return;
  int64_t id = 0;
  std::from_chars(_currentUserId.data(), _currentUserId.data() + _currentUserId.size(), id);
  MenuEvents::OpenMenuEvent(MenuType::BattleContact, std::make_shared<MenuBattleContactParams>(_currentUserName, id));
}

PausePanelPlayerList* PausePanelPlayerList::Build(platform::GameObject& object) {
  auto* list = object.AddComponent<PausePanelPlayerList>();
  list->_labelResult = Label(object, "Result");
  // Each pair carries the address of the ref to fill, so one loop body builds both columns and
  // adds a friend and a deaths heading for each.
  for (const auto& [name, side] : {std::pair{"Blue", &list->_transPlayersParentBlue}, std::pair{"Red", &list->_transPlayersParentRed}}) {
    platform::GameObject* column = platform::CreateChild(object, name);
    auto* grid = column->AddComponent<platform::UIGrid>();
    grid->arrangement = platform::UIGrid::Arrangement::Vertical;
    grid->cellHeight = 32.0f;
    *side = platform::Ref<platform::GameObject>(column);
    // Beside the column: the table rebuilds the column's children.
    const std::string header = std::string("Header") + name;
    list->_friendsHeader.emplace_back(&MenuPanelFactory::AddLabel(&object, header + "Friend", "")->GetGameObject());
    list->_diesHeader.emplace_back(&MenuPanelFactory::AddLabel(&object, header + "Deaths", "D")->GetGameObject());
  }
  return list;
}

// Decides only the headings; the rows apply the same mode conditions in SetField. After a mode
// change both must run for titles and columns to agree.
void PausePanelPlayerList::SetInfo() {
  if (_labelResult) _labelResult->SetText(platform::Localization::Get("0433"));
  for (const auto& header : _friendsHeader)
    if (header) header->SetActive(ModeController::isOnline);
  for (const auto& header : _diesHeader)
    if (header) header->SetActive(DeathsShown());
  FinishPanelPlayerList::SetInfo();
}

std::vector<VirtualPlayer> PausePanelPlayerList::GetPlayers() { return MatchHooks::PlayerList(); }

// The record is a copy, so what SetField fills in does not reach the caller. The unnamed
// parameter, the mate bonus, has no use in these rows.
void PausePanelPlayerList::AddPlayerBlock(VirtualPlayer player, int position, int, platform::GameObject& parent) {
  platform::GameObject* row = platform::CreateChild(parent, fmt::format("Row_{}", position));
  PausePanelPlayerBlock::Build(*row)->SetField(position, player);
}

void PausePanelPlayerList::UpdatePlayers() {
  std::vector<VirtualPlayer> players = GetPlayers();
  // Removed before the split, so that a nameless player takes neither a row nor a position number.
  std::erase_if(players, [](const VirtualPlayer& player) { return player.Nickname.empty(); });
  std::vector<VirtualPlayer> blue, red;
  if (ModeController::isTeamMode) {
    // Blue is the local player's side whatever its number: with myTeam 2, team 2 goes to blue and
    // everyone else to red.
    for (VirtualPlayer& player : players) (player.Team == GlobalVariables::myTeam ? blue : red).push_back(std::move(player));
  } else if (ModeController::IsArena()) {
    // The arena lists only the local player. Without a local player both columns end up empty.
    const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
    for (VirtualPlayer& player : players)
      if (me && player.Id == std::to_string(me->ActorNumber())) blue.push_back(std::move(player));
  } else {
    // With no teams everyone goes in the blue column; the empty red list still goes through the
    // update, which clears rows left there.
    blue = std::move(players);
  }
  if (_transPlayersParentBlue) UpdatePlayerList(std::move(blue), *_transPlayersParentBlue);
  if (_transPlayersParentRed) UpdatePlayerList(std::move(red), *_transPlayersParentRed);
}

void PausePanelPlayerList::UpdatePlayerList(std::vector<VirtualPlayer> players, platform::GameObject& parent) {
  // Must come before the rows are filled, since the index after sorting becomes the shown
  // position.
  Sort(players);
  std::vector<PausePanelPlayerBlock*> blocks;
  platform::Transform& column = parent.GetTransform();
  // The rows are collected before anything changes, because the loops below add and remove
  // children of the same column. Children without a block are skipped.
  for (int i = 0; i < column.ChildCount(); ++i)
    if (auto* block = column.GetChild(i)->GetGameObject().GetComponent<PausePanelPlayerBlock>()) blocks.push_back(block);
  // With 3 rows and 5 players, the rows are refilled as positions 1 to 3, and positions 4 and 5
  // get new rows.
  for (size_t i = 0; i < players.size(); ++i) {
    if (i < blocks.size()) {
      blocks[i]->SetField(static_cast<int>(i) + 1, players[i]);
    } else {
      AddPlayerBlock(players[i], static_cast<int>(i) + 1, 0, parent);
    }
  }
  // With 5 rows and 3 players, the rows at index 3 and 4 go.
  for (size_t i = players.size(); i < blocks.size(); ++i) {
    // Detached first, so the row is out of the column at once and neither the layout below nor the
    // next refresh counts it, whenever the destruction takes effect.
    blocks[i]->GetTransform().SetParent(nullptr, false);
    platform::Object::Destroy(&blocks[i]->GetGameObject());
  }
  if (auto* grid = parent.GetComponent<platform::UIGrid>()) grid->Reposition();
}
