/*
 * Fills the drop-down lists from localised keys, shows the stored choice and saves the index
 * picked. Each Initialization calls RebuildEntries, which keeps the list and PopUpWordsItems in
 * the same order, so an index into one fits the other. The resolution and effects pickers react
 * through the list's onChange, whose handlers find the picker by way of the list currently
 * notifying. Create assembles the object while inactive and activates it last, which brings on the
 * first initialisation.
 */
#include "ui/options/OptionPickers.h"

#include <algorithm>
#include <type_traits>

#include "core/PropManager.h"
#include "core/quality/QualityEffectsController.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "rooms/ModeController.h"
#include "ui/options/UI_PanelOptions.h"

namespace {

constexpr const char* kScreenResolution = "ScreenResolution";
constexpr const char* kEffectsQuality = "EffectsQuality";
constexpr const char* kLabelPopUp = "LabelPopUp";
constexpr const char* kLabelNiz = "LabelNiz";

platform::KeyValueStore& Settings() { return platform::Storage::Protected(); }

platform::UILabel* LabelNamed(platform::Component& picker, const char* name) {
  platform::Transform* child = picker.GetTransform().Find(name);
  // A missing child gives null, and the pickers then skip that label.
  return child ? child->GetGameObject().GetComponent<platform::UILabel>() : nullptr;
}

// The index of text among the first `limit` entries, -1 when it is none of them.
int IndexOf(const std::vector<std::string>& items, const std::string& text, size_t limit) {
  const size_t count = std::min(items.size(), limit);
  for (size_t i = 0; i < count; ++i)
    if (items[i] == text) return static_cast<int>(i);
  // Entries are compared by their text, so when two share one text the first index wins.
  return -1;
}

}  // namespace

void OptionPicker::RebuildEntries() {
  PopupList = platform::Ref<platform::UIPopupList>(GetComponent<platform::UIPopupList>());
  // Cleared first because initialisation runs at every enabling and would otherwise append the
  // entries again.
  if (PopupList) PopupList->Clear();
  PopUpWordsItems.clear();
  for (const std::string& key : PopUpKeyItems) {
    std::string text = platform::Localization::Get(key);
    if (PopupList) PopupList->AddItem(text);
    PopUpWordsItems.push_back(std::move(text));
  }
}

void PopUpControl::Initialization() {
  MyLabel = platform::Ref<platform::UILabel>(LabelNamed(*this, kLabelPopUp));
  MyNizLabel = platform::Ref<platform::UILabel>(LabelNamed(*this, kLabelNiz));
  RebuildEntries();
  const platform::KeyValueStore& store = Settings();
  if (store.HasKey(TypeControlKey)) {
    const int type = store.GetInt(TypeControlKey, 0);
    // The stored type runs opposite to the entry order: type 1 shows entry 0 and type 0 shows
    // entry 1. Any other value leaves the label as it was.
    const int entry = type == 1 ? 0 : type == 0 ? 1 : -1;
    if (MyLabel && entry >= 0 && entry < static_cast<int>(PopUpWordsItems.size())) MyLabel->SetText(PopUpWordsItems[entry]);
  } else if (MyLabel) {
    MyLabel->SetText(platform::Localization::Get(defaultKey));
  }
  // With nothing stored this reads 0, so the second description appears beside the default text.
  ChangeNiz(store.GetInt(TypeControlKey, 0));
}

void PopUpControl::ChangeNiz(int state) {
  if (!MyNizLabel) return;
  if (state == 1) {
    MyNizLabel->SetText(platform::Localization::Get(FirstDescription));
  } else if (state == 0) {
    MyNizLabel->SetText(platform::Localization::Get(SecondDescription));
  }
}

void PopUpResolution::Initialization() {
  RebuildEntries();
  if (PopupList && !handlerAdded_) {
    // Added once: every enabling initialises again, and one choice must apply once.
    PopupList->onChange.push_back([] {
      // The handler holds no pointer to the picker. It looks the picker up when it runs, and does
      // nothing if there is none.
      if (auto* picker = OfCurrentList<PopUpResolution>()) picker->ChangeControl();
    });
    handlerAdded_ = true;
  }
  myLabel = platform::Ref<platform::UILabel>(LabelNamed(*this, kLabelPopUp));
  hasKey = Settings().HasKey(kScreenResolution);
  if (hasKey) {
    const int stored = Settings().GetInt(kScreenResolution, 0);
    // A stored value outside 0 to 2 changes neither the state nor the label.
    if (stored >= 0 && stored <= 2) {
      state = stored;
      if (myLabel && stored < static_cast<int>(PopUpWordsItems.size())) myLabel->SetText(PopUpWordsItems[stored]);
    }
  } else if (myLabel) {
    myLabel->SetText(platform::Localization::Get(defaultKey));
  }
}

void PopUpResolution::ChangeControl() {
  if (!PopupList) return;
  const int index = IndexOf(PopupList->Items(), PopupList->Value(), 3);
  // Text that matches none of the first three entries keeps the previous state, which is then
  // stored and applied again.
  if (index >= 0) state = index;
  if (myLabel && state < static_cast<int>(PopUpWordsItems.size())) myLabel->SetText(PopUpWordsItems[state]);
  Settings().SetInt(kScreenResolution, state);
  UI_PanelOptions::SetResolution(state);
}

void PopUpEffects::Initialization() {
  // Muted because SetValue below reaches ChangeQuality, which would otherwise announce a quality
  // change in battle each time the picker is enabled.
  sendMessage = false;
  RebuildEntries();
  const int stored = Settings().GetInt(kEffectsQuality, 0);
  // An index beyond the entries selects nothing, so the handler does not run and the stored value
  // stays.
  if (PopupList && stored >= 0 && stored < static_cast<int>(PopupList->Items().size())) {
    // Showing the stored choice runs the change handler without the in-battle message.
    PopupList->SetValue(PopupList->Items()[stored]);
  }
  sendMessage = true;
}

void PopUpEffects::ChangeQuality() {
  int index = PopupList ? IndexOf(PopupList->Items(), PopupList->Value(), PopupList->Items().size()) : -1;
  if (index >= 0) {
    Settings().SetInt(kEffectsQuality, index);
    state = index;
  } else {
    // With no matching entry the last known state is applied again, and nothing is written to the
    // store.
    index = state;
  }
  // The clamp keeps the cast within the declared levels even if the list has more entries than
  // there are levels.
  QualityEffectsController::currentQualityLevel = static_cast<QualityEffectsController::QualityLevel>(
      std::clamp(index, static_cast<int>(QualityEffectsController::QualityLevel::Low),
                 static_cast<int>(QualityEffectsController::QualityLevel::VeryHight)));
  if (ModeController::IsInBattle && sendMessage) PropManager::SendGlobalMessage(platform::Localization::Get("0806"), 3.0f);
}

namespace OptionPickers {

template <typename Picker>
Picker* Create(platform::GameObject& parent, const char* name, std::string defaultKey, std::vector<std::string> keys) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  // Built inactive so that the keys are there before the picker first initialises.
  object->SetActive(false);
  // The list has to be on the object before activation, because RebuildEntries fetches it from
  // there.
  object->AddComponent<platform::UIPopupList>();
  std::vector<const char*> labels{kLabelPopUp};
  if constexpr (std::is_same_v<Picker, PopUpControl>) labels.push_back(kLabelNiz);
  for (const char* label : labels) {
    platform::GameObject* child = platform::GameObject::Create(label);
    child->GetTransform().SetParent(&object->GetTransform(), false);
    child->AddComponent<platform::UILabel>();
  }
  if constexpr (std::is_same_v<Picker, PopUpEffects>) {
    // Added before the object is activated, so the SetValue of the first initialisation already
    // reaches ChangeQuality and applies the stored level.
    object->GetComponent<platform::UIPopupList>()->onChange.push_back([] {
      if (auto* picker = OptionPicker::OfCurrentList<PopUpEffects>()) picker->ChangeQuality();
    });
  }
  auto* picker = object->AddComponent<Picker>();
  picker->defaultKey = std::move(defaultKey);
  picker->PopUpKeyItems = std::move(keys);
  object->SetActive(true);
  return picker;
}

// The template's body is visible only in this source file, so each picker kind used elsewhere
// needs its instantiation here or linking fails.
template PopUpControl* Create<PopUpControl>(platform::GameObject&, const char*, std::string, std::vector<std::string>);
template PopUpResolution* Create<PopUpResolution>(platform::GameObject&, const char*, std::string, std::vector<std::string>);
template PopUpEffects* Create<PopUpEffects>(platform::GameObject&, const char*, std::string, std::vector<std::string>);

}  // namespace OptionPickers
