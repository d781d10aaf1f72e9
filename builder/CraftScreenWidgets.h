#pragma once
// Small garage widgets of the craft screens: the garage camera's fly between its craft
// positions, and the label that shows and copies the player's id.
#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class UILabel;
}

// On the garage camera: flies it to the craft view (the "horse") and back.
class BuildingCameraAnimation : public platform::Component {
 public:
  static constexpr float FlySpeed = 3.0f;

  glm::vec3 startPosition{44.2f, -128.8f, 18.0f};
  glm::vec3 cameraHorsePosition{38.94f, -131.08f, 10.86f};

  platform::Task GoToHorse();
  platform::Task GoBack();
  // Moves the camera linearly from where it is to `finish`; t grows by frame time x speed, so
  // at speed 3 the fly takes about a third of a second. The last frame sets `finish` exactly.
  platform::Task Fly(glm::vec3 finish, float speed);
};

// Shows the player's server id and copies it to the clipboard with a toast.
class CopyIdController : public platform::Component {
 public:
  static constexpr const char* CopiedToastKey = "idCopied";

  platform::Ref<platform::UILabel> _id;
  // The server user id; set by whoever places the label (the account lives above this folder).
  std::function<int64_t()> userId;

  void CopyID();

 protected:
  void Start() override;

 private:
  int64_t CurrentId() const;
};
