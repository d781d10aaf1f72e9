/*
 * Opens a popup for a single news item and fills it from that item. TryShow passes the item as
 * parameter 0, OnShow copies its text, link and button caption into the widgets, and LoadPicture
 * fetches the picture in a task while the popup is already visible. The link waits in _link until
 * the button is pressed.
 */
#include "ui/PanelNews.h"

#include <any>
#include <memory>
#include <vector>

#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/NewsSlot.h"
#include "ui/menu/MenuParameter.h"

void PanelNews::TryShow(const Vantor::Common::News::News& item) {
  if (_wasShownInSession) return;
  // Set when the popup is requested, so a later call does nothing even if it brings a different
  // item.
  _wasShownInSession = true;
  MenuEvents::OpenMenuEvent(MenuType::NewsPanel, std::make_shared<MenuParams>(std::vector<std::any>{item}));
}

void PanelNews::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<PanelNews>();
  platform::Ref<PanelNews> self(panel);
  platform::GameObject* picture = platform::GameObject::Create("Picture");
  picture->GetTransform().SetParent(&root.GetTransform(), false);
  panel->_picture = platform::Ref<platform::UITexture>(picture->AddComponent<platform::UITexture>());
  panel->_textUI = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "Text", ""));
  platform::UIButton* button = MenuPanelFactory::AddButton(&root, LinkButton, "", [self] {
    if (self) self->OnButtonClick();
  });
  panel->_buttonsHub = platform::Ref<platform::GameObject>(&button->GetGameObject());
  panel->_buttonCaptionUI = platform::Ref<platform::UILabel>(button->GetGameObject().GetComponentInChildren<platform::UILabel>(true));
  MenuPanelFactory::AddButton(&root, CloseButton, "Close", [self] {
    if (self) self->Close();
  });
}

void PanelNews::OnShow() {
  static const std::vector<std::any> none;
  const std::vector<std::any>& parameters = Params() && Params()->Parameters ? *Params()->Parameters : none;
  // Without a parameter this is a default-constructed item, so the fields below still have
  // something to read.
  const Vantor::Common::News::News item = MenuParameter::Get<Vantor::Common::News::News>(parameters, 0, {});
  if (_picture) _picture->GetGameObject().SetActive(item.ActivePicture);
  if (_textUI) _textUI->SetText(item.Note);
  _link = item.ButtonLink;
  if (_buttonsHub) _buttonsHub->SetActive(item.ActiveButton);
  if (item.ActiveButton && _buttonCaptionUI) _buttonCaptionUI->SetText(item.ButtonName);
  if (item.ActivePicture) StartTask(LoadPicture(item.PictureLink));
}

void PanelNews::OnButtonClick() {
  NewsSlot::OpenLink(_link);
  Close();
}

// The url is a copy because the item in OnShow is gone by the time the download ends.
platform::Task PanelNews::LoadPicture(std::string url) {
  std::shared_ptr<platform::HttpRequest> request = platform::SharedHttpClient().Get(url);
  // The predicate shares ownership of the request, so it can be polled for as long as the wait
  // lasts.
  const platform::WaitUntil done([request] { return request->IsDone(); });
  co_await done;
  if (!request->IsSuccess()) {
    platform::Log::Error("Fail get to connect:" + url + ".<b>Error:</b>" + request->Error());
    // A failed download closes the whole popup, text and button included.
    Close();
    co_return;
  }
  if (_picture) _picture->mainTexture = NewsSlot::PictureOf(*request);
}
