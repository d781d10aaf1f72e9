/*
 * Steers the player through the training level one frame at a time and gathers what the report
 * prints. A frame changes the state at most once: it waits for the level, plays it, then waits for
 * the first battle. While the level is loaded, progress is noted first and then a single goal is
 * picked afresh from what the scene shows, so no plan is carried from frame to frame. Turning and
 * walking are spread over many frames through small mouse moves and a held forward key.
 */
#include "app/TrainingRoad.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/geometric.hpp>

#include "ads/FirebaseAnalyticsEventManager.h"
#include "app/RoadSteps.h"
#include "bots/training/PFT_DamageGetter.h"
#include "bots/training/PF_TrainingTrigger.h"
#include "bots/training/TrainingScenePanel.h"
#include "bots/training/TrainingSceneController.h"
#include "match/BattleController.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"
#include "rooms/PlayerManager_2.h"
#include "server/storage.h"

namespace {

using Training::TrainingSceneController;
using Training::TrainingSceneSteps;

// Guide arrows float this high over the spot they show.
constexpr float kArrowHeight = 2.2f;
// A target under an arrow stands within this of it, metres.
constexpr float kArrowOverTarget = 1.5f;
// The view is on a target once it is this close, degrees.
constexpr float kAimDegrees = 2.0f;

// The analytics name wins, and the switch names only steps that have none. A step missing from
// both becomes "start", so two such steps in a row look like one stage to NoteStep.
const char* StepName(TrainingSceneSteps step) {
  if (const char* name = FirebaseAnalyticsEventManager::TrainingStepName(step)) return name;
  switch (step) {
    case TrainingSceneSteps::OnSecondArrow: return "bottle";
    case TrainingSceneSteps::OnNewWorld: return "arrival in the yard";
    case TrainingSceneSteps::NameAccepted: return "name accepted";
    case TrainingSceneSteps::OnTalkFairy: return "talk to the fairy";
    default: return "start";
  }
}

bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->ActiveInHierarchy(); }

// The shown guide arrows a person follows (not those over the targets).
std::vector<platform::GameObject*> GuideArrows(const TrainingSceneController& script) {
  std::vector<platform::GameObject*> arrows;
  // The list holds addresses of the script's own references, and only shown arrows are turned into
  // object pointers.
  for (const auto* arrow : {&script.kitchen.arrowFood, &script.kitchen.arrowBottle, &script.arrowFreezer, &script.arrowSarge,
                            &script.arrowFairy, &script.arrowGate}) {
    if (Shown(*arrow)) arrows.push_back(arrow->Get());
  }
  return arrows;
}

// The standing targets under a shown arrow.
std::vector<Training::PFT_DamageGetter*> MarkedTargets(const TrainingSceneController& script) {
  // A target is listed once per arrow near it, so duplicates are possible. Play uses just the
  // nearest entry, which a duplicate doesn't change.
  std::vector<Training::PFT_DamageGetter*> marked;
  for (Training::PFT_DamageGetter* target : Training::PFT_DamageGetter::Targets()) {
    if (!target->GetGameObject().ActiveInHierarchy()) continue;
    const glm::vec3 at = target->GetTransform().Position();
    for (const auto* arrows : {&script.targetsSargeArrows, &script.targetsFairyArrows}) {
      for (const auto& arrow : *arrows) {
        if (!Shown(arrow)) continue;
        glm::vec3 off = arrow->GetTransform().Position() - at;
        // Only the distance on the ground counts, since the arrow floats above its target. An
        // arrow 1 m off in both x and z is 1.41 m away and marks the target; at 1.2 m and 1 m it
        // is 1.56 m away and doesn't.
        off.y = 0.0f;
        if (glm::length(off) < kArrowOverTarget) marked.push_back(target);
      }
    }
  }
  return marked;
}

// The volume that leaves the level.
platform::GameObject* ExitVolume() {
  // Inactive exits are skipped. With no active one the result is null, and Play then releases the
  // forward key and waits.
  for (Training::PF_TrainingTrigger* volume : platform::Object::FindObjectsOfType<Training::PF_TrainingTrigger>()) {
    if (volume->id == Training::PF_TrainingTrigger::Exit && volume->IsActive()) return &volume->GetGameObject();
  }
  return nullptr;
}

}  // namespace

void TrainingRoad::Frame() {
  const std::string scene = platform::SceneManager::GetActiveScene().Name();
  // The cap is checked before the state, so it also ends a run stuck waiting for the level or for
  // the first match. It leaves why_ empty, so Summary still lists the stages reached so far.
  if (state_ != State::Done && platform::Time::GameTimeAsDouble() >= kRunCap) {
    platform::Log::Warning("training: {} s played, the road ends the run", kRunCap);
    forward_.Hold(false);
    state_ = State::Done;
    return;
  }
  switch (state_) {
    case State::Starting:
      // A returning player whose training is over is not asked again.
      if (scene == storage::Scene::GARAGE_PLAYER) {
        why_ = "the garage came first: this player's training is over";
        platform::Log::Warning("training: {}", why_);
        state_ = State::Done;
        return;
      }
      // The scene name alone is not enough: the later steps read the controller, so the wait goes
      // on until its instance exists too.
      if (scene != storage::Scene::TRAINING || !TrainingSceneController::instance) return;
      platform::Log::Info("training: the training level is loaded");
      state_ = State::Training;
      return;
    case State::Training:
      // Noted before the scene is checked, so a step reached just as the level is left still gets
      // into the report.
      NoteStep();
      if (scene == storage::Scene::TRAINING) {
        Play();
        return;
      }
      // Play no longer runs once the scene has changed, so the key has to be let go here or it
      // would stay held into the match.
      forward_.Hold(false);
      state_ = State::FirstMatch;
      return;
    case State::FirstMatch:
      if (!BattleController::IsBattleActive()) return;
      firstMatch_ = scene;
      platform::Log::Info("training: the first offline match plays on {}", scene);
      state_ = State::Done;
      return;
    case State::Done:
      return;
  }
}

void TrainingRoad::NoteStep() {
  // The script can be gone while the level changes, and the count is then left alone. The maximum
  // keeps the report from shrinking if the script's sum drops: 3, 5, 0 stays 5.
  if (TrainingSceneController* script = TrainingSceneController::instance.Get())
    targets_ = std::max(targets_, script->TargetsSarge() + script->TargetsFairy());
  const std::string name = StepName(TrainingSceneController::CurrentStep());
  if (TrainingSceneController::CurrentStep() == TrainingSceneSteps::TutorialSkip) return;
  // Only a repeat of the latest stage is dropped. Steps seen as A, A, B, A are reported as A, B,
  // A.
  if (!stages_.empty() && stages_.back() == name) return;
  platform::Log::Info("training: stage {}", name);
  stages_.push_back(name);
}

// Returns true as long as the button is shown, even if the click did not land, so Play tries again
// on the next frame and does nothing else until the button is gone.
bool TrainingRoad::PressWake() {
  Training::TrainingScenePanel* panel = Training::TrainingScenePanel::instance.Get();
  if (!panel || !Shown(panel->buttonWake)) return false;
  if (platform::UI::Click(RoadSteps::PathOf(panel->buttonWake->GetTransform()))) {
    platform::Log::Info("training: presses the wake button");
  }
  return true;
}

// The order of the checks is the priority: wake button, marked targets, ammunition, guide arrows,
// exit. Each one that applies ends the frame, so a shown arrow is ignored while a marked target
// stands.
void TrainingRoad::Play() {
  if (PressWake()) return;
  TrainingSceneController* script = TrainingSceneController::instance.Get();
  PlayerManager_2* mine = PlayerManager_2::Mine();
  // Without the script or an active avatar there is nothing to steer, and a key left down would
  // walk the avatar off as soon as it came back.
  if (!script || !mine || !mine->GetGameObject().ActiveInHierarchy()) {
    forward_.Hold(false);
    return;
  }
  const glm::vec3 at = mine->GetTransform().Position();
  // A marked target first: the view onto it, and the auto-fire does the rest.
  std::vector<Training::PFT_DamageGetter*> targets = MarkedTargets(*script);
  if (!targets.empty()) {
    std::sort(targets.begin(), targets.end(), [&](auto* a, auto* b) {
      return glm::distance(at, a->GetTransform().Position()) < glm::distance(at, b->GetTransform().Position());
    });
    // Shooting is done standing still, so a walk begun on an earlier frame is stopped here.
    forward_.Hold(false);
    goalLog_.Write("training: aims at a target");
    AimAt(targets.front()->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    return;
  }
  // The sergeant's ammunition, once it is shown.
  if (Shown(script->ammoSarge) && !ammoTaken_) {
    const glm::vec3 ammo = script->ammoSarge->GetTransform().Position();
    // The 0.6 m must stay above the 0.3 m reach passed to WalkTo; otherwise the walk would stop
    // short and the flag would never be set. Once set, the flag lets the road go on to the arrows
    // in this same frame, even if the ammunition is still shown.
    if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(ammo.x, ammo.z)) < 0.6f) {
      ammoTaken_ = true;
    } else {
      goalLog_.Write("training: walks to the ammunition");
      WalkTo(ammo, 0.3f);
      return;
    }
  }
  std::vector<platform::GameObject*> arrows = GuideArrows(*script);
  if (!arrows.empty()) {
    std::sort(arrows.begin(), arrows.end(), [&](auto* a, auto* b) {
      return glm::distance(at, a->GetTransform().Position()) < glm::distance(at, b->GetTransform().Position());
    });
    goalLog_.Write(fmt::format("training: follows the arrow {}", arrows.front()->Name()));
    WalkTo(arrows.front()->GetTransform().Position() - glm::vec3(0.0f, kArrowHeight, 0.0f), 0.3f);
    return;
  }
  // Past the gate there are no more arrows: on along the path to the exit.
  if (TrainingSceneController::CurrentStep() >= TrainingSceneSteps::OnDoorOpen) {
    // The step comparison around this relies on the enum's order: every step from OnDoorOpen on
    // counts as past the gate.
    if (platform::GameObject* exit = ExitVolume()) {
      goalLog_.Write(fmt::format("training: walks on to the exit from ({:.1f}, {:.1f})", at.x, at.z));
      WalkTo(exit->GetTransform().Position(), 0.3f);
      return;
    }
  }
  forward_.Hold(false);
}

// Steers yaw alone: the height difference is dropped and the mouse keeps its y. The result is
// judged by the angle before this frame's move, so 1.5 degrees off gives true and 2 degrees gives
// false.
bool TrainingRoad::AimAt(const glm::vec3& point) {
  PlayerManager_2* mine = PlayerManager_2::Mine();
  if (!mine) return false;
  glm::vec3 way = point - mine->GetTransform().Position();
  way.y = 0.0f;
  const glm::vec3 forward = mine->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  const float off = RoadSteps::DeltaAngle(RoadSteps::Bearing(forward), RoadSteps::Bearing(way));
  // The move grows with the angle and is capped per frame in both directions, so a large turn
  // takes several calls.
  const float pixels =
      std::clamp(off * RoadSteps::kPixelsPerDegree, -RoadSteps::kMaxPixelsPerFrame, RoadSteps::kMaxPixelsPerFrame);
  if (pixels != 0.0f) {
    const glm::vec3 mouse = platform::Input::MousePosition();
    platform::Input::Feed().MoveMouse(glm::vec2(mouse.x + pixels, mouse.y));
  }
  return std::abs(off) < kAimDegrees;
}

void TrainingRoad::WalkTo(const glm::vec3& goal, float reach) {
  PlayerManager_2* mine = PlayerManager_2::Mine();
  if (!mine) return;
  glm::vec3 way = goal - mine->GetTransform().Position();
  way.y = 0.0f;
  // Measured before AimAt moves the mouse, so the key follows the direction the avatar really
  // faces now.
  const bool facing = [&] {
    const glm::vec3 forward = mine->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return std::abs(RoadSteps::DeltaAngle(RoadSteps::Bearing(forward), RoadSteps::Bearing(way))) < RoadSteps::kFacingDegrees;
  }();
  AimAt(goal);
  // Called on each frame with a fresh answer: the avatar turns on the spot until it roughly faces
  // the goal, and lets go of the key within reach. With a reach of 0.3, a goal 0.25 m away
  // releases it.
  forward_.Hold(glm::length(way) > reach && facing);
}

std::string TrainingRoad::Summary() const {
  // A reason in why_ replaces the whole report, as no stage was played then.
  if (!why_.empty()) return "no training: " + why_;
  std::string line = "stages passed: ";
  line += stages_.empty() ? "none" : fmt::format("{}", fmt::join(stages_, ", "));
  line += fmt::format("; targets destroyed {}", targets_);
  line += firstMatch_.empty() ? "; no first offline match" : "; first offline match on " + firstMatch_;
  return line;
}

void TrainingRoad::Print(std::ostream& out) const { out << "client: training: " << Summary() << '\n'; }
