#pragma once
// The garage panel from which the player enters a battle-royale match: it refuses devices with
// too little memory, shows every flier and trail of the game data as a tile (in a new random
// order each time), and offers the chests and the start of a match.
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class GameObject;
class UIGrid;
class UIScrollView;
}  // namespace platform

class PanelBattleRoyaleStart : public MenuBase {
 public:
  static constexpr int MinMemoryMb = 600;
  static constexpr const char* IconsFolder = "bricons";

  platform::GameObject* _itemTemplateFlier = nullptr;  // set in the panel's resource
  platform::GameObject* _itemTemplateLine = nullptr;
  platform::UIGrid* _itemGrid = nullptr;
  platform::UIScrollView* _itemScrollView = nullptr;

  MenuType Type() const override { return MenuType::BattleRoyaleStart; }
  void ToShop();
  void StartBattleRoyale();
  // The item keys of the tiles, in the order shown.
  const std::vector<std::string>& Tiles() const { return tiles_; }

 protected:
  void OnShow() override;

 private:
  void FillTiles();
  void Reposition();

  std::vector<std::string> tiles_;
  std::vector<platform::Ref<platform::GameObject>> tileObjects_;
};
