#pragma once
// The builder scene's controller. At its start it fills the element budget (owned blocks and
// the point limits), builds the saved map of user slot 1 (or, in an online match, the room's
// map) or the standard empty map, saves the map locally and on the game server, runs the
// test walk on foot and the dialog flows of the builder's buttons. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "server/library/BuildedMapData.h"

class BuilderController : public platform::Component {
 public:
  static constexpr const char* PREFIX_TERRAIN = "Terrain_";
  static constexpr const char* PREFIX_ENVIRONMENT = "Environment_";
  static constexpr const char* PREFIX_SKY = "Sky_";
  static constexpr const char* PREFIX_TEXTURE = "Texture_";
  static constexpr int TEST_MAP_SLOT = 1;
  // The point limits: what a finished map holds of each.
  static constexpr std::pair<const char*, int> kPointLimits[] = {
      {"Respawn_Red", 5}, {"Respawn_Blue", 5}, {"CapturePoint", 1}, {"BonusPoint", 10}};

  static inline platform::Ref<BuilderController> Instance;
  static inline bool loadBuilderMenu = false;
  static inline Event<BuilderController> onTestMapStart{EventStart::EmptyHandler};
  static inline Event<BuilderController> onTestMapStop{EventStart::EmptyHandler};
  static inline std::map<std::string, int> MyElements;
  static inline std::map<std::string, int> UsedElements;

  // The template of the walking rig of the test on foot (the player's spawn, input, look
  // camera, own-avatar creation and controls); set by the scene. Without one the walk only
  // switches the builder camera off.
  std::string _cameraFollow;
  platform::Ref<platform::GameObject> _mainCamera;
  platform::Ref<platform::GameObject> _currentCameraFollow;
  std::string CurrentMapName;

  void LoadMap();
  // The map as it stands, as the save writes it.
  Vantor::Legacy::DidArere::BuildedMapData CollectMap() const;
  void Save();
  void StartTest();
  void StopTest();
  bool IsWalking() const;
  static void LoadStandartMap();

  // Button flows.
  void OnSave();
  void OnStartTest() { StartTest(); }
  void OnQuit();
  void OnChangeName();
  void OnClear();
  void OnSaveAndQuitConfirm();
  void OnClearConfirm();

  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The realtime layer's offline mode before the walk: the walk's avatar creation turns it
  // on, and left on it would refuse the next online connection.
  bool _offlineBeforeTest = false;
  platform::Task SaveOnServer(Vantor::Legacy::DidArere::BuildedMapData map);
  void BuildMap(const Vantor::Legacy::DidArere::BuildedMapData& map, bool online);
};
