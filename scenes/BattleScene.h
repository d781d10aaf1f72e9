#pragma once
// The match objects every battle scene gets once its map is loaded: the own player's input
// (keyboard, touch stick, browser stick) and, under one parent, the look camera
// (CameraController) and the own-avatar creation (NetworkController), the HUD and the match
// controller. Installed at the start of every run (ScenesModule): a map scene loaded while
// the player is in a battle gets them once its builder has run and its objects are awake;
// any other scene is left alone.
#include "platform/object/Scene.h"

namespace platform {
class GameObject;
class Transform;
class UIRoot;
}  // namespace platform

class BattleScene {
 public:
  static void Install();
  // The objects, in the scene being set up now.
  static void AddMatchObjects();
  // The own player's input (keyboard and mouse, touch stick laid out in `uiRoot`), under
  // `parent` when one is given.
  static platform::GameObject* AddOwnPlayerInput(platform::UIRoot& uiRoot, platform::Transform* parent = nullptr);
};
