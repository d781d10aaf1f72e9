#pragma once
// The few calls the screens' builders lay their widgets out with: a sprite of a size and
// colour, an anchor to an edge of the screen or of the parent widget (the widgets on the
// object take that side as their pivot, so they line up with the edge), a label's style.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/object/GameObject.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace WidgetLayout {

platform::UISprite* Sprite(platform::GameObject& object, int width, int height, const glm::vec4& colour);
platform::UIAnchor* Anchor(platform::GameObject& object, platform::UIPivot side, glm::vec2 offset = glm::vec2(0.0f),
                           platform::UIAnchor::Container container = platform::UIAnchor::Container::Screen);
platform::UILabel* Style(platform::UILabel* label, int fontSize, const glm::vec4& colour = glm::vec4(1.0f),
                         platform::UIPivot pivot = platform::UIPivot::Center);
// Places the object in its parent's space, keeping its depth.
void Place(platform::GameObject& object, glm::vec2 at);

}  // namespace WidgetLayout
