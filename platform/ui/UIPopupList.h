#pragma once
// A drop-down list: a list of entry texts and the selected one. Choosing an entry (or setting
// the value from code) runs onChange when the value changes; an empty list has no value.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIPopupList : public UIBehaviour {
 public:
  UICallbacks onChange;

  const std::vector<std::string>& Items() const { return items_; }
  void AddItem(std::string text) { items_.push_back(std::move(text)); }
  // Drops the entries; the value stays until it is set again.
  void Clear() { items_.clear(); }

  const std::string& Value() const { return value_; }
  // Runs onChange when the value changes.
  void SetValue(std::string value);
  // The entry a player picked: false (nothing changes) when the list has no such entry.
  bool Choose(std::string_view item);

  static UIPopupList* Current();  // the list whose onChange list is running

  const char* Kind() const override { return "UIPopupList"; }
  std::string DumpValue() const override { return value_; }

 private:
  std::vector<std::string> items_;
  std::string value_;
};

}  // namespace platform
