#include "core/loading/LoadingMode.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "ui/WidgetLayout.h"

namespace GameScenes {

// The light scene shown while the garage loads behind it: a full-screen panel with the
// mode being loaded.
void BuildLoading(platform::Scene&) {
  platform::GameObject* root = CreateUIRoot("LoadingUI", 100);
  CreateSoundPlayer();
  // An opaque sheet over the whole screen, however wide.
  platform::GameObject* sheet = CreateChild(root, "Background");
  WidgetLayout::Sprite(*sheet, 1280, 720, {0.05f, 0.06f, 0.08f, 1.0f});
  platform::UIAnchor* fit = WidgetLayout::Anchor(*sheet, platform::UIPivot::Center);
  fit->stretchWidth = true;
  fit->stretchHeight = true;
  WidgetLayout::Style(CreateLabel(root, "Label", "Loading"), 36);
  platform::GameObject* mode = CreateChild(root, "LoadingMode");
  WidgetLayout::Place(*mode, {0.0f, -50.0f});
  WidgetLayout::Style(CreateLabel(mode, LoadingMode::ModeChildName, ""), 24, {0.8f, 0.85f, 0.95f, 1.0f});
  mode->AddComponent<LoadingMode>();
}

}  // namespace GameScenes
