#pragma once
// The name choice of a new player: a name input and an OK button; OK with a usable name
// stores it, sends it to the server and closes the panel.
#include <memory>
#include <string>
#include <string_view>

#include "core/ServiceCallLog.h"
#include "ui/MenuEvents.h"
#include "ui/menu/MenuBase.h"

class EnterNamePanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_EnterName";
  static constexpr const char* InputName = "InputName";
  static constexpr const char* OkButton = "ButtonOk";
  static constexpr int NameCharacterLimit = 16;

  // Opens the panel while a name is still needed and it is not open yet.
  static void Open();
  static bool IsOpen() { return isOpen; }

  // The typed name without surrounding blanks and markup; empty when nothing usable is left.
  static std::string CleanName(std::string_view typed);
  // Stores and sends the name, marks that no name is needed any more; false for an unusable name.
  static bool Submit(std::string_view typed);

  static void ResetForTests() { isOpen = false; }

  MenuType Type() const override { return MenuType::EnterName; }

 protected:
  void OnShow() override;
  void OnHide() override { isOpen = false; }
  void OnDestroy() override { isOpen = false; }

 private:
  static inline bool isOpen = false;
  bool built = false;
};
