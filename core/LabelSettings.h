#pragma once
// A label's layout for one interface language.
#include <cstdint>

#include <glm/vec2.hpp>

#include "server/library/Language.h"

struct LabelSettings {
  Vantor::Enums::Language language = Vantor::Enums::Language::English;
  int32_t fontSize = 0;
  int32_t spacingY = 0;
  int32_t maxLines = 0;
  glm::ivec2 labelSize{0, 0};  // width, height
};
