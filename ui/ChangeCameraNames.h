#pragma once
// The container of the overhead name tags of a battle scene (the HUD's "PanelNames"). Each
// tag is the resource "Name" made under it: a plate that follows its player and shows the
// nickname, and the NameController that decides when the plate shows. While the match is
// paused no plate is drawn. Main thread only.
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/realtime/RealtimePlayer.h"

namespace platform {
class GameObject;
}
class VirtualPlayer;

class ChangeCameraNames : public platform::Component {
 public:
  static constexpr const char* ContainerName = "PanelNames";
  static constexpr const char* LEVEL_KEY = "0400";  // the text before a player's level
  static constexpr const char* NameResource = "Name";
  // The most characters of a nickname a tag shows.
  static constexpr size_t MaxNameLength = 25;

  // The container of the open battle scene; read every frame by waiting avatars, so it is a
  // handle, not a search.
  static platform::Ref<ChangeCameraNames> Instance() { return instance; }
  static bool Exists() { return static_cast<bool>(instance); }

  // The tag of a player record over `target`; null without a record, without a container or
  // when the resource makes no plate.
  static platform::GameObject* CreateName(const VirtualPlayer* record, platform::GameObject& target,
                                          std::string_view prefix);
  // The tag of a realtime player: no prefix, but "<level text>. <level>" in debug runs.
  static platform::GameObject* CreateName(const platform::PlayerPtr& player, platform::GameObject& target);
  // The prefix, then the nickname without its markup, cut to its first MaxNameLength
  // characters (code points, so that a letter is never cut in half).
  static std::string TagText(std::string_view prefix, std::string_view nickname);
  // Every tag below the container projects through the main camera from now on.
  static void ChangeCamera();

  // The resource "Name" as the battle scene uses it: a plate and its NameController.
  static void RegisterNameResource();
  static void ResetForTests() { instance = {}; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPaused();
  void OnUnPaused();
  void SetPlatesVisible(bool visible);

  bool listening_ = false;
  static inline platform::Ref<ChangeCameraNames> instance;
};
