/*
 * Switches the interface language from a set of items and keeps the selection frame on the chosen
 * one. A click goes from LanguageItem::OnClick through OnClicked to the tab's ChangeLanguage,
 * which saves the language, switches the text table if it has that language and updates every
 * item's frame. The item then raises the global language event. Create fills in the items while
 * the tree is inactive, because both Awake methods depend on that data.
 */
#include "ui/options/OptionsLanguageTab.h"

#include <algorithm>
#include <string>

#include "core/EnumNames.h"
#include "core/Events.h"
#include "core/LanguageInitializer.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "server/library/Settings.h"

namespace UI::Options {

namespace {

constexpr const char* kSelectedFrame = "SelectedFrame";

// The table's name of a language; empty when the table has no column for it.
std::string TableLanguage(Vantor::Enums::Language language) {
  const std::vector<std::string> known = platform::Localization::KnownLanguages();
  const std::string name(EnumNames<Vantor::Enums::Language>::Name(language));
  // The enum's own name is tried first. Russian alone has a second name to try, for tables that
  // list it under RussianTableName.
  if (std::find(known.begin(), known.end(), name) != known.end()) return name;
  const std::string russian(LanguageInitializer::RussianTableName);
  if (language == Vantor::Enums::Language::Russian && std::find(known.begin(), known.end(), russian) != known.end())
    return russian;
  return {};
}

}  // namespace

void LanguageItem::Awake() {
  RegisterMessage("OnClick", [this] { OnClick(); });
  if (platform::Transform* frame = GetTransform().Find(kSelectedFrame))
    _selectedFrame = platform::Ref<platform::GameObject>(&frame->GetGameObject());
  // Hidden first, so that no frame shows when the settings hold no language yet.
  if (_selectedFrame) _selectedFrame->SetActive(false);
  const auto language = DAL::Settings::Language();
  if (language) SetSelected(language.Value());
}

void LanguageItem::SetSelected(Vantor::Enums::Language language) {
  if (_selectedFrame) _selectedFrame->SetActive(language == _currentLanguage);
}

void LanguageItem::OnClick() {
  if (!IsActiveAndEnabled()) return;
  // The tab is told before the global event, so that the event's listeners come after the language
  // switch.
  OnClicked.Invoke(_currentLanguage);
  Events::OnChangeLanguage();
}

void OptionsLanguageTab::Awake() {
  for (const platform::Ref<LanguageItem>& item : _languages)
    if (item) item->OnClicked += {this, &OptionsLanguageTab::ChangeLanguage};
}

void OptionsLanguageTab::OnDestroy() {
  // Mirrors Awake: the same item and method pairs are removed, and items already gone are skipped.
  for (const platform::Ref<LanguageItem>& item : _languages)
    if (item) item->OnClicked -= {this, &OptionsLanguageTab::ChangeLanguage};
}

void OptionsLanguageTab::ChangeLanguage(Vantor::Enums::Language language) {
  // Saved whether or not the text table knows the language. Without a matching table the texts
  // stay as they are, but the frame still moves to the clicked item.
  DAL::Settings::SetLanguage(language);
  const std::string table = TableLanguage(language);
  if (table.empty()) {
    platform::Log::Warning("OptionsLanguageTab: the text table has no {}", EnumNames<Vantor::Enums::Language>::Name(language));
  } else {
    // Kept for the next start, which reads the stored choice first.
    platform::Storage::Protected().SetString(LanguageInitializer::LanguagePrefsKey, table);
    platform::Localization::SetLanguage(table);
  }
  // Every item gets the new language and compares it with its own, so the old frame goes off in
  // the same pass that turns the new one on.
  for (const platform::Ref<LanguageItem>& item : _languages)
    if (item) item->SetSelected(language);
}

OptionsLanguageTab* OptionsLanguageTab::Create(platform::GameObject& parent, const char* name,
                                               const std::vector<Vantor::Enums::Language>& languages) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  object->SetActive(false);
  auto* tab = object->AddComponent<OptionsLanguageTab>();
  for (Vantor::Enums::Language language : languages) {
    const std::string languageName(EnumNames<Vantor::Enums::Language>::Name(language));
    platform::GameObject* itemObject = platform::GameObject::Create("Language_" + languageName);
    itemObject->GetTransform().SetParent(&object->GetTransform(), false);
    itemObject->AddComponent<platform::UILabel>()->SetText(languageName);
    // The frame must exist under this name before the item wakes, because Awake looks for it only
    // once.
    platform::GameObject* frame = platform::GameObject::Create(kSelectedFrame);
    frame->GetTransform().SetParent(&itemObject->GetTransform(), false);
    frame->AddComponent<platform::UISprite>();
    auto* item = itemObject->AddComponent<LanguageItem>();
    // Set before activation; otherwise Awake would compare the saved language with the default,
    // English.
    item->_currentLanguage = language;
    tab->_languages.emplace_back(item);
  }
  // Activated only once the list is complete, since the tab's Awake subscribes to just the items
  // it finds there.
  object->SetActive(true);
  return tab;
}

}  // namespace UI::Options
