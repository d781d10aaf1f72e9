#pragma once
// Dresses a menu scene for a season: shows the objects, fog, ambient colour and music of one
// background. The choice is kept on the device ("BackgroundId"); in the scene "App" the
// configuration's choice replaces it once the configuration has arrived.
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

enum class BackgroundType : int32_t { Default = 0, Winter = 1, Halloween = 2 };

struct Background {
  BackgroundType backgroundType = BackgroundType::Default;
  std::vector<platform::Ref<platform::GameObject>> activateObjects;
  bool fogEnabled = false;
  glm::vec4 fogColor{0.0f};
  float fogStartDistance = 0.0f;
  float fogEndDistance = 0.0f;
  glm::u8vec4 ambientColor{0, 0, 0, 255};  // red, green, blue, alpha
};

class BackgroundSwitcher : public platform::Component {
 public:
  static constexpr const char* LastBackgroundPrefs = "BackgroundId";
  static constexpr int32_t DefaultBackground = 0;

  std::vector<Background> _backgrounds;

  // 1 is Winter, 2 Halloween, any other id Default.
  static BackgroundType TypeOf(int32_t id);
  void SetBackgroundById(int32_t id);

 protected:
  void Start() override;

 private:
  platform::Task SwitchBackground();
};
