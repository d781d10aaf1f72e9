/*
 * Runs the strip as a small state machine in which one task at a time ends what is shown.
 * Gathering replaces anything on display and starts a timed fade; a building cost stays until
 * building stops; the height warning uses only the info label and leaves the entries alone. Each
 * new display stops the old task before it rebuilds the entries, otherwise that task would later
 * clear the new ones. Both tasks finish by clearing the entries and returning the state to NONE.
 */
#include "match/battleroyale/GainedResources.h"

#include <string>

#include "core/GlobalVariables.h"
#include "match/BattleController.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "ui/Inventory.h"

namespace {
// Pictures are numbered from 1 and the enum value is raised by one: value 0 gives "res_1".
std::string GainPicture(BattleRoyaleResources::ResType type) {
  return "BuildElements/BattleRoyale/res_" + std::to_string(static_cast<int>(type) + 1);
}

bool BuildingGoesOn() {
  platform::Ref<Inventory> slots = Inventory::Instance();
  return slots && slots->currentMode == Inventory::Type::Build && BattleController::IsBattleActive() &&
         !GlobalVariables::isDead;
}
}  // namespace

void GainedResources::Awake() { instance = platform::Ref<GainedResources>(this); }

void GainedResources::OnDestroy() {
  // A newer strip may already have registered itself, and its reference must survive.
  if (instance.Get() == this) instance = {};
}

void GainedResources::GainResources(const ResMap& gained) {
  state = State::COMMON;
  StopAllTasks();
  ClearEntries();
  for (const auto& [type, amount] : gained) {
    // Kinds with nothing gained get no entry. If none is left, the fade still runs and brings the
    // state back to NONE.
    if (amount == 0) continue;
    AddEntry(GainPicture(type), "+" + std::to_string(amount));
    ShowInfo(false);
  }
  StartTask(Fade());
}

void GainedResources::CostBuilding(const ResMap& cost, bool red) {
  // The height warning has priority: no cost is drawn until HideMessageHigh or the running task
  // resets the state.
  if (state == State::MESSAGE) return;
  const State wanted = red ? State::RED : State::WHITE;
  const BattleRoyaleResources& store = BattleRoyaleCraftState::Resource();
  // Amounts are gathered in the map's order, so the loop below can pair them with the kinds by
  // index.
  std::vector<int32_t> held;
  for (const auto& entry : cost) held.push_back(store.GetResByResType(entry.first));
  // Up to date while the cost and every amount it lists are unchanged.
  if (state == wanted && cost == oldResDict && held == heldForCost_) return;
  state = wanted;
  StopAllTasks();
  ClearEntries();
  oldResDict = cost;
  heldForCost_ = held;
  size_t index = 0;
  for (const auto& [type, amount] : cost) {
    numRes = held[index++];
    // A cost of 50 with 30 held reads "50 (30)", with the red colour code in front when red is
    // set. After the loop numRes holds the amount of the last kind.
    AddEntry(COST_PICTURE, std::string(red ? RED : "") + std::to_string(amount) + " (" + std::to_string(numRes) + ")");
  }
  if (red) {
    if (platform::UILabel* label = infoLabel.Get()) label->SetText(RED + platform::Localization::Get(CANNOT_AFFORD_KEY));
  }
  ShowInfo(red);
  StartTask(HideWhenNotBuilding());
}

void GainedResources::ShowMessageHigh() {
  // A red cost and a gathering display are not interrupted.
  if (state != State::NONE && state != State::WHITE) return;
  state = State::MESSAGE;
  if (platform::UILabel* label = infoLabel.Get()) label->SetText(RED + platform::Localization::Get(TOO_HIGH_KEY));
  ShowInfo(true);
}

void GainedResources::HideMessageHigh() {
  if (state != State::MESSAGE) return;
  // Going to NONE and not back to WHITE makes the next CostBuilding redraw, because its state
  // check no longer matches.
  state = State::NONE;
  ShowInfo(false);
}

std::vector<platform::GameObject*> GainedResources::Entries() const {
  std::vector<platform::GameObject*> live;
  for (const auto& entry : entries_) {
    if (platform::GameObject* object = entry.Get()) live.push_back(object);
  }
  return live;
}

void GainedResources::AddEntry(const std::string& picture, const std::string& text) {
  const platform::GameObject* templateObject = resBlock.Get();
  platform::UIGrid* layout = grid.Get();
  if (!templateObject || !layout) return;
  platform::Transform& parent = layout->GetTransform();
  platform::GameObject* entry =
      platform::Object::Instantiate(*templateObject, parent.Position(), parent.Rotation(), &parent);
  entry->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  if (auto* sprite = entry->GetComponent<platform::UISprite>()) sprite->spriteName = picture;
  // The template is expected to carry its amount label on its first child; without one the entry
  // shows only the picture.
  if (entry->GetTransform().ChildCount() > 0) {
    if (auto* label = entry->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::UILabel>()) {
      label->SetText(text);
    }
  }
  entry->SetActive(true);
  entries_.emplace_back(entry);
}

void GainedResources::ClearEntries() {
  for (const auto& entry : entries_) {
    if (platform::GameObject* object = entry.Get()) platform::Object::Destroy(object);
  }
  entries_.clear();
}

void GainedResources::ShowInfo(bool shown) {
  if (platform::UILabel* label = infoLabel.Get()) label->GetGameObject().SetActive(shown);
}

platform::Task GainedResources::Fade() {
  // An earlier fade may have been stopped halfway, so full opacity is restored first.
  if (platform::UIWidget* widget = mainWidget.Get()) widget->SetAlpha(1.0f);
  co_await platform::WaitForNextFrame{};
  if (platform::UIGrid* layout = grid.Get()) {
    layout->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    layout->Reposition();
  }
  co_await platform::WaitForSeconds(SHOW_SECONDS);
  while (platform::UIWidget* widget = mainWidget.Get()) {
    // At 0.5 per second the fade from 1 to 0 takes 2 seconds, so a gain is visible for about 4 in
    // all. The widget is fetched anew each frame, and the loop ends if it is gone.
    widget->SetAlpha(widget->Alpha() - FADE_PER_SECOND * platform::Time::DeltaTime());
    if (widget->Alpha() <= 0.0f) break;
    co_await platform::WaitForNextFrame{};
  }
  ClearEntries();
  state = State::NONE;
}

platform::Task GainedResources::HideWhenNotBuilding() {
  if (platform::UIWidget* widget = mainWidget.Get()) widget->SetAlpha(1.0f);
  co_await platform::WaitForNextFrame{};
  if (platform::UIGrid* layout = grid.Get()) {
    layout->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    layout->Reposition();
  }
  while (BuildingGoesOn()) co_await platform::WaitForNextFrame{};
  ShowInfo(false);
  ClearEntries();
  // Without this reset, aiming again at the same cost with the same amounts held would count as
  // already shown, and the strip would stay empty.
  state = State::NONE;
}
