#pragma once
// One saved place of a movable HUD button: its object name, local position and scale. The
// layout is a JSON list of these in the protected store under "ButtonsPosition".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {
class JsonValue;
}

struct ButtonItem {
  static constexpr const char* StoreKey = "ButtonsPosition";

  std::string nameButton;
  glm::vec3 positionButton{0.0f};
  float scaleButton = 1.0f;

  bool operator==(const ButtonItem&) const = default;

  // The JSON list: [{"nameButton":..,"positionButton":{"x":..,"y":..,"z":..},"scaleButton":..}].
  static std::string Write(const std::vector<ButtonItem>& items);
  // Empty text: no entries. Text that is no list is logged and gives none; an entry with a
  // missing or non-finite member is logged and skipped; extra members are ignored.
  static std::vector<ButtonItem> Read(std::string_view text);
  // The stored layout.
  static std::vector<ButtonItem> Load();
};
