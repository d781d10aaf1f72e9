#pragma once
// The HUD's health and armor bar of the own player. Whoever changes the own player's health
// or armor raises OnUpdateHPBar afterwards; every live bar redraws from GlobalVariables.
#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UISprite.h"

class HPBar : public platform::Component {
 public:
  static constexpr float LowHealthShare = 0.2f;
  static constexpr float ArmorWithoutMaximum = 60.0f;  // the armor that fills the bar when no maximum is known

  // Raised after every change of the own player's health or armor.
  static inline EventHandler<> OnUpdateHPBar;

  platform::Ref<platform::UISprite> mySprite;
  platform::Ref<platform::UISprite> armorSprite;
  platform::Ref<platform::GameObject> lowHP;
  platform::Ref<platform::UISprite> lowMySprite;
  platform::Ref<platform::GameObject> health_icon;

  void UpdateBar();
  // The bar with its sprites, overlay and icon under the HUD object.
  static HPBar* Create(platform::GameObject& hud);

  static void ResetForTests() { OnUpdateHPBar.Reset(); }

 protected:
  void Start() override;
  void OnDestroy() override;
};
