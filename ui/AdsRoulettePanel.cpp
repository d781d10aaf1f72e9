/*
 * Runs a spin from the ad button to the payout. A finished ad calls StartRoulette, which draws the
 * colour and starts a task that moves the wheel once per frame until its speed is back at zero and
 * the prize is paid. The frame helpers share the speed, angle and timer and depend on their order:
 * change the speed, turn the wheel, then judge the braking. While _isRolling is set, neither a new
 * spin nor closing is accepted. The number of used turns is kept in storage and counts only while
 * the stored date of the last roll is today's.
 */
#include "ui/AdsRoulettePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "ads/AdvertisingViewer.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resource/Resources.h"
#include "platform/storage/Storage.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIPanel.h"
#include "rewards/Prize.h"
#include "server/userdata/AddToPlayer.h"
#include "ui/MenuPanelFactory.h"
#include "ui/PanelGetPrize.h"
#include "ui/menu/MenuData.h"

namespace AdsRoulette {
namespace {
// The server's ad-event numbers of the free-coin roulette (start code, watched code).
constexpr int kFreeCurrencyGoldStart = 251;
constexpr int kFreeCurrencyGold = 201;
// The ad purpose of the first, second and third spin of a day; later spins take the last.
constexpr std::array<AdViewCategory, 3> rouletteSpinCategories{AdViewCategory::RouletteSpin,
                                                               AdViewCategory::RouletteSpin2,
                                                               AdViewCategory::RouletteSpin3};

// Brings an angle into one turn. fmod keeps the sign of its argument, so a negative remainder is
// lifted by a full turn: 725 gives 5 and -30 gives 330.
float Normalized(float angle) {
  angle = std::fmod(angle, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

// Accepts a number only if it takes up the whole text: "2" parses, "2x" does not. stoi skips
// leading blanks and counts them as used, so the " 1" of a list written "0, 1" is fine. Empty text
// and numbers out of range throw inside stoi and end as no value.
std::optional<int32_t> ParseInt(const std::string& text) {
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}
}  // namespace

void AdsRouletteElement::SetColor(const glm::vec4& backgroundColor, const std::string& prize, const glm::vec4& textColor) {
  if (background) background->color = backgroundColor;
  if (prizeLabel) {
    prizeLabel->SetText(prize);
    prizeLabel->color = textColor;
  }
}

void AdsRouletteElement::SetColor(const glm::vec4& backgroundColor, int32_t prize, const glm::vec4& textColor) {
  SetColor(backgroundColor, std::to_string(prize), textColor);
}

// The order matters: the sectors must be known before the configuration gives them types, and
// types and prizes must be loaded before colours and labels are drawn from them.
void AdsRoulettePanel::Awake() {
  _isRolling = false;
  if (_rouletteElements.size() != RouletteElementCount) FindCreatedElements();
  LoadConfigurationData();
  SetElementsData();
}

void AdsRoulettePanel::FindCreatedElements() {
  _rouletteElements.clear();
  if (!_rouletteElementsHolder) return;
  for (AdsRouletteElement* element : _rouletteElementsHolder->GetComponentsInChildren<AdsRouletteElement>())
    _rouletteElements.emplace_back(element);
}

void AdsRoulettePanel::LoadConfigurationData() {
  const std::string types = PropManager::GetConfigurationString(ConfigElementTypesKey);
  std::vector<std::string> entries;
  size_t from = 0;
  // Splits at the commas and keeps empty pieces: "0,,2" gives three entries. Text without a comma
  // gives a single entry.
  for (;;) {
    const size_t comma = types.find(',', from);
    entries.push_back(types.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  // A wrong count is only logged; the entries that have a sector are still applied below.
  if (entries.size() != RouletteElementCount) {
    platform::Log::Error("AdsRoulettePanel configuration string with key: {} must contain 12 elements, now it is {}",
                         ConfigElementTypesKey, entries.size());
  }
  // An entry that is no number from 0 to 2 leaves its sector with the type it already had.
  for (size_t i = 0; i < entries.size() && i < _rouletteElements.size(); ++i) {
    std::optional<int32_t> type = ParseInt(entries[i]);
    if (type && *type >= 0 && *type <= 2 && _rouletteElements[i])
      _rouletteElements[i]->elementType = static_cast<ElementType>(*type);
  }
  _prizesForType.clear();
  _chancesForType.clear();
  // The type's number ends the key, so the prize for Red is read from "AdsRouletteElementPrize2".
  for (int32_t k = 0; k <= 2; ++k)
    _prizesForType[static_cast<ElementType>(k)] =
        PropManager::GetConfigInt(std::string(ConfigElementPrizeKey) + std::to_string(k));
  // Kept as a list and not a map lookup, because the draw adds the chances up in this order:
  // Yellow, Blue, Red.
  for (int32_t k = 0; k <= 2; ++k)
    _chancesForType.emplace_back(static_cast<ElementType>(k),
                                 PropManager::GetConfigFloat(std::string(ConfigElementChanceKey) + std::to_string(k)));
  _maxTurns = PropManager::GetConfigInt(ConfigTurnsCountKey);
  const DateTime last = PropManager::GetTimeFromPrefsSql(LastRollDateKey);
  const DateTime now = GetServerDateTime::dtm;
  // The year is compared as well, since the same day number comes round every year.
  if (last.Year() == now.Year() && last.DayOfYear() == now.DayOfYear()) {
    _playerTurns = platform::Storage::Protected().GetInt(ConfigTurnsCountKey, 0);
  } else {
    _playerTurns = 0;
    platform::Storage::Protected().SetInt(ConfigTurnsCountKey, 0);
  }
  UpdatePlayerTurnsLabel();
}

void AdsRoulettePanel::SetElementsData() {
  for (const platform::Ref<AdsRouletteElement>& element : _rouletteElements) {
    if (!element) continue;
    element->SetColor(GetColorBackground(element->elementType), PrizeFor(element->elementType),
                      GetColorText(element->elementType));
  }
}

// Looks the type up without inserting it; a type without a prize is worth 0.
int AdsRoulettePanel::PrizeFor(ElementType type) const {
  auto it = _prizesForType.find(type);
  return it == _prizesForType.end() ? 0 : it->second;
}

glm::vec4 AdsRoulettePanel::GetColorBackground(ElementType type) const {
  switch (type) {
    case ElementType::Red: return _redElementColor;
    case ElementType::Blue: return _blueElementColor;
    case ElementType::Yellow: return _yellowElementColor;
  }
  platform::Log::Error("AdsRoulettePanel not found elementType:{}", static_cast<int>(type));
  return _yellowElementColor;
}

glm::vec4 AdsRoulettePanel::GetColorText(ElementType type) {
  return type == ElementType::Yellow ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1);
}

// Also saves the count, so a change of _playerTurns has to be followed by this call to survive a
// restart. The clamp keeps the display sensible when the configured limit falls: 7 turns used of 5
// shows 0 left. Its upper bound is held at 0 or more because clamp needs ordered bounds.
void AdsRoulettePanel::UpdatePlayerTurnsLabel() {
  platform::Storage::Protected().SetInt(ConfigTurnsCountKey, _playerTurns);
  const int left = std::clamp(_maxTurns - _playerTurns, 0, std::max(_maxTurns, 0));
  if (_labelPlayerTurns) {
    std::string text = platform::Localization::Get("1374");
    // The translated text is itself the format string. If its placeholders do not fit one number,
    // fmt throws and the number is put after the text instead.
    try {
      text = fmt::format(fmt::runtime(text), left);
    } catch (const fmt::format_error&) {
      text += ' ';
      text += std::to_string(left);
    }
    _labelPlayerTurns->SetText(text);
  }
  if (_adsButtonCollider) _adsButtonCollider->SetIsEnabled(left > 0);
}

void AdsRoulettePanel::OnAdsButtonClick() {
  if (_isRolling || (_adsButtonCollider && !_adsButtonCollider->IsEnabled())) return;
  AdvertisingViewer::SendAdsStartAnalytics(kFreeCurrencyGoldStart);
  if (_mainUI) _mainUI->SetActive(false);
  // With no turn used the first category is taken, with one the second; from two on the index
  // stays at 2.
  const size_t index = std::min(static_cast<size_t>(std::max(_playerTurns, 0)), rouletteSpinCategories.size() - 1);
  // The ad may end after the panel is gone, so the callback holds a Ref and checks it instead of
  // using `this`.
  platform::Ref<AdsRoulettePanel> self(this);
  AdvertisingViewer::Instance().PrepareToShow(rouletteSpinCategories[index], [self] {
    if (self) self->StartRoulette();
  });
}

// Refused during a spin, because the prize is paid only at the end of the rolling task.
void AdsRoulettePanel::Close() {
  if (_isRolling) return;
  MenuBase::Close();
}

ElementType AdsRoulettePanel::GetRandomElementType(float r) const {
  float sum = 0;
  for (const auto& [type, chance] : _chancesForType) {
    sum += chance;
    if (r < sum) return type;
  }
  return ElementType::Yellow;
}

ElementType AdsRoulettePanel::GetRandomElementType() const {
  return GetRandomElementType(platform::Random::Global().Value());
}

void AdsRoulettePanel::StartRoulette() {
  AdvertisingViewer::SendAdsAnalyticsWithParameters(kFreeCurrencyGold);
  NeededElement = GetRandomElementType();
  if (_mainUI) _mainUI->SetActive(false);
  _time = 0;
  _speed = 0;
  // Must be set before the task starts: a speed of zero without it is how the rolling loop
  // recognises the end. The angle is left alone, so the wheel sets off from where it last stopped.
  _isSpeedUp = true;
  _isRolling = true;
  StartTask(RouletteRolling());
}

platform::Task AdsRoulettePanel::RouletteRolling() {
  for (;;) {
    if (_speed <= 0 && !_isSpeedUp) {
      RouletteRollingFinished();
      co_return;
    }
    RollingAcceleration();
    // The braking check gets the angle reached in this very frame, after the speed change.
    // GetBrakingDistance counts from that same point.
    CheckBrakingStart(RouletteRotation());
    co_await platform::WaitForNextFrame{};
  }
}

// The speed is in degrees per frame; at the defaults ten frames lead from 0 to 5. The clamp makes
// it land exactly on MaxSpeed, which CheckBrakingStart compares for equality.
void AdsRoulettePanel::RollingAcceleration() {
  _speed = std::clamp(_isSpeedUp ? _speed + SpeedAcceleration : _speed - SpeedAcceleration, 0.0f, MaxSpeed);
}

float AdsRoulettePanel::WheelAngle() const { return _angle; }

float AdsRoulettePanel::RouletteRotation() {
  const float angle = Normalized(_angle + _speed);
  _angle = angle;
  if (_rouletteElementsHolder) _rouletteElementsHolder->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
  return angle;
}

// Plays the braking frames ahead: each lowers the speed first and then moves by it, as the rolling
// loop does. From 5 with steps of 0.5 that is 4.5 + 4 + ... + 0.5 = 22.5 degrees. A change to the
// loop's order or to RollingAcceleration has to be made here too.
float AdsRoulettePanel::GetBrakingDistance() const {
  float distance = 0;
  for (float s = _speed; s > 0;) {
    s = std::max(s - SpeedAcceleration, 0.0f);
    distance += s;
  }
  return distance;
}

// Does nothing until full speed is reached, then lets MaxRollingTime seconds pass, and from then
// on looks each frame for the moment to brake.
void AdsRoulettePanel::CheckBrakingStart(float angle) {
  if (!_isSpeedUp || _speed != MaxSpeed) return;
  if (_time < MaxRollingTime) {
    _time += platform::Time::DeltaTime();
    return;
  }
  // The angle the wheel would rest at if it braked now. A sector fits when this and its own angle
  // add up to a full turn: a rest at 330 brings the sector at 30 under the pointer.
  const float stop = Normalized(GetBrakingDistance() + angle);
  for (const platform::Ref<AdsRouletteElement>& element : _rouletteElements) {
    if (!element || element->elementType != NeededElement) continue;
    const float b = Normalized(stop + element->localAngle);
    // Allows just under a degree to either side. At the defaults the wheel starts at 0, gains 27.5
    // degrees speeding up and loses 22.5 braking, so possible rests lie on multiples of 5 and meet
    // the sectors' multiples of 30. Other speeds or accelerations may step over this window.
    if (b > 359.0f || std::abs(b) < 1.0f) {
      _isSpeedUp = false;
      return;
    }
  }
}

void AdsRoulettePanel::RouletteRollingFinished() {
  // The payout follows the colour drawn at the start, not the angle the wheel came to.
  const int32_t coins = PrizeFor(NeededElement);
  AddToPlayer::AddCoins(coins, true);
  Prize prize;
  prize.type = PrizeType::GOLD;
  prize.count = coins;
  PanelGetPrize::Show({prize});
  // Where the day's reader (PropManager::GetTimeFromPrefsSql) looks for it.
  platform::Storage::Plain().SetString(LastRollDateKey, GetServerDateTime::DateForSQL());
  // The turn is counted only now, at the end of the roll, and saved by the label update that
  // follows.
  ++_playerTurns;
  UpdatePlayerTurnsLabel();
  if (_mainUI) _mainUI->SetActive(true);
  _isRolling = false;
  platform::Log::Info("AdsRoulettePanel: the wheel stopped on {}, {} coins", static_cast<int>(NeededElement), coins);
}

void AdsRoulettePanel::RegisterResource() {
  const std::string path = MenuData::GetDefaultPath(MenuType::AdsRoulette);
  // A template already found under this path is kept, so repeated calls change nothing.
  if (platform::Resources::LoadTemplate(path)) return;
  platform::Resources::RegisterTemplate(path, [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    auto* panel = root.AddComponent<AdsRoulettePanel>();
    platform::GameObject* wheel = platform::GameObject::Create("Wheel");
    wheel->GetTransform().SetParent(&root.GetTransform(), false);
    panel->_rouletteElementsHolder = platform::Ref<platform::GameObject>(wheel);
    for (int i = 0; i < RouletteElementCount; ++i) {
      platform::GameObject* sector = platform::GameObject::Create("Sector" + std::to_string(i));
      sector->GetTransform().SetParent(&wheel->GetTransform(), false);
      sector->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, AnglesForElement * static_cast<float>(i)});
      auto* element = sector->AddComponent<AdsRouletteElement>();
      // Must match the rotation given to the sector just above, since the braking check works from
      // this number alone; the last sector has 330.
      element->localAngle = AnglesForElement * static_cast<float>(i);
      element->background = platform::Ref<platform::UISprite>(sector->AddComponent<platform::UISprite>());
      element->prizeLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(sector, "Prize", ""));
      // The layout's own colours: yellow, blue and red in turn, until the configuration says otherwise.
      element->elementType = static_cast<ElementType>(i % 3);
      panel->_rouletteElements.emplace_back(element);
    }
    platform::GameObject* main = platform::GameObject::Create("Main");
    main->GetTransform().SetParent(&root.GetTransform(), false);
    panel->_mainUI = platform::Ref<platform::GameObject>(main);
    panel->_labelPlayerTurns = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(main, "Turns", ""));
    platform::Ref<AdsRoulettePanel> self(panel);
    panel->_adsButtonCollider = platform::Ref<platform::UIButton>(MenuPanelFactory::AddButton(main, "ButtonAds", "Spin", [self] {
      if (self) self->OnAdsButtonClick();
    }));
    MenuPanelFactory::AddButton(main, "ButtonClose", "Close", [self] {
      if (self) self->Close();
    });
  });
}

}  // namespace AdsRoulette
