#include "match/world/DeveloperTools.h"

#include "match/BattleRoyaleObject.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneManager.h"
#include "rooms/ModeController.h"

void SceneLoadingLogger::OnEnable() {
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
    if (auto* place = places.GetChild(i)->GetGameObject().GetComponent<BattleRoyaleObject>()) {
      place->IndexOfPlace = i;
      ++count;
    }
  }
  return count;
}
