#pragma once
// The language tab of the settings screen: one item per language, the one in use framed; a
// click on an item switches the interface to its language (every label re-localises) and tells
// the game. Main thread only.
#include <vector>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "server/library/Language.h"

namespace UI::Options {

class LanguageItem : public platform::Component {
 public:
  EventHandler<Vantor::Enums::Language> OnClicked{EventStart::Empty};
  Vantor::Enums::Language _currentLanguage = Vantor::Enums::Language::English;  // set by the screen
  platform::Ref<platform::GameObject> _selectedFrame;

  void SetSelected(Vantor::Enums::Language language);
  void OnClick();

 protected:
  void Awake() override;
};

class OptionsLanguageTab : public platform::Component {
 public:
  std::vector<platform::Ref<LanguageItem>> _languages;  // set by the screen

  void ChangeLanguage(Vantor::Enums::Language language);

  // A tab named name under parent with one item per language.
  static OptionsLanguageTab* Create(platform::GameObject& parent, const char* name,
                                    const std::vector<Vantor::Enums::Language>& languages);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace UI::Options
