#pragma once
// The garage's craft face: the build-module balance, the builder button, and the free modules
// for a rewarded video once a server day. OpenCraftPanel is the garage button that turns to
// the craft face.
#include "platform/object/Component.h"

namespace platform {
class Collider;
class UILabel;
}
class Price;

class CraftMainPanel : public platform::Component {
 public:
  static constexpr const char* LastButtonDateClicked = "AdsButtonDateClicked";
  static constexpr const char* AdsCraftFreeDetails = "AdsFreeCraftDetails";

  platform::Ref<platform::UILabel> _modulesCount;
  // The free-modules button's touch area; the button is enabled with it.
  platform::Ref<platform::GameObject> _adsButtonCollider;

  static bool IsAdsButtonEnable();
  void Close();
  void OnBuilderClick();
  void OnAdsButton();
  void UpdateCurrency(const Price& price);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Refresh();
  bool subscribed_ = false;
};

class OpenCraftPanel : public platform::Component {
 public:
  static void Open();
};
