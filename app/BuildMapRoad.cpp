/*
 * Builds a map in the builder by feeding it clicks, mouse moves and keys, then walks it, names it,
 * saves it and, if leave_ is set, goes back to the garage. Frame drives everything: it hands the
 * placing to DragStep and the test walk to WalkStep, which share step_ as their position and
 * return true when finished. After an input that needs time to take effect, waitFrames_ makes
 * Frame skip that many calls. Plan fills the list that next_ runs through, and a failure stops the
 * road with its reason kept for Report.
 */
#include "app/BuildMapRoad.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "app/ScreenPaths.h"
#include "builder/BuildElement.h"
#include "builder/BuilderController.h"
#include "builder/FinishBuildController.h"
#include "core/GlobalVariables.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "server/storage.h"
#include "server/userdata/UserCraftItems.h"
#include "server/userdata/UserMaps.h"
#include "ui/LoadingPanel.h"

namespace {

constexpr const char* kGarageMain = "GarageUI/MainScreen/Main/ButtonCraft";
constexpr const char* kGarageBuilder = "GarageUI/MainScreen/Build/ButtonBuilder";
constexpr const char* kPalette = "BuilderUI/Building/Palette/Scroll/Grid/";
// The message line that is read after saving to learn how the save went.
constexpr const char* kToast = "BuilderUI/GlobalMessage/Message/Text";
// Frames a step may take before the road gives up on it.
constexpr int kStateFrameCap = 60 * 60;
// Frames the cursor rests over the target before the mouse button goes down.
constexpr int kHeldFrames = 6;
// Frames the avatar is given to land, and to walk with the arrow key held.
constexpr int kLandFrames = 90;
constexpr int kWalkFrames = 120;

// "left/owned" of a palette slot; 0 left when the label is missing or unreadable.
int LeftOf(const std::string& slot) {
  const std::string text = LabelAt(std::string(kPalette) + slot + "/Count");
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return 0;
  try {
    // "3/5" gives 3. stoi throws when the text does not start with a number or the number is too
    // large; both count as none left.
    return std::stoi(text.substr(0, slash));
  } catch (...) {
    return 0;
  }
}

}  // namespace

// False for a slot without a map as well as for a map that is not finished yet.
bool BuildMapRoad::HasFinishedMap() {
  DataTransfer::UserMaps::MapPtr map = DataTransfer::UserMaps::GetMapData(BuilderController::TEST_MAP_SLOT);
  return map && map->IsFinished();
}

// Restarts the frame count, so each state gets the whole cap. step_ is not touched here; a state
// that works in steps relies on it being 0 on entry.
void BuildMapRoad::SetState(State state) {
  state_ = state;
  framesInState_ = 0;
}

void BuildMapRoad::Fail(const std::string& why) {
  failure_ = why;
  platform::Log::Error("player: build-map: {}", why);
  SetState(State::Failed);
}

void BuildMapRoad::Plan() {
  plan_.clear();
  // The owned blocks in rows left of the middle (the palette takes the screen's right side),
  // each from its category's tab; then the points.
  int placed = 0;
  for (const auto& [id, block] : DataTransfer::AuthoriData::UserCraftItems::UserBlocks) {
    if (id < 1 || id > 18) continue;  // in-match elements have no builder tab
    // The six categories repeat through the ids: 1 and 7 give 1, 6 and 12 give 6.
    const int category = 1 + (id - 1) % 6;
    // At most three of each block are planned. placed runs on across the ids, so no two blocks get
    // the same spot.
    for (int n = 0; n < std::min(block.Amount, 3); ++n, ++placed) {
      // Eight to a row, 6 apart from x = -36 to 6, with each new row 8 lower in z. Placement 0
      // lands at x -36, z 4 and placement 9 at x -30, z -4; the integer division picks the row.
      const glm::vec3 at(-36.0f + 6.0f * static_cast<float>(placed % 8), 0.0f, 4.0f - 8.0f * static_cast<float>(placed / 8));
      plan_.push_back({"TabBlocks" + std::to_string(category), "BuildElement_" + std::to_string(id), at});
    }
  }
  // Five respawns a side from x = -20 to 0, then ten bonus points from x = -27 to 9 and one
  // capture point: 21 placements on top of the blocks.
  for (int i = 0; i < 5; ++i) {
    plan_.push_back({"TabRespawns", "Respawn_Red", {-20.0f + 5.0f * i, 0.0f, 28.0f}});
    plan_.push_back({"TabRespawns", "Respawn_Blue", {-20.0f + 5.0f * i, 0.0f, -26.0f}});
  }
  for (int i = 0; i < 10; ++i) plan_.push_back({"TabPoints", "BonusPoint", {-27.0f + 4.0f * i, 0.0f, 16.0f}});
  plan_.push_back({"TabPoints", "CapturePoint", {-4.0f, 0.0f, 22.0f}});
  platform::Log::Info("player: build-map: plans {} placements", plan_.size());
}

// Carries out one planned placement, one step a call: open the tab, check the stock, hold the
// slot, move to the target, click there, let the slot go. True means this entry is dealt with,
// placed or skipped. False means call again, unless Fail has already ended the road.
bool BuildMapRoad::DragStep() {
  const Placement& place = plan_[next_];
  const std::string slot = std::string(kPalette) + place.slot;
  platform::InputFeed feed = platform::Input::Feed();
  switch (step_) {
    case 0:
      if (!platform::UI::Click("BuilderUI/Toolbar/" + place.tab)) {
        Fail("no tab " + place.tab);
        return false;
      }
      break;
    case 1:
      // Read one call after the tab was clicked, which gives the palette time to change. Running
      // out is no failure here: the entry is skipped, and mapFinished decides at the end whether
      // enough was placed.
      if (LeftOf(place.slot) <= 0) {
        platform::Log::Info("player: build-map: no {} left (\"{}\")", place.slot,
                            LabelAt(std::string(kPalette) + place.slot + "/Count"));
        return true;  // nothing of it left to place
      }
      // Starts the drag from the palette's side of the screen, not from where the last placement
      // left the cursor.
      feed.MoveMouse({platform::Application::Screen().width * 0.9f, platform::Application::Screen().height * 0.5f});
      break;
    case 2:
      if (!platform::UI::Press(slot, true)) {
        Fail("no palette slot " + place.slot);
        return false;
      }
      break;
    case 3: {
      platform::Camera* camera = platform::Camera::Main();
      if (!camera) {
        Fail("no builder camera");
        return false;
      }
      // The plan holds world positions, so the camera has to turn the target into the screen point
      // the mouse needs.
      feed.MoveMouse(glm::vec2(camera->WorldToScreenPoint(place.at)));
      waitFrames_ = kHeldFrames;
      break;
    }
    case 4:
      // The release waits for the next call, so the button stays down across a frame.
      feed.PressMouseButton(0);
      break;
    case 5:
      feed.ReleaseMouseButton(0);
      waitFrames_ = 2;
      break;
    case 6: {
      // Lets go of the slot held since step 2.
      platform::UI::Press(slot, false);
      const bool point = place.tab == "TabRespawns" || place.tab == "TabPoints";
      (point ? pointsPlaced_ : blocksPlaced_) += 1;
      return true;
    }
    default:
      return true;
  }
  ++step_;
  return false;
}

// Tests the map on foot: start the walk and wait for the landing, hold the arrow key, release it
// and quit, then check that the builder is back. It returns true only if the avatar covered at
// least 0.5 m.
bool BuildMapRoad::WalkStep() {
  switch (step_) {
    case 0:
      if (!platform::UI::Click("BuilderUI/Building/ButtonTest")) {
        Fail("no test button");
        return false;
      }
      waitFrames_ = kLandFrames;
      break;
    case 1: {
      platform::GameObject* avatar = GlobalVariables::myPlayer.Get();
      if (!avatar) {
        Fail("the test walk made no avatar");
        return false;
      }
      walkStart_ = avatar->GetTransform().Position();
      platform::Input::Feed().PressKey(platform::KeyCode::UpArrow);
      waitFrames_ = kWalkFrames;
      break;
    }
    case 2: {
      // Released before the checks below can return, so a failure there does not leave the key
      // held.
      platform::Input::Feed().ReleaseKey(platform::KeyCode::UpArrow);
      if (platform::GameObject* avatar = GlobalVariables::myPlayer.Get()) {
        const glm::vec3 at = avatar->GetTransform().Position();
        // Height is left out, so a fall cannot pass for walking: 3 along x and 4 along z make 5,
        // whatever the drop.
        walked_ = glm::length(glm::vec2(at.x - walkStart_.x, at.z - walkStart_.z));
      }
      if (!platform::UI::Click("BuilderUI/ButtonQuit")) {
        Fail("no quit button while walking");
        return false;
      }
      waitFrames_ = 3;
      break;
    }
    default: {
      platform::GameObject* save = platform::UI::Find("BuilderUI/Building/ButtonSave");
      // The save button must be visible as well, because Frame presses it as soon as this step
      // succeeds.
      if (GlobalVariables::isWalking || !save || !save->ActiveInHierarchy()) {
        Fail("the walk's end did not bring the builder back");
        return false;
      }
      if (walked_ < 0.5f) {
        Fail("the avatar did not walk");
        return false;
      }
      platform::Log::Info("player: build-map: walked the map on foot for {:.1f} m; back in the builder", walked_);
      return true;
    }
  }
  ++step_;
  return false;
}

void BuildMapRoad::Frame(bool garageSettled) {
  if (Finished()) return;
  ++framesInState_;
  // The count goes up before the waitFrames_ check, so skipped frames use up the cap too.
  if (framesInState_ > kStateFrameCap) {
    Fail("stuck");
    return;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  const std::string scene = platform::SceneManager::GetActiveScene().Name();
  switch (state_) {
    case State::InGarage:
      if (!garageSettled) return;
      platform::Log::Info("player: build-map: the garage shows player id {}; opens the builder from the garage",
                          LabelAt("GarageUI/MainScreen/Main/PlayerId/Id"));
      if (!platform::UI::Click(kGarageMain)) return Fail("no craft button in the garage");
      waitFrames_ = 2;
      SetState(State::OpeningBuilder);
      return;
    case State::OpeningBuilder:
      if (scene == storage::Scene::BUILDER) {
        // The scene's name can match before its controller exists, so planning waits for both.
        if (!BuilderController::Instance) return;
        Plan();
        waitFrames_ = 10;
        SetState(State::Placing);
        return;
      }
      // One press is enough; later calls only wait for the scene to change, up to the frame cap.
      if (builderPressed_) return;
      if (!platform::UI::Click(kGarageBuilder)) return Fail("no builder button");
      builderPressed_ = true;
      return;
    case State::Placing:
      if (next_ >= plan_.size()) {
        if (!FinishBuildController::mapFinished) return Fail("the map is not finished after every placement");
        platform::Log::Info("player: build-map: placed {} blocks and {} points; the map is finished", blocksPlaced_,
                            pointsPlaced_);
        step_ = 0;
        SetState(State::Walking);
        return;
      }
      if (DragStep()) {
        ++next_;
        step_ = 0;
        // Each placement gets the whole frame cap, so a long plan does not count as stuck.
        framesInState_ = 0;
      }
      return;
    case State::Walking:
      if (!WalkStep()) return;
      if (!platform::UI::Click("BuilderUI/Building/ButtonSave")) return Fail("no save button");
      waitFrames_ = 2;
      SetState(State::Naming);
      return;
    case State::Naming:
      // The name popup may need a few frames to appear after the save button, so its absence means
      // waiting, not failure.
      if (!platform::UI::Find("BuilderUI/Popups/PanelName/Input")) return;
      if (!platform::UI::Type("BuilderUI/Popups/PanelName/Input", mapName_, true)) return Fail("cannot type the name");
      SetState(State::Saving);
      return;
    case State::Saving: {
      // The count is 1 on the first call in this state, so two calls pass before the loading panel
      // is looked at. Without them, a panel that has not appeared yet would be taken for a
      // finished save.
      if (framesInState_ < 3 || LoadingPanel::IsShown()) return;
      savedText_ = LabelAt(kToast);
      // The outcome is read from the message on screen, compared with the localised text of the
      // same key, so the test holds in whichever language is active.
      if (savedText_ != platform::Localization::Get("0048")) return Fail("the save answered \"" + savedText_ + "\"");
      platform::Log::Info("player: build-map: map \"{}\" saved on the game server", mapName_);
      if (!leave_) {
        SetState(State::Done);
        return;
      }
      if (!platform::UI::Click("BuilderUI/ButtonQuit")) return Fail("no quit button");
      SetState(State::Leaving);
      return;
    }
    case State::Leaving:
      if (scene == storage::Scene::GARAGE_PLAYER) SetState(State::Done);
      return;
    case State::Done:
    case State::Failed:
      return;
  }
}

// Can be called before the road ends; the note about saving is then left out. The first counts are
// the drags made by this road, while the map's own numbers come from the stored slot, so the two
// may differ.
std::string BuildMapRoad::Report() const {
  if (state_ == State::Failed) return "build-map: failed: " + failure_;
  DataTransfer::UserMaps::MapPtr map = DataTransfer::UserMaps::GetMapData(BuilderController::TEST_MAP_SLOT);
  std::string line = "build-map: placed " + std::to_string(blocksPlaced_) + " blocks and " +
                     std::to_string(pointsPlaced_) + " points";
  if (map) {
    line += "; map \"" + map->mapName + "\" of " + std::to_string(map->products.size()) + " blocks and " +
            std::to_string(map->spec.size()) + " points, " + (map->IsFinished() ? "finished" : "not finished") +
            (state_ == State::Done ? ", saved on the game server" : "");
  }
  return line;
}
