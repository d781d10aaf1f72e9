#pragma once
// One row of the news tab: the item's text, its picture (fetched from the item's picture
// address) and a button that opens the item's link in the browser. Also the picture fetch the
// news popup shares.
#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "server/library/account/News.h"

namespace platform {
class HttpRequest;
class Texture;
}  // namespace platform

class NewsSlot : public platform::Component {
 public:
  // The link news editors leave when an item has no button.
  static constexpr const char* PlaceholderLink = "Edit button link";

  void SetData(const Vantor::Common::News::News& item);
  void OnClick();

  // Opens a news link in the browser; the links come from the server, so only web addresses
  // (http, https) open, anything else is logged and dropped.
  static void OpenLink(const std::string& url);
  // The picture of a finished download; an empty picture when the body is no PNG image.
  static std::shared_ptr<platform::Texture> PictureOf(const platform::HttpRequest& request);

  platform::Ref<platform::UILabel> _title;
  platform::Ref<platform::UILabel> _description;
  platform::Ref<platform::UILabel> _buttonLabel;  // the caption
  platform::Ref<platform::GameObject> _button;    // shown or hidden as the slot's button
  platform::Ref<platform::UITexture> _icon;
  Vantor::Common::News::News _news;

 private:
  platform::Task LoadIcon(std::string url);
};
