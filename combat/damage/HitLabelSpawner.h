#pragma once
// The floating damage numbers of the battle HUD. A headshot shows its own label at once in
// the headshot colour; body hits are summed over a short window and shown as one label at
// the last hit's position, so a burst of small hits reads as one number.
#include <string>

#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"

class HitLabelSpawner : public platform::Component {
 public:
  static constexpr const char* LabelPath = "UI/HitLabel";
  static constexpr const char* UiRootName = "UI Root";
  static constexpr const char* HeadShotFormat = "[FF6666]{0}";
  static constexpr const char* BodyFormat = "-{0}";
  static constexpr float PERIOD = 0.4f;

  // The handler of Events.onAddHitLabel.
  void AddSpawn(const glm::vec3& pos, float newText, bool isHeadShot);
  // One label over the world point; nothing (logged) without the "UI Root" object.
  void Spawn(const glm::vec3& pos, const std::string& newText);

  // The damage as the label shows it: cut to an integer, at least 1.
  static int ShownDamage(float damage);
  bool IsCollecting() const { return _isOn; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float _timer = 0.0f;
  float _damage = 0.0f;
  glm::vec3 _targetPos{0.0f};
  bool _isOn = false;
  bool _subscribed = false;
};
