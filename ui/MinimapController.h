#pragma once
// The HUD's minimap: the map picture scrolls under the own marker, other players' markers
// follow their targets, and in battle royale the full-screen map and the storm circles show.
// Also the keeper of the active map's world size. Main thread only.
#include <array>
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
class Texture;
class Transform;
class UIRoot;
class UISprite;
class UITexture;
class UIWidget;
}  // namespace platform

namespace BattleRoyale {
struct ZoneCycles;
}

class MinimapPoint;

class MinimapController : public platform::Component {
 public:
  static constexpr const char* MinimapsFolder = "Minimaps/";
  // The scene of a user-built map: its picture is rendered from the map once it stands.
  static constexpr const char* BuilderScene = "Builder";
  static constexpr int MaxPicturePixels = 1024;
  static constexpr float CircleScale = 1.03f;
  static constexpr float EmptyCircleRadius = 75.0f;

  platform::Ref<platform::UITexture> mapTexture;  // the markers are its children
  platform::Ref<platform::Transform> mapPoint;    // turns the map when it rotates with the player
  platform::Ref<platform::GameObject> playerPoint;  // the template of another player's marker
  platform::Ref<platform::Transform> myPlayerPoint;
  std::unique_ptr<std::map<std::string, platform::Ref<MinimapPoint>>> listPoints;
  float mapScale = 1.0f;
  glm::vec3 offset{0.0f};
  platform::Ref<platform::UIRoot> root;
  platform::Ref<platform::Transform> centerAnchor;
  platform::Ref<platform::Transform> sideAnchor;
  platform::Ref<platform::UIWidget> panel;  // the minimap's panel; its size is the view size
  int minimapSize = 0;
  bool bigSizeOfMap = false;
  bool mapRotate = false;
  float aspectRatio = 1.0f;
  platform::Ref<platform::GameObject> stormCircleSample;
  std::shared_ptr<platform::Texture> brushForCircles;
  platform::Ref<platform::UISprite> directionMove;
  platform::Ref<platform::Transform> directionMoveLookAt;
  std::array<platform::Ref<platform::UITexture>, 2> stormCircles;  // [0] current, [1] next
  float interfaceScale = 1.0f;
  glm::vec3 standartMyPointPos{0.0f};
  glm::vec3 savedPos{0.0f};
  glm::vec2 savedSize{0.0f};

  // The minimap of the open scene; empty when the scene has none.
  static platform::Ref<MinimapController> Instance() { return instance; }

  // The active map's world size from its game data ("SizeX", "SizeY"), read again whenever
  // the active scene changes; zero when the map has no size.
  static glm::vec2 GetMapSize();
  static void ResetForTests();

  void Init(std::shared_ptr<platform::Texture> texture, const std::string& textureName);
  // The map's picture drawn from the scene from above, framed as the minimap reads it: the
  // picture's middle is the world point (-offset.x, -offset.z) and its side minimapSize /
  // mapScale metres. `pixels` 0 takes minimapSize (at most MaxPicturePixels). Null when the
  // scene is no map of the game data or its scale, size or offset are unusable.
  static std::shared_ptr<platform::Texture> RenderMapPicture(const std::string& scene, int pixels = 0);
  void SwichSizeMap();  // battle royale only
  void ShowFullMap();
  void HideFullMap();
  void UpdateStormCircles(BattleRoyale::ZoneCycles& from, const BattleRoyale::ZoneCycles& to, float percent);
  void PaintRings();
  static std::shared_ptr<platform::Texture> GenerateCircle(const platform::Texture& brush, int width);

  // World position to minimap point.
  glm::vec3 ToMinimap(float x, float z) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PlaceMarkers(const platform::GameObject& followed);
  platform::Task InitAfterTheMapStands();
  void ShowCircles(bool shown);

  static inline platform::Ref<MinimapController> instance;
  static inline glm::vec2 _mapSize{0.0f};
  static inline std::string _mapSizeScene;
};
