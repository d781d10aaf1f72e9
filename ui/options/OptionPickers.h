#pragma once
// The drop-down pickers of the settings screen, each owning one setting: the control type (shown
// only: nothing writes it), the screen resolution and the effects quality. Each rebuilds its
// entries from its text keys and shows the stored choice when it starts and whenever it is
// enabled. Settings are in the protected store. Main thread only.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPopupList.h"

// Shared by the pickers: the drop-down list of the same object and its entries.
class OptionPicker : public platform::Component {
 public:
  std::string defaultKey;                  // the text shown while nothing is stored
  std::vector<std::string> PopUpKeyItems;  // the entries' text keys, set by the screen
  std::vector<std::string> PopUpWordsItems;
  platform::Ref<platform::UIPopupList> PopupList;

  virtual void Initialization() = 0;

  // The picker on the object of the list whose change handlers are running.
  template <typename Picker>
  static Picker* OfCurrentList() {
    platform::UIPopupList* list = platform::UIPopupList::Current();
    return list ? list->GetGameObject().GetComponent<Picker>() : nullptr;
  }

 protected:
  void OnEnable() override { Initialization(); }
  void Start() override { Initialization(); }
  // The list's entries and PopUpWordsItems rebuilt from the localised keys.
  void RebuildEntries();
};

class PopUpControl : public OptionPicker {
 public:
  static constexpr const char* TypeControlKey = "TypeControl";
  std::string FirstDescription = "0510";
  std::string SecondDescription = "0511";
  platform::Ref<platform::UILabel> MyLabel;
  platform::Ref<platform::UILabel> MyNizLabel;

  void Initialization() override;
  void ChangeNiz(int state);
};

class PopUpResolution : public OptionPicker {
 public:
  int state = 0;
  bool hasKey = false;
  platform::Ref<platform::UILabel> myLabel;

  void Initialization() override;
  // The list's change handler: stores the chosen entry's index and applies it.
  void ChangeControl();

 private:
  bool handlerAdded_ = false;
};

class PopUpEffects : public OptionPicker {
 public:
  int state = 0;
  bool sendMessage = false;

  void Initialization() override;
  // The list's change handler.
  void ChangeQuality();
};

namespace OptionPickers {
// A picker of the given kind on a new drop-down list named name under parent, with a
// "LabelPopUp" label (and a "LabelNiz" one for the control type).
template <typename Picker>
Picker* Create(platform::GameObject& parent, const char* name, std::string defaultKey, std::vector<std::string> keys);
}  // namespace OptionPickers
