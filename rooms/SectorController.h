#pragma once
// The sector streaming of a battle-royale map: the map is cut into a square grid of square
// sectors, every streamed object is registered with the sector that holds it, and four times
// a second the player's sector is looked up; when it changed (or the player rose or fell by
// more than 30 m) every object is switched on or off by its distance in sectors, the grid
// spread over about forty frames. Moving objects are re-sectored on every check.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

#include "rooms/SectorObject.h"

class SectorController : public platform::Component {
 public:
  struct Sector {
    glm::vec2 _position{0.0f};    // world x and z of the low corner
    glm::vec2 _coordinate{0.0f};  // column and row
    std::vector<platform::Ref<SectorObject>> _sectorObjects;
  };

  static constexpr float kSectorLength = 30.0f;
  static constexpr float kMapMargin = 50.0f;
  static constexpr float kCheckSeconds = 0.25f;
  static constexpr float kReferenceHeightStep = 30.0f;
  static constexpr int kPassFrames = 40;

  // Set by the match folder: the map's size, whether the own player is still in the carrier
  // or falling, whether a lost object's substitute shows (a match running or watched).
  static inline std::function<glm::vec2()> mapSize;
  static inline std::function<bool()> playerInFlight;
  static inline std::function<bool()> showSubstitutes;

  static inline platform::Ref<SectorController> instance;

  float _sectorLength = kSectorLength;
  glm::vec2 _mapSize{0.0f};
  int _sectorCount = 0;
  int _allSectorCount = 0;
  std::vector<Sector> _listSector;
  std::vector<platform::Ref<SectorObject>> _listUpdatableObjects;
  int _playerSectorNum = -1;
  glm::vec3 playerPos{0.0f};
  int _oneTimeSectorsCheck = 20;
  int lastnum = 0;

  // Lays out the grid for a map of that size (the margin is added here).
  void CreateGrid(glm::vec2 mapSizeWithoutMargin);
  int AddObjectSector(SectorObject& object);
  void AddToUpdatableObjects(SectorObject& object) { _listUpdatableObjects.emplace_back(&object); }
  int GetNumSector(const glm::vec3& position);
  float GetDistance(int a, int b) const;
  void CheckSectorObject(SectorObject& object, float distance);
  // One step of the player check; true when it started a distance pass.
  bool CheckPlayer();
  bool PassRunning() const { return passRunning_; }
  // How many sectors hold at least one object that is on (the scene picture's read-out).
  int SectorsOn() const;

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task PlayerCheck();
  platform::Task DistancePass();
  void DinamicSectorsUpdate();

  bool passRunning_ = false;
  float referenceHeight_ = 0.0f;
};
