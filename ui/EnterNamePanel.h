#pragma once
// The name and gender choice of a new player. It proposes the games service's display name
// (markup and outer spaces removed; a generated name when that is no usable name), which the
// player may change in the name input; OK takes a usable name, and closing (OK or the back
// key) tells the garage character the gender and sends the profile set-up with the name shown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceCallLog.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIInput.h"
#include "ui/MenuEvents.h"
#include "ui/menu/MenuBase.h"

class EnterNamePanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_EnterName";
  static constexpr const char* InputName = "InputName";
  static constexpr const char* OkButton = "ButtonOk";
  static constexpr int NameCharacterLimit = 16;

  platform::Ref<platform::UIInput> nameField;
  platform::Ref<platform::GameObject> wrongName;
  // One highlight per gender number (index 0 unused), each inside the button choosing it.
  std::vector<platform::Ref<platform::GameObject>> genderLighters;

  // Opens the panel while a name is still needed and it is not open yet.
  static void Open();
  static bool IsOpen() { return isOpen; }

  // The text without colour tags and outer spaces.
  static std::string CleanName(std::string_view typed);
  // False for an empty or blank text; false with "1049" for a text with a bad word.
  static bool IsGoodName(std::string_view name);

  static void BuildResource(platform::GameObject& root);
  static void ResetForTests() { isOpen = false; }

  MenuType Type() const override { return MenuType::EnterName; }

  void OnSetGender(int gender);
  // The confirm button.
  void OnClose();
  void Close() override;

 protected:
  void OnShow() override;
  void OnHide() override { isOpen = false; }
  void OnDestroy() override { isOpen = false; }

 private:
  static inline bool isOpen = false;
};
