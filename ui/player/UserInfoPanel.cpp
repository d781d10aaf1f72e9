/*
 * Builds the player's statistics screen and fills its grid with label and value rows.
 * BuildResource assembles the nodes and leaves references to them in StatsPanel; FillPersonalInfo
 * then clears the grid and has CreateSlot copy the template row for each figure. The figures are
 * read from shared user data at that moment, so a later change shows only after another fill.
 */
#include "ui/player/UserInfoPanel.h"

#include "platform/object/ChildObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "server/library/Settings.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserStatistic.h"
#include "ui/KeyValueObject.h"
#include "ui/MenuPanelFactory.h"
#include "ui/GamesServicePanels.h"

namespace {

}  // namespace

void UserInfoPanel::BuildResource(platform::GameObject& root) {
  platform::Ref<UserInfoPanel> self(root.GetComponent<UserInfoPanel>());
  platform::GameObject* list = platform::CreateChild(root, "Stats");
  // Kept inactive while the references are wired and activated at the end: FillPersonalInfo
  // returns without adding a row if it runs before myGrid and slotTemplate are set.
  list->SetActive(false);
  auto* stats = list->AddComponent<StatsPanel>();
  platform::GameObject* scroll = platform::CreateChild(*list, "Scroll");
  stats->myScrollView = platform::Ref<platform::UIScrollView>(scroll->AddComponent<platform::UIScrollView>());
  platform::GameObject* grid = platform::CreateChild(*scroll, "Grid");
  auto* layout = grid->AddComponent<platform::UIGrid>();
  layout->arrangement = platform::UIGrid::Arrangement::Vertical;
  layout->cellHeight = 32.0f;
  stats->myGrid = platform::Ref<platform::GameObject>(grid);
  // The template hangs beside the scroll view, not under the grid, because FillPersonalInfo
  // destroys whatever the grid contains.
  platform::GameObject* row = platform::CreateChild(*list, "SlotTemplate");
  row->SetActive(false);
  auto* pair = row->AddComponent<KeyValueObject>();
  pair->KeyLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(row, "Key", ""));
  pair->ValueLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(row, "Value", ""));
  stats->slotTemplate = platform::Ref<platform::GameObject>(row);
  list->SetActive(true);
  // The games service's leaderboards and achievements, shown by the sign-in state.
  GamesServicePanels::AddTo(root);
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Back", [self] {
    if (self) self->Close();
  });
}

void StatsPanel::FillPersonalInfo() {
  if (!myGrid || !slotTemplate) return;
  platform::Transform& grid = myGrid->GetTransform();
  while (grid.ChildCount() > 0) {
    platform::GameObject& old = grid.GetChild(0)->GetGameObject();
    // Detaching is what lowers ChildCount, so the loop ends and the new layout ignores the old
    // rows whenever Destroy takes effect.
    old.GetTransform().SetParent(nullptr, false);
    platform::Object::Destroy(&old);
  }
  const auto userId = DAL::Settings::UserId();
  CreateSlot("0137", std::string(DataTransfer::UserData::Name));
  // Without a user id the row still appears, with an empty value.
  CreateSlot("0355", userId ? std::to_string(userId.Value()) : std::string());
  CreateSlot("0103", std::to_string(DataTransfer::UserData::Level));
  CreateSlot("0101", std::to_string(DataTransfer::UserData::Score));
  CreateSlot("0371", std::to_string(DataTransfer::UserStatistic::KillCounter));
  CreateSlot("0102", std::to_string(DataTransfer::UserStatistic::Wins));
  CreateSlot("0622", std::to_string(DataTransfer::UserStatistic::MaxScoreArena));
  if (auto* layout = myGrid->GetComponent<platform::UIGrid>()) layout->Reposition();
  if (myScrollView) myScrollView->ResetPosition();
}

// The title serves both as localization key and as row name, while the value is shown as given.
// Both myGrid and slotTemplate must be set; FillPersonalInfo checks them before its calls.
void StatsPanel::CreateSlot(const std::string& title, const std::string& value) {
  platform::GameObject* row = platform::Object::Instantiate(*slotTemplate, &myGrid->GetTransform());
  row->SetName(title);
  // The copy's own labels (a copied reference still names the template's).
  if (auto* pair = row->GetComponent<KeyValueObject>()) {
    // The names must match the labels BuildResource gave the template; a label not found becomes
    // an empty reference.
    platform::Transform* key = row->GetTransform().Find("Key");
    platform::Transform* shown = row->GetTransform().Find("Value");
    pair->KeyLabel = platform::Ref<platform::UILabel>(key ? key->GetGameObject().GetComponent<platform::UILabel>() : nullptr);
    pair->ValueLabel = platform::Ref<platform::UILabel>(shown ? shown->GetGameObject().GetComponent<platform::UILabel>() : nullptr);
    pair->SetData(platform::Localization::Get(title), value);
  }
  // The template is inactive, so the copy is switched on here, after its texts are in place.
  row->SetActive(true);
}
