/*
 * Derives the root's size in UI units from the screen and hands its tree to the layout pass in
 * LateUpdate.
 */
#include "platform/ui/UIRoot.h"

#include "platform/app/Application.h"
#include "platform/ui/UIDump.h"
#include "platform/ui/UILayoutPass.h"

namespace platform {

std::string UIRoot::Dump() const { return UIDump::Write(GetGameObject()); }

glm::vec2 UIRoot::WindowSize() const {
  const ScreenInfo& screen = Application::Screen();
  const glm::vec2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
  // Also keeps a zero height out of the division below. A 1920 x 1080 screen with manualHeight 720
  // gives 1280 x 720.
  if (manualHeight <= 0 || screen.height <= 0) return pixels;
  const float height = static_cast<float>(manualHeight);
  return glm::vec2(height * pixels.x / pixels.y, height);
}

bool UIRoot::InsideAnotherRoot() const {
  // Starting at the parent keeps this root itself out of the answer.
  const Transform* parent = GetTransform().Parent();
  return parent && parent->GetGameObject().GetComponentInParent<UIRoot>(true);
}

void UIRoot::LateUpdate() { UILayoutPass::Run(*this); }

}  // namespace platform
