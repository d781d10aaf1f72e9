/*
 * Builds the task panel's four kinds of item and keeps their widgets in step with their task. Make
 * creates an item and its widgets under a pad without setting a task; UpdateItem later runs the
 * base pass and then chooses which buttons and marks to show from the task and the shared
 * SoftTaskController data. Clicks that take or replace something go back to that controller and
 * then call TaskPad::UpdatePad, so the panel is drawn from the changed state. The main task's go
 * button instead leads to a menu, a battle, a scene or a link, depending on its quest type.
 */
#include "ui/TaskPadItems.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <memory>
#include <string>

#include "ads/AdViewCategory.h"
#include "ads/AdvertisingViewer.h"
#include "bots/training/Tutorial.h"
#include "core/PropManager.h"
#include "platform/object/GameObject.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "rewards/PrizeType.h"
#include "rewards/UserItemSale.h"
#include "rooms/ModeController.h"
#include "rooms/ModeRestrictController.h"
#include "rooms/PhotonController.h"
#include "server/library/AdsEventStartType.h"
#include "server/library/AdsEventType.h"
#include "shop/ShopController.h"
#include "tasks/SoftTaskController.h"
#include "tasks/SoftTaskKinds.h"
#include "ui/LoadingPanel.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/MenuParams.h"

namespace {

platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

// Item must be a component type; the callers fill in its widget fields after it has been added to
// the new object.
template <typename Item>
Item* NewItem(platform::GameObject& pad) {
  platform::GameObject* object = Child(&pad, "Item");
  return object->AddComponent<Item>();
}

// The common widgets: the icon and the reward count with its five kind marks.
void AddIconAndCount(PadItem& item) {
  platform::GameObject& root = item.GetGameObject();
  item.icon = platform::Ref<platform::UITexture>(Child(&root, "Icon")->AddComponent<platform::UITexture>());
  platform::GameObject* count = Child(&root, "Count");
  item.countLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(count, "Label", ""));
  for (const char* kind : {"Gold", "Gem", "Key", "UpgradePoints", "RoyaleTag"}) Child(count, kind);
  item.countObject = platform::Ref<platform::GameObject>(count);
}

// Ties a button to a member function of the item that owns it. The click holds a Ref and tests it
// when it runs, rather than trusting the bare pointer given at build time.
template <typename Item>
platform::UIButton* Button(Item* item, const char* name, void (Item::*click)()) {
  platform::Ref<Item> self(item);
  return MenuPanelFactory::AddButton(&item->GetGameObject(), name, name, [self, click] {
    if (self) (self.Get()->*click)();
  });
}

void Show(const platform::Ref<platform::UIButton>& button, bool shown) {
  if (button) button->GetGameObject().SetActive(shown);
}
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetText(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
// Finds the text through the button's child named "Label"; if that child or its UILabel is
// missing, the button stays as it is.
void SetButtonText(const platform::Ref<platform::UIButton>& button, const std::string& text) {
  if (!button) return;
  if (platform::Transform* label = button->GetGameObject().GetTransform().Find("Label")) {
    if (auto* shown = label->GetGameObject().GetComponent<platform::UILabel>()) shown->SetText(text);
  }
}

// An empty list is sent as a null pointer, not as an empty MenuParams, so a menu opened without
// parameters receives null.
void OpenMenu(MenuType type, std::vector<std::any> parameters = {}) {
  MenuEvents::OpenMenuEvent(type, parameters.empty() ? nullptr : std::make_shared<MenuParams>(std::move(parameters)));
}

}  // namespace

// Main tasks.

PadItem* TasksItem::Make(platform::GameObject& pad) {
  TasksItem* item = NewItem<TasksItem>(pad);
  item->header = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&item->GetGameObject(), "Title", ""));
  item->_labelProgress = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&item->GetGameObject(), "Progress", ""));
  AddIconAndCount(*item);
  item->_buttonTake = platform::Ref<platform::UIButton>(Button(item, "ButtonTake", &TasksItem::GetClick));
  item->_buttonMode = platform::Ref<platform::UIButton>(Button(item, "ButtonMode", &TasksItem::ModeClick));
  // A web task's go button opens a link and stays in the garage: it has its own name.
  item->_buttonWeb = platform::Ref<platform::UIButton>(Button(item, "ButtonGo", &TasksItem::ModeClick));
  return item;
}

// A ready task shows the take button and hides both go buttons; otherwise the take button is
// hidden and SetUpGoButton picks one of the two. Without a task the widgets keep their last state
// after the base pass.
void TasksItem::UpdateItem() {
  PadItem::UpdateItem();
  if (!task) return;
  const bool ready = task->IsReady();
  Show(_buttonTake, ready);
  if (ready) {
    Show(_buttonMode, false);
    Show(_buttonWeb, false);
    // During the tutorial the take button is what the hints point at.
    if (!Training::Tutorial::IsFinished() && _buttonTake) {
      Training::TrainingElement::AddTrainingElement(_buttonTake->GetGameObject(), Training::UIElement::TaskGetReward,
                                                    std::to_string(task->id));
    }
    return;
  }
  SetUpGoButton();
}

// Needs a task, which UpdateItem has checked. Both go buttons are set on each call, so an item
// that changes between a web and another quest does not keep the wrong one visible.
void TasksItem::SetUpGoButton() {
  const TaskPad::QuestType quest = TaskPad::QuestOf(task->GetPadType());
  // The quest's enum value is the index into localizeQuest, so the table must keep the same order
  // and length as QuestType.
  std::string text = platform::Localization::Get(TaskPad::localizeQuest[static_cast<size_t>(quest)]);
  // Drops each lowercase 'x' from the text, wherever it stands: "x5" would become "5". An 'x'
  // inside a word would go as well.
  if (quest == TaskPad::QuestType::Chest) text.erase(std::remove(text.begin(), text.end(), 'x'), text.end());
  const bool web = quest == TaskPad::QuestType::Web;
  Show(_buttonMode, !web);
  Show(_buttonWeb, web);
  SetButtonText(web ? _buttonWeb : _buttonMode, text);
  // The tutorial hint must point at the button that is visible, so it follows the same web choice
  // as the text.
  const platform::Ref<platform::UIButton>& go = web ? _buttonWeb : _buttonMode;
  if (!Training::Tutorial::IsFinished() && go) {
    Training::TrainingElement::AddTrainingElement(go->GetGameObject(), Training::UIElement::TaskMode, std::to_string(task->id));
  }
}

// Reads the task without a check, as the other Set methods of these items do where they use it;
// call them only once a task is set.
void TasksItem::SetDescription() { SetText(header, task->GetLocalizedTitle()); }

void TasksItem::SetProgress() {
  if (!_labelProgress) return;
  // A task with a single step hides its counter, as "0/1" would say little; from a goal of 2 on it
  // is shown, for example "1/2".
  _labelProgress->GetGameObject().SetActive(task->progressWin >= 2);
  _labelProgress->SetText(std::to_string(task->progressCurrent) + "/" + std::to_string(task->progressWin));
}

void TasksItem::GetClick() {
  if (!task) return;
  // The reward is asked for before the pad is refreshed, so the refresh reads the state the
  // controller left behind.
  SoftTaskController::Instance().GetMainTaskReward(task->id);
  TaskPad::UpdatePad();
}

// Sends the player to where the quest can be done. The cases that start or join a battle test
// photon first and do nothing without it; the menu cases do not need it.
void TasksItem::ModeClick() {
  if (!task) return;
  platform::Ref<PhotonController> photon = PhotonController::Instance();
  switch (TaskPad::QuestOf(task->GetPadType())) {
    case TaskPad::QuestType::Shop: OpenMenu(MenuType::Shop, {std::any(ShopController::Category::Guns)}); break;
    case TaskPad::QuestType::Bank: OpenMenu(MenuType::Bank); break;
    case TaskPad::QuestType::BattleArena:
    case TaskPad::QuestType::Arena:
      if (photon) photon->PrepareOfflineGame(GameMode::Arena);
      break;
    case TaskPad::QuestType::Stamina: break;
    case TaskPad::QuestType::Chest: OpenMenu(MenuType::Chests); break;
    case TaskPad::QuestType::MapEditor:
      ModeController::SetModeGame(GameMode::Builder_Mode);
      LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
      platform::SceneManager::LoadScene("Builder");
      break;
    case TaskPad::QuestType::Setting: OpenMenu(MenuType::Settings); break;
    case TaskPad::QuestType::Craft: OpenMenu(MenuType::Craft); break;
    case TaskPad::QuestType::Web: {
      // The cast gives null for a task that is not a GoToWeb; an empty string is then reported
      // instead of reading through null.
      const auto* web = dynamic_cast<const GoToWeb*>(task.get());
      // The task kind opens its link on this report.
      SoftTaskController::ProgressTask(SoftTask::Type::GoToWeb, 1, {std::any(web ? web->url : std::string())});
      break;
    }
    case TaskPad::QuestType::OnlineBattle:
    case TaskPad::QuestType::Battle:
      if (photon) photon->JoinMap(GameMode::Test);
      break;
    case TaskPad::QuestType::CustomMapsBattle: {
      const GameMode mode = ModeRestrictController::GetRandomBasicOnlineMode();
      // GameMode::None means there is no mode to play, so nothing is joined.
      if (mode != GameMode::None && photon) photon->JoinMap(mode, "", true);
      break;
    }
    case TaskPad::QuestType::MyMapBattle: {
      const GameMode mode = ModeRestrictController::GetRandomBasicOnlineMode();
      // Leaves before SetModeGame, so the current mode is not changed when no room can be created.
      if (mode == GameMode::None || !photon) break;
      ModeController::SetModeGame(mode);
      // The room name is the localized text followed by a number from 0 to 999, so two rooms can
      // get the same name.
      photon->CreateRoom("Builder", 10, platform::Localization::Get("0639") + std::to_string(std::rand() % 1000));
      break;
    }
    case TaskPad::QuestType::BattleRoyale: OpenMenu(MenuType::BattleRoyaleStart); break;
    case TaskPad::QuestType::BattleRoyaleShop: OpenMenu(MenuType::Shop, {std::any(ShopController::Category::BattleRoyal)}); break;
  }
}

// Daily tasks.

PadItem* DailyItem::Make(platform::GameObject& pad) {
  DailyItem* item = NewItem<DailyItem>(pad);
  item->header = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&item->GetGameObject(), "Title", ""));
  item->progress = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&item->GetGameObject(), "Progress", ""));
  AddIconAndCount(*item);
  item->_overlay = platform::Ref<platform::GameObject>(Child(&item->GetGameObject(), "Overlay"));
  item->_done = platform::Ref<platform::GameObject>(Child(&item->GetGameObject(), "Done"));
  item->_buttonTake = platform::Ref<platform::UIButton>(Button(item, "ButtonTake", &DailyItem::GetPrize));
  item->_buttonReplace = platform::Ref<platform::UIButton>(Button(item, "ButtonReplace", &DailyItem::ReplaceDailyTask));
  return item;
}

void DailyItem::UpdateItem() {
  PadItem::UpdateItem();
  if (task) SetUpButtons();
}

// Activated stays true until the prize is taken. An unfinished task offers replace; a ready one
// shows the overlay with the take button, and once taken the overlay with the done mark. If a task
// is not ready and no longer activated, all four are hidden.
void DailyItem::SetUpButtons() {
  const bool ready = task->IsReady();
  const bool taken = !task->activated;
  Show(_buttonReplace, !taken && !ready);
  Show(_overlay, ready);
  Show(_buttonTake, ready && !taken);
  Show(_done, ready && taken);
}

void DailyItem::SetHeader() { SetText(header, task->GetLocalizedTitle()); }
void DailyItem::SetProgress() {
  SetText(progress, std::to_string(task->progressCurrent) + "/" + std::to_string(task->progressWin));
}

void DailyItem::GetPrize() {
  if (!task) return;
  SoftTaskController::Instance().GetDailyTaskReward(task->id);
  TaskPad::UpdatePad();
}

void DailyItem::ReplaceDailyTask() {
  if (!task) return;
  // The ad callback captures this number and not the item or its task, so it does not depend on
  // either still being there when it runs.
  const int32_t id = task->id;
  AdvertisingViewer::SendAdsStartAnalytics(static_cast<int>(DAL::Analytics::AdsEventStartType::TaskRefreshAdv));
  // With no ad to show, the orchestrator's own message ("0094" for 2 s) tells the player.
  AdvertisingViewer::Instance().PrepareToShow(AdViewCategory::SwitchMission, [id] {
    AdvertisingViewer::SendAdsAnalyticsWithParameters(static_cast<int>(DAL::Analytics::AdsEventType::TaskRefreshAdv));
    SoftTaskController::Instance().ReplaceDailyTask(id);
    TaskPad::UpdatePad();
  });
}

// Daily blocks.

PadItem* BlockItem::Make(platform::GameObject& pad) {
  BlockItem* item = NewItem<BlockItem>(pad);
  item->header = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&item->GetGameObject(), "Title", ""));
  AddIconAndCount(*item);
  item->_current = platform::Ref<platform::GameObject>(Child(&item->GetGameObject(), "Current"));
  item->_overlay = platform::Ref<platform::GameObject>(Child(&item->GetGameObject(), "Overlay"));
  return item;
}

void BlockItem::UpdateItem() {
  PadItem::UpdateItem();
  if (!task) return;
  const SoftTasks::Data& data = SoftTaskController::Instance().data;
  // True when no daily task is still activated, which includes an empty list.
  const bool allTaken = std::none_of(data.dailyTasks.begin(), data.dailyTasks.end(),
                                     [](const SoftTaskPtr& daily) { return daily->activated; });
  // numQuest counts from 1 while completedDailyBlocks is a number of finished blocks, so the index
  // is brought to a zero base before they are compared.
  const int32_t index = numQuest - 1;
  // With 2 blocks completed, the mark is on block 3 (index 2) while a daily task is still to be
  // taken. Once all are taken it falls back to block 2 (index 1), the last one completed.
  Show(_current, allTaken ? index == data.completedDailyBlocks - 1 : index == data.completedDailyBlocks);
  SetOverlay();
}

void BlockItem::SetOverlay() {
  const bool taken = !task->activated;
  Show(_overlay, taken);
  // Alpha is set in both cases, so an icon dimmed for a taken block becomes opaque again if the
  // item is given one not yet taken.
  if (icon) icon->color.a = taken ? 0.5f : 1.0f;
}

void BlockItem::SetHeader() { SetText(header, platform::Localization::Get("0475") + " " + std::to_string(numQuest)); }

// Marathon days.

PadItem* MarathonItem::Make(platform::GameObject& pad) {
  MarathonItem* item = NewItem<MarathonItem>(pad);
  platform::GameObject* headerObject = Child(&item->GetGameObject(), "Header");
  item->header = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(headerObject, "Label", ""));
  AddIconAndCount(*item);
  item->_overlay = platform::Ref<platform::GameObject>(Child(&item->GetGameObject(), "Overlay"));
  item->_buttonTake = platform::Ref<platform::UIButton>(Button(item, "ButtonTake", &MarathonItem::GetPrize));
  platform::UILabel* sale = MenuPanelFactory::AddLabel(&item->GetGameObject(), "Sale", "");
  // The sale label and the skin figure start hidden; ShowPrizeLook turns on the one that suits the
  // prize.
  sale->GetGameObject().SetActive(false);
  item->_saleLabel = platform::Ref<platform::UILabel>(sale);
  platform::GameObject* figure = Child(&item->GetGameObject(), "SkinFigure");
  // The model's renderer gives ShowPrizeLook something to put the skin material on.
  Child(figure, "Model")->AddComponent<platform::MeshRenderer>();
  figure->SetActive(false);
  item->_skinFigure = platform::Ref<platform::GameObject>(figure);
  return item;
}

// Adds what the plain icon cannot show: a sale text for an offered gun or armor, or a figure
// wearing the skin. Other prize kinds keep the icon alone. It needs a task and is called after the
// base pass, so its hiding of the icon comes last.
void MarathonItem::ShowPrizeLook() {
  const PrizeType kind = task->prizeType;
  if ((kind == PrizeType::OFFER_GUN || kind == PrizeType::OFFER_ARMOR) && _saleLabel) {
    _saleLabel->SetText(UserItemSale::GetDecorationText());
    _saleLabel->GetGameObject().SetActive(true);
  }
  if ((kind == PrizeType::SKIN || kind == PrizeType::CUSTOM_SKIN) && _skinFigure) {
    platform::GameObject* figure = _skinFigure.Get();
    PropManager::SetLayerRecursively(figure, SkinFigureLayer);
    // The prize id names the material under "Skins/". If none loads, the figure keeps the material
    // it had and is still shown in place of the icon.
    if (auto material = platform::MaterialLibrary::Load("Skins/" + task->prizeId)) PropManager::SetMaterialRecursively(figure, material);
    figure->SetActive(true);
    if (icon) {
      icon->textureName.clear();
      icon->GetGameObject().SetActive(false);
    }
  }
}

void MarathonItem::UpdateItem() {
  PadItem::UpdateItem();
  if (!task) return;
  ShowPrizeLook();
  // The day is compared with numQuest directly, so both count on the same base. On day 3, item 2
  // has neither overlay nor take button, item 3 has the button while its prize is waiting, and
  // item 4 is covered by the overlay.
  const int32_t day = SoftTaskController::Instance().data.MarathonDaySafe();
  const bool today = numQuest == day;
  Show(_overlay, numQuest > day);
  // The take button is there on the current day until its prize is taken.
  Show(_buttonTake, today && task->activated);
  if (today && task->activated && !Training::Tutorial::IsFinished() && _buttonTake) {
    Training::TrainingElement::AddTrainingElement(_buttonTake->GetGameObject(), Training::UIElement::MarathonTask,
                                                  std::to_string(task->id));
  }
}

void MarathonItem::SetHeader() {
  SetText(header, platform::Localization::Get("1005") + " " + std::to_string(numQuest));
}

// The base runs first because the test below reads whether the count is active after it. With no
// count on show, the icon moves up and grows by a tenth to use the room. Both values are absolute,
// so repeated updates do not add up.
void MarathonItem::SetCount() {
  PadItem::SetCount();
  if (countObject && !countObject->ActiveSelf() && icon) {
    icon->GetTransform().SetLocalPosition({0.0f, 20.0f, 0.0f});
    icon->GetTransform().SetLocalScale({1.1f, 1.1f, 1.1f});
  }
}

// Passes no task id, unlike the main and daily items: the controller decides which day is
// rewarded. What ties the click to the right item is that UpdateItem shows the button on the
// current day alone.
void MarathonItem::GetPrize() {
  SoftTaskController::Instance().GetMarathonTaskReward();
  TaskPad::UpdatePad();
}
