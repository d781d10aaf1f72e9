#pragma once
// The details pane of the craft menu: the picture, title and figures of the item shown, and
// by the state of the item its pad: shut (prints gathered of the opening price), upgradable
// in the garage, the buy-prints pad, or in a battle the craft requirements (the previous rank,
// then at most six resource costs) with the craft button. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class UIButton;
class UILabel;
class UITexture;
class UIWidget;
}  // namespace platform

namespace BattleRoyale {

class Item;

class CraftPanelDetails : public platform::Component {
 public:
  enum class DetailsState { GARAGE_NO_PRINTS = 0, GARAGE_HAVE_PRINTS = 1, GARAGE_BUY_ONE = 2, IN_BATTLE = 3, FULLY_UPGRADED = 4 };
  struct ResourceBlock {
    platform::Ref<platform::UITexture> icon;
    platform::Ref<platform::UILabel> label;
    bool ready = false;
  };
  static constexpr const char* StartWeapon = "BR_Weapon_82";
  static constexpr int kMaxListedCosts = 6;

  static inline platform::Ref<CraftPanelDetails> instance;

  platform::Ref<platform::UITexture> textureItem;
  platform::Ref<platform::UILabel> labelTitle, labelPrintsCount, labelPower, labelRange, labelYouNeedPrints, labelPowerTTX,
      labelDistanceTTX, labelNoPrints, labelNoPrintsCount;
  platform::Ref<platform::GameObject> padGarageHavePrints, padInBattle, padBlocked, padBuyOne, padStats;
  std::vector<platform::Ref<platform::UIWidget>> createButtonWidgets;
  // The craft button's touch area: a disabled one takes no tap.
  platform::Ref<platform::UIButton> createButtonCollider;
  // Block 0: the previous rank; blocks 1 onward: resource costs.
  std::vector<ResourceBlock> resources;

  // Null when nothing is shown or the item is gone.
  Item* CurrentItem() const;
  std::array<platform::Ref<platform::GameObject>, 5> GetPads() const;
  void ResetDetails();
  static DetailsState GetDetailsState(const Item& item);
  void SetupDetails(const Item& item);
  void EnableStats(const Item& item, bool showNext);
  void SetupResources(const Item& item);
  void OpenBuyPrintPad(const Item& item);
  void SetCreateButton(bool state);
  bool CreateButtonEnabled() const { return createButtonEnabled; }

 protected:
  void Awake() override { instance = platform::Ref<CraftPanelDetails>(this); }

 private:
  std::string currentItem;  // by key: the item list is rebuilt when the progress is downloaded
  bool createButtonEnabled = false;
};

}  // namespace BattleRoyale
