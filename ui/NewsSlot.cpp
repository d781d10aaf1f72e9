/*
 * Fills a news row from its item, loads the picture in a task and opens the item's link on a
 * click. SetData keeps a copy of the item because the click comes later and reads the link from
 * it.
 */
#include "ui/NewsSlot.h"

#include <algorithm>
#include <cctype>

#include "core/Utils.h"
#include "core/extensions/TextureExtender.h"
#include "platform/data/Png.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Texture.h"

std::shared_ptr<platform::Texture> NewsSlot::PictureOf(const platform::HttpRequest& request) {
  auto image = platform::Png::Decode(request.Bytes());
  if (!image) {
    platform::Log::Warning("NewsSlot: the picture of {} does not read: {}", request.Url(), image.Error());
    // An unreadable body gives an empty texture, never null, so callers can assign the result
    // directly.
    return std::make_shared<platform::Texture>();
  }
  return TextureExtender::ToTexture(image.Value());
}

void NewsSlot::SetData(const Vantor::Common::News::News& item) {
  _news = item;
  if (_title) _title->SetText("");
  if (_description) _description->SetText(item.Note);
  const bool placeholder = item.ButtonLink == PlaceholderLink;
  if (_button) _button->SetActive(!placeholder);
  if (_buttonLabel && !placeholder) _buttonLabel->SetText(item.ButtonName);
  if (item.ActivePicture) StartTask(LoadIcon(item.PictureLink));
}

void NewsSlot::OnClick() { OpenLink(_news.ButtonLink); }

void NewsSlot::OpenLink(const std::string& url) {
  std::string scheme = url.substr(0, url.find("://"));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (url.find("://") == std::string::npos || (scheme != "http" && scheme != "https")) {
    platform::Log::Warning("NewsSlot: the link {} is no web address and stays closed", url);
    return;
  }
  Tools::Utils::OpenURL(url);
}

// The address is taken by value because the task goes on after the caller's string may be gone.
platform::Task NewsSlot::LoadIcon(std::string url) {
  // Cleared first, so a reused row does not show the previous item's picture during the download.
  if (_icon) _icon->mainTexture = nullptr;
  std::shared_ptr<platform::HttpRequest> request = platform::SharedHttpClient().Get(url);
  const platform::WaitUntil done([request] { return request->IsDone(); });
  co_await done;
  // The icon shows whatever the fetch yields.
  if (_icon) _icon->mainTexture = PictureOf(*request);
}
