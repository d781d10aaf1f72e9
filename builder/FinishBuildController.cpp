/*
 * Compares how many of each element are used with how many the player has, and calls the map
 * unfinished while a respawn, bonus or capture point falls short. Both tests walk the used table,
 * so a point not placed yet needs an entry of 0 there to be noticed.
 */
#include "builder/FinishBuildController.h"

#include "builder/BuilderController.h"

namespace {

enum class Missing { None, Points, Bonuses };

// Four used of five owned "Respawn_Red" gives Points, five of five gives None. A name without an
// owned entry, or one not listed below, never holds the map back.
Missing MissingOf(const std::string& name, int used) {
  auto owned = BuilderController::MyElements.find(name);
  const bool short_ = owned != BuilderController::MyElements.end() && used < owned->second;
  if (!short_) return Missing::None;
  if (name == "Respawn_Red" || name == "Respawn_Blue") return Missing::Points;
  if (name == "BonusPoint" || name == "CapturePoint") return Missing::Bonuses;
  return Missing::None;
}

void Show(const platform::Ref<platform::GameObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

}  // namespace

bool FinishBuildController::IsFinished() {
  for (const auto& [name, used] : BuilderController::UsedElements) {
    if (MissingOf(name, used) != Missing::None) return false;
  }
  return true;
}

void FinishBuildController::UpdateData() {
  // The marks go off first because the loop only switches them on.
  Show(indicatorSpecial, false);
  Show(indicatorPoints, false);
  Show(indicatorBonuses, false);
  mapFinished = true;
  for (const auto& [name, used] : BuilderController::UsedElements) {
    const Missing missing = MissingOf(name, used);
    if (missing == Missing::None) continue;
    Show(indicatorSpecial, true);
    Show(missing == Missing::Points ? indicatorPoints : indicatorBonuses, true);
    mapFinished = false;
  }
}
