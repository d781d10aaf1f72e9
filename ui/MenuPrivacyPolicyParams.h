#pragma once
// Parameters of the privacy-policy panel.
#include <functional>

#include "ui/MenuParams.h"

class MenuPrivacyPolicyParams : public MenuParams {
 public:
  std::function<void()> OnAccept;  // the player accepts
  std::function<void()> OnClose;  // the player closes the panel without accepting
};
