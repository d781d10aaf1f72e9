#pragma once
// The privacy-policy panel (menu type 51). Least form until the interface shell is built: the
// policy text with an accept and a close button, which run the parameters' actions and close
// the panel.
#include <memory>

#include "ui/MenuParams.h"

class PrivacyPolicyPanel {
 public:
  static constexpr const char* PanelName = "PanelPrivacyPolicy";
  static constexpr const char* AcceptButton = "ButtonAccept";
  static constexpr const char* CloseButton = "ButtonClose";

  // Expects MenuPrivacyPolicyParams; other parameters open nothing (logged).
  static void Build(const std::shared_ptr<MenuParams>& params);
};
