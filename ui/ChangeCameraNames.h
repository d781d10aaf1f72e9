#pragma once
// The overhead name tags of the other players. Least form until the HUD is built: the
// container exists once the HUD hands over its object (named "PanelNames"); a tag is a
// child object of the avatar named after the player, carrying the plate with the shown
// text, and camera switches are counted.
#include <string>
#include <string_view>

#include "core/CoreReset.h"
#include "platform/object/GameObject.h"
#include "platform/realtime/RealtimePlayer.h"

class ChangeCameraNames {
 public:
  static constexpr const char* ContainerName = "PanelNames";

  // Set by the HUD that holds the container; read every frame by waiting avatars, so it is
  // a handle, not a search.
  // The most characters of a nickname a tag shows.
  static constexpr size_t MaxNameLength = 25;

  static inline platform::Ref<platform::GameObject> container;
  static bool Exists() { return static_cast<bool>(container); }
  static platform::GameObject* CreateName(const platform::PlayerPtr& player, platform::GameObject& avatar);
  // The prefix, then the nickname without its markup, cut to its first MaxNameLength
  // characters (code points, so that a letter is never cut in half).
  static std::string TagText(std::string_view prefix, std::string_view nickname);
  static void ChangeCamera() { ++cameraChanges; }

  static inline int createdNames = 0;
  static inline int cameraChanges = 0;
  static void ResetForTests() {
    createdNames = cameraChanges = 0;
    container = nullptr;
  }
  static inline const bool registered = CoreReset::Register(&ResetForTests);
};
