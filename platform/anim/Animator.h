#pragma once
// The state animator. With a controller set (or loaded by name), each layer is in one state
// and moves on by its transitions as parameters change and time passes; Play and CrossFade
// go to a state directly. During a transition the current state is still the source and
// the next state the target; at its end the target becomes current. Triggers stay set until
// a transition uses them. A parameter, state or layer that does not exist is logged and
// changes nothing; reads of one give 0 / false / empty info.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/object/Component.h"

namespace platform {

// Headless, every animator is visible, so each mode animates; the mode is kept for reading.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

class Animator : public Component {
 public:
  float speed = 1.0f;
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

  // Every layer back in its default state at time 0, parameters at their defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // The controller "anim/<name>"; false (logged) when it cannot be loaded.
  bool LoadController(std::string_view name);
  const AnimatorController* Controller() const { return controller_.get(); }
  void Rebind();

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  int LayerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;  // -1 when none
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);  // clamped to 0..1
  bool HasState(int layer, std::string_view stateName) const;

  // The state from normalizedTime (0: its start) at once, ending any transition. Layer -1
  // is the first layer that has the state.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = 0.0f);
  // A transition to the state over a share of the current state's length (or of the
  // target's when the current state has no clip), or over seconds; 0 is Play.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0.0f);
  void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0.0f);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // The clips of the current (next) state, weighted by the transition; empty without a clip.
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

  // Moves every layer on by `seconds` (times the animator's speed); Update calls it with
  // the frame's delta time.
  void Advance(float seconds);

 protected:
  void Update() override;

 private:
  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;  // bools and triggers
  };
  struct LayerState {
    int current = -1;
    float currentTime = 0.0f;  // seconds of state time (already times the state's speed)
    int next = -1;
    float nextTime = 0.0f;
    float transitionElapsed = 0.0f;
    float transitionDuration = 0.0f;
    float weight = 0.0f;
  };

  int Parameter(std::string_view name, AnimatorControllerParameterType type, const char* operation) const;
  const LayerState* Layer(int layer, const char* operation) const;
  int ResolveLayer(std::string_view stateName, int layer, int* state, const char* operation) const;
  void StartTransition(int layer, int state, float duration, float targetTime);
  AnimatorStateInfo Info(int layer, int state, float time) const;
  std::vector<AnimatorClipInfo> ClipInfo(int layer, int state, float weight) const;
  float StateLength(int layer, int state) const;
  bool ConditionsHold(const AnimatorTransitionData& transition) const;
  void ConsumeTriggers(const AnimatorTransitionData& transition);
  void AdvanceLayer(int layer, float seconds);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParameterValue> values_;
  std::vector<LayerState> layers_;
};

}  // namespace platform
