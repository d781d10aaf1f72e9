#pragma once
// Keeps the label on its object showing the localised text of `key`, in whatever language
// is current: set when it becomes active and again on every language change.
#include <string>

#include "platform/object/GameObject.h"

namespace platform {

class UILocalize : public Component {
 public:
  UILocalize() = default;
  UILocalize(const UILocalize& other) : Component(other), key(other.key) {}

  std::string key;

  // Writes the text now; a label-less object or an empty key leaves things as they are.
  void Localize();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listenerId_ = 0;
};

}  // namespace platform
