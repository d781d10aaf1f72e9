/*
 * Builds the settings screen, applies the stored values and carries out name changes.
 * BuildResource creates the widgets and wires their handlers; Start fills the sliders with those
 * handlers muted, then applies volume, quality, music, frame rate and resolution. A rename passes
 * from OnChangeNameClick through the question panel to ChangeNameAccepted, then through
 * ProbeThenPay if it costs anything, and ends in BuySuccess. Its price comes from a ladder indexed
 * by the number of renames so far, so that count must rise before the price is worked out again.
 */
#include "ui/options/UI_PanelOptions.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <memory>

#include <nlohmann/json.hpp>

#include "builder/MusicContainer.h"
#include "core/Events.h"
#include "core/GameSettings.h"
#include "core/PropManager.h"
#include "core/extensions/StringExtender.h"
#include "core/quality/QualityEffectsController.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/Log.h"
#include "platform/object/ChildObject.h"
#include "platform/render/Screen.h"
#include "platform/storage/Storage.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "rooms/ModeController.h"
#include "server/HostNameProbe.h"
#include "server/PingController.h"
#include "server/library/account/api/LegacyUserAPI.h"
#include "server/userdata/UserData.h"
#include "server/userdata/currency/Currency.h"
#include "shop/Price.h"
#include "shop/ShopPurchaseManager.h"
#include "social/BadWordsHandler.h"
#include "social/GroupController.h"
#include "ui/MenuPanelFactory.h"
#include "ui/QuestionPanel.h"
#include "ui/options/OptionPickers.h"
#include "ui/options/OptionsLanguageTab.h"
#include "ui/options/Wiz_ButtonTrigger.h"

namespace {

constexpr const char* kSensitivity = "Sensitivity";
constexpr const char* kSounds = "SoundsF";
constexpr const char* kEffectsQuality = "EffectsQuality";
constexpr const char* kMusic = "SettingsMusic";
constexpr const char* kEcoBattery = "EcoBattary";
constexpr const char* kScreenResolution = "ScreenResolution";
constexpr const char* kMaxResolution = "MaxResolution";
constexpr const char* kNamePrices = "ChangeNamePrices";
// Real seconds a paid rename waits for the connectivity probe; no answer counts as no internet.
constexpr double kProbeSeconds = HostNameProbe::LookupTimeout + 1.0;

platform::KeyValueStore& Settings() { return platform::Storage::Protected(); }

void ShowMessage(const char* key) { PropManager::SendGlobalMessage(platform::Localization::Get(key), 3.0f); }

}  // namespace

void UI_PanelOptions::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<UI_PanelOptions>();
  // The handlers capture this reference rather than the raw pointer and test it, so a callback
  // that arrives after the panel is gone does nothing.
  platform::Ref<UI_PanelOptions> self(panel);
  panel->barSens =
      platform::Ref<platform::UISlider>(platform::CreateChild(root, SensitivitySlider)->AddComponent<platform::UISlider>());
  panel->barSound =
      platform::Ref<platform::UISlider>(platform::CreateChild(root, SoundSlider)->AddComponent<platform::UISlider>());
  panel->barSens->onChange.push_back([self] {
    if (self) self->SetSensitivity();
  });
  panel->barSound->onChange.push_back([self] {
    if (self) self->SetSound();
  });
  panel->nameField =
      platform::Ref<platform::UIInput>(platform::CreateChild(root, NameInput)->AddComponent<platform::UIInput>());
  platform::UIButton* rename = MenuPanelFactory::AddButton(&root, ChangeNameButton, "", [self] {
    if (self) self->OnChangeNameClick();
  });
  panel->_changeNameText = platform::Ref<platform::UILabel>(rename->GetComponentInChildren<platform::UILabel>(true));
  panel->_iconCurrencyChangeName =
      platform::Ref<platform::GameObject>(&MenuPanelFactory::AddLabel(&rename->GetGameObject(), "IconGems", "gems")->GetGameObject());
  panel->version = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "Version", ""));
  // The toggles, pickers and language tab each own their setting.
  using Toggle = Wiz_ButtonTrigger::ButtonType;
  for (const auto& [name, type] : std::initializer_list<std::pair<const char*, Toggle>>{
           {MusicToggle, Toggle::music},
           {"ToggleEconomy", Toggle::economy},
           {"ToggleHideJoystick", Toggle::hideJoy},
           {"ToggleAudioChat", Toggle::chat},
           {"ToggleVibration", Toggle::vibro},
           {"ToggleAutoShoot", Toggle::autoshoot},
           {"ToggleAutoAim", Toggle::AutoAim},
           {"ToggleGamesService", Toggle::SocialServices},
           {"ToggleEveryplay", Toggle::everyplay}}) {
    Wiz_ButtonTrigger::Create(root, name, type);
  }
  // The entry order matters: PopUpControl shows the first entry for stored type 1 and the second
  // for type 0.
  OptionPickers::Create<PopUpControl>(root, "PopUpControl", "ui.options.control",
                                      {"ui.options.control.joystick", "ui.options.control.buttons"});
  // The entry's position is the state given to SetResolution: 0 is full size, 1 a factor of 0.6
  // and 2 a factor of 0.4.
  OptionPickers::Create<PopUpResolution>(root, ResolutionPicker, "ui.options.resolution",
                                         {"ui.options.resolution.full", "ui.options.resolution.medium",
                                          "ui.options.resolution.low"});
  // The position is stored as the quality level, so the four entries must stay in step with the 0
  // to 3 range that FillSettingsValues accepts.
  OptionPickers::Create<PopUpEffects>(root, EffectsPicker, "ui.options.effects",
                                      {"ui.options.effects.low", "ui.options.effects.medium", "ui.options.effects.high",
                                       "ui.options.effects.veryhigh"});
  UI::Options::OptionsLanguageTab::Create(root, LanguageTab,
                                          {Vantor::Enums::Language::English, Vantor::Enums::Language::Russian,
                                           Vantor::Enums::Language::German});
  MenuPanelFactory::AddButton(&root, CloseButton, "Back", [self] {
    if (self) self->Close();
  });
}

void UI_PanelOptions::Start() {
  FillSettingsValues();
  platform::Ref<UI_PanelOptions> self(this);
  // The rename caption joins a localised text with a number in code, so it has to be put together
  // again when the language changes.
  localizeListener_ = platform::Localization::AddLocalizeListener([self] {
    if (self) self->SetLocalizedPrice();
  });
}

void UI_PanelOptions::OnDestroy() { platform::Localization::RemoveLocalizeListener(localizeListener_); }

void UI_PanelOptions::Close() {
  // The HUD re-reads its controls when the settings screen closes.
  Events::OnChangeControl();
  MenuBase::Close();
}

void UI_PanelOptions::FillSettingsValues() {
  // Setting a slider runs its change handler; the flag stops those handlers from writing to the
  // store while the stored values are being loaded.
  filling_ = true;
  if (barSens) barSens->SetValue(Settings().GetFloat(kSensitivity, 0.5f));
  if (barSound) barSound->SetValue(Settings().GetFloat(kSounds, 1.0f));
  filling_ = false;
  // Called directly because the handlers were muted during the fill. This is what hands the stored
  // volume to the audio listener.
  SetSound();
  SetSensitivity();
  // The clamp keeps a stored number outside 0 to 3 from becoming an undeclared level.
  QualityEffectsController::currentQualityLevel =
      static_cast<QualityEffectsController::QualityLevel>(std::clamp(Settings().GetInt(kEffectsQuality, 0), 0, 3));
  if (MusicContainer* music = MusicContainer::Instance()) music->SetMusicEnabled(Settings().GetBool(kMusic, true));
  // Economy mode caps the frame rate at 30; without a stored choice it is off and the target is
  // 60.
  platform::Application::SetTargetFrameRate(Settings().GetBool(kEcoBattery, false) ? 30 : 60);
  SetResolution(Settings().GetInt(kScreenResolution, 0));
  InitNameAndVersion();
}

void UI_PanelOptions::SetSound() {
  if (!barSound || filling_) return;
  const float volume = std::clamp(barSound->Value(), 0.0f, 1.0f);
  Settings().SetFloat(kSounds, volume);
  platform::AudioListener::SetVolume(volume);
}

void UI_PanelOptions::SetSensitivity() {
  if (!barSens || filling_) return;
  Settings().SetFloat(kSensitivity, barSens->Value());
}

void UI_PanelOptions::SetResolution(int state) {
  // Scaling starts from the stored maximum, so choosing a reduced size twice does not shrink the
  // screen twice. The current screen size serves only when no maximum is stored.
  const glm::vec2 full = Settings().GetVector2(
      kMaxResolution, glm::vec2(static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())));
  // For a maximum of 1920x1080, state 1 gives 1152x648 and state 2 gives 768x432. Zero and
  // negative states mean full size, and anything above 2 is treated like 1.
  const float factor = state <= 0 ? 1.0f : state == 2 ? 0.4f : 0.6f;
  const int width = static_cast<int>(full.x * factor);
  const int height = static_cast<int>(full.y * factor);
  if (!platform::Screen::SetResolution(width, height)) {
    platform::Log::Warning("UI_PanelOptions: the screen refused {}x{}", width, height);
    // Listeners are not told of a refused size, so they do not lay themselves out for one that is
    // not in use.
    return;
  }
  Events::ChangeResolution(width, height);
  Events::OnChangeControl();
}

// Runs at start and again after a rename, when it replaces the typed text with the name actually
// kept and refreshes the price.
void UI_PanelOptions::InitNameAndVersion() {
  if (nameField) {
    nameField->SetValue(std::string(DataTransfer::UserData::Name));
    // The name can be changed only in the garage.
    nameField->SetEnabled(!ModeController::IsInBattle);
  }
  if (version) version->SetText(GameSettings::FullGameVersion());
  SetLocalizedPrice();
}

// Reads the price ladder from the configuration, or returns the fallback when the entry is absent
// or unusable. A parsed list is returned only if it has at least one price.
std::vector<int> UI_PanelOptions::NamePrices(const std::vector<int>& fallback) {
  if (!PropManager::HasConfigurationString(kNamePrices)) return fallback;
  // Parsing is told not to throw: malformed text gives a discarded value, which is not an array
  // and so ends in the fallback.
  const nlohmann::json parsed = nlohmann::json::parse(PropManager::GetConfigurationString(kNamePrices), nullptr, false);
  std::vector<int> prices;
  if (parsed.is_array()) {
    for (const nlohmann::json& price : parsed) {
      // One bad entry rejects the whole list, because dropping it alone would shift the later
      // prices to the wrong rename. For example, [0, 50, \"x\"] gives the fallback. The upper
      // limit also keeps the value within an int.
      if (!price.is_number_integer() || price.get<long long>() < 0 || price.get<long long>() > 1'000'000'000) {
        prices.clear();
        break;
      }
      prices.push_back(price.get<int>());
    }
  }
  if (prices.empty()) {
    platform::Log::Warning("UI_PanelOptions: \"{}\" is not a list of prices; the default prices stand", kNamePrices);
    return fallback;
  }
  return prices;
}

int UI_PanelOptions::GetCurrentNamePrice() const {
  const std::vector<int> ladder = NamePrices(_defaultNamePrices);
  const size_t renames = DataTransfer::UserData::NameChanged;
  // The last price repeats for all further renames. With prices 0, 50 and 100, the first rename is
  // free, the second costs 50, and the third and later ones cost 100. _defaultNamePrices must not
  // be empty, or size() - 1 would wrap around.
  return ladder[std::min(renames, ladder.size() - 1)];
}

void UI_PanelOptions::SetLocalizedPrice() {
  _currentNamePrice = GetCurrentNamePrice();
  const std::string caption = platform::Localization::Get("0075");
  if (_changeNameText) {
    // At a price of 50 the button reads the caption followed by \" : 50\"; a free rename shows the
    // caption alone, with the currency icon hidden.
    _changeNameText->SetText(_currentNamePrice > 0 ? caption + " : " + std::to_string(_currentNamePrice) : caption);
  }
  if (_iconCurrencyChangeName) _iconCurrencyChangeName->SetActive(_currentNamePrice > 0);
}

std::string UI_PanelOptions::CleanTypedName() const {
  // Markup is removed before trimming, so blanks that stood just inside the tags are trimmed as
  // well.
  std::string name = StringExtender::CleanBBCode(nameField ? nameField->Value() : std::string());
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Only the outer blanks go. For two blanks, \"Wolf\" and one more blank, first is 2 and the last
  // non-blank is 5, so four characters are kept.
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  // A lone non-breaking space is not an ordinary blank, so the trimming above leaves it and it is
  // turned into an empty name here.
  return name == "\u00A0" ? std::string() : name;
}

void UI_PanelOptions::OnChangeNameClick() {
  const std::string current(DataTransfer::UserData::Name);
  const std::string typed = nameField ? nameField->Value() : std::string();
  const std::string cleaned = CleanTypedName();
  // The raw text is compared too, because cleaning could alter the current name itself; the
  // cleaned text catches a name that differs only by outer blanks or tags.
  if (typed == current || cleaned == current) {
    ShowMessage("1172");
    return;
  }
  // Markup cannot hide a bad word, and a name of nothing but blanks and tags is no name.
  if (cleaned.empty() || BadWordsHandler::IsBadWords(cleaned)) {
    ShowMessage("1049");
    if (nameField) nameField->SetValue(current);
    return;
  }
  const std::string question = _currentNamePrice > 0
                                   ? platform::Localization::Get("1171")
                                   : platform::Localization::Get("1170") + "\n" + platform::Localization::Get("1171");
  // The answer comes later, when the panel may already be gone, so the callback checks the
  // reference before going on.
  platform::Ref<UI_PanelOptions> self(this);
  QuestionPanel::Show(question, "", "", [self] {
    if (self) self->ChangeNameAccepted();
  }, nullptr);
}

void UI_PanelOptions::ChangeNameAccepted() {
  // A free rename needs neither the connectivity probe nor a purchase.
  if (_currentNamePrice <= 0) {
    BuySuccess();
    return;
  }
  // An earlier probe still waiting is stopped first, so that accepting twice cannot lead to two
  // payments.
  StopTask(probe_);
  probe_ = StartTask(ProbeThenPay(nameField ? nameField->Value() : std::string()));
}

// Waits for the host lookup without blocking the frame, then pays and renames. The typed name is
// taken by value because it has to survive the waits.
platform::Task UI_PanelOptions::ProbeThenPay(std::string typed) {
  // Shared ownership, because the lookup may still be running when this task times out or is
  // stopped.
  auto record = std::make_shared<HostProbeRecord>();
  HostNameProbe::Start(record, PingController::checkHost);
  // Real time is used so that a paused or slowed game clock does not stretch the limit.
  const double started = platform::Time::RealtimeSinceStartupAsDouble();
  // Done on success; a lookup no longer in flight without success has failed.
  HostNameProbe::Poll();
  // The wait ends on success, on a lookup that stopped without success, or at the time limit; only
  // the first sets isDone.
  while (!record->isDone && HostNameProbe::InFlight() &&
         platform::Time::RealtimeSinceStartupAsDouble() - started < kProbeSeconds) {
    co_await platform::WaitForEndOfFrame{};
    HostNameProbe::Poll();
  }
  if (!record->isDone) {
    platform::Log::Error("No internet, cannot buy {}", "the host name lookup failed or timed out");
    // Nothing has been charged at this point, so the input simply returns to the current name.
    if (nameField) nameField->SetValue(std::string(DataTransfer::UserData::Name));
    co_return;
  }
  // The input may have been edited while the probe ran: the name asked about is the one paid for.
  if (nameField) nameField->SetValue(typed);
  const Price price = Price::GetPrice(_currentNamePrice, Currency::Energy(), 1.0f);
  // The name and the rename count change only after the purchase has succeeded.
  if (!ShopPurchaseManager::Buy(price, CurrencyLogCategory::CHANGE_NAME, CURRENCY_LOG_NAME)) co_return;
  BuySuccess();
}

// Shared end of the free and the paid rename. The local name and count are updated first, because
// the price, the group update and the refreshed input all follow them.
void UI_PanelOptions::BuySuccess() {
  platform::Log::Info("OPTIONS: OnChangeNameClick proceed...");
  const std::string cleaned = CleanTypedName();
  // An input that cleans down to nothing keeps the current name instead of storing an empty one.
  const std::string name = cleaned.empty() ? std::string(DataTransfer::UserData::Name) : cleaned;
  DataTransfer::UserData::Name = name;
  ++DataTransfer::UserData::NameChanged;
  platform::Log::Info("OPTIONS: nameChanged = {}", static_cast<int>(DataTransfer::UserData::NameChanged));
  DAL::Legacy::UserAPI::SetName(name);
  // Worked out after the count has risen, so this is already the price of the next rename.
  _currentNamePrice = GetCurrentNamePrice();
  GroupController::Instance().UpdateMeInGroup(true);
  InitNameAndVersion();
}
