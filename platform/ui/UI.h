#pragma once
// The UI toolkit: a retained widget tree that IS the object hierarchy under a UIRoot
// object (widgets, buttons, toggles, inputs, panels, grids, tables and scroll views are
// components), tweens, label markup, positional text formatting and the localisation table.
// Game code builds and changes the tree; tests and the main job read it back as text
// (UI::Dump) and answer it as a player would, by object path (Click, Type, SetToggle).
// Promises: actions on a missing, inactive or disabled target do nothing, log a warning
// and return false; the dump lists exactly what is active. Main thread only.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/ui/LabelMarkup.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextWrap.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDump.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UILayoutPass.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UILocalize.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIPopupList.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScreenWatch.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITable.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UITweener.h"
#include "platform/ui/UIWidget.h"

namespace platform {

class UI {
 public:
  // The object at "RootName/Child/..." below a UIRoot object named RootName; where names
  // repeat among siblings the first active one is taken. Null when there is none.
  static GameObject* Find(std::string_view path);

  // A tap: sends the click notification ("OnClick") to the object's components. False
  // when the object is missing or inactive, its buttons are all disabled, or nothing on it
  // answers a click.
  static bool Click(std::string_view path);
  // A press going down (true) or up (false): sends the press notification ("OnPress" with the
  // bool) to the object's components, as a finger held on a widget would. False when nothing
  // there answers it.
  static bool Press(std::string_view path, bool pressed);
  // A held finger moving by `delta` UI units (between a press down and up): sends the drag
  // notification ("OnDrag" with the delta) to the object's components. False when nothing
  // there answers it.
  static bool Drag(std::string_view path, glm::vec2 delta);
  // Types the text into the input at path (replacing its value), then submits it if asked.
  static bool Type(std::string_view path, std::string_view text, bool submit = false);
  static bool SetToggle(std::string_view path, bool value);
  // Picks the entry of the drop-down list at path; false when the list has no such entry.
  static bool Choose(std::string_view path, std::string_view item);

  // The visible tree of every UI root, one after another.
  static std::string Dump();
  // The same widgets in the same order, handed over one by one instead of as text (a few of
  // them every frame: UIScreenWatch).
  static void VisitScreen(const UIDump::Visitor& visit);

  // The localisation table back to empty; the objects belong to the world's own Reset.
  static void Reset();
};

}  // namespace platform
