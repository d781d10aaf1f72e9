/*
 * Both texts show the zero-based rank counted from one, so rank 0 yields weapon_box_1.
 */
#include "match/blueprints/Blueprint.h"

#include <fmt/format.h>

#include "platform/ui/Localization.h"

std::string Blueprint::GetTexture() const {
  return fmt::format("BattleRoyalRes/PrintPackIcons/weapon_box_{0}", rank + 1);
}

std::string Blueprint::GetLocalizedTitle() const {
  return fmt::format("{0}{1}", platform::Localization::Get("1044"), rank + 1);
}
