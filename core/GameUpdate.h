#pragma once
// The store button of the update window: a click opens the store page named by the
// configuration.
#include "platform/object/Component.h"

class GameUpdate : public platform::Component {
 public:
  static constexpr const char* ShopLinkKey = "ShopLink";

  // Opens configuration "ShopLink" in the system's browser or store.
  void OpenStore();

 protected:
  void Awake() override;
};
