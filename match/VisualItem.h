#pragma once
// One cell of the craft menu's grid: the item of its slot (row) and rank (column) for the
// tab's item type, greyed and locked while the item is shut, with its level, and blinking
// while the item can be crafted (in a battle) or upgraded (in the garage). A blink stopped by
// a setup stays recorded until the cell is disabled, so a cell blinks again only after the
// menu was hidden. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/TaskHandle.h"
#include "rewards/PrizeType.h"

namespace platform {
class GameObject;
class UILabel;
class UITexture;
class UIWidget;
}  // namespace platform

namespace BattleRoyale {

class Item;

class VisualItem : public platform::Component {
 public:
  platform::Ref<platform::UITexture> texture;
  platform::Ref<platform::UILabel> labelLevel;
  platform::Ref<platform::GameObject> selector;
  glm::vec4 colorNormal{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 colorLocked{0.35f, 0.35f, 0.35f, 1.0f};
  glm::vec4 colorUnlockedNotCreated{0.6f, 0.6f, 0.6f, 1.0f};
  int32_t indexColumn = 0;  // the rank
  int32_t indexRow = 0;     // the slot
  int32_t id = 0;           // among the menu's cells
  // Copied from colorLocked when a cell is created; the details pane greys a shut item with it.
  static inline glm::vec4 ColorLocked{0.35f, 0.35f, 0.35f, 1.0f};

  // The item shown; null before a setup or when the game data has none for the cell.
  Item* DataItem() const;
  bool Blinking() const { return blinkin && blinkin->IsRunning(); }
  const platform::Ref<platform::GameObject>& LockMark() const { return _lock; }

  void SetSelected(bool state);
  void Setup(PrizeType itemType);
  void OnClick();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  platform::Task Blink();
  void StartBlink();
  void StopBlink();
  void PutLock();
  void RemoveLock();

  std::string _dataItem;  // by key: the item list is rebuilt when the progress is downloaded
  glm::vec4 _colorBackNormal{1.0f};
  platform::Ref<platform::UIWidget> _widgetBack;
  platform::Ref<platform::UIWidget> _widgetSelector;
  platform::Ref<platform::UIWidget> _widgetItem;
  platform::Ref<platform::UIWidget> _widgetLabel;
  platform::Ref<platform::GameObject> _lock;
  std::optional<platform::TaskHandle> blinkin;
};

}  // namespace BattleRoyale
