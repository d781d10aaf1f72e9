#pragma once
// Scrolls a texture strip of countFrames frames: framerate times a second of game time the
// shown part moves one frame to the right, after the last frame back to the first. Needs
// its texture widget and a frame count, else it switches itself off.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class UITexture;
}

class TextureAnimator : public platform::Component {
 public:
  float framerate = 1.25f;
  int currentplace = 0;
  int countFrames = 0;
  platform::Ref<platform::UITexture> texture;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step();
  platform::Task Animating();
  platform::TaskHandle animating_;
};
