#pragma once
// The ads roulette: the player watches a rewarded ad to spin a wheel of twelve coloured sectors
// and wins the coin prize of the colour it stops on. The colour is drawn by the configured
// chances before the wheel turns; the wheel then brakes so that a sector of that colour comes to
// rest under the pointer. Spins per server day are limited by configuration.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "ui/menu/MenuBase.h"

namespace AdsRoulette {

enum class ElementType : int32_t { Yellow = 0, Blue = 1, Red = 2 };

class AdsRouletteElement : public platform::Component {
 public:
  ElementType elementType = ElementType::Yellow;
  platform::Ref<platform::UISprite> background;
  platform::Ref<platform::UILabel> prizeLabel;
  float localAngle = 0;  // the sector's own angle on the wheel, degrees about z

  void SetColor(const glm::vec4& backgroundColor, const std::string& prize, const glm::vec4& textColor);
  void SetColor(const glm::vec4& backgroundColor, int32_t prize, const glm::vec4& textColor);
};

class AdsRoulettePanel : public MenuBase {
 public:
  static constexpr int RouletteElementCount = 12;
  static constexpr float AnglesForElement = 30.0f;
  static constexpr const char* ConfigElementTypesKey = "AdsRouletteElementTypes";
  static constexpr const char* ConfigElementPrizeKey = "AdsRouletteElementPrize";
  static constexpr const char* ConfigElementChanceKey = "AdsRouletteElementChance";
  static constexpr const char* ConfigTurnsCountKey = "AdsRouletteTurnsCount";
  static constexpr const char* LastRollDateKey = "AdsRouletteLastRollDate";

  MenuType Type() const override { return MenuType::AdsRoulette; }

  float SpeedAcceleration = 0.5f;
  float MaxSpeed = 5.0f;
  float MaxRollingTime = 2.0f;
  ElementType NeededElement = ElementType::Yellow;

  platform::Ref<platform::GameObject> _rouletteElementsHolder;
  platform::Ref<platform::UILabel> _labelPlayerTurns;
  platform::Ref<platform::UIButton> _adsButtonCollider;
  platform::Ref<platform::GameObject> _mainUI;
  std::vector<platform::Ref<AdsRouletteElement>> _rouletteElements;
  glm::vec4 _yellowElementColor{1.0f, 0.85f, 0.1f, 1.0f};
  glm::vec4 _blueElementColor{0.2f, 0.45f, 1.0f, 1.0f};
  glm::vec4 _redElementColor{0.9f, 0.15f, 0.15f, 1.0f};

  void OnAdsButtonClick();
  void Close() override;
  // The weighted draw of a colour for r in [0, 1].
  ElementType GetRandomElementType(float r) const;
  ElementType GetRandomElementType() const;
  glm::vec4 GetColorBackground(ElementType type) const;
  static glm::vec4 GetColorText(ElementType type);
  float GetBrakingDistance() const;
  bool IsRolling() const { return _isRolling; }
  int PlayerTurns() const { return _playerTurns; }
  int MaxTurns() const { return _maxTurns; }
  int PrizeFor(ElementType type) const;
  float WheelAngle() const;

  // The panel's resource under its menu path: the wheel and its sectors, the turns label, the
  // ad button and the close button.
  static void RegisterResource();

 protected:
  void Awake() override;

 private:
  void FindCreatedElements();
  void LoadConfigurationData();
  void SetElementsData();
  void UpdatePlayerTurnsLabel();
  void StartRoulette();
  platform::Task RouletteRolling();
  void RouletteRollingFinished();
  float RouletteRotation();
  void CheckBrakingStart(float angle);
  void RollingAcceleration();

  std::map<ElementType, int32_t> _prizesForType;
  std::vector<std::pair<ElementType, float>> _chancesForType;  // in insertion order
  int _maxTurns = 0;
  int _playerTurns = 0;
  float _time = 0;
  bool _isSpeedUp = true;
  bool _isRolling = false;
  float _speed = 0;
  float _angle = 0;  // the wheel's angle about z, degrees in [0, 360)
};

}  // namespace AdsRoulette
