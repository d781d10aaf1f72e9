#pragma once
// The craft menu's slot of one build element: its icon, owned count, strength and price, and
// the buy of a count of it (one payment of count x price). The in-match element's slot
// (BuildInGamePreviewSlot) picks the element of its build slot instead, and is locked by level
// for the city set.
#include <string>

#include <glm/vec4.hpp>

#include "builder/BlocksParamsItem.h"
#include "platform/object/Component.h"

namespace platform {
class UILabel;
class UISprite;
class UITexture;
}

class ElementPreviewSlot : public platform::Component {
 public:
  glm::vec4 _active{1.0f};
  glm::vec4 _inactive{0.5f, 0.5f, 0.5f, 1.0f};
  platform::Ref<platform::UILabel> _labelCount;
  platform::Ref<platform::UILabel> _labelPrice;
  platform::Ref<platform::GameObject> _strengthIcons;
  platform::Ref<platform::UISprite> _spriteBack;
  platform::Ref<platform::UITexture> _textureItem;
  DidArere::BlocksParamsItem _item;

  virtual void Setup(const DidArere::BlocksParamsItem& item);
  virtual void OnPressBuy();
  void BuyConfirmed(int count);
  void UpdateSlot() { Setup(_item); }

  // The strength picture of hit points: 0 below 1,000, 1 below 5,000, 2 up to 10,000,000.
  static int Strength(int hp);
  // "1/BuildElement_0042" while owned, "2/..." while not: a grid sorting by name lists owned first.
  static std::string SlotName(int id, bool owned);

 protected:
  void Start() override;
  void OnDestroy() override;
  void ShowStrength(int index);

 private:
  bool subscribed_ = false;
};

class BuildInGamePreviewSlot : public ElementPreviewSlot {
 public:
  static constexpr const char* CONFIG_MIN_LEVEL = "BuildInGameLastSetLevel";

  std::vector<glm::vec4> _slotsColors;
  platform::Ref<platform::UITexture> _selector;
  platform::Ref<platform::GameObject> _disableByLevel;
  platform::Ref<platform::UILabel> _levelLabel;

  void Setup(const DidArere::BlocksParamsItem& item) override;
  void OnPressBuy() override;
  bool NeedBlockByLevel() const;
  void BlockByLevel();
  bool IsItemLastInSet() const;
  static int minLevel();
};
