#include "ui/OfferPackPanel.h"

#include <any>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "rewards/PromoDailyGifts.h"
#include "ui/MenuPanelFactory.h"

namespace {

constexpr const char* kPrizes = "Prizes";

}  // namespace

void OfferPackPanel::BuildResource(platform::GameObject& root) {
  platform::Ref<OfferPackPanel> self(root.GetComponent<OfferPackPanel>());
  MenuPanelFactory::AddLabel(&root, "Title", "");
  platform::GameObject* prizes = platform::GameObject::Create(kPrizes);
  prizes->GetTransform().SetParent(&root.GetTransform(), false);
  auto* grid = prizes->AddComponent<platform::UIGrid>();
  grid->arrangement = platform::UIGrid::Arrangement::Horizontal;
  grid->cellWidth = 160.0f;
  MenuPanelFactory::AddButton(&root, "ButtonClose", "OK", [self] {
    if (self) self->Close();
  });
}

void OfferPackPanel::OnShow() {
  if (!Params() || !Params()->Parameters || Params()->Parameters->size() < 3) return;
  const std::vector<std::any>& parameters = *Params()->Parameters;
  platform::GameObject& root = GetGameObject();
  if (const auto* title = std::any_cast<std::string>(&parameters[1])) {
    if (platform::Transform* label = root.GetTransform().Find("Title")) {
      if (auto* text = label->GetGameObject().GetComponent<platform::UILabel>()) text->SetText(*title);
    }
  }
  const auto* day = std::any_cast<PromoDailyGifts::DailyPrize>(&parameters[2]);
  platform::Transform* list = root.GetTransform().Find(kPrizes);
  if (!day || !list) return;
  for (size_t i = 0; i < day->prizes.size(); ++i) {
    const Prize& prize = day->prizes[i];
    platform::GameObject* row = platform::GameObject::Create("Prize_" + std::to_string(i));
    row->GetTransform().SetParent(list, false);
    MenuPanelFactory::AddLabel(row, "Title", prize.GetLocalizedTitle());
    MenuPanelFactory::AddLabel(row, "Count", "x" + std::to_string(prize.count));
  }
  if (auto* grid = list->GetGameObject().GetComponent<platform::UIGrid>()) grid->Reposition();
}
