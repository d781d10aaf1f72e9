/*
 * Drives a row of coloured widgets from the active colour set. Awake gathers the sections and
 * copies set 1 into `colors`; after that the running cycle and the loading state both paint
 * through Paint, which ignores indexes out of range and widgets that are gone. The `activated`
 * flag is shared: the cycle raises it and loops while it holds, and SetLoadingState or
 * StopAnimation lowers it.
 */
#include "ui/UIRunningLight.h"

#include <functional>

#include "platform/object/GameObject.h"
#include "platform/task/Waits.h"
#include "platform/ui/UISprite.h"

void UIRunningLight::Awake() {
  _myWidget = GetComponent<platform::UIWidget>();
  sections.clear();
  if (sectionsParent) {
    // Depth-first, each parent before its children: the order the sections light up in.
    std::function<void(platform::Transform&)> collect = [&](platform::Transform& node) {
      // An inactive node drops out with its whole subtree, so hidden sections take no place in the
      // count.
      if (!node.GetGameObject().ActiveSelf()) return;
      for (platform::UIWidget* widget : node.GetGameObject().GetComponents<platform::UIWidget>()) {
        if (widget != _myWidget.Get()) sections.emplace_back(widget);
      }
      for (int i = 0; i < node.ChildCount(); ++i) collect(*node.GetChild(i));
    };
    collect(*sectionsParent);
  }
  SelectColorSet(1);
  PaintAll(0);
  StopAnimation();
}

void UIRunningLight::Paint(size_t section, size_t colorIndex) {
  if (section >= sections.size() || colorIndex >= colors.size()) return;
  if (platform::UIWidget* widget = sections[section].Get()) widget->color = colors[colorIndex];
}

void UIRunningLight::PaintAll(size_t colorIndex) {
  for (size_t i = 0; i < sections.size(); ++i) Paint(i, colorIndex);
}

void UIRunningLight::SelectColorSet(int setNumber) {
  // _curColorSet starts at 0, so Awake's first call does copy set 1. A number outside 1 to 3
  // leaves `colors` empty, and painting then does nothing.
  if (setNumber == _curColorSet) return;
  colors.clear();
  if (setNumber == 1) colors = colorSet1;
  if (setNumber == 2) colors = colorSet2;
  if (setNumber == 3) colors = colorSet3;
  _curColorSet = setNumber;
}

void UIRunningLight::StartRunningAnimation() {
  if (activated) return;
  StartTask(RunningCycle());
}

platform::Task UIRunningLight::RunningCycle() {
  activated = true;
  while (activated) {
    const size_t count = sections.size();
    if (count > 1 && !colors.empty()) {
      const size_t head = static_cast<size_t>(_curIndex) % count;
      const size_t skipped = (head + 1) % count;
      size_t k = 0;
      for (size_t step = 0, section = head; step < count; ++step, section = (section + count - 1) % count) {
        if (section == skipped) continue;
        // Colour 0 comes up only on wrapping. With 6 sections, 4 colours and head 0, sections 0,
        // 5, 4, 3, 2 get colours 1, 2, 3, 0, 1, and section 1, the next head, keeps its colour.
        k = k + 1 >= colors.size() ? 0 : k + 1;
        Paint(section, k);
      }
      _curIndex = static_cast<int>((head + 1) % count);
    }
    co_await platform::WaitForSecondsRealtime(period);
  }
}

void UIRunningLight::SetLoadingState(float counter) {
  activated = false;
  loading_ = counter;
  const size_t count = sections.size();
  for (size_t i = 0; i < count; ++i) {
    // With 4 sections the thresholds are 0.25, 0.5, 0.75 and 1, so a counter of 0.5 lights the
    // first two.
    const bool lit = counter >= (1.0f / static_cast<float>(count)) * static_cast<float>(i + 1);
    Paint(i, lit ? 1 : 3);
  }
  // Rounding can put the last threshold just above 1, so a full counter lights the last section
  // explicitly.
  if (counter >= 1.0f && count > 0) Paint(count - 1, 1);
}

void UIRunningLight::StopAnimation() {
  if (!activated) return;
  activated = false;
  SelectColorSet(1);
  PaintAll(0);
}

void UIRunningLight::ConctantColor() {
  if (colors.size() < 2) return;
  for (auto& section : sections) {
    if (platform::UIWidget* widget = section.Get(); widget && widget->color != colors[1]) widget->color = colors[1];
  }
}

UIRunningLight* UIRunningLight::Create(platform::GameObject& parent, int count) {
  platform::GameObject* object = platform::GameObject::Create("Light");
  object->SetActive(false);  // woken once its sections are there
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  platform::GameObject* holder = platform::GameObject::Create("Sections");
  holder->GetTransform().SetParent(&object->GetTransform(), false);
  for (int i = 0; i < count; ++i) {
    platform::GameObject* section = platform::GameObject::Create("Section" + std::to_string(i));
    section->GetTransform().SetParent(&holder->GetTransform(), false);
    section->AddComponent<platform::UISprite>()->spriteName = "capture_section";
  }
  auto* light = object->AddComponent<UIRunningLight>();
  light->sectionsParent = platform::Ref<platform::Transform>(&holder->GetTransform());
  const glm::vec4 unlit{0.3f, 0.3f, 0.3f, 1.0f};
  const glm::vec4 white{1.0f}, grey{0.6f, 0.6f, 0.6f, 1.0f}, dark{0.15f, 0.15f, 0.15f, 1.0f};
  light->colorSet1 = {unlit, white, grey, dark};
  light->colorSet2 = {unlit, {0.2f, 0.5f, 1.0f, 1.0f}, {0.15f, 0.35f, 0.7f, 1.0f}, {0.1f, 0.2f, 0.4f, 1.0f}};
  light->colorSet3 = {unlit, {1.0f, 0.25f, 0.2f, 1.0f}, {0.7f, 0.18f, 0.15f, 1.0f}, {0.4f, 0.1f, 0.08f, 1.0f}};
  // Activation comes last because Awake reads sectionsParent and copies colorSet1; both must be
  // filled by then.
  object->SetActive(true);
  return light;
}
