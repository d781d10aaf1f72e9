/*
 * Fills one task tab with items and gives those items their shared parts. The pad subscribes to
 * the refresh notice in Start and answers it with a full rebuild from the controller's lists, so
 * whatever an item holds is lost with each notice. Build gets an item from makeItem and passes it
 * the row through Init, which ends in UpdateItem; that runs the setters a derived item may
 * override.
 */
#include "tasks/TaskPad.h"

#include "platform/object/GameObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "tasks/SoftTaskController.h"

TaskPad::QuestType TaskPad::QuestOf(SoftTask::PadType destination) {
  using D = SoftTask::PadType;
  switch (destination) {
    case D::Shop: return QuestType::Shop;
    case D::Setting: return QuestType::Setting;
    case D::Chest: return QuestType::Chest;
    case D::Web: return QuestType::Web;
    case D::Battle: return QuestType::Battle;
    case D::MapEditor: return QuestType::MapEditor;
    case D::Craft: return QuestType::Craft;
    case D::BattleArena: return QuestType::BattleArena;
    case D::BattleRoyale: return QuestType::BattleRoyale;
    case D::BattleRoyaleShop: return QuestType::BattleRoyaleShop;
    case D::MyMapBattle: return QuestType::MyMapBattle;
    case D::CustomMapsBattle: return QuestType::CustomMapsBattle;
    case D::OnlineBattle: return QuestType::OnlineBattle;
  }
  return QuestType::OnlineBattle;
}

void TaskPad::Start() {
  // The flag keeps a repeated Start from subscribing twice, which would rebuild the pad twice per
  // notice.
  if (!subscribed) {
    OnUpdatePad += Listener<>(this, &TaskPad::Rebuild);
    subscribed = true;
  }
  Build();
}

void TaskPad::OnDestroy() {
  if (subscribed) OnUpdatePad -= Listener<>(this, &TaskPad::Rebuild);
  subscribed = false;
}

void TaskPad::Build() {
  // Keys are raw task addresses, so the map is emptied first and refilled from the list as it
  // stands now.
  items.clear();
  const SoftTasks::Data& data = SoftTaskController::Instance().data;
  const SoftTaskRows& list = padType == PadType::Marathon ? data.marathonTasks
                             : padType == PadType::Tasks  ? data.mainTasks
                             : padType == PadType::Daily  ? data.dailyTasks
                                                          : data.dailyBlockTasks;
  platform::Transform& pad = GetGameObject().GetTransform();
  // The old items go at the end of the frame, so that a pressed button finishes its click.
  for (int i = pad.ChildCount() - 1; i >= 0; --i) {
    // Counting down keeps the lower indices valid while SetParent(nullptr) takes children out.
    // Detached at once, the old items are no longer the pad's children when Reposition runs.
    platform::GameObject& child = pad.GetChild(i)->GetGameObject();
    child.SetActive(false);
    child.GetTransform().SetParent(nullptr, false);
    platform::Object::Destroy(&child);
  }
  if (makeItem) {
    for (size_t i = 0; i < list.size(); ++i) {
      PadItem* item = makeItem(GetGameObject());
      if (!item) continue;
      items[list[i].get()] = platform::Ref<PadItem>(item);
      // The number is the row's place plus 1 even after a skipped row: with no item for row 0, row
      // 1 is still number 2.
      item->Init(static_cast<int32_t>(i) + 1, list[i], padType);
    }
  }
  if (auto* grid = GetGameObject().GetComponent<platform::UIGrid>()) grid->Reposition();
  if (onFinished) onFinished(padType);
}

void TaskPad::ActivateLastDays(bool active) {
  const int32_t day = SoftTaskController::Instance().data.MarathonDaySafe();
  for (const auto& [task, item] : items) {
    // On day 4 this switches items 1 to 3. A day past the end of the list reads as 1, and then no
    // item is touched.
    if (item && item->numQuest < day) item->GetGameObject().SetActive(active);
  }
}

void PadItem::Init(int32_t number, SoftTaskPtr shown, TaskPad::PadType type) {
  numQuest = number;
  task = std::move(shown);
  padType = type;
  // Item names say which list and which task: "Main_5", "Daily_42", "Marathon_1", "Block_2".
  if (task) {
    switch (padType) {
      case TaskPad::PadType::Marathon: GetGameObject().SetName("Marathon_" + std::to_string(numQuest)); break;
      case TaskPad::PadType::Tasks: GetGameObject().SetName("Main_" + std::to_string(task->id)); break;
      case TaskPad::PadType::Daily: GetGameObject().SetName("Daily_" + std::to_string(task->id)); break;
      case TaskPad::PadType::DailyBlock: GetGameObject().SetName("Block_" + std::to_string(numQuest)); break;
    }
  }
  UpdateItem();
}

void PadItem::UpdateItem() {
  // The setters read task without a check of their own, so they rely on this guard.
  if (!task) return;
  SetHeader();
  SetDescription();
  SetIcon();
  SetCount();
  SetProgress();
}

void PadItem::SetIcon() {
  if (!icon) return;
  const std::string texture = task->GetTexture();
  icon->textureName = texture;
  icon->GetGameObject().SetActive(!texture.empty());
}

void PadItem::SetCount() {
  if (!countObject) return;
  if (countLabel) countLabel->SetText(std::to_string(task->rewardCount));
  countObject->SetActive(task->rewardCount > 1);
  const PrizeType kinds[] = {PrizeType::GOLD, PrizeType::GEM, PrizeType::KEY, PrizeType::UPGRADE_POINTS, PrizeType::ROYALE_TAG};
  platform::Transform& count = countObject->GetTransform();
  // Child 0 is left as it is. Child i stands for kinds[i - 1], so a GEM prize turns on child 2 and
  // turns off the others; a prize outside the array turns off all five.
  for (int i = 1; i <= 5 && i < count.ChildCount(); ++i) {
    count.GetChild(i)->GetGameObject().SetActive(task->prizeType == kinds[i - 1]);
  }
}
