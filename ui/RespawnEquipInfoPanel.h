#pragma once
// The card of the killer's equipment on the respawn screen: the gun's power and picture, the
// four armor pieces' pictures and their armor points, and the gun's level. Filled from a
// player's avatar (its worn set and the weapon in hand) or a bot's game-data record; shown
// only when there is a weapon to show. Widgets are set by the scene; empty ones are skipped.
#include <array>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace platform {
class UILabel;
class UITexture;
}  // namespace platform
class BotController;
class PlayerManager_2;

class RespawnEquipInfoPanel : public platform::Component {
 public:
  static constexpr const char* PowerKey = "Power";
  static constexpr const char* ArmorKey = "0587";
  static constexpr const char* LevelKey = "0103";
  // The armor slots in the order of their pictures; each names the bot record's field too.
  static constexpr std::array<const char*, 4> Slots = {"Head", "Body", "Arms", "Legs"};
  // The set name of an empty slot.
  static constexpr const char* NoSet = "None";

  platform::Ref<platform::UILabel> _textGunLabel;
  platform::Ref<platform::UILabel> _textArmorLabel;
  platform::Ref<platform::UILabel> _upgradeLevelText;
  platform::Ref<platform::UITexture> _headTextures;
  platform::Ref<platform::UITexture> _bodyTextures;
  platform::Ref<platform::UITexture> _armTextures;
  platform::Ref<platform::UITexture> _legTextures;
  platform::Ref<platform::UITexture> _bigGunTextures;
  platform::Ref<platform::GameObject> ArmorBlock;

  std::string _gunPower;
  std::string _armorPower;
  float _armorPoints = 0.0f;
  std::array<std::string, 4> _armorTexture;  // texture names; empty for none
  std::string _gunTexture;
  int _level = 0;

  void SetUpBot(const BotController& bot);
  void SetUpPlayer(const PlayerManager_2& avatar);
  void ClearFields();
  // Adds the piece's points at that level and keeps its picture; set "None" (or empty) adds nothing.
  void LoadArmorTexture(size_t slot, const std::string& setName, int level);
  void SetFields(const std::string& weaponName, int level);
  void SetTextures();
  static void SetTexture(platform::UITexture* widget, const std::string& texture);
};
