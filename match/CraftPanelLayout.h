#pragma once
// The built-in layout of the craft menu ("menu/Panel_BattleRoyaleCraft") and of the lock
// mark ("locked") it puts on shut items: the tabs, the grid of cells (five ranks for each
// of five weapon slots, the fifth in its own block, and four armor slots), the resources
// tab and the details pane with its pads and the craft and upgrade buttons.
class CraftPanelLayout {
 public:
  CraftPanelLayout() = delete;

  // Registers both resources unless the path already holds one.
  static void Register();
  // The resource blocks of the details pane: the previous rank, then one per cost field.
  static constexpr int kDetailsBlocks = 9;
  static constexpr int kRanks = 5;
  static constexpr int kRows = 5;  // the weapon slots; armor uses the first four
};
