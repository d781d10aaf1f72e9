/*
 * Four components that work independently: a listener on scene loads, a renumbering pass over
 * child objects, a frame-rate meter and a label of stored offer values. The meter's Update
 * measures the rate over short windows of real time and, while a run is on, adds the latest rate
 * to a sum at each whole game second; StopRun turns that sum into the average. The offer label
 * reads the store again every frame, so a changed value shows without any notification.
 */
#include "match/world/DeveloperTools.h"

#include <fmt/format.h>

#include "match/BattleRoyaleObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "platform/ui/UILabel.h"
#include "rooms/ModeController.h"

void SceneLoadingLogger::OnEnable() {
  // An id of 0 or more means the handler is already registered. A second one would log each load
  // twice, and the first one's id would be lost.
  if (listener_ >= 0) return;
  listener_ = platform::SceneManager::SceneLoaded().Add([](platform::Scene scene, platform::LoadSceneMode mode) {
    platform::Log::Info("<color=maroon><b>{} scene loaded (in {} mode)</b></color> ", scene.Name(),
                        mode == platform::LoadSceneMode::Single ? "Single" : "Additive");
    if (scene.Name() == kGarageScene) ModeController::IsInBattle = false;
  });
}

void SceneLoadingLogger::OnDisable() {
  if (listener_ < 0) return;
  platform::SceneManager::SceneLoaded().Remove(listener_);
  listener_ = -1;
}

int SetIndexBRObjectsInEditor::Renumber() {
  platform::Log::Info("SetIndexBRObjectsInEditor");
  int count = 0;
  platform::Transform& places = GetTransform();
  for (int i = 0; i < places.ChildCount(); ++i) {
    // A child without the component still uses up its position: with components on children 0 and
    // 2, the indexes are 0 and 2 and the result is 2.
    if (auto* place = places.GetChild(i)->GetGameObject().GetComponent<BattleRoyaleObject>()) {
      place->IndexOfPlace = i;
      ++count;
    }
  }
  return count;
}

void TestFPS::Start() {
  platform::Object::DontDestroyOnLoad(&GetGameObject());
  lastInterval = platform::Time::RealtimeSinceStartupAsDouble();
  frames = 0;
}

void TestFPS::StartRun() {
  // The sums stay as they are: StopRun has cleared them, and a start during a run lets it
  // continue.
  use = true;
  done = false;
}

void TestFPS::StopRun() {
  if (!use) return;
  SredFPS = timego > 0.0f ? AllFps / timego : 0.0f;
  use = false;
  done = true;
  AllFps = 0.0f;
  timego = 0.0f;
  timefpsis = 1.0f;
}

void TestFPS::Update() {
  ++frames;
  const double now = platform::Time::RealtimeSinceStartupAsDouble();
  if (now > lastInterval + updateInterval) {
    fps = static_cast<float>(frames / (now - lastInterval));
    frames = 0;
    lastInterval = now;
    if (texts) texts->SetText(fmt::format("FPS: {:.1f}", fps));
  }
  if (platform::Input::GetKeyDown(platform::KeyCode::Alpha1)) StartRun();
  if (platform::Input::GetKeyDown(platform::KeyCode::Alpha2)) StopRun();
  if (!use) return;
  // A sample of the current rate every whole second of the run.
  timego += platform::Time::DeltaTime();
  // A long frame can cross several seconds: with timefpsis at 3 and timego at 5.2, the rate is
  // added three times and timefpsis ends at 6.
  while (timego >= timefpsis) {
    AllFps += fps;
    timefpsis += 1.0f;
  }
}

namespace {

// "Name: value", or "There is no Name" for a key this device does not have.
std::string OfferLine(const platform::KeyValueStore& store, const char* key, bool integer) {
  if (!store.HasKey(key)) return fmt::format("There is no {}", key);
  return integer ? fmt::format("{}: {}", key, store.GetInt(key)) : fmt::format("{}: {}", key, store.GetString(key));
}

}  // namespace

void Temp_label::Update() {
  const platform::KeyValueStore& store = platform::Storage::Protected();
  history = OfferLine(store, "OfferHistory", false);
  state = OfferLine(store, "OfferState", false);
  limit = OfferLine(store, "OfferLimit", true);
  start = OfferLine(store, "OfferStart", false);
  if (myLabel) myLabel->SetText(history + "\n" + state + "\n" + limit + "\n" + start);
}
