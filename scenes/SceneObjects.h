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
// A child object with a label that shows the localised text of `key` in the current language.
platform::UILabel* CreateCaption(platform::GameObject* parent, std::string_view name, std::string key);
// A child object with a label showing `text` and a button that runs onClick.
platform::GameObject* CreateButton(platform::GameObject* parent, std::string_view name, std::string text,
                                   std::function<void()> onClick);
// The match clock of a mode's HUD panel: a label at the top centre of the screen, on a dark
// backing.
platform::UILabel* CreateMatchTimer(platform::GameObject& panel);
// A UI tree's root object: a root marker and one panel of the given depth.
platform::GameObject* CreateUIRoot(std::string_view name, int panelDepth = 0);
// The toast line of global messages, hidden until a text comes.
void CreateToast(platform::GameObject* root);
// The scene's sound player, with a clip for every track.
platform::GameObject* CreateSoundPlayer();

}  // namespace GameScenes
