/*
 * Runs the bar of currency counters from creation to live updates. Add makes sure the template
 * exists, instantiates it and calls Init, which hands the currencies to the frames in order. While
 * the bar is enabled, each currency-change event goes to every frame, and a visible frame of that
 * currency shows the signed change and refreshes its number. The balance is read from the currency
 * each time, not added up from changes, so a missed event cannot leave a lasting error.
 */
#include "shop/PanelUserCurrency.h"

#include <cmath>
#include <memory>

#include "core/Events.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "server/userdata/currency/Currency.h"
#include "shop/BankPanel.h"
#include "shop/Price.h"

// --- UserCurrencyFrame

UserCurrencyFrame::UserCurrencyFrame() { RegisterHandlers(); }

// The handler captures this, so a copy must register its own: one taken from the source counter
// would act on the source. Instances copied from the template depend on this.
UserCurrencyFrame::UserCurrencyFrame(const UserCurrencyFrame& other) : Component(other) { RegisterHandlers(); }

void UserCurrencyFrame::RegisterHandlers() {
  RegisterMessage("OnClick", [this] { OnClick(); });
}

// Built once and shared. A currency not listed, such as shards, gets a default IconSettings in
// Init: an empty sprite name at the usual place and size.
const std::map<CurrencyType, UserCurrencyFrame::IconSettings>& UserCurrencyFrame::SpriteSettings() {
  static const std::map<CurrencyType, IconSettings> settings{
      {CurrencyType::COINS, {"coins_icon", {-22.5f, -2.5f}, 0.0f, {26.0f, 26.0f}}},
      {CurrencyType::ENERGY, {"energy_icon", {-22.5f, -2.5f}, 0.0f, {26.0f, 26.0f}}},
      {CurrencyType::UPGRADE_POINTS, {"icon_upgrade_points", {-22.5f, -2.5f}, 0.0f, {26.0f, 26.0f}}},
      {CurrencyType::KEY, {"icon_key", {-24.5f, -0.5f}, -40.0f, {26.0f, 14.0f}}},
      {CurrencyType::ROYALE_TAGS, {"royaletag", {-24.5f, -0.5f}, -40.0f, {22.0f, 14.0f}}},
  };
  return settings;
}

// Balances up to and including 10000 are printed in full. 12345 becomes 12.345 thousand, then 123
// tenths, and shows as "12.3K"; 123456 takes the whole-number branch and shows as "123K".
std::string UserCurrencyFrame::FormatBalance(int32_t balance) {
  if (balance <= MAX_VISUAL_COUNT) return std::to_string(balance);
  const float thousands = static_cast<float>(balance) / 1000.0f;
  std::string text;
  // The branch is chosen before rounding, so 99960 is still handled in tenths: 99.96 rounds to
  // 1000 tenths, which prints as "100K" because the zero decimal is dropped.
  if (thousands < 100.0f) {
    // "##.#": one decimal at most, a half going up, no trailing ".0".
    const auto tenths = static_cast<int64_t>(std::floor(static_cast<double>(thousands) * 10.0 + 0.5));
    text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  } else {
    text = std::to_string(static_cast<int64_t>(std::floor(static_cast<double>(thousands) + 0.5)));
  }
  for (int32_t v = balance; v > 9999; v /= 1000) text += "K";
  return text;
}

// The currency has to be set first, since UpdateValue at the end reads the balance through it. The
// visible flag is set together with the active state; TryChangeValue checks the flag, not the
// object.
void UserCurrencyFrame::Init(CurrencyType currency) {
  _currentCurrency = currency;
  const auto& settings = SpriteSettings();
  const auto found = settings.find(currency);
  const IconSettings icon = found != settings.end() ? found->second : IconSettings{};
  if (platform::UISprite* sprite = _currencySprite.Get()) {
    sprite->spriteName = icon.name;
    sprite->GetTransform().SetLocalPosition({icon.position.x, icon.position.y, 0.0f});
    sprite->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, icon.rotationDegrees});
    sprite->width = static_cast<int>(icon.size.x);
    sprite->height = static_cast<int>(icon.size.y);
  }
  _isVisible = true;
  GetGameObject().SetActive(true);
  UpdateValue();
}

// Clearing the flag makes the hidden counter ignore change events; the currency it last had is
// kept.
void UserCurrencyFrame::Reset() {
  _isVisible = false;
  GetGameObject().SetActive(false);
}

// Before "::" the name Currency finds the global class even though this class has a method called
// Currency, because that lookup ignores functions.
int32_t UserCurrencyFrame::GetCurrencyValue() const { return Currency::Get(_currentCurrency)->GetUserBalance(); }

void UserCurrencyFrame::UpdateValue() {
  if (_valueLabel) _valueLabel->SetText(FormatBalance(GetCurrencyValue()));
}

// The argument is the change, not the new balance. Zero returns early and leaves the previous
// change on display. Only the plus sign is added by hand, as std::to_string already writes the
// minus: 50 shows "+50" and -50 shows "-50".
void UserCurrencyFrame::ChangeCurrency(int32_t value) {
  if (value == 0) return;
  if (_changeLabel) {
    _changeLabel->SetText(value > 0 ? "+" + std::to_string(value) : std::to_string(value));
    _changeLabel->GetGameObject().SetActive(true);
  }
  UpdateValue();
}

// The Price here carries a signed change in its Value.
void UserCurrencyFrame::TryChangeValue(const Price& price) {
  if (_isVisible && price.Type() == _currentCurrency) ChangeCurrency(price.Value);
}

// A currency whose tab is None, as for shards, makes the tap do nothing.
void UserCurrencyFrame::OnClick() {
  BankPanel::Open(BankPanel::GetBankElement(_currentCurrency));
}

// --- PanelUserCurrency

void PanelUserCurrency::RegisterResource() {
  // An existing template under this path wins, which also makes repeated calls from Add harmless.
  if (platform::Resources::LoadTemplate(ResourcePath)) return;
  platform::Resources::RegisterTemplate(ResourcePath, [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    auto* bar = root.AddComponent<PanelUserCurrency>();
    auto child = [](platform::GameObject& parent, const std::string& name) {
      platform::GameObject* object = platform::GameObject::Create(name);
      object->GetTransform().SetParent(&parent.GetTransform(), false);
      return object;
    };
    for (int i = 0; i < CounterCount; ++i) {
      platform::GameObject* counter = child(root, "Currency" + std::to_string(i));
      counter->AddComponent<platform::UIButton>();
      auto* frame = counter->AddComponent<UserCurrencyFrame>();
      frame->_currencySprite = child(*counter, "Icon")->AddComponent<platform::UISprite>();
      frame->_valueLabel = child(*counter, "Value")->AddComponent<platform::UILabel>();
      platform::GameObject* change = child(*counter, "Change");
      frame->_changeLabel = change->AddComponent<platform::UILabel>();
      // The change label stays off until the first non-zero change, and the counter itself until
      // Init gives it a currency.
      change->SetActive(false);
      counter->SetActive(false);
      // Frames are stored in the order they are created, which is the order in which Init hands
      // out currencies and Shown reports them.
      bar->_currencyFrames.emplace_back(frame);
    }
  });
}

// Returns null when the template cannot be instantiated, so callers must check the result. The
// list is taken by value so the default set can replace an empty one.
PanelUserCurrency* PanelUserCurrency::Add(platform::Transform& parent, int depth, std::vector<CurrencyType> currencies) {
  RegisterResource();
  platform::GameObject* object = platform::Resources::Instantiate(ResourcePath, &parent);
  if (!object) return nullptr;
  object->SetName("PanelUserCurrency");
  if (auto* panel = object->GetComponent<platform::UIPanel>()) panel->depth = depth;
  auto* bar = object->GetComponent<PanelUserCurrency>();
  if (currencies.empty()) currencies = {CurrencyType::ENERGY, CurrencyType::COINS, CurrencyType::UPGRADE_POINTS};
  bar->Init(currencies);
  return bar;
}

// Hiding everything first matters when a bar is reused with fewer currencies: going from three to
// one leaves the second and third counters hidden. Currencies beyond the number of frames are
// dropped.
void PanelUserCurrency::Init(const std::vector<CurrencyType>& currencies) {
  Reset();
  for (size_t i = 0; i < currencies.size() && i < _currencyFrames.size(); ++i) {
    if (UserCurrencyFrame* frame = _currencyFrames[i].Get()) frame->Init(currencies[i]);
  }
}

void PanelUserCurrency::Reset() {
  for (const auto& frame : _currencyFrames) {
    if (frame) frame->Reset();
  }
}

void PanelUserCurrency::OnChangeCurrency(const Price& price) {
  for (const auto& frame : _currencyFrames) {
    if (frame) frame->TryChangeValue(price);
  }
}

std::vector<CurrencyType> PanelUserCurrency::Shown() const {
  std::vector<CurrencyType> shown;
  for (const auto& frame : _currencyFrames) {
    if (frame && frame->IsVisible()) shown.push_back(frame->Currency());
  }
  return shown;
}

// The event holds a pointer to this bar, so OnDisable has to remove the same object and method
// pair; otherwise a disabled bar would go on being called.
void PanelUserCurrency::OnEnable() { Events::onCurrencyChange += {this, &PanelUserCurrency::OnChangeCurrency}; }

void PanelUserCurrency::OnDisable() { Events::onCurrencyChange -= {this, &PanelUserCurrency::OnChangeCurrency}; }
