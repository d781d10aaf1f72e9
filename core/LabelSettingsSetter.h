#pragma once
// Adapts the label on its object to the interface language: the first entry for the
// localisation table's current language, else the layout the label had at creation (with
// a line spacing of 0). Applied at creation and on every language change while enabled.
#include <vector>

#include "core/EventHandler.h"
#include "core/LabelSettings.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

class LabelSettingsSetter : public platform::Component {
 public:
  std::vector<LabelSettings> _labelSettingses;

  const LabelSettings& DefaultSettings() const { return _defaultSettings; }
  void ApplySettings();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Listener<> LanguageListener() { return {this, &LabelSettingsSetter::ApplySettings}; }

  platform::Ref<platform::UILabel> _currentLabel;
  LabelSettings _defaultSettings;
};
