/*
 * Decides which interface elements the tutorial highlights and moves it from stage to stage.
 * Elements register themselves in a shared list, and the current stage looks them up by kind and
 * covers them with widgets. Registering, disabling and scene loads all end in
 * OnTrainingElementChanged, which merges them into one check at the end of the frame. A click on a
 * highlighted element can complete the stage, which hides its widgets and selects the next stage,
 * if it names one. Until Init selects a stage, the None record is current.
 */
#include "bots/training/Tutorial.h"

#include <algorithm>
#include <map>

#include "core/EnumNames.h"
#include "core/PropManager.h"
#include "core/ServiceCallLog.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "server/userdata/UserData.h"

namespace Training {
namespace {

struct Stages {
  MainTrainingStage none{TrainingMainStage::None, TrainingMainStage::None};
  // The selectable records, in this order; None has none.
  std::vector<MainTrainingStage> list{{TrainingMainStage::TrainingScene, TrainingMainStage::None},
                                      {TrainingMainStage::TrainingFinish, TrainingMainStage::None}};
  // Points at none or into list, so it must be set anew whenever list is replaced or may
  // reallocate.
  MainTrainingStage* current = &none;
};

Stages& State() {
  static Stages stages;
  return stages;
}

// The live widgets of each highlighted element: the objects covering its registered elements.
using Widgets = std::vector<platform::Ref<platform::GameObject>>;
// Keyed by the address of the HighlightedElement: one that is moved or copied no longer finds its
// widgets, so hide it first.
std::map<const HighlightedElement*, Widgets>& CreatedWidgets() {
  static std::map<const HighlightedElement*, Widgets> widgets;
  return widgets;
}

constexpr const char* kWidgetName = "Widget_Highlighted";

}  // namespace

// --- TrainingElement

TrainingElement* TrainingElement::AddTrainingElement(platform::GameObject& object, UIElement kind,
                                                     const std::string& description) {
  TrainingElement* element = object.GetComponent<TrainingElement>();
  if (!element) element = object.AddComponent<TrainingElement>();
  element->_filterDescription = description;
  element->Type = kind;
  element->Register();
  return element;
}

void TrainingElement::SetType(UIElement kind) {
  Type = kind;
  Register();
}

void TrainingElement::Register() {
  // The scale is read only outside a highlight, so that Reset restores the resting size. The x
  // value stands for all three axes.
  if (!IsActive) DefaultScale = GetTransform().LocalScale().x;
  const bool known = std::any_of(AllElements.begin(), AllElements.end(),
                                 [this](const platform::Ref<TrainingElement>& each) { return each.Get() == this; });
  if (!known) AllElements.emplace_back(this);
  Tutorial::OnTrainingElementChanged();
}

void TrainingElement::OnDisable() {
  // Also drops entries whose element is already gone.
  std::erase_if(AllElements, [this](const platform::Ref<TrainingElement>& each) { return !each || each.Get() == this; });
  Tutorial::OnTrainingElementChanged();
}

void TrainingElement::OnClick() {
  // Runs over a copy because an action may complete the stage, and that path (Hide, then Reset)
  // clears _clicked during the loop.
  const auto actions = _clicked;
  for (const auto& action : actions)
    if (action) action();
}

void TrainingElement::Reset() {
  IsActive = false;
  GetTransform().SetLocalScale(glm::vec3(DefaultScale));
  _clicked.clear();
}

bool TrainingElement::TryGet(UIElement kind, std::vector<TrainingElement*>& found) {
  found.clear();
  for (const auto& each : AllElements) {
    if (each && each->Type == kind) found.push_back(each.Get());
  }
  return !found.empty();
}

bool TrainingElement::TryGet(UIElement kind, std::vector<TrainingElement*>& found, const std::string& description) {
  // The result can be ignored: found is cleared first, so a miss leaves it empty for the filter.
  TryGet(kind, found);
  std::erase_if(found, [&description](const TrainingElement* each) { return each->Description() != description; });
  return !found.empty();
}

// --- HighlightedElement

bool HighlightedElement::TryShow() {
  std::vector<TrainingElement*> views;
  const bool any = IsHaveFilter ? TrainingElement::TryGet(Type, views, Filter) : TrainingElement::TryGet(Type, views);
  if (!any) return false;
  platform::Transform* container = Tutorial::WidgetContainer ? Tutorial::WidgetContainer() : nullptr;
  for (TrainingElement* view : views) {
    // Already covered by an earlier check. Skipping it avoids a second widget, and the element
    // still counts as shown.
    if (view->IsActive) continue;
    if (!container) {
      // No menu stack yet: try again at the end of the frame.
      Tutorial::OnTrainingElementChanged();
      continue;
    }
    view->IsActive = true;
    platform::GameObject* widget = platform::GameObject::Create(kWidgetName);
    widget->GetTransform().SetParent(container, false);
    CreatedWidgets()[this].emplace_back(widget);
    if (!MessageKey.empty()) {
      platform::GameObject* box = platform::GameObject::Create("Message");
      box->GetTransform().SetParent(&widget->GetTransform(), false);
      // Placed 150 units to the left of the element: at x = 400 the message sits at x = 250.
      box->GetTransform().SetPosition(view->GetTransform().Position() - glm::vec3(150.0f, 0.0f, 0.0f));
      box->AddComponent<platform::UILabel>()->SetText(platform::Localization::Get(MessageKey));
    }
    platform::Ref<platform::GameObject> self(widget);
    if (HideOnClick) {
      view->AddOnClick([self] {
        // Hide may have destroyed the widget before the click arrives, hence the Ref and its test.
        if (self) platform::Object::Destroy(self.Get());
      });
    }
    if (CompleteStageOnClick) view->AddOnClick([] { Tutorial::CompleteStage(); });
  }
  return true;
}

void HighlightedElement::Hide() {
  auto found = CreatedWidgets().find(this);
  // Without widgets of its own this highlight has nothing to undo, and returning here leaves alone
  // elements of the same kind that another highlight has activated.
  if (found == CreatedWidgets().end()) return;
  for (const auto& widget : found->second) {
    if (widget) platform::Object::Destroy(widget.Get());
  }
  CreatedWidgets().erase(found);
  std::vector<TrainingElement*> views;
  TrainingElement::TryGet(Type, views);
  for (TrainingElement* view : views) view->Reset();
}

std::string HighlightedElement::ToString() const {
  return "HighlightedElement " + std::string(EnumNames<UIElement>::Name(Type));
}

// --- MainTrainingStage

void MainTrainingStage::Activate() {
  _isActive = true;
  CheckHighlight();
}

void MainTrainingStage::Deactivate() {
  _isActive = false;
  for (auto group = HighlightedElements.rbegin(); group != HighlightedElements.rend(); ++group) {
    for (HighlightedElement& element : *group) element.Hide();
  }
}

void MainTrainingStage::Complete() {
  // Hiding comes first, so the highlights go even when no next stage is set. The second
  // Deactivate, from SetStage, then finds no widgets and changes nothing.
  Deactivate();
  if (NextStage != TrainingMainStage::None) Tutorial::SetStage(NextStage);
}

void MainTrainingStage::CheckHighlight() {
  if (!_isActive || HighlightedElements.empty()) return;
  bool shown = false;
  // Later groups take precedence. With three groups, index 2 is tried first; if it shows, 1 and 0
  // are hidden, otherwise 1 is tried. The decrement inside the condition lets the unsigned index
  // stop after 0.
  for (size_t index = HighlightedElements.size(); index-- > 0;) {
    std::vector<HighlightedElement>& group = HighlightedElements[index];
    if (shown) {
      for (HighlightedElement& element : group) element.Hide();
      continue;
    }
    bool lastShown = false;
    for (HighlightedElement& element : group) {
      lastShown = element.TryShow();
      if (!lastShown) element.Hide();
    }
    // The last element alone decides for its group: results false, true count as shown, while
    // true, false let the next lower group be tried too.
    shown = !group.empty() && lastShown;
  }
}

std::string MainTrainingStage::ToString() const {
  return "MainTrainingStage " + std::string(EnumNames<TrainingMainStage>::Name(Stage)) + " ";
}

// --- Tutorial

void Tutorial::Init() {
  ServiceCallLog::Record("Tutorial.Init");
  ListenToSceneLoads();
  const uint8_t state = DataTransfer::UserData::TrainingState;
  SetStage(state == 0 ? TrainingMainStage::TrainingScene : static_cast<TrainingMainStage>(state));
}

TrainingMainStage Tutorial::CurrentStage() { return State().current->Stage; }

MainTrainingStage* Tutorial::StageRecord(TrainingMainStage stage) {
  for (MainTrainingStage& record : State().list) {
    if (record.Stage == stage) return &record;
  }
  return nullptr;
}

void Tutorial::SetStage(TrainingMainStage stage) {
  if (stage == CurrentStage()) return;
  MainTrainingStage* record = StageRecord(stage);
  // None has no record in the list, so asking for it leaves the current stage running.
  if (!record) return;
  // The old stage hides its widgets before the new one looks for elements, since those still
  // marked active would be skipped. Listeners are told last and already see the new stage.
  State().current->Deactivate();
  State().current = record;
  record->Activate();
  mainStageChange.Invoke();
}

void Tutorial::CompleteStage() { State().current->Complete(); }

void Tutorial::OnTrainingElementChanged() {
  // One queued check serves every change in the frame: ten elements registering together cause a
  // single pass.
  if (_isDelayedCheckHighlight) return;
  _isDelayedCheckHighlight = true;
  PropManager::OnEndOfFrame([] { CheckHighlight(); });
}

void Tutorial::CheckHighlight() {
  // Cleared before the check runs, because TryShow may need to queue another one from inside it.
  _isDelayedCheckHighlight = false;
  ++checks;
  State().current->CheckHighlight();
}

void Tutorial::ListenToSceneLoads() {
  // Removing the earlier listener keeps a repeated Init from queueing through two of them.
  platform::SceneManager::SceneLoaded().Remove(sceneListener);
  sceneListener = platform::SceneManager::SceneLoaded().Add([](platform::Scene, platform::LoadSceneMode) {
    // Forces a fresh check after a load; if a pending one never ran, the flag would otherwise
    // block all later ones.
    _isDelayedCheckHighlight = false;
    OnTrainingElementChanged();
  });
}

void Tutorial::ResetForTests() {
  // Must come before the list is replaced, while the widgets can still be found by their elements'
  // addresses.
  for (MainTrainingStage& record : State().list) record.Deactivate();
  State().list = Stages().list;
  State().current = &State().none;
  CreatedWidgets().clear();
  TrainingElement::AllElements.clear();
  mainStageChange.Reset();
  IsEnterNameNeeded = false;
  _isDelayedCheckHighlight = false;
  checks = 0;
}

}  // namespace Training
