/*
 * Builds the news tab's widgets in code and refills its list from the news controller's items.
 * BuildTab adds the component and stores its grid and badge; a press on the tab's button then runs
 * FillGrid, which removes the old slots, builds one per item, marks the news seen and refreshes
 * the badge. It ends by starting a short task that puts the scroll view back to its start
 * position.
 */
#include "ui/SocialPanel.h"

#include "core/extensions/TransformExtender.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITexture.h"
#include "social/NewsController.h"
#include "ui/MenuPanelFactory.h"
#include "ui/NewsSlot.h"

namespace {

platform::GameObject* Child(platform::GameObject& parent, const std::string& name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  TransformExtender::SetParentAndResetCoords(&object->GetTransform(), &parent.GetTransform());
  return object;
}

// One slot: the title and text labels, the picture and the link button.
NewsSlot* BuildSlot(platform::GameObject& grid, const std::string& name) {
  platform::GameObject* object = Child(grid, name);
  auto* slot = object->AddComponent<NewsSlot>();
  slot->_title = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, "Title", ""));
  slot->_description = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, "Description", ""));
  slot->_icon = platform::Ref<platform::UITexture>(Child(*object, "Icon")->AddComponent<platform::UITexture>());
  // The callback keeps a Ref and tests it on each press, so a press that comes after the slot is
  // destroyed does nothing.
  platform::Ref<NewsSlot> self(slot);
  platform::UIButton* button = MenuPanelFactory::AddButton(object, "ButtonLink", "", [self] {
    if (self) self->OnClick();
  });
  slot->_button = platform::Ref<platform::GameObject>(&button->GetGameObject());
  slot->_buttonLabel = platform::Ref<platform::UILabel>(button->GetGameObject().GetComponentInChildren<platform::UILabel>(true));
  return slot;
}

}  // namespace

void SocialPanel::BuildTab(platform::GameObject& tab) {
  auto* panel = tab.AddComponent<SocialPanel>();
  platform::Ref<SocialPanel> self(panel);
  MenuPanelFactory::AddButton(&tab, "ButtonNews", "News", [self] {
    if (self) self->FillGrid();
  });
  platform::GameObject* badge = Child(tab, "NewNewsIndicator");
  panel->_newNewsIndicator = platform::Ref<platform::GameObject>(badge);
  panel->_newNewsIndicatorLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(badge, "Count", "0"));
  platform::GameObject* scroll = Child(tab, "NewsScroll");
  scroll->AddComponent<platform::UIScrollView>();
  platform::GameObject* grid = Child(*scroll, GridName);
  auto* layout = grid->AddComponent<platform::UIGrid>();
  layout->arrangement = platform::UIGrid::Arrangement::Vertical;
  layout->cellWidth = 900.0f;
  layout->cellHeight = 160.0f;
  panel->_newsGrid = platform::Ref<platform::GameObject>(grid);
}

void SocialPanel::SetBadge() {
  // With 3 unseen items the label reads 3 and the badge shows; with 0 the label is still updated,
  // but the badge is hidden.
  const int count = NewsController::showAlertNewsCount;
  if (_newNewsIndicatorLabel) _newNewsIndicatorLabel->SetText(std::to_string(count));
  if (_newNewsIndicator) _newNewsIndicator->SetActive(count > 0);
}

void SocialPanel::FillGrid() {
  if (!_newsGrid) return;
  // The loop ends only when ChildCount reaches 0, so the slots must be destroyed immediately: with
  // a deferred destroy the count would not drop and the loop would not end.
  platform::Transform& grid = _newsGrid->GetTransform();
  while (grid.ChildCount() > 0) platform::Object::DestroyImmediate(&grid.GetChild(grid.ChildCount() - 1)->GetGameObject());
  for (const NewsController::Item& item : NewsController::News)
    BuildSlot(*_newsGrid, std::string(SlotName) + std::to_string(item.Id))->SetData(item);
  // Comes before SetBadge, which reads the unseen count: the other way round the badge would keep
  // the old number.
  NewsController::SetLastNews();
  SetBadge();
  if (auto* layout = _newsGrid->GetComponent<platform::UIGrid>()) layout->Reposition();
  StartTask(ResetScroll());
}

platform::Task SocialPanel::ResetScroll() {
  co_await platform::WaitForSeconds(0.03f);
  // The tab can be destroyed during the wait, so the grid is tested again. The scroll view is
  // looked up on the grid's direct parent, as BuildTab nests them; an object put in between would
  // make the reset silently do nothing.
  if (!_newsGrid) co_return;
  if (platform::Transform* parent = _newsGrid->GetTransform().Parent())
    if (auto* scroll = parent->GetGameObject().GetComponent<platform::UIScrollView>()) scroll->ResetPosition();
}
