#pragma once
// The short red flash of a hit model: the hit object's tree (or a character's six body parts)
// takes the flash material and gets its own look back 0.1 s later. A model with a shield shows
// the shield instead of recolouring; objects named in the exclusions keep their look, their
// children too. Pure presentation.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class Renderer;
struct Material;
}  // namespace platform

class isHit : public platform::Component {
 public:
  static constexpr float FlashSeconds = 0.1f;
  static constexpr float MaterialReadDelay = 0.1f;
  static constexpr float ResetOnEnableDelay = 0.5f;
  // Parts of vehicles and effects that are never recoloured.
  static constexpr const char* KeptNames[] = {"Flag", "Glass", "Flash", "SkidSmoke", "Skidmarks", "TurbineParticles"};

  platform::Ref<platform::GameObject> objectForFind;
  std::shared_ptr<platform::Material> materialRed;
  std::shared_ptr<platform::Material> materialOrig;
  platform::Ref<platform::GameObject> shield_Sphere;
  bool isCharacter = false;
  std::array<platform::Ref<platform::Transform>, 6> Body{};
  std::array<platform::Ref<platform::Renderer>, 6> bodyRenderers{};
  std::shared_ptr<platform::Material> CharacterMat;
  std::vector<std::string> exclusions;
  int i = 0;

  void DoSetMaterial(platform::GameObject* object);
  void ResetGO(platform::GameObject* object);
  void GetMaterial();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool Excluded(const platform::GameObject& object) const;
  static bool Kept(const platform::GameObject& object);
  platform::Task After(float seconds, bool readMaterial);
};
