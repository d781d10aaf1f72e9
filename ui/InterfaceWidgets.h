#pragma once
// Small reusable widgets that panels place in their scene data: tab bars, paged scroll views
// with one selector button per page, a table that
// shares its container's width among its visible cells, a scrolling texture, radio groups of
// sprite buttons, a keyboard shortcut for a widget and the HUD's animated value bar.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/anim/Animation.h"
#include "platform/input/KeyCode.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITable.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIWidget.h"

class TabsController : public platform::Component {
 public:
  enum class TabIndicationMode : int32_t { ChangeButtonState = 0, ActivateHider = 1, ChangeCollider = 2 };

  struct Tab {
    platform::Ref<platform::UIButton> Button;
    platform::Ref<platform::GameObject> AssociatedObject;
    platform::Ref<platform::GameObject> Hider;
    std::string TitleLocalizationKey;
    platform::UICallbacks SendToButton;
  };

  TabIndicationMode _mode = TabIndicationMode::ChangeButtonState;
  platform::Ref<platform::UILabel> _title;
  std::vector<Tab> _tabs;
  int _defaultTabIndex = 0;
  bool _workOnEnable = false;

  void OnButtonClick(const Tab& activeTab);
  void ChangeTab(const Tab& tab, bool activate);
  void FirstSelect();
  void SetAssociatedObject(int index, platform::GameObject* object);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

// The selector buttons of a paged scroll view: one button per page, the page nearest to the
// view's centre selected while the view moves, a button press scrolling to its page. The
// owning panel calls Init at its start.
class ScrollViewButtons : public platform::Component {
 public:
  static constexpr const char* SelectedAnimationKey = "ButtonSelect";
  static constexpr const char* DeselectedAnimationKey = "ButtonDeselect";

  // Carries the scroll view and its grid; its active direct children are the pages.
  platform::Ref<platform::GameObject> _scrollViewTransform;
  // Its direct children are the buttons, each with an animation holding the two clips.
  platform::Ref<platform::GameObject> _buttonsParent;

  void Init();
  void OnButtonClick(platform::Animation* button);
  void SelectPad(int index);
  void SelectButton(int index);
  int CurrentIndex() const { return _currentIndex; }
  int PageCount() const { return static_cast<int>(_scrollContent.size()); }

 protected:
  void Update() override;

 private:
  bool SetUpButtons();
  // The page's distance from the view's centre line, in root units.
  float DistanceFromCentre(const platform::GameObject& page) const;

  std::vector<platform::Ref<platform::GameObject>> _scrollContent;
  std::vector<platform::Ref<platform::Animation>> _buttons;
  int _currentIndex = -1;
  bool _isMoving = false;
};

// Gives each active child of `table` an equal share of `containerWidth` (truncated), less
// `gap`; the count of active children.
int ShareWidthAmongActiveCells(const platform::Transform& table, int containerWidth, int gap);

// A table whose visible cells share its container's width (its own widget when none is set),
// each one unit less than the equal share so that neighbours never touch, before it places them.
class UITableFitter : public platform::UITable {
 public:
  platform::Ref<platform::UIWidget> _container;

  const char* Kind() const override { return "UITableFitter"; }

 protected:
  void Place(const std::vector<platform::Transform*>& children) override;
};

class UITableExtension : public platform::Component {
 public:
  platform::Ref<platform::UIWidget> _container;
  platform::Ref<platform::UITable> _table;

  void Reposition();
  void RepositionInScene();

 protected:
  void Awake() override { _table = GetComponent<platform::UITable>(); }
  void Update() override;

 private:
  int ActiveChildren() const;
  int _lastActiveChilds = -1;
};

class ParallaxScroll : public platform::Component {
 public:
  enum class ScrollType : int32_t { Horizontal = 0, Vertical = 1 };

  float _speed = 1.0f;
  ScrollType _scrollType = ScrollType::Horizontal;
  bool _ignoreTimeScale = true;
  platform::Ref<platform::UITexture> _texture;

  void Move(bool move, bool resetPosition);
  void SetTexture(std::shared_ptr<platform::Texture> texture);
  void SetTexture(std::shared_ptr<platform::Texture> texture, const glm::vec4& color);

 protected:
  void Awake() override { _texture = GetComponent<platform::UITexture>(); }
  void Update() override;

 private:
  bool _isMove = false;
  float _elapsedTime = 0.0f;
};

namespace UI {

// A sprite button that a group can keep pressed.
class SimpleButton : public platform::Component {
 public:
  SimpleButton();
  SimpleButton(const SimpleButton& other);

  platform::UICallbacks onClick;
  bool clicked = false;
  glm::vec4 _pressedColor{0.7f, 0.7f, 0.7f, 1.0f};
  glm::vec4 _normal{1.0f};
  platform::UISprite* sprite() const { return _sprite.Get(); }

 protected:
  void Awake() override;

 private:
  void RegisterHandlers();
  platform::Ref<platform::UISprite> _sprite;
};

class SpritesGroup : public platform::Component {
 public:
  glm::vec4 _normal{1.0f};
  glm::vec4 _pressed{0.7f, 0.7f, 0.7f, 1.0f};
  int _initialButtonIndex = 0;
  std::vector<platform::Ref<SimpleButton>> _buttonsInGroup;

  void OnClick(SimpleButton* button);
  SimpleButton* Picked() const { return _lastPickedSprite.Get(); }

 protected:
  void Start() override;

 private:
  platform::Ref<SimpleButton> _lastPickedSprite;
};

}  // namespace UI

// Sends the click notification to its own object when its key goes down, as a tap would.
class UIKeyBindingSimple : public platform::Component {
 public:
  platform::KeyCode key = platform::KeyCode::None;

 protected:
  void Update() override;
};

// An animated value bar with a text "current/maximum": the front fill and a back fill that
// trails it. The HUD shows one under the sight for a block being hit.
class ValueBar : public platform::Component {
 public:
  static constexpr const char* PATH = "UI/ValueBar";
  static inline platform::Ref<ValueBar> InCenterOfScreen;

  float _backSpeed = 1.0f;
  platform::Ref<platform::UIWidget> _rootWidget;
  platform::Ref<platform::UILabel> _text;
  platform::Ref<platform::UISprite> _imageFill;
  platform::Ref<platform::UISprite> _imageFillBack;

  void SetVisible(bool state);
  void SetValue(float newCurrent, float newMax, bool animate, std::function<void()> afterAnimation = nullptr);
  void ChangeValue(float addValue, bool animate, std::function<void()> afterAnimation = nullptr);
  void AnimateAndHide(float value, float maxValue, float addValue);
  static void AnimateAndHideInCenterOfScreen(float value, float maxValue, float addValue);
  // The resource PATH: a dark back, the trailing back fill, the front fill and the text.
  static void RegisterResource();
  float Current() const { return _valueCurrent; }
  float Max() const { return _valueMax; }

 protected:
  void OnDisable() override { SetVisible(false); }

 private:
  platform::Task Animation(float from, float to, std::function<void()> afterAnimation);
  void SetFills(float ratio);

  float _valueCurrent = 0.0f;
  float _valueMax = 100.0f;
};
