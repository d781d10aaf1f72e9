/*
 * Fills one row of the player list from a match record. Init first turns the match result to the
 * row's side, then writes the name and score, then the coins and bonus. The later steps rely on
 * the earlier ones, as the coins use the turned result and the bonus colour uses the VIP level
 * that SetField may have cleared.
 */
#include "ui/finish/FinishPanelPlayerBlock.h"

#include "ui/finish/FinishPanelPlayerList.h"

#include "core/extensions/StringExtender.h"
#include "match/modes/RewardCalculator.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UILabel.h"
#include "rewards/VipController.h"
#include "rooms/ModeController.h"
#include "server/library/Settings.h"

namespace {
const glm::vec4 kWhite{1, 1, 1, 1};

// Without a colour the label keeps the one it has, as the coins label does.
void Write(const platform::Ref<platform::UILabel>& label, const std::string& text, const glm::vec4* color = nullptr) {
  platform::UILabel* l = label.Get();
  if (!l) return;
  l->SetText(text);
  if (color) l->color = *color;
}

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// The record is taken by value because SetField may change it; the caller's list stays as it was.
void FinishPanelPlayerBlock::Init(int position, VirtualPlayer player, int matesBonus, MatchResult result) {
  _myMatchResult = result;
  // An enemy's row shows the result from that player's side.
  if (player.Team != FinishPanelPlayerList::OwnTeam()) {
    // If the own team won, an enemy's row becomes a loss and is paid by that formula. A draw is
    // the same for both sides and stays.
    if (result == MatchResult::Win)
      _myMatchResult = MatchResult::Lose;
    else if (result == MatchResult::Lose)
      _myMatchResult = MatchResult::Win;
  }
  SetField(position, player);
  SetAdditionalInfo(position, player, matesBonus);
}

// If the own id cannot be read, no row counts as the player's own.
bool FinishPanelPlayerBlock::IsMyPlayer(const std::string& userId) {
  const platform::DataResult<int64_t> own = DAL::Settings::UserId();
  return own && userId == std::to_string(own.Value());
}

void FinishPanelPlayerBlock::SetField(int position, VirtualPlayer& player) {
  _isMyPlayer = IsMyPlayer(player.userId);
  // Offline, the own row is drawn without VIP. The change reaches SetAdditionalInfo too, since
  // Init passes it the same record.
  if (_isMyPlayer && !ModeController::isOnline) player.Vip = 0;
  Show(_objectMyPlayer, _isMyPlayer);
  Show(_objectName, player.Vip < VipPlateLevel);
  Show(_objectNameVip, player.Vip >= VipPlateLevel);
  // Positions 1 to 3 are white and 4 onwards use the other colour.
  const glm::vec4& color = position < FirstNotGoodPosition ? kWhite : _colorNotGoodPlayer;
  const std::string name = StringExtender::CleanBBCode(player.Nickname);
  Write(_labelName, name, &color);
  Write(_labelNameVip, name, &color);
  Write(_labelKills, std::to_string(player.Kills), &color);
  Write(_labelDies, std::to_string(player.Deaths), &color);
  Write(_labelPosition, std::to_string(position), &color);
  GetGameObject().SetActive(true);
}

// The VIP extra depends on VipController and not on the row's player; any result other than a win
// takes the losing bonus type.
int FinishPanelPlayerBlock::Coins(MatchResult rowResult, int exp) {
  const int coins = RewardCalculator::GetTotalCoins(rowResult, exp);
  const Bonus::Type kind = rowResult == MatchResult::Win ? Bonus::Type::CoinsWin : Bonus::Type::CoinsLose;
  return coins + VipController::ApplyBonus(coins, kind);
}

void FinishPanelPlayerBlock::SetAdditionalInfo(int position, const VirtualPlayer& player, int matesBonus) {
  const glm::vec4& bonusColor = player.Vip < VipPlateLevel ? _bonusColor : _bonusColorVip;
  Write(_labelBonus, std::to_string(matesBonus), &bonusColor);
  Write(_labelGold, std::to_string(Coins(_myMatchResult, player.Exp)));
  const glm::vec4& color = position < FirstNotGoodPosition ? kWhite : _colorNotGoodPlayer;
  Write(_labelVipPoints, "0", &color);
}
