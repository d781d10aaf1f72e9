#pragma once
// A timed list of input events played back frame by frame, for tests, bots and demos.
// Frame 0 is the first Input::BeginFrame after the script is added with Input::AddSource.
//
//   auto script = std::make_shared<ScriptedInput>();
//   script->At(0).PressKey(KeyCode::W);
//   script->At(30).ReleaseKey(KeyCode::W).PressKey(KeyCode::Space);
//   Input::AddSource(script);
#include <map>
#include <vector>

#include "platform/input/InputSource.h"

namespace platform {

class ScriptedInput : public InputSource {
 public:
  // The feed for the events of that frame; a frame already played is logged and taken as
  // the next one.
  InputFeed At(int frame);

  void Pump(InputFeed& feed) override;
  bool Finished() const override;

  int Frame() const { return frame_; }  // the frame the next Pump plays

 private:
  std::map<int, std::vector<InputEvent>> events_;
  int frame_ = 0;
};

}  // namespace platform
