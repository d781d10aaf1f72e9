#pragma once
// Small helpers the scene builders share to lay out their objects.
#include <functional>
#include <string>
#include <string_view>

#include "platform/object/GameObject.h"
#include "platform/ui/UILabel.h"

namespace GameScenes {

// A new object under `parent` (in the active scene's root when null).
platform::GameObject* CreateChild(platform::GameObject* parent, std::string_view name);
// A child object with a label showing `text`.
platform::UILabel* CreateLabel(platform::GameObject* parent, std::string_view name, std::string text);
// A child object with a label showing `text` and a button that runs onClick.
platform::GameObject* CreateButton(platform::GameObject* parent, std::string_view name, std::string text,
                                   std::function<void()> onClick);
// A UI tree's root object: a root marker and one panel of the given depth.
platform::GameObject* CreateUIRoot(std::string_view name, int panelDepth = 0);
// The scene's sound player, with a clip for every track.
platform::GameObject* CreateSoundPlayer();

}  // namespace GameScenes
