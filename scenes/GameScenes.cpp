#include "scenes/GameScenes.h"

#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace GameScenes {
namespace {

// The start scene: its controller object. The start-up controller and its steps join it as
// they are built; until then the scene only marks where start-up begins.
void BuildStart(platform::Scene&) { platform::GameObject::Create("GameStartController"); }

}  // namespace

void RegisterGameScenes() { platform::SceneManager::RegisterScene(std::string(Start), 0, BuildStart); }

}  // namespace GameScenes
