/*
 * Steers a player towards the point of a capture match and keeps the last known state of that
 * point for the report. Watch copies the synchronised data into one file-wide value, which Report
 * formats and ResetForTests clears. UnlockMode works apart from them, on the group's level floor.
 */
#include "app/CaptureMatch.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include <fmt/format.h>

#include "builder/PointFinder.h"
#include "match/CapturePointSync.h"
#include "platform/log/Log.h"
#include "rooms/ModeRestrictController.h"
#include "social/GroupController.h"
#include "platform/object/Transform.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"

namespace {
std::optional<SyncData> lastSeen;
}  // namespace

void CaptureMatch::ResetForTests() { lastSeen.reset(); }

void CaptureMatch::Watch() {
  // A frame without the sync object leaves the earlier copy in place, so Report does not need that
  // object to exist any more.
  if (ModeController::IsCapturePoint() && CapturePointSync::instance) lastSeen = CapturePointSync::instance->data;
}

std::string CaptureMatch::Report() {
  if (!lastSeen) return {};
  return fmt::format("capture point: {}, captured {:.2f}, progress blue {:.2f}, red {:.2f}",
                     SyncData::StateName(lastSeen->pointState), lastSeen->captured, lastSeen->progressBlue,
                     lastSeen->progressRed);
}

std::optional<glm::vec3> CaptureMatch::Goal(const PlayerManager_2& mine) {
  if (!ModeController::IsCapturePoint()) return std::nullopt;
  const platform::Transform* point = PointFinder::capturePoint();
  if (!point) return std::nullopt;
  glm::vec3 way = point->Position() - mine.GetTransform().Position();
  // Height is dropped, so a player 1.5 m east and 1 m north of the point is about 1.8 m away and
  // stays, whatever the slope.
  way.y = 0.0f;
  if (glm::length(way) <= StandRadius) return std::nullopt;
  return point->Position();
}

void CaptureMatch::UnlockMode(GameMode mode) {
  GroupController& group = GroupController::Instance();
  const int minimum = ModeRestrictController::GetMinimumLevelForMode(mode);
  // Level 3 against a minimum of 5 sets the floor to 5; level 7 leaves it untouched.
  if (group.OwnLevel() >= minimum) return;
  group.levelFloor = minimum;
  platform::Log::Info("player: plays at level {}, the mode's minimum", minimum);
}
