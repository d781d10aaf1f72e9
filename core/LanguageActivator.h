#pragma once
// Shows its object only in one interface language (or, inverted, in every other), decided
// each time it is enabled.
#include "platform/object/Component.h"
#include "server/library/Language.h"

class LanguageActivator : public platform::Component {
 public:
  Vantor::Enums::Language _language = Vantor::Enums::Language::English;
  bool _invert = false;
  bool _state = false;  // the last decision

 protected:
  void OnEnable() override;
};
