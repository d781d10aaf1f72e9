#pragma once
// A scene load or unload in progress. Progress goes 0 -> 0.9 once the work is done and
// -> 1 when the scene is activated; with AllowSceneActivation false it holds at 0.9.
// Tasks co_await it (it has IsDone()). A failed operation is done at once with Failed().
#include <functional>
#include <vector>

namespace platform {

class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }
  float Progress() const { return progress_; }
  bool AllowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  // Called when the operation completes; at once if it already has.
  void OnCompleted(std::function<void(AsyncOperation&)> listener);

  // Scene manager only.
  void SetProgress(float progress) { progress_ = progress; }
  void Complete(bool failed);

 private:
  std::vector<std::function<void(AsyncOperation&)>> completed_;
  float progress_ = 0.0f;
  bool allowSceneActivation_ = true;
  bool done_ = false;
  bool failed_ = false;
};

}  // namespace platform
