#pragma once
// The data of a state animator: its parameters, and per layer the states (each with its
// clip and length), the default state and the transitions between states. Read from the
// text asset "anim/<name>" (JSON):
//   {"parameters": [{"name": "Walk", "type": "bool", "default": false}, ...],
//    "layers": [{"name": "Base Layer", "weight": 1, "default": "idle",
//      "states": [{"name": "idle", "clip": "idle", "length": 2, "loop": true, "speed": 1, "tag": ""}],
//      "transitions": [{"from": "idle", "to": "walk", "duration": 0.1, "fixed": true,
//                       "exitTime": 0.9, "offset": 0, "self": false,
//                       "conditions": [{"parameter": "Walk", "mode": "if", "threshold": 0}]}]}]}
// "from": "*" is any state; "exitTime" absent: no exit time; a state without "clip" plays no
// clip (length 0); "self" lets an any-state transition restart its own target. Modes: if,
// ifnot (bool, trigger), greater, less (float, int), equals, notequal (int). Every entry is
// checked: a bad one makes the whole controller fail with the reason.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataResult.h"

namespace platform {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into the parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorStateData {
  std::string name;
  std::string tag;
  std::string clip;  // empty: no clip
  float length = 0.0f;
  float speed = 1.0f;
  bool loop = false;
};

struct AnimatorTransitionData {
  int from = -1;  // state index; -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of the source state
  float duration = 0.0f;
  bool hasFixedDuration = false;  // duration in seconds, else in source state lengths
  float offset = 0.0f;            // normalised start time of the target
  bool canTransitionToSelf = false;
};

struct AnimatorLayerData {
  std::string name;
  float defaultWeight = 0.0f;
  int defaultState = -1;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransitionData> transitions;

  int FindState(std::string_view stateName) const;  // -1 when none
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorLayerData> layers;

  int FindParameter(std::string_view parameterName) const;  // -1 when none

  // Null (logged) when the asset is missing or bad.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name);
  static DataResult<std::shared_ptr<const AnimatorController>> Parse(std::string_view text, std::string name);
};

}  // namespace platform
