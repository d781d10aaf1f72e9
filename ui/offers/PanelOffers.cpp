/*
 * Builds one window and one button for each active offer and keeps the highlighted button in step
 * with the window on screen. OnShow takes the requested offer, and Initialize empties both grids
 * and fills them again, pairing each button with its window in _offerPairs. Choosing a button
 * starts SelectRoutine, which brings its window into view. While that runs, _selectingInProgress
 * keeps Update from moving the highlight; otherwise Update follows the scroll position.
 */
#include "ui/offers/PanelOffers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/ChildObject.h"
#include "platform/object/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/resource/Resources.h"
#include "platform/task/Waits.h"
#include "rewards/OffersManager.h"
#include "ui/MenuPanelFactory.h"
#include "ui/menu/MenuParameter.h"
#include "ui/offers/OfferWindows.h"

namespace {

}  // namespace

void OfferButton::OnDestroy() {
  all.erase(std::remove_if(all.begin(), all.end(),
                           [this](const platform::Ref<OfferButton>& button) { return !button || button.Get() == this; }),
            all.end());
}

// Moves the highlight to this button and, with true, also brings its window into view. Update
// passes false, because the player has already scrolled there and a new selection would take over
// the scroll.
void OfferButton::SetSelected(bool selectWindow) {
  for (const auto& button : std::vector<platform::Ref<OfferButton>>(all))
    if (button && button->selector) button->selector->SetActive(button.Get() == this);
  if (selectWindow)
    if (PanelOffers* panel = PanelOffers::Instance()) panel->SelectWindow(this);
}

void PanelOffers::BuildResource(platform::GameObject& root) {
  // The panel component has to be on the root before this runs: it is looked up here, not added.
  auto* panel = root.GetComponent<PanelOffers>();
  platform::GameObject* scroll = platform::CreateChild(root, "ScrollWindows");
  panel->scrollWindows = scroll->AddComponent<platform::UIScrollView>();
  platform::GameObject* windows = platform::CreateChild(*scroll, "GridWindows");
  panel->gridWindows = windows->AddComponent<platform::UIGrid>();
  panel->gridWindows->cellWidth = 900.0f;
  platform::GameObject* buttons = platform::CreateChild(root, "GridButtons");
  panel->gridButtons = buttons->AddComponent<platform::UIGrid>();
  panel->gridButtons->cellWidth = 160.0f;
  platform::Ref<PanelOffers> self(panel);
  MenuPanelFactory::AddButton(&root, "ButtonClose", "X", [self] {
    if (self) self->Close();
  });
}

void PanelOffers::Awake() {
  instance = platform::Ref<PanelOffers>(this);
  // Whole-number halves and quarters, read once: a width of 1920 gives 960 and 480.
  _midScreenX = platform::Screen::Width() / 2;
  _quarterOfScreen = platform::Screen::Width() / 4;
}

void PanelOffers::OnDestroy() {
  // Clears the shared instance only if it is still this panel, so a newer panel that has taken it
  // over stays registered.
  if (instance.Get() == this) instance = {};
}

void PanelOffers::OnShow() {
  instance = platform::Ref<PanelOffers>(this);
  // Without parameters the offer from before is kept; the same value is the fallback for the
  // parameter read.
  if (Params() && Params()->Parameters && !Params()->Parameters->empty())
    _openAtOffer = MenuParameter::Get<Offer::Type>(*Params()->Parameters, 0, _openAtOffer);
  Initialize();
}

void PanelOffers::Initialize() {
  _offerPairs.clear();
  if (gridWindows) PropManager::DestroyAllChildren(&gridWindows->GetTransform());
  if (gridButtons) PropManager::DestroyAllChildren(&gridButtons->GetTransform());
  std::vector<Offer*> offers = OffersManager::All();
  // The stable sort keeps offers with equal sortOrder in the order the manager gave them.
  std::stable_sort(offers.begin(), offers.end(), [](Offer* a, Offer* b) { return a->sortOrder < b->sortOrder; });
  for (Offer* offer : offers) {
    if (!offer->OfferActive()) continue;
    AddOffer(offer);
    // With nothing requested, the first active offer in sort order is opened. If order 1 is
    // inactive and 2 and 3 are active, that is 2.
    if (_openAtOffer == Offer::Type::None) _openAtOffer = offer->type;
  }
  for (const auto& button : std::vector<platform::Ref<OfferButton>>(OfferButton::All())) {
    // A button destroyed by this rebuild lingers until the frame ends: only this rebuild's count.
    const bool ours = std::any_of(_offerPairs.begin(), _offerPairs.end(),
                                  [&](const auto& pair) { return pair.first.Get() == button.Get(); });
    if (ours && button->offerType == _openAtOffer) {
      button->SetSelected(true);
      return;
    }
  }
  // The requested offer is not active: its window shows all the same, nothing is selected.
  if (Offer* requested = OffersManager::GetOffer(_openAtOffer)) AddOffer(requested);
}

void PanelOffers::Rebuild() {
  Offer* requested = OffersManager::GetOffer(_openAtOffer);
  // A request whose offer has ended is dropped, so Initialize picks the first active one. A
  // request that is still active survives the rebuild.
  if (!requested || !requested->OfferActive()) _openAtOffer = Offer::Type::None;
  Initialize();
}

void PanelOffers::AddOffer(Offer* offer) {
  if (!offer || !gridWindows || !gridButtons) return;
  platform::GameObject* window = platform::Resources::Instantiate(offer->window, &gridWindows->GetTransform());
  // Leaves before the button is made, so an offer without a window gets no button and no pair.
  if (!window) {
    platform::Log::Warning("offers panel: {} has no window resource at \"{}\"", Offer::TypeName(offer->type), offer->window);
    return;
  }
  window->SetName(fmt::format("{}_offer", offer->sortOrder));
  // One window resource serves every offer of a kind: it learns its offer here, before it starts.
  if (auto* offerWindow = window->GetComponent<OfferBaseInAppWindow>()) offerWindow->_offerType = offer->type;
  offer->isShown = true;
  platform::UIButton* control = MenuPanelFactory::AddButton(&gridButtons->GetGameObject(),
                                                            fmt::format("{}_offerButton", offer->sortOrder),
                                                            std::string(Offer::TypeName(offer->type)), {});
  platform::GameObject& buttonObject = control->GetGameObject();
  auto* button = buttonObject.AddComponent<OfferButton>();
  button->offerType = offer->type;
  platform::GameObject* selector = platform::CreateChild(buttonObject, "Selector");
  selector->SetActive(false);
  button->selector = platform::Ref<platform::GameObject>(selector);
  platform::Ref<OfferButton> ref(button);
  // The handler needs the OfferButton, which exists only now, so the control was created with an
  // empty action.
  control->onClick.clear();
  control->onClick.push_back([ref] {
    if (ref) ref->SetSelected(true);
  });
  buttonObject.SetActive(true);
  _offerPairs.emplace_back(ref, platform::Ref<platform::GameObject>(window));
  gridWindows->Reposition();
  gridButtons->Reposition();
}

void PanelOffers::SelectWindow(OfferButton* button) {
  // A call during a running selection is dropped, not queued.
  if (_selectingInProgress || !button) return;
  _selectingInProgress = true;
  StartTask(SelectRoutine(platform::Ref<OfferButton>(button)));
}

// Leaves only the chosen window active while the scroll resets and the grids lay out again, then
// turns the others back on. No loop over _offerPairs spans a wait, so a rebuild in between can't
// invalidate one.
platform::Task PanelOffers::SelectRoutine(platform::Ref<OfferButton> button) {
  for (const auto& [key, window] : _offerPairs)
    if (window) window->SetActive(key.Get() == button.Get());
  co_await platform::WaitForSeconds(SelectStepSeconds);
  if (scrollWindows) scrollWindows->ResetPosition();
  if (gridButtons) gridButtons->Reposition();
  if (gridWindows) gridWindows->Reposition();
  co_await platform::WaitForSeconds(SelectStepSeconds);
  for (const auto& [key, window] : _offerPairs)
    if (window) window->SetActive(true);
  // Cleared last, so Update and further selections stay off until all windows are back.
  _selectingInProgress = false;
}

void PanelOffers::Update() {
  if (_selectingInProgress) return;
  // Windows sit on the grid in UI units centred on the screen; the scroll moves them.
  const float scrolled = scrollWindows ? scrollWindows->ContentOffset().x : 0.0f;
  const float grid = gridWindows ? gridWindows->GetTransform().LocalPosition().x : 0.0f;
  for (const auto& [button, window] : _offerPairs) {
    if (!button || !window) continue;
    // With a middle of 960, the grid at 0, a scroll of -600 and a window at 900, this gives 960 -
    // 600 + 900 = 1260. The distance is 300, below the quarter of 480, so that window's button is
    // highlighted. The window at 0 lands on 360, a distance of 600, and doesn't count.
    const float screenX = static_cast<float>(_midScreenX) + grid + scrolled + window->GetTransform().LocalPosition().x;
    const int32_t d = static_cast<int32_t>(std::abs(static_cast<float>(_midScreenX) - screenX));
    // The ActiveSelf test skips a button that is already highlighted, so SetSelected doesn't run
    // for it each frame.
    if (d < _quarterOfScreen && button->selector && !button->selector->ActiveSelf()) button->SetSelected(false);
  }
}
