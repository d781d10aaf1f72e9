#pragma once
// The builder's screen: the palette of terrain pieces, owned blocks by category and special
// points; the description line, the equip and magnet buttons, the blocks hidden during a test
// walk. Palette slots are copies of `sample` filled by one filler per palette kind.
#include <memory>
#include <string>

#include "platform/object/Component.h"

namespace platform {
class UILabel;
}

class SlotBuilder;
class SlotsCreatorAbstract;

class BuilderInterfaceController : public platform::Component {
 public:
  enum class BuilderMenu { Terrain = 0, Elements = 1, Special = 2 };

  static inline platform::Ref<BuilderInterfaceController> instance;

  platform::Ref<platform::GameObject> scroll;
  platform::Ref<platform::GameObject> grid;
  platform::Ref<platform::GameObject> sample;
  platform::Ref<platform::GameObject> controlCenter;
  platform::Ref<platform::GameObject> controlBottomBottom;
  platform::Ref<platform::GameObject> EquipButton;
  platform::Ref<platform::GameObject> MagneteButton;
  platform::Ref<platform::GameObject> BackText;
  platform::Ref<platform::GameObject> HideObjectInWalking;
  platform::Ref<platform::GameObject> RotateCamera;
  platform::Ref<platform::GameObject> BuildToolbar;
  platform::Ref<platform::UILabel> DescriptionLabel;

  std::shared_ptr<SlotsCreatorAbstract> slotsCreator;
  platform::Ref<SlotBuilder> currentSlotBuilder;
  BuilderMenu currentMenu = BuilderMenu::Elements;
  bool popupIsActive = false;
  bool stateShowBottomPartOfPanel = true;
  int currentIndexType = 1;
  int currentindexSection = 1;

  void CreateSlots(int type, int section);
  void RecreateSlots() { CreateSlots(currentIndexType, currentindexSection); }
  void ShowTextField(bool state, const std::string& text);
  void ShowBottomPartOfPanel(bool state);
  void ShowBottomButtons(bool equip, bool magnet);
  void SetWalkingMode(bool walking);
  void SetupRotateCamera();
  void EquipElement();
  void UpdateCountElements();
  void TestMapStarted();
  void TestMapStopped();
  // A copy of the sample named after the key, showing its icon; null when the key has none.
  platform::GameObject* MakeSlot(const std::string& key);
  // The slots of the palette, in table order.
  std::vector<SlotBuilder*> Slots() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// A toolbar tab: builds its palette.
class ButtonCreateSlots : public platform::Component {
 public:
  int indexType = 1;
  int indexSection = 1;
  void Select();

 protected:
  void Awake() override;
};

// A press on the builder's interface cancels the held or selected elements for its length.
class SelectCancelInInterface : public platform::Component {
 public:
  void OnPress(bool pressed);

 protected:
  void Awake() override;
};
