#pragma once
// Locks a control until the player's level allows it: by a mode's minimum level from the
// configuration, or by its own minimum. While locked its extra objects show, its sprites
// dim, its buttons, party-role widget and collider are off, and its label names the level
// needed. Re-applied on every new level while enabled. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace platform {
class Collider;
class UIButton;
class UILabel;
class UISprite;
}  // namespace platform

class DisableByLevel : public platform::Component {
 public:
  enum class TextType : int32_t { Short = 0, Full = 1 };
  static constexpr float LockedAlpha = 0.3f;

  platform::Ref<platform::UILabel> levelLabel;
  TextType textType = TextType::Short;
  int modeNum = 0;       // the decimal game mode whose minimum level applies
  int minimumLevel = 0;  // above 0: this level applies instead of the mode's
  std::vector<platform::Ref<platform::GameObject>> enableIfNoLevelGOs;
  std::vector<platform::Ref<platform::UISprite>> alphaReduseIfNoLevelGOs;
  std::vector<platform::Ref<platform::UIButton>> switchButtonsEnabled;
  platform::Ref<platform::Collider> disableColliderIfNoLevelGOs;

  // The argument is not used: the current level is read.
  void Init(int level);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool subscribed_ = false;
};
