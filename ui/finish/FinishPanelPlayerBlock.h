#pragma once
// One row of the finish player list: position, name (plain or VIP plate), kills, deaths and
// the coins the player earned, coloured by its rank; the own row is highlighted. The pause
// screen's score row derives from it.
#include <string>

#include <glm/vec4.hpp>

#include "match/MatchResult.h"
#include "match/VirtualPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class UILabel;
}  // namespace platform

class FinishPanelPlayerBlock : public platform::Component {
 public:
  // Rows from this position on are drawn in the "not good" colour.
  static constexpr int FirstNotGoodPosition = 4;
  static constexpr int VipPlateLevel = 4;

  platform::Ref<platform::GameObject> _objectMyPlayer;
  platform::Ref<platform::GameObject> _objectName;
  platform::Ref<platform::GameObject> _objectNameVip;
  platform::Ref<platform::UILabel> _labelPosition, _labelName, _labelNameVip, _labelKills, _labelDies, _labelVipPoints,
      _labelBonus, _labelGold;
  glm::vec4 _bonusColor{1, 1, 1, 1};
  glm::vec4 _bonusColorVip{1, 0.8f, 0, 1};
  glm::vec4 _colorNotGoodPlayer{0.6f, 0.6f, 0.6f, 1};
  MatchResult _myMatchResult = MatchResult::Win;
  bool _isMyPlayer = false;

  void Init(int position, VirtualPlayer player, int matesBonus, MatchResult result);
  virtual void SetField(int position, VirtualPlayer& player);
  void SetAdditionalInfo(int position, const VirtualPlayer& player, int matesBonus);
  static bool IsMyPlayer(const std::string& userId);
  // The coins of a row: the reward formula of the row's result, plus the VIP extra.
  static int Coins(MatchResult rowResult, int exp);
};
