#pragma once
// The fixed names and numbers of map craft, shared by the builder, the in-match building and
// the craft screens.
namespace DidArere {

class Constants {
 public:
  Constants() = delete;

  static constexpr const char* PREFIX_NAME = "BuildElement_";
  static constexpr const char* PREFIX_INGAME_NAME = "BuildInGameElement_";
  static constexpr const char* PREFIX_PREFS_SELECTED = "SelectedElement_";
  static constexpr const char* BP_LIST_NAME = "BuildElements";
  static constexpr const char* PATH = "BuildElements/";
  static constexpr const char* PATH_INGAME = "BuildInGameElements/";
  static constexpr const char* PREVIEW_ICON_PATH = "BuildElements/Preview/";
  static constexpr const char* CONFIG_START_ELEMENTS = "StartBuildElements";
  static constexpr int INFINITE_CATEGORY = 0;
  static constexpr int BUILD_IN_GAME_SLOT_COUNT = 5;
};

}  // namespace DidArere
