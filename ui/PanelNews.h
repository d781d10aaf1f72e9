#pragma once
// The news popup of the garage: one item's text, its picture and its link button. Opened at
// most once per run, for the first announcement offered (TryShow); closable by the back key.
#include <string>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "server/library/account/News.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class GameObject;
}

class PanelNews : public MenuBase {
 public:
  static constexpr const char* LinkButton = "ButtonLink";
  static constexpr const char* CloseButton = "ButtonClose";

  static inline bool _wasShownInSession = false;
  static void TryShow(const Vantor::Common::News::News& item);
  static void ResetForTests() { _wasShownInSession = false; }

  static void BuildResource(platform::GameObject& root);
  MenuType Type() const override { return MenuType::NewsPanel; }

  void OnButtonClick();

  platform::Ref<platform::UITexture> _picture;
  platform::Ref<platform::UILabel> _textUI;
  platform::Ref<platform::GameObject> _buttonsHub;
  platform::Ref<platform::UILabel> _buttonCaptionUI;
  std::string _link;

 protected:
  void OnShow() override;

 private:
  platform::Task LoadPicture(std::string url);
};
