#pragma once
// The builder map's terrain, surroundings, sky and ground material, each a catalog piece
// named by a prefix and a number ("Terrain_3"); the number is what the map stores.
#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/render/Material.h"

class TerrainController : public platform::Component {
 public:
  static inline platform::Ref<TerrainController> instance;

  platform::Ref<platform::GameObject> currentTerrain;
  platform::Ref<platform::GameObject> currentEnvironment;
  platform::Ref<platform::GameObject> currentSky;
  std::shared_ptr<platform::Material> currentMaterial;

  void ChangeTerrain(std::string name);
  void ChangeEnvironment(const std::string& name);
  void ChangeSky(const std::string& name);
  void ChangeMaterial(const std::string& name);

  // The number after the last "_" of a piece's name; 0 when there is none.
  static int NumberOf(const std::string& name);

 protected:
  void Awake() override { instance = platform::Ref<TerrainController>(this); }
  void OnDestroy() override {
    if (instance.Get() == this) instance = {};
  }

 private:
  platform::GameObject* Replace(platform::Ref<platform::GameObject>& current, const std::string& folder,
                                const std::string& name);
};
