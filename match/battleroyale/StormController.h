#pragma once
// The storm of a battle-royale match. The timer's storm timeline tells it every frame between
// which two circles the storm stands and how far it has moved; it places and scales the
// storm edge, tells the minimap, classifies the position of the object the view follows
// (inside the next circle, between the circles, in the storm) and, while the own player is
// in the storm, damages the own avatar once a second with the current step's damage. One per
// battle-royale scene; main thread only.
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "match/battleroyale/PlannedZoneReducing.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/PictureCircle.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class Transform;
}

namespace BattleRoyale {


class StormController : public platform::Component {
 public:
  enum class StormState { WAITPLAYERS = 0, WAITFORSHOWSTORM = 1, WAITREDUCE = 2, REDUCE = 3 };

  static constexpr float standartRadius = 497.8f;  // the edge model's radius at scale 1
  // Inside an edge by more than this, the player does not see it.
  static constexpr float HiddenInside = 100.0f;
  static constexpr const char* DamageName = "Storm";
  static constexpr const char* KillerEvent = "StormKiller";

  platform::Transform* stormEdge = nullptr;  // set by the scene
  ZoneCycles currentZone;

  static inline platform::Ref<StormController> instance;
  static inline StormState stormState = StormState::WAITPLAYERS;
  static inline int currentCicle = -1;
  static inline glm::vec2 mapSize{1000.0f, 1000.0f};
  static inline std::vector<ServerDataReducing> reducionData;
  static const std::map<StormState, std::string>& stormLocalizationKey();
  static const std::string& CurrentStormLocalizationKey();

  // The storm stands `fraction` of the way from `from` to `to`; an empty `from` becomes the
  // default circle of radius 0.375 × (X + Z) around the origin, written back into it.
  void SetCicle(ZoneCycles& from, const ZoneCycles& to, float fraction);
  void CheckStormDistanceToPlayer(float x, float y, float z, float radius);
  void CheckPlayerDamage(float currentX, float currentZ, float futureX, float futureZ, float currentRadius,
                         float futureRadius);
  // The storm circles of a plan made at `start` with the storm shown `showStormDelay` later:
  // one per configured step, then the closing all-zero circle.
  static std::vector<ZoneCycles> GetZoneCycles(int64_t start, int64_t showStormDelay);
  void ShowEdge(bool shown);

  bool DamageTaskHeld() const { return damageHeld_; }
  // The map extents the storm works in: the minimap's, else the default 1000 × 1000.
  static glm::vec2 ReadMapSize();

  static void ResetForTests();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task PlayerDamage();
  void StopDamage();
  // The storm's edge now and the circle it closes to, on the scene picture's plan.
  void ShowOnPlan(float x, float z, float radius, const ZoneCycles& next);
  platform::PictureCircle* PlanCircle(platform::Ref<platform::PictureCircle>& circle, const char* name, const glm::vec4& colour);

  platform::Ref<platform::PictureCircle> planNow_;
  platform::Ref<platform::PictureCircle> planNext_;

  platform::TaskHandle playerDamage;
  bool damageHeld_ = false;
};

}  // namespace BattleRoyale
