#pragma once
// One row of the developer console's level table: the level, and in its input fields the
// experience needed for it and the coins and gems it rewards.
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

class LevelUpBlock : public platform::Component {
 public:
  int32_t level = 0;
  platform::Ref<platform::UILabel> levelLabel;
  platform::Ref<platform::UILabel> expLabel;
  platform::Ref<platform::UILabel> coinsLabel;
  platform::Ref<platform::UILabel> gemsLabel;

 protected:
  void Start() override;
};
