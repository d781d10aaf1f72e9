/*
 * Implements reusable UI widgets: tabs, paged scrolling, width-sharing tables, a scrolling
 * texture, colour buttons with a group, a key shortcut and an animated value bar. Tabs, scroll
 * pages and button groups hook lambdas into other components, and these hold a reference that is
 * tested at call time, so a callback that outlives its widget does nothing. The tables and the
 * scroll pages compare their state in Update and act on a change. In the value bar, the
 * show-and-hide calls lead through SetValue to the Animation task, whose closing callback hides
 * the bar.
 */
#include "ui/InterfaceWidgets.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/resource/Resources.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UILayoutPass.h"
#include "platform/ui/UIScrollView.h"
#include "ui/WidgetLayout.h"

// --- TabsController

void TabsController::Awake() {
  // The lambda keeps the index instead of the tab, so a click uses what _tabs holds at that
  // moment; an index beyond a shortened list is ignored.
  platform::Ref<TabsController> self(this);
  for (size_t i = 0; i < _tabs.size(); ++i) {
    if (!_tabs[i].Button) continue;
    _tabs[i].Button->onClick.push_back([self, i] {
      if (self && i < self->_tabs.size()) self->OnButtonClick(self->_tabs[i]);
    });
  }
}

void TabsController::Start() {
  // Start and OnEnable share the first selection: _workOnEnable picks which one makes it. With the
  // flag set, each enabling returns to the default tab.
  if (!_workOnEnable) FirstSelect();
}

void TabsController::OnEnable() {
  if (_workOnEnable) FirstSelect();
}

void TabsController::OnButtonClick(const Tab& activeTab) {
  const std::string activeName = activeTab.Button ? activeTab.Button->GetGameObject().Name() : std::string();
  // A copy: a tab's action may change the list.
  const std::vector<Tab> tabs = _tabs;
  // Tabs are matched by the name of their button's object, so buttons need distinct names or
  // several tabs turn active together. A tab without a button never matches, not even the one
  // being opened.
  for (const Tab& tab : tabs) ChangeTab(tab, tab.Button && tab.Button->GetGameObject().Name() == activeName);
  // Switches the opened tab's object back on where the loop turned it off: when the tab has no
  // button, or when another tab shares the object.
  if (activeTab.AssociatedObject && !activeTab.AssociatedObject->ActiveSelf()) activeTab.AssociatedObject->SetActive(true);
  if (_title) _title->SetText(platform::Localization::Get(activeTab.TitleLocalizationKey));
  platform::RunCallbacks(activeTab.SendToButton);
}

// Marks one tab as active or not in the way _mode asks for, then shows or hides its object. The
// active tab's button is disabled in the first two modes, so it cannot be picked again.
void TabsController::ChangeTab(const Tab& tab, bool activate) {
  switch (_mode) {
    case TabIndicationMode::ChangeButtonState:
      if (tab.Button) tab.Button->SetIsEnabled(!activate);
      break;
    case TabIndicationMode::ActivateHider:
      if (tab.Hider) tab.Hider->SetActive(!activate);
      if (tab.Button) tab.Button->SetIsEnabled(!activate);
      break;
    case TabIndicationMode::ChangeCollider:
      if (tab.Button) {
        for (platform::UIButton* each : tab.Button->GetComponentsInChildren<platform::UIButton>(true)) {
          // Here the tab's own button stays enabled and the buttons below it are switched.
          if (each != tab.Button.Get()) each->SetIsEnabled(!activate);
        }
      }
      break;
    default:
      platform::Log::Error("TabsController: unknown indication mode {}", static_cast<int>(_mode));
      // Leaves before the associated object is touched, so an unknown mode changes nothing.
      return;
  }
  if (tab.AssociatedObject) tab.AssociatedObject->SetActive(activate);
}

void TabsController::FirstSelect() {
  if (_tabs.empty()) return;
  // Brings the index into range: with three tabs, 5 selects the last and -1 the first. The
  // negative case is handled before the cast, which would turn it into a huge number.
  const size_t index = std::clamp<size_t>(static_cast<size_t>(std::max(_defaultTabIndex, 0)), 0, _tabs.size() - 1);
  OnButtonClick(_tabs[index]);
}

void TabsController::SetAssociatedObject(int index, platform::GameObject* object) {
  if (index >= 0 && static_cast<size_t>(index) < _tabs.size()) {
    _tabs[static_cast<size_t>(index)].AssociatedObject = platform::Ref<platform::GameObject>(object);
  }
}

// --- ScrollViewButtons

void ScrollViewButtons::Init() {
  // Clears the old pages and selection first, so an early return leaves no page selected and
  // Update idle.
  _scrollContent.clear();
  _buttons.clear();
  _currentIndex = -1;
  if (!_scrollViewTransform) return;
  const platform::Transform& view = _scrollViewTransform->GetTransform();
  for (int i = 0; i < view.ChildCount(); ++i) {
    platform::GameObject& page = view.GetChild(i)->GetGameObject();
    // Inactive children are left out, so a page index counts active pages and can differ from the
    // child index.
    if (page.ActiveSelf()) _scrollContent.emplace_back(&page);
  }
  if (_scrollContent.empty()) return;
  if (!SetUpButtons()) return;
  if (auto* scroll = _scrollViewTransform->GetComponent<platform::UIScrollView>()) {
    platform::Ref<ScrollViewButtons> self(this);
    scroll->onDragStarted.push_back([self] {
      if (self) self->_isMoving = true;
    });
    scroll->onStoppedMoving.push_back([self] {
      if (self) self->_isMoving = false;
    });
  }
}

bool ScrollViewButtons::SetUpButtons() {
  const platform::Transform* parent = _buttonsParent ? &_buttonsParent->GetTransform() : nullptr;
  const int pages = PageCount();
  if (!parent || parent->ChildCount() < pages) {
    platform::Log::Error("ScrollViewButtons buttons count is wrong");
    return false;
  }
  // Collected in a local list and moved over at the end, so a failure halfway leaves _buttons
  // empty instead of partly filled.
  std::vector<platform::Ref<platform::Animation>> buttons;
  for (int i = 0; i < pages; ++i) {
    auto* animation = parent->GetChild(i)->GetGameObject().GetComponent<platform::Animation>();
    if (!animation) {
      platform::Log::Error("ScrollViewButtons button objects require Animation script on it");
      return false;
    }
    buttons.emplace_back(animation);
  }
  // Buttons beyond the number of pages are hidden: with three pages and five buttons, the last two
  // go off.
  for (int i = pages; i < parent->ChildCount(); ++i) parent->GetChild(i)->GetGameObject().SetActive(false);
  _buttons = std::move(buttons);
  // Has to follow the move, because OnButtonClick looks the button up in _buttons.
  OnButtonClick(_buttons.front().Get());
  return true;
}

void ScrollViewButtons::OnButtonClick(platform::Animation* button) {
  const auto found = std::find_if(_buttons.begin(), _buttons.end(),
                                  [button](const platform::Ref<platform::Animation>& each) { return button && each.Get() == button; });
  if (found == _buttons.end()) {
    platform::Log::Error("ScrollViewButtons buttons contain error");
    return;
  }
  SelectPad(static_cast<int>(found - _buttons.begin()));
}

// The toolkit's grid keeps every page placed, so instead of showing the page alone at the
// grid's start the view scrolls until the page sits on its centre.
void ScrollViewButtons::SelectPad(int index) {
  if (index < 0 || index >= PageCount()) return;
  _currentIndex = index;
  SelectButton(index);
  if (!_scrollViewTransform) return;
  // The grid places the pages before the view is centred; centring first would use outdated
  // positions.
  if (auto* grid = _scrollViewTransform->GetComponent<platform::UILayout>()) grid->Reposition();
  auto* scroll = _scrollViewTransform->GetComponent<platform::UIScrollView>();
  platform::GameObject* page = _scrollContent[static_cast<size_t>(index)].Get();
  if (!scroll || !page) return;
  scroll->ResetPosition();
  scroll->CenterOn(page->GetTransform());
}

void ScrollViewButtons::SelectButton(int index) {
  for (size_t i = 0; i < _buttons.size(); ++i)
    if (platform::Animation* button = _buttons[i].Get())
      button->CrossFade(static_cast<int>(i) == index ? SelectedAnimationKey : DeselectedAnimationKey);
}

float ScrollViewButtons::DistanceFromCentre(const platform::GameObject& page) const {
  const auto* scroll = _scrollViewTransform ? _scrollViewTransform->GetComponent<platform::UIScrollView>() : nullptr;
  const float centre = scroll ? scroll->Centre().x : 0.0f;
  return std::fabs(platform::UILayoutPass::PointInRoot(page.GetTransform()).x - centre);
}

// While the view moves, makes the page nearest the centre the current one. It calls SelectButton
// and not SelectPad, since scrolling from here would work against the user's drag.
void ScrollViewButtons::Update() {
  if (!_isMoving || _currentIndex < 0 || _currentIndex >= PageCount()) return;
  const platform::GameObject* current = _scrollContent[static_cast<size_t>(_currentIndex)].Get();
  if (!current) return;
  float nearest = DistanceFromCentre(*current);
  for (int i = 0; i < PageCount(); ++i) {
    const platform::GameObject* page = _scrollContent[static_cast<size_t>(i)].Get();
    if (!page) continue;
    const float distance = DistanceFromCentre(*page);
    // A page must be strictly nearer to take over, so on a tie the current page stays and the
    // buttons do not flicker.
    if (distance >= nearest) continue;
    _currentIndex = i;
    SelectButton(i);
    nearest = distance;
  }
}

// --- UITableExtension and UITableFitter

int ShareWidthAmongActiveCells(const platform::Transform& table, int containerWidth, int gap) {
  int active = 0;
  for (int i = 0; i < table.ChildCount(); ++i) active += table.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
  // No active cell means nothing to share, and it keeps the division below from dividing by zero.
  if (active == 0) return 0;
  // Whole-number division: a width of 400 with three cells and a gap of 1 gives 133 - 1 = 132
  // each, and the remainder is not handed out.
  const int width = containerWidth / active - gap;
  for (int i = 0; i < table.ChildCount(); ++i) {
    platform::GameObject& cell = table.GetChild(i)->GetGameObject();
    if (!cell.ActiveSelf()) continue;
    // A gap larger than the share would make the width negative, so it stops at 0.
    if (auto* widget = cell.GetComponent<platform::UIWidget>()) widget->width = std::max(width, 0);
  }
  return active;
}

void UITableFitter::Place(const std::vector<platform::Transform*>& children) {
  if (!_container) _container = GetComponent<platform::UIWidget>();
  // The widths are set before the base class places the children, because the placement builds on
  // the cells' sizes.
  if (_container) ShareWidthAmongActiveCells(GetTransform(), _container->width, 1);
  platform::UITable::Place(children);
}

int UITableExtension::ActiveChildren() const {
  int count = 0;
  const platform::Transform& table = GetTransform();
  for (int i = 0; i < table.ChildCount(); ++i) count += table.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
  return count;
}

void UITableExtension::Reposition() {
  if (_container) ShareWidthAmongActiveCells(GetTransform(), _container->width, 0);
  if (_table) _table->Reposition();
}

void UITableExtension::RepositionInScene() {
  _table = GetComponent<platform::UITable>();
  Update();
}

void UITableExtension::Update() {
  const int active = ActiveChildren();
  // Just a change in the number of active children starts a new layout; a container that alone
  // changes its width needs a direct call to Reposition.
  if (active == _lastActiveChilds) return;
  Reposition();
  _lastActiveChilds = active;
}

// --- ParallaxScroll

void ParallaxScroll::Move(bool move, bool resetPosition) {
  _isMove = move;
  // The position is reset on starting, not on stopping, so a stopped texture stays where it is.
  if (move && resetPosition) _elapsedTime = 0.0f;
}

void ParallaxScroll::SetTexture(std::shared_ptr<platform::Texture> texture) {
  if (_texture) _texture->mainTexture = std::move(texture);
}

void ParallaxScroll::SetTexture(std::shared_ptr<platform::Texture> texture, const glm::vec4& color) {
  SetTexture(std::move(texture));
  if (_texture) _texture->color = color;
}

void ParallaxScroll::Update() {
  if (!_isMove || !_texture) return;
  _elapsedTime += _ignoreTimeScale ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
  glm::vec4& rect = _texture->uvRect;
  // The offset comes from the total time, not from steps: 10 seconds at speed 0.1 give 1.0.
  // Changing _speed during the run therefore makes the texture jump.
  const float offset = _elapsedTime * _speed;
  // The axis not being scrolled is set to 0, so an offset set there by hand is lost.
  rect.x = _scrollType == ScrollType::Horizontal ? offset : 0.0f;
  rect.y = _scrollType == ScrollType::Vertical ? offset : 0.0f;
}

// --- UI::SimpleButton and UI::SpritesGroup

namespace UI {

SimpleButton::SimpleButton() { RegisterHandlers(); }

// The registered handlers capture this, so a copy needs its own. The sprite, the normal colour and
// the clicked flag are not taken over; Awake fetches the first two.
SimpleButton::SimpleButton(const SimpleButton& other)
    : Component(other), onClick(other.onClick), _pressedColor(other._pressedColor) {
  RegisterHandlers();
}

void SimpleButton::RegisterHandlers() {
  RegisterMessage("OnClick", [this] { platform::RunCallbacks(onClick); });
  RegisterMessage("OnPress", [this](const std::any& argument) {
    const bool* pressed = std::any_cast<bool>(&argument);
    // A picked button keeps the colour its group gave it, whatever presses follow.
    if (clicked || !_sprite) return;
    // A message without a bool argument counts as a press.
    _sprite->color = (!pressed || *pressed) ? _pressedColor : _normal;
  });
}

void SimpleButton::Awake() {
  _sprite = GetComponent<platform::UISprite>();
  if (_sprite) _normal = _sprite->color;
}

void SpritesGroup::Start() {
  _buttonsInGroup.clear();
  for (SimpleButton* button : GetComponentsInChildren<SimpleButton>(true)) _buttonsInGroup.emplace_back(button);
  platform::Ref<SpritesGroup> self(this);
  for (const auto& button : _buttonsInGroup) {
    // Each handler holds its own button reference, so it can tell which one was clicked.
    platform::Ref<SimpleButton> each = button;
    button->onClick.push_back([self, each] {
      if (self && each) self->OnClick(each.Get());
    });
  }
  // An initial index outside the list, such as -1, leaves no button picked. The direct call sets
  // colours and the flag without running the button's other click callbacks.
  if (_initialButtonIndex >= 0 && static_cast<size_t>(_initialButtonIndex) < _buttonsInGroup.size()) {
    OnClick(_buttonsInGroup[static_cast<size_t>(_initialButtonIndex)].Get());
  }
}

// Releases the previous button before marking the new one; in this order a second click on the
// same button ends up marked. A null button just clears the selection.
void SpritesGroup::OnClick(SimpleButton* button) {
  if (SimpleButton* previous = _lastPickedSprite.Get()) {
    if (previous->sprite()) previous->sprite()->color = _normal;
    previous->clicked = false;
  }
  _lastPickedSprite = platform::Ref<SimpleButton>(button);
  if (!button) return;
  button->clicked = true;
  if (button->sprite()) button->sprite()->color = _pressed;
}

}  // namespace UI

// --- UIKeyBindingSimple

void UIKeyBindingSimple::Update() {
  // Sends the same message that SimpleButton handles as a click, so a key press runs the callbacks
  // of a button on this object.
  if (key != platform::KeyCode::None && platform::Input::GetKeyDown(key)) SendMessage("OnClick");
}

// --- ValueBar

void ValueBar::SetVisible(bool state) {
  if (_rootWidget) _rootWidget->SetAlpha(state ? 1.0f : 0.0f);
}

void ValueBar::SetFills(float ratio) {
  if (_imageFill) _imageFill->SetFillAmount(ratio);
  if (_imageFillBack) _imageFillBack->SetFillAmount(ratio);
}

void ValueBar::SetValue(float newCurrent, float newMax, bool animate, std::function<void()> afterAnimation) {
  if (_text) {
    // The cast cuts off the fraction: 99.9 of 100 reads "99/100".
    _text->SetText(std::to_string(static_cast<int64_t>(newCurrent)) + "/" + std::to_string(static_cast<int64_t>(newMax)));
  }
  const float to = newMax != 0.0f ? newCurrent / newMax : 0.0f;
  if (!animate) {
    SetFills(to);
  } else if (_imageFillBack && GetGameObject().ActiveInHierarchy()) {
    // Stopping the running animation also drops its closing callback, so an earlier AnimateAndHide
    // cannot hide the bar in the middle of a new one.
    StopAllTasks();
    // Uses the values of the previous call, which is why the new ones are stored after this
    // branch.
    const float from = _valueMax != 0.0f ? _valueCurrent / _valueMax : 0.0f;
    StartTask(Animation(from, to, std::move(afterAnimation)));
  }
  _valueCurrent = newCurrent;
  _valueMax = newMax;
}

void ValueBar::ChangeValue(float addValue, bool animate, std::function<void()> afterAnimation) {
  SetValue(_valueCurrent + addValue, _valueMax, animate, std::move(afterAnimation));
}

// Shows a value and its change, then hides the bar. For 80 of 100 with -30, the first call sets
// the fills to 0.8 and stores 80 as the starting point; the second animates down to 0.5.
void ValueBar::AnimateAndHide(float value, float maxValue, float addValue) {
  if (_rootWidget) _rootWidget->SetAlpha(1.0f);
  SetValue(value, maxValue, false);
  platform::Ref<ValueBar> self(this);
  SetValue(value + addValue, maxValue, true, [self] {
    if (self && self->_rootWidget) self->_rootWidget->SetAlpha(0.0f);
  });
}

void ValueBar::AnimateAndHideInCenterOfScreen(float value, float maxValue, float addValue) {
  // Does nothing until a bar has been registered, which InterfaceController::Start does when its
  // setting is on.
  if (ValueBar* bar = InCenterOfScreen.Get()) bar->AnimateAndHide(value, maxValue, addValue);
}

// Registers a builder for the bar under PATH, the name InterfaceController::Start loads it by. The
// parts are made in code and assigned to the new component's fields.
void ValueBar::RegisterResource() {
  platform::Resources::RegisterTemplate(PATH, [](platform::GameObject& root) {
    constexpr int kWidth = 160;
    constexpr int kHeight = 14;
    const auto part = [&root](const char* name) -> platform::GameObject& {
      platform::GameObject* child = platform::GameObject::Create(name);
      child->GetTransform().SetParent(&root.GetTransform(), false);
      return *child;
    };
    auto* bar = root.AddComponent<ValueBar>();
    // Four units larger than the fills each way, which leaves a frame of two units around them
    // when centred.
    bar->_rootWidget = platform::Ref<platform::UIWidget>(WidgetLayout::Sprite(root, kWidth + 4, kHeight + 4, {0.08f, 0.09f, 0.11f, 0.7f}));
    bar->_imageFillBack = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(part("FillBack"), kWidth, kHeight, {1.0f, 0.85f, 0.5f, 0.9f}));
    bar->_imageFill = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(part("Fill"), kWidth, kHeight, {0.9f, 0.3f, 0.2f, 1.0f}));
    platform::GameObject& text = part("Text");
    bar->_text = platform::Ref<platform::UILabel>(WidgetLayout::Style(text.AddComponent<platform::UILabel>(), 12));
  });
}

// Moves one fill over time while the other jumps to the target. Going from 0.8 to 0.5, the back
// fill stands at 0.65 when t is 0.5.
platform::Task ValueBar::Animation(float from, float to, std::function<void()> afterAnimation) {
  // A falling bar shows the new value in front at once and lets the back fill catch up; a
  // rising one the other way round.
  const bool falling = from > to;
  platform::UISprite* moving = falling ? _imageFillBack.Get() : _imageFill.Get();
  platform::UISprite* jumping = falling ? _imageFill.Get() : _imageFillBack.Get();
  if (jumping) jumping->SetFillAmount(to);
  float t = 0.0f;
  // An object switched off during the run ends the loop early; the fills then go straight to the
  // target and the callback still runs.
  while (t <= 1.0f && GetGameObject().ActiveInHierarchy()) {
    if (moving) moving->SetFillAmount(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    t += platform::Time::DeltaTime() * _backSpeed;
    co_await nullptr;
  }
  // The last step drawn can fall short of 1, so both fills are set to the exact target.
  SetFills(to);
  if (afterAnimation) afterAnimation();
}
