#pragma once
// The settings screen: look sensitivity and sound volume sliders, the stored effects quality,
// music, power-saving frame rate and screen resolution applied when it is made, the version,
// and the rename for a price that rises with each rename ("ChangeNamePrices", a JSON list of
// gem prices; the last one is the price of every later rename). A paid rename first probes the
// connection off the main thread (bounded; a time-out counts as no internet) and pays through
// the one payment path. Settings are in the protected store. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISlider.h"
#include "ui/menu/MenuBase.h"

class UI_PanelOptions : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_Options";
  static constexpr const char* CURRENCY_LOG_NAME = "ChangeNickName";
  static constexpr const char* NameInput = "InputName";
  static constexpr const char* ChangeNameButton = "ButtonChangeName";
  static constexpr const char* SensitivitySlider = "SliderSensitivity";
  static constexpr const char* SoundSlider = "SliderSound";
  static constexpr const char* CloseButton = "ButtonClose";
  static constexpr const char* MusicToggle = "ToggleMusic";
  static constexpr const char* ResolutionPicker = "PopUpResolution";
  static constexpr const char* EffectsPicker = "PopUpEffects";
  static constexpr const char* LanguageTab = "LanguageTab";

  platform::Ref<platform::UILabel> _changeNameText;
  platform::Ref<platform::GameObject> _iconCurrencyChangeName;
  platform::Ref<platform::UISlider> barSens;
  platform::Ref<platform::UISlider> barSound;
  platform::Ref<platform::UIInput> nameField;
  platform::Ref<platform::UILabel> version;
  std::vector<int> _defaultNamePrices{0, 10, 50, 100, 300};
  int _currentNamePrice = 0;

  MenuType Type() const override { return MenuType::Settings; }

  static void BuildResource(platform::GameObject& root);

  // 0 (or below) full size, 2 reduced to 0.4, anything else reduced to 0.6 of "MaxResolution".
  static void SetResolution(int state);
  // The rename price ladder of the configuration; the default one when it is missing, does
  // not parse or is empty.
  static std::vector<int> NamePrices(const std::vector<int>& fallback);

  void SetSound();
  void SetSensitivity();
  void InitNameAndVersion();
  void SetLocalizedPrice();
  int GetCurrentNamePrice() const;
  void OnChangeNameClick();
  void ChangeNameAccepted();
  void BuySuccess();
  void Close() override;

 protected:
  // Reads and applies the stored settings once the widgets are there.
  void Start() override;
  void OnShow() override { InitNameAndVersion(); }
  void OnDestroy() override;

 private:
  void FillSettingsValues();
  // The typed name as it would be stored: colour tags removed, spaces around it trimmed.
  std::string CleanTypedName() const;
  platform::Task ProbeThenPay(std::string typed);

  bool filling_ = false;
  int localizeListener_ = 0;
  platform::TaskHandle probe_;
};
