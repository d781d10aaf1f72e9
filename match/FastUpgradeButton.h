#pragma once
// A quick-craft button of the battle-royale HUD: it offers the lowest rank of its item type
// and slot that can be crafted now, and crafts it in one tap. Its state changes only in
// Refresh, which the HUD panel calls whenever resources, crafted items or the slots change.
// A button laid out without its widgets builds them (a "Button" child with the picture).
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "rewards/PrizeType.h"

namespace platform {
class GameObject;
class Transform;
class UITexture;
}  // namespace platform
namespace BattleRoyale {
class Item;
}

class FastUpgradeButton : public platform::Component {
 public:
  enum class State { DISABLED = 0, READY = 1 };

  PrizeType type = PrizeType::GUN;  // GUN or ARMOR
  int32_t slot = 0;
  platform::Ref<platform::GameObject> objectButton;
  platform::Ref<platform::UITexture> textureItem;

  void Refresh();
  // Crafts the offered item (only when READY), then refreshes every button of the HUD.
  void OnClick();

  State GetState() const { return _state; }
  // The offered item; null when none is offered.
  BattleRoyale::Item* MyItem() const;

  // The HUD's row under parent: one button per weapon slot, then one per armor slot.
  static std::vector<platform::Ref<FastUpgradeButton>> CreateRow(platform::Transform& parent);

 protected:
  void Awake() override;

 private:
  State _state = State::DISABLED;
  // By key, not by pointer: the item list is rebuilt when the progress is downloaded.
  std::string _myItem;
};
