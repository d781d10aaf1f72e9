#pragma once
// What a test reads of the screen by path, as a player sees it.
#include <string>
#include <string_view>

#include "platform/object/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"

namespace testsupport {

// True when the object at the path exists and shows.
inline bool Shown(std::string_view path) {
  platform::GameObject* object = platform::UI::Find(path);
  return object && object->ActiveInHierarchy();
}

// The text of the label at the path; "<none>" when there is no label there.
inline std::string LabelText(std::string_view path) {
  platform::GameObject* object = platform::UI::Find(path);
  auto* label = object ? object->GetComponent<platform::UILabel>() : nullptr;
  return label ? label->Text() : "<none>";
}

}  // namespace testsupport
