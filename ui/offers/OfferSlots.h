#pragma once
// The look of one prize in the offer windows and the pack details (UIItemSlot), the prize slot
// the player picks from (UIItemSlotSelectable), and the store's price texts (PricesCollector).
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIWidget.h"

class Prize;

class UIItemSlot : public platform::Component {
 public:
  platform::Ref<platform::UILabel> labelTitle;
  platform::Ref<platform::UILabel> labelCount;
  platform::Ref<platform::UITexture> textureItem;
  platform::Ref<platform::GameObject> backBlueprint;

  // Icon, title and (above 1) the count of the prize; absent parts are skipped.
  void Init(const Prize& prize);
  // A slot with a title, a count and an icon under the parent.
  static UIItemSlot* Build(platform::GameObject& parent, const std::string& name);
};

class UIItemSlotSelectable : public UIItemSlot {
 public:
  int32_t index = 0;
  platform::Ref<platform::UIWidget> _myWidget;
  platform::Ref<platform::GameObject> _selector;

  // The picked slot; a picked slot that no longer exists reads as none.
  static UIItemSlotSelectable* Selected() { return selected.Get(); }
  static const std::vector<platform::Ref<UIItemSlotSelectable>>& All() { return all; }
  static inline Event<UIItemSlotSelectable> onSelected{EventStart::EmptyHandler};

  void OnClickSelect();
  void UpdateLook();
  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline platform::Ref<UIItemSlotSelectable> selected;
  static inline std::vector<platform::Ref<UIItemSlotSelectable>> all;
};

class PricesCollector {
 public:
  // The store's price text of the product: empty outside the phone builds, the "0049" text
  // (and a warning) when the store has none.
  static std::string GetPriceLocalized(const std::string& productId);
};
